/*
 * Checks date reading and today's texts against a clock fixed by Clock::setOverride, which init
 * sets to 5 March 2026 and cleanup lifts. The check rows run each text through both isValidDate
 * and parse, and then confirm that the caller's string is unchanged. The readInAGivenYear rows
 * give the same text to parse with an explicit year and, as Latin-1 bytes, to parseStored, and
 * expect both to give one date. The last two tests move the clock to show that the two-digit
 * window and the texts for today follow it.
 */
#include "base/clock.h"
#include "text/dates.h"

#include <QTest>

// The date check and today's texts, with the clock fixed.
class TstDates : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // 2026 is a common year, so a bare "29/2" fails under this clock, and it places the
        // two-digit window at 1976 to 2075.
        Clock::setOverride(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
    }
    void cleanup()
    {
        // An invalid QDateTime is the value handed over here to lift the override after each test
        // function.
        Clock::setOverride(QDateTime());
    }

    void check_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date"); // invalid when the text is no date

        QTest::newRow("full form") << "05/03/2024" << QDate(2024, 3, 5);
        QTest::newRow("one-digit day and month") << "5/3/2024" << QDate(2024, 3, 5);
        QTest::newRow("blanks around") << " 1/2/2024 " << QDate(2024, 2, 1);
        QTest::newRow("leap day in leap year") << "29/02/2024" << QDate(2024, 2, 29);
        // 2023 is not divisible by 4, so February has 28 days.
        QTest::newRow("leap day in common year") << "29/02/2023" << QDate();
        QTest::newRow("leap day in 2000") << "29/02/2000" << QDate(2000, 2, 29);
        // 1900 is divisible by 100 but not by 400, so it has no leap day, unlike 2000 above.
        QTest::newRow("leap day in 1900") << "29/02/1900" << QDate();
        QTest::newRow("31 April") << "31/04/2024" << QDate();
        QTest::newRow("31 November") << "31/11/2024" << QDate();
        QTest::newRow("day zero") << "0/3/2024" << QDate();
        QTest::newRow("month 13") << "1/13/2024" << QDate();
        QTest::newRow("month zero") << "1/00/2024" << QDate();
        QTest::newRow("last day of year") << "31/12/2024" << QDate(2024, 12, 31);
        // Two-digit years: 1976 to 2075 while the clock is in 2026.
        QTest::newRow("two-digit year now") << "5/3/26" << QDate(2026, 3, 5);
        // The window runs from 50 years before the clock's year to 49 after it: 2026 + 49 = 2075,
        // so "75" is the last year read forward.
        QTest::newRow("two-digit year end of window") << "1/1/75" << QDate(2075, 1, 1);
        // 2026 − 50 = 1976, so "76" already falls in the past century.
        QTest::newRow("two-digit year start of window") << "1/1/76" << QDate(1976, 1, 1);
        // "00" reads as 2000, a leap year, so 29 February is accepted.
        QTest::newRow("two-digit year 00") << "29/02/00" << QDate(2000, 2, 29);
        // A single year digit is windowed like two digits: 7 becomes 2007.
        QTest::newRow("one-digit year") << "1/1/7" << QDate(2007, 1, 1);
        // Without a year the clock's year, 2026, is used.
        QTest::newRow("day and month only") << "5/3" << QDate(2026, 3, 5);
        // The year taken from the clock is 2026, which has no 29 February.
        QTest::newRow("leap day without year in common year") << "29/2" << QDate();
        // Three digits are taken as the literal year, with no window applied.
        QTest::newRow("three-digit year") << "1/1/999" << QDate(999, 1, 1);
        QTest::newRow("year zero") << "1/1/0000" << QDate();
        // Five year digits are refused rather than cut.
        QTest::newRow("five-digit year") << "1/1/20245" << QDate();
        // The day may have at most two digits, even when the extra one is a leading zero.
        QTest::newRow("three-digit day") << "005/03/2024" << QDate();
        QTest::newRow("dots") << "05.03.2024" << QDate();
        QTest::newRow("dashes") << "05-03-2024" << QDate();
        QTest::newRow("letters") << "5/mar/2024" << QDate();
        // Only blanks at the two ends are dropped; a blank inside breaks the form.
        QTest::newRow("inner blank") << "5 /3/2024" << QDate();
        QTest::newRow("missing year after slash") << "5/3/" << QDate();
        QTest::newRow("missing day") << "/3/2024" << QDate();
        QTest::newRow("day only") << "5" << QDate();
        QTest::newRow("year first") << "2024/03/05" << QDate();
        QTest::newRow("four parts") << "1/1/2024/1" << QDate();
        QTest::newRow("sign") << "+5/3/2024" << QDate();
        QTest::newRow("empty") << "" << QDate();
    }
    void check()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        // Keeping a copy lets the last compare prove that neither call alters the caller's string.
        const QString before = text;
        QCOMPARE(Dates::isValidDate(text), date.isValid());
        // value_or(QDate()) turns a refused text into an invalid date, so one column covers both
        // outcomes.
        QCOMPARE(Dates::parse(text).value_or(QDate()), date);
        QCOMPARE(text, before);
    }

    // A stored date is read in the year of its archive, whatever today is:
    // the same reading for a screen text and for the bytes of a record.
    void readInAGivenYear_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("year");
        QTest::addColumn<QDate>("date");

        QTest::newRow("full form") << "05/03/2024" << 2016 << QDate(2024, 3, 5);
        QTest::newRow("two-digit year") << "05/03/24" << 2024 << QDate(2024, 3, 5);
        QTest::newRow("two-digit year of an old archive") << "5/3/16" << 2016 << QDate(2016, 3, 5);
        // With 2016 as the archive year the window is 1966 to 2065, so "15" is 2015 and not 2115.
        QTest::newRow("two-digit year of the year before") << "31/12/15" << 2016 << QDate(2015, 12, 31);
        QTest::newRow("day and month") << "5/3" << 2016 << QDate(2016, 3, 5);
        QTest::newRow("leap day of the archive's year") << "29/2" << 2016 << QDate(2016, 2, 29);
        // The year given as a parameter replaces the clock's year, and 2017 has no leap day.
        QTest::newRow("no leap day in a common year") << "29/2" << 2017 << QDate();
        // Tab, CR and LF at the ends are trimmed like blanks.
        QTest::newRow("blanks and control characters around") << "\t 5/3/2024\r\n" << 2024 << QDate(2024, 3, 5);
        QTest::newRow("31 February") << "31/02/2024" << 2024 << QDate();
        QTest::newRow("accented letter") << "5/3/2024è" << 2024 << QDate();
        // The explicit length of 9 keeps the NUL inside the string, so it reaches the parser.
        QTest::newRow("NUL inside") << QString::fromLatin1("5/3\0/2024", 9) << 2024 << QDate();
    }
    void readInAGivenYear()
    {
        QFETCH(QString, text);
        QFETCH(int, year);
        QFETCH(QDate, date);
        QCOMPARE(Dates::parse(QStringView(text), year).value_or(QDate()), date);
        // The bytes form must agree with the text form; a refused text gives an empty optional.
        const std::optional<Dates::DayMonthYear> stored = Dates::parseStored(text.toLatin1(), year);
        // The day, month and year fields are rebuilt into a QDate so they can be compared with the
        // same column.
        QCOMPARE(stored ? QDate(stored->year, stored->month, stored->day) : QDate(), date);
    }

    // The window follows the clock.
    void windowMovesWithTheYear()
    {
        // Under 2024 the window becomes 1974 to 2073, so "73" and "74" fall on opposite sides.
        Clock::setOverride(QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
        QCOMPARE(Dates::parse("1/1/73").value_or(QDate()), QDate(2073, 1, 1));
        QCOMPARE(Dates::parse("1/1/74").value_or(QDate()), QDate(1974, 1, 1));
        QVERIFY(Dates::isValidDate("29/2")); // 2024 is a leap year
    }

    void todayTexts()
    {
        // The day and the month are padded to two digits.
        QCOMPARE(Dates::todayText(), QStringLiteral("05/03/2026"));
        QCOMPARE(Dates::yearText(), QStringLiteral("2026"));
        // One minute before the year ends still gives that day.
        Clock::setOverride(QDateTime(QDate(2024, 12, 31), QTime(23, 59)));
        QCOMPARE(Dates::todayText(), QStringLiteral("31/12/2024"));
        // Years below 1000 are padded to four digits.
        QCOMPARE(Dates::format(QDate(987, 1, 2)), QStringLiteral("02/01/0987"));
    }
};

QTEST_GUILESS_MAIN(TstDates)
#include "tst_dates.moc"
