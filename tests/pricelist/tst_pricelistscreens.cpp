#include "../receipts/pdftext.h"
#include "pricelistfixture.h"

#include "base/screens.h"
#include "output/spreadsheetexport.h"
#include "pricelist/pricelistexport.h"
#include "pricelist/pricelistlists.h"
#include "pricelist/pricelistpick.h"
#include "pricelist/tfrmexpservizi.h"
#include "pricelist/tfrmstampaservizi.h"
#include "pricelist/tfrmtrovaservizi.h"
#include "support/hintchecker.h"
#include "support/listdriver.h"
#include "support/recordingmodal.h"
#include "support/testfolder.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <memory>

namespace {

// Searches all descendants by object name and returns null when none matches, so the chained calls
// below assume the field exists.
QLineEdit *edit(QWidget *screen, const QString &name)
{
    return screen->findChild<QLineEdit *>(name);
}

// A stand-in for a screen that opens the search: named as the screen, with
// the edit fields and labels given, each holding its own name as text.
std::unique_ptr<QWidget> standIn(const QString &name, const QStringList &edits, const QStringList &labels = {})
{
    // The caller owns the screen through the unique_ptr; the edits and labels are parented to it
    // and go with it.
    auto screen = std::make_unique<QWidget>();
    screen->setObjectName(name);
    for (const QString &control : edits) {
        // Each edit's text is its own name, so a field the test never sets is read as that name,
        // e.g. txtOrdine on the printed card.
        auto *e = new QLineEdit(control, screen.get());
        e->setObjectName(control);
    }
    for (const QString &control : labels) {
        auto *l = new QLabel(control, screen.get());
        l->setObjectName(control);
    }
    return screen;
}

} // namespace

// QtTest runs init before and cleanup after each private slot, so every test sees the same three
// cards and a fresh modal recorder.
class TestPriceListScreens : public QObject
{
    Q_OBJECT

private:
    // A new TestFolder for each test, made in init and dropped in cleanup.
    std::unique_ptr<TestFolder> m_folder;
    // Set again by install in each init; every check of dialogs, confirmations and shell opens
    // goes through it.
    RecordingModal *m_modal = nullptr;

    // The price list path inside the test folder, the same file whose rows the grid and the
    // searches below are checked against.
    QString priceList() const { return m_folder->file(QStringLiteral("Magazzino.pro")); }
    // Runs a search over the program folder's price list in a search opened
    // with a token over its caller, double-clicks the row of the first line
    // whose description begins with 'description', and closes.
    void pick(QWidget *caller, const QString &token, const QString &description);

private slots:
    void init();
    void cleanup();

    void searchPanel();
    void searchListsAndCounts();
    void searchOfAnUnreachablePriceList();
    void tokens_data();
    void tokens();
    void cardPrintAndPdf();
    void cardPdfThatCannotBeWritten();
    void exportGrid();
    void exportOfAnEmptyPriceList();
};

// Two drinks with different types and suppliers, and a room with no stock or supplier; later
// checks rely on three cards, the second card's "4,0000" price and its supplier "Birrificio
// Rossi".
void TestPriceListScreens::init()
{
    m_folder = std::make_unique<TestFolder>();
    m_modal = RecordingModal::install();
    // A QVERIFY in init fails the test before its body runs if the file cannot be written.
    QVERIFY(writePriceList(priceList(), {
        card({{"Descrizione", "Acqua minerale"}, {"Prezzo", "1,50"}, {"Tipologia", "Bevande"}, {"Giacenza", "40"},
              {"Fornitore", "Fonti Alpine"}}),
        card({{"Descrizione", "Birra artigianale"}, {"Prezzo", "4,0000"}, {"Tipologia", "Bevande alcoliche"},
              {"Giacenza", "12"}, {"Fornitore", "Birrificio Rossi"}}),
        card({{"Descrizione", "Camera doppia"}, {"Prezzo", "90,00"}, {"Tipologia", "Pernottamento"}}),
    }));
}

void TestPriceListScreens::cleanup()
{
    m_folder.reset();
}

void TestPriceListScreens::pick(QWidget *caller, const QString &token, const QString &description)
{
    // Parented to the caller and deleted at the end, after the double-click has hidden it.
    TfrmTrovaServizi *search = new TfrmTrovaServizi(caller);
    search->memoryLabel()->setText(token);
    search->show();
    clickButton(search, QStringLiteral("btnCerca"));
    const QStringList lines = listLines(search);
    int row = -1;
    // The scan goes on after a match, so row ends at the last line that begins with description.
    for (int r = 0; r < lines.size(); ++r) {
        if (lines.at(r).startsWith(description))
            row = r;
    }
    // row stays -1 when no line matches, and the message names the description looked for.
    QVERIFY2(row >= 0, qPrintable(description));
    doubleClickLine(search, row);
    QVERIFY(!search->isVisible());
    delete search;
}

void TestPriceListScreens::searchPanel()
{
    TfrmTrovaServizi search;
    QCOMPARE(search.windowTitle(), QStringLiteral(" Trova prodotto o servizio in tariffario"));
    search.show();
    // Making the window active lets the focus checks below see the edit that has keyboard focus.
    QApplication::setActiveWindow(&search);
    // Eleven names for ten edits: txtDescrizione closes the list, so the Return on txtOrdine must
    // wrap focus back to the first field.
    const QStringList order{"txtDescrizione", "txtTipologia", "txtTempi", "txtSupplementi", "txtPersonale",
                            "txtNote", "txtMarca", "txtCollocazione", "txtFornitore", "txtOrdine", "txtDescrizione"};
    QVERIFY(edit(&search, order.first())->hasFocus());
    // i + 1 < size pairs each field with the next one: ten Return presses for the eleven names.
    for (int i = 0; i + 1 < order.size(); ++i) {
        QLineEdit *field = edit(&search, order.at(i));
        QVERIFY2(field, qPrintable(order.at(i)));
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY2(edit(&search, order.at(i + 1))->hasFocus(), qPrintable(order.at(i + 1)));
    }
    QCOMPARE(edit(&search, QStringLiteral("txtDescrizione"))->maxLength(), 55);
    QCOMPARE(edit(&search, QStringLiteral("txtCollocazione"))->maxLength(), 120);
    QLabel *notice = search.findChild<QLabel *>(QStringLiteral("lblAttendere"));
    // The wait notice exists but stays hidden while the search panel is idle.
    QVERIFY(notice && !notice->isVisible());
    QCOMPARE(notice->text(), QStringLiteral("Ricerca schede in corso. Attendere..."));
}

void TestPriceListScreens::searchListsAndCounts()
{
    TfrmTrovaServizi search;
    search.show();
    // "BEV" and "rossi" differ in case from "Bevande alcoliche" and "Birrificio Rossi", so only
    // the beer card matches both. The water's type contains "Bev", but its supplier "Fonti Alpine"
    // has no "rossi".
    edit(&search, QStringLiteral("txtTipologia"))->setText(QStringLiteral("BEV"));
    edit(&search, QStringLiteral("txtFornitore"))->setText(QStringLiteral("rossi"));
    edit(&search, QStringLiteral("txtNote"))->setText(QStringLiteral("   ")); // blanks count as nothing
    clickButton(&search, QStringLiteral("btnCerca"));
    QVERIFY(search.resultPanel()->isVisible());
    QVERIFY(!search.searchPanel()->isVisible());
    const QStringList lines = listLines(&search);
    QCOMPARE(lines.size(), 1);
    // The expected line is built from a card without the supplier, which the line does not show.
    QCOMPARE(lines.first(), PriceListLists::line(Record(PriceListLayout::layout(),
        card({{"Descrizione", "Birra artigianale"}, {"Prezzo", "4,0000"}, {"Tipologia", "Bevande alcoliche"},
              {"Giacenza", "12"}}))));
    QCOMPARE(search.findChild<QLabel *>(QStringLiteral("lblTrovate"))->text(),
             QStringLiteral("Il presente riepilogo contiene 1 schede."));
    // The alternative lets the run pass where no window is active and so no widget can hold focus.
    QVERIFY(search.searchField()->hasFocus() || !QApplication::activeWindow());

    // A second search with every field left empty lists all three cards.
    TfrmTrovaServizi all;
    all.show();
    clickButton(&all, QStringLiteral("btnCerca"));
    QCOMPARE(listLines(&all).size(), 3);
    QCOMPARE(all.findChild<QLabel *>(QStringLiteral("lblTrovate"))->text(),
             QStringLiteral("Il presente riepilogo contiene 3 schede."));
}

void TestPriceListScreens::searchOfAnUnreachablePriceList()
{
    // A directory in the price list's place makes the file unreachable; the search must show the
    // plain notice and stay on its search panel.
    QFile::remove(priceList());
    QVERIFY(QDir().mkpath(priceList())); // a folder where the file should be
    TfrmTrovaServizi search;
    search.show();
    clickButton(&search, QStringLiteral("btnCerca"));
    QCOMPARE(m_modal->last().kind, QStringLiteral("plain"));
    QCOMPARE(m_modal->last().text,
             QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                            "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del "
                            "programma."));
    QVERIFY(search.searchPanel()->isVisible());
}

void TestPriceListScreens::tokens_data()
{
    QTest::addColumn<QString>("token");
    // The target is held as an int so the column needs no metatype for the enum.
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("line");
    using T = PriceListPick::Target;
    QTest::newRow("editor") << "servizi" << int(T::PriceListEditor) << 0;
    QTest::newRow("receipt line 1") << "ric_01" << int(T::ReceiptLine) << 1;
    QTest::newRow("receipt line 30") << "ric_30" << int(T::ReceiptLine) << 30;
    QTest::newRow("account line 7") << "clienti_07" << int(T::AccountLine) << 7;
    QTest::newRow("no line 0") << "ric_00" << int(T::None) << 0;
    QTest::newRow("no line 31") << "clienti_31" << int(T::None) << 0;
    QTest::newRow("one digit") << "ric_7" << int(T::None) << 0;
    QTest::newRow("the customer search's token") << "ric_conto" << int(T::None) << 0;
    QTest::newRow("empty") << "" << int(T::None) << 0;
}

void TestPriceListScreens::tokens()
{
    QFETCH(QString, token);
    QFETCH(int, target);
    QFETCH(int, line);
    const PriceListPick::Destination d = PriceListPick::of(token);
    QCOMPARE(int(d.target), target);
    QCOMPARE(d.line, line);
}

void TestPriceListScreens::cardPrintAndPdf()
{
    QStringList fields;
    for (const Field &field : PriceListLayout::layout().fields()) {
        if (field.control.startsWith(u"txt"))
            fields << field.control;
    }
    const auto editor = standIn(QStringLiteral("TfrmServizi"), fields);
    // The description is printed trimmed, and the stock and reorder numbers are printed inside
    // fixed phrases.
    edit(editor.get(), QStringLiteral("txtDescrizione"))->setText(QStringLiteral("  Pensione completa  "));
    edit(editor.get(), QStringLiteral("txtGiacenza"))->setText(QStringLiteral("4"));
    edit(editor.get(), QStringLiteral("txtSottoscorta"))->setText(QStringLiteral("2"));
    {
        TfrmStampaServizi dialog(editor.get());
        QCOMPARE(dialog.windowTitle(), QStringLiteral(" Stampa scheda corrente"));
        dialog.show();
        clickButton(&dialog, QStringLiteral("btnStampa")); // the print dialog, cancelled: nothing printed, the screen closes
        // Exactly one print event is recorded for the single click.
        QCOMPARE(m_modal->ofKind(QStringLiteral("print")).size(), 1);
        QVERIFY(!dialog.isVisible());
        const Report &report = dialog.report();
        QCOMPARE(report.object(QStringLiteral("txtDescrizione")).text, QStringLiteral("Pensione completa"));
        QCOMPARE(report.object(QStringLiteral("txtGiacenza")).text, QStringLiteral("N. 4 pezzi disponibili"));
        QCOMPARE(report.object(QStringLiteral("txtSottoscorta")).text, QStringLiteral("Avviso a n. 2 pezzi rimasti"));
        QCOMPARE(report.object(QStringLiteral("txtOrdine")).text, QStringLiteral("txtOrdine"));
        // Only the footer's opening words are compared, not the date that follows them.
        QVERIFY(report.object(QStringLiteral("txtCalce")).text.startsWith(QStringLiteral("Stampa eseguita in data ")));
    }
    {
        // Cleared so the counts below see only the PDF run.
        m_modal->clear();
        TfrmStampaServizi dialog(editor.get());
        dialog.show();
        // The queued yes answers the question after the export, whether to open the file; that
        // leads to the shell event checked below.
        m_modal->answerConfirm(true);
        clickButton(&dialog, QStringLiteral("btnPDF"));
        QCOMPARE(m_modal->ofKind(QStringLiteral("confirm")).size(), 1);
        QCOMPARE(m_modal->ofKind(QStringLiteral("confirm")).first().text,
                 QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?"));
        const QString path = m_folder->file(QStringLiteral("Tariffa.pdf"));
        // value(0) yields an empty event when no shell open was recorded, so the comparison fails
        // without reading past the list.
        QCOMPARE(QUrl(m_modal->ofKind(QStringLiteral("shell")).value(0).text).toLocalFile(), path);
        QVERIFY(!dialog.isVisible());
        // The PDF is read back as text to prove the card's values were written into it.
        const QString text = pdfText(path);
        QVERIFY(text.contains(QStringLiteral("Pensione completa")));
        QVERIFY(text.contains(QStringLiteral("Avviso a n. 2 pezzi rimasti")));
    }
}

void TestPriceListScreens::cardPdfThatCannotBeWritten()
{
    // A directory named Tariffa.pdf stands where the PDF would be written, so writing fails.
    QVERIFY(QDir().mkpath(m_folder->file(QStringLiteral("Tariffa.pdf")))); // a folder in the file's place
    const auto editor = standIn(QStringLiteral("TfrmServizi"), {QStringLiteral("txtDescrizione")});
    TfrmStampaServizi dialog(editor.get());
    dialog.show();
    clickButton(&dialog, QStringLiteral("btnPDF"));
    // One event only: the error naming the file, with no success confirmation after it; the dialog
    // stays open.
    QCOMPARE(m_modal->events().size(), 1);
    QCOMPARE(m_modal->last().kind, QStringLiteral("error"));
    QVERIFY(m_modal->last().text.contains(QStringLiteral("Tariffa.pdf")));
    QVERIFY(dialog.isVisible());
}

void TestPriceListScreens::exportGrid()
{
    TfrmExpServizi screen;
    QCOMPARE(screen.windowTitle(), QStringLiteral(" Esporta tariffario prodotti e servizi in Microsoft Excel"));
    screen.show();
    const QTableView *grid = screen.grid();
    const QList<QPair<QString, int>> expected = {
        {"N.", 60}, {"Descrizione prodotto o servizio", 300}, {"Prezzo", 120}, {"Tipologia", 200},
        {"Tempi e orari di erogazione", 300}, {"Supplementi", 300}, {"Personale addetto", 300}, {"Note", 300},
        {"Marca e modello", 250}, {"Collocazione in magazzino", 250}, {"Giacenza", 180}, {"Costo", 120},
        {"Valore (costo x giacenza)", 180}, {"Fornitore", 250}, {"Modalità ordine merce", 300}};
    // Fifteen columns, each checked for its header text and its width in pixels.
    QCOMPARE(grid->model()->columnCount(), expected.size());
    for (int c = 0; c < expected.size(); ++c) {
        QCOMPARE(grid->model()->headerData(c, Qt::Horizontal).toString(), expected.at(c).first);
        QCOMPARE(grid->horizontalHeader()->sectionSize(c), expected.at(c).second);
    }
    QCOMPARE(grid->model()->rowCount(), 3);
    QCOMPARE(grid->model()->index(2, 0).data().toString(), QStringLiteral("3"));
    // Row 1 column 2 keeps the price as stored, "4,0000", and is not reformatted; column 13 is the
    // supplier.
    QCOMPARE(grid->model()->index(1, 2).data().toString(), QStringLiteral("4,0000"));
    QCOMPARE(grid->model()->index(1, 13).data().toString(), QStringLiteral("Birrificio Rossi"));

    QVERIFY(checkHints(&screen, {{"cmdEsporta", "Esporta l'archivio in formato Microsoft Excel."},
                                 {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
                                 {"cmdEsci", "Esci da questo ambiente di lavoro."}}));

    // The yes goes to the first question, the export one whose text is checked at the end; the no
    // waits for a second question.
    m_modal->answerConfirm(true);
    m_modal->answerConfirm(false);
    QCOMPARE(screen.exportGrid(), ExportDialogue::Outcome::Written);
    QList<QStringList> rows;
    // The expected file is rendered from the same rows by the export description, so the bytes
    // compare with its own output.
    PriceListExport::description().readRows(priceList(), rows);
    QCOMPARE(m_folder->read(QStringLiteral("Magazzino.xls")), Spreadsheet::document(PriceListExport::description().sheet(rows)));
    QCOMPARE(m_modal->ofKind(QStringLiteral("confirm")).first().text,
             QStringLiteral("L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di "
                            "schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?"));
}

// Opening the screen recreates the missing price list empty, and the grid still shows ten rows.
void TestPriceListScreens::exportOfAnEmptyPriceList()
{
    QFile::remove(priceList());
    TfrmExpServizi screen;
    screen.show();
    QVERIFY(QFile::exists(priceList())); // created empty, as every screen of the price list does
    QCOMPARE(screen.grid()->model()->rowCount(), 10);
    m_modal->answerConfirm(true);
    QCOMPARE(screen.exportGrid(), ExportDialogue::Outcome::Written);
    const QByteArray bytes = m_folder->read(QStringLiteral("Magazzino.xls"));
    // Eleven <tr> rows, one more than the grid's ten; the 140 empty text cells are ten rows of
    // fourteen.
    QCOMPARE(bytes.count("<tr>"), 11);
    QCOMPARE(bytes.count("<td style=\"text-align: left; mso-number-format:\\@;\" sdnum=\"1040;0;@\"></td>"), 140);
}

QTEST_MAIN(TestPriceListScreens)
#include "tst_pricelistscreens.moc"
