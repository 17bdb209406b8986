/*
 * Runs the verbs of the command-line tool over the program's record files. ToolCommands::run picks
 * the verb from the first argument, checks the argument count and hands the rest to one handler
 * per verb. Each handler finds the file's kind through layoutForFile and reuses the search,
 * export, report and check code the screens run. Results go to the output stream as UTF-8 lines
 * and messages go to the error stream with the tool's name in front. The return value is the exit
 * code: 0 on success, 1 when check, summary, understock or police finds damaged, unreadable or
 * refused content, and 2 for wrong arguments or a StorageError.
 */
#include "tool/toolcommands.h"

#include "base/clock.h"
#include "customers/customercard.h"
#include "customers/customerexport.h"
#include "customers/customerreport.h"
#include "customers/customersearch.h"
#include "customers/policefile.h"
#include "pricelist/understock.h"
#include "output/spreadsheetexport.h"
#include "pricelist/pricelistexport.h"
#include "pricelist/pricelistlists.h"
#include "pricelist/pricelistreport.h"
#include "receipts/periodsummary.h"
#include "receipts/receiptexport.h"
#include "receipts/receiptlists.h"
#include "receipts/receiptreport.h"
#include "storage/customerlayout.h"
#include "storage/pricelistlayout.h"
#include "storage/layouts.h"
#include "storage/recordcheck.h"
#include "storage/receiptlayout.h"
#include "storage/recordfile.h"
#include "storage/recordscanner.h"
#include "tables/codetables.h"
#include "text/texthelpers.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <optional>
#include <vector>

namespace {

// The text printed to standard error whenever the arguments do not fit a verb's form. The handler
// that prints it returns 2. A mistake inside a well-formed command gets a one-line message through
// fail instead.
const char kUsage[] =
    "usage: ostelio-tool dump FILE      print each record as one JSON object per line\n"
    "       ostelio-tool append FILE    append records read as JSON objects, one per line, from standard input\n"
    "       ostelio-tool check FILE     report the record count and any damage\n"
    "                                   (dump, append and check take a receipt archive YEAR.ric, the guest\n"
    "                                   register Clienti.pro or the price list Magazzino.pro)\n"
    "       ostelio-tool search FILE [FIELD=TEXT ...]\n"
    "                                   list the receipts of a YEAR.ric, the cards of Clienti.pro or of\n"
    "                                   Magazzino.pro whose fields contain the texts, as the search screens\n"
    "                                   list them, then the count line; FIELD is, for receipts, one of NumRic,\n"
    "                                   Data, Cliente, CittaCliente, IvaCliente, CodFiscCliente, Arrivo,\n"
    "                                   Partenza, Camera, Note; for guests, one of Cognome, Nome, CodFisc, Iva,\n"
    "                                   Tipologia, Formula, Servizi, Supplementi, Questioni, Note; for the\n"
    "                                   price list, one of Descrizione, Tipologia, Tempi, Supplementi,\n"
    "                                   Personale, Note, Marca, Collocazione, Fornitore, Ordine\n"
    "       ostelio-tool flagged FILE   list the flagged guests of the guest register FILE (Clienti.pro), as\n"
    "                                   the list of flagged guests shows them\n"
    "       ostelio-tool summary FILE YEAR (--month N | --quarter N | --annual)\n"
    "                                   the summary of the receipts issued in a month (1-12), a quarter (1-4)\n"
    "                                   or the year, with its four totals\n"
    "       ostelio-tool export FILE [-o OUT]\n"
    "                                   write the spreadsheet export of a receipt archive, of the guest register\n"
    "                                   or of the price list, as the export screens do (default OUT:\n"
    "                                   Archivio_Ricevute.xls, Clienti.xls or Magazzino.xls in the folder of FILE)\n"
    "       ostelio-tool export FILE --account POSITION [-o OUT]\n"
    "                                   write the account of the card at POSITION of the guest register FILE\n"
    "                                   (Clienti.pro) as its account export does (default OUT: Conto.xls in\n"
    "                                   the folder of FILE)\n"
    "       ostelio-tool pdf FILE POSITION [--account] [-o OUT]\n"
    "                                   write the receipt at POSITION (1 = first) of a receipt archive as the\n"
    "                                   receipt PDF of the program, to OUT (default: Ricevuta.pdf in the\n"
    "                                   current folder); the logo is Logo.bmp next to the archive, or the\n"
    "                                   default logo. For Magazzino.pro, the printout of the card at POSITION\n"
    "                                   (default OUT: Tariffa.pdf in the current folder). For Clienti.pro, the\n"
    "                                   card printout of the guest at POSITION, or with --account the printout\n"
    "                                   of the guest's account (default OUT: Scheda_Cliente.pdf or\n"
    "                                   Conto_Cliente.pdf in the current folder)\n"
    "       ostelio-tool codes (types | documents | states | municipalities PROV | provinces)\n"
    "                                   print the lines of a code table as its pick list shows them; the\n"
    "                                   municipalities of the province code PROV; for provinces, each code\n"
    "                                   of the province selector, its label and its list, tab-separated\n"
    "       ostelio-tool understock FILE\n"
    "                                   print the lines of the under-stock list of the price list FILE\n"
    "                                   (Magazzino.pro) as the list shows them: every card whose stock is at\n"
    "                                   or below its threshold, in file order; cards whose stock or threshold\n"
    "                                   is no number are named on standard error and the exit code is 1\n"
    "       ostelio-tool police FILE --arrival DD/MM/YYYY --days N POSITION... [-o OUT]\n"
    "                                   write the guest-registration file for the State Police with the cards\n"
    "                                   at the positions of the guest register FILE (Clienti.pro), in the\n"
    "                                   order given, all arriving on that date for N days (1-30); by default\n"
    "                                   into a new file of the folder Questura next to FILE, never replacing\n"
    "                                   one, whose name is printed. If any line would be refused, the reasons\n"
    "                                   go to standard error, nothing is written and the exit code is 1\n";

// Writes the line as UTF-8 bytes and then one newline, so accented text such as "Sì" reaches the
// stream as the same bytes whatever the locale. A line that already ends in a newline would leave
// an empty line after it.
void say(std::FILE *stream, const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fputc('\n', stream);
}

// Says the message on the error stream with the tool's name in front and returns 2, so a handler
// can end with return fail(...) for a wrong argument or a storage failure. Callers that need exit
// code 1 call it and then return 1 themselves.
int fail(std::FILE *err, const QString &message)
{
    say(err, QStringLiteral("ostelio-tool: ") + message);
    return 2;
}

// Appends the text as a quoted JSON string, escaping over its UTF-8 bytes. Bytes of 0x80 and up
// pass through unchanged, so multi-byte characters stay whole. Only the quote, the backslash and
// the ASCII controls are escaped.
void appendJsonString(QByteArray &out, const QString &text)
{
    out.append('"');
    const QByteArray utf8 = text.toUtf8();
    for (char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out.append("\\\""); break;
        case '\\': out.append("\\\\"); break;
        case '\n': out.append("\\n"); break;
        case '\r': out.append("\\r"); break;
        case '\t': out.append("\\t"); break;
        default:
            if (c < 0x20 || c == 0x7F) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                out.append(buffer);
            } else {
                out.append(ch);
            }
        }
    }
    out.append('"');
}

// Returns the layout of the file's kind, or null. When it returns null the message has already
// been said, so the caller only returns 2.
const RecordLayout *layoutOrFail(const QString &file, std::FILE *err)
{
    const RecordLayout *layout = layoutForFile(file);
    if (!layout)
        fail(err, QStringLiteral("%1: unknown kind of record file (known: YEAR.ric receipt archives, "
                                "Clienti.pro customers, Magazzino.pro price list)").arg(file));
    return layout;
}

// Prints one JSON object per record, in file order: "position" first, then every field of the
// layout under its name, in layout order. The append verb reads these lines back.
int dump(const QString &file, std::FILE *out, std::FILE *err)
{
    const RecordLayout *layout = layoutOrFail(file, err);
    if (!layout)
        return 2;
    RecordScanner scan(*layout);
    scan.open(file, false);
    QByteArray line;
    while (scan.next()) {
        line.clear();
        line.append("{\"position\": ");
        // Positions are 1-based, as in pdf and in the error messages: the first record, index 0,
        // prints as position 1.
        line.append(QByteArray::number(scan.index() + 1));
        for (int i = 0; i < layout->fieldCount(); ++i) {
            line.append(", ");
            appendJsonString(line, layout->field(i).name);
            line.append(": ");
            appendJsonString(line, scan.text(i));
        }
        line.append("}\n");
        std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), out);
    }
    return 0;
}

// Adds the records given as JSON lines to the end of the file. A field that a line leaves out
// keeps the value a new Record of the layout starts with.
int append(const QString &file, std::FILE *in, std::FILE *err)
{
    const RecordLayout *layout = layoutOrFail(file, err);
    if (!layout)
        return 2;
    // Read and check every line first: a bad line writes nothing at all.
    std::vector<QByteArray> records;
    QByteArray input;
    char buffer[65536];
    size_t n;
    // The whole input is read into memory, in reads of up to 64 KiB, before any line is parsed.
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        input.append(buffer, static_cast<qsizetype>(n));
    int lineNumber = 0;
    // lineNumber counts every line, blank ones too, so a message names the line as it stands in
    // the input. Trimming also drops the carriage return of a line that ends in CR LF.
    for (const QByteArray &rawLine : input.split('\n')) {
        ++lineNumber;
        const QByteArray text = rawLine.trimmed();
        if (text.isEmpty())
            continue;
        QJsonParseError parseError{};
        const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
        if (parseError.error != QJsonParseError::NoError || !document.isObject())
            return fail(err, QStringLiteral("line %1: not a JSON object").arg(lineNumber));
        Record record(*layout);
        const QJsonObject object = document.object();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (it.key() == u"position")
                continue; // as dump prints it; the new record's position is the file's next
            const int field = layout->indexOf(it.key());
            if (field < 0)
                return fail(err, QStringLiteral("line %1: unknown field \"%2\"").arg(lineNumber).arg(it.key()));
            // Only string values are taken: a number such as 12 must be given as "12", the way
            // dump prints it.
            if (!it.value().isString())
                return fail(err, QStringLiteral("line %1: field \"%2\" is not a text").arg(lineNumber).arg(it.key()));
            record.setText(field, it.value().toString());
        }
        // Only the record's bytes are kept for the batch; the parsed JSON is not needed once they
        // are built.
        records.push_back(record.bytes());
    }
    // The whole batch, flushed once: either every record is stored or, on a
    // failure, none.
    RecordFile archive(layout->recordSize());
    // An input with no record lines still reaches this point: the file is opened, or created when
    // missing, and an empty batch is appended.
    archive.openOrCreate(file);
    archive.appendBatch(records);
    archive.close();
    return 0;
}

// Prints the record count, any trailing partial record and each field longer than its capacity,
// then "damaged" or "ok". The exit code is 1 when the file is damaged, so a script can test it
// without reading the lines.
int check(const QString &file, std::FILE *out, std::FILE *err)
{
    const RecordLayout *layout = layoutOrFail(file, err);
    if (!layout)
        return 2;
    // The same inspection as opening an archive in the program.
    const RecordCheck::Report report = RecordCheck::inspect(file, *layout);
    say(out, QStringLiteral("records: %1").arg(report.records));
    if (report.partialBytes != 0)
        say(out, QStringLiteral("partial record: %1 bytes after record %2").arg(report.partialBytes).arg(report.records));
    for (const RecordCheck::Overlong &item : report.overlong) {
        const Field &field = layout->field(item.field);
        say(out, QStringLiteral("position %1, field %2: length %3 exceeds capacity %4")
                     .arg(item.position)
                     .arg(field.name)
                     .arg(item.length)
                     .arg(field.capacity));
    }
    say(out, report.damaged() ? QStringLiteral("damaged") : QStringLiteral("ok"));
    return report.damaged() ? 1 : 0;
}

// Layouts are compared by address, because layoutForFile returns the one shared layout of each
// kind; equal pointers mean the same kind of file. On false the message has already been said.
bool isReceiptArchive(const QString &file, std::FILE *err)
{
    if (layoutForFile(file) == &ReceiptLayout::layout())
        return true;
    fail(err, QStringLiteral("%1: not a receipt archive (YEAR.ric)").arg(file));
    return false;
}

// The searches and the exports the tool runs, by kind of record file: the
// descriptions the screens run. A new search or export screen adds its
// description here.
const SearchDescription *searchOf(const RecordLayout *layout)
{
    // A null layout, from a file of no known kind, matches none of the three and gives null;
    // exportOf works the same way.
    if (layout == &ReceiptLayout::layout())
        return &ReceiptLists::searchDescription();
    if (layout == &CustomerLayout::layout())
        return &CustomerSearch::searchDescription();
    if (layout == &PriceListLayout::layout())
        return &PriceListLists::searchDescription();
    return nullptr;
}

const ExportDescription *exportOf(const RecordLayout *layout)
{
    if (layout == &ReceiptLayout::layout())
        return &ReceiptExport::description();
    if (layout == &CustomerLayout::layout())
        return &CustomerExport::description();
    if (layout == &PriceListLayout::layout())
        return &PriceListExport::description();
    return nullptr;
}

// Each criterion is split at its first "=", so the text may itself hold "=": "Note=a=b" searches
// Note for "a=b", and "Note=" passes an empty text. A criterion with no "=", or with a name the
// search does not accept, ends with exit code 2.
int search(const QString &file, const QStringList &criteria, std::FILE *out, std::FILE *err)
{
    const SearchDescription *description = searchOf(layoutForFile(file));
    if (!description)
        return fail(err, QStringLiteral("%1: no search for this kind of file (known: YEAR.ric receipt archives, "
                                        "Clienti.pro customers, Magazzino.pro price list)").arg(file));
    RecordSearch search = description->newSearch();
    QStringList given;
    for (const QString &criterion : criteria) {
        const qsizetype equals = criterion.indexOf(QLatin1Char('='));
        const QString name = criterion.left(equals);
        if (equals < 0 || !search.set(name, criterion.mid(equals + 1)))
            return fail(err, QStringLiteral("\"%1\": expected FIELD=TEXT with a field of the search").arg(criterion));
        // A name given a second time is refused even though set accepted it; the later text would
        // otherwise replace the first without notice.
        if (given.contains(name))
            return fail(err, QStringLiteral("field %1 given twice").arg(name));
        given.append(name);
    }
    // The count line is built from the number of lines actually printed, so it matches the listing
    // even when the listing is empty.
    const RecordListing listing = description->search(file, search, false);
    for (const QString &line : listing.lines)
        say(out, line);
    say(out, SearchDescription::countLine(listing.lines.size()));
    return 0;
}

// Unlike the other verbs, this one catches StorageError itself, so the lines read before a failure
// are printed before the failure message.
int flagged(const QString &file, std::FILE *out, std::FILE *err)
{
    if (layoutForFile(file) != &CustomerLayout::layout())
        return fail(err, QStringLiteral("%1: not a guest register (Clienti.pro)").arg(file));
    RecordListing listing;
    QString failure;
    try {
        CustomerSearch::listFlagged(listing, file, false);
    } catch (const StorageError &error) {
        failure = error.detail();
    }
    // The lines read before a failure, then the failure.
    for (const QString &line : listing.lines)
        say(out, line);
    // A failed read ends with exit code 2, because fail returns 2, after the partial listing has
    // been printed.
    return failure.isEmpty() ? 0 : fail(err, failure);
}

// run has already checked that FILE, YEAR and a mode are present, with at most one more argument,
// so at(0) to at(2) exist here. YEAR is passed on as text without any check.
int summary(const QStringList &arguments, std::FILE *out, std::FILE *err)
{
    // FILE YEAR (--month N | --quarter N | --annual)
    const QString &file = arguments.at(0);
    if (!isReceiptArchive(file, err))
        return 2;
    PeriodSummary::Request request;
    request.year = arguments.at(1);
    const QString &mode = arguments.at(2);
    // Each mode takes a fixed count of arguments: "--annual" with nothing after it, and "--month"
    // or "--quarter" with exactly one number. Any other shape prints the usage.
    if (mode == u"--annual" && arguments.size() == 3) {
        request.period = PeriodSummary::Period::Year;
    } else if ((mode == u"--month" || mode == u"--quarter") && arguments.size() == 4) {
        request.period = mode == u"--month" ? PeriodSummary::Period::Month : PeriodSummary::Period::Quarter;
        bool ok = false;
        // toInt fails on an empty or non-numeric text and leaves ok false. "--quarter 5" parses
        // but is above last, so it fails with "--quarter takes a number from 1 to 4".
        request.index = arguments.at(3).toInt(&ok);
        const int last = request.period == PeriodSummary::Period::Month ? 12 : 4;
        if (!ok || request.index < 1 || request.index > last)
            return fail(err, QStringLiteral("%1 takes a number from 1 to %2").arg(mode).arg(last));
    } else {
        std::fputs(kUsage, err);
        return 2;
    }
    // The heading, the lines, the count and the four totals are printed even when the summary is
    // incomplete. The exit code and the messages on standard error tell the two cases apart.
    const PeriodSummary::Result result = PeriodSummary::build(file, request, false);
    say(out, QStringLiteral("Tipologia riepilogo: ") + result.heading);
    for (const QString &line : result.lines)
        say(out, line);
    say(out, result.countLine());
    for (int t = 0; t < PeriodSummary::TotalCount; ++t)
        say(out, PeriodSummary::totalCaptions()[t] + QLatin1Char(' ') + result.totals[t]);
    if (result.complete)
        return 0;
    // As the screens warn: every receipt whose date or amount cannot be read.
    for (const ReceiptFigures::Unreadable &item : result.unreadable) {
        // Every field other than Data is reported as an amount, since only the date and the
        // amounts are read as figures.
        const QString what = item.field == ReceiptLayout::Data ? QStringLiteral("a date") : QStringLiteral("an amount");
        say(err, QStringLiteral("ostelio-tool: position %1 (receipt \"%2\"), %3: \"%4\" cannot be read as %5")
                     .arg(item.position)
                     .arg(item.number, ReceiptLayout::layout().field(item.field).name, item.text, what));
    }
    say(err, QStringLiteral("ostelio-tool: the summary gives no totals"));
    return 1;
}

// The record stored at a 1-based position of a file of the layout; nothing,
// with the message said, when the file holds fewer records ('records' names
// them: "receipts", "cards").
std::optional<Record> recordAt(const QString &file, const RecordLayout &layout, qint64 position, const char *records,
                               std::FILE *err)
{
    // The caller has already made sure the position is 1 or more (positionArgument checks it), so
    // only the upper bound is checked here. For a file of 2 cards asked for position 3, the
    // message says the file "holds 2 cards: there is no position 3".
    RecordFile stored(layout.recordSize());
    stored.openForReading(file);
    const qint64 count = stored.count();
    if (position > count) {
        stored.close();
        fail(err, QStringLiteral("%1 holds %2 %3: there is no position %4")
                      .arg(file)
                      .arg(count)
                      .arg(QString::fromLatin1(records))
                      .arg(position));
        return std::nullopt;
    }
    // seek takes the 0-based index, so position 1 reads record 0.
    stored.seek(position - 1);
    Record record(layout, stored.read());
    stored.close();
    return record;
}

// The texts of the guest card at a position of the register, as the card
// screen shows them once its account's total is computed (txtTotale).
// Nothing, with the message said, when there is no such card or one of its
// amounts cannot be read: the card screen refuses the account's printout
// and export then too.
std::optional<CustomerReport::Values> guestAt(const QString &file, qint64 position, std::FILE *err)
{
    const std::optional<Record> card = recordAt(file, CustomerLayout::layout(), position, "cards", err);
    if (!card)
        return std::nullopt;
    CustomerReport::Values values = CustomerReport::valuesOf(*card);
    QStringList amounts;
    for (int n = 1; n <= CustomerLayout::LineCount; ++n)
        amounts.append(values.value(lineName(u"txtPrezzo", n)));
    const CustomerCard::AccountTotal total = CustomerCard::accountTotal(amounts);
    if (!total.ok()) {
        fail(err, QStringLiteral("%1, card %2: the amount of account line %3 (\"%4\") cannot be read; "
                                 "the account has no total")
                      .arg(file)
                      .arg(position)
                      .arg(total.unreadableLine)
                      .arg(amounts.at(total.unreadableLine - 1)));
        return std::nullopt;
    }
    // The total enters the values under the name of the card screen's total field, so the account
    // printout and the account sheet read it like any other field.
    values.insert(QStringLiteral("txtTotale"), total.text);
    return values;
}

// A position argument: a whole number from 1, written in digits.
std::optional<qint64> positionArgument(const QString &text, std::FILE *err)
{
    // toLongLong alone accepts a text such as "+5", which allDigits refuses. An empty text, or a
    // number too large for qint64, leaves ok false.
    bool ok = false;
    const qint64 position = text.toLongLong(&ok);
    if (!ok || position < 1 || !Text::allDigits(text)) {
        fail(err, QStringLiteral("%1: the position is a whole number from 1").arg(text));
        return std::nullopt;
    }
    return position;
}

int exportFile(const QStringList &arguments, std::FILE *err)
{
    // FILE [--account POSITION] [-o OUT], the options in any order after FILE
    if (arguments.isEmpty()) {
        std::fputs(kUsage, err);
        return 2;
    }
    const QString &file = arguments.at(0);
    QString target;
    QString account;
    bool targetGiven = false;
    bool accountGiven = false;
    // Options come in pairs, the option and then its value, so the loop steps by two. An option
    // with nothing after it, or any other word, prints the usage.
    for (qsizetype i = 1; i < arguments.size(); i += 2) {
        const QString &option = arguments.at(i);
        if ((option != u"-o" && option != u"--account") || i + 1 >= arguments.size()) {
            std::fputs(kUsage, err);
            return 2;
        }
        // The flag and the variable that takes the value are both picked by the same option. So
        // "-o a.xls -o b.xls" fails as "-o given twice" instead of keeping one of the two.
        bool &given = option == u"-o" ? targetGiven : accountGiven;
        if (given)
            return fail(err, QStringLiteral("%1 given twice").arg(option));
        given = true;
        (option == u"-o" ? target : account) = arguments.at(i + 1);
    }
    // An empty value, as from -o "", is refused before anything is read.
    if (targetGiven && target.isEmpty())
        return fail(err, QStringLiteral("-o needs a file name"));

    // The account export returns before the general export, so --account never reaches exportOf.
    // The file kind is checked before the position, so a wrong file is named first.
    if (accountGiven) {
        if (layoutForFile(file) != &CustomerLayout::layout())
            return fail(err, QStringLiteral("%1: --account takes a guest register (Clienti.pro)").arg(file));
        const std::optional<qint64> position = positionArgument(account, err);
        if (!position)
            return 2;
        const std::optional<CustomerReport::Values> guest = guestAt(file, *position, err);
        if (!guest)
            return 2;
        // Default outputs go into the folder of FILE, not the current folder as with pdf.
        if (!targetGiven)
            target = QFileInfo(file).absoluteDir().filePath(CustomerExport::accountFileName());
        if (Spreadsheet::writeFile(target, CustomerExport::accountSheet(*guest)) != Spreadsheet::WriteResult::Written)
            return fail(err, QStringLiteral("%1: cannot write the export file").arg(target));
        return 0;
    }

    const ExportDescription *description = exportOf(layoutForFile(file));
    if (!description)
        return fail(err, QStringLiteral("%1: no export for this kind of file (known: YEAR.ric receipt archives, "
                                        "Clienti.pro, Magazzino.pro)").arg(file));
    if (!targetGiven)
        target = QFileInfo(file).absoluteDir().filePath(description->fileName());
    QList<QStringList> rows;
    // All rows are read before the sheet is written, so a StorageError while reading, which run
    // catches, ends the command before anything is written.
    description->readRows(file, rows, false);
    if (Spreadsheet::writeFile(target, description->sheet(rows)) != Spreadsheet::WriteResult::Written)
        return fail(err, QStringLiteral("%1: cannot write the export file").arg(target));
    return 0;
}

int underStock(const QString &file, std::FILE *out, std::FILE *err)
{
    if (layoutForFile(file) != &PriceListLayout::layout())
        return fail(err, QStringLiteral("%1: not a price list (Magazzino.pro)").arg(file));
    UnderStock::Listing listing;
    // The listed lines are printed first. Then each card skipped because its stock or threshold is
    // not a number is named on standard error, and any such card makes the exit code 1.
    UnderStock::list(listing, file, false);
    for (const QString &line : listing.lines)
        say(out, line);
    for (const UnderStock::Unreadable &card : listing.unreadable) {
        say(err, QStringLiteral("ostelio-tool: position %1 (\"%2\"), %3: \"%4\" cannot be read as a number; not listed")
                     .arg(card.position)
                     .arg(card.description, card.field, card.text));
    }
    return listing.unreadable.isEmpty() ? 0 : 1;
}

int pdf(const QStringList &arguments, std::FILE *out, std::FILE *err)
{
    // FILE POSITION [--account] [-o OUT], the options in any order after POSITION
    if (arguments.size() < 2) {
        std::fputs(kUsage, err);
        return 2;
    }
    const QString &file = arguments.at(0);
    QString target;
    bool targetGiven = false;
    bool account = false;
    // Options start after FILE and POSITION. --account and -o are each taken at most once; a
    // repeat, an unknown word or an -o with nothing after it prints the usage.
    for (qsizetype i = 2; i < arguments.size(); ++i) {
        const QString &option = arguments.at(i);
        if (option == u"--account" && !account) {
            account = true;
        } else if (option == u"-o" && !targetGiven && i + 1 < arguments.size()) {
            targetGiven = true;
            target = arguments.at(++i);
        } else {
            std::fputs(kUsage, err);
            return 2;
        }
    }
    // layoutForFile is asked once for each kind. A file that is neither a price list nor a guest
    // register must be a receipt archive, and isReceiptArchive says the message when it is not.
    const bool priceList = layoutForFile(file) == &PriceListLayout::layout();
    const bool guests = layoutForFile(file) == &CustomerLayout::layout();
    // --account on a receipt archive or a price list is refused before the kind check, with a
    // message that names the option.
    if (account && !guests)
        return fail(err, QStringLiteral("%1: --account takes a guest register (Clienti.pro)").arg(file));
    if (!priceList && !guests && !isReceiptArchive(file, err))
        return 2;
    // The position is checked only after the file kind, so a wrong file is named before a bad
    // position.
    const std::optional<qint64> position = positionArgument(arguments.at(1), err);
    if (!position)
        return 2;
    const CustomerReport::Printout printout =
        account ? CustomerReport::Printout::Account : CustomerReport::Printout::Card;
    // The defaults are bare file names, so they resolve against the current folder.
    if (!targetGiven) {
        target = priceList ? PriceListReport::pdfFileName()
                 : guests  ? CustomerReport::pdfFileName(printout)
                           : QStringLiteral("Ricevuta.pdf");
    }
    // An empty -o value ends here with exit code 2, before any record is read.
    if (target.isEmpty())
        return fail(err, QStringLiteral("-o needs a file name"));

    // Only ReportError, from writing the report, is caught here. A StorageError from reading the
    // file passes on to run.
    try {
        if (guests) {
            // The account prints with its total, as the card screen's print
            // command computes it; the card printout needs none.
            std::optional<CustomerReport::Values> values;
            // With --account the values come from guestAt, which also refuses a card whose account
            // amounts cannot be read. Without it, the card's values are taken as stored. Either
            // way a missing card leaves values empty, with the message already said.
            if (account) {
                values = guestAt(file, *position, err);
            } else if (const std::optional<Record> card =
                           recordAt(file, CustomerLayout::layout(), *position, "cards", err)) {
                values = CustomerReport::valuesOf(*card);
            }
            if (!values)
                return 2;
            // The current time from Clock is passed to the card and price-list printouts. The
            // receipt printout takes the logo instead.
            CustomerReport::writePdf(printout, *values, Clock::now(), target);
        } else if (priceList) {
            const std::optional<Record> record = recordAt(file, PriceListLayout::layout(), *position, "cards", err);
            if (!record)
                return 2;
            PriceListReport::writePdf(PriceListReport::valuesOf(*record), Clock::now(), target);
        } else {
            const std::optional<Record> record = recordAt(file, ReceiptLayout::layout(), *position, "receipts", err);
            if (!record)
                return 2;
            // The logo path is Logo.bmp in the archive's own folder, whatever the current folder
            // is.
            const QImage logo =
                ReceiptReport::logoFrom(QFileInfo(file).absoluteDir().filePath(QStringLiteral("Logo.bmp")));
            ReceiptReport::writePdf(ReceiptReport::valuesOf(*record), logo, target);
        }
    } catch (const ReportError &error) {
        return fail(err, error.message());
    }
    // Only on success is the path written printed, on standard output.
    say(out, target);
    return 0;
}

int codes(const QStringList &arguments, std::FILE *out, std::FILE *err)
{
    const QString list = arguments.value(0);
    QStringList lines;
    // municipalities is the one list that takes an argument, so it is tested before the count
    // check that requires every other list to stand alone. "codes municipalities" with no province
    // falls to that check and prints the usage.
    if (list == u"municipalities" && arguments.size() == 2) {
        // The province code as the selector offers it: upper case, no blanks.
        const QString code = arguments.at(1).trimmed().toUpper();
        if (CodeTables::provinceLabel(code).isEmpty())
            return fail(err, QStringLiteral("%1: not a province code (ostelio-tool codes provinces lists them)")
                                 .arg(arguments.at(1)));
        lines = CodeTables::municipalityLines(code);
    } else if (arguments.size() != 1) {
        std::fputs(kUsage, err);
        return 2;
    } else if (list == u"types") {
        lines = CodeTables::lines(CodeTables::Table::GuestTypes);
    } else if (list == u"documents") {
        lines = CodeTables::lines(CodeTables::Table::Documents);
    } else if (list == u"states") {
        lines = CodeTables::lines(CodeTables::Table::States);
    } else if (list == u"provinces") {
        // Each province becomes one line of code, label and list separated by tabs.
        for (const CodeTables::Province &province : CodeTables::provinces())
            lines.append(province.code + QLatin1Char('\t') + province.label + QLatin1Char('\t') + province.list);
    } else {
        std::fputs(kUsage, err);
        return 2;
    }
    for (const QString &line : std::as_const(lines))
        say(out, line);
    return 0;
}

int police(const QStringList &arguments, std::FILE *out, std::FILE *err)
{
    // FILE --arrival DD/MM/YYYY --days N POSITION... [-o OUT], options in any order after FILE
    if (arguments.isEmpty()) {
        std::fputs(kUsage, err);
        return 2;
    }
    const QString &file = arguments.at(0);
    // The file kind is checked before the options are parsed, so a wrong file is named even when
    // the rest of the command is malformed.
    if (layoutForFile(file) != &CustomerLayout::layout())
        return fail(err, QStringLiteral("%1: not a guest register (Clienti.pro)").arg(file));
    QString arrivalDate;
    QString daysText;
    QString target;
    bool arrivalGiven = false;
    bool daysGiven = false;
    bool targetGiven = false;
    QList<qint64> positions;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // Every argument that is not one of the three options is a position, and options and
        // positions can mix in any order. A position given twice is read twice.
        const bool option = argument == u"--arrival" || argument == u"--days" || argument == u"-o";
        if (option) {
            if (i + 1 >= arguments.size()) {
                std::fputs(kUsage, err);
                return 2;
            }
            // The flag and the string that take the value are picked by the same test, so a
            // repeated option fails as given twice.
            bool &given = argument == u"--arrival" ? arrivalGiven : argument == u"--days" ? daysGiven : targetGiven;
            QString &value = argument == u"--arrival" ? arrivalDate : argument == u"--days" ? daysText : target;
            if (given)
                return fail(err, QStringLiteral("%1 given twice").arg(argument));
            given = true;
            value = arguments.at(++i);
            continue;
        }
        bool ok = false;
        const qint64 position = argument.toLongLong(&ok);
        // As in positionArgument, only digits are accepted: "+3" and "-1" fail here.
        if (!ok || position < 1 || !Text::allDigits(argument))
            return fail(err, QStringLiteral("%1: a position is a whole number from 1").arg(argument));
        positions.append(position);
    }
    // The arrival, the days and at least one position are required; -o is optional.
    if (!arrivalGiven || !daysGiven || positions.isEmpty()) {
        std::fputs(kUsage, err);
        return 2;
    }
    bool ok = false;
    // Only the form of the days is checked here, with no range, and the arrival date is not
    // parsed. Both go on to PoliceFile with the arrivals.
    const int days = daysText.toInt(&ok);
    if (!ok || daysText.isEmpty() || !Text::allDigits(daysText))
        return fail(err, QStringLiteral("--days %1: the days of stay are a whole number").arg(daysText));
    if (targetGiven && target.isEmpty())
        return fail(err, QStringLiteral("-o needs a file name"));

    QList<PoliceFile::Arrival> arrivals;
    // The cards are read in the order given. A missing card stops the command, with exit code 2,
    // before any guest is checked.
    for (const qint64 position : std::as_const(positions)) {
        const std::optional<QStringList> card = PoliceFile::readCard(file, position);
        if (!card)
            return fail(err, QStringLiteral("%1 holds no card at position %2").arg(file).arg(position));
        arrivals.append({*card, position, arrivalDate, days});
    }

    // The reasons of every verdict are printed before anything is decided. A single refusal is
    // enough to write nothing, and the message counts the refused against all, as in "1 of 3
    // guests would be refused".
    const QList<PoliceFile::Verdict> verdicts = PoliceFile::check(arrivals);
    int refused = 0;
    for (const PoliceFile::Verdict &verdict : verdicts) {
        if (!verdict.accepted())
            ++refused;
        for (const QString &reason : verdict.reasons)
            say(err, verdict.guest + QStringLiteral(": ") + reason);
    }
    if (refused > 0) {
        fail(err, QStringLiteral("no file written: %1 of %2 guests would be refused").arg(refused).arg(verdicts.size()));
        return 1;
    }
    // Warnings are printed only once no guest is refused, just before the file is written, and
    // they do not stop it.
    const QString dateWarning = PoliceFile::arrivalDateWarning(arrivalDate);
    if (!dateWarning.isEmpty())
        say(err, QStringLiteral("Avviso: ") + dateWarning);
    for (const PoliceFile::Verdict &verdict : verdicts) {
        for (const QString &warning : verdict.warnings)
            say(err, QStringLiteral("Avviso: ") + verdict.guest + QStringLiteral(": ") + warning);
    }

    const QByteArray bytes = PoliceFile::fileBytes(arrivals);
    // With -o the bytes go to that path. Otherwise saveNew, given the current time, places them in
    // the folder PoliceFile derives from the folder of FILE, and the path it chose is printed.
    const QString folder = PoliceFile::folderIn(QFileInfo(file).absolutePath());
    const PoliceFile::Saved saved =
        targetGiven ? PoliceFile::saveAs(target, bytes) : PoliceFile::saveNew(folder, Clock::now(), bytes);
    // On failure the message names the target, or the folder with a trailing slash when no -o was
    // given.
    if (!saved.ok())
        return fail(err, QStringLiteral("cannot write %1").arg(targetGiven ? target : folder + QStringLiteral("/")));
    say(out, saved.path);
    return 0;
}

} // namespace

namespace ToolCommands {

int run(const QStringList &arguments, std::FILE *in, std::FILE *out, std::FILE *err)
{
    const QString verb = arguments.value(0);
    // codes reads no record file and checks its own arguments, so it is handled before the count
    // check.
    if (verb == u"codes")
        return codes(arguments.mid(1), out, err);
    // police and export parse their own options and are handled before the shared try below, so
    // each has its own catch that turns StorageError into a message and exit code 2.
    if (verb == u"police") {
        try {
            return police(arguments.mid(1), out, err);
        } catch (const StorageError &error) {
            return fail(err, error.detail());
        }
    }
    if (verb == u"export") {
        try {
            return exportFile(arguments.mid(1), err);
        } catch (const StorageError &error) {
            return fail(err, error.detail());
        }
    }
    // listing marks the verbs whose argument count varies. Every other verb takes exactly the verb
    // and FILE, so "check a b" prints the usage.
    const bool listing = verb == u"search" || verb == u"summary" || verb == u"pdf";
    if ((!listing && arguments.size() != 2) || (verb == u"search" && arguments.size() < 2)
        || (verb == u"summary" && (arguments.size() < 4 || arguments.size() > 5))
        || (verb == u"pdf" && arguments.size() < 3)) {
        std::fputs(kUsage, err);
        return 2;
    }
    // At least two arguments are present here, so FILE exists. summary and pdf get the list from
    // FILE on, while search gets only the criteria after it.
    const QString &file = arguments.at(1);
    try {
        if (verb == u"search")
            return search(file, arguments.mid(2), out, err);
        if (verb == u"summary")
            return summary(arguments.mid(1), out, err);
        if (verb == u"pdf")
            return pdf(arguments.mid(1), out, err);
        if (verb == u"flagged")
            return flagged(file, out, err);
        if (verb == u"understock")
            return underStock(file, out, err);
        if (verb == u"dump")
            return dump(file, out, err);
        if (verb == u"append")
            return append(file, in, err);
        if (verb == u"check")
            return check(file, out, err);
    } catch (const StorageError &error) {
        // A StorageError from any of the verbs above becomes a message and exit code 2.
        return fail(err, error.detail());
    }
    // A verb with a valid argument count that matches none of the known verbs, such as "list
    // FILE", ends here.
    std::fputs(kUsage, err);
    return 2;
}

} // namespace ToolCommands
