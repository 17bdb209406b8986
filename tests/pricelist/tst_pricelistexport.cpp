/*
 * Tests the spreadsheet export of the price list: PriceListExport's column description, the rows
 * it reads from a Magazzino.pro file, and the document Spreadsheet::document builds from them.
 * Expected bytes are assembled from the headingCell, textCell and numberCell helpers, so each test
 * compares whole rows, in order. Cards are written with the fixture's writePriceList. The last
 * test runs the command-line tool named by OSTELIO_TOOL and compares its output with a document
 * built inside the test.
 */
#include "pricelistfixture.h"
#include "support/sheetcells.h"

#include "output/spreadsheetexport.h"
#include "pricelist/pricelistexport.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The heading row written by hand from the price list's columns: the price
// is "Importo" in the file, the fourth heading ends with a colon, and the
// under-stock threshold is not there.
const QByteArray kHeaderRow = "<tr>" + headingCell(300, "Descrizione prodotto o servizio") + headingCell(200, "Importo")
    + headingCell(250, "Tipologia") + headingCell(300, "Tempi e orari di erogazione:") + headingCell(300, "Supplementi")
    + headingCell(300, "Personale addetto") + headingCell(300, "Note") + headingCell(250, "Marca e modello")
    + headingCell(250, "Collocazione in magazzino") + headingCell(200, "Giacenza") + headingCell(200, "Costo")
    + headingCell(220, "Valore (costo x giacenza)") + headingCell(250, "Fornitore") + headingCell(300, "Modalit\xE0 ordine merce")
    + "</tr>";

// The closing markup of every sheet document; the empty-list test checks that the document ends
// with it.
const QByteArray kTail("</table></body></html>");

// Every exported field carries its own text, and the card also has a threshold and an attachment
// that must stay out of the file. The Note text has markup characters to test escaping, and Ordine
// starts with "=" to check that it is still written as a plain text cell.
QByteArray cardOne()
{
    return card({{"Descrizione", "Birra artigianale"}, {"Prezzo", "4,00"}, {"Tipologia", "Bevande"},
                 {"Tempi", "dalle 18"}, {"Supplementi", "nessuno"}, {"Personale", "Bar"}, {"Note", "<fresca> & chiara"},
                 {"Marca", "Rossi 33"}, {"Collocazione", "Cella 2"}, {"Giacenza", "12"}, {"Sottoscorta", "987654"},
                 {"Costo", "1,50"}, {"Valore", "18,00"}, {"Fornitore", "Birrificio Rossi"},
                 {"Ordine", "=telefono"}, {"File01", "C:/docs/birra.pdf"}, {"Desc01", "scheda tecnica"}});
}

} // namespace

class TestPriceListExport : public QObject
{
    Q_OBJECT
private slots:
    void columns();
    void threeCards();
    void emptyPriceListGivesTenEmptyRows();
    void toolWritesTheSameFile();
};

// The on-screen grid and the file differ: in the grid the price heading is Prezzo, the fourth
// heading has no colon, and the widths are not the file's widths.
void TestPriceListExport::columns()
{
    const ExportDescription &description = PriceListExport::description();
    QStringList grid;
    QList<int> gridWidths;
    for (const ExportColumn &column : description.columns()) {
        grid.append(column.gridName() + QLatin1Char('=') + column.gridHeading);
        gridWidths.append(column.gridWidth);
    }
    // Each grid name is "col" followed by the field name.
    QCOMPARE(grid, (QStringList{"colDescrizione=Descrizione prodotto o servizio", "colPrezzo=Prezzo",
                                "colTipologia=Tipologia", "colTempi=Tempi e orari di erogazione",
                                "colSupplementi=Supplementi", "colPersonale=Personale addetto", "colNote=Note",
                                "colMarca=Marca e modello", "colCollocazione=Collocazione in magazzino",
                                "colGiacenza=Giacenza", "colCosto=Costo", "colValore=Valore (costo x giacenza)",
                                "colFornitore=Fornitore", "colOrdine=Modalità ordine merce"}));
    QCOMPARE(gridWidths, (QList<int>{300, 120, 200, 300, 300, 300, 300, 250, 250, 180, 120, 180, 250, 300}));
    QCOMPARE(description.fileName(), QStringLiteral("Magazzino.xls"));
    // An empty row list is enough to check the sheet name and that the heading row is the table's
    // first row.
    const QByteArray bytes = Spreadsheet::document(description.sheet({}));
    QVERIFY(bytes.contains("<x:Name>Tariffario Prodotti e Servizi</x:Name>"));
    QVERIFY(bytes.contains("<table x:str>" + kHeaderRow + "<tr>"));
}

void TestPriceListExport::threeCards()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Magazzino.pro"));
    QVERIFY(writePriceList(path, {cardOne(), card({{"Descrizione", "Caffè"}, {"Prezzo", "1,20"}}),
                                  card({{"Descrizione", "Camera"}, {"Prezzo", "90,00"}})}));
    QList<QStringList> rows;
    QVERIFY(PriceListExport::description().readRows(path, rows));
    QCOMPARE(rows.size(), 3);
    const QByteArray bytes = Spreadsheet::document(PriceListExport::description().sheet(rows));
    // Four rows in all: the heading row and one row for each of the three cards.
    QCOMPARE(bytes.count("<tr>"), 4);
    // HTML escaping turns "<", ">" and "&" into entities. The price, stock, cost and value go into
    // number cells; every other column is a text cell.
    const QByteArray first = "<tr>" + textCell("Birra artigianale") + numberCell("4,00") + textCell("Bevande")
        + textCell("dalle 18") + textCell("nessuno") + textCell("Bar") + textCell("&lt;fresca&gt; &amp; chiara") + textCell("Rossi 33")
        + textCell("Cella 2") + numberCell("12") + numberCell("1,50") + numberCell("18,00") + textCell("Birrificio Rossi")
        + textCell("=telefono") + "</tr>";
    // The è of Caffè is written as a single byte, the same way the headings' accented letter is.
    QVERIFY(bytes.contains(kHeaderRow + first + "<tr>" + textCell("Caff\xE8") + numberCell("1,20")));
    // Neither the threshold nor the attachments are exported.
    QVERIFY(!bytes.contains("987654"));
    QVERIFY(!bytes.contains("birra.pdf"));
    QVERIFY(!bytes.contains("scheda tecnica"));
}

void TestPriceListExport::emptyPriceListGivesTenEmptyRows()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Magazzino.pro"));
    // An empty file reads as no rows, and readRows still succeeds.
    QVERIFY(writeFileBytes(path, {}));
    QList<QStringList> rows;
    QVERIFY(PriceListExport::description().readRows(path, rows));
    QVERIFY(rows.isEmpty());
    const QByteArray bytes = Spreadsheet::document(PriceListExport::description().sheet(rows));
    // One row of 14 empty text cells, one per column; the sheet writes ten such rows after the
    // heading.
    const QByteArray emptyRow = "<tr>" + textCell("").repeated(14) + "</tr>";
    QVERIFY(bytes.endsWith(kHeaderRow + emptyRow.repeated(10) + kTail));
}

// Without -o, the tool writes Magazzino.xls next to the input file; with -o, it writes the named
// file, byte for byte the same.
void TestPriceListExport::toolWritesTheSameFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Magazzino.pro"));
    QVERIFY(writePriceList(path, {cardOne(), card({{"Descrizione", "Caffè"}, {"Prezzo", "1,20"}})}));
    QProcess tool;
    tool.start(QStringLiteral(OSTELIO_TOOL), {QStringLiteral("export"), path});
    // Allows the tool up to 30 seconds to finish.
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitCode(), 0);
    QList<QStringList> rows;
    PriceListExport::description().readRows(path, rows);
    QCOMPARE(readFileBytes(dir.filePath(QStringLiteral("Magazzino.xls"))),
             Spreadsheet::document(PriceListExport::description().sheet(rows)));

    const QString other = dir.filePath(QStringLiteral("altro.xls"));
    tool.start(QStringLiteral(OSTELIO_TOOL), {QStringLiteral("export"), path, QStringLiteral("-o"), other});
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitCode(), 0);
    QCOMPARE(readFileBytes(other), readFileBytes(dir.filePath(QStringLiteral("Magazzino.xls"))));
}

QTEST_GUILESS_MAIN(TestPriceListExport)
#include "tst_pricelistexport.moc"
