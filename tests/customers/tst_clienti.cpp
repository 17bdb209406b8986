/*
 * Drives the customer card screen end to end through its widgets, the way a user would. Each test
 * sends clicks and keys to controls found by object name. It then checks what the card shows, what
 * the recording modal captured and what bytes the register file holds. Qt Test runs init before
 * every test: it makes a fresh temporary folder, installs the recorder, builds the program's
 * screens and opens the card. cleanup then drops the screens, then the folder, and removes the
 * recorder. Register contents are set up by writing raw bytes, either cards built from the
 * customer layout or a fixture file, and are checked through CustomerRegister::read or by
 * comparing bytes.
 */
#include "app/screenfactories.h"
#include "customers/customerregister.h"
#include "customers/tfrmclienti.h"
#include "storage/customerlayout.h"
#include "storage/recordfile.h"
#include "support/filebytes.h"
#include "support/hintchecker.h"
#include "support/recordbuilder.h"
#include "support/recordingmodal.h"
#include "support/testfolder.h"
#include "tables/checkdialog.h"
#include "tables/codepicks.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace {

// Expected texts of the information boxes, compared exactly with what the recorder captured, so
// any change of wording in the screen breaks the tests. This one appears when First is pressed on
// an empty register.
const QString kEmpty = QStringLiteral("L'archivio non contiene nessuna scheda.");
// Shown after Save on a card that had no place in the register; the card then gets the next
// position.
const QString kAppended = QStringLiteral("La scheda corrente è stata inserita in archivio.");
// Shown after Save on a card already in the register; the position and the file size stay the
// same.
const QString kOverwritten = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");

// Builds the bytes of one register card with only the surname and first name set, using the
// customer layout. Joining several results gives a register of several whole cards, as browse and
// unsavedEditsAreAskedAbout do.
QByteArray card(const QString &surname, const QString &firstName)
{
    return RecordBuilder(CustomerLayout::layout()).set(u"Cognome", surname).set(u"Nome", firstName).bytes();
}

} // namespace

// The customer card and its account, used as the user does.
class TestClienti : public QObject
{
    Q_OBJECT

private:
    // Recreated in init for each test, so no test sees another's register file.
    std::unique_ptr<TestFolder> m_folder;
    // Owns the screens; resetting it in cleanup destroys the card, so m_card is only usable
    // between init and cleanup.
    std::unique_ptr<Screens> m_screens;
    // The recorder returned by install. Message boxes, confirmations, dialogs and shell calls land
    // here instead of on screen, and confirmations get the answer set by answerConfirm.
    RecordingModal *m_modal = nullptr;
    // Points into m_screens and is not deleted here.
    TfrmClienti *m_card = nullptr;

    // Tests write this path directly to prepare a register and read it back to check what the card
    // stored.
    QString registerPath() const { return m_folder->file(QStringLiteral("Clienti.pro")); }
    // Finds a descendant of the card by object name and type. A missing name gives a warning and a
    // null pointer rather than a failure; click checks for null, the other callers use the result
    // directly.
    template<class T = QWidget> T *child(const QString &name) const
    {
        T *w = m_card->findChild<T *>(name);
        if (!w)
            qWarning("no control %s", qPrintable(name));
        return w;
    }
    QLineEdit *edit(const QString &name) const { return child<QLineEdit>(name); }
    // Reads what a control shows, whatever its kind: line-edit text first, then a combo box's
    // current text, then a label's text. A name that matches none of these returns "<no name>", so
    // a comparison fails and shows the missing name.
    QString text(const QString &name) const
    {
        if (auto *e = m_card->findChild<QLineEdit *>(name))
            return e->text();
        if (auto *c = m_card->findChild<QComboBox *>(name))
            return c->currentText();
        if (auto *l = m_card->findChild<QLabel *>(name))
            return l->text();
        return QStringLiteral("<no %1>").arg(name);
    }
    // QVERIFY2 returns only from this helper, so a missing control is recorded as a failure and
    // nothing is clicked.
    void click(const QString &name) const
    {
        QWidget *w = child(name);
        QVERIFY2(w, qPrintable(name));
        QTest::mouseClick(w, Qt::LeftButton);
    }
    // Focus is set before typing so that leaving the previous control runs as it would for a user.
    // keyClicks sends one key at a time, so the field's input filtering sees each character.
    void type(const QString &name, const QString &keys) const
    {
        QLineEdit *e = edit(name);
        e->setFocus();
        QTest::keyClicks(e, keys);
    }
    // Empty when no widget of the card holds the focus.
    QString focused() const { return m_card->focusWidget() ? m_card->focusWidget()->objectName() : QString(); }
    // The card is opened by its screen name and then made the active window. The wait lets focus
    // and key events, which most tests check, reach it.
    void openCard()
    {
        m_screens->showWork(QStringLiteral("TfrmClienti"));
        QApplication::setActiveWindow(m_card);
        QVERIFY(QTest::qWaitForWindowActive(m_card));
    }

private slots:
    // The recorder is installed before the screens are built and the card opened, so any message
    // shown while the card opens is captured instead of blocking the test.
    void init()
    {
        m_folder = std::make_unique<TestFolder>();
        m_modal = RecordingModal::install();
        m_screens = std::make_unique<Screens>(programScreens());
        m_card = m_screens->work<TfrmClienti>();
        // Stops the test before openCard if the screen set has no card.
        QVERIFY(m_card);
        openCard();
    }

    // The screens go first, so the card no longer exists when the folder holding its register is
    // removed.
    void cleanup()
    {
        m_screens.reset();
        m_folder.reset();
        // Takes the recorder out so later code gets no recorded answers.
        Modal::install(nullptr);
    }

    // A freshly opened card is in the new-card state: no position, the ready message, focus on the
    // surname, and both account panels hidden.
    void opensAsANewCardOnItsCaption()
    {
        QCOMPARE(m_card->windowTitle(), QStringLiteral(" Ostelio - Anagrafica Clienti"));
        QVERIFY(m_card->isMaximized());
        QCOMPARE(text("lblPosizione"), QString());
        QCOMPARE(text("panInfo"), QStringLiteral("Pronto per salvare una nuova scheda..."));
        QCOMPARE(focused(), QStringLiteral("txtCognome"));
        QVERIFY(!child("panConto")->isVisible());
        QVERIFY(!child("panCalcola")->isVisible());
        // These code and attachment controls exist, since child finds them, but are not shown.
        for (const char *hidden : {"txtCodSesso", "txtCodTipo", "txtCodComuneNasc", "txtCodStatoNasc",
                                   "txtCodCittadinanza", "txtCodTipoDoc", "txtCodLuogoRil", "lblFile01", "lblDesc03"})
            QVERIFY2(!child(QString::fromLatin1(hidden))->isVisible(), hidden);
    }

    // Every entry field takes at most its record field's characters, in the
    // order of the card, and Enter goes from each to the next, from the last
    // back to the first.
    void enterGoesAlongTheCard()
    {
        // The expected Enter order; after the last entry, Return must bring the focus back to
        // txtCognome.
        const QStringList order = {
            "txtCognome",   "txtNome",      "txtSesso",        "txtCodFisc",   "txtTipo",        "txtDataNasc",
            "txtComuneNasc", "txtProvNasc", "txtStatoNasc",    "txtCittadinanza", "txtVia",      "txtCap",
            "txtComuneRes", "txtProvRes",   "txtIva",          "txtTipoDoc",   "txtNumDoc",      "txtLuogoRil",
            "txtDataRil",   "txtDataSca",   "txtTelCasa",      "txtTelUff",    "txtCellulare",   "txtFax",
            "txtEmail",     "txtCarta",     "txtScadeCarta",   "txtIban",      "txtIntestatario", "txtTariffa",
            "txtTipologia", "txtFormula",   "txtSupplementi",  "txtServizi",   "txtNote",        "txtQuestioni"};
        // Each pass checks that the focus sits on the expected control and that its limit matches
        // the layout, then presses Return to move on.
        child(order.first())->setFocus();
        for (qsizetype i = 0; i < order.size(); ++i) {
            QWidget *w = m_card->focusWidget();
            QVERIFY(w);
            // A drop-down list has the focus in its edit line.
            const QString at = w->objectName().isEmpty() && w->parentWidget() ? w->parentWidget()->objectName()
                                                                                : w->objectName();
            QCOMPARE(at, order.at(i));
            // indexOfControl maps a control name to its record field, whose capacity is the most
            // characters that field stores.
            const int field = CustomerLayout::layout().indexOfControl(at);
            // The limit lives on a line edit; for a drop-down list it is read from the list's own
            // line edit, whichever of the two holds the focus.
            auto *line = qobject_cast<QLineEdit *>(w);
            if (auto *combo = qobject_cast<QComboBox *>(w))
                line = combo->lineEdit();
            QVERIFY(line);
            QCOMPARE(line->maxLength(), CustomerLayout::layout().field(field).capacity);
            QTest::keyClick(w, Qt::Key_Return);
        }
        QCOMPARE(focused(), QStringLiteral("txtCognome"));
    }

    // Codes go in upper case and trimmed however they are entered; the VAT
    // and card numbers take digits only, typed or pasted.
    void inputRules_data()
    {
        // A row types and/or pastes into one field and gives the text the field must show. For
        // example, "it60 x054" shows as "IT60X054", and a pasted "IT 01234567890" in the VAT field
        // keeps only its digits, "01234567890".
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::newRow("tax code") << "txtCodFisc" << "rssmra80a01h501u" << "" << "RSSMRA80A01H501U";
        QTest::newRow("iban") << "txtIban" << "it60 x054" << "" << "IT60X054";
        QTest::newRow("province") << "txtProvRes" << "rm" << "" << "RM";
        QTest::newRow("vat letters") << "txtIva" << "0a1b2" << "" << "012";
        QTest::newRow("vat pasted") << "txtIva" << "" << "IT 01234567890" << "01234567890";
        QTest::newRow("card") << "txtCarta" << "4111-1111 x" << "" << "41111111";
        QTest::newRow("e-mail trimmed") << "txtEmail" << " a@b.it " << "" << "a@b.it";
    }

    void inputRules()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        // An empty typed value only gives the field focus.
        type(field, typed);
        if (!pasted.isEmpty()) {
            // The paste goes through the system clipboard and Ctrl+V, so the field's paste
            // handling is exercised, not only its key filter.
            QGuiApplication::clipboard()->setText(pasted);
            QTest::keyClick(edit(field), Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(text(field), shown);
    }

    // A drop-down list still being typed in when the card is saved is
    // stored as leaving it shows it: the item its text names in other
    // letters, free text as typed. Leaving it afterwards changes nothing,
    // so a new card asks no question about unsaved edits.
    void aListBeingTypedIsStoredAsShown_data()
    {
        // The typed text matches a list item apart from letter case ("doppia" gives "Doppia", "2)
        // f" gives "2) F"); text matching no item, such as "doppia vista mare", is stored
        // unchanged.
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("room type") << "txtTipologia" << "doppia" << "Doppia";
        QTest::newRow("board") << "txtFormula" << "mezza pensione" << "Mezza pensione";
        QTest::newRow("sex") << "txtSesso" << "2) f" << "2) F";
        QTest::newRow("free text") << "txtTipologia" << "doppia vista mare" << "doppia vista mare";
    }

    void aListBeingTypedIsStoredAsShown()
    {
        QFETCH(QString, list);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        // The names are filled first so that Save passes the required-name check.
        type(QStringLiteral("txtCognome"), QStringLiteral("Rossi"));
        type(QStringLiteral("txtNome"), QStringLiteral("Mario"));
        auto *combo = child<QComboBox>(list);
        combo->setFocus();
        // Waits until the list really has the focus, so the typed keys reach it.
        QTRY_VERIFY(combo->hasFocus());
        QTest::keyClicks(combo, typed);
        // Save is clicked while the list still has the focus; the stored field must already hold
        // the matched item, not the raw typing.
        click(QStringLiteral("cmdSalva"));
        QCOMPARE(m_modal->last().text, kAppended);
        const int field = CustomerLayout::layout().indexOfControl(list);
        // Record 1 is the card just appended; its list field must hold the expected text.
        QCOMPARE(CustomerRegister::read(1, registerPath()).text(field), stored);

        // Leaving the list after the save must leave its text as stored, so leaving creates no
        // edit.
        edit(QStringLiteral("txtNote"))->setFocus();
        QTRY_COMPARE(focused(), QStringLiteral("txtNote"));
        QCOMPARE(text(list), stored);
        // With the recorder cleared, New must ask no confirmation, which shows the card counts as
        // unchanged, and it must clear the surname.
        m_modal->clear();
        click(QStringLiteral("cmdNuovo"));
        QVERIFY(m_modal->ofKind(QStringLiteral("confirm")).isEmpty());
        QCOMPARE(text("txtCognome"), QString());
    }

    // Save appends a new card, then rewrites it; the names are required.
    void saveAppendsThenOverwrites()
    {
        type(QStringLiteral("txtCognome"), QStringLiteral("Rossi"));
        type(QStringLiteral("txtNome"), QStringLiteral("Mario"));
        click(QStringLiteral("cmdSalva"));
        QCOMPARE(m_modal->last().kind, QStringLiteral("information"));
        QCOMPARE(m_modal->last().text, kAppended);
        QCOMPARE(text("lblPosizione"), QStringLiteral("1"));
        // One card takes 5844 bytes, so after the first save the register holds exactly one card.
        QCOMPARE(QFileInfo(registerPath()).size(), 5844);

        // A second save after an edit must rewrite card 1 in place: same position, same file size,
        // and the note read back from record 1.
        type(QStringLiteral("txtNote"), QStringLiteral("Camera silenziosa"));
        click(QStringLiteral("cmdSalva"));
        QCOMPARE(m_modal->last().text, kOverwritten);
        QCOMPARE(text("lblPosizione"), QStringLiteral("1"));
        QCOMPARE(QFileInfo(registerPath()).size(), 5844);
        QCOMPARE(CustomerRegister::read(1, registerPath()).text(CustomerLayout::Note), QStringLiteral("Camera silenziosa"));
    }

    // A surname of blanks counts as missing. The warning names the missing field and the focus
    // goes to it.
    void namesAreRequired_data()
    {
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("focus");
        QTest::newRow("blanks for a surname")
            << "   " << "Mario"
            << "Attenzione: per salvare la scheda è necessario indicare il cognome del Cliente." << "txtCognome";
        QTest::newRow("no first name")
            << "Rossi" << "" << "Attenzione: per salvare la scheda è necessario indicare il nome del Cliente." << "txtNome";
    }

    void namesAreRequired()
    {
        QFETCH(QString, surname);
        QFETCH(QString, firstName);
        QFETCH(QString, warning);
        QFETCH(QString, focus);
        // The values are set directly, without typing, so only Save's own checks run.
        edit(QStringLiteral("txtCognome"))->setText(surname);
        edit(QStringLiteral("txtNome"))->setText(firstName);
        click(QStringLiteral("cmdSalva"));
        QCOMPARE(m_modal->last().kind, QStringLiteral("warning"));
        QCOMPARE(m_modal->last().text, warning);
        QCOMPARE(focused(), focus);
        // Nothing is written: QFileInfo reports 0 both for an empty file and for a missing one.
        QCOMPARE(QFileInfo(registerPath()).size(), 0);
    }

    // Browsing an empty register, from a new card and at both ends.
    void browse()
    {
        // First on an empty register still creates the file, shows the empty-register message and
        // leaves the position blank.
        click(QStringLiteral("cmdPrimo"));
        QVERIFY(QFile::exists(registerPath()));
        QCOMPARE(m_modal->last().text, kEmpty);
        QCOMPARE(text("lblPosizione"), QString());

        // Three whole cards are written behind the card's back; Next from the new card then shows
        // the first of them.
        writeFileBytes(registerPath(), card("Primo", "A") + card("Secondo", "B") + card("Terzo", "C"));
        click(QStringLiteral("cmdAvanti"));
        QCOMPARE(text("txtCognome"), QStringLiteral("Primo"));
        // From a new card, Previous lands on card 1.
        click(QStringLiteral("cmdNuovo"));
        click(QStringLiteral("cmdIndietro"));
        QCOMPARE(text("lblPosizione"), QStringLiteral("1"));
        click(QStringLiteral("cmdUltimo"));
        QCOMPARE(text("txtCognome"), QStringLiteral("Terzo"));
        // With the recorder cleared, Next on the last card stays at position 3 and shows no
        // message.
        m_modal->clear();
        click(QStringLiteral("cmdAvanti"));
        QCOMPARE(text("lblPosizione"), QStringLiteral("3"));
        QVERIFY(m_modal->events().isEmpty());
    }

    // A register that cannot be reached: the access message as an error,
    // the card on screen kept as it was.
    void anUnreachableRegister()
    {
        // A directory at the register's path means the card cannot open the register as a file.
        QVERIFY(QDir().mkpath(registerPath()));
        edit(QStringLiteral("txtCognome"))->setText(QStringLiteral("Rossi"));
        edit(QStringLiteral("txtNome"))->setText(QStringLiteral("Mario"));
        // Saving and both ends of browsing must each report the access message as an error.
        for (const char *command : {"cmdSalva", "cmdPrimo", "cmdUltimo"}) {
            m_modal->clear();
            click(QString::fromLatin1(command));
            QCOMPARE(m_modal->last().kind, QStringLiteral("error"));
            QCOMPARE(m_modal->last().text, archiveAccessMessage());
        }
        // The typed surname survives and no position appears, so a failed access leaves the card
        // as it was.
        QCOMPARE(text("txtCognome"), QStringLiteral("Rossi"));
        QCOMPARE(text("lblPosizione"), QString());
    }

    // A register ending in a partial card is told about when the card screen
    // opens; the whole cards are browsed, and the next card saved takes the
    // partial one's place, so the file is whole again.
    void damagedRegisterWarnedOnOpening()
    {
        // One whole card followed by seven stray bytes ("STRAY" plus two more). This matches the
        // "7 byte dopo la scheda 1" the warning must contain.
        writeFileBytes(registerPath(), card("Primo", "A") + QByteArray("STRAY\x01\x02"));
        // The card is hidden and opened again so its opening check runs against this register,
        // with the recorder cleared to count that warning alone.
        m_card->hide();
        m_modal->clear();
        openCard();
        QCOMPARE(m_modal->ofKind(QStringLiteral("warning")).size(), 1);
        QVERIFY2(m_modal->last().text.contains(QStringLiteral("scheda incompleta (7 byte dopo la scheda 1)")),
                 qPrintable(m_modal->last().text));
        // Last stops at card 1, so the partial bytes are not counted as a card.
        click(QStringLiteral("cmdUltimo"));
        QCOMPARE(text("lblPosizione"), QStringLiteral("1"));
        click(QStringLiteral("cmdNuovo"));
        type(QStringLiteral("txtCognome"), QStringLiteral("Secondo"));
        type(QStringLiteral("txtNome"), QStringLiteral("B"));
        // The new card takes position 2, and the file is exactly two cards long, so the stray
        // bytes were replaced, not kept.
        click(QStringLiteral("cmdSalva"));
        QCOMPARE(text("lblPosizione"), QStringLiteral("2"));
        QCOMPARE(QFileInfo(registerPath()).size(), 2 * 5844);

        m_card->hide();
        m_modal->clear();
        // Opened again, the card finds a whole register and shows no message.
        openCard();
        QVERIFY(m_modal->messages().isEmpty());
    }

    // A card written by another program comes on screen whole and goes back
    // byte for byte: its 141 fields, the sex code no screen sets, the codes
    // of the pick lists, the account and the attachments.
    void aStoredCardGoesBackByteForByte()
    {
        // The fixture register is copied into the test folder, and the whole file is kept for the
        // final byte comparison.
        const QByteArray original = readFileBytes(fixturePath(QStringLiteral("Clienti.pro")));
        writeFileBytes(registerPath(), original);
        click(QStringLiteral("cmdPrimo"));
        QCOMPARE(text("txtCognome"), QStringLiteral("D'Annunzio Della Rovere Sforza Malatesta dè Medici"));
        QVERIFY(child<QCheckBox>(QStringLiteral("chkSegnala"))->isChecked());
        QCOMPARE(text("txtCodTipo"), QStringLiteral("16"));
        QCOMPARE(text("txtPrezzo02"), QStringLiteral("12,5000"));
        QCOMPARE(text("lblDesc01"), QStringLiteral("Copia della carta d'identità"));
        QCOMPARE(text("txtCliente"), QStringLiteral("Conto del Cliente Gabriele D'Annunzio Della Rovere Sforza Malatesta dè Medici"));
        // Save with no edits on card 1; the file must not change.
        click(QStringLiteral("cmdSalva"));
        // The last card carries a sex code and an unticked flag; saving it unchanged must also
        // leave the file equal to the fixture.
        click(QStringLiteral("cmdUltimo"));
        QCOMPARE(text("txtNome"), QStringLiteral("Zoë"));
        QCOMPARE(text("txtCodSesso"), QStringLiteral("2"));
        QVERIFY(!child<QCheckBox>(QStringLiteral("chkSegnala"))->isChecked());
        click(QStringLiteral("cmdSalva"));
        QCOMPARE(readFileBytes(registerPath()), original);
    }

    // Unticking the flag stores "No" where "Sì" was; the icon ticks it too.
    void theFlagOnDisk()
    {
        // Works on a copy of the fixture. Offset 1995 lies inside card 1, and both saves rewrite
        // that card, so the same three bytes are read after each save.
        writeFileBytes(registerPath(), readFileBytes(fixturePath(QStringLiteral("Clienti.pro"))));
        click(QStringLiteral("cmdPrimo"));
        // Clicking the icon unticks the box just as clicking the box does.
        click(QStringLiteral("icoSegnala"));
        QVERIFY(!child<QCheckBox>(QStringLiteral("chkSegnala"))->isChecked());
        click(QStringLiteral("cmdSalva"));
        QCOMPARE(readFileBytes(registerPath()).mid(1995, 3), QByteArray("\x02No"));
        // Ticking again and saving must bring back the fixture's original bytes.
        child<QCheckBox>(QStringLiteral("chkSegnala"))->click();
        click(QStringLiteral("cmdSalva"));
        QCOMPARE(readFileBytes(registerPath()).mid(1995, 3), QByteArray("\x02S\xec"));
    }

    // Edits not saved are not dropped without a question; No keeps them.
    void unsavedEditsAreAskedAbout()
    {
        // Two whole cards, so Next has somewhere to go.
        writeFileBytes(registerPath(), card("Primo", "A") + card("Secondo", "B"));
        click(QStringLiteral("cmdPrimo"));
        type(QStringLiteral("txtNote"), QStringLiteral("da richiamare"));
        // The recorder is told to answer the coming confirmation with No. The card must then stay
        // on card 1 with the typed note kept.
        m_modal->answerConfirm(false);
        click(QStringLiteral("cmdAvanti"));
        QCOMPARE(m_modal->last().kind, QStringLiteral("confirm"));
        QCOMPARE(text("lblPosizione"), QStringLiteral("1"));
        QCOMPARE(text("txtNote"), QStringLiteral("da richiamare"));
        // With Yes, the card moves on and the note is dropped, not saved: record 1's note stays
        // empty in the file.
        m_modal->answerConfirm(true);
        click(QStringLiteral("cmdAvanti"));
        QCOMPARE(text("txtCognome"), QStringLiteral("Secondo"));
        QCOMPARE(CustomerRegister::read(1, registerPath()).text(CustomerLayout::Note), QString());
    }

    // The tax-code button sends eleven digits (a company's) to the VAT
    // number check, anything else to the tax-code check.
    void checkButtons_data()
    {
        // screen is the object name of the dialog the button must open, and value the text that
        // dialog must receive.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("screen");
        // A tax code of letters and digits, an empty one, and one made of eleven digits. Only the
        // last goes to the VAT check.
        QTest::newRow("tax code") << "btnCodFisc" << "txtCodFisc" << "RSSMRA80A01H501U" << "TfrmCodFisc";
        QTest::newRow("tax code of digits") << "btnCodFisc" << "txtCodFisc" << "01234567890" << "TfrmPartitaIva";
        QTest::newRow("empty tax code") << "btnCodFisc" << "txtCodFisc" << "" << "TfrmCodFisc";
        QTest::newRow("vat") << "btnIva" << "txtIva" << "01234567890" << "TfrmPartitaIva";
        QTest::newRow("card") << "btnCarta" << "txtCarta" << "4111111111111111" << "TfrmCarta";
        QTest::newRow("iban") << "btnIban" << "txtIban" << "IT60X0542811101000000123456" << "TfrmIban";
    }

    void checkButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, screen);
        edit(field)->setText(value);
        QString opened;
        QString checked;
        // Runs when the card opens a dialog through the modal layer. It notes the dialog's name
        // and, for a check dialog, the text it was given. The locals it captures by reference live
        // until the test ends.
        m_modal->onDialog([&](QDialog *dialog) {
            opened = dialog->objectName();
            if (auto *check = qobject_cast<CheckDialog *>(dialog))
                checked = check->checkText();
        });
        click(button);
        QCOMPARE(opened, screen);
        // The field's text is passed on unchanged.
        QCOMPARE(checked, value);
    }

    // Each lookup button opens its pick list with its caller token; the
    // line picked there fills the card.
    void lookupButtons()
    {
        // Each target names a command button, the pick screen it must open, the caller token that
        // screen must show, and the code control a pick fills.
        for (const CodePicks::Target &target : CodePicks::targets()) {
            QString opened;
            QString token;
            m_modal->onDialog([&](QDialog *dialog) {
                opened = dialog->objectName();
                // The caller token is read from the dialog's lblMemory label.
                token = dialog->findChild<QLabel *>(QStringLiteral("lblMemory"))->text();
                // What a pick writes, as the list does.
                m_card->findChild<QLabel *>(QString::fromLatin1(target.codeControl))->setText(QStringLiteral("X"));
            });
            click(QString::fromLatin1(target.command));
            QCOMPARE(opened, QString::fromLatin1(target.screen));
            QCOMPARE(token, QString::fromLatin1(target.token));
        }
        // The codes picked are edits of the card.
        QVERIFY(m_card->hasUnsavedEdits());
    }

    void eMail()
    {
        // btnEmail hands a mailto link for the address to the shell, captured as a "shell" event.
        edit(QStringLiteral("txtEmail"))->setText(QStringLiteral("mario.rossi@esempio.it"));
        click(QStringLiteral("btnEmail"));
        QCOMPARE(m_modal->last().kind, QStringLiteral("shell"));
        QVERIFY2(m_modal->last().text.startsWith(u"mailto:mario.rossi@esempio.it"), qPrintable(m_modal->last().text));
    }

    // The folder command on a card never saved warns instead of opening anything.
    void folderOfANewCardIsRefused()
    {
        click(QStringLiteral("cmdCartella"));
        QCOMPARE(m_modal->last().kind, QStringLiteral("warning"));
        QCOMPARE(m_modal->last().text, QStringLiteral("Attenzione: l'abbinamento di una cartella ad un Cliente può avvenire "
                                                      "soltanto dopo che la scheda è stata inserita in archivio."));
    }

    void hints()
    {
        // checkHints compares the hint text of each named control on the card as opened.
        checkHints(m_card, {
            {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
            {"cmdSalva", "Salva la scheda corrente in archivio."},
            {"cmdTrova", "Trova una scheda in archivio."},
            {"cmdCartella", "Gestisci la cartella abbinata alla scheda corrente."},
            {"cmdFile", "Allega file alla scheda corrente."},
            {"cmdStampa", "Stampa la scheda corrente."},
            {"btnConto", "Apri o chiudi la schermata del conto del Cliente."},
            {"cmdPrimo", "Visualizza la prima scheda in archivio."},
            {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
            {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
            {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
            {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
            {"cmdSegnalati", "Visualizza il riepilogo dei Clienti segnalati."},
            {"cmdGuida", "Visualizza la guida in linea."},
            {"cmdEsci", "Esci da questa schermata di lavoro."},
            {"cmdQuestura", "Prepara il file delle schedine alloggiati da inviare alla Questura."},
            {"btnCodFisc", "Controlla il codice fiscale."},
            {"btnIva", "Controlla il numero di partita IVA."},
            {"btnCarta", "Controlla il numero di carta di credito."},
            {"btnIban", "Controlla l'IBAN."},
            {"btnEmail", "Invia una e-mail all'indirizzo indicato."},
            {"chkSegnala", "Spunta la casella per aggiungere la scheda al riepilogo dei Clienti segnalati."},
            {"icoSegnala", "Spunta la casella per aggiungere la scheda al riepilogo dei Clienti segnalati."},
            {"impTipo", "Importa i dati dalla Tabella dei Codici nel campo Tipo di alloggiato."},
            {"impComuneNasc", "Importa i dati dalla Tabella dei Codici dei Comuni nel campo Comune di nascita."},
            {"impStatoNasc", "Importa i dati dalla Tabella dei Codici degli Stati nel campo Stato di nascita."},
            {"impCittadinanza", "Importa i dati dalla Tabella dei Codici degli Stati nel campo Cittadinanza."},
            {"impTipoDoc", "Importa i dati dalla Tabella dei Codici nel campo Tipo di documento."},
            {"impComuneLuogoRil", "Importa i dati dalla Tabella dei Codici dei Comuni nel campo Luogo di rilascio."},
            {"impStatoLuogoRil", "Importa i dati dalla Tabella dei Codici degli Stati nel campo Luogo di rilascio."},
            {"txtTipo", "Servirsi del pulsante a lato per compilare il campo."},
            {"txtProvNasc", "Servirsi del pulsante a lato per compilare il campo."},
            {"txtLuogoRil", "Servirsi dei pulsanti a lato per compilare il campo."},
        });
        // The account controls are checked only after the account panel is opened.
        click(QStringLiteral("btnConto"));
        checkHints(m_card, {
            {"btnCancellaConto", "Cancella tutte le voci del conto."},
            {"btnCalcola", "Calcola il totale del conto allo stato attuale."},
            {"btnChiudiConto", "Chiudi la schermata del conto del Cliente."},
            {"cmdStampaConto", "Stampa il conto del Cliente."},
            {"cmdExpConto", "Esporta il conto del Cliente in un file di Microsoft Excel."},
            {"impVoce01", "Importa i dati dal tariffario dei prodotti e servizi."},
            {"impVoce30", "Importa i dati dal tariffario dei prodotti e servizi."},
        });
    }

    // The account panel over the card: its title, and Enter along each line,
    // from the last amount to the advance and back to the first date.
    void accountPanel()
    {
        // The surname has surrounding blanks, but the title shows it trimmed, after the first
        // name.
        edit(QStringLiteral("txtCognome"))->setText(QStringLiteral(" Rossi "));
        edit(QStringLiteral("txtNome"))->setText(QStringLiteral("Mario"));
        click(QStringLiteral("btnConto"));
        QVERIFY(child("panConto")->isVisible());
        QVERIFY(child("panCalcola")->isVisible());
        QCOMPARE(text("txtCliente"), QStringLiteral("Conto del Cliente Mario Rossi"));
        QCOMPARE(focused(), QStringLiteral("txtData01"));
        // Enter moves along a line (date, description, amount) and from an amount to the next
        // line's date.
        const QStringList steps = {"txtDesc01", "txtPrezzo01", "txtData02"};
        for (const QString &step : steps) {
            QTest::keyClick(m_card->focusWidget(), Qt::Key_Return);
            QCOMPARE(focused(), step);
        }
        edit(QStringLiteral("txtPrezzo15"))->setFocus();
        QTest::keyClick(m_card->focusWidget(), Qt::Key_Return);
        QCOMPARE(focused(), QStringLiteral("txtData16"));
        edit(QStringLiteral("txtPrezzo30"))->setFocus();
        QTest::keyClick(m_card->focusWidget(), Qt::Key_Return);
        QCOMPARE(focused(), QStringLiteral("txtAcconto"));
        QTest::keyClick(m_card->focusWidget(), Qt::Key_Return);
        QCOMPARE(focused(), QStringLiteral("txtData01"));
        // Closing the panel hides it and returns the focus to the surname.
        click(QStringLiteral("btnConto"));
        QVERIFY(!child("panConto")->isVisible());
        QCOMPARE(focused(), QStringLiteral("txtCognome"));
    }

    // The account's title of the longest names the card holds does not
    // widen the screen beyond the smallest desktop (1280 pixels): the panel,
    // its right column and its commands stay on the screen.
    void aLongTitleKeepsTheAccountOnTheScreen()
    {
        // Wide letters at these lengths give the widest title the test expects the names to
        // produce.
        const QString surname(50, QLatin1Char('W'));
        const QString firstName(30, QLatin1Char('W'));
        edit(QStringLiteral("txtCognome"))->setText(surname);
        edit(QStringLiteral("txtNome"))->setText(firstName);
        click(QStringLiteral("btnConto"));
        QCOMPARE(text("txtCliente"), QStringLiteral("Conto del Cliente ") + firstName + QLatin1Char(' ') + surname);
        // On failure, the message shows the actual minimum width.
        QVERIFY2(m_card->minimumSizeHint().width() <= 1280, qPrintable(QString::number(m_card->minimumSizeHint().width())));
    }

    // What an amount becomes when it is left.
    void amountNormalForms_data()
    {
        // Whole numbers and a bare comma gain two decimals, so "5" gives "5,00" and ",5" gives
        // "0,50". Five decimals round to four: "12,34567" gives "12,3457". More than one comma, or
        // a comma alone, gives "0,00". A dot counts as the comma, and an empty field stays empty.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");
        QTest::newRow("whole") << "txtPrezzo01" << "5" << "5,00";
        QTest::newRow("bare comma") << "txtPrezzo02" << ",5" << "0,50";
        QTest::newRow("five decimals") << "txtPrezzo03" << "12,34567" << "12,3457";
        QTest::newRow("two commas") << "txtPrezzo04" << "1,2,3" << "0,00";
        QTest::newRow("lone comma") << "txtPrezzo05" << "," << "0,00";
        QTest::newRow("letters dropped") << "txtPrezzo06" << "7a" << "7,00";
        QTest::newRow("dot as comma") << "txtAcconto" << "2.5" << "2,50";
        QTest::newRow("empty stays empty") << "txtAcconto" << "" << "";
    }

    void amountNormalForms()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, left);
        // The amount fields are on the account panel, so it is opened first. Focusing txtDesc10 is
        // what makes the amount field be left.
        click(QStringLiteral("btnConto"));
        type(field, typed);
        edit(QStringLiteral("txtDesc10"))->setFocus();
        QCOMPARE(text(field), left);
    }

    // The total of the lines only, rounded half up; unknown again after a
    // key in a line amount but not after one in the advance.
    void total()
    {
        // An account with no lines totals "0,00".
        click(QStringLiteral("btnConto"));
        click(QStringLiteral("btnCalcola"));
        QCOMPARE(text("txtTotale"), QStringLiteral("0,00"));
        // 10,00 + 2,50 + 0,1250 = 12,625, which rounds half up to "12,63". The advance of 50,00 is
        // left out of the total.
        edit(QStringLiteral("txtPrezzo01"))->setText(QStringLiteral("10,00"));
        edit(QStringLiteral("txtPrezzo07"))->setText(QStringLiteral("2,50"));
        edit(QStringLiteral("txtPrezzo30"))->setText(QStringLiteral("0,1250"));
        edit(QStringLiteral("txtAcconto"))->setText(QStringLiteral("50,00"));
        click(QStringLiteral("btnCalcola"));
        QCOMPARE(text("txtTotale"), QStringLiteral("12,63"));
        // A key in the advance keeps the total; a key in a line amount turns it back into "---".
        type(QStringLiteral("txtAcconto"), QStringLiteral("5"));
        QCOMPARE(text("txtTotale"), QStringLiteral("12,63"));
        type(QStringLiteral("txtPrezzo07"), QStringLiteral("x"));
        QCOMPARE(text("txtTotale"), QStringLiteral("---"));
    }

    // An amount being typed wrong is pointed out, never counted as zero.
    void anUnreadableAmountIsNamed()
    {
        click(QStringLiteral("btnConto"));
        type(QStringLiteral("txtPrezzo04"), QStringLiteral("1,2,3"));
        click(QStringLiteral("btnCalcola"));
        QCOMPARE(m_modal->last().kind, QStringLiteral("warning"));
        QVERIFY2(m_modal->last().text.startsWith(u"Attenzione: l'importo indicato alla riga 4 non è valido."),
                 qPrintable(m_modal->last().text));
        // The total stays unknown, and the focus returns to the bad amount.
        QCOMPARE(text("txtTotale"), QStringLiteral("---"));
        QCOMPARE(focused(), QStringLiteral("txtPrezzo04"));
    }

    // Saving while an amount is still being typed: a typo is pointed out
    // and nothing is written; a good amount is stored in its normal form.
    void savingWhileAnAmountIsTyped()
    {
        edit(QStringLiteral("txtCognome"))->setText(QStringLiteral("Rossi"));
        edit(QStringLiteral("txtNome"))->setText(QStringLiteral("Mario"));
        click(QStringLiteral("btnConto"));
        type(QStringLiteral("txtPrezzo03"), QStringLiteral("1,,5"));
        click(QStringLiteral("cmdSalva"));
        QCOMPARE(m_modal->last().kind, QStringLiteral("warning"));
        QVERIFY2(m_modal->last().text.startsWith(u"Attenzione: l'importo indicato alla riga 3 non è valido."),
                 qPrintable(m_modal->last().text));
        QCOMPARE(focused(), QStringLiteral("txtPrezzo03"));
        QCOMPARE(QFileInfo(registerPath()).size(), 0);

        // Cleared first because type adds to the text already in the field.
        edit(QStringLiteral("txtPrezzo03"))->clear();
        type(QStringLiteral("txtPrezzo03"), QStringLiteral("5"));
        click(QStringLiteral("cmdSalva"));
        QCOMPARE(m_modal->last().text, kAppended);
        QCOMPARE(CustomerRegister::read(1, registerPath()).text(CustomerLayout::Prezzo01 + 2), QStringLiteral("5,00"));
    }

    // Clearing asks first; the register keeps the old account until Save.
    void clearingTheAccount()
    {
        writeFileBytes(registerPath(), readFileBytes(fixturePath(QStringLiteral("Clienti.pro"))));
        // The file as written, kept to show that clearing alone does not touch it.
        const QByteArray stored = readFileBytes(registerPath());
        click(QStringLiteral("cmdPrimo"));
        click(QStringLiteral("btnConto"));
        m_modal->answerConfirm(false);
        click(QStringLiteral("btnCancellaConto"));
        QCOMPARE(m_modal->last().text, QStringLiteral("Attenzione: i dati cancellati non potranno essere recuperati.\r\n\r\n"
                                                      "Si vuole proprio eliminare tutte le voci del conto?"));
        QCOMPARE(text("txtPrezzo01"), QStringLiteral("35,00"));
        m_modal->answerConfirm(true);
        click(QStringLiteral("btnCancellaConto"));
        QCOMPARE(m_modal->last().kind, QStringLiteral("information"));
        QCOMPARE(m_modal->last().text, QStringLiteral("Cancellazione del conto terminata.\n\r\n\rPer rendere effettive le "
                                                      "modifiche apportate alla scheda, premere il pulsante Salva."));
        for (const char *name : {"txtPrezzo01", "txtDesc30", "txtData02", "txtAcconto"})
            QCOMPARE(text(QString::fromLatin1(name)), QString());
        QCOMPARE(focused(), QStringLiteral("txtData01"));
        // The register is unchanged until Save.
        QCOMPARE(readFileBytes(registerPath()), stored);
        click(QStringLiteral("cmdSalva"));
        const Record saved = CustomerRegister::read(1, registerPath());
        QCOMPARE(saved.text(CustomerLayout::Prezzo01), QString());
        QCOMPARE(saved.text(CustomerLayout::Acconto), QString());
    }

    // A price-list item picked for a line is an edit of the card.
    void priceListButtonsOpenTheSearchForTheirLine()
    {
        click(QStringLiteral("btnConto"));
        QString token;
        // Inside the handler, the line's description and amount are filled in the same way a
        // price-list pick would fill them.
        m_modal->onDialog([&](QDialog *dialog) {
            token = dialog->findChild<QLabel *>(QStringLiteral("lblMemory"))->text();
            edit(QStringLiteral("txtDesc07"))->setText(QStringLiteral("Minibar"));
            edit(QStringLiteral("txtPrezzo07"))->setText(QStringLiteral("4,50"));
        });
        click(QStringLiteral("impVoce07"));
        // The token carries the line number in two digits, so impVoce07 shows "clienti_07".
        QCOMPARE(token, QStringLiteral("clienti_07"));
        QVERIFY(m_card->hasUnsavedEdits());
    }
};

// QTEST_MAIN creates the application and runs every private slot as a test. The moc include is
// needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestClienti)
#include "tst_clienti.moc"
