/*
 * Keeps the price-list card's rules as functions over its field texts, with no screen involved.
 * prepareForSave checks the fields in a fixed order (description, price, the two amounts, stock
 * then threshold, and last the value) and stops at the first refusal. The value step uses value(),
 * which fills in an empty cost or stock before multiplying.
 */
#include "pricelist/pricelistcard.h"

#include "storage/pricelistlayout.h"
#include "text/amounts.h"
#include "text/texthelpers.h"

#include <cmath>

namespace PriceListCard {

using namespace PriceListLayout;

namespace {

const QString kZeroAmount = QStringLiteral("0,00");
const QString kZero = QStringLiteral("0");

// The capacity of the stock, cost and value fields.
constexpr int kNumberCapacity = 15;

// A text of only blanks counts as empty and takes the fallback; any other text is returned
// untrimmed.
QString orDefault(const QString &text, const QString &fallback)
{
    return Text::trim(text).isEmpty() ? fallback : text;
}

} // namespace

bool fitsNumberField(const QString &text)
{
    // An empty text fails, which is how value() turns a non-finite product into TooLarge.
    return !text.isEmpty() && text.size() <= kNumberCapacity && !text.contains(QLatin1Char('E'));
}

QStringList newCard()
{
    // The list starts with FieldCount empty strings, so every index of PriceListLayout can be set.
    QStringList card(FieldCount);
    card[Prezzo] = kZeroAmount;
    card[Costo] = kZeroAmount;
    card[Valore] = kZeroAmount;
    card[Giacenza] = kZero;
    card[Sottoscorta] = kZero;
    return card;
}

Value value(const QString &cost, const QString &stock)
{
    Value result;
    result.cost = orDefault(cost, kZeroAmount);
    result.stock = orDefault(stock, kZero);
    const std::optional<double> c = Amounts::parse(result.cost);
    if (!c) {
        result.problem = Value::Problem::UnreadableCost;
        return result;
    }
    const std::optional<double> s = Amounts::parse(result.stock);
    if (!s) {
        result.problem = Value::Problem::UnreadableStock;
        return result;
    }
    const double v = *c * *s;
    // A product that overflows to infinity gets an empty text, which fitsNumberField refuses.
    const QString text = std::isfinite(v) ? Amounts::totalText(v) : QString();
    if (!fitsNumberField(text)) {
        result.problem = Value::Problem::TooLarge;
        return result;
    }
    result.text = text;
    return result;
}

Prepared prepareForSave(const QStringList &card)
{
    Prepared result;
    result.card = card;
    result.card.resize(FieldCount);
    // A refusal returns the caller's card, resized, because the loops below may already have
    // rewritten the stock before the threshold is refused.
    auto refuse = [&result, &card](Prepared::Refusal refusal, int field) {
        result.refusal = refusal;
        result.field = field;
        result.card = card;
        result.card.resize(FieldCount);
        return result;
    };
    QStringList &texts = result.card;

    if (Text::trim(texts.at(Descrizione)).isEmpty())
        return refuse(Prepared::Refusal::NoDescription, Descrizione);
    if (Text::trim(texts.at(Prezzo)).isEmpty())
        return refuse(Prepared::Refusal::NoPrice, Prezzo);
    for (int field : {int(Prezzo), int(Costo)}) {
        // An empty cost passes here and becomes "0,00" through value(); an empty price was already
        // refused above.
        if (!Text::trim(texts.at(field)).isEmpty() && !Amounts::parse(texts.at(field)))
            return refuse(Prepared::Refusal::UnreadableAmount, field);
    }
    for (int field : {int(Giacenza), int(Sottoscorta)}) {
        texts[field] = orDefault(texts.at(field), kZero);
        const std::optional<double> number = Amounts::parse(texts.at(field));
        if (!number)
            return refuse(Prepared::Refusal::UnreadableNumber, field);
        // Rounding to no decimals turns "2,5" into "3"; a result longer than 15 characters or in
        // exponent form is refused like an unreadable one.
        texts[field] = Amounts::format(Amounts::round(*number, 0));
        if (!fitsNumberField(texts.at(field)))
            return refuse(Prepared::Refusal::UnreadableNumber, field);
    }
    const Value computed = value(texts.at(Costo), texts.at(Giacenza));
    // The cost and the rounded stock were both read above, so a problem here is reported against
    // the value field.
    if (computed.problem != Value::Problem::None)
        return refuse(Prepared::Refusal::ValueTooLarge, Valore);
    // The cost is stored as it was computed with, so an empty cost is saved as "0,00".
    texts[Costo] = computed.cost;
    texts[Valore] = computed.text;
    return result;
}

QString noDescriptionMessage()
{
    return QStringLiteral("Attenzione: per salvare la scheda è necessario indicare una descrizione del prodotto o servizio.");
}

QString noPriceMessage()
{
    return QStringLiteral("Attenzione: per salvare la scheda è necessario indicare l'importo del prodotto o servizio.");
}

QString valueTooLargeMessage()
{
    return QStringLiteral("Attenzione: il valore della merce in magazzino (costo x giacenza) supera le 15 cifre che la "
                          "scheda può contenere.\n\r\n\rControllare il costo e la giacenza indicati.");
}

} // namespace PriceListCard
