#pragma once

#include <QString>
#include <QStringList>

// The rules of a price-list card that need no screen: the texts of a new
// card, the stock value, and what a save checks and fills in before the
// card is stored in Magazzino.pro. A card is held as its 21 field texts,
// indexed by PriceListLayout's field indexes.
namespace PriceListCard {

// The texts of a new card: every field empty, but the price, cost and value
// "0,00" and the stock and under-stock threshold "0".
QStringList newCard();

// Whether a number's text fits the card's 15-character stock, threshold,
// cost and value fields whole: no longer than 15 characters and not in
// exponent form (which a number of 10^15 or more takes). A text that does
// not would be cut short when stored, or stored as no number at all.
bool fitsNumberField(const QString &text);

// The stock value of a cost and a stock, cost × stock rounded to two
// decimals with two decimals shown ("2,50" × "3" gives "7,50"). An empty cost
// becomes "0,00" and an empty stock "0", as the card then shows them.
struct Value
{
    enum class Problem {
        None,
        UnreadableCost,  // the cost is not an amount
        UnreadableStock, // the stock is not a number
        TooLarge,        // the value does not fit the 15 characters of its field
    };
    Problem problem = Problem::None;
    QString cost;  // the cost and stock as computed with, empty ones filled in
    QString stock;
    QString text;  // the value, when there is no problem
};
Value value(const QString &cost, const QString &stock);

// What a save does to the card before it is stored:
//  1. the description and the price must not be empty (trimmed);
//  2. the price and the cost must be amounts, the stock and the threshold
//     numbers: a text that cannot be read is never stored;
//  3. an empty stock or threshold becomes "0", an empty cost or value "0,00";
//  4. the stock and the threshold are rounded to whole numbers (halves up:
//     "2,5" gives "3", "-4" stays);
//  5. the value is computed again from the cost and the rounded stock,
//     replacing whatever was typed in it.
// The texts are returned with these changes; on a refusal, 'field' names
// the field to warn about and to put the focus in, and the card is returned
// unchanged.
struct Prepared
{
    enum class Refusal {
        None,
        NoDescription,
        NoPrice,
        UnreadableAmount, // 'field' is the price or the cost
        UnreadableNumber, // 'field' is the stock or the threshold
        ValueTooLarge,    // 'field' is the value
    };
    Refusal refusal = Refusal::None;
    int field = -1;
    QStringList card;
};
Prepared prepareForSave(const QStringList &card);

// The two warnings of a save without description or price.
QString noDescriptionMessage();
QString noPriceMessage();
// The warning when the stock value would not fit its field.
QString valueTooLargeMessage();

} // namespace PriceListCard
