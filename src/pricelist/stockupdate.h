#pragma once

#include <QString>

// The arithmetic of the stock dialog, which adds a quantity to the stock of
// the card on screen or subtracts it. The result goes back to the card, and
// is stored only when the card is saved.
namespace StockUpdate {

enum class Operation { Add, Subtract };

// The caption of the quantity, which also names the operation:
// "Quantità da aggiungere:" or "Quantità da sottrarre:".
QString quantityLabel(Operation operation);
// The operation a caption names; Add for any other text.
Operation operationOf(const QString &label);

// The most characters a quantity field keeps: a key pressed in a field that
// already holds more starts it afresh (the field is emptied before the key
// takes effect).
constexpr int FieldLimit = 15;
bool startsAfresh(const QString &fieldText);

// The stock after the operation: stock + quantity or stock − quantity, as a
// plain number without separators, negative when more is subtracted than
// there is ("3" − "5" gives "-2"). An empty stock or quantity counts as "0"
// and is returned as "0".
struct Total
{
    enum class Problem {
        None,
        UnreadableStock,    // the stock is not a number
        UnreadableQuantity, // the quantity is not a number
        TooLarge,           // the total does not fit the card's 15-character stock
    };
    Problem problem = Problem::None;
    QString stock;    // the inputs as computed with, empty ones filled in
    QString quantity;
    QString total;    // when there is no problem
};
Total total(const QString &stock, const QString &quantity, Operation operation);

// The warnings naming the field that stops the calculation.
QString unreadableStockMessage();
QString unreadableQuantityMessage(Operation operation);
QString tooLargeMessage();

} // namespace StockUpdate
