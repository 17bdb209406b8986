#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// The figures the summaries and the income charts take from a stored
// receipt: its date of issue, read as the date check reads it, and its
// amounts; and the report of a receipt whose date or amount cannot be read,
// so that no total silently leaves a receipt out.
namespace ReceiptFigures {

// The year named by a year label or year field (digits, blanks around), or
// 0 when the text names no year.
int yearOf(QStringView label);

enum class DateState {
    Empty,      // no date: the receipt is in no period
    Unreadable, // a text the date check refuses
    Read,
};

struct IssueDate
{
    DateState state = DateState::Empty;
    int month = 0; // 1-12 when read
    int year = 0;
};

// The date of issue of a stored receipt (its stored bytes). A short form
// ("5/3/2024", "05/03/24", "5/3") is read as the date check read it when
// the receipt was saved: the archive's year stands for the current year.
IssueDate issueDate(const char *record, int archiveYear);

// An amount field of a stored receipt as a number; nothing when it is empty
// or is no amount.
std::optional<double> amount(const char *record, int field);

// A date or an amount of a receipt that cannot be read.
struct Unreadable
{
    qint64 position = 0; // 1-based, in the archive
    QString number;      // the receipt number as shown
    int field = -1;      // the receipt field
    QString text;        // the field's text as shown, control characters blanked

    bool operator==(const Unreadable &) const = default;
};

// Describes a field of a stored receipt that cannot be read.
Unreadable unreadable(const char *record, qint64 position, int field);

// The name of a receipt field as the screens show it ("Acconti",
// "Data emissione").
QString fieldName(int field);

// One line naming the receipt, its position and the field:
// ricevuta n. 12 (posizione 7 in archivio), Acconti: "1.50" non è un importo
QString describe(const Unreadable &item);

// The warnings of the summaries and of the chart: the receipts named (the
// first few, then how many more), and why no total is shown.
QString summaryWarning(const QList<Unreadable> &items);
QString chartWarning(const QList<Unreadable> &items);

// What a total label shows when the total would leave receipts out.
QString unavailableTotal();

} // namespace ReceiptFigures
