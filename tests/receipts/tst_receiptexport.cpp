/*
 * Tests the spreadsheet export of a receipts archive, both in process and through the command-line
 * tool. ReceiptExport::readArchive reads the archive's records into rows of texts, and sheet turns
 * those rows into a sheet description. Spreadsheet::document then writes it as HTML-table bytes,
 * which are compared with cells built by the sheetcells helpers. The tool, run with QProcess, must
 * write the same bytes, and its failures must exit with code 2 and leave no file behind.
 */
#include "output/spreadsheetexport.h"
#include "receipts/receiptexport.h"
#include "storage/receiptlayout.h"
#include "storage/recordfile.h"
#include "support/filebytes.h"
#include "support/sheetcells.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Fields = QList<QPair<int, QString>>;

// Opens the archive, creating it when missing, appends one record built from the layout with the
// given field texts, and closes it, so each call adds exactly one receipt at the end.
void appendReceipt(const QString &path, const Fields &fields)
{
    Record record(ReceiptLayout::layout());
    for (const auto &[field, text] : fields)
        record.setText(field, text);
    RecordFile file(ReceiptLayout::RecordSize);
    file.openOrCreate(path);
    file.append(record.bytes());
    file.close();
}

// The header row of the receipts export as the file must hold it.
const QByteArray kHeaderRow = "<tr>" + headingCell(180, "Ricevuta n.") + headingCell(180, "Data emissione")
    + headingCell(200, "Camera n.") + headingCell(180, "Data arrivo") + headingCell(180, "Data partenza")
    + headingCell(250, "Cognome e nome Cliente") + headingCell(250, "Via e numero civico") + headingCell(250, "Citt\xE0 di residenza")
    + headingCell(120, "Prov.") + headingCell(200, "Partita IVA") + headingCell(200, "Codice fiscale") + headingCell(350, "Note")
    + headingCell(180, "Tot. corrispettivi") + headingCell(180, "Acconti") + headingCell(180, "Tassa soggiorno")
    + headingCell(150, "Giorni permanenza") + headingCell(180, "Tot. tassa soggiorno") + headingCell(180, "Totale saldato")
    + headingCell(80, "Saldata") + "</tr>";

// A row of empty cells: an empty amount is no number, so every cell is text.
QByteArray emptyRow()
{
    // Nineteen cells, one for each exported column.
    return "<tr>" + textCell("").repeated(19) + "</tr>";
}

const QByteArray kTail("</table></body></html>");

} // namespace

class TestReceiptExport : public QObject
{
    Q_OBJECT
private slots:
    void columnsFollowTheLayout();
    void archiveOfThreeReceipts();
    void emptyArchiveGivesTenEmptyRows();
    void missingArchiveIsCreatedForTheScreen();
    void toolWritesTheSameFile();
    void toolFailures_data();
    void toolFailures();

private:
    QString makeArchive(const QTemporaryDir &dir);
};

void TestReceiptExport::columnsFollowTheLayout()
{
    // The grid names follow the receipt fields without the postcode and the receipt lines; the
    // checks below pin the sheet name and that the header row opens the table.
    QStringList gridNames;
    for (const ExportColumn &column : ReceiptExport::columns())
        gridNames.append(column.gridName());
    QCOMPARE(gridNames, (QStringList{"colNumRic", "colData", "colCamera", "colArrivo", "colPartenza", "colCliente",
                                     "colViaCliente", "colCittaCliente", "colProvCliente", "colIvaCliente",
                                     "colCodFiscCliente", "colNote", "colTotCorrispettivi", "colAcconti", "colTassa",
                                     "colGiorni", "colTotTassa", "colTotale", "colSaldata"}));
    const QByteArray bytes = Spreadsheet::document(ReceiptExport::sheet({}));
    QVERIFY(bytes.contains("<x:Name>Archivio Ricevute</x:Name>"));
    // Even an empty row list yields a data row after the header; the empty-archive test shows
    // these are ten empty rows.
    QVERIFY(bytes.contains("<table x:str>" + kHeaderRow + "<tr>"));
    QCOMPARE(ReceiptExport::fileName(), QStringLiteral("Archivio_Ricevute.xls"));
}

QString TestReceiptExport::makeArchive(const QTemporaryDir &dir)
{
    using namespace ReceiptLayout;
    // The first receipt fills every exported field, plus a postcode and one receipt line that the
    // export must leave out. The other two receipts carry only a number, a client and the paid
    // flag.
    const QString path = dir.filePath(QStringLiteral("2024.ric"));
    appendReceipt(path, {{NumRic, "1/2024"}, {Data, "05/03/2024"}, {Camera, "12"}, {Arrivo, "01/03/2024"},
                         {Partenza, "05/03/2024"}, {Cliente, "Rossi Mario"}, {ViaCliente, "Via Roma 1"},
                         {CapCliente, "24100"}, {CittaCliente, "Forlì"}, {ProvCliente, "FC"},
                         {IvaCliente, "01234567890"}, {CodFiscCliente, "RSSMRA80A01D704X"},
                         {Note, "Arrivo <sera> & colazione"}, {Desc01, "Pernottamento"}, {Prezzo01, "100,40"},
                         {TotCorrispettivi, "100,40"}, {Acconti, "0,00"}, {Tassa, "1,50"}, {Giorni, "4"},
                         {TotTassa, "6,00"}, {Totale, "106,40"}, {Saldata, "Sì"}});
    appendReceipt(path, {{NumRic, "2/2024"}, {Cliente, "Bianchi"}, {Saldata, "No"}});
    appendReceipt(path, {{NumRic, "3/2024"}, {Cliente, "Verdi"}, {Saldata, "No"}});
    return path;
}

void TestReceiptExport::archiveOfThreeReceipts()
{
    QTemporaryDir dir;
    const QString path = makeArchive(dir);
    QList<QStringList> rows;
    // Rows come back in archive order, one for each record.
    ReceiptExport::readArchive(path, rows);
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(0).first(), QStringLiteral("1/2024"));
    QCOMPARE(rows.at(2).first(), QStringLiteral("3/2024"));

    const QByteArray bytes = Spreadsheet::document(ReceiptExport::sheet(rows));
    // Three receipts get no padding rows; only an empty archive is padded to ten.
    QCOMPARE(bytes.count("<tr>"), 4); // the header and three receipts
    // Amount columns are number cells and all others are text cells. The note's <, > and & are
    // escaped, and the expected bytes write each accented letter as one escaped byte.
    const QByteArray first = "<tr>" + textCell("1/2024") + textCell("05/03/2024") + textCell("12") + textCell("01/03/2024")
        + textCell("05/03/2024") + textCell("Rossi Mario") + textCell("Via Roma 1") + textCell("Forl\xEC") + textCell("FC")
        + textCell("01234567890") + textCell("RSSMRA80A01D704X") + textCell("Arrivo &lt;sera&gt; &amp; colazione")
        + numberCell("100,40") + numberCell("0,00") + numberCell("1,50") + numberCell("4") + numberCell("6,00") + numberCell("106,40")
        + textCell("S\xEC") + "</tr>";
    QVERIFY(bytes.contains(kHeaderRow + first + "<tr>" + textCell("2/2024")));
    // The postcode and the receipt lines are not exported.
    QVERIFY(!bytes.contains("24100"));
    QVERIFY(!bytes.contains("Pernottamento"));
    // The last row ends with receipt 3's "No", followed by the closing tags.
    QVERIFY(bytes.endsWith(textCell("No") + "</tr>" + kTail));
}

void TestReceiptExport::emptyArchiveGivesTenEmptyRows()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("2025.ric"));
    // The temporary QFile creates an empty archive and closes it at the end of the statement.
    QFile(path).open(QIODevice::WriteOnly);
    QList<QStringList> rows;
    ReceiptExport::readArchive(path, rows);
    QVERIFY(rows.isEmpty());
    const QByteArray bytes = Spreadsheet::document(ReceiptExport::sheet(rows));
    QVERIFY(bytes.endsWith(kHeaderRow + emptyRow().repeated(10) + kTail));
}

void TestReceiptExport::missingArchiveIsCreatedForTheScreen()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("2026.ric"));
    QList<QStringList> rows;
    // With false, a missing archive throws StorageError and no file is left; with true, the
    // archive is created and read as empty.
    QVERIFY_THROWS_EXCEPTION(StorageError, ReceiptExport::readArchive(path, rows, false));
    QVERIFY(!QFile::exists(path));
    ReceiptExport::readArchive(path, rows, true);
    QVERIFY(QFile::exists(path));
    QVERIFY(rows.isEmpty());
}

void TestReceiptExport::toolWritesTheSameFile()
{
    QTemporaryDir dir;
    const QString path = makeArchive(dir);
    QList<QStringList> rows;
    ReceiptExport::readArchive(path, rows);
    const QByteArray expected = Spreadsheet::document(ReceiptExport::sheet(rows));

    // Without -o the file goes next to the archive, under the screen's name.
    QCOMPARE(QProcess::execute(QStringLiteral(OSTELIO_TOOL), {QStringLiteral("export"), path}), 0);
    // The default output name is the same name that ReceiptExport::fileName gives.
    QCOMPARE(readFileBytes(dir.filePath(QStringLiteral("Archivio_Ricevute.xls"))), expected);

    const QString out = dir.filePath(QStringLiteral("altro.xls"));
    QCOMPARE(QProcess::execute(QStringLiteral(OSTELIO_TOOL), {QStringLiteral("export"), path, QStringLiteral("-o"), out}), 0);
    QCOMPARE(readFileBytes(out), expected);

    // An empty archive: the header and ten empty rows, as on screen.
    const QString empty = dir.filePath(QStringLiteral("2023.ric"));
    QFile(empty).open(QIODevice::WriteOnly);
    QCOMPARE(QProcess::execute(QStringLiteral(OSTELIO_TOOL), {QStringLiteral("export"), empty, QStringLiteral("-o"), out}), 0);
    QVERIFY(readFileBytes(out).endsWith(emptyRow().repeated(10) + kTail));
}

void TestReceiptExport::toolFailures_data()
{
    QTest::addColumn<QString>("archive"); // in the temporary folder
    QTest::addColumn<QString>("target");  // likewise; a folder of that name is made first
    QTest::addColumn<bool>("targetIsFolder");

    QTest::newRow("missing archive") << "1999.ric" << "out.xls" << false;
    QTest::newRow("no export for the kind of file") << "Clienti.txt" << "out.xls" << false;
    QTest::newRow("folder where the file should be") << "2024.ric" << "out.xls" << true;
}

void TestReceiptExport::toolFailures()
{
    QFETCH(QString, archive);
    QFETCH(QString, target);
    QFETCH(bool, targetIsFolder);
    QTemporaryDir dir;
    makeArchive(dir);
    // A text file beside the archive gives a path that exists but is not an archive the tool
    // exports.
    QFile(dir.filePath(QStringLiteral("Clienti.txt"))).open(QIODevice::WriteOnly);
    if (targetIsFolder)
        QVERIFY(QDir(dir.path()).mkdir(target));
    QProcess tool;
    tool.start(QStringLiteral(OSTELIO_TOOL), {QStringLiteral("export"), dir.filePath(archive), QStringLiteral("-o"),
                                              dir.filePath(target)});
    QVERIFY(tool.waitForFinished());
    // Each failure exits with code 2 and a prefixed message on standard error. It leaves no
    // regular file at the target and never creates the missing 1999.ric, unlike readArchive with
    // true.
    QCOMPARE(tool.exitCode(), 2);
    QVERIFY(tool.readAllStandardError().startsWith("ostelio-tool: "));
    QCOMPARE(QFileInfo(dir.filePath(target)).isFile(), false);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("1999.ric"))));
}

QTEST_GUILESS_MAIN(TestReceiptExport)
#include "tst_receiptexport.moc"
