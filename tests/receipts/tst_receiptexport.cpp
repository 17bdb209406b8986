#include "output/spreadsheetexport.h"
#include "receipts/receiptexport.h"
#include "storage/receiptlayout.h"
#include "storage/recordfile.h"
#include "support/filebytes.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Fields = QList<QPair<int, QString>>;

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

// A cell as the file must hold it: a text cell carries the text format for
// spreadsheet programs, a number cell (an amount) does not.
QByteArray text(const QByteArray &value)
{
    return "<td style=\"text-align: left; mso-number-format:\\@;\" sdnum=\"1040;0;@\">" + value + "</td>";
}

QByteArray number(const QByteArray &value)
{
    return "<td style=\"text-align: left;\">" + value + "</td>";
}

QByteArray title(int width, const QByteArray &value)
{
    return "<td style=\"text-align: left; font-weight: bold; mso-number-format:\\@;\" sdnum=\"1040;0;@\" width="
        + QByteArray::number(width) + ">" + value + "</td>";
}

// The header row of the receipts export as the file must hold it.
const QByteArray kHeaderRow = "<tr>" + title(180, "Ricevuta n.") + title(180, "Data emissione")
    + title(200, "Camera n.") + title(180, "Data arrivo") + title(180, "Data partenza")
    + title(250, "Cognome e nome Cliente") + title(250, "Via e numero civico") + title(250, "Citt\xE0 di residenza")
    + title(120, "Prov.") + title(200, "Partita IVA") + title(200, "Codice fiscale") + title(350, "Note")
    + title(180, "Tot. corrispettivi") + title(180, "Acconti") + title(180, "Tassa soggiorno")
    + title(150, "Giorni permanenza") + title(180, "Tot. tassa soggiorno") + title(180, "Totale saldato")
    + title(80, "Saldata") + "</tr>";

// A row of empty cells: an empty amount is no number, so every cell is text.
QByteArray emptyRow()
{
    return "<tr>" + text("").repeated(19) + "</tr>";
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
    QStringList gridNames;
    for (const ExportColumn &column : ReceiptExport::columns())
        gridNames.append(column.gridName());
    QCOMPARE(gridNames, (QStringList{"colNumRic", "colData", "colCamera", "colArrivo", "colPartenza", "colCliente",
                                     "colViaCliente", "colCittaCliente", "colProvCliente", "colIvaCliente",
                                     "colCodFiscCliente", "colNote", "colTotCorrispettivi", "colAcconti", "colTassa",
                                     "colGiorni", "colTotTassa", "colTotale", "colSaldata"}));
    const QByteArray bytes = Spreadsheet::document(ReceiptExport::sheet({}));
    QVERIFY(bytes.contains("<x:Name>Archivio Ricevute</x:Name>"));
    QVERIFY(bytes.contains("<table x:str>" + kHeaderRow + "<tr>"));
    QCOMPARE(ReceiptExport::fileName(), QStringLiteral("Archivio_Ricevute.xls"));
}

QString TestReceiptExport::makeArchive(const QTemporaryDir &dir)
{
    using namespace ReceiptLayout;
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
    ReceiptExport::readArchive(path, rows);
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(0).first(), QStringLiteral("1/2024"));
    QCOMPARE(rows.at(2).first(), QStringLiteral("3/2024"));

    const QByteArray bytes = Spreadsheet::document(ReceiptExport::sheet(rows));
    QCOMPARE(bytes.count("<tr>"), 4); // the header and three receipts
    const QByteArray first = "<tr>" + text("1/2024") + text("05/03/2024") + text("12") + text("01/03/2024")
        + text("05/03/2024") + text("Rossi Mario") + text("Via Roma 1") + text("Forl\xEC") + text("FC")
        + text("01234567890") + text("RSSMRA80A01D704X") + text("Arrivo &lt;sera&gt; &amp; colazione")
        + number("100,40") + number("0,00") + number("1,50") + number("4") + number("6,00") + number("106,40")
        + text("S\xEC") + "</tr>";
    QVERIFY(bytes.contains(kHeaderRow + first + "<tr>" + text("2/2024")));
    // The postcode and the receipt lines are not exported.
    QVERIFY(!bytes.contains("24100"));
    QVERIFY(!bytes.contains("Pernottamento"));
    QVERIFY(bytes.endsWith(text("No") + "</tr>" + kTail));
}

void TestReceiptExport::emptyArchiveGivesTenEmptyRows()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("2025.ric"));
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
    QTest::newRow("not a receipt archive") << "Clienti.pro" << "out.xls" << false;
    QTest::newRow("folder where the file should be") << "2024.ric" << "out.xls" << true;
}

void TestReceiptExport::toolFailures()
{
    QFETCH(QString, archive);
    QFETCH(QString, target);
    QFETCH(bool, targetIsFolder);
    QTemporaryDir dir;
    makeArchive(dir);
    QFile(dir.filePath(QStringLiteral("Clienti.pro"))).open(QIODevice::WriteOnly);
    if (targetIsFolder)
        QVERIFY(QDir(dir.path()).mkdir(target));
    QProcess tool;
    tool.start(QStringLiteral(OSTELIO_TOOL), {QStringLiteral("export"), dir.filePath(archive), QStringLiteral("-o"),
                                              dir.filePath(target)});
    QVERIFY(tool.waitForFinished());
    QCOMPARE(tool.exitCode(), 2);
    QVERIFY(tool.readAllStandardError().startsWith("ostelio-tool: "));
    QCOMPARE(QFileInfo(dir.filePath(target)).isFile(), false);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("1999.ric"))));
}

QTEST_GUILESS_MAIN(TestReceiptExport)
#include "tst_receiptexport.moc"
