#include "text/dates.h"

#include "base/clock.h"
#include "text/texthelpers.h"

namespace {

// The date check over any kind of character (QChar or a stored byte) of a
// text already trimmed, without building strings: the receipts' summaries
// read every date of an archive through it.
template<class Char> std::optional<Dates::DayMonthYear> readDate(const Char *text, qsizetype size, int currentYear)
{
    const auto code = [text](qsizetype i) { return static_cast<unsigned>(text[i]); };

    // Up to three parts of digits separated by "/": day, month, year.
    int values[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int parts = 1;
    for (qsizetype i = 0; i < size; ++i) {
        const unsigned c = code(i);
        if (c == '/') {
            if (++parts > 3)
                return std::nullopt;
        } else if (c >= '0' && c <= '9') {
            const int p = parts - 1;
            if (++digits[p] > (p == 2 ? 4 : 2))
                return std::nullopt;
            values[p] = values[p] * 10 + int(c - '0');
        } else {
            return std::nullopt;
        }
    }
    if (parts < 2)
        return std::nullopt;
    for (int p = 0; p < parts; ++p) {
        if (digits[p] == 0)
            return std::nullopt;
    }

    int year = currentYear;
    if (parts == 3) {
        year = values[2];
        if (digits[2] <= 2) {
            // The hundred years starting fifty years before the current one.
            const int first = currentYear - 50;
            year += first - first % 100;
            if (year < first)
                year += 100;
        }
    }
    if (year < 1)
        return std::nullopt;
    if (!QDate::isValid(year, values[1], values[0]))
        return std::nullopt;
    return Dates::DayMonthYear{values[0], values[1], year};
}

} // namespace

namespace Dates {

QString format(const QDate &date)
{
    return QStringLiteral("%1/%2/%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString todayText()
{
    return format(Clock::today());
}

QString yearText()
{
    return QStringLiteral("%1").arg(Clock::today().year(), 4, 10, QLatin1Char('0'));
}

std::optional<QDate> parse(const QString &text)
{
    return parse(QStringView(text), Clock::today().year());
}

std::optional<QDate> parse(QStringView text, int currentYear)
{
    const QStringView trimmed = Text::trimView(text);
    const std::optional<DayMonthYear> date = readDate(trimmed.utf16(), trimmed.size(), currentYear);
    if (!date)
        return std::nullopt;
    return QDate(date->year, date->month, date->day);
}

std::optional<DayMonthYear> parseStored(QByteArrayView bytes, int currentYear)
{
    const QByteArrayView trimmed = Text::trimBytes(bytes);
    return readDate(reinterpret_cast<const unsigned char *>(trimmed.data()), trimmed.size(), currentYear);
}

bool isValidDate(const QString &text)
{
    return parse(text).has_value();
}

} // namespace Dates
