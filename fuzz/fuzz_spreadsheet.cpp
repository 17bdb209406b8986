// The spreadsheet export file from arbitrary worksheet names, column titles
// and cell texts. Whatever the texts hold, the file keeps its shape: the
// header, one row of the column titles, one row per exported row with one
// cell per value, and the closing tags; no text can open or close a tag, and
// each cell shows its text trimmed, with "?" only for characters that
// Windows-1252 lacks and a blank for a control character.

#include "fuzzsupport.h"

#include "output/spreadsheetexport.h"
#include "storage/ansicodec.h"
#include "text/texthelpers.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

// Walks through the file, failing at the first piece out of place.
class Reader
{
public:
    explicit Reader(const QByteArray &bytes)
        : m_bytes(bytes)
    {
    }

    void expect(const QByteArray &piece)
    {
        FUZZ_REQUIRE(QByteArrayView(m_bytes).sliced(m_at).startsWith(piece),
                     QStringLiteral("expected %1 at %2").arg(QString::fromLatin1(piece)).arg(m_at));
        m_at += piece.size();
    }
    bool next(const QByteArray &piece) const { return QByteArrayView(m_bytes).sliced(m_at).startsWith(piece); }
    // Skips a start tag of any attributes.
    void tag(const QByteArray &name)
    {
        expect("<" + name);
        const qsizetype close = m_bytes.indexOf('>', m_at);
        FUZZ_REQUIRE(close >= 0, QString::fromLatin1(name));
        m_at = close + 1;
    }
    // The text up to the next tag, with the entities read back.
    QString text()
    {
        const qsizetype end = m_bytes.indexOf('<', m_at);
        FUZZ_REQUIRE(end >= 0, QStringLiteral("text runs to the end of the file"));
        QByteArray raw = m_bytes.mid(m_at, end - m_at);
        m_at = end;
        FUZZ_REQUIRE(!raw.contains('>'), QString::fromLatin1(raw));
        QByteArray plain;
        for (qsizetype i = 0; i < raw.size(); ++i) {
            if (raw.at(i) != '&') {
                plain.append(raw.at(i));
                continue;
            }
            bool known = false;
            for (const auto &[entity, character] : {std::pair{"&amp;", '&'}, std::pair{"&lt;", '<'}, std::pair{"&gt;", '>'}}) {
                if (QByteArrayView(raw).sliced(i).startsWith(entity)) {
                    plain.append(character);
                    i += qsizetype(qstrlen(entity)) - 1;
                    known = true;
                    break;
                }
            }
            FUZZ_REQUIRE(known, QString::fromLatin1(raw));
        }
        return AnsiCodec::decode(plain);
    }
    bool atEnd() const { return m_at == m_bytes.size(); }

private:
    const QByteArray &m_bytes;
    qsizetype m_at = 0;
};

// The cell shows the value trimmed, each character as it is or as "?", a
// control character inside as a blank.
void checkCell(const QString &shown, const QString &value)
{
    const QList<uint> wanted = Text::blankControls(Text::trim(value)).toUcs4();
    const QList<uint> got = shown.toUcs4();
    FUZZ_REQUIRE(got.size() == wanted.size(), value + QStringLiteral(" shown as ") + shown);
    for (qsizetype i = 0; i < got.size(); ++i) {
        const bool same = got.at(i) == wanted.at(i);
        const bool replaced = got.at(i) == '?' && AnsiCodec::byteFor(wanted.at(i)) < 0;
        FUZZ_REQUIRE(same || replaced, value + QStringLiteral(" shown as ") + shown);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const auto text = [&input] {
        const unsigned way = input.ConsumeIntegral<uint8_t>();
        return FuzzSupport::textOf(QByteArray::fromStdString(input.ConsumeRandomLengthString(60)), way);
    };

    Spreadsheet::Sheet sheet;
    sheet.worksheetName = text();
    const int columns = input.ConsumeIntegralInRange(0, 6);
    for (int c = 0; c < columns; ++c)
        sheet.columns.append({text(), input.ConsumeIntegral<int>()});
    const int rows = input.ConsumeIntegralInRange(0, 8);
    for (int r = 0; r < rows && input.remaining_bytes() > 0; ++r) {
        Spreadsheet::Row row;
        const int cells = input.ConsumeIntegralInRange(0, 7);
        for (int c = 0; c < cells; ++c)
            row.append({text(), static_cast<Spreadsheet::CellKind>(input.ConsumeIntegralInRange(0, 2)),
                        input.ConsumeBool() ? Spreadsheet::Content::Number : Spreadsheet::Content::Text});
        sheet.rows.append(row);
    }

    const QByteArray file = Spreadsheet::document(sheet);
    Reader reader(file);
    reader.tag("html");
    reader.expect("<head>");
    reader.tag("meta");
    reader.expect("<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet><x:Name>");
    checkCell(reader.text(), sheet.worksheetName);
    reader.expect("</x:Name><x:WorksheetOptions>");
    // The worksheet options hold no text of the export's own.
    while (!reader.next("</xml>")) {
        reader.tag("");
        if (!reader.next("<"))
            reader.text();
    }
    reader.expect("</xml><![endif]--></head><body>");
    reader.tag("table");
    reader.expect("<tr>");
    for (const Spreadsheet::Column &column : std::as_const(sheet.columns)) {
        reader.expect("<td style=\"text-align: left; font-weight: bold; mso-number-format:\\@;\" sdnum=\"1040;0;@\" width="
                      + QByteArray::number(column.width) + ">");
        checkCell(reader.text(), column.title);
        reader.expect("</td>");
    }
    reader.expect("</tr>");
    for (const Spreadsheet::Row &row : std::as_const(sheet.rows)) {
        reader.expect("<tr>");
        for (const Spreadsheet::Cell &cell : row) {
            reader.tag("td");
            checkCell(reader.text(), cell.value);
            reader.expect("</td>");
        }
        reader.expect("</tr>");
    }
    reader.expect("</table></body></html>");
    FUZZ_REQUIRE(reader.atEnd(), QStringLiteral("nothing after the document"));
    return 0;
}
