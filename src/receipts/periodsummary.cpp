/*
 * Builds the monthly, quarterly and yearly receipt summaries from a yearly archive, with their
 * headings and printed lines. build() scans each record, reads its issue date against the
 * request's year, lists the receipts of the period and adds up four amount fields. Any unreadable
 * date or amount is collected, and the summary then shows no totals. The other functions supply
 * the screen and print texts around that result.
 */
#include "receipts/periodsummary.h"

#include "base/clock.h"
#include "receipts/receiptlists.h"
#include "storage/fieldcodec.h"
#include "storage/receiptlayout.h"
#include "storage/recordscanner.h"
#include "text/amounts.h"
#include "text/dates.h"

#include <optional>

namespace PeriodSummary {

namespace {

// The month and year a date falls in, against the period asked for.
bool dateInPeriod(int month, int dateYear, const Request &request, int year)
{
    // A year label that is not a number gives year 0, so no receipt is ever in the period.
    if (year == 0 || dateYear != year)
        return false;
    switch (request.period) {
    case Period::Month:
        return month == request.index;
    case Period::Quarter:
        // Maps months 1–3 to quarter 1, 4–6 to 2 and so on: month 5 gives 4 / 3 + 1 = 2.
        return (month - 1) / 3 + 1 == request.index;
    case Period::Year:
        break;
    }
    return true;
}

// In the order of the Total enum, so kTotalFields[t] is the archive field whose amounts add up to
// sums[t].
constexpr std::array<int, TotalCount> kTotalFields = {ReceiptLayout::TotCorrispettivi, ReceiptLayout::Acconti,
                                                      ReceiptLayout::TotTassa, ReceiptLayout::Totale};

} // namespace

const QStringList &monthItems()
{
    static const QStringList items = {
        QStringLiteral("GENNAIO"), QStringLiteral("FEBBRAIO"),  QStringLiteral("MARZO"),
        QStringLiteral("APRILE"),  QStringLiteral("MAGGIO"),    QStringLiteral("GIUGNO"),
        QStringLiteral("LUGLIO"),  QStringLiteral("AGOSTO"),    QStringLiteral("SETTEMBRE"),
        QStringLiteral("OTTOBRE"), QStringLiteral("NOVEMBRE"), QStringLiteral("DICEMBRE"),
    };
    return items;
}

const QStringList &quarterItems()
{
    static const QStringList items = {
        QStringLiteral("GENNAIO, FEBBRAIO, MARZO"),
        QStringLiteral("APRILE, MAGGIO, GIUGNO"),
        QStringLiteral("LUGLIO, AGOSTO, SETTEMBRE"),
        QStringLiteral("OTTOBRE, NOVEMBRE, DICEMBRE"),
    };
    return items;
}

QString Result::countLine() const
{
    return QStringLiteral("Il presente riepilogo contiene %1 ricevute.").arg(lines.size());
}

QString heading(const Request &request)
{
    const QString year = FieldCodec::trimmed(request.year).toString();
    switch (request.period) {
    case Period::Month:
        // value() gives an empty string for an index outside 1–12, so a bad index yields a heading
        // without a month name. Month 3 of "2016" gives "Ricevute emesse nel mese di marzo 2016".
        return QStringLiteral("Ricevute emesse nel mese di ") + monthItems().value(request.index - 1).toLower()
            + QLatin1Char(' ') + year;
    case Period::Quarter:
        return QStringLiteral("Ricevute emesse nel trimestre di ")
            + quarterItems().value(request.index - 1).toLower() + QLatin1Char(' ') + year;
    case Period::Year:
        break;
    }
    return QStringLiteral("Ricevute emesse nell'anno ") + year;
}

bool inPeriod(const QString &date, const Request &request)
{
    const int year = ReceiptFigures::yearOf(request.year);
    // Short dates are completed with the request's year, or with today's year when the label
    // cannot be read. In that second case dateInPeriod still rejects every date.
    const std::optional<QDate> read = Dates::parse(QStringView(date), year > 0 ? year : Clock::today().year());
    return read && dateInPeriod(read->month(), read->year(), request, year);
}

Result build(const QString &archive, const Request &request, bool createIfMissing)
{
    using namespace ReceiptFigures;
    Result result;
    result.heading = heading(request);
    const int year = yearOf(request.year);

    RecordScanner scan(ReceiptLayout::layout());
    scan.open(archive, createIfMissing);
    while (scan.next()) {
        const char *record = scan.data();
        // Positions are 1-based record indexes. They are kept beside each line and each unreadable
        // entry.
        const qint64 position = scan.index() + 1;
        const IssueDate issued = issueDate(record, year);
        // A receipt with an unreadable date is neither listed nor summed. Recording it makes the
        // summary incomplete.
        if (issued.state == DateState::Unreadable) {
            // It may belong to the period: no total can be given.
            result.unreadable.append(unreadable(record, position, ReceiptLayout::Data));
            continue;
        }
        // Receipts with no date at all are skipped silently and do not affect completeness.
        if (issued.state == DateState::Empty || !dateInPeriod(issued.month, issued.year, request, year))
            continue;
        // The receipt is listed even when one of its amounts fails below. Only the totals are
        // withheld.
        result.lines.append(ReceiptLists::line(scan, ReceiptLists::LineEnding::TotCorrispettivi));
        result.positions.append(position);
        for (int t = 0; t < TotalCount; ++t) {
            const std::optional<double> value = amount(record, kTotalFields[t]);
            // An empty amount field also counts as unreadable here, unlike in the receipt editor's
            // calculation.
            if (value)
                result.sums[t] += *value;
            else
                result.unreadable.append(unreadable(record, position, kTotalFields[t]));
        }
    }
    // The sums are still kept when incomplete; only the total labels are replaced.
    result.complete = result.unreadable.isEmpty();
    for (int t = 0; t < TotalCount; ++t)
        result.totals[t] = result.complete ? totalText(result.sums[t]) : unavailableTotal();
    return result;
}

QString totalText(double sum)
{
    // Rounding to four decimals removes binary noise left by adding many doubles before the text
    // is formatted.
    return QStringLiteral("€ ") + Amounts::padTwoDecimals(Amounts::format(Amounts::round(sum, 4)));
}

const std::array<QString, TotalCount> &totalCaptions()
{
    static const std::array<QString, TotalCount> captions = {
        QStringLiteral("TOTALE CORRISPETTIVI:"), QStringLiteral("Acconti:"),
        QStringLiteral("Totale tassa soggiorno:"), QStringLiteral("Totale saldato:")};
    return captions;
}

QString printTitle(const QString &headingText)
{
    return QStringLiteral("Tipologia riepilogo: ") + FieldCodec::trimmed(headingText).toString();
}

QStringList printExtraLines(const std::array<QString, TotalCount> &totalLabels)
{
    // Each caption is padded to 24 characters so the printed amounts line up in one column.
    return {
        QStringLiteral("--------------------------"),
        QStringLiteral("TOT. CORRISPETTIVI:     ") + FieldCodec::trimmed(totalLabels[Corrispettivi]).toString(),
        QStringLiteral("Acconti:                ") + FieldCodec::trimmed(totalLabels[Acconti]).toString(),
        QStringLiteral("Tot. tassa soggiorno:   ") + FieldCodec::trimmed(totalLabels[Tassa]).toString(),
        QStringLiteral("Totale saldato:         ") + FieldCodec::trimmed(totalLabels[Saldato]).toString(),
    };
}

} // namespace PeriodSummary
