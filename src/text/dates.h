#pragma once

#include <QDate>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// Date texts in the short form "dd/mm/yyyy", and today's date and year from
// the program's clock.
namespace Dates {

// A date as "dd/mm/yyyy" (05/03/2024).
QString format(const QDate &date);

// Today's date as "dd/mm/yyyy".
QString todayText();

// The current year with four digits ("2024").
QString yearText();

// The date a text names, or nothing. The trimmed text must be day "/" month
// "/" year, or day "/" month for the current year; day and month have one or
// two digits. A year of one or two digits falls in the hundred years that
// start fifty years before the current year; three or four digits are the
// year itself. The day must exist (29/02 only in leap years).
std::optional<QDate> parse(const QString &text);

// The same reading with a given year standing for the current one: a stored
// date is read as the check understood it in its own year ("5/3" and
// "05/03/24" kept in the archive of 2024 are 5 March 2024, whenever they are
// read).
std::optional<QDate> parse(QStringView text, int currentYear);
// The same for a date as stored in a record, one byte per character; bytes
// that are not ASCII digits, "/" or blanks make it no date. The day, month
// and year come as numbers, for readers that go through a whole archive.
struct DayMonthYear
{
    int day = 0;
    int month = 0;
    int year = 0;
};
std::optional<DayMonthYear> parseStored(QByteArrayView bytes, int currentYear);

// The date check: true when parse() finds a date. The text is never changed.
bool isValidDate(const QString &text);

} // namespace Dates
