/*
 * Drives the customer screens through Screens: the search dialog TfrmTrovaClienti, the flagged
 * list TfrmTrovaSegnalati, the folder dialog TfrmCartella and the attachments dialog
 * TfrmAllegaCartella. Each is opened with a token and a calling screen, which receives what the
 * dialog loads or applies. init writes a fresh Clienti.pro of three cards into a TestFolder and
 * installs a RecordingModal. The tests then read its events and set what it answers for message
 * boxes, file and print dialogs, nested dialogs and desktop opens. Checks reach controls by object
 * name through child, textOf and setTextOf. TfrmServizi is built as a CardScreen, so the
 * attachments dialog also runs with a second owner.
 */
#include "cardfixture.h"

#include "base/screens.h"
#include "customers/tfrmallegacartella.h"
#include "customers/tfrmcartella.h"
#include "customers/tfrmclienti.h"
#include "customers/tfrmtrovaclienti.h"
#include "customers/tfrmtrovasegnalati.h"
#include "receipts/tfrmricevute.h"
#include "storage/customerlayout.h"
#include "storage/receiptlayout.h"
#include "storage/recordfile.h"
#include "../receipts/pdftext.h"
#include "support/listdriver.h"
#include "support/recordingmodal.h"
#include "support/testfolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPrinter>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// findChild searches all descendants by object name and gives null when no child has that name.
template<class T> T *child(QWidget *screen, const QString &name)
{
    return screen->findChild<T *>(name);
}

QString textOf(QWidget *screen, const QString &name)
{
    QWidget *w = child<QWidget>(screen, name);
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->text();
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return combo->currentText();
    return QStringLiteral("<none>");
}

void setTextOf(QWidget *screen, const QString &name, const QString &text)
{
    // Writes line edits and labels only. Any other control fails the test through QFAIL, which
    // returns from this helper alone, so the calling test goes on to its next check.
    QWidget *w = child<QWidget>(screen, name);
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        edit->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(w))
        label->setText(text);
    else
        QFAIL(qPrintable(QStringLiteral("no control %1").arg(name)));
}

// A card screen with the hidden attachment labels lblFile01 ... lblDesc03
// (and every other control the customer layout names), standing in for the
// price-list card.
class CardScreen : public WorkScreen
{
public:
    explicit CardScreen(const QString &name, const RecordLayout &layout)
        : WorkScreen(name)
    {
        // Creates one child for each field of the given layout, named after its control. chk names
        // become check boxes, lbl names and hidden codes become labels, and everything else
        // becomes a line edit. The children are not laid out; the tests only find them by name.
        for (int i = 0; i < layout.fieldCount(); ++i) {
            const Field &f = layout.field(i);
            QWidget *w = nullptr;
            if (f.control.startsWith(u"chk"))
                w = new QCheckBox(this);
            else if (f.control.startsWith(u"lbl") || f.kind == FieldKind::HiddenCode)
                w = new QLabel(this);
            else
                w = new QLineEdit(this);
            w->setObjectName(f.control);
        }
        // The card's total, account title and position are labels here too, so textOf and
        // setTextOf reach them the same way.
        for (const char *name : {"txtTotale", "txtCliente", "lblPosizione"})
            (new QLabel(this))->setObjectName(QString::fromLatin1(name));
    }
};

} // namespace

class TestCustomerScreens : public QObject
{
    Q_OBJECT

private:
    // Recreated in every init, so each test starts from the same three-card register.
    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<Screens> m_screens;
    // The tests read its recorded events and use onDialog, onPrint and the answer calls to decide
    // what happens when a screen shows something.
    RecordingModal *m_modal = nullptr;
    // Work screens taken from m_screens: the customer card and the receipt. The card is the
    // default caller of dialogs.
    QWidget *m_card = nullptr;
    QWidget *m_receipts = nullptr;
    QString m_register;

    // Creates the named dialog with the card as caller unless another caller is given. show() does
    // not block, so the test can go on driving the dialog.
    QDialog *open(const QString &screen, const QString &token, QWidget *caller = nullptr)
    {
        QDialog *dlg = m_screens->createDialog(screen, caller ? caller : m_card, token);
        dlg->show();
        return dlg;
    }
    QDialog *searchFor(const QString &token, const QList<std::pair<QString, QString>> &criteria,
                       QWidget *caller = nullptr)
    {
        // Fills in the named criteria and presses Cerca, then returns the dialog as the press left
        // it.
        QDialog *dlg = open(QStringLiteral("TfrmTrovaClienti"), token, caller);
        for (const auto &[field, text] : criteria)
            child<QLineEdit>(dlg, field)->setText(text);
        clickButton(dlg, QStringLiteral("btnCerca"));
        return dlg;
    }

private slots:
    void init();
    void cleanup();

    void criteriaPanel();
    void searchListsAndCounts();
    void searchOfAnUnreachableRegister();
    void openingTheLaterOfTwoEqualLines_data();
    void openingTheLaterOfTwoEqualLines();
    void guestIntoReceipt_data();
    void guestIntoReceipt();
    void findInTheResults();
    void printedLists_data();
    void printedLists();

    void flaggedListsOnlyStoredFlags();
    void flaggedListOfNoCards();

    void folderOfANewCard();
    void folderMadeOnceAndOpenedTwice();
    void folderThatCannotBeMade();

    void attachmentsApplyAndCancel_data();
    void attachmentsApplyAndCancel();
    void attachmentOpenedAsItsPath_data();
    void attachmentOpenedAsItsPath();
    void attachmentPathsTheCardCannotKeep_data();
    void attachmentPathsTheCardCannotKeep();
};

void TestCustomerScreens::init()
{
    // Each test gets a new folder and a new RecordingModal before any screen is built.
    m_folder = std::make_unique<TestFolder>();
    m_modal = RecordingModal::install();
    ScreenFactories table;
    // Factories for the real screens. TfrmServizi is answered by a CardScreen built on the
    // customer layout, so it has the same attachment labels as the customer card.
    table.add<TfrmRicevute>()
        .add<TfrmTrovaClienti>()
        .add<TfrmTrovaSegnalati>()
        .add<TfrmCartella>()
        .add<TfrmAllegaCartella>()
        .add<TfrmClienti>()
        .set(QStringLiteral("TfrmServizi"),
             [](QWidget *) { return new CardScreen(QStringLiteral("TfrmServizi"), CustomerLayout::layout()); });
    m_screens = std::make_unique<Screens>(table);
    m_card = m_screens->work(QStringLiteral("TfrmClienti"));
    m_receipts = m_screens->work(QStringLiteral("TfrmRicevute"));
    // Both work screens must exist, since most tests use one or the other.
    QVERIFY(m_card && m_receipts);
    m_register = m_folder->file(QStringLiteral("Clienti.pro"));
    // Positions 1 to 3: Rossi and ROSSINI are flagged and Grossi is not. Grossi's services contain
    // two blanks in a row, which the search test relies on.
    appendCards(m_register,
                {
                    card({{"Cognome", "Rossi"}, {"Nome", "Mario"}, {"Cellulare", "333 1234567"},
                          {"Tipologia", "Doppia"}, {"Note", "uno"}, {"Segnala", "Sì"}}),
                    card({{"Cognome", "Grossi"}, {"Nome", "Anna"}, {"Tipologia", "Singola"}, {"Note", "due"},
                          {"Servizi", "Sauna  e piscina"}, {"Segnala", "No"}}),
                    card({{"Cognome", "ROSSINI"}, {"Nome", "Piero"}, {"Tipologia", "Doppia uso singola"},
                          {"Note", "tre"}, {"Questioni", "Rimborso caparra"}, {"Segnala", "Sì"}}),
                });
}

void TestCustomerScreens::cleanup()
{
    // Torn down in the reverse order of init: the screens first, then the modal is uninstalled,
    // then the folder and its files go.
    m_screens.reset();
    Modal::install(nullptr);
    m_folder.reset();
}

void TestCustomerScreens::criteriaPanel()
{
    // With the token clienti, a chosen line loads into the card. Other tokens are tried in
    // openingTheLaterOfTwoEqualLines.
    std::unique_ptr<QDialog> dlg(open(QStringLiteral("TfrmTrovaClienti"), QStringLiteral("clienti")));
    // Qt tracks focus only in the active window, so the test activates the dialog and waits before
    // reading focusWidget.
    QApplication::setActiveWindow(dlg.get());
    QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
    QCOMPARE(dlg->windowTitle(), QStringLiteral(" Trova Clienti in archivio"));
    // Before a search the criteria panel shows and the results container is hidden.
    QVERIFY(child<QWidget>(dlg.get(), QStringLiteral("panAvvio"))->isVisible());
    QVERIFY(!child<QWidget>(dlg.get(), QStringLiteral("panContainer"))->isVisible());
    // Enter moves through the ten criteria and from the notes back to the
    // surname; each takes as much as its field holds.
    const QList<std::pair<QString, int>> order = {
        {"txtCognome", 50}, {"txtNome", 30}, {"txtCodFisc", 16}, {"txtIva", 11}, {"txtTipologia", 50},
        {"txtFormula", 50}, {"txtServizi", 250}, {"txtSupplementi", 120}, {"txtQuestioni", 250}, {"txtNote", 250},
        {"txtCognome", 50}};
    // Polls, because the initial focus can arrive after the window becomes active.
    QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
                 order.at(0).first);
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), order.at(i).first);
        QCOMPARE(child<QLineEdit>(dlg.get(), order.at(i).first)->maxLength(), order.at(i).second);
    }
    // The notice shows as soon as the mouse goes down on Cerca.
    auto *notice = child<QLabel>(dlg.get(), QStringLiteral("lblAttendere"));
    QVERIFY(notice && !notice->isVisible());
    QCOMPARE(notice->text(), QStringLiteral("Ricerca schede in corso. Attendere..."));
    auto *cerca = child<QPushButton>(dlg.get(), QStringLiteral("btnCerca"));
    // The press alone, before the release, must show the notice. The results container shows only
    // once the click is complete.
    QTest::mousePress(cerca, Qt::LeftButton);
    QVERIFY(notice->isVisible());
    QTest::mouseRelease(cerca, Qt::LeftButton);
    QVERIFY(child<QWidget>(dlg.get(), QStringLiteral("panContainer"))->isVisible());
}

void TestCustomerScreens::searchListsAndCounts()
{
    // Typed in lower case; a criterion of blanks is not counted and does not
    // let Grossi in through the two blanks in her services.
    std::unique_ptr<QDialog> dlg(searchFor(QStringLiteral("clienti"), {{"txtCognome", "ross"},
                                                                        {"txtTipologia", "doppia"},
                                                                        {"txtServizi", "  "}}));
    // "ross", in any case, matches Rossi, Grossi and ROSSINI. The type criterion doppia, found in
    // Doppia and in Doppia uso singola, leaves Grossi out, so two lines remain.
    QCOMPARE(child<QLabel>(dlg.get(), QStringLiteral("lblConta"))->text(), QStringLiteral("2"));
    QVERIFY(!child<QWidget>(dlg.get(), QStringLiteral("panAvvio"))->isVisible());
    // Each line shows surname and name, mobile, tax code and notes in fixed-width columns. Empty
    // values keep their labels and padding.
    QCOMPARE(listLines(dlg.get()),
             (QStringList{
                 QStringLiteral("Rossi Mario                     Cel. 333 1234567           C.F.                   "
                                "Note: uno"),
                 QStringLiteral("ROSSINI Piero                   Cel.                       C.F.                   "
                                "Note: tre"),
             }));
    QCOMPARE(child<QLabel>(dlg.get(), QStringLiteral("lblTrovate"))->text(),
             QStringLiteral("Il presente riepilogo contiene 2 schede."));
    // After a search, focus goes to the find-in-results box.
    QCOMPARE(dlg->focusWidget(), child<QWidget>(dlg.get(), QStringLiteral("txtTrova")));
    // A successful search shows no message.
    QVERIFY(m_modal->events().isEmpty());

    // Every criterion empty: the whole register.
    std::unique_ptr<QDialog> all(searchFor(QStringLiteral("clienti"), {}));
    QCOMPARE(listLines(all.get()).size(), 3);
    QCOMPARE(child<QLabel>(all.get(), QStringLiteral("lblTrovate"))->text(),
             QStringLiteral("Il presente riepilogo contiene 3 schede."));
}

void TestCustomerScreens::searchOfAnUnreachableRegister()
{
    // A folder under the register's name means the register exists but cannot be read as a file.
    QVERIFY(QFile::remove(m_register));
    QVERIFY(QDir().mkpath(m_register));
    std::unique_ptr<QDialog> dlg(searchFor(QStringLiteral("clienti"), {{"txtCognome", "ross"}}));
    // Exactly one plain message. The dialog goes back to its criteria, keeps the typed text and
    // hides the wait notice again.
    QCOMPARE(m_modal->ofKind(QStringLiteral("plain")).size(), 1);
    QVERIFY(m_modal->last().text.startsWith(QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r")));
    QVERIFY(child<QWidget>(dlg.get(), QStringLiteral("panAvvio"))->isVisible());
    QCOMPARE(child<QLineEdit>(dlg.get(), QStringLiteral("txtCognome"))->text(), QStringLiteral("ross"));
    QVERIFY(!child<QLabel>(dlg.get(), QStringLiteral("lblAttendere"))->isVisible());
}

void TestCustomerScreens::openingTheLaterOfTwoEqualLines_data()
{
    // The search from the card loads the chosen card, and a token other than clienti loads
    // nothing. The flagged list, opened with an empty token, still loads into the card.
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("loads");
    QTest::newRow("search from the card") << "TfrmTrovaClienti" << "clienti" << true;
    QTest::newRow("search with a token of no one") << "TfrmTrovaClienti" << "altro" << false;
    QTest::newRow("flagged list") << "TfrmTrovaSegnalati" << "" << true;
}

void TestCustomerScreens::openingTheLaterOfTwoEqualLines()
{
    QFETCH(QString, screen);
    QFETCH(QString, token);
    QFETCH(bool, loads);
    // Two flagged cards with the same line, told apart only by what the line
    // does not show.
    appendCards(m_register,
                {
                    card({{"Cognome", "Neri"}, {"Nome", "Ugo"}, {"Note", "n"}, {"Questioni", "q"}, {"Via", "prima"},
                          {"Segnala", "Sì"}}),
                    card({{"Cognome", "Neri"}, {"Nome", "Ugo"}, {"Note", "n"}, {"Questioni", "q"}, {"Via", "seconda"},
                          {"CodTipo", "16"}, {"Desc30", "Cena"}, {"Prezzo30", "30,00"}, {"File03", "/tmp/doc.pdf"},
                          {"DescFile03", "Documento"}, {"Segnala", "Sì"}}),
                });
    // The two Neri cards take positions 4 and 5. A total set beforehand shows whether loading a
    // card resets it.
    setTextOf(m_card, QStringLiteral("txtTotale"), QStringLiteral("12,00"));
    // A QPointer becomes null if the dialog is destroyed on closing, and deleting a null pointer
    // does nothing.
    QPointer<QDialog> dlg = screen == u"TfrmTrovaClienti" ? searchFor(token, {{"txtCognome", "neri"}})
                                                          : open(screen, token);
    const QStringList lines = listLines(dlg);
    // The search for neri finds the two Neri cards. The flagged list holds Rossi, ROSSINI and both
    // Neri cards, so four lines.
    QCOMPARE(lines.size(), screen == u"TfrmTrovaClienti" ? 2 : 4);
    // The two equal lines are the last two in either list; first indexes the earlier of them.
    const int first = static_cast<int>(lines.size()) - 2;
    QCOMPARE(lines.at(first), lines.at(first + 1));
    // Double-clicking the earlier line must load the card at position 5, the later one, as
    // lblPosizione and txtVia show.
    doubleClickLine(dlg, first);
    QTRY_VERIFY(!dlg || !dlg->isVisible());
    delete dlg;
    // With any other token the card stays empty: no address and no position.
    if (!loads) {
        QCOMPARE(textOf(m_card, QStringLiteral("txtVia")), QString());
        QCOMPARE(textOf(m_card, QStringLiteral("lblPosizione")), QString());
        return;
    }
    QCOMPARE(textOf(m_card, QStringLiteral("txtVia")), QStringLiteral("seconda"));
    QCOMPARE(textOf(m_card, QStringLiteral("lblPosizione")), QStringLiteral("5"));
    // Loading fills every kind of control: a hidden code, the thirtieth account line, the third
    // attachment with its description, and the flag box.
    QCOMPARE(textOf(m_card, QStringLiteral("txtCodTipo")), QStringLiteral("16"));
    QCOMPARE(textOf(m_card, QStringLiteral("txtDesc30")), QStringLiteral("Cena"));
    QCOMPARE(textOf(m_card, QStringLiteral("txtPrezzo30")), QStringLiteral("30,00"));
    QCOMPARE(textOf(m_card, QStringLiteral("lblFile03")), QStringLiteral("/tmp/doc.pdf"));
    QCOMPARE(textOf(m_card, QStringLiteral("lblDesc03")), QStringLiteral("Documento"));
    QVERIFY(child<QCheckBox>(m_card, QStringLiteral("chkSegnala"))->isChecked());
    // The earlier 12,00 total is replaced by ---, and the account title is built from the name and
    // the surname.
    QCOMPARE(textOf(m_card, QStringLiteral("txtTotale")), QStringLiteral("---"));
    QCOMPARE(textOf(m_card, QStringLiteral("txtCliente")), QStringLiteral("Conto del Cliente Ugo Neri"));
    QVERIFY(m_modal->events().isEmpty());
}

void TestCustomerScreens::guestIntoReceipt_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("account");
    // ric_anagrafica copies the guest's details only; ric_conto copies the account as well.
    QTest::newRow("personal data") << "ric_anagrafica" << false;
    QTest::newRow("personal data and account") << "ric_conto" << true;
}

void TestCustomerScreens::guestIntoReceipt()
{
    QFETCH(QString, token);
    QFETCH(bool, account);
    appendCards(m_register, {card({{"Cognome", "Bianchi"}, {"Nome", "Lucia"}, {"Via", "Via Roma 1"}, {"Cap", "47121"},
                                   {"ComuneRes", "Forlì"}, {"ProvRes", "FC"}, {"CodFisc", "BNCLCU80A41H501X"},
                                   {"Iva", "01234567890"}, {"Acconto", "50,00"}, {"Data01", "01/03/2024"},
                                   {"Desc01", "Pernottamento"}, {"Prezzo01", "80,00"}, {"Desc03", "Cena"},
                                   {"Prezzo03", "25,5"}})});
    // A receipt with lines, an advance and totals already.
    for (int line = 1; line <= 30; ++line) {
        // Every receipt line is filled first, so the account case can show lines being replaced
        // and emptied.
        setTextOf(m_receipts, lineName(u"txtDesc", line), QStringLiteral("Vecchia %1").arg(line));
        setTextOf(m_receipts, lineName(u"txtPrezzo", line), QStringLiteral("1,00"));
    }
    // The advance, both totals and the notes are set to 9,99, so each check below tells which of
    // them the guest's data overwrite.
    for (const char *control : {"txtAcconti", "txtTotCorrispettivi", "txtTotale", "txtNote"})
        setTextOf(m_receipts, QString::fromLatin1(control), QStringLiteral("9,99"));
    // The receipt is the caller here, so the chosen guest goes into the receipt instead of the
    // card.
    QPointer<QDialog> dlg = searchFor(token, {{"txtCognome", "bianchi"}}, m_receipts);
    QCOMPARE(listLines(dlg).size(), 1);
    doubleClickLine(dlg, 0);
    QTRY_VERIFY(!dlg || !dlg->isVisible());
    delete dlg;

    // The receipt shows the customer as surname, then name.
    QCOMPARE(textOf(m_receipts, QStringLiteral("txtCliente")), QStringLiteral("Bianchi Lucia"));
    QCOMPARE(textOf(m_receipts, QStringLiteral("txtViaCliente")), QStringLiteral("Via Roma 1"));
    QCOMPARE(textOf(m_receipts, QStringLiteral("txtCapCliente")), QStringLiteral("47121"));
    QCOMPARE(textOf(m_receipts, QStringLiteral("txtCittaCliente")), QStringLiteral("Forlì"));
    QCOMPARE(textOf(m_receipts, QStringLiteral("txtProvCliente")), QStringLiteral("FC"));
    QCOMPARE(textOf(m_receipts, QStringLiteral("txtCodFiscCliente")), QStringLiteral("BNCLCU80A41H501X"));
    QCOMPARE(textOf(m_receipts, QStringLiteral("txtIvaCliente")), QStringLiteral("01234567890"));
    // Both tokens leave the notes as they were.
    QCOMPARE(textOf(m_receipts, QStringLiteral("txtNote")), QStringLiteral("9,99"));
    // The receipt is changed, not saved: leaving it asks first.
    QVERIFY(qobject_cast<TfrmRicevute *>(m_receipts)->hasUnsavedEdits());
    // Details only: the account lines, the advance and the totals keep their earlier values.
    if (!account) {
        QCOMPARE(textOf(m_receipts, QStringLiteral("txtDesc01")), QStringLiteral("Vecchia 1"));
        QCOMPARE(textOf(m_receipts, QStringLiteral("txtAcconti")), QStringLiteral("9,99"));
        QCOMPARE(textOf(m_receipts, QStringLiteral("txtTotale")), QStringLiteral("9,99"));
        return;
    }
    // The whole account, empty lines included; amounts as stored; totals
    // emptied for the next calculation.
    QCOMPARE(textOf(m_receipts, QStringLiteral("txtAcconti")), QStringLiteral("50,00"));
    QCOMPARE(textOf(m_receipts, QStringLiteral("txtDesc01")), QStringLiteral("Pernottamento"));
    QCOMPARE(textOf(m_receipts, QStringLiteral("txtPrezzo01")), QStringLiteral("80,00"));
    QCOMPARE(textOf(m_receipts, QStringLiteral("txtDesc02")), QString());
    QCOMPARE(textOf(m_receipts, QStringLiteral("txtPrezzo02")), QString());
    QCOMPARE(textOf(m_receipts, QStringLiteral("txtPrezzo03")), QStringLiteral("25,5"));
    QCOMPARE(textOf(m_receipts, QStringLiteral("txtDesc30")), QString());
    QCOMPARE(textOf(m_receipts, QStringLiteral("txtTotCorrispettivi")), QString());
    QCOMPARE(textOf(m_receipts, QStringLiteral("txtTotale")), QString());
}

void TestCustomerScreens::findInTheResults()
{
    // All three cards are listed, in register order.
    std::unique_ptr<QDialog> dlg(searchFor(QStringLiteral("clienti"), {}));
    auto *list = child<QListView>(dlg.get(), QStringLiteral("lstRecords"));
    // "ross" is found in each of the three lines, so each Trova moves one row on and the fourth
    // wraps back to row 0.
    child<QLineEdit>(dlg.get(), QStringLiteral("txtTrova"))->setText(QStringLiteral("ross"));
    clickButton(dlg.get(), QStringLiteral("btnTrova"));
    QCOMPARE(list->currentIndex().row(), 0);
    clickButton(dlg.get(), QStringLiteral("btnTrova"));
    QCOMPARE(list->currentIndex().row(), 1);
    clickButton(dlg.get(), QStringLiteral("btnTrova"));
    QCOMPARE(list->currentIndex().row(), 2);
    clickButton(dlg.get(), QStringLiteral("btnTrova"));
    QCOMPARE(list->currentIndex().row(), 0);
}

void TestCustomerScreens::printedLists_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("line");
    // Each printed list must carry its title and one detail that only that list prints: the notes
    // for the search, the pending issues for the flagged list.
    QTest::newRow("search") << "TfrmTrovaClienti" << "Riepilogo Clienti in archivio" << "Note: tre";
    QTest::newRow("flagged") << "TfrmTrovaSegnalati" << "Riepilogi Clienti segnalati"
                             << "Questioni: Rimborso caparra";
}

void TestCustomerScreens::printedLists()
{
    QFETCH(QString, screen);
    QFETCH(QString, title);
    QFETCH(QString, line);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("lista.pdf"));
    // When the print dialog comes up, the recording modal points the printer at a PDF file and
    // accepts it, so the list prints to a file the test can read.
    m_modal->onPrint([&](QPrinter *printer) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
    });
    m_modal->answerPrint(true);
    std::unique_ptr<QDialog> dlg(screen == u"TfrmTrovaClienti" ? searchFor(QStringLiteral("clienti"), {})
                                                               : open(screen, QString()));
    clickButton(dlg.get(), QStringLiteral("btnStampa"));
    // Printing shows no error message.
    QVERIFY(m_modal->ofKind(QStringLiteral("error")).isEmpty());
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(title), qPrintable(text));
    // ROSSINI Piero appears in both lists: the empty search finds him and he is flagged.
    QVERIFY2(text.contains(QStringLiteral("ROSSINI Piero")), qPrintable(text));
    QVERIFY2(text.contains(line), qPrintable(text));
}

void TestCustomerScreens::flaggedListsOnlyStoredFlags()
{
    // Ticking the box on the card without saving lists nothing new.
    child<QCheckBox>(m_card, QStringLiteral("chkSegnala"))->setChecked(true);
    // The flagged list reads the register, where the unsaved tick does not exist. Rossi and
    // ROSSINI are the two stored flags.
    std::unique_ptr<QDialog> dlg(open(QStringLiteral("TfrmTrovaSegnalati"), QString()));
    QCOMPARE(dlg->windowTitle(), QStringLiteral(" Riepilogo Clienti segnalati"));
    // Rossi has no pending issues, so his line ends in the bare label.
    QCOMPARE(listLines(dlg.get()),
             (QStringList{
                 QStringLiteral("Rossi Mario                     Cel. 333 1234567           C.F.                   "
                                "Questioni: "),
                 QStringLiteral("ROSSINI Piero                   Cel.                       C.F.                   "
                                "Questioni: Rimborso caparra"),
             }));
    // A card flagged and saved meanwhile shows the next time the list opens.
    appendCards(m_register, {card({{"Cognome", "Verdi"}, {"Nome", "Ada"}, {"Segnala", "Sì"}})});
    // A dialog that is already open keeps the list it read when it opened.
    QCOMPARE(listLines(dlg.get()).size(), 2);
    std::unique_ptr<QDialog> again(open(QStringLiteral("TfrmTrovaSegnalati"), QString()));
    QCOMPARE(listLines(again.get()).size(), 3);
}

void TestCustomerScreens::flaggedListOfNoCards()
{
    // With no register at all, opening the flagged list creates an empty one.
    QVERIFY(QFile::remove(m_register));
    std::unique_ptr<QDialog> dlg(open(QStringLiteral("TfrmTrovaSegnalati"), QString()));
    QVERIFY(listLines(dlg.get()).isEmpty());
    QVERIFY(QFile::exists(m_register));
    QCOMPARE(QFile(m_register).size(), 0);
    // Trova on an empty list shows one plain message instead of searching.
    clickButton(dlg.get(), QStringLiteral("btnTrova"));
    QCOMPARE(m_modal->ofKind(QStringLiteral("plain")).size(), 1);
    QCOMPARE(m_modal->last().text, QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
}

void TestCustomerScreens::folderOfANewCard()
{
    // No card has been loaded into the card screen here, so no folder can be bound to it.
    QTest::mouseClick(child<QWidget>(m_card, QStringLiteral("cmdCartella")), Qt::LeftButton);
    QCOMPARE(m_modal->ofKind(QStringLiteral("warning")).size(), 1);
    QCOMPARE(m_modal->last().text,
             QStringLiteral("Attenzione: l'abbinamento di una cartella ad un Cliente può avvenire soltanto dopo che la "
                            "scheda è stata inserita in archivio."));
    QVERIFY(m_modal->ofKind(QStringLiteral("dialog")).isEmpty());
    // No folder whose name starts with Cliente_ was made.
    QVERIFY(QDir(m_folder->path()).entryList({QStringLiteral("Cliente_*")}).isEmpty());
}

void TestCustomerScreens::folderMadeOnceAndOpenedTwice()
{
    // Four more cards bring the register to seven, so position 7 exists.
    for (int i = 4; i <= 7; ++i)
        appendCards(m_register, {card({{"Cognome", "Neri"}, {"Nome", QString::number(i)}})});
    QVERIFY(qobject_cast<TfrmClienti *>(m_card)->load(7));
    // The folder's name carries the card's position: load(7) gives Cliente_7.
    const QString folder = m_folder->file(QStringLiteral("Cliente_7"));
    for (int time = 0; time < 2; ++time) {
        // onDialog runs when the card shows the folder dialog. It checks which dialog it is,
        // presses Apri and expects the dialog to close.
        m_modal->onDialog([](QDialog *dlg) {
            QCOMPARE(dlg->objectName(), QStringLiteral("TfrmCartella"));
            QCOMPARE(dlg->windowTitle(), QStringLiteral(" Gestione cartella abbinata alla scheda corrente"));
            clickButton(dlg, QStringLiteral("btnApriCartella"));
            QVERIFY(!dlg->isVisible());
        });
        QTest::mouseClick(child<QWidget>(m_card, QStringLiteral("cmdCartella")), Qt::LeftButton);
        // The folder exists after both openings: the first makes it and the second finds it.
        QVERIFY(QFileInfo(folder).isDir());
    }
    // Each opening sends one address to the desktop, and both name the same folder.
    const QList<RecordingModal::Event> opened = m_modal->ofKind(QStringLiteral("shell"));
    QCOMPARE(opened.size(), 2);
    for (const RecordingModal::Event &event : opened)
        QCOMPARE(QUrl(event.text).toLocalFile(), folder);
    // A file put in the folder stays: opening again makes nothing anew.
    QVERIFY(QFile(folder + QStringLiteral("/documento.pdf")).open(QIODevice::WriteOnly));
    m_modal->onDialog([](QDialog *dlg) { clickButton(dlg, QStringLiteral("btnApriCartella")); });
    QTest::mouseClick(child<QWidget>(m_card, QStringLiteral("cmdCartella")), Qt::LeftButton);
    QVERIFY(QFile::exists(folder + QStringLiteral("/documento.pdf")));
    // Opening a folder that already exists gives no warning.
    QVERIFY(m_modal->ofKind(QStringLiteral("warning")).isEmpty());
}

void TestCustomerScreens::folderThatCannotBeMade()
{
    // A file stands where the folder should be: said, and nothing opened.
    QVERIFY(QFile(m_folder->file(QStringLiteral("Cliente_3"))).open(QIODevice::WriteOnly));
    // Card 3's folder would be Cliente_3, where a plain file now stands.
    QVERIFY(qobject_cast<TfrmClienti *>(m_card)->load(3));
    m_modal->onDialog([](QDialog *dlg) {
        clickButton(dlg, QStringLiteral("btnApriCartella"));
        // The dialog stays open after Apri when the folder cannot be made.
        QVERIFY(dlg->isVisible());
    });
    QTest::mouseClick(child<QWidget>(m_card, QStringLiteral("cmdCartella")), Qt::LeftButton);
    // No address is sent to the desktop, and one warning says the folder could not be created.
    QVERIFY(m_modal->ofKind(QStringLiteral("shell")).isEmpty());
    QCOMPARE(m_modal->ofKind(QStringLiteral("warning")).size(), 1);
    QVERIFY(m_modal->last().text.contains(QStringLiteral("creare la cartella")));
}

void TestCustomerScreens::attachmentsApplyAndCancel_data()
{
    // TfrmServizi rows use the CardScreen registered in init, opened with the token servizi.
    QTest::addColumn<QString>("caller");
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("apply");
    QTest::newRow("customer card, applied") << "TfrmClienti" << "clienti" << true;
    QTest::newRow("customer card, cancelled") << "TfrmClienti" << "clienti" << false;
    QTest::newRow("price-list card, applied") << "TfrmServizi" << "servizi" << true;
}

void TestCustomerScreens::attachmentsApplyAndCancel()
{
    QFETCH(QString, caller);
    QFETCH(QString, token);
    QFETCH(bool, apply);
    QWidget *owner = m_screens->work(caller);
    // Slot 1 gets a path with blanks around it plus a description. Slot 2 gets a description but
    // no path.
    setTextOf(owner, QStringLiteral("lblFile01"), QStringLiteral("  /home/hotel/carta identità.jpg "));
    setTextOf(owner, QStringLiteral("lblDesc01"), QStringLiteral("Carta d'identità"));
    setTextOf(owner, QStringLiteral("lblDesc02"), QStringLiteral("Solo descrizione"));
    std::unique_ptr<QDialog> dlg(open(QStringLiteral("TfrmAllegaCartella"), token, owner));
    QCOMPARE(dlg->windowTitle(), QStringLiteral(" Allega file"));
    // The card's attachments, trimmed; Apri only where there is a path.
    QCOMPARE(textOf(dlg.get(), QStringLiteral("txtFile01")), QStringLiteral("/home/hotel/carta identità.jpg"));
    QCOMPARE(textOf(dlg.get(), QStringLiteral("txtDesc02")), QStringLiteral("Solo descrizione"));
    QVERIFY(child<QPushButton>(dlg.get(), QStringLiteral("btnApri01"))->isEnabled());
    QVERIFY(!child<QPushButton>(dlg.get(), QStringLiteral("btnApri02"))->isEnabled());
    // The path box is read-only, so paths change only through the buttons tried below.
    QVERIFY(child<QLineEdit>(dlg.get(), QStringLiteral("txtFile01"))->isReadOnly());

    // The delete icon empties the path only.
    auto *cancella = child<QWidget>(dlg.get(), QStringLiteral("imgCancella01"));
    // The delete icon is clicked as a plain widget, not as a button.
    QTest::mouseClick(cancella, Qt::LeftButton);
    QCOMPARE(textOf(dlg.get(), QStringLiteral("txtFile01")), QString());
    QVERIFY(!child<QPushButton>(dlg.get(), QStringLiteral("btnApri01"))->isEnabled());
    QCOMPARE(textOf(dlg.get(), QStringLiteral("txtDesc01")), QStringLiteral("Carta d'identità"));
    // Sfoglia puts the chosen file in; a dialog cancelled keeps the path.
    m_modal->answerOpenFile(QStringLiteral("/srv/scansioni/contratto.pdf"));
    clickButton(dlg.get(), QStringLiteral("btnSfoglia03"));
    QCOMPARE(m_modal->last().text, QStringLiteral("Selezionare il file da allegare:"));
    QCOMPARE(textOf(dlg.get(), QStringLiteral("txtFile03")), QStringLiteral("/srv/scansioni/contratto.pdf"));
    QVERIFY(child<QPushButton>(dlg.get(), QStringLiteral("btnApri03"))->isEnabled());
    // A second press must leave the path as the first press set it.
    clickButton(dlg.get(), QStringLiteral("btnSfoglia03"));
    QCOMPARE(textOf(dlg.get(), QStringLiteral("txtFile03")), QStringLiteral("/srv/scansioni/contratto.pdf"));
    // The blanks around the description are trimmed on Applica, as the owner's lblDesc03 then
    // shows.
    child<QLineEdit>(dlg.get(), QStringLiteral("txtDesc03"))->setText(QStringLiteral("  Contratto "));
    // Enter in a description presses no button (no file dialog, no closing).
    m_modal->clear();
    QTest::keyClick(child<QLineEdit>(dlg.get(), QStringLiteral("txtDesc03")), Qt::Key_Return);
    QVERIFY(m_modal->events().isEmpty());
    QVERIFY(dlg->isVisible());

    // Both Applica and Annulla close the dialog.
    clickButton(dlg.get(), apply ? QStringLiteral("btnApplica") : QStringLiteral("btnAnnulla"));
    QVERIFY(!dlg->isVisible());
    // Annulla writes nothing back: the owner keeps the untrimmed path, and slot 3 stays empty.
    if (!apply) {
        QCOMPARE(textOf(owner, QStringLiteral("lblFile01")), QStringLiteral("  /home/hotel/carta identità.jpg "));
        QCOMPARE(textOf(owner, QStringLiteral("lblFile03")), QString());
        QCOMPARE(textOf(owner, QStringLiteral("lblDesc03")), QString());
        return;
    }
    // Applica writes every slot back: slot 1's path is emptied, slot 2 is unchanged, and slot 3
    // gets its path and trimmed description.
    QCOMPARE(textOf(owner, QStringLiteral("lblFile01")), QString());
    QCOMPARE(textOf(owner, QStringLiteral("lblDesc01")), QStringLiteral("Carta d'identità"));
    QCOMPARE(textOf(owner, QStringLiteral("lblFile02")), QString());
    QCOMPARE(textOf(owner, QStringLiteral("lblDesc02")), QStringLiteral("Solo descrizione"));
    QCOMPARE(textOf(owner, QStringLiteral("lblFile03")), QStringLiteral("/srv/scansioni/contratto.pdf"));
    QCOMPARE(textOf(owner, QStringLiteral("lblDesc03")), QStringLiteral("Contratto"));
    // Nothing reaches the other card.
    QWidget *other = m_screens->work(caller == u"TfrmClienti" ? QStringLiteral("TfrmServizi") : QStringLiteral("TfrmClienti"));
    QCOMPARE(textOf(other, QStringLiteral("lblFile03")), QString());
}

void TestCustomerScreens::attachmentOpenedAsItsPath_data()
{
    // Paths with blanks, quotes and characters that a shell would treat specially.
    QTest::addColumn<QString>("path");
    QTest::newRow("blanks") << QStringLiteral("/home/hotel/Documenti ospiti/carta identità.pdf");
    QTest::newRow("quotes") << QStringLiteral("/home/hotel/il \"Sole\"/nota 'uno'.txt");
    QTest::newRow("shell characters") << QStringLiteral("/tmp/a;rm -rf ~ $(x) `y` & | > < #1 %20 ?.pdf");
}

void TestCustomerScreens::attachmentOpenedAsItsPath()
{
    QFETCH(QString, path);
    setTextOf(m_card, QStringLiteral("lblFile02"), path);
    std::unique_ptr<QDialog> dlg(open(QStringLiteral("TfrmAllegaCartella"), QStringLiteral("clienti")));
    // Opening the attachment records one shell event. Its text must parse as a local-file URL that
    // names the path unchanged.
    clickButton(dlg.get(), QStringLiteral("btnApri02"));
    const QList<RecordingModal::Event> opened = m_modal->ofKind(QStringLiteral("shell"));
    QCOMPARE(opened.size(), 1);
    // The desktop is given an address that names exactly that file.
    const QUrl url(opened.first().text);
    QVERIFY(url.isLocalFile());
    QCOMPARE(url.toLocalFile(), path);
}

void TestCustomerScreens::attachmentPathsTheCardCannotKeep_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("refusal"); // a part of the warning; empty when the path is taken
    // Accepted and refused paths side by side. Letters the register can store, and a path of
    // exactly 250 characters, are accepted. Letters it cannot store, a trailing blank and 251
    // characters are refused.
    QTest::newRow("letters of the code page") << QStringLiteral("/srv/ospiti/carta d'identità è ü.pdf") << QString();
    // "/" plus 249 letters makes 250 characters, the most the field holds; the row after adds one
    // more.
    QTest::newRow("as long as the field") << QStringLiteral("/") + QString(249, QLatin1Char('a')) << QString();
    QTest::newRow("letters beyond the code page")
        << QStringLiteral("/srv/ospiti/Paweł Łódź.pdf") << QStringLiteral("non può conservare (\"łŁź\")");
    QTest::newRow("a blank at the end") << QStringLiteral("/srv/ospiti/scansione ")
                                        << QStringLiteral("(spazi all'inizio o alla fine)");
    QTest::newRow("longer than the field")
        << QStringLiteral("/") + QString(250, QLatin1Char('a')) << QStringLiteral("supera i 250 caratteri");
}

// A chosen file whose path the register would store changed (letters beyond
// its code page, blanks at the ends, cut to the field) would be lost to the
// card: it is refused with a warning and the slot keeps what it had.
void TestCustomerScreens::attachmentPathsTheCardCannotKeep()
{
    QFETCH(QString, path);
    QFETCH(QString, refusal);
    // Slot 1 starts with a path, so a refusal can be seen leaving it unchanged.
    const QString before = QStringLiteral("/srv/ospiti/precedente.pdf");
    setTextOf(m_card, QStringLiteral("lblFile01"), before);
    std::unique_ptr<QDialog> dlg(open(QStringLiteral("TfrmAllegaCartella"), QStringLiteral("clienti")));
    m_modal->answerOpenFile(path);
    clickButton(dlg.get(), QStringLiteral("btnSfoglia01"));
    // An accepted path shows as chosen, with no warning.
    if (refusal.isEmpty()) {
        QVERIFY(m_modal->ofKind(QStringLiteral("warning")).isEmpty());
        QCOMPARE(textOf(dlg.get(), QStringLiteral("txtFile01")), path);
        return;
    }
    // A refusal is the last event: a warning that quotes the reason. The slot keeps the earlier
    // path.
    QCOMPARE(m_modal->last().kind, QStringLiteral("warning"));
    QVERIFY2(m_modal->last().text.contains(refusal), qPrintable(m_modal->last().text));
    QCOMPARE(textOf(dlg.get(), QStringLiteral("txtFile01")), before);
}

QTEST_MAIN(TestCustomerScreens)
#include "tst_customerscreens.moc"
