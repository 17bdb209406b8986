/*
 * Exercises the screen that lists a receipt archive in a grid and exports it as table markup to
 * Archivio_Ricevute.xls. Each test builds its archive in a temporary folder and points the screen
 * at it, either with setArchivePath or through the receipt editor's lblFile. It then lets show or
 * fillGrid read the archive into the grid. The answers to the screen's questions are queued on a
 * RecordingModal before exportGrid runs: the first accepts the export, the second decides whether
 * the written file is opened. The recorded events then show which dialogs appeared.
 */
#include "base/screens.h"
#include "output/spreadsheetexport.h"
#include "receipts/receiptexport.h"
#include "receipts/tfrmexpricevute.h"
#include "receipts/tfrmricevute.h"
#include "storage/receiptlayout.h"
#include "storage/recordfile.h"
#include "support/hintchecker.h"
#include "support/recordingmodal.h"
#include "support/testfolder.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTest>

namespace {

// Opens the archive, creating it if absent, and appends one record with only the number, province
// and note set, so repeated calls build an archive in call order. The note's outer blanks and
// markup characters let the tests check trimming in the grid and escaping in the export.
void appendReceipt(const QString &path, const QString &number, const QString &province)
{
    Record record(ReceiptLayout::layout());
    record.setText(ReceiptLayout::NumRic, number);
    record.setText(ReceiptLayout::ProvCliente, province);
    record.setText(ReceiptLayout::Note, QStringLiteral("  <nota> & altro  "));
    RecordFile file(ReceiptLayout::RecordSize);
    file.openOrCreate(path);
    file.append(record.bytes());
    file.close();
}

// Display text of one grid cell; an empty cell gives an empty string.
QString cell(const QTableView *grid, int row, int column)
{
    return grid->model()->index(row, column).data().toString();
}

} // namespace

class TestTfrmExpRicevute : public QObject
{
    Q_OBJECT
private slots:
    void gridColumns();
    void emptyArchiveShowsAndExportsTenEmptyRows();
    void archiveOfThreeReceipts();
    void exportFailureWhereAFolderStands();
    void stoppedReadingExportsNothing_data();
    void stoppedReadingExportsNothing();
    void archiveOfTheEditorAndGuide();
    void hints();
};

// Checks the title, the size and all 20 grid columns: object names, header captions and widths in
// pixels, column by column.
void TestTfrmExpRicevute::gridColumns()
{
    TfrmExpRicevute screen;
    QCOMPARE(screen.windowTitle(), QStringLiteral(" Esporta archivio ricevute in Microsoft Excel"));
    QCOMPARE(screen.size(), QSize(862, 560));
    const QTableView *grid = screen.findChild<QTableView *>(QStringLiteral("grdRecords"));
    QVERIFY(grid);
    const QStringList names = screen.gridColumnNames();
    QCOMPARE(names.size(), 20);
    QCOMPARE(names.first(), QStringLiteral("colNum"));
    QCOMPARE(names.at(9), QStringLiteral("colProvCliente"));
    QCOMPARE(names.last(), QStringLiteral("colSaldata"));
    const QList<QPair<QString, int>> expected = {
        {"N.", 60}, {"Ricevuta n.", 150}, {"Data emissione", 120}, {"Camera n.", 200}, {"Data arrivo", 120},
        {"Data partenza", 120}, {"Cognome e nome Cliente", 250}, {"Via e numero civico", 250},
        {"Città di residenza", 250}, {"Prov.", 80}, {"Partita IVA", 200}, {"Codice fiscale", 200}, {"Note", 350},
        {"Tot. corrispettivi", 180}, {"Acconti", 180}, {"Tassa soggiorno", 180}, {"Giorni permanenza", 120},
        {"Tot. tassa soggiorno", 180}, {"Totale saldato", 180}, {"Saldata", 80}};
    QCOMPARE(grid->model()->columnCount(), expected.size());
    for (int c = 0; c < expected.size(); ++c) {
        QCOMPARE(grid->model()->headerData(c, Qt::Horizontal).toString(), expected.at(c).first);
        QCOMPARE(grid->horizontalHeader()->sectionSize(c), expected.at(c).second);
    }
}

// An archive with no records still shows ten blank rows, and exporting writes them.
void TestTfrmExpRicevute::emptyArchiveShowsAndExportsTenEmptyRows()
{
    TestFolder folder;
    auto *modal = RecordingModal::install();
    TfrmExpRicevute screen;
    screen.setArchivePath(folder.file(QStringLiteral("2025.ric")));
    screen.show();
    QVERIFY(QFile::exists(folder.file(QStringLiteral("2025.ric")))); // opened or created
    QCOMPARE(screen.grid()->model()->rowCount(), 10);
    QCOMPARE(cell(screen.grid(), 0, 0), QString());
    QCOMPARE(cell(screen.grid(), 9, 1), QString());

    // Yes to the export, no to opening the file, hence Written rather than Opened.
    modal->answerConfirm(true);
    modal->answerConfirm(false);
    QCOMPARE(screen.exportGrid(), ExportDialogue::Outcome::Written);
    const QByteArray bytes = folder.read(QStringLiteral("Archivio_Ricevute.xls"));
    // The file must match what the export builds from an empty receipt list.
    QCOMPARE(bytes, Spreadsheet::document(ReceiptExport::sheet({})));
    // 11 rows are the header plus ten blank ones; 190 empty cells are 10 rows by 19 columns, the
    // grid's 20 less the running number, which is not exported.
    QCOMPARE(bytes.count("<tr>"), 11);
    QCOMPARE(bytes.count("<td style=\"text-align: left; mso-number-format:\\@;\" sdnum=\"1040;0;@\"></td>"), 190);
}

// Three receipts give exactly three rows, with no blank padding.
void TestTfrmExpRicevute::archiveOfThreeReceipts()
{
    TestFolder folder;
    auto *modal = RecordingModal::install();
    const QString path = folder.file(QStringLiteral("2024.ric"));
    appendReceipt(path, QStringLiteral("1"), QStringLiteral("BG"));
    appendReceipt(path, QStringLiteral("2"), QStringLiteral("MI"));
    appendReceipt(path, QStringLiteral("3"), QStringLiteral("FC"));
    TfrmExpRicevute screen;
    screen.setArchivePath(path);
    screen.show();
    const QTableView *grid = screen.grid();
    QCOMPARE(grid->model()->rowCount(), 3);
    for (int r = 0; r < 3; ++r) {
        // Column 0 is the running number and column 1 the receipt number; both run 1 to 3 here
        // because the receipts were numbered in append order.
        QCOMPARE(cell(grid, r, 0), QString::number(r + 1));
        QCOMPARE(cell(grid, r, 1), QString::number(r + 1));
    }
    QCOMPARE(cell(grid, 2, 9), QStringLiteral("FC"));
    // Column 12 holds the note trimmed, with its markup characters shown as they are.
    QCOMPARE(cell(grid, 0, 12), QStringLiteral("<nota> & altro"));

    // Both answers yes: the file is written and then opened, which the modal records as one shell
    // event.
    modal->answerConfirm(true);
    modal->answerConfirm(true);
    QCOMPARE(screen.exportGrid(), ExportDialogue::Outcome::Opened);
    const QByteArray bytes = folder.read(QStringLiteral("Archivio_Ricevute.xls"));
    // Header plus three rows.
    QCOMPARE(bytes.count("<tr>"), 4);
    // The running number is not exported: each row starts with the receipt number.
    QVERIFY(bytes.contains("</tr><tr><td style=\"text-align: left; mso-number-format:\\@;\" sdnum=\"1040;0;@\">1</td>"
                           "<td style=\"text-align: left; mso-number-format:\\@;\" sdnum=\"1040;0;@\"></td>"));
    // In the file the note's markup characters are escaped.
    QVERIFY(bytes.contains("&lt;nota&gt; &amp; altro"));
    QCOMPARE(modal->ofKind(QStringLiteral("shell")).size(), 1);
    QVERIFY(screen.isVisible()); // the screen stays open
}

// A folder carrying the export file's name makes the write fail; the screen returns Failed and
// shows a plain message that starts with the warning text.
void TestTfrmExpRicevute::exportFailureWhereAFolderStands()
{
    TestFolder folder;
    auto *modal = RecordingModal::install();
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Archivio_Ricevute.xls")));
    TfrmExpRicevute screen;
    screen.setArchivePath(folder.file(QStringLiteral("2024.ric")));
    screen.show();
    modal->answerConfirm(true);
    modal->answerConfirm(true);
    QCOMPARE(screen.exportGrid(), ExportDialogue::Outcome::Failed);
    QCOMPARE(modal->last().kind, QStringLiteral("plain"));
    QVERIFY(modal->last().text.startsWith(QStringLiteral("Attenzione: il sistema non permette di esportare i dati.")));
}

// Each row names the progress report at which fillGrid's callback says stop. The rows read equal
// that report, and only a stop at the last record, 600, leaves the grid complete and exportable.
void TestTfrmExpRicevute::stoppedReadingExportsNothing_data()
{
    QTest::addColumn<qint64>("stopAt"); // the progress report that says stop; 0 for none
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("exported");
    QTest::newRow("stopped early") << qint64(256) << 256 << false;
    QTest::newRow("stopped later") << qint64(512) << 512 << false;
    QTest::newRow("stopped once all is read") << qint64(600) << 600 << true;
    QTest::newRow("read to the end") << qint64(0) << 600 << true;
}

void TestTfrmExpRicevute::stoppedReadingExportsNothing()
{
    QFETCH(qint64, stopAt);
    QFETCH(int, rows);
    QFETCH(bool, exported);
    TestFolder folder;
    auto *modal = RecordingModal::install();
    const QString path = folder.file(QStringLiteral("2024.ric"));
    Record record(ReceiptLayout::layout());
    QByteArray all;
    // 600 records that differ only in NumRic, 1 to 600; the reused record keeps every other field
    // empty.
    for (int i = 1; i <= 600; ++i) {
        record.setText(ReceiptLayout::NumRic, QString::number(i));
        all += record.bytes();
    }
    folder.write(QStringLiteral("2024.ric"), all);
    // An earlier export, which a refused export must leave untouched.
    folder.write(QStringLiteral("Archivio_Ricevute.xls"), "earlier export");

    TfrmExpRicevute screen;
    screen.setArchivePath(path);
    // The callback returns false only when the count done equals stopAt, so 256 ends reading after
    // 256 records.
    screen.fillGrid([stopAt](qint64 done, qint64) { return done != stopAt; });
    // The grid shows the receipts read, numbered, and no empty row after them.
    QCOMPARE(screen.grid()->model()->rowCount(), rows);
    QCOMPARE(cell(screen.grid(), rows - 1, 0), QString::number(rows));
    QCOMPARE(cell(screen.grid(), rows - 1, 1), QString::number(rows));
    // gridComplete is true only when all 600 records were read.
    QCOMPARE(screen.gridComplete(), exported);

    // These answers serve the complete cases; with an incomplete grid no question is asked, so
    // they stay unused.
    modal->answerConfirm(true);
    modal->answerConfirm(false);
    const ExportDialogue::Outcome outcome = screen.exportGrid();
    if (exported) {
        QCOMPARE(outcome, ExportDialogue::Outcome::Written);
        // 601 rows: the header plus 600 receipts.
        QCOMPARE(folder.read(QStringLiteral("Archivio_Ricevute.xls")).count("<tr>"), 601);
        return;
    }
    // Nothing asked, nothing written, the warning says why.
    QCOMPARE(outcome, ExportDialogue::Outcome::Declined);
    // The incomplete-grid warning is the only event.
    QCOMPARE(modal->events().size(), 1);
    QCOMPARE(modal->last().kind, QStringLiteral("warning"));
    QCOMPARE(modal->last().text, screen.incompleteMessage());
    QCOMPARE(folder.read(QStringLiteral("Archivio_Ricevute.xls")), QByteArray("earlier export"));
}

// The export screen opened from the receipt editor takes its archive path from the editor's
// lblFile label, which is created here if the editor has none.
void TestTfrmExpRicevute::archiveOfTheEditorAndGuide()
{
    TestFolder folder;
    auto *modal = RecordingModal::install();
    Screens screens(ScreenFactories().add<TfrmRicevute>().add<TfrmExpRicevute>());
    // The archive open in the receipt editor is the one in its hidden lblFile.
    QWidget *editor = screens.work(QStringLiteral("TfrmRicevute"));
    QVERIFY(editor);
    QLabel *lblFile = editor->findChild<QLabel *>(QStringLiteral("lblFile"));
    if (!lblFile) {
        lblFile = new QLabel(editor);
        lblFile->setObjectName(QStringLiteral("lblFile"));
    }
    const QString path = folder.file(QStringLiteral("2024.ric"));
    lblFile->setText(path);
    appendReceipt(path, QStringLiteral("7"), QStringLiteral("BG"));

    // Created with the editor as parent, the dialog must already report the editor's archive path.
    QDialog *dialog = screens.createDialog(QStringLiteral("TfrmExpRicevute"), editor);
    auto *screen = qobject_cast<TfrmExpRicevute *>(dialog);
    QVERIFY(screen);
    QCOMPARE(screen->archivePath(), path);
    bool checked = false;
    // Runs while runDialog shows the screen: the grid holds the single receipt 7, and clicking
    // cmdGuida opens the guide; checked proves the callback ran.
    modal->onDialog([&checked](QDialog *shown) {
        auto *exp = qobject_cast<TfrmExpRicevute *>(shown);
        QVERIFY(exp);
        QCOMPARE(exp->grid()->model()->rowCount(), 1);
        QCOMPARE(cell(exp->grid(), 0, 1), QStringLiteral("7"));
        // The guide opens over the export screen.
        auto *guide = exp->findChild<QWidget *>(QStringLiteral("cmdGuida"));
        QTest::mouseClick(guide, Qt::LeftButton);
        checked = true;
    });
    Screens::runDialog(dialog);
    QVERIFY(checked);
    const auto dialogs = modal->ofKind(QStringLiteral("dialog"));
    // Two dialogs recorded: the export screen, then the guide.
    QCOMPARE(dialogs.size(), 2);
    QCOMPARE(dialogs.at(1).detail, QStringLiteral("TfrmGuida"));
}

// Checks the info panel text and each button's tooltip.
void TestTfrmExpRicevute::hints()
{
    TfrmExpRicevute screen;
    auto *info = screen.findChild<QLabel *>(QStringLiteral("panInfo"));
    QVERIFY(info);
    QCOMPARE(info->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
    checkHints(&screen, {{"cmdEsporta", "Esporta l'archivio in formato Microsoft Excel."},
                         {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
                         {"cmdEsci", "Esci da questo ambiente di lavoro."}});
}

QTEST_MAIN(TestTfrmExpRicevute)
#include "tst_tfrmexpricevute.moc"
