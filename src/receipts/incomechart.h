#pragma once

#include "receipts/receiptfigures.h"

#include <QColor>
#include <QList>
#include <QString>

#include <array>

// The income of each month of a calendar year, read from the yearly receipt
// archive: the sum of the receipts' line totals (TotCorrispettivi) by month of
// issue, rounded to whole euros. Advances, tourist tax and the paid flag play
// no part.
namespace IncomeChart {

constexpr int MonthCount = 12;

// A month as a point of the chart: its label, its colour and the name of the
// screen's hidden label that holds its total.
struct Month
{
    QString label;     // "Gennaio"
    QColor colour;
    QString totalName; // "memGennaio"
};

const std::array<Month, MonthCount> &months();

struct Result
{
    // The month totals as text with the decimal comma, January first: whole
    // euros. Empty when the reading is not complete.
    std::array<QString, MonthCount> totals;
    // False when a receipt's date, or the line total of a receipt of the
    // year, cannot be read: no month total is given, since it could leave
    // that receipt out.
    bool complete = true;
    QList<ReceiptFigures::Unreadable> unreadable; // in file order
};

// Reads the archive at 'path' for the year 'year' (the year field's text,
// trimmed here). A receipt counts in the month of its date of issue as the
// date check reads it ("5/3/2024" and "05/03/24" are March 2024), the year
// of the chart standing for the current year of a short form. Opens or
// creates the archive; throws StorageError when it cannot be read.
Result build(const QString &path, const QString &year, bool createIfMissing = true);

// The value of a month total text (0 for a text that is no amount).
double value(const QString &total);

} // namespace IncomeChart
