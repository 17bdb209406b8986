// Date texts from arbitrary input, on a clock set to a year the input picks:
// the date check accepts exactly day/month[/year] with one or two digits for
// day and month and a date that exists, and the date it finds is the one
// written (two-digit years within the hundred years from fifty years back).
// A date as stored in a record, read byte by byte by the archive readers,
// gives the same day, month and year as the check reading the same
// characters, and no date when a byte is not plain ASCII.

#include "fuzzsupport.h"

#include "base/clock.h"
#include "text/dates.h"
#include "text/texthelpers.h"

#include <QRegularExpression>

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const int currentYear = 1950 + data[0] % 150;
    Clock::setOverride(QDateTime(QDate(currentYear, 6, 15), QTime(12, 0)));
    const QString text = FuzzSupport::textOf(QByteArray(reinterpret_cast<const char *>(data) + 2, qsizetype(size) - 2), data[1]);

    const QString t = Text::trim(text);

    static const QRegularExpression form(QStringLiteral("^([0-9]{1,2})/([0-9]{1,2})(?:/([0-9]{1,4}))?$"));
    const QRegularExpressionMatch match = form.match(t);
    std::optional<QDate> expected;
    if (match.hasMatch()) {
        const QString y = match.captured(3);
        int year = y.isEmpty() ? currentYear : y.toInt();
        if (!y.isEmpty() && y.size() <= 2) {
            year += (currentYear - 50) / 100 * 100;
            if (year < currentYear - 50)
                year += 100;
        }
        const QDate date(year, match.captured(2).toInt(), match.captured(1).toInt());
        if (year >= 1 && date.isValid())
            expected = date;
    }

    const QByteArrayView stored(reinterpret_cast<const char *>(data) + 2, qsizetype(size) - 2);
    const std::optional<Dates::DayMonthYear> storedDate = Dates::parseStored(stored, currentYear);
    const bool ascii = std::all_of(stored.begin(), stored.end(), [](char c) { return uchar(c) < 0x80; });
    const std::optional<QDate> storedExpected =
        ascii ? Dates::parse(QString::fromLatin1(stored.data(), stored.size()), currentYear) : std::nullopt;
    FUZZ_REQUIRE(storedDate.has_value() == storedExpected.has_value(), QString::fromLatin1(stored.data(), stored.size()));
    if (storedDate)
        FUZZ_REQUIRE(QDate(storedDate->year, storedDate->month, storedDate->day) == *storedExpected,
                     QString::fromLatin1(stored.data(), stored.size()));

    const std::optional<QDate> found = Dates::parse(text);
    FUZZ_REQUIRE(found == expected, t);
    FUZZ_REQUIRE(Dates::isValidDate(text) == found.has_value(), t);
    if (found) {
        FUZZ_REQUIRE(*found >= QDate(1, 1, 1) && *found <= QDate(9999, 12, 31), t);
        FUZZ_REQUIRE(Dates::parse(Dates::format(*found)) == found, Dates::format(*found));
    }
    return 0;
}
