/*
 * Implements the shared editor cycle: mapControls() must run once the screen's controls exist and
 * before any command, since every other method uses m_map and m_position. A record reaches the
 * screen through showRecord(), called from load() and showFound(), which fills the map, sets the
 * position, lets the editor react and marks the card clean. Unsaved-edit tracking pairs a snapshot
 * of the clean record's bytes with the set of fields touched since; hasUnsavedEdits() compares
 * only those. Storage failures arrive as StorageError from RecordStore and become the access
 * message, with the icon failureKind() picks.
 */
#include "editor/recordeditor.h"

#include "base/picture.h"
#include "editor/editormessages.h"
#include "editor/recordstore.h"
#include "storage/recordfile.h"
#include "text/amounts.h"
#include "text/texthelpers.h"

#include <QLabel>
#include <QPushButton>

RecordEditor::RecordEditor(const QString &name, const RecordLayout &layout, QWidget *parent)
    : WorkScreen(name, parent)
    , m_layout(&layout)
{
}

void RecordEditor::mapControls()
{
    // Looked up among all descendants by object name; every later read or write of the position
    // goes through this pointer.
    m_position = findChild<QLabel *>(QStringLiteral("lblPosizione"));
    if (!m_position)
        throw MissingControls(QStringLiteral("%1: no control lblPosizione").arg(objectName()).toStdString());
    m_map = new ScreenMap(*m_layout, this);
    // The signal only records which field was touched; whether its text really differs is decided
    // later in hasUnsavedEdits().
    connect(m_map, &ScreenMap::edited, this, [this](int field) { m_editedFields.insert(field); });
    // The card as mapped becomes the clean baseline, so the designed texts do not count as edits.
    markClean();
}

void RecordEditor::onCommand(const QString &name, const std::function<void()> &action)
{
    // A Picture of that name is preferred over a push button of the same name; only the first
    // match found is connected.
    if (auto *picture = findChild<Picture *>(name))
        connect(picture, &Picture::clicked, this, action);
    else if (auto *button = findChild<QPushButton *>(name))
        connect(button, &QPushButton::clicked, this, action);
    else
        throw MissingControls(QStringLiteral("%1: no command %2").arg(objectName(), name).toStdString());
}

QString RecordEditor::positionText() const
{
    return m_position->text();
}

qint64 RecordEditor::position() const
{
    return BrowseRule::shownPosition(positionText());
}

void RecordEditor::setPosition(qint64 position)
{
    // Zero or a negative value clears the label, so position() reads it back as 0, a new record.
    if (position > 0)
        m_position->setText(QString::number(position));
    else
        m_position->clear();
}

bool RecordEditor::countsAsEdit(int) const
{
    return true;
}

MessageKind RecordEditor::failureKind(Action) const
{
    return MessageKind::Error;
}

void RecordEditor::markClean()
{
    // Keeps the raw bytes; hasUnsavedEdits() rebuilds a Record from them with the layout when it
    // compares.
    m_clean = m_map->record().bytes();
    m_editedFields.clear();
    m_everyFieldEdited = false;
}

bool RecordEditor::hasUnsavedEdits() const
{
    // With no field touched the records are not built or compared at all.
    if (m_editedFields.isEmpty() && !m_everyFieldEdited)
        return false;
    // Typing and then putting the text back is no edit.
    const Record now = m_map->record();
    const Record clean(*m_layout, m_clean);
    // Only touched fields that countsAsEdit() accepts are compared; after markEdited() without a
    // field, every field is compared.
    for (int field = 0; field < m_layout->fieldCount(); ++field) {
        if ((m_everyFieldEdited || m_editedFields.contains(field)) && countsAsEdit(field)
            && now.raw(field) != clean.raw(field))
            return true;
    }
    return false;
}

bool RecordEditor::confirmDiscard()
{
    // Enter alone must not throw the edits away: No is held ready.
    return !hasUnsavedEdits() || Modal::askYesNo(this, EditorMessages::unsavedEdits(), Preselected::No);
}

void RecordEditor::showAccessError(Action action)
{
    Modal::instance().message(this, failureKind(action), archiveAccessMessage());
}

void RecordEditor::refuse(int field, const QString &warning)
{
    Modal::warning(this, warning);
    reveal(field);
    if (QWidget *control = m_map->control(field))
        control->setFocus(Qt::OtherFocusReason);
}

void RecordEditor::newRecord()
{
    if (!confirmDiscard())
        return;
    // The question comes first, so answering No leaves the texts, the position and the baseline
    // untouched.
    clearForNew();
    setPosition(0);
    // Last, so the texts clearForNew() put in count as clean rather than as edits.
    markClean();
}

void RecordEditor::prepare()
{
    // The same steps as newRecord(), without the question about unsaved edits.
    clearForNew();
    setPosition(0);
    markClean();
}

bool RecordEditor::aboutToClose()
{
    // closing() runs only when confirmDiscard() lets the close go on; after No the editor's
    // closing work is skipped.
    return confirmDiscard() && closing();
}

void RecordEditor::save()
{
    // checkBeforeSave() has already warned when it returns false, so nothing more is shown here.
    if (!checkBeforeSave())
        return;
    // A position that is not one (never written by the program) is refused
    // like a missing record, rather than saved as a new record.
    const QString stored = Text::trim(positionText());
    bool ok = true;
    // Example: "7" rewrites record 7, an empty label appends, "x" or "0" go to the access message
    // through the StorageError below.
    const qint64 at = stored.isEmpty() ? 0 : stored.toLongLong(&ok);
    try {
        if (!stored.isEmpty() && (!ok || at < 1))
            throw StorageError(QStringLiteral("no record at position %1").arg(stored));
        // The bytes are taken from the map only now, after checkBeforeSave() may have put computed
        // values in.
        const RecordStore::Saved saved = RecordStore::save(recordFilePath(), m_map->record().bytes(), at);
        // The position the store reports is shown, so an appended card shows its new number and
        // the next save rewrites it in place.
        setPosition(saved.position);
        markClean();
        Modal::information(this, RecordStore::savedMessage(saved));
    } catch (const StorageError &) {
        // Position and baseline stay as they were, so the edits still count as unsaved.
        showAccessError(Action::Save);
    }
}

void RecordEditor::showRecord(const Record &record, qint64 position)
{
    m_map->show(record);
    setPosition(position);
    // Runs after the map and the position are set, so the editor can read both; markClean()
    // follows so that what it puts in is part of the clean card.
    recordShown();
    markClean();
}

bool RecordEditor::load(qint64 position, Action action)
{
    try {
        // When the read throws, showRecord() is never reached and the screen stays exactly as it
        // was.
        const QByteArray bytes = RecordStore::read(recordFilePath(), m_layout->recordSize(), position);
        showRecord(Record(*m_layout, bytes), position);
        return true;
    } catch (const StorageError &) {
        showAccessError(action);
        return false;
    }
}

bool RecordEditor::showFound(const Record &record, qint64 position)
{
    // Unlike load(), asks first, so a search result never replaces the card's edits without the
    // user's Yes.
    if (!confirmDiscard())
        return false;
    showRecord(record, position);
    return true;
}

void RecordEditor::browse(BrowseRule::Command command)
{
    // Indexed by the Command's value, so this array must follow the enum's order First, Previous,
    // Next, Last.
    static const Action actions[] = {Action::First, Action::Previous, Action::Next, Action::Last};
    const Action action = actions[int(command)];
    const QString shown = positionText();
    // Previous on record 1 returns before the file is opened, so it cannot fail with an access
    // message.
    if (!BrowseRule::needsCount(command, shown))
        return;
    qint64 count = 0;
    try {
        // The count is read before any question, so an unreadable file reports the error without
        // asking about edits.
        count = RecordStore::count(recordFilePath(), m_layout->recordSize());
    } catch (const StorageError &) {
        showAccessError(action);
        return;
    }
    const BrowseRule::Step step = BrowseRule::step(command, shown, count);
    switch (step.kind) {
    case BrowseRule::Step::Kind::Nothing:
        return;
    case BrowseRule::Step::Kind::EmptyArchive:
        // After this the position reads 0, so a following save appends the card on screen as a new
        // record.
        if (step.clearPosition)
            setPosition(0);
        Modal::information(this, BrowseRule::emptyArchiveMessage());
        return;
    case BrowseRule::Step::Kind::Show:
        // Only a command that replaces the card asks about unsaved edits.
        if (confirmDiscard())
            load(step.position, action);
        return;
    }
}

std::optional<int> RecordEditor::firstUnreadable(const QList<int> &fields) const
{
    QStringList texts;
    // The texts are gathered in the given order, so the index Amounts returns maps straight back
    // to a field number.
    for (int field : fields)
        texts.append(m_map->text(field));
    const std::optional<qsizetype> index = Amounts::firstUnreadable(texts);
    // Example: fields {12, 15, 20} with only the second unreadable give index 1, hence field 15.
    return index ? std::optional<int>(fields.at(*index)) : std::nullopt;
}

void RecordEditor::refuseUnreadable(int field, const QString &purpose)
{
    refuse(field, unreadableMessage(field, purpose));
}

bool RecordEditor::acceptsAmounts(const QList<int> &fields, const QString &purpose)
{
    const std::optional<int> unreadable = firstUnreadable(fields);
    if (unreadable)
        refuseUnreadable(*unreadable, purpose);
    return !unreadable;
}

QString RecordEditor::unreadableMessage(int field, const QString &purpose) const
{
    const Field &f = m_layout->field(field);
    // A field on a numbered line is named by its line, for example "alla riga 7"; any other field
    // by its caption through fieldTitle().
    const QString where = f.line > 0 ? EditorMessages::atLine(f.line) : EditorMessages::inField(fieldTitle(field));
    // Whole-number fields get the number wording with the generic "il numero"; every other kind
    // gets the amount wording.
    if (f.kind == FieldKind::WholeNumber)
        return EditorMessages::unreadableNumber(where, purpose, QStringLiteral("il numero"));
    return EditorMessages::unreadableAmount(where, purpose);
}

QString RecordEditor::fieldTitle(int field) const
{
    const Field &f = m_layout->field(field);
    // The caption's name replaces the control name's first three characters with "tit": txtAcconti
    // looks for titAcconti.
    if (auto *caption = findChild<QLabel *>(QStringLiteral("tit") + f.control.mid(3))) {
        QString title = Text::trim(caption->text());
        // Trailing colons are stripped one at a time with the spaces between them: "Acconti : :"
        // gives "Acconti".
        while (title.endsWith(u':'))
            title = Text::trim(title.chopped(1));
        if (!title.isEmpty())
            return title;
    }
    // With no caption, or one that is empty after stripping, the record field's own name is used.
    return f.name;
}
