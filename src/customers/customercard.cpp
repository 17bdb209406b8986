/*
 * Reads and writes the parts of a customer card that span several stored fields: the follow-up
 * flag, the account's lines and the attached files. Each of these sits in a run of consecutive
 * fields, so a 1-based line or slot number becomes an offset from the run's first field. It also
 * adds up the account, builds its title and finds the first missing name a save needs.
 */
#include "customers/customercard.h"

#include "storage/customerlayout.h"
#include "text/amounts.h"
#include "text/texthelpers.h"

#include <stdexcept>

namespace CustomerCard {

namespace {

using F = CustomerLayout::FieldIndex;

int lineIndex(int line)
{
    if (line < 1 || line > CustomerLayout::LineCount)
        throw std::out_of_range("account line out of range");
    return line - 1;
}

// Same as lineIndex for the File01 and DescFile01 runs, with slots 1 to AttachmentCount.
int slotIndex(int slot)
{
    if (slot < 1 || slot > CustomerLayout::AttachmentCount)
        throw std::out_of_range("attachment slot out of range");
    return slot - 1;
}

} // namespace

bool isFlagged(const Record &card)
{
    // Compared with true, so only a yes reading counts as flagged.
    return Text::readYesNo(card.text(F::Segnala)) == true;
}

void setFlagged(Record &card, bool flagged)
{
    card.setText(F::Segnala, Text::yesNo(flagged));
}

AccountLine accountLine(const Record &card, int line)
{
    const int i = lineIndex(line);
    return {card.text(F::Data01 + i), card.text(F::Desc01 + i), card.text(F::Prezzo01 + i)};
}

void setAccountLine(Record &card, int line, const AccountLine &value)
{
    const int i = lineIndex(line);
    card.setText(F::Data01 + i, value.date);
    card.setText(F::Desc01 + i, value.description);
    card.setText(F::Prezzo01 + i, value.amount);
}

Attachment attachment(const Record &card, int slot)
{
    const int i = slotIndex(slot);
    return {card.text(F::File01 + i), card.text(F::DescFile01 + i)};
}

void setAttachment(Record &card, int slot, const Attachment &value)
{
    const int i = slotIndex(slot);
    card.setText(F::File01 + i, value.path);
    card.setText(F::DescFile01 + i, value.description);
}

AccountTotal accountTotal(const QStringList &amounts)
{
    if (const std::optional<qsizetype> bad = Amounts::firstUnreadable(amounts))
        return {QString(), int(*bad) + 1};
    // Added as the receipt adds the same lines once the account is taken
    // into it, so that both show the same total.
    long double sum = 0;
    // Blank amounts are skipped, and each other amount is known to be readable, which is what lets
    // the loop dereference parse. "10,50" plus "2,00" sums to 12.5 in long double and is converted
    // to double once, at the end.
    for (const QString &amount : amounts) {
        if (!Text::trim(amount).isEmpty())
            sum += *Amounts::parse(amount);
    }
    return {Amounts::totalText(static_cast<double>(sum)), 0};
}

QString accountTitle(const QString &firstName, const QString &surname)
{
    return QStringLiteral("Conto del Cliente ") + Text::trim(firstName) + QLatin1Char(' ') + Text::trim(surname);
}

std::optional<MissingName> missingName(const QString &surname, const QString &firstName)
{
    // The surname is checked first, so when both names are blank the Cognome warning is the one
    // returned.
    if (Text::trim(surname).isEmpty())
        return MissingName{F::Cognome, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il "
                                                      "cognome del Cliente.")};
    if (Text::trim(firstName).isEmpty())
        return MissingName{F::Nome, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome "
                                                   "del Cliente.")};
    return std::nullopt;
}

} // namespace CustomerCard
