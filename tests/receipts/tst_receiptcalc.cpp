/*
 * Tests ReceiptCalc, which turns the texts a receipt holds for its line amounts, advances, tax per
 * day and days into the line total, tax total and amount due. The data rows show how amounts with
 * a decimal comma are read and how each total is rounded to two decimals. They also show which
 * input is named first when one cannot be read, which total is too long for a ten-character field,
 * and which totals an unreadable input blanks. Every slot is table-driven and calls one free
 * function of ReceiptCalc.
 */
#include "receipts/receiptcalc.h"

#include <QTest>

// The receipt totals from the texts of the lines, advances, tax and days.
class TstReceiptCalc : public QObject
{
    Q_OBJECT

private:
    // Thirty line texts with the given lines filled (1-based).
    static QStringList lines(const QList<QPair<int, QString>> &filled)
    {
        // Starts from 30 empty strings, which count as zero; each pair fills line i at index i −
        // 1.
        QStringList l(30);
        for (const auto &[i, text] : filled)
            l[i - 1] = text;
        return l;
    }

private slots:
    void calculate_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("advances");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("days");
        // advancesAfter is the advances text after calculate. Empty or blank becomes "0,00", and
        // anything else is kept as typed, even "5," or the unreadable "1,2,3".
        QTest::addColumn<QString>("advancesAfter");
        QTest::addColumn<QString>("totLines");
        QTest::addColumn<QString>("totTax");
        QTest::addColumn<QString>("due");

        QTest::newRow("all empty") << lines({}) << "" << "" << "" << "0,00" << "0,00" << "0,00" << "0,00";
        QTest::newRow("blank advance is filled") << lines({}) << "  " << "" << "" << "0,00" << "0,00" << "0,00"
                                                 << "0,00";
        // Lines give 10,00 + 5,50 = 15,50 and tax gives 1,50 × 3 days = 4,50, so the amount due is
        // 15,50 + 4,50 − 5,00 = 15,00.
        QTest::newRow("lines advance and tax")
            << lines({{1, "10,00"}, {2, "5,50"}}) << "5,00" << "1,50" << "3" << "5,00" << "15,50" << "4,50"
            << "15,00";
        // 0,3333 × 3 = 0,9999, which is shown rounded to 1,00.
        QTest::newRow("four decimals") << lines({{1, "0,3333"}, {2, "0,3333"}, {3, "0,3333"}}) << "0,00" << ""
                                       << "" << "0,00" << "1,00" << "0,00" << "1,00";
        QTest::newRow("negative due") << lines({{1, "80,00"}}) << "100,00" << "0,00" << "0" << "100,00" << "80,00"
                                      << "0,00" << "-20,00";
        QTest::newRow("lines 3 and 17") << lines({{3, "1,25"}, {17, "2,50"}}) << "0,00" << "" << "" << "0,00"
                                        << "3,75" << "0,00" << "3,75";
        QTest::newRow("line 30 counts") << lines({{30, "7"}}) << "0,00" << "" << "" << "0,00" << "7,00" << "0,00"
                                        << "7,00";
        // Each total is rounded on its own: D is the rounding of the exact
        // C + X − A, not the sum of the shown totals.
        QTest::newRow("one cent apart") << lines({{1, "0,005"}}) << "0,00" << "0,005" << "1" << "0,00" << "0,01"
                                        << "0,01" << "0,01";
        // Tax counts only as tax per day times days, so leaving either one empty gives zero.
        QTest::newRow("tax without days") << lines({}) << "0,00" << "2,00" << "" << "0,00" << "0,00" << "0,00"
                                          << "0,00";
        QTest::newRow("days without tax") << lines({}) << "0,00" << "" << "4" << "0,00" << "0,00" << "0,00"
                                          << "0,00";
        // 0.285 is stored as a double just below that value, so rounding gives 0,28 and not 0,29.
        QTest::newRow("binary half rounds down") << lines({{1, "0,285"}}) << "0,00" << "" << "" << "0,00"
                                                 << "0,28" << "0,00" << "0,28";
        // Comma forms with no digits on one side are read: lines give 12 + 0,5 = 12,50, tax gives
        // 1 × 2 = 2,00, and the due is 12,50 + 2,00 − 5 = 9,50.
        QTest::newRow("text not yet normalised still parses")
            << lines({{1, "12"}, {2, ",5"}}) << "5," << "1" << "2" << "5," << "12,50" << "2,00" << "9,50";
        // One unreadable input, here "1.5" with a dot, makes all three totals 0,00 rather than a
        // partial sum.
        QTest::newRow("invalid line zeroes all")
            << lines({{1, "10,00"}, {2, "1.5"}}) << "" << "1,00" << "1" << "0,00" << "0,00" << "0,00" << "0,00";
        QTest::newRow("invalid advance zeroes all")
            << lines({{1, "10,00"}}) << "1,2,3" << "" << "" << "1,2,3" << "0,00" << "0,00" << "0,00";
        QTest::newRow("invalid tax zeroes all")
            << lines({{1, "10,00"}}) << "0,00" << "abc" << "1" << "0,00" << "0,00" << "0,00" << "0,00";
        QTest::newRow("invalid days zeroes all")
            << lines({{1, "10,00"}}) << "0,00" << "1,00" << "x" << "0,00" << "0,00" << "0,00" << "0,00";
        // Thirty lines of 9999999999 give 299999999970, and tax gives 9999999999 × 999 =
        // 9989999999001. Their sum, 10289999998971, is still exact to the cent.
        QTest::newRow("largest inputs") << QStringList(30, "9999999999") << "0,00" << "9999999999" << "999"
                                        << "0,00" << "299999999970,00" << "9989999999001,00"
                                        << "10289999998971,00";
    }
    void calculate()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, advances);
        QFETCH(QString, tax);
        QFETCH(QString, days);
        const ReceiptCalc::Totals t = ReceiptCalc::calculate({lines, advances, tax, days});
        QTEST(t.advances, "advancesAfter");
        QTEST(t.lines, "totLines");
        QTEST(t.tax, "totTax");
        QTEST(t.due, "due");
    }

    // The input named when one cannot be read as an amount: the first in
    // the order lines 1 to 30, advances, tax per day, days.
    void unreadableInput_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("advances");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("days");
        QTest::addColumn<int>("input"); // -1: every input can be read
        // The 1-based line number when the input is a line, and 0 for the other inputs.
        QTest::addColumn<int>("line");

        const int none = -1;
        const int line = int(ReceiptCalc::Input::Line);
        QTest::newRow("all readable") << lines({{1, "10,00"}, {2, ",5"}, {3, "5,"}}) << "0,00" << "1" << "3" << none << 0;
        QTest::newRow("empty and blank count as zero") << lines({{4, "   "}}) << "" << " " << "" << none << 0;
        // A dot, a doubled comma, two commas or letters make a text unreadable, while empty and
        // blank texts do not.
        QTest::newRow("line 1, double comma") << lines({{1, "12,,5"}}) << "0,00" << "" << "" << line << 1;
        QTest::newRow("line 30, two commas") << lines({{30, "1,2,3"}}) << "0,00" << "" << "" << line << 30;
        QTest::newRow("first of two lines") << lines({{5, "1.5"}, {3, "x"}}) << "abc" << "" << "" << line << 3;
        QTest::newRow("advances before tax") << lines({{1, "10"}}) << "1,2,3" << "12,,5" << "" << int(ReceiptCalc::Input::Advances) << 0;
        QTest::newRow("tax per day") << lines({}) << "0,00" << "1.50" << "2" << int(ReceiptCalc::Input::TaxPerDay) << 0;
        QTest::newRow("days") << lines({}) << "0,00" << "1,50" << "2x" << int(ReceiptCalc::Input::Days) << 0;
    }
    void unreadableInput()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, advances);
        QFETCH(QString, tax);
        QFETCH(QString, days);
        QFETCH(int, input);
        QFETCH(int, line);
        const auto unreadable = ReceiptCalc::unreadableInput({lines, advances, tax, days});
        QCOMPARE(unreadable.has_value(), input >= 0);
        if (unreadable) {
            QCOMPARE(int(unreadable->input), input);
            QCOMPARE(unreadable->line, line);
        }
    }

    // A total the receipt's fields cannot hold as computed is named, so that
    // it is never stored cut to the field's ten characters.
    void overflowingTotal_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("advances");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("days");
        QTest::addColumn<int>("total"); // -1: every total fits

        const int none = -1;
        // "9999999,99" is exactly ten characters; adding 0,01 gives "10000000,00", which is
        // eleven.
        QTest::newRow("ten characters fit") << lines({{1, "9999999,99"}}) << "0,00" << "" << "" << none;
        QTest::newRow("lines over ten characters")
            << lines({{1, "9999999,99"}, {2, "0,01"}}) << "0,00" << "" << "" << int(ReceiptCalc::Total::Lines);
        // Tax is 99999999 × 999 = 99899999001,00, fourteen characters.
        QTest::newRow("tax over ten characters")
            << lines({}) << "0,00" << "99999999" << "999" << int(ReceiptCalc::Total::Tax);
        // The due is 1,00 − 9999999,00 = -9999998,00; the minus sign makes eleven characters,
        // while the line total fits.
        QTest::newRow("only the amount due, negative")
            << lines({{1, "1,00"}}) << "9999999,00" << "" << "" << int(ReceiptCalc::Total::Due);
        // Lines, tax and due all overflow here, and only Lines is named.
        QTest::newRow("largest inputs") << QStringList(30, "9999999999") << "0,00" << "9999999999" << "999"
                                        << int(ReceiptCalc::Total::Lines);
    }
    void overflowingTotal()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, advances);
        QFETCH(QString, tax);
        QFETCH(QString, days);
        QFETCH(int, total);
        // 10 is the field width, in characters, that the totals must fit.
        const auto overflowing = ReceiptCalc::overflowingTotal(ReceiptCalc::calculate({lines, advances, tax, days}), 10);
        QCOMPARE(overflowing ? int(*overflowing) : -1, total);
    }

    void blanking_data()
    {
        // An unreadable line blanks the line total and the due; unreadable advances blank only the
        // due; an unreadable tax per day or days blanks the tax and the due.
        QTest::addColumn<int>("input");
        QTest::addColumn<bool>("lines");
        QTest::addColumn<bool>("tax");
        QTest::addColumn<bool>("due");
        QTest::newRow("line amount") << int(ReceiptCalc::Input::Line) << true << false << true;
        QTest::newRow("advances") << int(ReceiptCalc::Input::Advances) << false << false << true;
        QTest::newRow("tax per day") << int(ReceiptCalc::Input::TaxPerDay) << false << true << true;
        QTest::newRow("days") << int(ReceiptCalc::Input::Days) << false << true << true;
    }
    void blanking()
    {
        QFETCH(int, input);
        const auto b = ReceiptCalc::blankedBy(ReceiptCalc::Input(input));
        QTEST(b.lines, "lines");
        QTEST(b.tax, "tax");
        QTEST(b.due, "due");
    }
};

QTEST_GUILESS_MAIN(TstReceiptCalc)
#include "tst_receiptcalc.moc"
