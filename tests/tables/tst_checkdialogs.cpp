/*
 * Tests the four check dialogs through their widgets. Each test builds a dialog with makeCheck,
 * drives it by keys, clipboard or button clicks, and reads the outcome from the RecordingModal
 * that init installs and cleanup removes. Data rows name the dialog by its object name, so one
 * test body covers all four. Each verdict is one recorded message whose kind and text are compared
 * exactly, CR-LF pairs included. A length fault or an empty field keeps the dialog open, while a
 * right or wrong verdict closes it.
 */
#include "base/screens.h"
#include "support/recordingmodal.h"
#include "tables/checkdialog.h"
#include "tables/tfrmcarta.h"
#include "tables/tfrmcodfisc.h"
#include "tables/tfrmiban.h"
#include "tables/tfrmpartitaiva.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// Any name other than the first three gives the IBAN dialog, so a misspelt screen name quietly
// tests that one.
std::unique_ptr<CheckDialog> makeCheck(const QString &name)
{
    if (name == u"TfrmCodFisc")
        return std::make_unique<TfrmCodFisc>();
    if (name == u"TfrmPartitaIva")
        return std::make_unique<TfrmPartitaIva>();
    if (name == u"TfrmCarta")
        return std::make_unique<TfrmCarta>();
    return std::make_unique<TfrmIban>();
}

// Null when the dialog has no push button of that name.
QPushButton *button(QWidget *screen, const char *name)
{
    return screen->findChild<QPushButton *>(QString::fromLatin1(name));
}

// These are the expected verdict texts. The VAT and card texts put a pair of CR-LF between the
// verdict and its detail, and the comparison includes them.
const QString kCfLength = QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
const QString kCfValid = QStringLiteral("Il codice fiscale digitato è VALIDO.");
const QString kCfWrong = QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO.");
const QString kVatLength = QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
// This is only the opening of a valid VAT verdict: each valid row appends its office sentence
// after the blank line.
const QString kVatValid = QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n");
const QString kVatWrong = QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                                         "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo "
                                         "ha rilasciato.");
const QString kCardEmpty = QStringLiteral(
    "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo.");
const QString kCardWrong = QStringLiteral("Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
                                          "Non è quindi possibile fornire informazioni relative al tipo di carta di "
                                          "credito.");
const QString kIbanLength = QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");
const QString kIbanValid = QStringLiteral("L'IBAN digitato è VALIDO.");
const QString kIbanWrong = QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!");

// Builds the valid-card message from the number exactly as set, blanks included, and the type
// name. For example, "4111 1111 1111 1111" appears in the message with its blanks.
QString cardValid(const QString &number, const QString &type)
{
    return QStringLiteral("Il numero di carta di credito ") + number + QStringLiteral(" risulta valido.\r\n\r\n")
        + QStringLiteral("La carta di credito è del tipo ") + type + QStringLiteral(".");
}

} // namespace

class TestCheckDialogs : public QObject
{
    Q_OBJECT

private slots:
    // A fresh recorder per test means events() counts only that test's boxes; cleanup installs a
    // null seam so that no recorder outlives its test.
    void init() { m_modal = RecordingModal::install(); }
    void cleanup() { Modal::install(nullptr); }

    void designedState_data();
    void designedState();
    void verdicts_data();
    void verdicts();
    void typedTextTidied_data();
    void typedTextTidied();
    void pastedTextObeysTheField_data();
    void pastedTextObeysTheField();
    void digitsOnlyFields_data();
    void digitsOnlyFields();
    void enterMovesToControlla_data();
    void enterMovesToControlla();
    void chiudiClosesWithoutMessage();
    void longerCallerTextIsNotCut();
    void openingFromACaller_data();
    void openingFromACaller();

private:
    RecordingModal *m_modal = nullptr;
};

void TestCheckDialogs::designedState_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("instruction");

    // The captions begin with a blank and are compared as they are. maxLength is the field's
    // typing limit, for example 16 for the tax code and 30 for the card.
    QTest::newRow("tax code") << "TfrmCodFisc" << " Controllo codice fiscale" << "txtCodFisc" << 16
                              << "Immettere il codice fiscale e premere il pulsante di controllo.";
    QTest::newRow("VAT number") << "TfrmPartitaIva" << " Controllo partita IVA" << "txtPartitaIva" << 11
                                << "Immettere il numero di partita IVA e premere il pulsante di controllo.";
    QTest::newRow("card") << "TfrmCarta" << " Controllo carta di credito" << "txtNumero" << 30
                          << "Immettere il numero di carta di credito e premere il pulsante di controllo.";
    QTest::newRow("IBAN") << "TfrmIban" << " Controllo IBAN" << "txtIban" << 27
                          << "Immettere l'IBAN e premere il pulsante di controllo.";
}

void TestCheckDialogs::designedState()
{
    QFETCH(QString, screen);
    QFETCH(QString, caption);
    QFETCH(QString, field);
    QFETCH(int, maxLength);
    QFETCH(QString, instruction);

    auto dlg = makeCheck(screen);
    QCOMPARE(dlg->objectName(), screen);
    QCOMPARE(dlg->windowTitle(), caption);
    auto *edit = dlg->findChild<QLineEdit *>(field);
    QVERIFY(edit);
    QCOMPARE(edit->maxLength(), maxLength);
    QCOMPARE(button(dlg.get(), "btnControlla")->text(), QStringLiteral("Controlla"));
    QCOMPARE(button(dlg.get(), "btnChiudi")->text(), QStringLiteral("Chiudi"));
    bool found = false;
    for (QLabel *label : dlg->findChildren<QLabel *>())
        found = found || label->text() == instruction;
    QVERIFY(found);
    // The title bar offers neither a close button nor minimise and maximise buttons.
    QVERIFY(!(dlg->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(dlg->windowFlags() & Qt::WindowMinMaxButtonsHint));

    // Focus and size are checked only after show: the field must take the focus on showing, and a
    // size equal to both minimum and maximum means the dialog cannot be resized.
    dlg->show();
    QCOMPARE(dlg->focusWidget(), edit);
    QCOMPARE(dlg->size(), dlg->minimumSize());
    QCOMPARE(dlg->size(), dlg->maximumSize());
}

void TestCheckDialogs::verdicts_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    // closes tells whether the verdict hides the dialog. Length faults and the empty card keep it
    // open for another try; right and wrong verdicts close it.
    QTest::addColumn<bool>("closes");

    QTest::newRow("cf valid") << "TfrmCodFisc" << "RSSMRA85T10A562S" << "information" << kCfValid << true;
    QTest::newRow("cf valid in lower case") << "TfrmCodFisc" << "rssmra85t10a562s" << "information" << kCfValid << true;
    QTest::newRow("cf check letter A") << "TfrmCodFisc" << "BNCLRA70A01H006A" << "information" << kCfValid << true;
    QTest::newRow("cf check letter Z") << "TfrmCodFisc" << "BNCLRA70A01H015Z" << "information" << kCfValid << true;
    QTest::newRow("cf last letter changed") << "TfrmCodFisc" << "RSSMRA85T10A562T" << "warning" << kCfWrong << true;
    // A 15-character code gets the length message, not the wrong-code one, so the length is judged
    // first.
    QTest::newRow("cf 15 characters") << "TfrmCodFisc" << "RSSMRA85T10A562" << "warning" << kCfLength << false;
    QTest::newRow("cf empty") << "TfrmCodFisc" << "" << "warning" << kCfLength << false;
    // Only a to z are upper-cased: a dotless i is no I.
    QTest::newRow("cf with I") << "TfrmCodFisc" << "vrdlgi70m15f205k" << "information" << kCfValid << true;
    // This is the same code as the row above, but with a dotless i that is left as it is. It still
    // has 16 characters, so it gets a wrong verdict rather than a length fault.
    QTest::newRow("cf with dotless i") << "TfrmCodFisc" << QString::fromUtf8("vrdlgı70m15f205k") << "warning" << kCfWrong
                                       << true;

    // The office code is the eighth to tenth digits. 00743110157 gives 015 and 12345671031 gives
    // 103; the table lacks 103, so that message names the code instead of an office.
    QTest::newRow("vat office 015") << "TfrmPartitaIva" << "00743110157" << "information"
                                    << kVatValid + "E' stato rilasciato dall'Ufficio IVA del Comune di Milano 1." << true;
    QTest::newRow("vat office 096") << "TfrmPartitaIva" << "12345670967" << "information"
                                    << kVatValid + "E' stato rilasciato dall'Ufficio IVA del Comune di Monza (Milano 2)."
                                    << true;
    QTest::newRow("vat office 120") << "TfrmPartitaIva" << "01234561205" << "information"
                                    << kVatValid + "E' stato rilasciato dall'Ufficio IVA del Comune di Bologna 2." << true;
    QTest::newRow("vat office not in the table")
        << "TfrmPartitaIva" << "12345671031" << "information"
        << kVatValid + "Il codice dell'Ufficio IVA che lo ha rilasciato (103) non è presente nella tabella degli uffici."
        << true;
    QTest::newRow("vat digit changed") << "TfrmPartitaIva" << "00743110167" << "warning" << kVatWrong << true;
    // setCheckText puts the text in directly, past the typing filter, so the letter O reaches the
    // check. It has 11 characters, so it fails as wrong, not as too short.
    QTest::newRow("vat letters pasted") << "TfrmPartitaIva" << "0074311O157" << "warning" << kVatWrong << true;
    QTest::newRow("vat 10 digits") << "TfrmPartitaIva" << "0074311015" << "warning" << kVatLength << false;

    QTest::newRow("card Visa") << "TfrmCarta" << "4111111111111111" << "information"
                               << cardValid("4111111111111111", "Visa") << true;
    QTest::newRow("card Visa with blanks") << "TfrmCarta" << "4111 1111 1111 1111" << "information"
                                           << cardValid("4111 1111 1111 1111", "Visa") << true;
    // A 25-digit number is still accepted and echoed whole in the message.
    QTest::newRow("card 25 digits on 20") << "TfrmCarta" << "4111111111111111111512345" << "information"
                                          << cardValid("4111111111111111111512345", "Visa") << true;
    QTest::newRow("card American Express") << "TfrmCarta" << "378282246310005" << "information"
                                           << cardValid("378282246310005", "American Express") << true;
    QTest::newRow("card JCB") << "TfrmCarta" << "3530111333300000" << "information"
                              << cardValid("3530111333300000", "JCB") << true;
    QTest::newRow("card Diners") << "TfrmCarta" << "30569309025904" << "information"
                                 << cardValid("30569309025904", "Diner's Club / Carte Blanche") << true;
    QTest::newRow("card MasterCard") << "TfrmCarta" << "5555555555554444" << "information"
                                     << cardValid("5555555555554444", "MasterCard") << true;
    QTest::newRow("card Discover") << "TfrmCarta" << "6011111111111117" << "information"
                                   << cardValid("6011111111111117", "Discover") << true;
    // A right check digit with a prefix of no known type is still valid, but the second sentence
    // says the type is not recognised.
    QTest::newRow("card 32, no known type")
        << "TfrmCarta" << "3200000000000002" << "information"
        << "Il numero di carta di credito 3200000000000002 risulta valido.\r\n\r\n"
           "Il tipo di carta di credito non è tra quelli riconosciuti."
        << true;
    QTest::newRow("card digit changed") << "TfrmCarta" << "4111111111111121" << "warning" << kCardWrong << true;
    // A right check digit is not enough: numbers starting with 2 or 7 are rejected as wrong.
    QTest::newRow("card right digit, starts with 2") << "TfrmCarta" << "2000000000000006" << "warning" << kCardWrong
                                                     << true;
    QTest::newRow("card right digit, starts with 7") << "TfrmCarta" << "7000000000000005" << "warning" << kCardWrong
                                                     << true;
    // An empty card number gets its own message instead of a length fault, and the dialog stays
    // open.
    QTest::newRow("card empty") << "TfrmCarta" << "" << "warning" << kCardEmpty << false;

    QTest::newRow("iban valid") << "TfrmIban" << "IT60X0542811101000000123456" << "information" << kIbanValid << true;
    QTest::newRow("iban lower case") << "TfrmIban" << "it60x0542811101000000123456" << "information" << kIbanValid
                                     << true;
    QTest::newRow("iban digit changed") << "TfrmIban" << "IT60X0542811101000000123466" << "warning" << kIbanWrong
                                        << true;
    // Both 27-character rows with a blank pass the length check. They differ only in the check
    // digits after IT: 90 is valid and 60 is wrong.
    QTest::newRow("iban 27 with a blank, checked on 26") << "TfrmIban" << "IT90 X054281110100000012345" << "information"
                                                         << kIbanValid << true;
    QTest::newRow("iban with IBAN inside") << "TfrmIban" << "IT30X0542811101IBAN00001234" << "information"
                                           << kIbanValid << true;
    QTest::newRow("iban with dotless i") << "TfrmIban" << QString::fromUtf8("IT30X0542811101ıBAN00001234") << "warning"
                                         << kIbanWrong << true;
    QTest::newRow("iban 27 with a blank, 26 wrong") << "TfrmIban" << "IT60 X054281110100000012345" << "warning"
                                                    << kIbanWrong << true;
    // A symbol in place of a digit keeps the length at 27, so the verdict is wrong rather than a
    // length fault.
    QTest::newRow("iban symbol") << "TfrmIban" << "IT60X05428111010000001234-6" << "warning" << kIbanWrong << true;
    // 26 characters without a blank give the length fault and leave the dialog open.
    QTest::newRow("iban 26 characters") << "TfrmIban" << "IT60X054281110100000012345" << "warning" << kIbanLength
                                        << false;
}

void TestCheckDialogs::verdicts()
{
    QFETCH(QString, screen);
    QFETCH(QString, text);
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QFETCH(bool, closes);

    auto dlg = makeCheck(screen);
    dlg->setCheckText(text);
    dlg->show();
    button(dlg.get(), "btnControlla")->click();

    // One click produces exactly one box: a verdict never comes with a second message.
    QCOMPARE(m_modal->events().size(), 1);
    QCOMPARE(m_modal->last().kind, kind);
    QCOMPARE(m_modal->last().text, message);
    // When the dialog stays open, the focus must be back on the field so that the user can correct
    // the text.
    QCOMPARE(dlg->isVisible(), !closes);
    if (!closes)
        QCOMPARE(dlg->focusWidget(), dlg->field());
}

void TestCheckDialogs::typedTextTidied_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("tax code upper-cased") << "TfrmCodFisc" << "rssmra85t10a562s" << "RSSMRA85T10A562S";
    // The blanks around the typed text vanish from the field itself, not only from the check.
    QTest::newRow("tax code trimmed") << "TfrmCodFisc" << " rss " << "RSS";
    QTest::newRow("IBAN upper-cased") << "TfrmIban" << "it60x05" << "IT60X05";
    QTest::newRow("card trimmed") << "TfrmCarta" << " 4111 " << "4111";
    // Only a to z are upper-cased.
    QTest::newRow("tax code dotless i kept") << "TfrmCodFisc" << QString::fromUtf8("vrdlgı") << QString::fromUtf8("VRDLGı");
    QTest::newRow("IBAN accented letter kept") << "TfrmIban" << QString::fromUtf8("ità") << QString::fromUtf8("ITà");
}

void TestCheckDialogs::typedTextTidied()
{
    QFETCH(QString, screen);
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    auto dlg = makeCheck(screen);
    // The dialog is shown first so that the field has focus and receives the key events.
    dlg->show();
    // Each character as a key with its text, accented ones included.
    for (QChar c : typed)
        QTest::sendKeyEvent(QTest::Click, dlg->field(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    // Only a to z change case, so the expected text keeps any other letter as it was typed.
    QCOMPARE(dlg->field()->text(), shown);
}

void TestCheckDialogs::pastedTextObeysTheField_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");

    // Pasting obeys the same filters as typing: the VAT field keeps only digits, so "IT 0074311
    // 0157" becomes "00743110157".
    QTest::newRow("VAT number with letters and blanks") << "TfrmPartitaIva" << "IT 0074311 0157" << "00743110157";
    QTest::newRow("card with separators") << "TfrmCarta" << "4111-1111 1111.1111" << "4111111111111111";
    // A pasted tax code loses its surrounding blanks and trailing newline and is upper-cased.
    QTest::newRow("tax code in lower case") << "TfrmCodFisc" << " rssmra85t10a562s\n" << "RSSMRA85T10A562S";
    // An IBAN paste keeps its inner blank; only the letters change case.
    QTest::newRow("IBAN keeps inner blanks") << "TfrmIban" << "it60 x05" << "IT60 X05";
}

void TestCheckDialogs::pastedTextObeysTheField()
{
    QFETCH(QString, screen);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);

    auto dlg = makeCheck(screen);
    dlg->show();
    // This sets the system clipboard, overwriting whatever it held before the test.
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(dlg->field(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(dlg->field()->text(), shown);
}

void TestCheckDialogs::digitsOnlyFields_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    // Letters, minus, dot and blank are dropped one key at a time, so "0a0b7c4-3.1 1" leaves
    // "0074311".
    QTest::newRow("VAT letters refused") << "TfrmPartitaIva" << "0a0b7c4-3.1 1" << "0074311";
    QTest::newRow("card letters and blanks refused") << "TfrmCarta" << "41x11 1111" << "41111111";
    // The IBAN field filters nothing out, but it upper-cases letters, so "it-60" shows as "IT-60".
    QTest::newRow("IBAN takes anything") << "TfrmIban" << "it-60" << "IT-60";
}

void TestCheckDialogs::digitsOnlyFields()
{
    QFETCH(QString, screen);
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    auto dlg = makeCheck(screen);
    dlg->show();
    QTest::keyClicks(dlg->field(), typed);
    QCOMPARE(dlg->field()->text(), shown);
    // The editing keys still work.
    QTest::keyClick(dlg->field(), Qt::Key_Left);
    QTest::keyClick(dlg->field(), Qt::Key_Backspace);
    QTest::keyClick(dlg->field(), Qt::Key_Delete);
    // Left puts the cursor before the last character, Backspace removes the one before the cursor
    // and Delete the one after it. Two characters go: "0074311" becomes "00743" and "IT-60"
    // becomes "IT-".
    QCOMPARE(dlg->field()->text(), shown.chopped(2));
}

void TestCheckDialogs::enterMovesToControlla_data()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("tax code") << "TfrmCodFisc";
    QTest::newRow("VAT number") << "TfrmPartitaIva";
    QTest::newRow("card") << "TfrmCarta";
    QTest::newRow("IBAN") << "TfrmIban";
}

void TestCheckDialogs::enterMovesToControlla()
{
    QFETCH(QString, screen);
    auto dlg = makeCheck(screen);
    // The text only keeps the field from being empty; it is the same for all four dialogs, because
    // no check is expected to run.
    dlg->setCheckText(QStringLiteral("4111111111111111"));
    dlg->show();
    QTest::keyClick(dlg->field(), Qt::Key_Return);
    QCOMPARE(dlg->focusWidget(), button(dlg.get(), "btnControlla"));
    // Enter only moves the focus: nothing is checked yet.
    QVERIFY(m_modal->events().isEmpty());
    QVERIFY(dlg->isVisible());
}

void TestCheckDialogs::chiudiClosesWithoutMessage()
{
    // A valid code sits in the field, so any recorded message would mean that Chiudi had run the
    // check.
    TfrmCodFisc dlg;
    dlg.setCheckText(QStringLiteral("RSSMRA85T10A562S"));
    dlg.show();
    button(&dlg, "btnChiudi")->click();
    QVERIFY(!dlg.isVisible());
    QVERIFY(m_modal->events().isEmpty());
}

void TestCheckDialogs::longerCallerTextIsNotCut()
{
    // A 17-character field text must not be cut to a valid 16-character code.
    TfrmCodFisc dlg;
    // setCheckText trims the blanks but does not apply the field's 16-character limit, so 17
    // characters remain.
    dlg.setCheckText(QStringLiteral("  RSSMRA85T10A562SX "));
    QCOMPARE(dlg.checkText(), QStringLiteral("RSSMRA85T10A562SX"));
    dlg.show();
    button(&dlg, "btnControlla")->click();
    // The 17 characters get the length fault, and the dialog stays open.
    QCOMPARE(m_modal->last().text, kCfLength);
    QVERIFY(dlg.isVisible());
    // Once shortened, the typing limit holds again.
    QTest::keyClick(dlg.field(), Qt::Key_End);
    // End and Backspace remove the X, leaving 16 characters; both Q keys are then refused by the
    // limit, so the text is the 16-character code again.
    QTest::keyClick(dlg.field(), Qt::Key_Backspace);
    QTest::keyClicks(dlg.field(), QStringLiteral("QQ"));
    QCOMPARE(dlg.checkText(), QStringLiteral("RSSMRA85T10A562S"));
}

void TestCheckDialogs::openingFromACaller_data()
{
    QTest::addColumn<QString>("fieldText");
    QTest::addColumn<QString>("screen");

    QTest::newRow("tax code") << " RSSMRA85T10A562S " << "TfrmCodFisc";
    // openTaxCode chooses the dialog from the text it is given: here the digits-only text is
    // expected to open the VAT check, and the other rows the tax-code check.
    QTest::newRow("digits only") << "00743110157" << "TfrmPartitaIva";
    QTest::newRow("empty") << "" << "TfrmCodFisc";
}

void TestCheckDialogs::openingFromACaller()
{
    QFETCH(QString, fieldText);
    QFETCH(QString, screen);

    // Registers the two dialogs that the rows expect openTaxCode to choose between.
    Screens screens(ScreenFactories().add<TfrmCodFisc>().add<TfrmPartitaIva>());
    QWidget caller;
    QString seen;
    QString token;
    // runDialog calls this handler while the dialog is shown. It records the text and token that
    // the caller handed over, then clicks Controlla so that exactly one verdict is recorded.
    m_modal->onDialog([&](QDialog *dlg) {
        auto *check = qobject_cast<CheckDialog *>(dlg);
        QVERIFY(check);
        seen = check->checkText();
        token = check->callerToken();
        button(check, "btnControlla")->click();
    });
    CheckDialogs::openTaxCode(&caller, fieldText, QStringLiteral("clienti"));

    QCOMPARE(m_modal->ofKind(QStringLiteral("dialog")).size(), 1);
    // A dialog event's detail is the dialog's objectName, which tells which dialog was chosen.
    QCOMPARE(m_modal->ofKind(QStringLiteral("dialog")).first().detail, screen);
    // The caller's field text reaches the dialog trimmed; the empty text reaches it empty.
    QCOMPARE(seen, fieldText.trimmed());
    QCOMPARE(token, QStringLiteral("clienti"));
    // The verdict is the only thing that happens: the caller's field is untouched.
    QCOMPARE(m_modal->messages().size(), 1);
}

QTEST_MAIN(TestCheckDialogs)
#include "tst_checkdialogs.moc"
