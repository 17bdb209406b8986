#pragma once

#include "base/modal.h"
#include "base/screenbase.h"
#include "editor/browserule.h"
#include "editor/screenmap.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class QLabel;

// The base of every record editor (receipts, customer cards, the price
// list): one record of a record file on screen at a time, its position in
// lblPosizione (empty for a record not stored yet).
//
// It owns what every editor does alike: New; Save, which appends a new
// record or rewrites a stored one in place, whole, with one write and a
// flush; First, Previous, Next and Last by the browse rule (browserule.h);
// showing stored record N, the one way a record reaches the screen (the
// browse commands, the searches and lists through showFound()); the access
// message with the icon each editor gives its commands; the check that no
// amount about to be counted or stored is unreadable; and the question
// before edits not saved yet are dropped by browsing, New, a search or
// closing (No keeps the card on screen). The card is clean after New, a
// save and a load; a field the user types, pastes, chooses or ticks in is
// edited while its text differs from the clean card's (what the program
// puts in, a normal form or a total, is no edit), and commands that change
// a field on the user's behalf call markEdited().
//
// An editor builds its controls, then maps them, and says what is its own:
//
//     class TfrmServizi : public RecordEditor
//     {
//     public:
//         explicit TfrmServizi(QWidget *parent = nullptr)
//             : RecordEditor(QStringLiteral("TfrmServizi"), PriceListLayout::layout(), parent)
//         {
//             ServiziControls::build(this);     // every control of the layout, lblPosizione, panInfo
//             mapControls();                    // throws MissingControls if one is missing
//             map().setEmptyGives(PriceListLayout::Prezzo, QStringLiteral("0,00"));
//             ... connect cmdNuovo to newRecord(), cmdSalva to save(), cmdPrimo to first() ...
//         }
//     protected:
//         QString recordFilePath() const override { return ProgramFolder::file(PriceListLayout::fileName()); }
//         void clearForNew() override { ... the new card's texts, the focus ... }
//         bool checkBeforeSave() override { ... the warnings naming a field, the values computed ... }
//     };
class RecordEditor : public WorkScreen
{
    Q_OBJECT
public:
    // The commands whose access failures an editor may show with its own icon.
    enum class Action { New, Save, First, Previous, Next, Last, Load };

    RecordEditor(const QString &name, const RecordLayout &layout, QWidget *parent = nullptr);

    ScreenMap &map() const { return *m_map; }
    const RecordLayout &layout() const { return *m_layout; }

    // The commands.
    virtual void newRecord();
    void save();
    void first() { browse(BrowseRule::Command::First); }
    void previous() { browse(BrowseRule::Command::Previous); }
    void next() { browse(BrowseRule::Command::Next); }
    void last() { browse(BrowseRule::Command::Last); }

    // Shows the stored record at a 1-based position; false, with the access
    // message, when the file cannot be read or holds no such record. Asks
    // nothing: the caller has asked already.
    bool load(qint64 position, Action action = Action::Load);
    // Shows a record a search or list found at a position of this editor's
    // file, after asking about unsaved edits; false when the user keeps the
    // card on screen.
    bool showFound(const Record &record, qint64 position);

    // The position shown, 0 for a record not stored yet.
    qint64 position() const;
    // The file the editor's records are in.
    virtual QString recordFilePath() const = 0;

    // Whether the card holds edits not saved yet.
    bool hasUnsavedEdits() const;
    // A command changed a field on the user's behalf (a date put in, a
    // pick from a list): the change counts as an edit. Without a field,
    // every field of the card counts (a whole card filled by an import).
    void markEdited(int field) { m_editedFields.insert(field); }
    void markEdited() { m_everyFieldEdited = true; }
    // Asks about unsaved edits, if there are any: true to go on (none, or
    // the user answered Yes), false to keep the card on screen.
    bool confirmDiscard();

protected:
    // Finds every control of the layout on the screen built so far, gives
    // the fields their keys and watches them for edits. Throws
    // MissingControls naming every control the layout names and the screen
    // lacks, lblPosizione included.
    void mapControls();
    // Connects the command 'name' among the screen's controls (a picture or
    // a push button) to 'action'. A command the screen lacks is a fault of
    // the screen: throws MissingControls.
    void onCommand(const QString &name, const std::function<void()> &action);

    // Empties the card for a new record (the screen's own designed texts,
    // the focus). The position is emptied and the card made clean after it.
    virtual void clearForNew() = 0;
    // The editor's checks and computed values before a save; false stops the
    // save (the editor has told the user and put the focus on the field).
    virtual bool checkBeforeSave() { return true; }
    // After a record was put on screen by a load.
    virtual void recordShown() {}
    // Whether a field's changes count as unsaved edits; computed totals and
    // defaults kept elsewhere need not.
    virtual bool countsAsEdit(int field) const;
    // The icon of the access message for an action; an error by default.
    virtual MessageKind failureKind(Action action) const;
    // Brings a field into view (its page of lines) before the focus goes to it.
    virtual void reveal(int field) { Q_UNUSED(field); }
    // The editor's own work when it closes, after the question about unsaved
    // edits; false keeps the screen open.
    virtual bool closing() { return true; }

    // The first of 'fields', in the order given, whose text cannot be read
    // as an amount (an empty field can); nothing when all can.
    std::optional<int> firstUnreadable(const QList<int> &fields) const;
    // Refuses an unreadable amount: warns, naming the field and what it is
    // needed for ("calcolare i totali"), and puts the focus back in it.
    void refuseUnreadable(int field, const QString &purpose);
    // Both: true when every field of 'fields' can be read.
    bool acceptsAmounts(const QList<int> &fields, const QString &purpose);
    // The warning for an unreadable field: "alla riga N" for a line, "nel
    // campo" and fieldTitle() otherwise.
    virtual QString unreadableMessage(int field, const QString &purpose) const;
    // A field's name in messages: its caption ("tit" and the field's name
    // without "txt") without the colon, or the record field's name.
    virtual QString fieldTitle(int field) const;

    // Warns, naming the field, and puts the focus back in it.
    void refuse(int field, const QString &warning);
    void showAccessError(Action action);
    // The card as it now is becomes the clean one.
    void markClean();
    void setPosition(qint64 position);

    void prepare() override;
    bool aboutToClose() override;

private:
    void browse(BrowseRule::Command command);
    void showRecord(const Record &record, qint64 position);
    QString positionText() const;

    const RecordLayout *m_layout;
    ScreenMap *m_map = nullptr;
    QLabel *m_position = nullptr;
    QByteArray m_clean;       // the card's record when it was last clean
    QSet<int> m_editedFields; // the fields the user changed since
    bool m_everyFieldEdited = false;
};
