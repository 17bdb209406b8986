/*
 * Tests the receipt search dialog, the unpaid list and the monthly, quarterly and annual
 * summaries, all built through a Screens registry from one factory per screen. init makes a
 * temporary folder, installs a RecordingModal so message boxes are recorded, opens the editor
 * screen "TfrmRicevute", adds any control the receipt layout names but the editor lacks, and
 * writes a 2016 archive of three receipts. Each test opens a screen with the editor as parent and
 * drives it through object names with child and click. It then checks the list lines, counts,
 * totals, and the message boxes the recorder caught. cleanup drops the screens, then the recorder,
 * then the folder.
 */
#include "receiptfixture.h"

#include "base/screens.h"
#include "receipts/tfrmricevute.h"
#include "receipts/tfrmriepiloghi.h"
#include "receipts/tfrmsospese.h"
#include "receipts/tfrmtrovaricevute.h"
#include "storage/recordlayout.h"
#include "support/listdriver.h"
#include "support/recordingmodal.h"
#include "support/testfolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// Searches every descendant of the screen, not only direct children, and returns null when no
// widget of type T has that name; callers that dereference the result at once rely on the control
// existing.
template<class T> T *child(QWidget *screen, const QString &name)
{
    return screen->findChild<T *>(name);
}

// QVERIFY2 returns only from this helper when the button is missing, so the calling test keeps
// running after the failure is logged.
void click(QWidget *screen, const char *name)
{
    auto *button = child<QPushButton>(screen, QString::fromLatin1(name));
    QVERIFY2(button, name);
    button->click();
}

// The summary screens with their printed title and extra lines in reach.
struct Mensile : TfrmRiepMensile
{
    using PeriodSummaryScreen::extraPrintLines;
    using PeriodSummaryScreen::printTitle;
};

} // namespace

// Every field is rebuilt by init and torn down by cleanup, so each test starts from the same
// three-receipt archive with no recorded messages.
class TestReceiptListScreens : public QObject
{
    Q_OBJECT

private:
    // Holds the 2016 archive and any blocking folders a test creates; it is released last in
    // cleanup, after nothing uses the archive.
    std::unique_ptr<TestFolder> m_folder;
    // Owns the screens created from the factories, including the editor that m_editor points into.
    std::unique_ptr<Screens> m_screens;
    // Set by RecordingModal::install in init and detached with Modal::install(nullptr) in cleanup;
    // tests read the message boxes it recorded.
    RecordingModal *m_modal = nullptr;
    // The work screen "TfrmRicevute", used as parent of every dialog; the tests show dialogs
    // taking the archive path and year from its lblFile and lblAnno labels and loading picked
    // receipts into its controls.
    QWidget *m_editor = nullptr;
    // Path of 2016.ric in the temporary folder, which holds receipts 1–3 after init.
    QString m_archive;

    // Points the screens at an archive: a changed year (e.g. 2017 or 2020 with the 2016 file)
    // gives empty periods, and a folder in place of the file gives an access error.
    void setEditorArchive(const QString &path, const QString &year)
    {
        child<QLabel>(m_editor, QStringLiteral("lblFile"))->setText(path);
        child<QLabel>(m_editor, QStringLiteral("lblAnno"))->setText(year);
    }
    QString editorText(const QString &control)
    {
        QWidget *w = child<QWidget>(m_editor, control);
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            return edit->text();
        if (auto *label = qobject_cast<QLabel *>(w))
            return label->text();
        return QStringLiteral("<none>");
    }
    // The editor's paid box; loading a receipt flagged "No" unchecks it.
    QCheckBox *paidBox() { return child<QCheckBox>(m_editor, QStringLiteral("chkSaldata")); }
    // Opens and runs a summary; the caller owns the returned dialog.
    PeriodSummaryScreen *runSummary(const QString &screen, int index);

private slots:
    void init();
    void cleanup();

    void searchPanelFieldsAndEnterOrder();
    void searchListsAndCounts();
    void searchOfAnUnreachableArchive();
    void loadingTheLaterOfTwoEqualLines_data();
    void loadingTheLaterOfTwoEqualLines();
    void unpaidList();
    void monthlySummary();
    void quarterlySummaryOfAnotherYear();
    void summariesOfShortDates_data();
    void summariesOfShortDates();
    void summariesWithUnreadableFigures_data();
    void summariesWithUnreadableFigures();
    void findOnAnEmptySummary();
};

// Runs before every test, so appendReceipts in a test adds to a fresh three-receipt archive and
// archive positions start from 4.
void TestReceiptListScreens::init()
{
    m_folder = std::make_unique<TestFolder>();
    // Installed before any screen exists so that every message box from the screens is recorded,
    // not shown.
    m_modal = RecordingModal::install();
    m_screens = std::make_unique<Screens>(ScreenFactories()
                                              .add<TfrmRicevute>()
                                              .add<TfrmTrovaRicevute>()
                                              .add<TfrmSospese>()
                                              .add<TfrmRiepMensile>()
                                              .add<TfrmRiepTrimestrale>()
                                              .add<TfrmRiepAnnuale>());
    // The editor must exist before the loop below, which fills in its missing controls.
    m_editor = m_screens->work(QStringLiteral("TfrmRicevute"));
    QVERIFY(m_editor);
    // The editor's controls as the receipt layout names them; added here when
    // the editor in the build does not have them.
    const RecordLayout &layout = ReceiptLayout::layout();
    // Control types follow the editor: chkSaldata a check box for paidBox, the three totals
    // labels, everything else line edits, all read back by editorText.
    for (int i = 0; i < layout.fieldCount(); ++i) {
        const QString control = layout.field(i).control;
        if (child<QWidget>(m_editor, control))
            continue;
        QWidget *w = nullptr;
        if (control == u"chkSaldata")
            w = new QCheckBox(m_editor);
        else if (control == u"txtTotCorrispettivi" || control == u"txtTotTassa" || control == u"txtTotale")
            w = new QLabel(m_editor);
        else
            w = new QLineEdit(m_editor);
        w->setObjectName(control);
    }
    // Position, archive path and year labels; lblPosizione shows the archive position of the
    // receipt last loaded.
    for (const char *name : {"lblPosizione", "lblFile", "lblAnno"}) {
        if (!child<QLabel>(m_editor, QString::fromLatin1(name)))
            (new QLabel(m_editor))->setObjectName(QString::fromLatin1(name));
    }
    // Receipts 1 and 2 fall in March (1 unpaid "No", 2 paid "Sì"), receipt 3 in April with no flag
    // at all; March sums are 12,50 takings, 0,50 deposits, 1,00 tax, 13,00 settled.
    m_archive = m_folder->file(QStringLiteral("2016.ric"));
    setEditorArchive(m_archive, QStringLiteral("2016"));
    appendReceipts(m_archive,
                   {
                       receipt({{"NumRic", "1"}, {"Data", "15/03/2016"}, {"Cliente", "Rossi Mario"}, {"Camera", "12"},
                                {"TotCorrispettivi", "10,50"}, {"Acconti", "0,00"}, {"TotTassa", "0,00"},
                                {"Totale", "10,50"}, {"Saldata", "No"}}),
                       receipt({{"NumRic", "2"}, {"Data", "20/03/2016"}, {"Cliente", "ROSSINI"}, {"Camera", "7"},
                                {"TotCorrispettivi", "2"}, {"Acconti", "0,50"}, {"TotTassa", "1,00"},
                                {"Totale", "2,50"}, {"Saldata", "Sì"}}),
                       receipt({{"NumRic", "3"}, {"Data", "01/04/2016"}, {"Cliente", "Bianchi"}, {"Camera", "12"},
                                {"TotCorrispettivi", "5,00"}, {"Acconti", "0,00"}, {"TotTassa", "0,00"},
                                {"Totale", "5,00"}}),
                   });
}

// Screens are dropped while the recorder is still installed, then the recorder is detached, then
// the folder and archive are removed.
void TestReceiptListScreens::cleanup()
{
    m_screens.reset();
    Modal::install(nullptr);
    m_folder.reset();
}

// The dialog must be the active window for focus to exist; QTRY_COMPARE waits for the first field
// to take it, then Return walks the ten fields and wraps from txtNote back to txtNumRic.
void TestReceiptListScreens::searchPanelFieldsAndEnterOrder()
{
    QDialog *dlg = m_screens->createDialog(QStringLiteral("TfrmTrovaRicevute"), m_editor, QStringLiteral("ricevute"));
    // Owning the dialog here deletes it when the test returns, even after a failed check.
    std::unique_ptr<QDialog> guard(dlg);
    dlg->show();
    QApplication::setActiveWindow(dlg);
    QVERIFY(QTest::qWaitForWindowActive(dlg));
    QCOMPARE(dlg->size(), QSize(862, 560));
    QVERIFY(child<QWidget>(dlg, QStringLiteral("panAvvio"))->isVisible());
    QVERIFY(!child<QWidget>(dlg, QStringLiteral("panContainer"))->isVisible());
    const QStringList order = {"txtNumRic", "txtData", "txtCliente", "txtCittaCliente", "txtIvaCliente",
                               "txtCodFiscCliente", "txtArrivo", "txtPartenza", "txtCamera", "txtNote", "txtNumRic"};
    QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), order.at(0));
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), order.at(i));
    }
}

// "ross" matches both "Rossi Mario" and "ROSSINI", so the match ignores case and looks inside the
// name; a note of only spaces leaves the result at 2 receipts.
void TestReceiptListScreens::searchListsAndCounts()
{
    QDialog *dlg = m_screens->createDialog(QStringLiteral("TfrmTrovaRicevute"), m_editor, QStringLiteral("ricevute"));
    std::unique_ptr<QDialog> guard(dlg);
    dlg->show();
    child<QLineEdit>(dlg, QStringLiteral("txtCliente"))->setText(QStringLiteral("ross"));
    child<QLineEdit>(dlg, QStringLiteral("txtNote"))->setText(QStringLiteral("   "));
    click(dlg, "btnCerca");
    QCOMPARE(child<QLabel>(dlg, QStringLiteral("lblConta"))->text(), QStringLiteral("1"));
    QVERIFY(!child<QWidget>(dlg, QStringLiteral("panAvvio"))->isVisible());
    QVERIFY(child<QWidget>(dlg, QStringLiteral("panContainer"))->isVisible());
    const QStringList lines = listLines(dlg);
    QCOMPARE(lines.size(), 2);
    // Fixed-width line: number, date, guest, tax code, arrival, departure, then the total with the
    // euro sign.
    QCOMPARE(lines.at(0), QStringLiteral("Ric. n. 1                 Data: 15/03/2016  Rossi Mario                       C.F.                   Da:             A:             Totale: € 10,50"));
    QCOMPARE(child<QLabel>(dlg, QStringLiteral("lblTrovate"))->text(),
             QStringLiteral("Il presente riepilogo contiene 2 schede."));
    // A successful search shows no message box.
    QVERIFY(m_modal->events().isEmpty());
}

// A directory at the archive's path makes the archive unreadable: one plain message with
// archiveAccessMessage, and the start panel stays up with no list.
void TestReceiptListScreens::searchOfAnUnreachableArchive()
{
    const QString blocked = m_folder->file(QStringLiteral("2017.ric"));
    QVERIFY(QDir().mkpath(blocked));
    setEditorArchive(blocked, QStringLiteral("2017"));
    QDialog *dlg = m_screens->createDialog(QStringLiteral("TfrmTrovaRicevute"), m_editor, QStringLiteral("ricevute"));
    std::unique_ptr<QDialog> guard(dlg);
    dlg->show();
    click(dlg, "btnCerca");
    QCOMPARE(m_modal->ofKind(QStringLiteral("plain")).size(), 1);
    QCOMPARE(m_modal->last().text, archiveAccessMessage());
    QVERIFY(child<QWidget>(dlg, QStringLiteral("panAvvio"))->isVisible());
}

// The unpaid list starts with receipt 1 (the only "No" of the three), so the equal pair is at rows
// 1–2; a search for "neri" lists only the pair at rows 0–1.
void TestReceiptListScreens::loadingTheLaterOfTwoEqualLines_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("loads");
    // With token "altro" the search dialog closes on the double-click but loads nothing into the
    // editor.
    QTest::addColumn<int>("row"); // of the first of the two equal lines
    QTest::newRow("search from the editor") << "TfrmTrovaRicevute" << "ricevute" << true << 0;
    QTest::newRow("search with another token") << "TfrmTrovaRicevute" << "altro" << false << 0;
    QTest::newRow("unpaid list") << "TfrmSospese" << "" << true << 1;
}

// Double-clicking the first of two identical lines must load the later receipt: position 5 is the
// second appended (three from init plus two), shown by note "seconda" and its extra fields.
void TestReceiptListScreens::loadingTheLaterOfTwoEqualLines()
{
    QFETCH(QString, screen);
    QFETCH(QString, token);
    QFETCH(bool, loads);
    QFETCH(int, row);
    // Two unpaid receipts with the same list line, then one whose flag is
    // neither "Sì" nor "No" (which leaves the paid box alone).
    appendReceipts(m_archive, {
                                  receipt({{"NumRic", "9"}, {"Data", "01/05/2016"}, {"Cliente", "Neri"},
                                           {"Note", "prima"}, {"Saldata", "No"}}),
                                  receipt({{"NumRic", "9"}, {"Data", "01/05/2016"}, {"Cliente", "Neri"},
                                           {"Note", "seconda"}, {"Ditta", "Hotel Sole"}, {"Desc30", "Cena"},
                                           {"Prezzo30", "30,00"}, {"Totale", "30,00"}, {"Saldata", "No"}}),
                              });
    // Checked beforehand so that loading a "No" receipt visibly unchecks it, while a dialog that
    // loads nothing leaves it checked.
    paidBox()->setChecked(true);
    QDialog *dlg = m_screens->createDialog(screen, m_editor, token);
    // The dialog may delete itself when it closes; QPointer then turns null and the final delete
    // does nothing.
    QPointer<QDialog> guard(dlg);
    dlg->show();
    if (screen == u"TfrmTrovaRicevute") {
        child<QLineEdit>(dlg, QStringLiteral("txtCliente"))->setText(QStringLiteral("neri"));
        click(dlg, "btnCerca");
    }
    // Two lines for the search (the pair), three for the unpaid list (receipt 1 plus the pair).
    QCOMPARE(listLines(dlg).size(), row + 2);
    QCOMPARE(listLines(dlg).at(row), listLines(dlg).at(row + 1));
    doubleClickLine(dlg, row);
    QVERIFY(!dlg->isVisible());
    if (!loads) {
        QCOMPARE(editorText(QStringLiteral("txtNote")), QString());
        QVERIFY(paidBox()->isChecked());
    } else {
        QCOMPARE(editorText(QStringLiteral("lblPosizione")), QStringLiteral("5"));
        QCOMPARE(editorText(QStringLiteral("txtNote")), QStringLiteral("seconda"));
        QCOMPARE(editorText(QStringLiteral("txtDitta")), QStringLiteral("Hotel Sole"));
        QCOMPARE(editorText(QStringLiteral("txtDesc30")), QStringLiteral("Cena"));
        QCOMPARE(editorText(QStringLiteral("txtPrezzo30")), QStringLiteral("30,00"));
        QCOMPARE(editorText(QStringLiteral("txtTotale")), QStringLiteral("30,00"));
        QCOMPARE(editorText(QStringLiteral("txtCliente")), QStringLiteral("Neri"));
        QVERIFY(!paidBox()->isChecked());
    }
    delete guard.data();
}

// Opened without a token; receipt 2 ("Sì") and receipt 3 (no flag) are left out, leaving receipt 1
// alone.
void TestReceiptListScreens::unpaidList()
{
    QDialog *dlg = m_screens->createDialog(QStringLiteral("TfrmSospese"), m_editor);
    std::unique_ptr<QDialog> guard(dlg);
    dlg->show();
    const QStringList lines = listLines(dlg);
    QCOMPARE(lines.size(), 1); // "Sì" and the empty flag are not listed
    QVERIFY(lines.at(0).startsWith(QStringLiteral("Ric. n. 1 ")));
    QCOMPARE(dlg->size(), QSize(862, 560));
    // Loading the receipt ticks the box back off from "No".
    paidBox()->setChecked(true);
    doubleClickLine(dlg, 0);
    // Receipt 1 sits at archive position 1.
    QCOMPARE(editorText(QStringLiteral("lblPosizione")), QStringLiteral("1"));
    QVERIFY(!paidBox()->isChecked());
}

// Built directly rather than through Screens, yet it already shows the year 2016.
void TestReceiptListScreens::monthlySummary()
{
    Mensile screen;
    QCOMPARE(child<QLabel>(&screen, QStringLiteral("lblAnno"))->text(), QStringLiteral("2016"));
    screen.show();
    auto *choice = child<QComboBox>(&screen, QStringLiteral("cboSelezione"));
    // Twelve months starting at GENNAIO; index 2 chooses March.
    QCOMPARE(choice->count(), 12);
    QCOMPARE(choice->currentText(), QStringLiteral("GENNAIO"));
    choice->setCurrentIndex(2);
    click(&screen, "btnVisualizza");
    QVERIFY(!child<QWidget>(&screen, QStringLiteral("panSelezione"))->isVisible());
    QVERIFY(child<QWidget>(&screen, QStringLiteral("panContainer"))->isVisible());
    QCOMPARE(screen.heading()->text(), QStringLiteral("Ricevute emesse nel mese di marzo 2016"));
    QCOMPARE(listLines(&screen).size(), 2); // the unpaid one included
    // Receipt 2's takings "2" are shown as stored, not reformatted to "2,00".
    QVERIFY(listLines(&screen).at(1).endsWith(QStringLiteral("  Tot. corr. € 2")));
    QCOMPARE(screen.countLine()->text(), QStringLiteral("Il presente riepilogo contiene 2 ricevute."));
    // Sums of receipts 1 and 2: 10,50 + 2 = 12,50 takings, 0 + 0,50 = 0,50 deposits, 0 + 1,00 =
    // 1,00 tax, 10,50 + 2,50 = 13,00 settled.
    QCOMPARE(child<QLabel>(&screen, QStringLiteral("lblTotImponibile"))->text(), QStringLiteral("€ 12,50"));
    QCOMPARE(child<QLabel>(&screen, QStringLiteral("lblTotImposta"))->text(), QStringLiteral("€ 0,50"));
    QCOMPARE(child<QLabel>(&screen, QStringLiteral("lblTotEsente"))->text(), QStringLiteral("€ 1,00"));
    QCOMPARE(child<QLabel>(&screen, QStringLiteral("lblTotale"))->text(), QStringLiteral("€ 13,00"));
    // The print title is the heading with "Tipologia riepilogo: " in front.
    QCOMPARE(screen.printTitle(), QStringLiteral("Tipologia riepilogo: Ricevute emesse nel mese di marzo 2016"));
    QCOMPARE(screen.extraPrintLines(), (QStringList{"--------------------------",
                                                    "TOT. CORRISPETTIVI:     € 12,50",
                                                    "Acconti:                € 0,50",
                                                    "Tot. tassa soggiorno:   € 1,00",
                                                    "Totale saldato:         € 13,00"}));
    QVERIFY(child<QPushButton>(&screen, QStringLiteral("btnEsci")));
    QCOMPARE(child<QPushButton>(&screen, QStringLiteral("btnStampa"))->text(), QStringLiteral("Stampa riepilogo"));
}

// The year is switched to 2017 while the 2016 file stays in place, so the first quarter (index 0)
// finds none of its receipts.
void TestReceiptListScreens::quarterlySummaryOfAnotherYear()
{
    setEditorArchive(m_archive, QStringLiteral("2017"));
    QDialog *dlg = m_screens->createDialog(QStringLiteral("TfrmRiepTrimestrale"), m_editor);
    std::unique_ptr<QDialog> guard(dlg);
    dlg->show();
    QCOMPARE(child<QComboBox>(dlg, QStringLiteral("cboSelezione"))->count(), 4);
    click(dlg, "btnVisualizza");
    // createDialog returns the summary screen as a QDialog; the cast relies on it being a
    // PeriodSummaryScreen.
    auto *screen = static_cast<PeriodSummaryScreen *>(dlg);
    QCOMPARE(screen->heading()->text(),
             QStringLiteral("Ricevute emesse nel trimestre di gennaio, febbraio, marzo 2017"));
    QVERIFY(listLines(dlg).isEmpty());
    QCOMPARE(screen->countLine()->text(), QStringLiteral("Il presente riepilogo contiene 0 ricevute."));
    // With no receipts every total still shows as zero, not as unavailable.
    for (QLabel *total : screen->totalLabels())
        QCOMPARE(total->text(), QStringLiteral("€ 0,00"));
}

// Runs a summary screen for a month or quarter (index from 0), or the annual one.
PeriodSummaryScreen *TestReceiptListScreens::runSummary(const QString &screen, int index)
{
    // The caller takes ownership; the tests wrap it in a unique_ptr.
    QDialog *dlg = m_screens->createDialog(screen, m_editor);
    dlg->show();
    // The annual screen has no period choice, so it fills its list without a click on
    // btnVisualizza.
    if (auto *choice = child<QComboBox>(dlg, QStringLiteral("cboSelezione"))) {
        choice->setCurrentIndex(index);
        click(dlg, "btnVisualizza");
    }
    return static_cast<PeriodSummaryScreen *>(dlg);
}

// March: receipts 1, 2 and the two short-dated ones, 4 lines, 12,50 + 1 + 3 = 16,50; first
// quarter: the same four, since receipt 3 is April; year: all 5, 16,50 + 5,00 = 21,50.
void TestReceiptListScreens::summariesOfShortDates_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("corrispettivi");
    QTest::newRow("March") << "TfrmRiepMensile" << 2 << 4 << "€ 16,50";
    QTest::newRow("first quarter") << "TfrmRiepTrimestrale" << 0 << 4 << "€ 16,50";
    QTest::newRow("year") << "TfrmRiepAnnuale" << 0 << 5 << "€ 21,50";
}

// Dates written "5/3/2016" and "05/03/16" must both count as 5 March 2016.
void TestReceiptListScreens::summariesOfShortDates()
{
    QFETCH(QString, screen);
    QFETCH(int, index);
    QFETCH(int, lines);
    QFETCH(QString, corrispettivi);
    appendReceipts(m_archive, {receipt({{"NumRic", "4"}, {"Data", "5/3/2016"}, {"TotCorrispettivi", "1,00"},
                                        {"Acconti", "0,00"}, {"TotTassa", "0,00"}, {"Totale", "1,00"}}),
                               receipt({{"NumRic", "5"}, {"Data", "05/03/16"}, {"TotCorrispettivi", "3,00"},
                                        {"Acconti", "0,00"}, {"TotTassa", "0,00"}, {"Totale", "3,00"}})});
    std::unique_ptr<PeriodSummaryScreen> summary(runSummary(screen, index));
    QCOMPARE(listLines(summary.get()).size(), lines);
    QCOMPARE(summary->totalLabels()[0]->text(), corrispettivi);
    // The date shown as stored.
    QCOMPARE(listLines(summary.get()).filter(QStringLiteral("Data: 05/03/16  ")).size(), 1);
    // Short dates are accepted without any message box.
    QVERIFY(m_modal->events().isEmpty());
}

// Index 5 is June with the two new receipts (2 lines); quarter index 1 is April–June, adding
// receipt 3 (3 lines); the year lists all 5.
void TestReceiptListScreens::summariesWithUnreadableFigures_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("lines");
    QTest::newRow("monthly") << "TfrmRiepMensile" << 5 << 2;
    QTest::newRow("quarterly") << "TfrmRiepTrimestrale" << 1 << 3;
    QTest::newRow("annual") << "TfrmRiepAnnuale" << 0 << 5;
}

// One unreadable tax figure, "rotto" on receipt 4 at archive position 4, keeps the receipts listed
// but hides every total.
void TestReceiptListScreens::summariesWithUnreadableFigures()
{
    QFETCH(QString, screen);
    QFETCH(int, index);
    QFETCH(int, lines);
    appendReceipts(m_archive, {receipt({{"NumRic", "4"}, {"Data", "02/06/2016"}, {"Cliente", "Verdi"},
                                        {"TotCorrispettivi", "3,00"}, {"Acconti", "0,00"}, {"TotTassa", "rotto"},
                                        {"Totale", "3,00"}}),
                               receipt({{"NumRic", "5"}, {"Data", "03/06/2016"}, {"Cliente", "Gialli"},
                                        {"TotCorrispettivi", "1,00"}, {"Acconti", "0,00"}, {"TotTassa", "0,00"},
                                        {"Totale", "1,00"}})});
    std::unique_ptr<PeriodSummaryScreen> summary(runSummary(screen, index));
    // Every receipt of the period listed and counted, no total shown, and a
    // warning naming the receipt and the field.
    QVERIFY(child<QWidget>(summary.get(), QStringLiteral("panContainer"))->isVisible());
    QCOMPARE(listLines(summary.get()).size(), lines);
    QCOMPARE(summary->countLine()->text(), QStringLiteral("Il presente riepilogo contiene %1 ricevute.").arg(lines));
    for (QLabel *total : summary->totalLabels())
        QCOMPARE(total->text(), QStringLiteral("non disponibile"));
    // The annual summary, built as it is shown, warns once it is on screen.
    QTRY_COMPARE(m_modal->ofKind(QStringLiteral("warning")).size(), 1);
    QVERIFY(m_modal->last().text.contains(
        QStringLiteral("- ricevuta n. 4 (posizione 4 in archivio), Tot. tassa soggiorno: \"rotto\" non è un importo\n")));
    QVERIFY(m_modal->last().text.contains(QStringLiteral("I totali del riepilogo non vengono mostrati")));
}

// Year 2020 leaves the annual list empty, so Find shows one information message instead of a
// search.
void TestReceiptListScreens::findOnAnEmptySummary()
{
    setEditorArchive(m_archive, QStringLiteral("2020"));
    QDialog *dlg = m_screens->createDialog(QStringLiteral("TfrmRiepAnnuale"), m_editor);
    std::unique_ptr<QDialog> guard(dlg);
    dlg->show();
    click(dlg, "btnTrova");
    QCOMPARE(m_modal->ofKind(QStringLiteral("information")).size(), 1);
    QCOMPARE(m_modal->last().text, QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
}

// QTEST_MAIN creates the application object the widgets need and runs every private slot in order.
QTEST_MAIN(TestReceiptListScreens)
#include "tst_receiptlistscreens.moc"
