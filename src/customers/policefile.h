#pragma once

#include "storage/recordlayout.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The guest-registration file for the State Police ("schedine alloggiati"):
// one fixed-width line of 168 characters per arriving guest, which the
// police's online service accepts in one upload instead of a web form per
// guest. Every datum but the arrival date and the days of stay comes from
// the guest's card, the coded ones from the hidden codes that the pick lists
// set.
//
// A screen or the tool gathers the arrivals, asks check() for the verdict
// on each guest, and when every guest is accepted writes fileBytes() with
// saveNew() into the Questura folder:
//
//     QList<PoliceFile::Arrival> arrivals;
//     arrivals.append({PoliceFile::cardTexts(record), position, "05/03/2024", 3});
//     const QList<PoliceFile::Verdict> verdicts = PoliceFile::check(arrivals);
//     if (PoliceFile::allAccepted(verdicts)) {
//         const PoliceFile::Saved saved = PoliceFile::saveNew(
//             PoliceFile::folderIn(ProgramFolder::path()), Clock::now(), PoliceFile::fileBytes(arrivals));
//         ...
//     }
namespace PoliceFile {

// The length of a line; lines are joined by CR LF, with none after the last.
constexpr int LineLength = 168;

// One guest of an arrival. 'card' holds the card's field texts in the order
// of the customer record (CustomerLayout::FieldIndex), as a loaded card or
// the editor's controls hold them; the guest type is the card's CodTipo.
// 'position' is the card number in the register, only for the messages
// (0 for a card not saved yet).
struct Arrival
{
    QStringList card;
    qint64 position = 0;
    QString arrivalDate; // as typed; it must pass the date check
    int days = 0;        // of stay, 1 to 30
};

// The field texts of a stored customer record, in field order.
QStringList cardTexts(const Record &record);

// The card at a 1-based position of a register, as field texts; nothing
// when the register holds fewer cards. The register is never created.
// Throws StorageError when it cannot be read.
std::optional<QStringList> readCard(const QString &registerPath, qint64 position);

// The checker's verdict on one guest.
struct Verdict
{
    // Who the guest is, as the service names a refused line: the card
    // number, surname, first name and date of birth as the card holds them
    // ("Scheda n. 3: Rossi Mario, 12/05/1975").
    QString guest;
    // Every reason the service would refuse the guest's line, in Italian;
    // none when the line is valid.
    QStringList reasons;
    // What the user should look at although the line is valid: a name on
    // the card that is not the name of its code (typed by hand after the
    // pick), birth data ignored for a guest born abroad.
    QStringList warnings;

    bool accepted() const { return reasons.isEmpty(); }
};

// The verdict on each guest, in the order given. Besides each card's own
// data, the order matters: a family member (19) follows its head of family
// (17) and a group member (20) its group leader (18), directly or after the
// other members, with the same arrival date; a card given twice is refused
// the second time.
QList<Verdict> check(const QList<Arrival> &arrivals);

// True when there is at least one guest and every one is accepted.
bool allAccepted(const QList<Verdict> &verdicts);

// The line of one guest: exactly LineLength characters of the service's
// alphabet. Only meaningful for a guest that check() accepts.
QByteArray line(const Arrival &arrival);

// The file: the lines of the arrivals in their order, joined by CR LF.
// Only meaningful when check() accepts every guest.
QByteArray fileBytes(const QList<Arrival> &arrivals);

// A text as the service's tables spell it: upper case, an accented vowel
// written as its letter followed by an apostrophe (Perù → PERU'), other
// marks dropped (Peña → PENA), typographic apostrophes and dashes made
// plain, ß → SS, Æ → AE, Œ → OE, Ø → O. The letters A to Z, digits, blank
// and ' ( ) - . / stand as they are. Characters that have no such spelling
// are left out and listed in 'refused' (each once, in order of appearance).
QString officialText(const QString &text, QString *refused = nullptr);

// A warning for an arrival date that is neither today nor yesterday (the
// service takes arrivals within 24 hours); empty otherwise, and for a text
// that is not a date (check() refuses that).
QString arrivalDateWarning(const QString &arrivalDate);

// The folder the files are written to: "Questura" in the given folder (the
// program folder, or for the tool the folder of the register).
QString folderIn(const QString &folder);

// The name of a file written at 'moment': "Schedine_2024-03-05_14-30-12.txt",
// or with "_2", "_3"... before ".txt" when that name is taken in 'folder'.
// The names sort in the order the files were written.
QString freeFileName(const QString &folder, const QDateTime &moment);

struct Saved
{
    QString path;  // the file written; empty when nothing was written
    QString error; // why nothing was written, in Italian

    bool ok() const { return !path.isEmpty(); }
};

// Writes the bytes into a new file of 'folder' (created when missing) named
// for the moment. An existing file is never replaced: a name taken, even in
// the instant between choosing and writing, moves on to the next free one.
// The file appears whole or not at all, readable by its owner alone.
Saved saveNew(const QString &folder, const QDateTime &moment, const QByteArray &bytes);

// Writes the bytes to a file of the caller's choosing, replacing it whole.
Saved saveAs(const QString &path, const QByteArray &bytes);

} // namespace PoliceFile
