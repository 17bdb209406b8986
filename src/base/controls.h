#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

class Picture;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPixmap;
class QPushButton;
class QWidget;
class RecordLayout;

// The controls every screen is built of, made one way: named as the
// screens' tests find them, sized and coloured by the program's theme, and
// commands carrying their hint for the screen's hint line (CommandHints).
//
//     auto *pan = Controls::panel(screen, "panCliente");
//     grid->addWidget(Controls::caption(pan, "titCliente", "Cliente:"), 0, 0);
//     grid->addWidget(Controls::framed(Controls::fieldEdit(pan, layout, "txtCliente"), pan), 0, 1);
//     Controls::chain({txtCliente, txtVia, txtCap, ...}, Controls::Wrap::ToFirst);
namespace Controls {

// A caption label.
QLabel *caption(QWidget *parent, const QString &name, const QString &text,
                Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
// A caption of a point size (0: the usual one), in bold or not, and of a
// colour (none: the usual one).
QLabel *styledCaption(QWidget *parent, const QString &name, const QString &text, int pointSize, bool bold,
                      const QColor &color = QColor());
// Writes a label's (or any widget's) text in a colour, whatever the style.
void setTextColour(QWidget *widget, const QColor &color);
// The notice lblAttendere shown while a long search runs: centred, and
// hidden without giving up its place, so the panel does not move.
QLabel *waitNotice(QWidget *parent, const QString &text);
// A hidden label that holds a screen's state (lblFile, lblAnno, lblMemory).
QLabel *hiddenLabel(QWidget *parent, const QString &name);

// An edit field that takes at most 'maxLength' characters.
QLineEdit *edit(QWidget *parent, const QString &name, int maxLength, Qt::Alignment align = Qt::AlignLeft);
// A field for a four-digit year: digits only, in bold Verdana of
// 'pointSize', centred and 'width' pixels wide.
QLineEdit *yearEdit(QWidget *parent, const QString &name, int pointSize, int width);
// The edit field of a record field, found by its control name in the
// layout and limited to the field's capacity. A control the layout does not
// know is a fault of the screen: throws std::logic_error.
QLineEdit *fieldEdit(QWidget *parent, const RecordLayout &layout, const QString &control,
                     Qt::Alignment align = Qt::AlignLeft);
// An editable drop-down list of codes (provinces and the like): no entry
// chosen at first, typing limited to 'maxLength' characters.
QComboBox *codeList(QWidget *parent, const QString &name, const QStringList &codes, int maxLength);

// A field in its FieldBox, with the highlight frame named after the field
// with "eff" in place of its three-letter prefix (txtCliente → effCliente),
// shown while the field has the focus.
QWidget *framed(QWidget *field, QWidget *parent);

// A picture command that carries its hint.
Picture *command(QWidget *parent, const QString &name, const QPixmap &picture, const QString &hint);
// A command drawn as a rounded box with its caption, as wide as the caption
// needs (at least 'minWidth').
Picture *captionCommand(QWidget *parent, const QString &name, const QString &caption, const QColor &color,
                        const QString &hint, int height = 34, int pointSize = 9, int minWidth = 40);
// A small round command with a symbol ("✓", "•", "↘").
Picture *badgeCommand(QWidget *parent, const QString &name, const QString &symbol, const QColor &color,
                      const QString &hint, int size = 24);
// One command of an editor's command bar: a caption picture of a colour,
// with its hint.
struct BarCommand
{
    const char *name;
    const char *caption;
    QColor color;
    const char *hint;
};
// The command bar panComandi of an editor: its commands in one row, each as
// wide as its caption. 'after', when given, is called after each command
// with the row and the command's name, for the spacing, the stretch or a
// control of the screen's own that follows it.
QFrame *commandBar(QWidget *screen, const QList<BarCommand> &commands,
                   const std::function<void(QHBoxLayout *row, QStringView name)> &after = {});

// A push button, in bold of a point size when 'pointSize' is above 0.
QPushButton *button(QWidget *parent, const QString &name, const QString &text, int pointSize = 0);

// A dialog's buttons at the right end of one row, in the order given. Enter
// presses one of them only while it has the focus: Enter in a field never
// presses a button.
QHBoxLayout *buttonRow(const QList<QPushButton *> &buttons);

// A panel with the pale ground of an editor's panels.
QFrame *panel(QWidget *parent, const QString &name);

// What Enter does in the last field of a chain.
enum class Wrap { ToFirst, Stay };

// One order for the keyboard through a screen's fields: Enter in a field
// moves the focus to the next one (from the last to the first with
// Wrap::ToFirst), and Tab goes the same way. A field whose Enter goes
// elsewhere gets its successor set afterwards (FieldBehaviour::setSuccessor).
void chain(const QList<QWidget *> &fields, Wrap wrap);
// The same over fields found by name inside 'screen'; returns the names
// not found (nothing when all were), which are left out of the chain.
QStringList chain(QWidget *screen, const QStringList &names, Wrap wrap);

} // namespace Controls
