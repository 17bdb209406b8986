/*
 * Tests the spreadsheet export. `document` builds a whole single-line HTML table that a
 * spreadsheet opens, `cell` and `cellText` render one cell and its escaped code-page text,
 * `writeFile` puts that document at a path, and `Writer` streams the same output row by row to any
 * device. The cases check the exact bytes of a small sheet, which values are kept as numbers and
 * which are forced to text, and how text is trimmed, escaped and encoded. They also cover an empty
 * sheet, and writes that fail, are cancelled or replace an earlier file.
 */
#include "output/spreadsheetexport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Spreadsheet;

class TestSpreadsheetExport : public QObject
{
    Q_OBJECT
private slots:
    void wholeFile();
    void textOrNumber_data();
    void textOrNumber();
    void cellText_data();
    void cellText();
    void emptySheet();
    void failsWhereAFolderStands();
    void replacesAnEarlierFile();
    void cancelledWriteKeepsTheEarlierFile();
    void failingDeviceIsReported();
};

void TestSpreadsheetExport::wholeFile()
{
    // Two header columns and two rows. One row has a Number cell and the other a BoldRight cell
    // after an empty one, so the expected bytes show each way a cell is styled.
    Sheet sheet;
    sheet.worksheetName = QStringLiteral("Conto del Cliente");
    sheet.columns = {{QStringLiteral("Città"), 250}, {QStringLiteral("Importo"), 120}};
    sheet.rows.append({{QStringLiteral("  Caffè & brioche <2> ")},
                       {QStringLiteral("12,50"), CellKind::Right, Content::Number}});
    sheet.rows.append({{QString()}, {QStringLiteral("Totale: 12,50"), CellKind::BoldRight}});

    // Header cells come out bold, left-aligned and with their widths. Text is trimmed, with `&`
    // and angle brackets escaped, and accented letters are single windows-1252 bytes as the meta
    // line declares. The Number cell alone lacks the text-format markers.
    const QByteArray expected(
        "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
        "xmlns=\"http://www.w3.org/TR/REC-html40\"><head>"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
        "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
        "<x:Name>Conto del Cliente</x:Name>"
        "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow>"
        "</x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
        "<x:ProtectScenarios>False</x:ProtectScenarios></x:WorksheetOptions></x:ExcelWorksheet>"
        "</x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]--></head><body><table x:str>"
        "<tr><td style=\"text-align: left; font-weight: bold; mso-number-format:\\@;\" sdnum=\"1040;0;@\" "
        "width=250>Citt\xE0</td>"
        "<td style=\"text-align: left; font-weight: bold; mso-number-format:\\@;\" sdnum=\"1040;0;@\" "
        "width=120>Importo</td></tr>"
        "<tr><td style=\"text-align: left; mso-number-format:\\@;\" sdnum=\"1040;0;@\">"
        "Caff\xE8 &amp; brioche &lt;2&gt;</td>"
        "<td style=\"text-align: right;\">12,50</td></tr>"
        "<tr><td style=\"text-align: left; mso-number-format:\\@;\" sdnum=\"1040;0;@\"></td>"
        "<td style=\"text-align: right; font-weight: bold; mso-number-format:\\@;\" sdnum=\"1040;0;@\">"
        "Totale: 12,50</td></tr>"
        "</table></body></html>");

    const QByteArray actual = document(sheet);
    QCOMPARE(actual, expected);
    // The document is one line, so any line break added to the output fails here as well as in the
    // full comparison.
    QVERIFY(!actual.contains('\n'));
    QVERIFY(!actual.contains('\r'));

    // The file holds the same bytes.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Conto.xls"));
    // `writeFile` must store exactly what `document` returns, byte for byte.
    QCOMPARE(writeFile(path, sheet), WriteResult::Written);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), expected);
}

void TestSpreadsheetExport::textOrNumber_data()
{
    QTest::addColumn<QString>("value");
    // Whether the cell is given as `Content::Number`. The next column says whether the text-format
    // markers appear.
    QTest::addColumn<bool>("number"); // given as a number cell
    QTest::addColumn<bool>("asText");

    // A Text cell is always forced to text, even when it holds only digits or looks like a
    // formula.
    QTest::newRow("text that looks like a number") << "0012" << false << true;
    QTest::newRow("text formula") << "=1+1" << false << true;
    QTest::newRow("amount") << "12,50" << true << false;
    QTest::newRow("count") << " 4 " << true << false;
    QTest::newRow("negative amount") << "-19,50" << true << false;
    // A Number cell stays a number only when it reads as a comma-decimal amount or a count, blanks
    // around it allowed. A dot, a formula or an empty value falls back to text.
    QTest::newRow("amount with a dot is no number") << "12.50" << true << true;
    QTest::newRow("formula in an amount field") << "=1+1" << true << true;
    QTest::newRow("empty amount") << "" << true << true;
}

void TestSpreadsheetExport::textOrNumber()
{
    QFETCH(QString, value);
    QFETCH(bool, number);
    QFETCH(bool, asText);
    const QByteArray written = Spreadsheet::cell({value, CellKind::Plain, number ? Content::Number : Content::Text});
    QCOMPARE(written.contains(" sdnum=\"1040;0;@\">"), asText);
    QCOMPARE(written.contains("mso-number-format:\\@;"), asText);
    // Whatever the format, the cell ends with the `cellText` of its value and the closing tag.
    QVERIFY(written.endsWith(Spreadsheet::cellText(value) + "</td>"));
}

void TestSpreadsheetExport::cellText_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("plain") << QStringLiteral("Rossi Mario") << QByteArray("Rossi Mario");
    // Blanks, tabs and line ends are trimmed at both ends only.
    QTest::newRow("trimmed") << QStringLiteral(" \t Rossi \r\n") << QByteArray("Rossi");
    QTest::newRow("inner blanks kept") << QStringLiteral("via  Roma") << QByteArray("via  Roma");
    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("accented letters") << QStringLiteral("àèéìòù ÀÈ") << QByteArray("\xE0\xE8\xE9\xEC\xF2\xF9 \xC0\xC8");
    QTest::newRow("euro and oe") << QStringLiteral("€ 5 Œ") << QByteArray("\x80 5 \x8C");
    // Each character outside windows-1252 becomes one `?`. The emoji is a surrogate pair, yet it
    // still yields a single `?`, so three characters give three.
    QTest::newRow("outside the code page") << QStringLiteral("ā日😀") << QByteArray("???");
    QTest::newRow("angle brackets") << QStringLiteral("<b>x</b>") << QByteArray("&lt;b&gt;x&lt;/b&gt;");
    QTest::newRow("ampersand") << QStringLiteral("B&B & co") << QByteArray("B&amp;B &amp; co");
    // `&` is always escaped, so text that already looks like an entity is escaped again.
    QTest::newRow("entity text kept as typed") << QStringLiteral("&amp;") << QByteArray("&amp;amp;");
    // The 18 characters hold a NUL, a tab, ESC and DEL inside the text. Each becomes one blank,
    // which is why two blanks stand before the `!`.
    QTest::newRow("control characters inside become blanks")
        << QString::fromLatin1("Hotel\0Sole\tMare\x1B\x7F!", 18) << QByteArray("Hotel Sole Mare  !");
    QTest::newRow("quotes unchanged") << QStringLiteral("l'\"ospite\"") << QByteArray("l'\"ospite\"");
}

void TestSpreadsheetExport::cellText()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, written);
    QCOMPARE(Spreadsheet::cellText(value), written);
}

void TestSpreadsheetExport::emptySheet()
{
    Sheet sheet;
    sheet.worksheetName = QStringLiteral("Vuoto");
    const QByteArray bytes = document(sheet);
    QVERIFY(bytes.contains("<x:Name>Vuoto</x:Name>"));
    // With no columns and no rows the table still holds one empty row.
    QVERIFY(bytes.endsWith("<table x:str><tr></tr></table></body></html>"));
}

void TestSpreadsheetExport::failsWhereAFolderStands()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Archivio_Ricevute.xls"));
    // A folder standing at the target path makes the write fail, and the folder is left in place.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Archivio_Ricevute.xls")));
    Sheet sheet;
    sheet.worksheetName = QStringLiteral("Archivio Ricevute");
    sheet.columns = {{QStringLiteral("Note"), 350}};
    sheet.rows.append({{QStringLiteral("x")}});
    QCOMPARE(writeFile(path, sheet), WriteResult::Failed);
    QVERIFY(QFileInfo(path).isDir());
}

void TestSpreadsheetExport::replacesAnEarlierFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Magazzino.xls"));
    Sheet first;
    first.worksheetName = QStringLiteral("A");
    first.columns = {{QStringLiteral("T"), 10}};
    // The first file is much longer than the second. Comparing the whole file proves the second
    // write leaves no tail of the first.
    first.rows = QList<Row>(50, Row{{QStringLiteral("una riga piuttosto lunga")}});
    QCOMPARE(writeFile(path, first), WriteResult::Written);
    Sheet second = first;
    second.rows = {Row{{QStringLiteral("corta")}}};
    QCOMPARE(writeFile(path, second), WriteResult::Written);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), document(second));
}

void TestSpreadsheetExport::cancelledWriteKeepsTheEarlierFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Clienti.xls"));
    {
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier export");
    }
    Sheet sheet;
    sheet.worksheetName = QStringLiteral("Anagrafica Clienti");
    sheet.columns = {{QStringLiteral("Cliente"), 250}};
    // The callback gets rows done and rows total, and returning false stops the write. Here total
    // is 1000 and the write stops once done reaches 512. The result is Cancelled and the earlier
    // file keeps its bytes.
    sheet.rows = QList<Row>(1000, Row{{QStringLiteral("Rossi")}});
    qint64 seenTotal = 0;
    const WriteResult result = writeFile(path, sheet, [&](qint64 done, qint64 total) {
        seenTotal = total;
        return done < 512;
    });
    QCOMPARE(result, WriteResult::Cancelled);
    QCOMPARE(seenTotal, 1000);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("earlier export"));
}

// A device that takes a few bytes and then refuses to write.
class FullDevice : public QIODevice
{
public:
    // Opens itself write-only so a `Writer` can use it at once. `room` is the total number of
    // bytes it will ever accept.
    explicit FullDevice(qint64 room) : m_room(room) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 len) override
    {
        // Once the room is used up, every write returns -1, the `QIODevice` error value.
        if (m_room <= 0)
            return -1;
        // A write larger than the room left is accepted only in part.
        const qint64 n = qMin(len, m_room);
        m_room -= n;
        return n;
    }

private:
    qint64 m_room;
};

void TestSpreadsheetExport::failingDeviceIsReported()
{
    // `begin` must fit its opening within the 2000 bytes. Rows then fill the rest, and `addRow`
    // must report a failure within 100 rows.
    FullDevice device(2000);
    Writer writer(&device);
    QVERIFY(writer.begin(QStringLiteral("Archivio Ricevute"), {{QStringLiteral("Note"), 350}}));
    bool failed = false;
    // The loop stops at the first refused row.
    for (int i = 0; i < 100 && !failed; ++i)
        failed = !writer.addRow({{QStringLiteral("una nota")}});
    QVERIFY(failed);
}

// No widgets are needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestSpreadsheetExport)
#include "tst_spreadsheetexport.moc"
