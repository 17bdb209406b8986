/*
 * Drives the stock dialog TfrmGiacenza with real key events and mouse clicks. It checks what the
 * dialog shows, the total it hands back through its applied signal and the messages it raises.
 * Each test builds a new dialog through open(), which calls setUp with an operation and a starting
 * stock, then shows the dialog and waits until it is active. init installs a RecordingModal before
 * every test so that warnings are recorded, not shown, and cleanup deletes the dialog and clears
 * that seam again. initTestCase installs the program behaviour once for the whole run.
 */
#include "base/programlook.h"
#include "pricelist/tfrmgiacenza.h"
#include "support/recordingmodal.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using Op = StockUpdate::Operation;

// The stock dialog as the user works it: typing, the total, handing it back.
class TestGiacenza : public QObject
{
    Q_OBJECT

private:
    // Records every message the dialog raises during one test; init replaces it before each test,
    // and cleanup detaches it.
    RecordingModal *m_modal = nullptr;
    // Created by open and deleted in cleanup, so no state carries over from one test to the next.
    TfrmGiacenza *m_dialog = nullptr;

    // findChild returns nullptr when the dialog has no child of that object name.
    QLineEdit *edit(const char *name) const { return m_dialog->findChild<QLineEdit *>(QString::fromLatin1(name)); }
    QPushButton *button(const char *name) const { return m_dialog->findChild<QPushButton *>(QString::fromLatin1(name)); }

    // setUp runs before show, so the dialog appears already holding the operation and the stock. A
    // QVERIFY failure here returns only from open, not from the calling test.
    void open(Op operation, const QString &stock)
    {
        m_dialog = new TfrmGiacenza;
        m_dialog->setUp(operation, stock);
        m_dialog->show();
        QApplication::setActiveWindow(m_dialog);
        QVERIFY(QTest::qWaitForWindowActive(m_dialog));
    }
    // Keys with their text, as a keyboard sends them.
    static void type(QWidget *w, const QString &text)
    {
        // Focus comes first so that the widget takes the keys the way it would from the keyboard.
        w->setFocus();
        for (QChar c : text) {
            // Only the event text matters: Key_unknown carries no key code, so the widget just
            // receives the character.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
        }
    }

private slots:
    void initTestCase() { ProgramLook::installBehaviour(qApp); } // Enter presses a focused button
    // A new recorder for each test, so messages() starts empty every time.
    void init() { m_modal = RecordingModal::install(); }
    void cleanup()
    {
        delete m_dialog;
        m_dialog = nullptr;
        Modal::install(nullptr);
    }

    void appliesTheTotal_data();
    void appliesTheTotal();
    void typing();
    void longFieldStartsAfresh();
    void unreadableFieldIsNamedAndKept();
    void cancelHandsNothingBack();
};

// Each row gives the operation, the starting stock, the typed quantity and the total the applied
// signal must carry. An empty quantity counts as nothing: 10 plus nothing is 10. Subtracting may
// go below zero: 3 − 5 = −2. An empty stock counts as zero: 0 − 4 = −4.
void TestGiacenza::appliesTheTotal_data()
{
    QTest::addColumn<bool>("subtract");
    QTest::addColumn<QString>("stock");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("total");

    QTest::newRow("add") << false << "12" << "8" << "20";
    QTest::newRow("add nothing") << false << "10" << "" << "10";
    QTest::newRow("subtract below zero") << true << "3" << "5" << "-2";
    QTest::newRow("empty stock") << true << "" << "4" << "-4";
}

void TestGiacenza::appliesTheTotal()
{
    QFETCH(bool, subtract);
    QFETCH(QString, stock);
    QFETCH(QString, quantity);
    open(subtract ? Op::Subtract : Op::Add, stock);
    // The quantity label changes with the operation.
    QCOMPARE(m_dialog->findChild<QLabel *>(QStringLiteral("lblAggiunta"))->text(),
             subtract ? QStringLiteral("Quantità da sottrarre:") : QStringLiteral("Quantità da aggiungere:"));
    // Before any computation, the quantity shows 0 and the total equals the stock passed to setUp.
    QCOMPARE(edit("txtAggiunta")->text(), QStringLiteral("0"));
    QCOMPARE(edit("txtTotale")->text(), stock);
    // The quantity has the focus, its "0" selected: typing replaces it.
    QVERIFY(edit("txtAggiunta")->hasFocus());
    // Keys go to the quantity field; the first one replaces the selected 0.
    for (QChar c : quantity) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit("txtAggiunta"), &press);
    }
    // With no keys sent, the 0 would remain, so the field is cleared to test an empty quantity.
    if (quantity.isEmpty())
        edit("txtAggiunta")->clear();

    // No Totale click comes before this one, so Aggiorna must compute the total itself before
    // emitting.
    QSignalSpy applied(m_dialog, &TfrmGiacenza::applied);
    QTest::mouseClick(button("btnAggiorna"), Qt::LeftButton);
    QCOMPARE(applied.size(), 1);
    // The single emission's first argument is the total text, compared with the row's total
    // column.
    QTEST(applied.at(0).at(0).toString(), "total");
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    // A valid entry raises no message of any kind.
    QVERIFY(m_modal->messages().isEmpty());
}

// Checks the digit filters and the Enter chain, which moves from the stock field to the quantity
// field and then to the Totale button.
void TestGiacenza::typing()
{
    open(Op::Add, QStringLiteral("7"));
    QLineEdit *stock = edit("txtGiacenza");
    QLineEdit *quantity = edit("txtAggiunta");
    stock->clear();
    // The letter, the comma and the dot are dropped as they are typed.
    type(stock, QStringLiteral("1a2,3.4"));
    QCOMPARE(stock->text(), QStringLiteral("1234")); // digits only
    QTest::keyClick(stock, Qt::Key_Return);
    QVERIFY(quantity->hasFocus());
    quantity->clear();
    // Pasted text goes through the same filter: of "x0 05" only the digits 005 remain.
    QApplication::clipboard()->setText(QStringLiteral("x0 05"));
    QTest::keyClick(quantity, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(quantity->text(), QStringLiteral("005"));
    // Enter moves the focus on and also rewrites the quantity without its leading zeros.
    QTest::keyClick(quantity, Qt::Key_Return);
    QVERIFY(button("btnTotale")->hasFocus());
    QCOMPARE(quantity->text(), QStringLiteral("5")); // left in its whole-number form
    // Enter on the focused button presses it, through the behaviour installed in initTestCase:
    // 1234 + 5 = 1239.
    QTest::keyClick(button("btnTotale"), Qt::Key_Return);
    QCOMPARE(edit("txtTotale")->text(), QStringLiteral("1239"));
}

// A field that already holds 15 characters takes a 16th; at 16 characters, the next key replaces
// the whole text.
void TestGiacenza::longFieldStartsAfresh()
{
    open(Op::Add, QStringLiteral("0"));
    QLineEdit *quantity = edit("txtAggiunta");
    quantity->setText(QString(15, u'4'));
    type(quantity, QStringLiteral("5"));
    QCOMPARE(quantity->text(), QString(15, u'4') + u'5'); // 15 characters take one more
    type(quantity, QStringLiteral("6"));
    QCOMPARE(quantity->text(), QStringLiteral("6"));
}

// A stock that is not a whole number stops the update instead of being read as some number.
void TestGiacenza::unreadableFieldIsNamedAndKept()
{
    open(Op::Subtract, QStringLiteral("1,,2")); // a stock read from a damaged card
    edit("txtAggiunta")->setText(QStringLiteral("3"));
    QSignalSpy applied(m_dialog, &TfrmGiacenza::applied);
    // Result: no emission, the dialog stays open, one warning names the Giacenza attuale field,
    // and focus goes back to the stock field.
    QTest::mouseClick(button("btnAggiorna"), Qt::LeftButton);

    QCOMPARE(applied.size(), 0);
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(m_modal->ofKind(QStringLiteral("warning")).size(), 1);
    QVERIFY(m_modal->last().text.startsWith(
        QStringLiteral("Attenzione: il numero indicato nel campo Giacenza attuale non è valido.")));
    QVERIFY(edit("txtGiacenza")->hasFocus());
    // Nothing the user typed is blanked.
    QCOMPARE(edit("txtGiacenza")->text(), QStringLiteral("1,,2"));
    QCOMPARE(edit("txtAggiunta")->text(), QStringLiteral("3"));
    // The total is not recomputed either; it still shows the stock given to setUp.
    QCOMPARE(edit("txtTotale")->text(), QStringLiteral("1,,2"));
}

// Totale shows 4 + 2 = 6 without emitting anything; Chiudi then rejects the dialog, still without
// an emission.
void TestGiacenza::cancelHandsNothingBack()
{
    open(Op::Add, QStringLiteral("4"));
    edit("txtAggiunta")->setText(QStringLiteral("2"));
    QSignalSpy applied(m_dialog, &TfrmGiacenza::applied);
    QTest::mouseClick(button("btnTotale"), Qt::LeftButton);
    QCOMPARE(edit("txtTotale")->text(), QStringLiteral("6"));
    QTest::mouseClick(button("btnChiudi"), Qt::LeftButton);
    QCOMPARE(applied.size(), 0);
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
}

QTEST_MAIN(TestGiacenza)
#include "tst_giacenza.moc"
