#pragma once

#include <QString>

class QWidget;
class Record;

// Where a card picked in the price-list search goes, by the caller token the
// opening screen wrote into the search: "ric_" + line copies the card's
// description and price into that line of the receipt editor, "clienti_" +
// line into that line of the guest's account. Only the line's description
// and amount change (its date stays), besides the totals that typing in the
// line's amount would empty: they no longer add up once the line changes.
namespace PriceListPick {

enum class Target { None, PriceListEditor, ReceiptLine, AccountLine };

struct Destination
{
    Target target = Target::None;
    int line = 0; // 1 to 30 for a receipt or account line
};

// "servizi", "ric_01" … "ric_30", "clienti_01" … "clienti_30"; anything else
// (another number, no two digits) is no destination.
Destination of(const QString &token);

// Copies the card's description and price, trimmed as read, into line 'line'
// of the screen given (the receipt editor or the customer card with its
// account), and empties the totals that the line's amount feeds; on the
// receipt editor the line counts as the user's edit. False when the screen
// lacks the line's fields.
bool intoReceiptLine(QWidget *receiptEditor, int line, const Record &card);
bool intoAccountLine(QWidget *customerCard, int line, const Record &card);

} // namespace PriceListPick
