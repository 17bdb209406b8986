#pragma once

#include "storage/recordlayout.h"

#include <QString>
#include <QStringList>

#include <optional>

// What a customer card holds beyond plain texts: the follow-up flag, the
// guest's running account (an advance and thirty lines of date, description
// and amount) and the three attached files. Used by the card on screen, the
// flagged-guests list, the account's printout and export, and the receipt
// that takes a guest's account.
namespace CustomerCard {

// The flag that puts a guest on the list of guests to contact again: stored
// as "Sì" when set and "No" when not. Any other stored text (an old or
// damaged card) is no flag.
bool isFlagged(const Record &card);
void setFlagged(Record &card, bool flagged);

// One line of the account. Lines are independent: a line may hold only an
// amount, and empty lines may lie between filled ones.
struct AccountLine
{
    QString date;
    QString description;
    QString amount;

    bool isEmpty() const { return date.isEmpty() && description.isEmpty() && amount.isEmpty(); }
    bool operator==(const AccountLine &) const = default;
};

// Line 1 to 30 of the account.
AccountLine accountLine(const Record &card, int line);
void setAccountLine(Record &card, int line, const AccountLine &value);

// An attached file: its full path and the user's description of it; both
// empty for a free slot.
struct Attachment
{
    QString path;
    QString description;

    bool isEmpty() const { return path.isEmpty() && description.isEmpty(); }
    bool operator==(const Attachment &) const = default;
};

// Slot 1 to 3.
Attachment attachment(const Record &card, int slot);
void setAttachment(Record &card, int slot, const Attachment &value);

// The account's total: the thirty line amounts added in line order, an
// empty amount counting zero, rounded to two decimals and shown with
// exactly two ("123,50"; "0,00" when no line has an amount). The advance is
// not part of it: it travels to the receipt on its own.
struct AccountTotal
{
    QString text;            // the total, when every amount can be read
    int unreadableLine = 0;  // otherwise the first line whose amount cannot (1 to 30)

    bool ok() const { return unreadableLine == 0; }
};
AccountTotal accountTotal(const QStringList &amounts);

// The account's title: "Conto del Cliente " + first name + " " + surname,
// each trimmed.
QString accountTitle(const QString &firstName, const QString &surname);

// A card is stored only with a surname and a first name. The field the user
// must fill first (Cognome, then Nome), with its warning; nothing when both
// hold more than blanks.
struct MissingName
{
    int field = 0;
    QString warning;
};
std::optional<MissingName> missingName(const QString &surname, const QString &firstName);

} // namespace CustomerCard
