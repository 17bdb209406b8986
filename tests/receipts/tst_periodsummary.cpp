/*
 * Checks how a summary of the receipts issued in a month, quarter or year is selected, totalled
 * and worded. Receipts are written into archive files under one temporary folder kept by the test
 * object. build then reads an archive for a Request and returns the receipts' positions, their
 * printable lines, four totals, a count line and any figures it could not read. Smaller checks
 * cover the date test inPeriod, the heading, the money text of a total, the warning that lists
 * unreadable figures, and the printed title and total lines. Some slots reuse an archive name, so
 * they either remove the file first or read what an earlier slot left there.
 */
#include "receiptfixture.h"

#include "base/clock.h"
#include "receipts/periodsummary.h"
#include "storage/receiptlayout.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace PeriodSummary;

// Both types travel through QTest data columns and QFETCH, which need them registered as
// metatypes.
Q_DECLARE_METATYPE(PeriodSummary::Period)
Q_DECLARE_METATYPE(ReceiptFigures::Unreadable)

namespace {

// Builds one receipt record through the fixture's receipt helper with only the fields a summary
// reads; the client is a fixed text, and the receipt is paid unless saldata says otherwise.
QByteArray issued(const char *number, const QString &date, const QString &corrispettivi, const QString &acconti,
                  const QString &tassa, const QString &totale, const QString &saldata = QStringLiteral("Sì"))
{
    return receipt({{"NumRic", QString::fromLatin1(number)}, {"Data", date}, {"Cliente", "Cliente"},
                    {"TotCorrispettivi", corrispettivi}, {"Acconti", acconti}, {"TotTassa", tassa},
                    {"Totale", totale}, {"Saldata", saldata}});
}

// Packs the period kind, its 1-based index (month 1 to 12, quarter 1 to 4, and 1 for a year in
// these tests) and the year label into the Request that every PeriodSummary call takes.
Request request(Period period, int index, const QString &year)
{
    Request r;
    r.period = period;
    r.index = index;
    r.year = year;
    return r;
}

} // namespace

class TestPeriodSummary : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so every slot writes into the same folder and an archive
    // name used by two slots is the same file.
    QTemporaryDir m_dir;

private slots:
    void inPeriod_data();
    void inPeriod();
    void heading_data();
    void heading();
    void totalText_data();
    void totalText();

    void monthlyTotals();
    void periodWithoutReceipts();
    void missingArchiveIsCreatedEmpty();
    void shortDatesCountInTheirPeriod_data();
    void shortDatesCountInTheirPeriod();
    void unreadableFiguresGiveNoTotals_data();
    void unreadableFiguresGiveNoTotals();
    void warningNamesEveryReceipt();
    void printedLines();
};

void TestPeriodSummary::inPeriod_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<Period>("period");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("year");
    QTest::addColumn<bool>("in");

    const QString march = QStringLiteral("15/03/2016");
    QTest::newRow("March") << march << Period::Month << 3 << "2016" << true;
    QTest::newRow("first quarter") << march << Period::Quarter << 1 << "2016" << true;
    QTest::newRow("year") << march << Period::Year << 1 << "2016" << true;
    QTest::newRow("April") << march << Period::Month << 4 << "2016" << false;
    QTest::newRow("second quarter") << march << Period::Quarter << 2 << "2016" << false;
    QTest::newRow("other year, March") << march << Period::Month << 3 << "2017" << false;
    QTest::newRow("other year, quarter") << march << Period::Quarter << 1 << "2017" << false;
    QTest::newRow("other year, annual") << march << Period::Year << 1 << "2017" << false;
    // The year label is trimmed before comparing, so " 2016 " matches a 2016 date.
    QTest::newRow("year label with blanks") << march << Period::Month << 3 << " 2016 " << true;
    QTest::newRow("December, fourth quarter") << "31/12/2016" << Period::Quarter << 4 << "2016" << true;
    // An empty date is in no period, not even the whole year.
    QTest::newRow("empty date, annual") << "" << Period::Year << 1 << "" << false;
    // The date as the date check reads it, short forms in the year asked for.
    QTest::newRow("one-digit month") << "15/3/2016" << Period::Month << 3 << "2016" << true;
    QTest::newRow("one-digit day and month") << "5/3/2016" << Period::Quarter << 1 << "2016" << true;
    // A two-digit year is in the period when it matches the year asked for: "16" falls in 2016 and
    // not in 2017, while a two-digit year label such as "16" matches no date at all.
    QTest::newRow("two-digit year") << "05/03/16" << Period::Month << 3 << "2016" << true;
    QTest::newRow("two-digit year, other year") << "05/03/16" << Period::Year << 1 << "2017" << false;
    // Without a year, the date is taken in the year asked for, so 5/3 is in March 2016.
    QTest::newRow("day and month only") << "5/3" << Period::Month << 3 << "2016" << true;
    QTest::newRow("year label of two digits names no archive") << "5/3/2016" << Period::Year << 1 << "16" << false;
    // Months outside 1 to 12 and days a month lacks, such as 31 February, make the date
    // unreadable, and an unreadable date is in no period.
    QTest::newRow("month 13") << "15/13/2016" << Period::Quarter << 4 << "2016" << false;
    QTest::newRow("month 00") << "15/00/2016" << Period::Month << 1 << "2016" << false;
    QTest::newRow("no such day, annual") << "31/02/2016" << Period::Year << 1 << "2016" << false;
}

void TestPeriodSummary::inPeriod()
{
    QFETCH(QString, date);
    QFETCH(Period, period);
    QFETCH(int, index);
    QFETCH(QString, year);
    QFETCH(bool, in);
    QCOMPARE(PeriodSummary::inPeriod(date, request(period, index, year)), in);
}

void TestPeriodSummary::heading_data()
{
    QTest::addColumn<Period>("period");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");
    QTest::newRow("month") << Period::Month << 3 << "Ricevute emesse nel mese di marzo 2016";
    QTest::newRow("quarter") << Period::Quarter << 4 << "Ricevute emesse nel trimestre di ottobre, novembre, dicembre 2016";
    QTest::newRow("year") << Period::Year << 1 << "Ricevute emesse nell'anno 2016";
}

void TestPeriodSummary::heading()
{
    QFETCH(Period, period);
    QFETCH(int, index);
    QFETCH(QString, expected);
    // The year label is given with blanks to show that the heading trims it; a quarter is named by
    // its three months.
    QCOMPARE(PeriodSummary::heading(request(period, index, QStringLiteral(" 2016 "))), expected);
}

void TestPeriodSummary::totalText_data()
{
    // The text is "€ " followed by the sum with a decimal comma and no thousands grouping, using
    // at least two decimals and at most four: 12.345 keeps three, and 1.23456 rounds to 1,2346.
    QTest::addColumn<double>("sum");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "€ 0,00";
    QTest::newRow("one decimal") << 1250.5 << "€ 1250,50";
    QTest::newRow("whole") << 12.0 << "€ 12,00";
    // As a double, 0.1 + 0.2 is slightly above 0.3; rounding to four decimals hides that, giving
    // 0,30.
    QTest::newRow("binary noise") << 0.1 + 0.2 << "€ 0,30";
    QTest::newRow("more decimals kept") << 12.345 << "€ 12,345";
    QTest::newRow("four decimals at most") << 1.23456 << "€ 1,2346";
    QTest::newRow("negative") << -20.0 << "€ -20,00";
    // 0.00004 rounds to zero at the fourth decimal and is then shown with the two decimals every
    // total has.
    QTest::newRow("below the fourth decimal") << 0.00004 << "€ 0,00";
}

void TestPeriodSummary::totalText()
{
    QFETCH(double, sum);
    QFETCH(QString, text);
    QCOMPARE(PeriodSummary::totalText(sum), text);
}

void TestPeriodSummary::monthlyTotals()
{
    // Five receipts: two in March 2016 (one of them unpaid), one in April, one without a date and
    // one in 2017. Positions are the 1-based places of the records in the archive.
    const QString path = m_dir.filePath(QStringLiteral("2016.ric"));
    appendReceipts(path, {
                             issued("1", "15/03/2016", "10,5", "1,00", "2,00", "11,50", "No"),
                             issued("2", "01/04/2016", "99,00", "0,00", "0,00", "99,00"),
                             receipt({{"NumRic", "3"}, {"Cliente", "Senza data"}, {"TotCorrispettivi", "7,00"}}),
                             issued("4", "31/03/2016", "2", "0,50", "1,25", "2,75"),
                             issued("5", "10/03/2017", "50,00", "0,00", "0,00", "50,00"),
                         });
    const Result march = build(path, request(Period::Month, 3, QStringLiteral("2016")));
    QVERIFY(march.complete);
    QCOMPARE(march.positions, (QList<qint64>{1, 4})); // unpaid included, other month and year not
    // The March totals add receipts 1 and 4 field by field, in this order in the array:
    // corrispettivi 10,5 + 2 = 12,50, advances 1,00 + 0,50 = 1,50, tax 2,00 + 1,25 = 3,25, and
    // total 11,50 + 2,75 = 14,25.
    QCOMPARE(march.totals, (std::array<QString, TotalCount>{"€ 12,50", "€ 1,50", "€ 3,25", "€ 14,25"}));
    QCOMPARE(march.countLine(), QStringLiteral("Il presente riepilogo contiene 2 ricevute."));
    // The printed line keeps the amount as stored, "10,5", while the totals are reformatted.
    QVERIFY(march.lines.at(0).endsWith(QStringLiteral("  Tot. corr. € 10,5")));

    const Result year = build(path, request(Period::Year, 1, QStringLiteral("2016")));
    QCOMPARE(year.positions, (QList<qint64>{1, 2, 4})); // the receipt without a date is in no summary
    // The whole year adds 10,5 + 99,00 + 2 = 111,50.
    QCOMPARE(year.totals[Corrispettivi], QStringLiteral("€ 111,50"));
    const Result one = build(path, request(Period::Quarter, 2, QStringLiteral("2016")));
    // The count line keeps the plural "ricevute" for a single receipt as well.
    QCOMPARE(one.countLine(), QStringLiteral("Il presente riepilogo contiene 1 ricevute."));
}

void TestPeriodSummary::periodWithoutReceipts()
{
    // Same file name as monthlyTotals. Whether the file already holds those receipts or is created
    // empty, none is dated May 2016, so every total is zero and the summary is still complete.
    const QString path = m_dir.filePath(QStringLiteral("2016.ric"));
    const Result none = build(path, request(Period::Month, 5, QStringLiteral("2016")));
    QVERIFY(none.complete);
    QVERIFY(none.lines.isEmpty());
    QCOMPARE(none.totals, (std::array<QString, TotalCount>{"€ 0,00", "€ 0,00", "€ 0,00", "€ 0,00"}));
    QCOMPARE(none.countLine(), QStringLiteral("Il presente riepilogo contiene 0 ricevute."));
}

void TestPeriodSummary::missingArchiveIsCreatedEmpty()
{
    const QString path = m_dir.filePath(QStringLiteral("2040.ric"));
    // By default, build creates a missing archive and reads it as empty; passing false as the
    // third argument makes it throw StorageError instead.
    QVERIFY(build(path, request(Period::Month, 1, QStringLiteral("2040"))).lines.isEmpty());
    QVERIFY(QFile::exists(path));
    QVERIFY_THROWS_EXCEPTION(StorageError,
                             build(m_dir.filePath(QStringLiteral("2041.ric")), request(Period::Year, 1, "2041"), false));
}

void TestPeriodSummary::shortDatesCountInTheirPeriod_data()
{
    QTest::addColumn<Period>("period");
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<qint64>>("positions");
    QTest::addColumn<QString>("corrispettivi");

    // Receipts 1 to 4 are four spellings of a March 2024 date at 2,50 each, so March sums 10,00.
    // Receipt 6 is February with blanks around its date, giving 10 + 20 = 30,00 for the first
    // quarter. Receipt 5 is 31/12/24, giving 30 + 100 = 130,00 for the year and 100,00 alone for
    // December. Receipt 7 is in 2023 and never counts.
    QTest::newRow("March") << Period::Month << 3 << QList<qint64>{1, 2, 3, 4} << "€ 10,00";
    QTest::newRow("first quarter") << Period::Quarter << 1 << QList<qint64>{1, 2, 3, 4, 6} << "€ 30,00";
    QTest::newRow("year") << Period::Year << 1 << QList<qint64>{1, 2, 3, 4, 5, 6} << "€ 130,00";
    QTest::newRow("December") << Period::Month << 12 << QList<qint64>{5} << "€ 100,00";
}

void TestPeriodSummary::shortDatesCountInTheirPeriod()
{
    QFETCH(Period, period);
    QFETCH(int, index);
    QFETCH(QList<qint64>, positions);
    QFETCH(QString, corrispettivi);
    // Read many years later: a short form is read in the archive's year.
    Clock::setOverride(QDateTime(QDate(2081, 1, 10), QTime(9, 0)));
    // The file is removed first because the folder outlives each data row and appendReceipts adds
    // to whatever is already there.
    const QString path = m_dir.filePath(QStringLiteral("short.ric"));
    QFile::remove(path);
    appendReceipts(path, {
                             issued("1", "5/3/2024", "2,50", "0,00", "0,00", "2,50"),
                             issued("2", "05/03/24", "2,50", "0,00", "0,00", "2,50"),
                             issued("3", "5/3", "2,50", "0,00", "0,00", "2,50"),
                             issued("4", "15/03/2024", "2,50", "0,00", "0,00", "2,50"),
                             issued("5", "31/12/24", "100,00", "0,00", "0,00", "100,00"),
                             issued("6", " 1/2/24 ", "20,00", "0,00", "0,00", "20,00"),
                             issued("7", "31/12/23", "1000,00", "0,00", "0,00", "1000,00"),
                         });
    const Result r = build(path, request(period, index, QStringLiteral("2024")));
    // The override is cleared before the checks, because a failing QCOMPARE returns from the
    // function and would otherwise leave the clock set for later slots.
    Clock::setOverride(QDateTime());
    QVERIFY(r.complete);
    QCOMPARE(r.positions, positions);
    QCOMPARE(r.totals[Corrispettivi], corrispettivi);
    // indexOf maps archive position 2 to its printed line, since the lines follow the positions in
    // order.
    if (const qsizetype second = r.positions.indexOf(2); second >= 0)
        QVERIFY(r.lines.at(second).contains(QStringLiteral("Data: 05/03/24  "))); // shown as stored
}

void TestPeriodSummary::unreadableFiguresGiveNoTotals_data()
{
    QTest::addColumn<QList<QByteArray>>("receipts");
    QTest::addColumn<Period>("period");
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<qint64>>("positions");
    // Each Unreadable holds the receipt's archive position, its number text, the field and the
    // text found there; the lists are compared in order.
    QTest::addColumn<QList<ReceiptFigures::Unreadable>>("unreadable");

    // good1 and good3 are readable March 2018 receipts placed around the receipt under test.
    const QByteArray good1 = issued("1", "15/03/2018", "10,5", "1,00", "2,00", "11,50");
    const QByteArray good3 = issued("3", "17/03/2018", "5,00", "0,00", "0,00", "5,00");
    using U = ReceiptFigures::Unreadable;
    QTest::newRow("advances missing")
        << QList<QByteArray>{good1, issued("2", "16/03/2018", "20,00", "", "0,00", "20,00"), good3}
        << Period::Year << 1 << QList<qint64>{1, 2, 3}
        << QList<U>{{2, "2", ReceiptLayout::Acconti, ""}};
    QTest::newRow("amount typed with a dot, monthly")
        << QList<QByteArray>{issued("2/2018", "16/03/2018", "1.50", "0,00", "0,00", "1,50"), good3}
        << Period::Month << 3 << QList<qint64>{1, 2}
        << QList<U>{{1, "2/2018", ReceiptLayout::TotCorrispettivi, "1.50"}};
    // Both bad fields of one receipt are reported, corrispettivi before total, and an empty
    // receipt number stays empty in the report.
    QTest::newRow("two fields of one receipt, quarterly")
        << QList<QByteArray>{good1, issued("", "2/1/2018", "x", "0,00", "0,00", "1,2,3")}
        << Period::Quarter << 1 << QList<qint64>{1, 2}
        << QList<U>{{2, "", ReceiptLayout::TotCorrispettivi, "x"}, {2, "", ReceiptLayout::Totale, "1,2,3"}};
    // Only the receipts of the period asked for are checked for readable amounts, so a fault in
    // April leaves March complete.
    QTest::newRow("a bad amount in another month does not matter")
        << QList<QByteArray>{good1, issued("2", "16/04/2018", "rotto", "0,00", "0,00", "0,00"), good3}
        << Period::Month << 3 << QList<qint64>{1, 3} << QList<U>{};
    // A date naming no day is in no period, yet it is still reported for May, because the summary
    // cannot tell which period it belongs to.
    QTest::newRow("a date that names no day may be in any period")
        << QList<QByteArray>{good1, issued("2", "31/02/2018", "1,00", "0,00", "0,00", "1,00"), good3}
        << Period::Month << 5 << QList<qint64>{} << QList<U>{{2, "2", ReceiptLayout::Data, "31/02/2018"}};
    QByteArray nul = issued("4", "15/03/2018", "1,00", "0,00", "0,00", "1,00");
    // One byte inside the stored date is overwritten with a NUL; the report shows it as a blank,
    // and the receipt then falls in no period.
    nul[ReceiptLayout::layout().field(ReceiptLayout::Data).offset + 4] = '\0'; // "15/\03/2018"
    QTest::newRow("a damaged date, control character blanked in the report")
        << QList<QByteArray>{good1, nul} << Period::Year << 1 << QList<qint64>{1}
        << QList<U>{{2, "4", ReceiptLayout::Data, "15/ 3/2018"}};
}

void TestPeriodSummary::unreadableFiguresGiveNoTotals()
{
    QFETCH(QList<QByteArray>, receipts);
    QFETCH(Period, period);
    QFETCH(int, index);
    QFETCH(QList<qint64>, positions);
    QFETCH(QList<ReceiptFigures::Unreadable>, unreadable);
    const QString path = m_dir.filePath(QStringLiteral("2018.ric"));
    QFile::remove(path);
    // Records are written raw through RecordFile, so the damaged bytes reach the archive
    // unchanged.
    RecordFile file(ReceiptLayout::RecordSize);
    file.openOrCreate(path);
    for (const QByteArray &r : receipts)
        file.append(r);
    file.close();

    const Result r = build(path, request(period, index, QStringLiteral("2018")));
    // Every receipt of the period is listed and counted, readable or not.
    QCOMPARE(r.positions, positions);
    QCOMPARE(r.countLine(), QStringLiteral("Il presente riepilogo contiene %1 ricevute.").arg(positions.size()));
    QCOMPARE(r.unreadable, unreadable);
    // A summary is complete exactly when nothing is unreadable; then all four totals are euro
    // texts, otherwise every total reads "non disponibile".
    QCOMPARE(r.complete, unreadable.isEmpty());
    for (const QString &total : r.totals) {
        if (r.complete)
            QVERIFY(total.startsWith(QStringLiteral("€ ")));
        else
            QCOMPARE(total, QStringLiteral("non disponibile"));
    }
}

void TestPeriodSummary::warningNamesEveryReceipt()
{
    using U = ReceiptFigures::Unreadable;
    // Each entry becomes one line with the receipt number (or "senza numero" when empty), its
    // archive position and the field's printed label. The line ends either with the quoted text
    // and the kind of value expected, or with "campo vuoto" for an empty text.
    QCOMPARE(ReceiptFigures::summaryWarning({{7, "12", ReceiptLayout::Acconti, "1.50"}, {9, "", ReceiptLayout::Totale, ""}}),
             QStringLiteral("Attenzione: nell'archivio ci sono dati che non è possibile leggere:\n\n"
                            "- ricevuta n. 12 (posizione 7 in archivio), Acconti: \"1.50\" non è un importo\n"
                            "- ricevuta senza numero (posizione 9 in archivio), Totale saldato: campo vuoto\n"
                            "\nI totali del riepilogo non vengono mostrati perché non comprenderebbero tutte le "
                            "ricevute. Correggere le ricevute indicate e ripetere il riepilogo."));
    // Texts that look like placeholders, such as %1 and %2, must come out unchanged in the
    // warning.
    QVERIFY(ReceiptFigures::summaryWarning({{3, "%2", ReceiptLayout::Data, "%1"}})
                .contains(QStringLiteral("- ricevuta n. %2 (posizione 3 in archivio), Data emissione: \"%1\" non è una data\n")));
    // Eight entries: the warning lists the first five and sums up the other three in one closing
    // line.
    QList<U> many;
    for (int i = 1; i <= 8; ++i)
        many.append({i, QString::number(i), ReceiptLayout::Data, QStringLiteral("31/02/2018")});
    const QString warning = ReceiptFigures::summaryWarning(many);
    QVERIFY(warning.contains(QStringLiteral("- ricevuta n. 5 (posizione 5 in archivio), Data emissione: \"31/02/2018\" non è una data\n"
                                            "- e altri 3 dati non leggibili.\n")));
    QVERIFY(!warning.contains(QStringLiteral("ricevuta n. 6 ")));
}

void TestPeriodSummary::printedLines()
{
    // printTitle trims the heading before adding its prefix.
    QCOMPARE(printTitle(QStringLiteral(" Ricevute emesse nel mese di marzo 2016 ")),
             QStringLiteral("Tipologia riepilogo: Ricevute emesse nel mese di marzo 2016"));
    // printExtraLines trims each total and pads every label to 24 characters after a dashed rule;
    // the totals are taken in the order corrispettivi, advances, tax, total.
    const QStringList lines = printExtraLines({"€ 12,50", " € 1,00 ", "€ 0,00", "€ 11,50"});
    QCOMPARE(lines, (QStringList{
                        "--------------------------",
                        "TOT. CORRISPETTIVI:     € 12,50",
                        "Acconti:                € 1,00",
                        "Tot. tassa soggiorno:   € 0,00",
                        "Totale saldato:         € 11,50",
                    }));
}

// Runs without a GUI application; the moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_GUILESS_MAIN(TestPeriodSummary)
#include "tst_periodsummary.moc"
