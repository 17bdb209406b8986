#include "app/screenfactories.h"
#include "base/programlook.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ostelio"));
    // The launcher ends the program itself; hiding the last window while
    // passing control must not.
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt's own texts in Italian, Enter on focused buttons, the focus mark and
    // windows kept within the screen, before the first screen is made.
    ProgramLook::install(&app);
    Screens screens(programScreens());
    screens.start();
    return QApplication::exec();
}
