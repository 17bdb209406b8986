/*
 * Checks the arithmetic behind the stock dialog. StockUpdate::total combines a stock and a
 * quantity by an operation, returning the total, a Problem code and both fields as the dialog
 * should show them back. quantityLabel and operationOf map an operation to its caption and back.
 */
#include "pricelist/stockupdate.h"

#include <QTest>

using Op = StockUpdate::Operation;
using Problem = StockUpdate::Total::Problem;

// The stock dialog's arithmetic: the stock plus or minus a quantity.
class TestStockUpdate : public QObject
{
    Q_OBJECT

private slots:
    void total_data();
    void total();
    void operationFromCaption();
};

void TestStockUpdate::total_data()
{
    QTest::addColumn<QString>("stock");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<bool>("subtract");
    QTest::addColumn<int>("problem");
    QTest::addColumn<QString>("total");

    QTest::newRow("add") << "12" << "8" << false << int(Problem::None) << "20";
    QTest::newRow("add nothing") << "10" << "0" << false << int(Problem::None) << "10";
    QTest::newRow("subtract below zero") << "3" << "5" << true << int(Problem::None) << "-2";
    QTest::newRow("subtract from a negative stock") << "-2" << "4" << true << int(Problem::None) << "-6";
    // Blank and empty texts count as zero, so 0 + 0 gives "0".
    QTest::newRow("empty fields count as zero") << "" << " " << false << int(Problem::None) << "0";
    QTest::newRow("fifteen digits") << "999999999999998" << "1" << false << int(Problem::None) << "999999999999999";
    // 999999999999999 + 1 = 1000000000000000, which has sixteen digits. The stock field holds at
    // most fifteen, so the total is refused and left empty.
    QTest::newRow("beyond the card's field") << "999999999999999" << "1" << false << int(Problem::TooLarge) << "";
    // The same limit applies below zero: −999999999999999 − 1 has sixteen digits.
    QTest::newRow("sixteen digits subtracted") << "-999999999999999" << "1" << true << int(Problem::TooLarge) << "";
    QTest::newRow("stock unreadable") << "1,,2" << "1" << false << int(Problem::UnreadableStock) << "";
    QTest::newRow("quantity unreadable") << "12" << "due" << true << int(Problem::UnreadableQuantity) << "";
}

void TestStockUpdate::total()
{
    QFETCH(QString, stock);
    QFETCH(QString, quantity);
    QFETCH(bool, subtract);
    // The operation is chosen from the row's flag.
    const StockUpdate::Total t = StockUpdate::total(stock, quantity, subtract ? Op::Subtract : Op::Add);
    QTEST(int(t.problem), "problem");
    QTEST(t.total, "total");
    // The fields the dialog shows back: empty ones become "0", any other
    // text stays as typed, a wrong one included.
    QCOMPARE(t.stock, stock.trimmed().isEmpty() ? QStringLiteral("0") : stock);
    QCOMPARE(t.quantity, quantity.trimmed().isEmpty() ? QStringLiteral("0") : quantity);
}

void TestStockUpdate::operationFromCaption()
{
    // Each caption maps back to the operation that produced it.
    for (Op op : {Op::Add, Op::Subtract})
        QCOMPARE(StockUpdate::operationOf(StockUpdate::quantityLabel(op)), op);
    QCOMPARE(StockUpdate::quantityLabel(Op::Add), QStringLiteral("Quantità da aggiungere:"));
    QCOMPARE(StockUpdate::quantityLabel(Op::Subtract), QStringLiteral("Quantità da sottrarre:"));
}

// No QApplication is created, because only plain functions are called.
QTEST_APPLESS_MAIN(TestStockUpdate)
#include "tst_stockupdate.moc"
