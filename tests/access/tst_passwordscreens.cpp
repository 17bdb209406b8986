/*
 * Exercises the login and change-password screens as a user would, with a Screens registry holding
 * just those two screens. The screens sit over a test folder that starts with the initial password
 * file. Typing goes through key events and buttons are clicked. Every message box is captured by a
 * RecordingModal, whose events supply the kind and text checked afterwards. The login screen comes
 * up first; its Cambia Password button swaps to the change screen, and either OK after a
 * successful change or Chiudi swaps back with the login field emptied. Outcomes come from
 * PasswordFile, so the file in the test folder is read back to see whether a change was stored.
 */
#include "access/focusframe.h"
#include "access/passwordfile.h"
#include "access/tfrmcambiapassword.h"
#include "access/tfrmpassword.h"
#include "base/screens.h"
#include "support/recordingmodal.h"
#include "support/testfolder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// Expected message texts, compared word for word with what the screens show.
const QString kWrong = QStringLiteral("Attenzione: password errata.");
const QString kReadError = QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura della "
                                          "password. Si consiglia di reinstallare il software.");
const QString kOldWrong = QStringLiteral("Attenzione: vecchia password errata.");
const QString kNotConfirmed = QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. "
                                             "E' necessario reinserire entrambi i valori.");
const QString kChanged = QStringLiteral("Modifica della password completata con successo.");
const QString kChangeError = QStringLiteral("Attenzione: si è verificato un errore durante la procedura di modifica "
                                            "della password. Si consiglia di reinstallare il software.");

// qFatal aborts the whole run when a control is missing, so a bare call works as an existence
// check.
template<class T> T *child(QWidget *screen, const char *name)
{
    auto *w = screen->findChild<T *>(QString::fromLatin1(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

// Collects every label under the screen, nested ones included, so lines can be checked regardless
// of layout.
QStringList labelTexts(QWidget *screen)
{
    QStringList out;
    for (QLabel *label : screen->findChildren<QLabel *>())
        out << label->text();
    return out;
}

} // namespace

// Each test gets fresh screens and a fresh folder through init, so no state crosses between tests
// or data rows.
class TestPasswordScreens : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loginDesignedState();
    void loginOkFollowsTheField_data();
    void loginOkFollowsTheField();
    void login_data();
    void login();
    void enterActsAsOk();
    void loginReadError();
    void esciEndsTheProgram();
    void highlightFollowsFocus();

    void changeDesignedState();
    void changeOkNeedsAllThree();
    void changeEnterCycles();
    void changeRefused_data();
    void changeRefused();
    void changeWriteFailure();
    void loginChangeLogin();
    void chiudiReturnsToLogin();

private:
    // Screens are looked up by name in this test's registry.
    QWidget *screen(const char *name) const { return m_screens->work(QString::fromLatin1(name)); }
    QWidget *loginScreen() const { return screen("TfrmPassword"); }
    QWidget *changeScreen() const { return screen("TfrmCambiaPassword"); }
    QLineEdit *loginField() const { return child<QLineEdit>(loginScreen(), "txtPassword"); }
    // Each character as a key with its text, accented ones included.
    void typeLogin(const QString &text)
    {
        // Sending each key with its text lets letters such as ı and è reach the field without a
        // matching key code.
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, loginField(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    void openChange();
    void fillChange(const QString &oldPassword, const QString &newPassword, const QString &confirmation);
    QString storedPassword() const
    {
        // The "<error>" fallback makes an unreadable file stand out in comparisons.
        return PasswordFile::readStored(m_folder->file(QStringLiteral("unins000.dll"))).value_or(QStringLiteral("<error>"));
    }

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<Screens> m_screens;
    RecordingModal *m_modal = nullptr;
};

void TestPasswordScreens::init()
{
    m_folder = std::make_unique<TestFolder>();
    // The password file is created before the screens start, because the login screen checks typed
    // passwords against it.
    QVERIFY(PasswordFile::createInitial(m_folder->file(QStringLiteral("unins000.dll"))));
    m_modal = RecordingModal::install();
    m_screens = std::make_unique<Screens>(ScreenFactories().add<TfrmPassword>().add<TfrmCambiaPassword>());
    // start() brings up the login screen, as loginDesignedState asserts.
    m_screens->start();
}

void TestPasswordScreens::cleanup()
{
    // Reverse of init: the screens go first, then the modal hook and the folder.
    m_screens.reset();
    Modal::install(nullptr);
    m_folder.reset();
}

void TestPasswordScreens::openChange()
{
    // Clicking Cambia Password hides the login screen and shows the change screen.
    child<QPushButton>(loginScreen(), "btnCambiaPassword")->click();
}

void TestPasswordScreens::fillChange(const QString &oldPassword, const QString &newPassword,
                                     const QString &confirmation)
{
    QTest::keyClicks(child<QLineEdit>(changeScreen(), "txtPasswordOld"), oldPassword);
    QTest::keyClicks(child<QLineEdit>(changeScreen(), "txtPasswordNew"), newPassword);
    QTest::keyClicks(child<QLineEdit>(changeScreen(), "txtConferma"), confirmation);
}

void TestPasswordScreens::loginDesignedState()
{
    QWidget *login = loginScreen();
    QVERIFY(login->isVisible());
    // Both window titles begin with a blank, as the screens set them.
    QCOMPARE(login->windowTitle(), QStringLiteral(" Ostelio - Accesso al programma"));
    const QStringList texts = labelTexts(login);
    for (const char *line : {"E' possibile proteggere l'accesso al programma", "con una password di propria scelta.",
                             "Per il primo accesso dopo ogni installazione del software,",
                             "usare la password \"bergamottolino\" (senza le virgolette).",
                             "Immettere la password e premere OK."})
        QVERIFY2(texts.contains(QString::fromUtf8(line)), line);
    QCOMPARE(loginField()->echoMode(), QLineEdit::Password);
    QCOMPARE(loginField()->font().family(), QStringLiteral("Verdana"));
    QCOMPARE(login->focusWidget(), loginField());
    QCOMPARE(child<QPushButton>(login, "cmdOK")->text(), QStringLiteral("OK"));
    // OK starts disabled because the field is empty.
    QVERIFY(!child<QPushButton>(login, "cmdOK")->isEnabled());
    QCOMPARE(child<QPushButton>(login, "cmdEsci")->text(), QStringLiteral("Esci"));
    QCOMPARE(child<QPushButton>(login, "btnCambiaPassword")->text(), QStringLiteral("Cambia Password"));
    QVERIFY(child<QLabel>(login, "lblMemory")->isHidden());
    // No close button, and a minimum size equal to the maximum size, so the window cannot be
    // resized.
    QVERIFY(!(login->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(login->minimumSize(), login->maximumSize());
}

void TestPasswordScreens::loginOkFollowsTheField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("blanks") << "   " << false;
    QTest::newRow("a letter") << "a" << true;
    QTest::newRow("a letter between blanks") << " a " << true;
}

// OK is enabled only while the trimmed text is non-empty: "   " leaves it off, while " a " turns
// it on.
void TestPasswordScreens::loginOkFollowsTheField()
{
    QFETCH(QString, typed);
    QFETCH(bool, enabled);
    typeLogin(typed);
    QCOMPARE(child<QPushButton>(loginScreen(), "cmdOK")->isEnabled(), enabled);
    // Clearing the field turns OK off again.
    loginField()->clear();
    QVERIFY(!child<QPushButton>(loginScreen(), "cmdOK")->isEnabled());
}

void TestPasswordScreens::login_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("as announced") << "bergamottolino" << true;
    QTest::newRow("upper case") << "BERGAMOTTOLINO" << true;
    QTest::newRow("mixed case with blanks") << "  BergamottoLino  " << true;
    QTest::newRow("wrong") << "bergamotto" << false;
    // ı is not raised to I, so this spelling is refused.
    QTest::newRow("dotless i is no I") << QString::fromUtf8("bergamottolıno") << false;
}

void TestPasswordScreens::login()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    typeLogin(typed);
    child<QPushButton>(loginScreen(), "cmdOK")->click();
    // Acceptance shows the launcher and hides the login screen.
    QCOMPARE(screen("TfrmAvvio")->isVisible(), accepted);
    QCOMPARE(loginScreen()->isVisible(), !accepted);
    if (accepted) {
        // An accepted login shows no message at all.
        QVERIFY(m_modal->events().isEmpty());
    } else {
        QCOMPARE(m_modal->events().size(), 1);
        QCOMPARE(m_modal->last().kind, QStringLiteral("warning"));
        QCOMPARE(m_modal->last().text, kWrong);
        // A refusal empties the field and gives it focus back for a new try.
        QCOMPARE(loginField()->text(), QString());
        QCOMPARE(loginScreen()->focusWidget(), loginField());
    }
}

void TestPasswordScreens::enterActsAsOk()
{
    typeLogin(QStringLiteral("  "));
    // Return on blanks does nothing and shows no warning, matching the disabled OK.
    QTest::keyClick(loginField(), Qt::Key_Return);
    QVERIFY(loginScreen()->isVisible());
    QVERIFY(m_modal->events().isEmpty());

    // The new text is added after the two blanks already in the field; "  bergamottolino" trims to
    // the password and is accepted.
    typeLogin(QStringLiteral("bergamottolino"));
    QTest::keyClick(loginField(), Qt::Key_Return);
    QVERIFY(screen("TfrmAvvio")->isVisible());
    QVERIFY(!loginScreen()->isVisible());
}

void TestPasswordScreens::loginReadError()
{
    // A stored value that is not hex turns the check into a read error.
    m_folder->write(QStringLiteral("unins000.dll"), "[Accesso]\r\nValore=bergamottolino\r\n");
    typeLogin(QStringLiteral("bergamottolino"));
    child<QPushButton>(loginScreen(), "cmdOK")->click();
    // A read error comes as a plain message, not a warning, and the launcher stays hidden.
    QCOMPARE(m_modal->last().kind, QStringLiteral("plain"));
    QCOMPARE(m_modal->last().text, kReadError);
    QVERIFY(loginScreen()->isVisible());
    QVERIFY(!screen("TfrmAvvio")->isVisible());
}

void TestPasswordScreens::esciEndsTheProgram()
{
    child<QPushButton>(loginScreen(), "cmdEsci")->click();
    // Esci ends the program through the registry instead of opening another screen.
    QVERIFY(m_screens->ended());
    QVERIFY(!loginScreen()->isVisible());
}

void TestPasswordScreens::highlightFollowsFocus()
{
    // Focus events reach widgets only in the active window, so the test waits for it first.
    QVERIFY(QTest::qWaitForWindowActive(loginScreen()));
    auto *frame = child<FocusFrame>(loginScreen(), "effPassword");
    loginField()->setFocus();
    // The frame is highlighted while the field has focus and loses it when focus moves elsewhere.
    QVERIFY(frame->isHighlighted());
    child<QPushButton>(loginScreen(), "cmdEsci")->setFocus();
    QVERIFY(!frame->isHighlighted());
}

void TestPasswordScreens::changeDesignedState()
{
    openChange();
    QWidget *change = changeScreen();
    QVERIFY(change->isVisible());
    QVERIFY(!loginScreen()->isVisible());
    QCOMPARE(change->windowTitle(), QStringLiteral(" Modifica Password"));
    const QStringList texts = labelTexts(change);
    for (const char *line : {"Per cambiare la password, compilare i campi", "sottostanti e premere il pulsante OK.",
                             "Vecchia PW:", "Nuova PW:", "Conferma nuova PW:"})
        QVERIFY2(texts.contains(QString::fromUtf8(line)), line);
    for (const char *name : {"txtPasswordOld", "txtPasswordNew", "txtConferma"}) {
        QCOMPARE(child<QLineEdit>(change, name)->echoMode(), QLineEdit::Password);
        QCOMPARE(child<QLineEdit>(change, name)->text(), QString());
    }
    // Each frame only has to exist, because child aborts otherwise.
    for (const char *name : {"effPasswordOld", "effPasswordNew", "effConferma"})
        child<FocusFrame>(change, name);
    // Focus starts on the old-password field.
    QCOMPARE(change->focusWidget(), child<QLineEdit>(change, "txtPasswordOld"));
    QCOMPARE(child<QPushButton>(change, "cmdOK")->text(), QStringLiteral("OK"));
    QCOMPARE(child<QPushButton>(change, "cmdEsci")->text(), QStringLiteral("Chiudi"));
    QVERIFY(!(change->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(change->minimumSize(), change->maximumSize());
}

void TestPasswordScreens::changeOkNeedsAllThree()
{
    openChange();
    auto *ok = child<QPushButton>(changeScreen(), "cmdOK");
    QVERIFY(!ok->isEnabled());
    QTest::keyClicks(child<QLineEdit>(changeScreen(), "txtPasswordOld"), QStringLiteral("a"));
    QTest::keyClicks(child<QLineEdit>(changeScreen(), "txtPasswordNew"), QStringLiteral("b"));
    QVERIFY(!ok->isEnabled());
    // Blanks alone do not count as a filled confirmation.
    QTest::keyClicks(child<QLineEdit>(changeScreen(), "txtConferma"), QStringLiteral("  "));
    QVERIFY(!ok->isEnabled());
    QTest::keyClicks(child<QLineEdit>(changeScreen(), "txtConferma"), QStringLiteral("b"));
    // All three fields now hold non-blank text, so OK turns on.
    QVERIFY(ok->isEnabled());
    // Emptying any one field turns OK off again.
    child<QLineEdit>(changeScreen(), "txtPasswordOld")->clear();
    QVERIFY(!ok->isEnabled());
}

void TestPasswordScreens::changeEnterCycles()
{
    openChange();
    QWidget *change = changeScreen();
    // The fourth entry closes the cycle back at the first field and keeps order[i + 1] in range
    // for i up to 2.
    const char *order[] = {"txtPasswordOld", "txtPasswordNew", "txtConferma", "txtPasswordOld"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(change->focusWidget()->objectName(), QString::fromLatin1(order[i]));
        // Return moves focus to the next field instead of submitting the change.
        QTest::keyClick(change->focusWidget(), Qt::Key_Return);
        QCOMPARE(change->focusWidget()->objectName(), QString::fromLatin1(order[i + 1]));
    }
    // No change was attempted, so no message appeared.
    QVERIFY(m_modal->events().isEmpty());
}

void TestPasswordScreens::changeRefused_data()
{
    QTest::addColumn<QString>("oldPassword");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("message");
    // The field expected to hold focus after the refusal.
    QTest::addColumn<QString>("focus");
    // The fields expected to be emptied; the others keep their text.
    QTest::addColumn<QStringList>("emptied");

    // A wrong old password empties only that field.
    QTest::newRow("old wrong") << "bergamotto" << "nuova" << "nuova" << kOldWrong << "txtPasswordOld"
                               << QStringList{"txtPasswordOld"};
    // A confirmation that differs only in case is refused, and both new-password fields are
    // emptied.
    QTest::newRow("confirmation in other case") << "bergamottolino" << "nuova" << "NUOVA" << kNotConfirmed
                                                << "txtPasswordNew" << QStringList{"txtPasswordNew", "txtConferma"};
    // A euro sign cannot be stored; this row checks the message kind, the focus and the emptied
    // fields, not the message text.
    QTest::newRow("euro sign") << "bergamottolino" << QString::fromUtf8("caffè€") << QString::fromUtf8("caffè€")
                               << "" << "txtPasswordNew" << QStringList{"txtPasswordNew", "txtConferma"};
}

void TestPasswordScreens::changeRefused()
{
    QFETCH(QString, oldPassword);
    QFETCH(QString, newPassword);
    QFETCH(QString, confirmation);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(QStringList, emptied);

    openChange();
    const QByteArray before = m_folder->read(QStringLiteral("unins000.dll"));
    // setText fills the fields directly, so the euro sign needs no key event.
    child<QLineEdit>(changeScreen(), "txtPasswordOld")->setText(oldPassword);
    child<QLineEdit>(changeScreen(), "txtPasswordNew")->setText(newPassword);
    child<QLineEdit>(changeScreen(), "txtConferma")->setText(confirmation);
    child<QPushButton>(changeScreen(), "cmdOK")->click();

    // Each refusal shows exactly one message.
    QCOMPARE(m_modal->events().size(), 1);
    QCOMPARE(m_modal->last().kind, QStringLiteral("plain"));
    if (!message.isEmpty())
        QCOMPARE(m_modal->last().text, message);
    QVERIFY(changeScreen()->isVisible());
    QCOMPARE(changeScreen()->focusWidget()->objectName(), focus);
    for (const char *name : {"txtPasswordOld", "txtPasswordNew", "txtConferma"}) {
        const bool empty = child<QLineEdit>(changeScreen(), name)->text().isEmpty();
        QCOMPARE(empty, emptied.contains(QString::fromLatin1(name)));
    }
    // A refused change leaves the password file byte for byte.
    QCOMPARE(m_folder->read(QStringLiteral("unins000.dll")), before);
}

void TestPasswordScreens::changeWriteFailure()
{
    // An unreadable stored value makes the change fail instead of being refused.
    m_folder->write(QStringLiteral("unins000.dll"), "[Accesso]\r\nValore=not hex\r\n");
    openChange();
    fillChange(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("b"));
    child<QPushButton>(changeScreen(), "cmdOK")->click();
    QCOMPARE(m_modal->last().kind, QStringLiteral("plain"));
    // The failure shows the change-error text and keeps the change screen open.
    QCOMPARE(m_modal->last().text, kChangeError);
    QVERIFY(changeScreen()->isVisible());
}

void TestPasswordScreens::loginChangeLogin()
{
    // Text left in the login field must not survive the round trip.
    typeLogin(QStringLiteral("something typed"));
    openChange();
    QVERIFY(changeScreen()->isVisible());
    QVERIFY(!loginScreen()->isVisible());

    fillChange(QStringLiteral("bergamottolino"), QStringLiteral("Mirtillo"), QStringLiteral("Mirtillo"));
    child<QPushButton>(changeScreen(), "cmdOK")->click();
    // A successful change gives exactly one plain message with the confirmation text.
    QCOMPARE(m_modal->messages(), QStringList{kChanged});
    QCOMPARE(m_modal->last().kind, QStringLiteral("plain"));
    QVERIFY(!changeScreen()->isVisible());
    QVERIFY(loginScreen()->isVisible());
    // Back on the login screen, the field is empty and has focus.
    QCOMPARE(loginField()->text(), QString());
    QCOMPARE(loginScreen()->focusWidget(), loginField());
    // The stored text is the new password in capitals.
    QCOMPARE(storedPassword(), QStringLiteral("MIRTILLO"));

    // The old password is refused now, the new one accepted in any case.
    typeLogin(QStringLiteral("bergamottolino"));
    child<QPushButton>(loginScreen(), "cmdOK")->click();
    // The refusal empties the field, so the next typing starts clean.
    QCOMPARE(m_modal->last().text, kWrong);
    QVERIFY(loginScreen()->isVisible());
    // Mixed case is accepted because the typed text is capitalised before it is compared with the
    // capitalised stored one.
    typeLogin(QStringLiteral("mIRTILLO"));
    child<QPushButton>(loginScreen(), "cmdOK")->click();
    QVERIFY(screen("TfrmAvvio")->isVisible());
    QVERIFY(!loginScreen()->isVisible());
}

void TestPasswordScreens::chiudiReturnsToLogin()
{
    typeLogin(QStringLiteral("half typed"));
    openChange();
    fillChange(QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("y"));
    // Chiudi drops whatever was typed, with no message and no write.
    child<QPushButton>(changeScreen(), "cmdEsci")->click();
    QVERIFY(!changeScreen()->isVisible());
    QVERIFY(loginScreen()->isVisible());
    QCOMPARE(loginField()->text(), QString());
    QVERIFY(m_modal->events().isEmpty());
    // The initial password is still stored.
    QCOMPARE(storedPassword(), QStringLiteral("BERGAMOTTOLINO"));

    // Shown again, the change screen starts empty.
    openChange();
    // Reopened, the change screen shows all three fields empty.
    for (const char *name : {"txtPasswordOld", "txtPasswordNew", "txtConferma"})
        QCOMPARE(child<QLineEdit>(changeScreen(), name)->text(), QString());
}

// The screens are widgets, so a full application object is needed.
QTEST_MAIN(TestPasswordScreens)
#include "tst_passwordscreens.moc"
