#include "pricelist/stockupdate.h"

#include "text/amounts.h"
#include "text/texthelpers.h"

#include <cmath>

namespace StockUpdate {

namespace {

const QString kAdd = QStringLiteral("Quantità da aggiungere:");
const QString kSubtract = QStringLiteral("Quantità da sottrarre:");

// The characters of the card's stock field.
constexpr int kStockCapacity = 15;

const QString kNumberHint = QStringLiteral("\n\r\n\rPer poter calcolare il totale è necessario indicare il numero "
                                           "dei pezzi in cifre (ad esempio 12).");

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
    return fieldText.size() > FieldLimit;
}

Total total(const QString &stock, const QString &quantity, Operation operation)
{
    Total result;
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
    const double sum = operation == Operation::Add ? *a + *b : *a - *b;
    // A total the card's stock field cannot hold whole (more than 15
    // characters, or a number so large it comes out in exponent form)
    // would be cut short or stored as no number: it is refused instead.
    const QString text = std::isfinite(sum) ? Amounts::format(sum) : QString();
    if (text.isEmpty() || text.size() > kStockCapacity || text.contains(QLatin1Char('E'))) {
        result.problem = Total::Problem::TooLarge;
        return result;
    }
    result.total = text;
    return result;
}

QString unreadableStockMessage()
{
    return QStringLiteral("Attenzione: il numero indicato nel campo Giacenza attuale non è valido.") + kNumberHint;
}

QString unreadableQuantityMessage()
{
    return QStringLiteral("Attenzione: il numero indicato nel campo Quantità non è valido.") + kNumberHint;
}

QString tooLargeMessage()
{
    return QStringLiteral("Attenzione: la giacenza risultante supera le 15 cifre che la scheda può contenere.\n\r\n\r"
                          "Controllare la giacenza attuale e la quantità indicate.");
}

} // namespace StockUpdate
