/*
 * Checks the command-line tool's export subcommand by writing cards into a temporary register,
 * running the tool, and comparing the tail of the written sheet byte for byte with rows built here
 * from headingCell, textCell and the local cell helpers. The register export is written to
 * Clienti.xls and the account export (--account N) to Conto.xls, both beside the register. init
 * deletes all three files so each test starts from nothing. The last test opens both exports once
 * in a spreadsheet program, keeps the parsed grids in a static table, and checks that chosen cells
 * read back as the exact text.
 */
#include "cardfixture.h"
#include "support/calcsheet.h"
#include "support/sheetcells.h"
#include "support/toolrun.h"

#include "customers/customerexport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The heading row of Clienti.xls written by hand: 25 columns, the grid's
// "Comune residenza" is "Comune di residenza" in the file.
const QByteArray kRegisterHeadings = "<tr>" + headingCell(250, "Cognome") + headingCell(250, "Nome")
    + headingCell(250, "Tipo di alloggiato") + headingCell(200, "Codice fiscale") + headingCell(150, "Data nascita")
    + headingCell(250, "Comune nascita") + headingCell(250, "Stato nascita") + headingCell(250, "Cittadinanza")
    + headingCell(250, "Via e numero civico") + headingCell(80, "CAP") + headingCell(250, "Comune di residenza")
    + headingCell(60, "Prov.") + headingCell(200, "Partita IVA") + headingCell(200, "Tel. casa")
    + headingCell(200, "Tel. ufficio") + headingCell(200, "Cellulare") + headingCell(200, "Fax")
    + headingCell(250, "E-mail") + headingCell(250, "Tariffa applicata") + headingCell(250, "Tipologia camera")
    + headingCell(250, "Formula") + headingCell(280, "Supplementi") + headingCell(300, "Servizi richiesti")
    + headingCell(300, "Note") + headingCell(300, "Questioni in sospeso") + "</tr>";

// Heading row of the account sheet: three columns for date, description and amount.
const QByteArray kAccountHeadings = "<tr>" + headingCell(150, "Data")
    + headingCell(500, "Descrizione servizio o consumazione") + headingCell(200, "Importo") + "</tr>";

// Every expected sheet ends with this, so tests compare with endsWith. The head before the
// headings, which holds the worksheet name, is only checked with contains.
const QByteArray kTail("</table></body></html>");

// The register's fields in the file's column order.
const QStringList kColumns{"Cognome", "Nome", "Tipo", "CodFisc", "DataNasc", "ComuneNasc", "StatoNasc",
                           "Cittadinanza", "Via", "Cap", "ComuneRes", "ProvRes", "Iva", "TelCasa", "TelUff",
                           "Cellulare", "Fax", "Email", "Tariffa", "Tipologia", "Formula", "Supplementi",
                           "Servizi", "Note", "Questioni"};

// Joins the cells in order between row tags; an empty list gives a bare "<tr></tr>".
QByteArray rowOf(const QList<QByteArray> &cells)
{
    QByteArray row("<tr>");
    for (const QByteArray &c : cells)
        row += c;
    return row + "</tr>";
}

// A right-aligned cell that carries both text-format markers, so the value opens as text rather
// than a number. bold adds font-weight. The expected sheets use it for the empty amount of an
// empty line and for the TOTALE caption.
QByteArray rightText(const QByteArray &value, bool bold = false)
{
    return QByteArray("<td style=\"text-align: right;") + (bold ? " font-weight: bold;" : "")
        + " mso-number-format:\\@;\" sdnum=\"1040;0;@\">" + value + "</td>";
}

// The same alignment without the text-format markers, so a line's amount and the total are left to
// be read as numbers.
QByteArray rightNumber(const QByteArray &value, bool bold = false)
{
    return QByteArray("<td style=\"text-align: right;") + (bold ? " font-weight: bold;" : "") + "\">" + value + "</td>";
}

// Returns an empty array when the file cannot be opened, so a missing export fails the later
// endsWith or contains check instead of stopping the run.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

} // namespace

class TestCustomerExport : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The register all tests write through appendCards; the tool writes its exports into the same
    // folder.
    QString registerFile() const { return m_dir.filePath(QStringLiteral("Clienti.pro")); }

private slots:
    void init();
    void registerOfThreeCardsInFileOrder();
    void emptyRegisterGivesTenEmptyRows();
    void accountWithOnlyLineTwo();
    void accountThatCannotBeTotalled();
    void textCellsOpenAsTheTextInCalc_data();
    void textCellsOpenAsTheTextInCalc();
};

// Runs before every test function and every data row. Without it, a register left by an earlier
// test would add cards, and the absence checks in accountThatCannotBeTotalled could see an older
// Conto.xls.
void TestCustomerExport::init()
{
    QFile::remove(registerFile());
    QFile::remove(m_dir.filePath(QStringLiteral("Clienti.xls")));
    QFile::remove(m_dir.filePath(QStringLiteral("Conto.xls")));
}

void TestCustomerExport::registerOfThreeCardsInFileOrder()
{
    // Sesso, Carta and Desc01 are set but have no column in the register sheet; the expected rows
    // below show they are left out.
    appendCards(registerFile(),
                {card({{"Cognome", "Rossi"}, {"Nome", "Mario"}, {"Cap", "00184"}, {"Iva", "01234567890"},
                       {"Sesso", "Maschio"}, {"Carta", "4111111111111111"}, {"Desc01", "Cena"}}),
                 card({{"Cognome", "Bianchi & Figli"}, {"Note", "<ospite abituale>"}, {"Questioni", "=saldo"}}),
                 card({{"Cognome", "Verdi"}, {"Email", "verdi@example.it"}, {"ProvRes", "MI"}})});
    const ToolRun run = runTool({QStringLiteral("export"), registerFile()});
    QCOMPARE(run.code, 0);
    const QByteArray sheet = readAll(m_dir.filePath(QStringLiteral("Clienti.xls")));
    QVERIFY(sheet.contains("<x:Name>Anagrafica Clienti</x:Name>"));

    // The headings, then one row per card in file order, without the
    // running number, sex, payment data or account.
    QList<QList<QByteArray>> cells(3, QList<QByteArray>(kColumns.size(), textCell("")));
    // Each of the three rows starts as 25 empty text cells. Only the fields set on that card are
    // filled, at their index in kColumns; for example Cap lands in column 9.
    cells[0][kColumns.indexOf("Cognome")] = textCell("Rossi");
    cells[0][kColumns.indexOf("Nome")] = textCell("Mario");
    cells[0][kColumns.indexOf("Cap")] = textCell("00184");
    cells[0][kColumns.indexOf("Iva")] = textCell("01234567890");
    // Markup characters are expected escaped ("&" as "&amp;", "<" as "&lt;"), while a leading "="
    // stays as plain text.
    cells[1][kColumns.indexOf("Cognome")] = textCell("Bianchi &amp; Figli");
    cells[1][kColumns.indexOf("Note")] = textCell("&lt;ospite abituale&gt;");
    cells[1][kColumns.indexOf("Questioni")] = textCell("=saldo");
    cells[2][kColumns.indexOf("Cognome")] = textCell("Verdi");
    cells[2][kColumns.indexOf("Email")] = textCell("verdi@example.it");
    cells[2][kColumns.indexOf("ProvRes")] = textCell("MI");
    const QByteArray expected = kRegisterHeadings + rowOf(cells[0]) + rowOf(cells[1]) + rowOf(cells[2]) + kTail;
    // On failure, the message shows the sheet's tail of the same length as the expected bytes.
    QVERIFY2(sheet.endsWith(expected), sheet.right(expected.size()).constData());

    // -o writes elsewhere, the same bytes.
    const QString other = m_dir.filePath(QStringLiteral("altro.xls"));
    QCOMPARE(runTool({QStringLiteral("export"), registerFile(), QStringLiteral("-o"), other}).code, 0);
    // With -o, the output must match the default file byte for byte.
    QCOMPARE(readAll(other), sheet);
}

void TestCustomerExport::emptyRegisterGivesTenEmptyRows()
{
    // An empty card list leaves a register with no cards. Its export is expected to hold the
    // headings and ten rows of 25 empty text cells.
    appendCards(registerFile(), {});
    QCOMPARE(runTool({QStringLiteral("export"), registerFile()}).code, 0);
    const QByteArray emptyRow = rowOf(QList<QByteArray>(kColumns.size(), textCell("")));
    QVERIFY(readAll(m_dir.filePath(QStringLiteral("Clienti.xls"))).endsWith(kRegisterHeadings + emptyRow.repeated(10) + kTail));
}

void TestCustomerExport::accountWithOnlyLineTwo()
{
    // Two cards, so --account 2 must pick the second card by 1-based position rather than the
    // first.
    appendCards(registerFile(), {card({{"Cognome", "Verdi"}}),
                                 card({{"Cognome", "Rossi"}, {"Nome", "Mario"}, {"Acconto", "100,00"},
                                       {"Data02", "05/03/2024"}, {"Desc02", "Cena & vino <rosso>"},
                                       {"Prezzo02", "12,5"}})});
    const ToolRun run = runTool({QStringLiteral("export"), registerFile(), QStringLiteral("--account"), QStringLiteral("2")});
    QCOMPARE(run.code, 0);
    const QByteArray sheet = readAll(m_dir.filePath(QStringLiteral("Conto.xls")));
    QVERIFY(sheet.contains("<x:Name>Conto del Cliente</x:Name>"));

    // The headings, thirty lines (29 empty), the total; neither the advance
    // nor the title.
    const QByteArray emptyLine = rowOf({textCell(""), textCell(""), rightText("")});
    const QByteArray expected = kAccountHeadings + emptyLine
        + rowOf({textCell("05/03/2024"), textCell("Cena &amp; vino &lt;rosso&gt;"), rightNumber("12,5")})
        + emptyLine.repeated(28)
        + rowOf({textCell(""), rightText("TOTALE:", true), rightNumber("12,50", true)}) + kTail;
    QVERIFY2(sheet.endsWith(expected), sheet.right(expected.size()).constData());
    QVERIFY(!sheet.contains("100,00"));
    QVERIFY(!sheet.contains("Mario"));

    // Exported again for another card: the file holds only that account.
    QCOMPARE(runTool({QStringLiteral("export"), registerFile(), QStringLiteral("--account"), QStringLiteral("1")}).code, 0);
    // The second export replaces Conto.xls completely: card 1 has no lines, so there are 30 empty
    // lines and a total of 0,00.
    QVERIFY(readAll(m_dir.filePath(QStringLiteral("Conto.xls")))
                .endsWith(kAccountHeadings + emptyLine.repeated(30)
                          + rowOf({textCell(""), rightText("TOTALE:", true), rightNumber("0,00", true)}) + kTail));
}

void TestCustomerExport::accountThatCannotBeTotalled()
{
    appendCards(registerFile(), {card({{"Cognome", "Rossi"}, {"Prezzo01", "5,00"}, {"Prezzo04", "1,2,3"}})});
    ToolRun run = runTool({QStringLiteral("export"), registerFile(), QStringLiteral("--account"), QStringLiteral("1")});
    QCOMPARE(run.code, 2);
    QVERIFY2(run.err.contains(QStringLiteral("line 4")), qPrintable(run.err));
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("Conto.xls"))));
    // Position 2 lies past the register's single card; the error reports how many cards it holds.
    run = runTool({QStringLiteral("export"), registerFile(), QStringLiteral("--account"), QStringLiteral("2")});
    QCOMPARE(run.code, 2);
    QVERIFY(run.err.contains(QStringLiteral("holds 1 cards")));
    // A position that is not a number is refused the same way, and still no file appears.
    run = runTool({QStringLiteral("export"), registerFile(), QStringLiteral("--account"), QStringLiteral("zero")});
    QCOMPARE(run.code, 2);
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("Conto.xls"))));
}

void TestCustomerExport::textCellsOpenAsTheTextInCalc_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    // Register: card 1's cells; account: line 1's.
    QTest::newRow("surname with markup") << "Clienti" << 1 << 0 << "<b>Rossi</b> & Figli";
    QTest::newRow("first name as a formula") << "Clienti" << 1 << 1 << "=1+1";
    QTest::newRow("postcode with a leading zero") << "Clienti" << 1 << 9 << "00184";
    QTest::newRow("VAT number with a leading zero") << "Clienti" << 1 << 12 << "01234567890";
    QTest::newRow("phone with a plus") << "Clienti" << 1 << 13 << "+39 06 1234567";
    QTest::newRow("note as a function") << "Clienti" << 1 << 23 << "=SUM(A1:A3)";
    QTest::newRow("date of birth") << "Clienti" << 1 << 4 << "01/01/1980";
    QTest::newRow("line date") << "Conto" << 1 << 0 << "05/03/2024";
    QTest::newRow("line description as a formula") << "Conto" << 1 << 1 << "=A1 & <b>";
    QTest::newRow("description of leading zeros") << "Conto" << 2 << 1 << "007";
    QTest::newRow("total caption") << "Conto" << 31 << 1 << "TOTALE:";
}

void TestCustomerExport::textCellsOpenAsTheTextInCalc()
{
    QFETCH(QString, file);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    // Static, so the cards are written, exported and opened only on the first data row; later rows
    // only read the cache. If no spreadsheet program is found, the cache stays empty and every row
    // skips.
    static QHash<QString, QList<QStringList>> opened;
    if (opened.isEmpty()) {
        const QString office = calcProgram();
        if (office.isEmpty())
            QSKIP("LibreOffice is not installed");
        appendCards(registerFile(),
                    {card({{"Cognome", "<b>Rossi</b> & Figli"}, {"Nome", "=1+1"}, {"Cap", "00184"},
                           {"Iva", "01234567890"}, {"TelCasa", "+39 06 1234567"}, {"Note", "=SUM(A1:A3)"},
                           {"DataNasc", "01/01/1980"}, {"Data01", "05/03/2024"}, {"Desc01", "=A1 & <b>"},
                           {"Prezzo01", "7,00"}, {"Desc02", "007"}})});
        QCOMPARE(runTool({QStringLiteral("export"), registerFile()}).code, 0);
        QCOMPARE(runTool({QStringLiteral("export"), registerFile(), QStringLiteral("--account"), QStringLiteral("1")}).code, 0);
        for (const QString &name : {QStringLiteral("Clienti"), QStringLiteral("Conto")}) {
            opened.insert(name, openedInCalc(office, m_dir.filePath(name + QStringLiteral(".xls")), m_dir.path()));
            QVERIFY2(!opened.value(name).isEmpty(), qPrintable(name));
        }
        // The register grid has 2 rows (headings and the one card) of 25 columns. The account grid
        // has 32 rows: headings, 30 lines and the total.
        QCOMPARE(opened.value(QStringLiteral("Clienti")).size(), 2);
        QCOMPARE(opened.value(QStringLiteral("Clienti")).at(0).size(), 25);
        QCOMPARE(opened.value(QStringLiteral("Conto")).size(), 32);
    }
    const QList<QStringList> &rows = opened.value(file);
    // Guards at(); a missing column gives an empty string through value() and fails the compare.
    QVERIFY(row < rows.size());
    QCOMPARE(rows.at(row).value(column), text);
}

QTEST_MAIN(TestCustomerExport)
#include "tst_customerexport.moc"
