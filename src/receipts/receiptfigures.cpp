/*
 * Reads figures from raw receipt records and words the warnings about the ones that cannot be
 * read. yearOf(), issueDate() and amount() take a record's bytes through the receipt layout's
 * field offsets and return nothing or a state when the text fails. unreadable() captures such a
 * receipt for describe(), and listOf() names up to five of them in the summary and chart warnings.
 */
#include "receipts/receiptfigures.h"

#include "base/clock.h"
#include "receipts/receiptexport.h"
#include "storage/fieldcodec.h"
#include "storage/receiptlayout.h"
#include "text/amounts.h"
#include "text/dates.h"
#include "text/texthelpers.h"

#include <array>

namespace ReceiptFigures {

namespace {

// The stored text of a field as a screen reads it, in its bytes.
QByteArrayView trimmedRaw(const char *record, int field)
{
    const Field &f = ReceiptLayout::layout().field(field);
    // Trimmed bytes of the field, bounded by its capacity in the record.
    return FieldCodec::trimmedRawText(record + f.offset, f.capacity);
}

// The receipts named in a warning; the rest are counted.
constexpr qsizetype kNamed = 5;

QString listOf(const QList<Unreadable> &items)
{
    QString out;
    for (qsizetype i = 0; i < items.size() && i < kNamed; ++i)
        out += QStringLiteral("- ") + describe(items.at(i)) + QLatin1Char('\n');
    const qsizetype more = items.size() - kNamed;
    // Seven items name five receipts and end with "e altri 2 dati non leggibili".
    if (more == 1)
        out += QStringLiteral("- e un altro dato non leggibile.\n");
    else if (more > 1)
        out += QStringLiteral("- e altri %1 dati non leggibili.\n").arg(more);
    return out;
}

} // namespace

int yearOf(QStringView label)
{
    const QString year = Text::trim(label);
    // Accepts one to four digits: " 2016 " gives 2016, "16" gives 16, while "20160" or "2O16" give
    // 0.
    if (year.isEmpty() || year.size() > 4 || !Text::allDigits(year))
        return 0;
    return year.toInt();
}

IssueDate issueDate(const char *record, int archiveYear)
{
    const QByteArrayView text = trimmedRaw(record, ReceiptLayout::Data);
    // An empty date field returns the default IssueDate, with no month or year read.
    if (text.isEmpty())
        return {};
    const std::optional<Dates::DayMonthYear> date =
        Dates::parseStored(text, archiveYear > 0 ? archiveYear : Clock::today().year());
    if (!date)
        return {DateState::Unreadable};
    return {DateState::Read, date->month, date->year};
}

std::optional<double> amount(const char *record, int field)
{
    // The field's text without a string of its own: one byte is one
    // character, and the longest field holds 255.
    const QByteArrayView raw = trimmedRaw(record, field);
    // Unlike the editor's calculation, an empty stored amount is not zero: callers record it as
    // unreadable.
    if (raw.isEmpty())
        return std::nullopt;
    std::array<QChar, 256> chars;
    for (qsizetype k = 0; k < raw.size(); ++k)
        chars[size_t(k)] = QChar(static_cast<unsigned char>(raw[k]));
    return Amounts::parse(QStringView(chars.data(), raw.size()));
}

Unreadable unreadable(const char *record, qint64 position, int field)
{
    const Record receipt(ReceiptLayout::layout(), QByteArray(record, ReceiptLayout::RecordSize));
    // Control characters are blanked and spaces collapsed so a damaged field stays on one line of
    // the warning.
    return {position, Text::blankControls(receipt.text(ReceiptLayout::NumRic)).simplified(), field,
            Text::blankControls(receipt.text(field)).simplified()};
}

QString fieldName(int field)
{
    const ExportDescription &exported = ReceiptExport::description();
    for (qsizetype c = 0; c < exported.columns().size(); ++c) {
        // The sheet heading is preferred so warnings use the names the user sees. A field that is
        // not exported falls back to its layout name.
        if (exported.fieldOf(c) == field)
            return exported.columns().at(c).sheetHeading;
    }
    return ReceiptLayout::layout().field(field).name;
}

QString describe(const Unreadable &item)
{
    const QString receipt = item.number.isEmpty()
        ? QStringLiteral("ricevuta senza numero")
        : QStringLiteral("ricevuta n. ") + item.number;
    QString what;
    if (item.text.isEmpty())
        what = QStringLiteral("campo vuoto");
    else if (item.field == ReceiptLayout::Data)
        what = QStringLiteral("\"%1\" non è una data").arg(item.text);
    else
        what = QStringLiteral("\"%1\" non è un importo").arg(item.text);
    // All at once: a "%" in a damaged text is never taken for a place holder.
    return QStringLiteral("%1 (posizione %2 in archivio), %3: %4")
        .arg(receipt, QString::number(item.position), fieldName(item.field), what);
}

QString summaryWarning(const QList<Unreadable> &items)
{
    return QStringLiteral("Attenzione: nell'archivio ci sono dati che non è possibile leggere:\n\n") + listOf(items)
        + QStringLiteral("\nI totali del riepilogo non vengono mostrati perché non comprenderebbero tutte le "
                         "ricevute. Correggere le ricevute indicate e ripetere il riepilogo.");
}

// Uses the same list as the summary warning; only the closing advice differs.
QString chartWarning(const QList<Unreadable> &items)
{
    return QStringLiteral("Attenzione: nell'archivio ci sono dati che non è possibile leggere:\n\n") + listOf(items)
        + QStringLiteral("\nIl grafico non viene mostrato perché non comprenderebbe tutte le ricevute. Correggere "
                         "le ricevute indicate e premere di nuovo Apri.");
}

QString unavailableTotal()
{
    return QStringLiteral("non disponibile");
}

} // namespace ReceiptFigures
