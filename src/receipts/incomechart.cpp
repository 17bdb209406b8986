/*
 * Sums each receipt's line total by month of issue for one year, scanning the receipt archive
 * record by record with RecordScanner. It also holds the fixed label, colour and total-label name
 * of each month for the chart. Each receipt whose date cannot be read, or whose total cannot be
 * read in the wanted year, is collected with its position. Any such receipt leaves all twelve
 * totals empty.
 */
#include "receipts/incomechart.h"

#include "storage/receiptlayout.h"
#include "storage/recordscanner.h"
#include "text/amounts.h"

namespace IncomeChart {

const std::array<Month, MonthCount> &months()
{
    // Calendar order, so index m is month m+1, the same slot that build adds into.
    static const std::array<Month, MonthCount> value = {{
        {QStringLiteral("Gennaio"), QColor::fromRgba(0xFFFF0000), QStringLiteral("memGennaio")},
        {QStringLiteral("Febbraio"), QColor::fromRgba(0xFF0000FF), QStringLiteral("memFebbraio")},
        {QStringLiteral("Marzo"), QColor::fromRgba(0xFFFFE4C4), QStringLiteral("memMarzo")},
        {QStringLiteral("Aprile"), QColor::fromRgba(0xFFFF00FF), QStringLiteral("memAprile")},
        {QStringLiteral("Maggio"), QColor::fromRgba(0xFFC0DCC0), QStringLiteral("memMaggio")},
        {QStringLiteral("Giugno"), QColor::fromRgba(0xFFFFFF00), QStringLiteral("memGiugno")},
        {QStringLiteral("Luglio"), QColor::fromRgba(0xFF00FF00), QStringLiteral("memLuglio")},
        {QStringLiteral("Agosto"), QColor::fromRgba(0xFFC0C0C0), QStringLiteral("memAgosto")},
        {QStringLiteral("Settembre"), QColor::fromRgba(0xFFF0FBFF), QStringLiteral("memSettembre")},
        {QStringLiteral("Ottobre"), QColor::fromRgba(0xFF87CEEB), QStringLiteral("memOttobre")},
        {QStringLiteral("Novembre"), QColor::fromRgba(0xFF800000), QStringLiteral("memNovembre")},
        {QStringLiteral("Dicembre"), QColor::fromRgba(0xFF008000), QStringLiteral("memDicembre")},
    }};
    return value;
}

Result build(const QString &path, const QString &year, bool createIfMissing)
{
    using namespace ReceiptFigures;
    Result result;
    std::array<double, MonthCount> sums{};
    // When wanted is 0, no receipt is summed, yet unreadable dates are still collected and still
    // make the result incomplete.
    const int wanted = yearOf(year);

    RecordScanner scan(ReceiptLayout::layout());
    scan.open(path, createIfMissing);
    while (scan.next()) {
        const char *record = scan.data();
        const IssueDate issued = issueDate(record, wanted);
        // Dates are checked before the year test, so an unreadable date from any year counts
        // against completeness.
        if (issued.state == DateState::Unreadable) {
            result.unreadable.append(unreadable(record, scan.index() + 1, ReceiptLayout::Data));
            continue;
        }
        // An empty date is skipped quietly, unlike an unreadable one.
        if (issued.state == DateState::Empty || wanted == 0 || issued.year != wanted)
            continue;
        const std::optional<double> total = amount(record, ReceiptLayout::TotCorrispettivi);
        if (!total) {
            result.unreadable.append(unreadable(record, scan.index() + 1, ReceiptLayout::TotCorrispettivi));
            continue;
        }
        // issued.month is used as 1 to 12: a March receipt adds into sums[2].
        sums[size_t(issued.month - 1)] += *total;
    }
    result.complete = result.unreadable.isEmpty();
    // Each month's total to whole euros, halves up, from the sum as the month
    // label holds it (15 significant digits, without binary noise).
    for (int m = 0; m < MonthCount; ++m) {
        // Example: 0.1 plus 0.2 sums to 0.30000000000000004, which format and parse turn back into
        // 0.3, so noise cannot tip a half; 1234.5 then rounds to 1235.
        const double held = Amounts::parse(Amounts::format(sums[size_t(m)])).value_or(0);
        // An incomplete reading empties every month, not just the month of the unreadable receipt.
        result.totals[size_t(m)] = result.complete ? Amounts::format(Amounts::round(held, 0)) : QString();
    }
    return result;
}

double value(const QString &total)
{
    return Amounts::parse(total).value_or(0);
}

} // namespace IncomeChart
