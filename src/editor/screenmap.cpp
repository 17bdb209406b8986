/*
 * Binds each field of a RecordLayout to the screen control of the same name, and moves text
 * between those controls and a Record. The constructor looks up every control by name and collects
 * all the unusable ones, then throws MissingControls listing them. Once every control is accepted,
 * it gives each field its key handling in giveKeys and connects its user-change signals in
 * watchEdits. m_controls, indexed by field number, is the state that text(), setText(), record()
 * and show() all read. controlText() and setControlText() alone decide how each of the four
 * accepted control types holds its text.
 */
#include "editor/screenmap.h"

#include "text/fieldbehaviour.h"
#include "text/texthelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Only these four control types can carry a field's text. Any other widget found under a field's
// name is reported as missing.
bool holdsText(const QWidget *control)
{
    return qobject_cast<const QLineEdit *>(control) || qobject_cast<const QComboBox *>(control)
           || qobject_cast<const QCheckBox *>(control) || qobject_cast<const QLabel *>(control);
}

} // namespace

ScreenMap::ScreenMap(const RecordLayout &layout, QWidget *screen)
    : QObject(screen)
    , m_layout(&layout)
{
    // The names of every unusable control are gathered first, so that one exception reports all of
    // them rather than the first alone.
    QStringList missing;
    m_controls.reserve(layout.fieldCount());
    for (const Field &field : layout.fields()) {
        // findChild searches the screen's children recursively by object name, and gives null when
        // nothing has that name.
        QWidget *control = screen->findChild<QWidget *>(field.control);
        // A yes/no field must be a check box, since only a check box maps to the yes/no text. A
        // yes/no field bound to a line edit is reported as missing even though a line edit can
        // hold text.
        if (!control || !holdsText(control) || (field.kind == FieldKind::YesNo && !qobject_cast<QCheckBox *>(control)))
            missing.append(field.control);
        // The control is appended even when it is unusable, so m_controls stays aligned with the
        // field indices while the loop runs.
        m_controls.append(control);
    }
    if (!missing.isEmpty())
        throw MissingControls(QStringLiteral("%1: no control for the %2 record's field in %3")
                                  .arg(screen->objectName(), layout.kind(), missing.join(QStringLiteral(", ")))
                                  .toStdString());
    // Keys and signals are set up only after every control has passed the check, so a screen that
    // throws gets no connections.
    for (int field = 0; field < layout.fieldCount(); ++field) {
        giveKeys(screen, field);
        watchEdits(field);
    }
}

void ScreenMap::giveKeys(QWidget *screen, int field)
{
    QWidget *control = m_controls.at(field);
    auto *edit = qobject_cast<QLineEdit *>(control);
    auto *combo = qobject_cast<QComboBox *>(control);
    // Only line edits and editable combo boxes take keys; check boxes, labels and read-only lists
    // return here. For an editable combo, the kinds guarded by "if (edit)" below set nothing, so
    // only upper-casing and trimming reach it.
    if (!edit && !(combo && combo->isEditable()))
        return;
    FieldBehaviour *keys = FieldBehaviour::of(control);
    switch (m_layout->field(field).kind) {
    case FieldKind::UpperCaseCode:
        keys->setUpperCaseOnKeyRelease(true);
        break;
    case FieldKind::Email:
        keys->setTrimOnKeyRelease(true);
        break;
    case FieldKind::Digits:
        if (edit)
            keys->setFilter(FieldBehaviour::Filter::Digits);
        break;
    case FieldKind::Amount:
        if (edit) {
            keys->setFilter(FieldBehaviour::Filter::Amount);
            // An empty normalisation text means an amount left empty stays empty, until
            // setEmptyGives replaces it.
            keys->setAmountNormalisation(QString());
        }
        break;
    case FieldKind::WholeNumber:
        if (edit) {
            keys->setFilter(FieldBehaviour::Filter::Digits);
            // Both texts default to "0", and setEmptyGives later replaces both with one value.
            keys->setWholeNormalisation(QStringLiteral("0"), QStringLiteral("0"));
        }
        break;
    default:
        break;
    }
    const QString name = m_layout->field(field).control;
    // The frame's name is "eff" plus the control's name without its first three characters, so
    // txtPrezzo gives effPrezzo. A missing frame is allowed and leaves the field without a
    // highlight.
    if (auto *frame = screen->findChild<QWidget *>(QStringLiteral("eff") + name.mid(3)))
        keys->setHighlight(frame);
}

void ScreenMap::watchEdits(int field)
{
    QWidget *control = m_controls.at(field);
    // The lambda captures the field index, so the single edited(int) signal serves every control.
    auto edited = [this, field] { emit this->edited(field); };
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        // textEdited, unlike textChanged, fires only on user input, so setText() and show() never
        // emit edited.
        connect(edit, &QLineEdit::textEdited, this, edited);
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        // An editable combo's typed text arrives through its inner line edit. A non-editable combo
        // has no line edit and reports only choices, through activated.
        if (combo->lineEdit())
            connect(combo->lineEdit(), &QLineEdit::textEdited, this, edited);
        connect(combo, &QComboBox::activated, this, edited);
    } else if (auto *check = qobject_cast<QCheckBox *>(control)) {
        // clicked fires on user clicks and not on setChecked, so a check box ticked by show() is
        // not an edit.
        connect(check, &QCheckBox::clicked, this, edited);
    }
}

void ScreenMap::setEmptyGives(int field, const QString &text)
{
    // Only line edits are adjusted. The call does nothing for other controls, and nothing for
    // fields that are neither amounts nor whole numbers.
    auto *edit = qobject_cast<QLineEdit *>(control(field));
    if (!edit)
        return;
    if (m_layout->field(field).kind == FieldKind::Amount)
        FieldBehaviour::of(edit)->setAmountNormalisation(text);
    else if (m_layout->field(field).kind == FieldKind::WholeNumber)
        FieldBehaviour::of(edit)->setWholeNormalisation(text, text);
}

QWidget *ScreenMap::lineControl(QStringView prefix, int line) const
{
    // A negative index means the group or the line does not exist.
    const int field = m_layout->lineField(prefix, line);
    return field < 0 ? nullptr : control(field);
}

QList<QWidget *> ScreenMap::lineOrder(std::initializer_list<QStringView> prefixes) const
{
    int lines = 0;
    for (QStringView prefix : prefixes) {
        if (const LineGroup *group = m_layout->lineGroup(prefix))
            lines = qMax(lines, group->count);
    }
    QList<QWidget *> order;
    for (int line = 1; line <= lines; ++line) {
        for (QStringView prefix : prefixes) {
            if (QWidget *w = lineControl(prefix, line))
                order.append(w);
        }
    }
    return order;
}

QString ScreenMap::controlText(const QWidget *control)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    if (auto *combo = qobject_cast<const QComboBox *>(control))
        return combo->currentText();
    if (auto *check = qobject_cast<const QCheckBox *>(control))
        return Text::yesNo(check->isChecked());
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    // A null control or a widget of any other type gives an empty string.
    return QString();
}

void ScreenMap::setControlText(QWidget *control, const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        edit->setText(text);
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        combo->setEditText(text);
    } else if (auto *check = qobject_cast<QCheckBox *>(control)) {
        // Any other text leaves the box as it is.
        if (const std::optional<bool> yes = Text::readYesNo(text))
            check->setChecked(*yes);
    } else if (auto *label = qobject_cast<QLabel *>(control)) {
        label->setText(text);
    }
}

QString ScreenMap::text(int field) const
{
    return controlText(control(field));
}

void ScreenMap::setText(int field, const QString &text) const
{
    // A field index with no control is ignored, because control() gives null for it.
    if (QWidget *c = control(field))
        setControlText(c, text);
}

QStringList ScreenMap::lineTexts(QStringView prefix) const
{
    QStringList texts;
    // An unknown prefix gives an empty list. Lines are read from 1 to the group's count.
    if (const LineGroup *group = m_layout->lineGroup(prefix)) {
        for (int line = 1; line <= group->count; ++line)
            texts.append(text(group->field(line)));
    }
    return texts;
}

Record ScreenMap::record() const
{
    Record record(*m_layout);
    // Texts are read in field-index order, so field i of the record takes the control at
    // m_controls[i].
    for (int field = 0; field < m_controls.size(); ++field)
        record.setText(field, controlText(m_controls.at(field)));
    return record;
}

void ScreenMap::show(const Record &record) const
{
    for (int field = 0; field < m_controls.size(); ++field) {
        QWidget *control = m_controls.at(field);
        setControlText(control, record.text(field));
        // A text longer than its field is read from its beginning: the field
        // shows its start, not its end. The field the user is in keeps its
        // cursor, and number fields theirs.
        const FieldKind kind = m_layout->field(field).kind;
        auto *edit = qobject_cast<QLineEdit *>(control);
        // The cursor is reset only after the text is set, because QLineEdit::setText leaves the
        // cursor at the end of the new text.
        if (edit && !edit->hasFocus() && (kind == FieldKind::Text || kind == FieldKind::Email))
            edit->setCursorPosition(0);
    }
}
