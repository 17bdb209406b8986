#pragma once

#include <QMargins>
#include <QProxyStyle>
#include <QStringList>

class QApplication;
class QCoreApplication;
class QWidget;

// What every window of the program shares, set once at start-up, before the
// first screen is made:
//  - Qt's own texts (the buttons of the message boxes, the file, print and
//    preview dialogs, the edit fields' context menu) in Italian, whatever
//    the language of the machine;
//  - Enter on a focused button presses it, on every screen and dialog;
//  - the focused button carries a mark that shows at a glance;
//  - every window opens within the available area of its screen.
namespace ProgramLook {

// The folders searched for Qt's translations, in order: Qt's own folder,
// then "translations" in the program folder.
QStringList translationFolders();

// Loads Qt's Italian translations (the "qtbase" catalogue: widgets, dialogs,
// printing) from the first folder that has them, with the program's own
// Italian for the few texts of the print and file dialogs the catalogue
// lacks. False when the catalogue was not found: the program then runs all
// the same, with Qt's own English texts.
bool loadTranslations(QCoreApplication *app, const QStringList &folders = translationFolders());

// Installs the key handling, the focus mark and the window placement.
void installBehaviour(QApplication *app);

// Both of the above.
void install(QApplication *app);

// The room a window manager takes around a window not framed yet: the
// title bar and the borders.
QMargins expectedFrame(const QWidget *window);

// Shrinks a window where it is larger (never below its minimum size) and
// moves it so that it lies, frame included, within the available area of its
// screen. A dialog the program has not placed is only shrunk: Qt centres it
// over its caller on the screen as it is shown. Maximised and full-screen
// windows are left to the window manager.
void fitToScreen(QWidget *window);

} // namespace ProgramLook

// The program's style: the platform's, with a mark drawn inside every
// focused push button whether the focus came from the keyboard or not.
class ProgramStyle : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget = nullptr) const override;
};
