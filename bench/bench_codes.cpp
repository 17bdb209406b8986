// Opening the municipalities pick list of the largest province (MI, 447
// municipalities): from pressing Cerca to the filled list on screen.

#include "tables/codetables.h"
#include "tables/tfrmcodicicomuni.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr double kTargetMs = 50.0;
constexpr int kRuns = 21;

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Only the figures: the headless platform's notices would bury them.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    // The largest list of the province selector.
    QString largest;
    qsizetype most = 0;
    for (const CodeTables::Province &province : CodeTables::provinces()) {
        const qsizetype count = CodeTables::municipalityLines(province.code).size();
        if (count > most) {
            most = count;
            largest = province.code;
        }
    }

    std::vector<double> runs;
    qsizetype listed = 0;
    for (int i = 0; i < kRuns; ++i) {
        TfrmCodici_Comuni screen;
        screen.show();
        auto *selector = screen.findChild<QComboBox *>(QStringLiteral("txtProv"));
        selector->setCurrentIndex(selector->findText(largest));
        QApplication::processEvents();
        auto *cerca = screen.findChild<QPushButton *>(QStringLiteral("btnCerca"));
        QElapsedTimer timer;
        timer.start();
        cerca->click();
        QApplication::processEvents(); // the list panel laid out and painted
        runs.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        listed = screen.lineCount();
    }
    const double first = runs.front();
    std::sort(runs.begin(), runs.end());
    const double median = runs[runs.size() / 2];

    // The lines alone, without the screen.
    QElapsedTimer core;
    core.start();
    for (int i = 0; i < kRuns; ++i)
        listed = std::min(listed, CodeTables::municipalityLines(largest).size());
    const double coreMs = static_cast<double>(core.nsecsElapsed()) / 1e6 / kRuns;

    std::printf("municipalities of %s (%lld lines), Cerca to the filled list: %.1f ms median of %d, first %.1f ms "
                "(target < %.0f ms; the lines alone %.2f ms)\n",
                qPrintable(largest), static_cast<long long>(listed), median, kRuns, first, kTargetMs, coreMs);
    return 0;
}
