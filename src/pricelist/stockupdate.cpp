/*
 * Adds a quantity to a stock held as text, or subtracts it, and reports the first input that stops
 * the sum. The captions also name the operation, so the dialog recovers it from its label through
 * operationOf. The warnings are built with EditorMessages from the shared purpose and object
 * words.
 */
#include "pricelist/stockupdate.h"

#include "editor/editormessages.h"
#include "pricelist/pricelistcard.h"

#include "text/amounts.h"
#include "text/texthelpers.h"

#include <cmath>

namespace StockUpdate {

namespace {

// quantityLabel and operationOf share these constants, so a caption round-trips:
// quantityLabel(Subtract) gives kSubtract, which operationOf maps back to Subtract.
const QString kAdd = QStringLiteral("Quantità da aggiungere:");
const QString kSubtract = QStringLiteral("Quantità da sottrarre:");

// What the total needs, as the warnings say it.
const QString kPurpose = QStringLiteral("calcolare il totale");
const QString kWhat = QStringLiteral("il numero dei pezzi");

} // namespace

QString quantityLabel(Operation operation)
{
    return operation == Operation::Add ? kAdd : kSubtract;
}

Operation operationOf(const QString &label)
{
    return label == kSubtract ? Operation::Subtract : Operation::Add;
}

bool startsAfresh(const QString &fieldText)
{
    // For example, a field of 16 characters starts afresh; one of exactly 15 does not.
    return fieldText.size() > FieldLimit;
}

Total total(const QString &stock, const QString &quantity, Operation operation)
{
    Total result;
    // A blank input becomes "0", but a non-blank one is kept untrimmed, so it is parsed and
    // returned as it was typed.
    result.stock = Text::trim(stock).isEmpty() ? QStringLiteral("0") : stock;
    result.quantity = Text::trim(quantity).isEmpty() ? QStringLiteral("0") : quantity;
    const std::optional<double> a = Amounts::parse(result.stock);
    if (!a) {
        result.problem = Total::Problem::UnreadableStock;
        return result;
    }
    const std::optional<double> b = Amounts::parse(result.quantity);
    if (!b) {
        result.problem = Total::Problem::UnreadableQuantity;
        return result;
    }
    // For example, stock "3" minus quantity "5" gives -2; the stock is checked before the
    // quantity, so only the first unreadable input is reported.
    const double sum = operation == Operation::Add ? *a + *b : *a - *b;
    // A total the card's stock field cannot hold whole is refused rather
    // than cut short.
    const QString text = std::isfinite(sum) ? Amounts::format(sum) : QString();
    if (!PriceListCard::fitsNumberField(text)) {
        result.problem = Total::Problem::TooLarge;
        return result;
    }
    result.total = text;
    return result;
}

QString unreadableStockMessage()
{
    return EditorMessages::unreadableNumber(EditorMessages::inField(QStringLiteral("Giacenza attuale")), kPurpose, kWhat);
}

QString unreadableQuantityMessage(Operation operation)
{
    QString field = quantityLabel(operation);
    // "Quantità da sottrarre:" becomes "Quantità da sottrarre" before it is put into the warning.
    field.chop(1); // the caption's colon
    return EditorMessages::unreadableNumber(EditorMessages::inField(field), kPurpose, kWhat);
}

QString tooLargeMessage()
{
    return QStringLiteral("Attenzione: la giacenza risultante supera le 15 cifre che la scheda può contenere.\n\r\n\r"
                          "Controllare la giacenza attuale e la quantità indicate.");
}

} // namespace StockUpdate
