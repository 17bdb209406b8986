#pragma once

#include "receipts/receiptfigures.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The monthly, quarterly and annual summaries of a yearly archive: the
// receipts issued in the period, paid or not, with four totals.
namespace PeriodSummary {

enum class Period { Month, Quarter, Year };

// The choices of the summary screens' combo boxes, upper case as shown.
const QStringList &monthItems();   // "GENNAIO" ... "DICEMBRE"
const QStringList &quarterItems(); // "GENNAIO, FEBBRAIO, MARZO" ...

// The totals, in the order of the screens' labels.
enum Total { Corrispettivi, Acconti, Tassa, Saldato, TotalCount };

struct Request
{
    Period period = Period::Year;
    int index = 1;  // month 1-12 or quarter 1-4; unused for the year
    QString year;   // as the screen's year label holds it (trimmed here)
};

struct Result
{
    QString heading;     // "Ricevute emesse nel mese di marzo 2016"
    QStringList lines;   // one per receipt of the period, file order
    QList<qint64> positions;
    std::array<double, TotalCount> sums{};
    // The four total labels as the screen shows them: "€ 12,50", or
    // "non disponibile" when the summary is not complete.
    std::array<QString, TotalCount> totals;
    // False when a receipt's date, or an amount of a receipt of the period,
    // cannot be read: every other receipt of the period is still listed, but
    // no total is given, since it would leave that receipt out.
    bool complete = true;
    QList<ReceiptFigures::Unreadable> unreadable; // in file order

    // "Il presente riepilogo contiene N ricevute."
    QString countLine() const;
};

// The heading of a summary.
QString heading(const Request &request);

// True when an issue date (as stored in the archive) falls in the period:
// the date as the date check reads it, a short form taken in the year of the
// request ("5/3/2016" and "05/03/16" are in March 2016).
bool inPeriod(const QString &date, const Request &request);

// Builds a summary over an archive. Throws StorageError when the archive
// cannot be opened or read; a missing archive is created empty when
// createIfMissing is set, as the screens do.
Result build(const QString &archive, const Request &request, bool createIfMissing = true);

// The text of a total label from its sum: rounded to four decimals, with at
// least two decimals and the euro sign in front ("€ 1250,50").
QString totalText(double sum);

// The captions of the four totals on screen.
const std::array<QString, TotalCount> &totalCaptions();

// The title and the lines printed after the receipt lines: a dashed line and
// the four totals, each caption 24 characters wide.
QString printTitle(const QString &headingText);
QStringList printExtraLines(const std::array<QString, TotalCount> &totalLabels);

} // namespace PeriodSummary
