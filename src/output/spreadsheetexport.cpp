/*
 * Writes the spreadsheet export as bytes: the worksheet header with its name, a bold header row of
 * column titles, one table row per sheet row, and the closing tags. Writer puts each piece
 * straight to its device and reports false when the device takes fewer bytes than given, so begin,
 * addRow for each row, then finish make a complete file only in that order. document runs these
 * steps into memory, and writeFile runs them into a QSaveFile so the path changes only on commit.
 * Every text goes through cellText, which escapes it and encodes it in the code page.
 */
#include "output/spreadsheetexport.h"

#include "storage/ansicodec.h"
#include "storage/fieldcodec.h"
#include "text/amounts.h"
#include "text/texthelpers.h"

#include <QBuffer>
#include <QSaveFile>

namespace Spreadsheet {

namespace {

// The header up to the worksheet name, and from it to the table.
const char kHeadStart[] =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
    "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\">"
    "<head>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml>"
    "<x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
    "<x:Name>";

const char kHeadEnd[] =
    "</x:Name>"
    "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow>"
    "</x:Pane></x:Panes>"
    "<x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
    "<x:ProtectScenarios>False</x:ProtectScenarios>"
    "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook>"
    "</xml><![endif]--></head><body><table x:str>";

const char kTail[] = "</table></body></html>";

const char *alignment(CellKind kind)
{
    switch (kind) {
    case CellKind::Right:
        return "text-align: right;";
    case CellKind::BoldRight:
        return "text-align: right; font-weight: bold;";
    case CellKind::Plain:
        break;
    }
    return "text-align: left;";
}

// The marks of a text cell: the Office text format in the style, and the
// text format of LibreOffice's own attribute (language Italian, format "@").
const char kTextStyle[] = " mso-number-format:\\@;";
const char kTextAttribute[] = " sdnum=\"1040;0;@\"";

// A Number cell stays a number only when its text reads as an amount: "12,50" is written bare,
// while "abc" gets the text marks like any Text cell.
bool writtenAsText(const Cell &cell)
{
    return cell.content == Content::Text || !Amounts::parse(cell.value).has_value();
}

} // namespace

QByteArray cellText(QStringView value)
{
    // No control character reaches the file: those of a damaged record
    // become blanks.
    const QString blanked = Text::blankControls(FieldCodec::trimmed(value));
    const QStringView text(blanked);
    QByteArray out;
    out.reserve(text.size());
    // Each code point is escaped or mapped to one code-page byte: "A&B" becomes "A&amp;B", and a
    // character that byteFor cannot map (a negative result) becomes "?".
    AnsiCodec::forEachCodePoint(text, [&out](char32_t cp) {
        switch (cp) {
        case U'&': out.append("&amp;"); return;
        case U'<': out.append("&lt;"); return;
        case U'>': out.append("&gt;"); return;
        default: break;
        }
        const int b = AnsiCodec::byteFor(cp);
        out.append(b < 0 ? '?' : static_cast<char>(b));
    });
    return out;
}

Content contentOf(FieldKind kind)
{
    return kind == FieldKind::Amount || kind == FieldKind::WholeNumber ? Content::Number : Content::Text;
}

QByteArray cell(const Cell &cell)
{
    // The text marks go in two places, the format in the style attribute and the separate sdnum
    // attribute, so the style's closing quote is written between them.
    const bool text = writtenAsText(cell);
    QByteArray out("<td style=\"");
    out += alignment(cell.kind);
    if (text)
        out += kTextStyle;
    out += '"';
    if (text)
        out += kTextAttribute;
    out += '>';
    out += cellText(cell.value);
    out += "</td>";
    return out;
}

Writer::Writer(QIODevice *device)
    : m_device(device)
{
}

bool Writer::put(const QByteArray &bytes)
{
    // A short write counts as a failure, so the caller sees a partial write as false.
    return m_device->write(bytes) == bytes.size();
}

bool Writer::begin(const QString &worksheetName, const QList<Column> &columns)
{
    QByteArray head(kHeadStart);
    head += cellText(worksheetName);
    head += kHeadEnd;
    head += "<tr>";
    for (const Column &column : columns) {
        // Header cells always carry the text marks, so a title made only of digits stays as typed.
        head += "<td style=\"text-align: left; font-weight: bold;";
        head += kTextStyle;
        head += '"';
        head += kTextAttribute;
        head += " width=";
        // The width goes out as a bare attribute value, for example width=180.
        head += QByteArray::number(column.width);
        head += '>';
        head += cellText(column.title);
        head += "</td>";
    }
    head += "</tr>";
    return put(head);
}

bool Writer::addRow(const Row &row)
{
    QByteArray line("<tr>");
    for (const Cell &c : row)
        line += cell(c);
    line += "</tr>";
    return put(line);
}

bool Writer::finish()
{
    return put(QByteArray(kTail));
}

QByteArray document(const Sheet &sheet)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The same Writer steps as writeFile, into a buffer over the returned bytes.
    buffer.open(QIODevice::WriteOnly);
    Writer writer(&buffer);
    writer.begin(sheet.worksheetName, sheet.columns);
    for (const Row &row : sheet.rows)
        writer.addRow(row);
    writer.finish();
    return bytes;
}

WriteResult writeFile(const QString &path, const Sheet &sheet, const Progress &progress)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return WriteResult::Failed;
    Writer writer(&file);
    if (!writer.begin(sheet.worksheetName, sheet.columns))
        return WriteResult::Failed; // the unfinished file is dropped with QSaveFile
    // total is the row count, so the last call reports done equal to total; an empty sheet never
    // calls progress.
    const qint64 total = sheet.rows.size();
    qint64 done = 0;
    for (const Row &row : sheet.rows) {
        if (!writer.addRow(row))
            return WriteResult::Failed;
        ++done;
        // progress is asked every 256 rows and after the last one: with 600 rows, at 256, 512 and
        // 600. A false answer discards the temporary file, so an earlier file at the path is left
        // untouched.
        if (progress && (done % 256 == 0 || done == total) && !progress(done, total)) {
            file.cancelWriting();
            return WriteResult::Cancelled;
        }
    }
    // commit puts the finished file in place of the path; until then any earlier file stays as it
    // was.
    if (!writer.finish() || !file.commit())
        return WriteResult::Failed;
    return WriteResult::Written;
}

} // namespace Spreadsheet
