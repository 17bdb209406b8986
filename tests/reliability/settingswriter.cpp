// Writes the receipts' settings of a program folder through the program's
// own settings writer, step after step, until it is stopped; after each step
// it prints the step's number on standard output. The kill test stops it at
// random moments.
//
//     ostelio-settingswriter FOLDER FIRST

#include "settingssteps.h"

#include "base/programfolder.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fputs("usage: ostelio-settingswriter FOLDER FIRST\n", stderr);
        return 2;
    }
    ProgramFolder::setOverride(QString::fromLocal8Bit(argv[1]));
    for (int step = std::atoi(argv[2]);; ++step) {
        const SettingsStep s = settingsStep(step);
        QString error;
        const bool written = s.issuer ? ReceiptSettings::writeIssuer(s.values, &error)
                                      : ReceiptSettings::writeNumbering(s.start, s.withYear, &error);
        if (!written) {
            std::fprintf(stderr, "%s\n", error.toUtf8().constData());
            return 1;
        }
        std::printf("%d\n", step);
        std::fflush(stdout);
    }
}
