/*
 * Checks the monthly income totals that IncomeChart::build reads from a year's archive, and how
 * IncomeChartPainter draws them. writeArchive turns date and line-total pairs into records of a
 * temporary 2024.ric and fills other amount fields with values that must not count. The totals
 * tests compare the result's month strings, January first. The unreadable-figures test checks that
 * a bad date or amount in the chart's year empties every total and lists each bad place. The
 * drawing tests paint at screen and page size and read the colour under each month's spot from the
 * painter.
 */
#include "receipts/incomechart.h"
#include "receipts/incomechartpainter.h"
#include "storage/receiptlayout.h"
#include "storage/recordfile.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Receipts = QList<QPair<QString, QString>>; // date of issue, line total

// Acconti, TotTassa and Totale are the same in every record, so a total that took them in would no
// longer match the expected sums.
QString writeArchive(const QTemporaryDir &dir, const Receipts &receipts)
{
    const QString path = dir.filePath(QStringLiteral("2024.ric"));
    RecordFile file(ReceiptLayout::RecordSize);
    file.openOrCreate(path);
    for (const auto &[date, total] : receipts) {
        Record record(ReceiptLayout::layout());
        record.setText(ReceiptLayout::Data, date);
        record.setText(ReceiptLayout::TotCorrispettivi, total);
        record.setText(ReceiptLayout::Acconti, QStringLiteral("999,00")); // plays no part
        record.setText(ReceiptLayout::TotTassa, QStringLiteral("50,00"));
        record.setText(ReceiptLayout::Totale, QStringLiteral("1,00"));
        file.append(record.bytes());
    }
    file.close();
    return path;
}

QStringList totals(const IncomeChart::Result &result)
{
    // Copies the result's per-month total strings into a list.
    return QStringList(result.totals.begin(), result.totals.end());
}

QStringList zeros()
{
    // One "0" per month, the totals of a year without receipts.
    return QStringList(IncomeChart::MonthCount, QStringLiteral("0"));
}

// values.value(m) gives 0 past the list's end, so an empty list makes every month's value 0.
QList<IncomeChartPainter::Point> points(const QList<double> &values)
{
    QList<IncomeChartPainter::Point> out;
    for (int m = 0; m < IncomeChart::MonthCount; ++m) {
        const IncomeChart::Month &month = IncomeChart::months()[size_t(m)];
        out.append({month.label, month.colour, values.value(m)});
    }
    return out;
}

} // namespace

class TestIncomeChart : public QObject
{
    Q_OBJECT
private slots:
    void monthTotals_data();
    void monthTotals();
    void unreadableFiguresGiveNoTotals_data();
    void unreadableFiguresGiveNoTotals();
    void missingArchiveGivesZeros();
    void twelveColoursDrawn_data();
    void twelveColoursDrawn();
    void emptyChartsDraw();
};

void TestIncomeChart::monthTotals_data()
{
    QTest::addColumn<Receipts>("receipts");
    QTest::addColumn<QStringList>("expected");

    QStringList march = zeros();
    // Index 2 is March: 100,40 + 50,30 = 150,70, which rounds to 151.
    march[2] = QStringLiteral("151");
    QTest::newRow("two March receipts, 150,70 rounds to 151")
        << Receipts{{"05/03/2024", "100,40"}, {"28/03/2024", "50,30"}} << march;

    QStringList halves = zeros();
    // A half rounds up: 10,50 gives 11 in January and 10,49 gives 10 in February.
    halves[0] = QStringLiteral("11");
    halves[1] = QStringLiteral("10");
    QTest::newRow("10,50 gives 11 and 10,49 gives 10")
        << Receipts{{"10/01/2024", "10,50"}, {"10/02/2024", "10,49"}} << halves;

    QStringList otherYear = zeros();
    otherYear[2] = QStringLiteral("20");
    QTest::newRow("another year's receipt is not counted")
        << Receipts{{"05/03/2023", "500,00"}, {"05/03/2024", "20,00"}, {"05/03/2025", "7,00"}} << otherYear;

    // Short forms count in their month, read in the chart's year.
    QStringList shortDates = zeros();
    // The blank date counts nowhere and still leaves the result complete. 5/3/2024, 05/03/24 and
    // 5/3 fall in March: 6 + 10 + 11 = 27. 31/12/24 gives 9 in December, while 31/12/23 belongs to
    // 2023 and is left out.
    shortDates[2] = QStringLiteral("27");
    shortDates[11] = QStringLiteral("9");
    QTest::newRow("short dates count in their month")
        << Receipts{{"", "5,00"}, {"5/3/2024", "6,00"}, {"05/03/24", "10,00"}, {"5/3", "11,00"},
                    {"31/12/24", "9,00"}, {"31/12/23", "100,00"}}
        << shortDates;

    QStringList all = zeros();
    all[0] = QStringLiteral("100");
    // 99,9999 rounds to 100 in January. 1250,25 + 0,50 = 1250,75 rounds to 1251 in December, with
    // the blanks around 15/12/2024 ignored.
    all[11] = QStringLiteral("1251");
    QTest::newRow("every month apart")
        << Receipts{{"31/12/2024", "1250,25"}, {"02/01/2024", "99,9999"}, {" 15/12/2024 ", "0,50"}}
        << all;
}

void TestIncomeChart::monthTotals()
{
    QFETCH(Receipts, receipts);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    // The year is passed with blanks around it, so build must trim it too.
    const IncomeChart::Result result = IncomeChart::build(writeArchive(dir, receipts), QStringLiteral(" 2024 "));
    QVERIFY(result.complete);
    QCOMPARE(totals(result), expected);
}

void TestIncomeChart::unreadableFiguresGiveNoTotals_data()
{
    QTest::addColumn<Receipts>("receipts");
    QTest::addColumn<QList<qint64>>("positions");
    QTest::addColumn<QList<int>>("fields");

    // 1.50 with a dot is unreadable, so record 2 is reported in the amount field.
    QTest::newRow("amount with a dot")
        << Receipts{{"01/01/2024", "5,25"}, {"01/02/2024", "1.50"}, {"01/03/2024", "7,00"}}
        << QList<qint64>{2} << QList<int>{ReceiptLayout::TotCorrispettivi};
    QTest::newRow("empty line total")
        << Receipts{{"15/08/2024", ""}, {"01/03/2024", "7,00"}} << QList<qint64>{1}
        << QList<int>{ReceiptLayout::TotCorrispettivi};
    // 31/02 and month 13 name no real day, and 01/ab holds letters, so all three records are
    // reported in record order.
    QTest::newRow("a date that names no day")
        << Receipts{{"31/02/2024", "5,00"}, {"01/13/2024", "7,00"}, {"01/ab/2024", "9,00"}}
        << QList<qint64>{1, 2, 3} << QList<int>(3, ReceiptLayout::Data);
    // An unreadable amount outside the chart's year leaves the result complete.
    QTest::newRow("another year's bad amount does not matter")
        << Receipts{{"01/01/2023", "x"}, {"01/03/2024", "7,00"}} << QList<qint64>{} << QList<int>{};
}

void TestIncomeChart::unreadableFiguresGiveNoTotals()
{
    QFETCH(Receipts, receipts);
    QFETCH(QList<qint64>, positions);
    QFETCH(QList<int>, fields);
    QTemporaryDir dir;
    const IncomeChart::Result result = IncomeChart::build(writeArchive(dir, receipts), QStringLiteral("2024"));
    // complete is false exactly when some place is listed.
    QCOMPARE(result.complete, positions.isEmpty());
    QCOMPARE(result.unreadable.size(), positions.size());
    for (qsizetype i = 0; i < positions.size(); ++i) {
        // Positions count records from 1, in archive order.
        QCOMPARE(result.unreadable.at(i).position, positions.at(i));
        QCOMPARE(result.unreadable.at(i).field, fields.at(i));
    }
    if (!result.complete)
        QCOMPARE(totals(result), QStringList(IncomeChart::MonthCount, QString())); // no month total at all
}

void TestIncomeChart::missingArchiveGivesZeros()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("2031.ric"));
    const IncomeChart::Result result = IncomeChart::build(path, QStringLiteral("2031"));
    QVERIFY(result.complete);
    QCOMPARE(totals(result), zeros());
    // The totals are zeros rather than empty, and a file now exists at the path.
    QVERIFY(QFile::exists(path));
}

void TestIncomeChart::twelveColoursDrawn_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("bars") << int(IncomeChartPainter::Kind::Bars);
    QTest::newRow("pie") << int(IncomeChartPainter::Kind::Pie);
}

void TestIncomeChart::twelveColoursDrawn()
{
    QFETCH(int, kind);
    // Expected pixel under each month's spot, January first, for both chart kinds.
    const QList<QRgb> expected = {0xFFFF0000, 0xFF0000FF, 0xFFFFE4C4, 0xFFFF00FF, 0xFFC0DCC0, 0xFFFFFF00,
                                  0xFF00FF00, 0xFFC0C0C0, 0xFFF0FBFF, 0xFF87CEEB, 0xFF800000, 0xFF008000};
    const QStringList labels = {"Gennaio", "Febbraio", "Marzo", "Aprile", "Maggio", "Giugno",
                                "Luglio", "Agosto", "Settembre", "Ottobre", "Novembre", "Dicembre"};
    const IncomeChartPainter painter(points({120, 300, 450, 80, 260, 610, 900, 1020, 400, 150, 90, 330}),
                                     IncomeChartPainter::Kind(kind));
    for (int area = 0; area < 2; ++area) {
        // The screen's size and the printed page's.
        const QSize size = area == 0 ? QSize(1300, 620) : QSize(1100, 760);
        QImage image(size, QImage::Format_ARGB32);
        // A black background makes a spot outside every drawn shape read black, which fails the
        // comparison.
        image.fill(Qt::black);
        QPainter p(&image);
        painter.paint(p, QRectF(QPointF(0, 0), size));
        p.end();
        for (int m = 0; m < 12; ++m) {
            // The month labels are checked in the same loop, so a reordered month table fails
            // before its colours are compared.
            QCOMPARE(IncomeChart::months()[size_t(m)].label, labels.at(m));
            // spot gives a point inside month m's shape for this area, or nothing when that month
            // has no shape.
            const std::optional<QPointF> spot = painter.spot(m, QRectF(QPointF(0, 0), size));
            QVERIFY2(spot, qPrintable(labels.at(m)));
            // Compared as hex strings, so a failure prints readable colour values.
            QCOMPARE(QString::number(image.pixel(spot->toPoint()), 16), QString::number(expected.at(m), 16));
        }
        // The title in its colour.
        bool titleColour = false;
        // Looks for one title-coloured pixel in the top 60 rows; both loops stop at the first hit.
        for (int y = 0; y < 60 && !titleColour; ++y)
            for (int x = 0; x < size.width() && !titleColour; ++x)
                titleColour = image.pixel(x, y) == 0xFFD04498;
        QVERIFY(titleColour);
    }
}

void TestIncomeChart::emptyChartsDraw()
{
    // A year without receipts: twelve zeros draw without a slice or a bar.
    for (auto kind : {IncomeChartPainter::Kind::Bars, IncomeChartPainter::Kind::Pie}) {
        // No values, so every month's value is 0.
        const IncomeChartPainter painter(points({}), kind);
        QImage image(800, 600, QImage::Format_ARGB32);
        QPainter p(&image);
        painter.paint(p, QRectF(0, 0, 800, 600));
        p.end();
        for (int m = 0; m < 12; ++m)
            QVERIFY(!painter.spot(m, QRectF(0, 0, 800, 600)));
    }
}

QTEST_MAIN(TestIncomeChart)
#include "tst_incomechart.moc"
