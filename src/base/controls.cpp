/*
 * Gives screens one set of builders for labels, fields, lists, picture commands, panels and button
 * rows, so names, fonts and colours are set the same way everywhere. Commands carry their hint in
 * CommandHints::HintProperty for CommandHints::addMarked to pick up. Fields get their filter,
 * highlight and successor through FieldBehaviour, and chain ties fields into both successor and
 * Tab order.
 */
#include "base/controls.h"

#include "base/commandhints.h"
#include "base/fieldbox.h"
#include "base/picture.h"
#include "base/theme.h"
#include "storage/recordlayout.h"
#include "text/fieldbehaviour.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <stdexcept>

namespace Controls {

QLabel *caption(QWidget *parent, const QString &name, const QString &text, Qt::Alignment align)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(align);
    return label;
}

QLabel *styledCaption(QWidget *parent, const QString &name, const QString &text, int pointSize, bool bold,
                      const QColor &color)
{
    QLabel *label = caption(parent, name, text);
    QFont font = label->font();
    font.setBold(bold);
    // A point size of zero or less keeps the inherited size; an invalid colour keeps the palette.
    if (pointSize > 0)
        font.setPointSize(pointSize);
    label->setFont(font);
    if (color.isValid())
        setTextColour(label, color);
    return label;
}

void setTextColour(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

QLabel *waitNotice(QWidget *parent, const QString &text)
{
    QLabel *notice = caption(parent, QStringLiteral("lblAttendere"), text, Qt::AlignCenter);
    QSizePolicy keepPlace = notice->sizePolicy();
    // The hidden notice keeps its place, so showing it later does not shift the layout.
    keepPlace.setRetainSizeWhenHidden(true);
    notice->setSizePolicy(keepPlace);
    notice->hide();
    return notice;
}

QLabel *hiddenLabel(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->hide();
    return label;
}

QLineEdit *edit(QWidget *parent, const QString &name, int maxLength, Qt::Alignment align)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setMaxLength(maxLength);
    field->setAlignment(align | Qt::AlignVCenter);
    return field;
}

QLineEdit *yearEdit(QWidget *parent, const QString &name, int pointSize, int width)
{
    QLineEdit *field = edit(parent, name, 4, Qt::AlignHCenter);
    QFont font(QStringLiteral("Verdana"));
    font.setPointSize(pointSize);
    font.setBold(true);
    field->setFont(font);
    field->setFixedWidth(width);
    // Four characters at most, and digits only.
    FieldBehaviour::of(field)->setFilter(FieldBehaviour::Filter::Digits);
    return field;
}

QLineEdit *fieldEdit(QWidget *parent, const RecordLayout &layout, const QString &control, Qt::Alignment align)
{
    const int index = layout.indexOfControl(control);
    // A control name the layout does not show throws std::logic_error; otherwise the field's
    // capacity becomes the maximum length.
    if (index < 0)
        throw std::logic_error(("no field of the record layout is shown in " + control).toStdString());
    return edit(parent, control, layout.field(index).capacity, align);
}

QComboBox *codeList(QWidget *parent, const QString &name, const QStringList &codes, int maxLength)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(name);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->addItems(codes);
    list->lineEdit()->setMaxLength(maxLength);
    // Editable with no insertion, so typed text never becomes a new item; index -1 starts the list
    // with no choice shown.
    list->setCurrentIndex(-1);
    list->setMaxVisibleItems(16);
    return list;
}

QWidget *framed(QWidget *field, QWidget *parent)
{
    // The box, not the field, is returned and is what the caller places in a layout; the field's
    // highlight is the box's frame.
    auto *box = new FieldBox(field, parent);
    FieldBehaviour::of(field)->setHighlight(box->frame());
    return box;
}

Picture *command(QWidget *parent, const QString &name, const QPixmap &picture, const QString &hint)
{
    auto *p = new Picture(name, picture, true, parent);
    // The hint rides on the property so addMarked can find it later; nothing is registered here.
    p->setProperty(CommandHints::HintProperty, hint);
    return p;
}

Picture *captionCommand(QWidget *parent, const QString &name, const QString &caption, const QColor &color,
                        const QString &hint, int height, int pointSize, int minWidth)
{
    // The width is the larger of minWidth and the measured caption: with minWidth 80 and a caption
    // measuring 95, the picture is 95 wide.
    const int width = std::max(minWidth, Pictures::captionWidth(caption, pointSize, true));
    return command(parent, name, Pictures::caption(caption, color, Qt::white, width, height, pointSize, true), hint);
}

Picture *badgeCommand(QWidget *parent, const QString &name, const QString &symbol, const QColor &color,
                      const QString &hint, int size)
{
    return command(parent, name, Pictures::badge(symbol, color, size), hint);
}

QFrame *commandBar(QWidget *screen, const QList<BarCommand> &commands,
                   const std::function<void(QHBoxLayout *row, QStringView name)> &after)
{
    QFrame *bar = panel(screen, QStringLiteral("panComandi"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(6, 4, 6, 4);
    row->setSpacing(4);
    for (const BarCommand &c : commands) {
        const QString name = QString::fromLatin1(c.name);
        row->addWidget(captionCommand(bar, name, QString::fromUtf8(c.caption), c.color, QString::fromUtf8(c.hint)));
        // after runs once per command, right after it is added, with the row and the command's
        // name, so a caller can put extra widgets beside a given command.
        if (after)
            after(row, name);
    }
    return bar;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &text, int pointSize)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    if (pointSize > 0) {
        QFont font = b->font();
        font.setPointSize(pointSize);
        font.setBold(true);
        b->setFont(font);
    }
    return b;
}

QHBoxLayout *buttonRow(const QList<QPushButton *> &buttons)
{
    auto *row = new QHBoxLayout;
    // The leading stretch pushes the buttons to the right; autoDefault is turned off for each
    // button, so none becomes the default button when it takes the focus.
    row->addStretch();
    for (QPushButton *b : buttons) {
        b->setAutoDefault(false);
        row->addWidget(b);
    }
    return row;
}

QFrame *panel(QWidget *parent, const QString &name)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, Theme::panel);
    frame->setPalette(palette);
    return frame;
}

// Each field's successor is the next one; the last gets the first under Wrap::ToFirst and none
// otherwise. Tab order is set only between neighbours, never from the last back to the first.
void chain(const QList<QWidget *> &fields, Wrap wrap)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const bool last = i + 1 == fields.size();
        QWidget *next = !last ? fields.at(i + 1) : wrap == Wrap::ToFirst ? fields.first() : nullptr;
        FieldBehaviour::of(fields.at(i))->setSuccessor(next);
        if (!last)
            QWidget::setTabOrder(fields.at(i), fields.at(i + 1));
    }
}

QStringList chain(QWidget *screen, const QStringList &names, Wrap wrap)
{
    QList<QWidget *> fields;
    QStringList missing;
    // Names with no matching child are skipped and returned, so the found fields close up: for a,
    // a missing name, then c, a is chained straight to c.
    for (const QString &name : names) {
        if (QWidget *field = screen->findChild<QWidget *>(name))
            fields.append(field);
        else
            missing.append(name);
    }
    chain(fields, wrap);
    return missing;
}

} // namespace Controls
