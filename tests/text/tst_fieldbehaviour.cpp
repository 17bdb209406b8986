/*
 * Tests the field behaviours on a real shown window. The widgets are an amount field, a
 * whole-number field, a plain text field, a button and a highlight frame. init connects them into
 * a chain through FieldBehaviour: amount leads to days, days to text, and text to the button. Each
 * field gets its own fallback text. Keys are sent as press and release pairs, so handlers that run
 * on release also fire. Paste, drop and input-method entry go through the same filters. Focus-out
 * reasons decide whether a typo survives, and the highlight frame follows focus on the amount
 * field.
 */
#include "text/fieldbehaviour.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFrame>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

// The key filters, Enter to the successor, the normal form on leaving and the
// highlight frame, on a small window of real edit fields.
class TstFieldBehaviour : public QObject
{
    Q_OBJECT

private:
    // Parent of every other widget through the layout, so deleting it in cleanup also frees the
    // fields.
    QWidget *m_window = nullptr;
    QLineEdit *m_amount = nullptr;
    QLineEdit *m_days = nullptr;
    QLineEdit *m_text = nullptr;
    QPushButton *m_button = nullptr;
    QFrame *m_frame = nullptr;

    // Sends a press and then its matching release synchronously with sendEvent. The release
    // matters for the upper-case and trim behaviours, which act on key release.
    static void press(QWidget *w, Qt::Key key, const QString &text = QString(),
                      Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QKeyEvent e(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(w, &e);
        QKeyEvent r(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(w, &r);
    }

private slots:
    void init()
    {
        m_window = new QWidget;
        auto *layout = new QVBoxLayout(m_window);
        m_amount = new QLineEdit;
        m_days = new QLineEdit;
        m_text = new QLineEdit;
        m_button = new QPushButton("OK");
        m_frame = new QFrame;
        for (QWidget *w : {static_cast<QWidget *>(m_amount), static_cast<QWidget *>(m_days),
                           static_cast<QWidget *>(m_text), static_cast<QWidget *>(m_button),
                           static_cast<QWidget *>(m_frame)})
            layout->addWidget(w);
        // The amount field hands over to m_days and falls back to "0,00". Its highlight frame is
        // shown only while the field has focus.
        FieldBehaviour::amount(m_amount, m_days, QStringLiteral("0,00"))->setHighlight(m_frame);
        // The whole-number field leads on to the text field and falls back to "1".
        FieldBehaviour::wholeNumber(m_days, m_text, QStringLiteral("1"));
        // The text field only gets a successor, so it has no filter and no normal form.
        FieldBehaviour::successor(m_text, m_button);
        m_window->show();
        // The window must really be active, or setFocus gives no focus events and the Enter and
        // leaving tests would wait in vain.
        QApplication::setActiveWindow(m_window);
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        m_amount->setFocus();
        QTRY_VERIFY(m_amount->hasFocus());
    }
    void cleanup()
    {
        delete m_window;
    }

    void filters_data()
    {
        QTest::addColumn<bool>("amountField");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");

        QTest::newRow("amount digits and comma") << true << false << "12,5" << "12,5";
        // Minus, letters, blank and euro sign are each swallowed, so only the two digits remain.
        QTest::newRow("amount refuses minus letters") << true << false << "1-a2 e€" << "12";
        // The dot of the keyboard, main or keypad, is the decimal comma.
        QTest::newRow("amount dot is a comma") << true << false << "55.333" << "55,333";
        QTest::newRow("amount keypad dot is a comma") << true << true << "55.333" << "55,333";
        // A whole-number field takes neither comma nor dot.
        QTest::newRow("digits refuse comma") << false << false << "1,2" << "12";
        QTest::newRow("digits refuse dot") << false << true << "1.2" << "12";
        QTest::newRow("digits refuse letters") << false << false << "3x/" << "3";
    }
    void filters()
    {
        QFETCH(bool, amountField);
        QFETCH(bool, keypad);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QLineEdit *field = amountField ? m_amount : m_days;
        field->setFocus();
        for (QChar c : typed) {
            // A dot is sent as Key_Period so that the filter can turn it into a comma. Every other
            // character travels only as event text.
            const bool dot = c == u'.';
            press(field, dot ? Qt::Key_Period : Qt::Key_unknown, QString(c),
                  keypad ? Qt::KeypadModifier : Qt::NoModifier);
        }
        QCOMPARE(field->text(), shown);
    }

    // Text pasted (keys, context menu), dropped or composed by an input
    // method goes through the field's rule as if it were typed, before the
    // field's length limit cuts it; but a number pasted or dropped into a
    // field that holds numbers keeps its value, sign and decimal comma
    // included, for the field's normal form to settle on leaving.
    void enteredTextObeysTheRule_data()
    {
        QTest::addColumn<QString>("field"); // amount, days, code
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("after");

        // The pasted dot becomes a comma, just as it does when typed.
        QTest::newRow("amount, Ctrl+V") << "amount" << "keys" << "" << "12.50" << "12,50";
        // The cursor is at the end after setText, so "2,5" follows the existing "1". The euro sign
        // and blank are dropped, giving "12,5".
        QTest::newRow("amount, menu") << "amount" << "menu" << "1" << QString::fromUtf8("€ 2,5") << "12,5";
        // Entry does not check the number's shape: each dot becomes a comma even when the result
        // is no valid amount.
        QTest::newRow("amount, drop") << "amount" << "drop" << "" << "1.2.3" << "1,2,3";
        QTest::newRow("amount, input method") << "amount" << "input" << "" << "7.5x" << "7,5";
        // "../x" is not a number, so the digits-only rule leaves nothing.
        QTest::newRow("year, Ctrl+V path") << "days" << "keys" << "" << "../x" << "";
        QTest::newRow("year, menu path") << "days" << "menu" << "" << "../x" << "";
        QTest::newRow("year, drop path") << "days" << "drop" << "" << "../x" << "";
        QTest::newRow("year, Shift+Insert") << "days" << "shiftInsert" << "" << "2024\n" << "2024";
        // Filtering comes before the 4-character limit. " 2 0 2 5 " gives "2025", whereas cutting
        // first would keep " 2 0" and yield "20".
        QTest::newRow("year, cut after filtering") << "days" << "keys" << "" << " 2 0 2 5 " << "2025";
        // A pasted value that is a whole number keeps its sign in a numeric field.
        QTest::newRow("count, negative number") << "days" << "keys" << "" << "-4" << "-4";
        // The blanks around the number go, but the number keeps its decimal comma for the normal
        // form to settle later.
        QTest::newRow("count, decimal number") << "days" << "menu" << "" << " 2,5 " << "2,5";
        QTest::newRow("count, dropped decimal") << "days" << "drop" << "" << "2,5" << "2,5";
        // This is not a number, so the typing rule applies and keeps only "123".
        QTest::newRow("count, letters") << "days" << "keys" << "" << "ab12cd3" << "123";
        QTest::newRow("amount, negative with a dot") << "amount" << "keys" << "" << "-5.50" << "-5,50";
        // "1E3" is not taken as a number, so the letter is filtered out, giving "13".
        QTest::newRow("amount, no exponent") << "amount" << "keys" << "" << "1E3" << "13";
        // With upper case on release, the code field both trims the pasted text and capitalises
        // it.
        QTest::newRow("code, Ctrl+V") << "code" << "keys" << "" << " rm " << "RM";
        // Only a to z are upper-cased; the accented letter stays as pasted.
        QTest::newRow("code, drop") << "code" << "drop" << "" << QString::fromUtf8("mià") << QString::fromUtf8("MIà");
    }
    void enteredTextObeysTheRule()
    {
        QFETCH(QString, field);
        QFETCH(QString, way);
        QFETCH(QString, before);
        QFETCH(QString, entered);
        QFETCH(QString, after);

        QLineEdit *edit = field == u"amount" ? m_amount : field == u"days" ? m_days : m_text;
        // This limit is what the "cut after filtering" row exercises.
        if (field == u"days")
            edit->setMaxLength(4); // as the year fields
        // The release-time upper-casing applies to pastes as well as to typed keys.
        if (field == u"code")
            FieldBehaviour::of(m_text)->setUpperCaseOnKeyRelease(true);
        edit->setText(before);
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        QGuiApplication::clipboard()->setText(entered);

        if (way == u"keys") {
            // Ctrl+V reaches the field as an ordinary key press through press.
            press(edit, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
        } else if (way == u"shiftInsert") {
            press(edit, Qt::Key_Insert, QString(), Qt::ShiftModifier);
        } else if (way == u"menu") {
            // The context menu is opened by an event, and then its paste entry is triggered, much
            // as a mouse user would do.
            QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2), edit->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(edit, &menuEvent);
            QMenu *menu = nullptr;
            QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
            // The paste entry is found by the shortcut text its label ends with, not by the
            // translated label itself.
            const QString pasteKeys = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
            QAction *pasteAction = nullptr;
            for (QAction *action : menu->actions()) {
                if (action->text().endsWith(pasteKeys))
                    pasteAction = action;
            }
            QVERIFY(pasteAction);
            pasteAction->trigger();
            menu->close();
        } else if (way == u"drop") {
            QMimeData data;
            data.setText(entered);
            const QPoint at(edit->width() - 2, 2);
            // A drag-enter goes before the drop, as in a real drag, before the drop event carries
            // the text.
            QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &enter);
            QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &drop);
        } else {
            // A commit string stands for text finished by an input method.
            QInputMethodEvent input;
            input.setCommitString(entered);
            QApplication::sendEvent(edit, &input);
        }
        QCOMPARE(edit->text(), after);
    }

    // A window giving way to a message box or another program does not
    // make its field's typo 0,00: the user comes back to it as typed. Really
    // leaving the field still puts it in its normal form.
    void windowLosingTheFocusKeepsATypo_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");

        // Losing the window to a message box leaves a typo as typed.
        QTest::newRow("message box, typo") << int(Qt::ActiveWindowFocusReason) << "12,,5" << "12,,5";
        // A well-formed amount is still normalised even when only the window loses focus.
        QTest::newRow("message box, amount") << int(Qt::ActiveWindowFocusReason) << "12,5" << "12,50";
        // An empty field still takes its fallback on a window switch.
        QTest::newRow("message box, empty") << int(Qt::ActiveWindowFocusReason) << "" << "0,00";
        // A genuine move to another field replaces the typo with the fallback.
        QTest::newRow("leaving, typo") << int(Qt::MouseFocusReason) << "12,,5" << "0,00";
        // Opening a popup such as a context menu also keeps the typo.
        QTest::newRow("context menu, typo") << int(Qt::PopupFocusReason) << "12,,5" << "12,,5";
    }
    void windowLosingTheFocusKeepsATypo()
    {
        QFETCH(int, reason);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        m_amount->setText(typed);
        // The focus-out is sent directly, with no real focus change, so the reason is the only
        // thing that varies between rows.
        QFocusEvent out(QEvent::FocusOut, Qt::FocusReason(reason));
        QApplication::sendEvent(m_amount, &out);
        QCOMPARE(m_amount->text(), after);
    }

    void editingKeysPassOthersAreSwallowed()
    {
        m_amount->setText("1234");
        m_amount->setCursorPosition(4);
        // The cursor moves from 4 to 3, so Backspace removes the "3", giving "124" with the cursor
        // at 2.
        press(m_amount, Qt::Key_Left);
        press(m_amount, Qt::Key_Backspace);
        QCOMPARE(m_amount->text(), QStringLiteral("124"));
        // Delete removes the "4" after the cursor.
        press(m_amount, Qt::Key_Delete);
        QCOMPARE(m_amount->text(), QStringLiteral("12"));
        // Home and Up are both swallowed, so the cursor stays at 2.
        press(m_amount, Qt::Key_Home);
        press(m_amount, Qt::Key_Up);
        QCOMPARE(m_amount->cursorPosition(), 2);
        // Right is passed but cannot move past the end at 2, and Left then takes the cursor to 1.
        press(m_amount, Qt::Key_Right);
        press(m_amount, Qt::Key_Left);
        QCOMPARE(m_amount->cursorPosition(), 1);
        // Tab is swallowed rather than moving the focus.
        press(m_amount, Qt::Key_Tab, "\t");
        QVERIFY(m_amount->hasFocus());
        // Ctrl+Z is swallowed too, so the earlier deletions stay.
        press(m_amount, Qt::Key_Z, "\x1a", Qt::ControlModifier); // no undo
        QCOMPARE(m_amount->text(), QStringLiteral("12"));
    }

    // Enter moves to the successor, and leaving normalises with the field's
    // own fallbacks.
    void enterMovesAndLeavingNormalises()
    {
        // Leaving rounds to four decimals: 12,34567 becomes 12,3457.
        m_amount->setText("12,34567");
        press(m_amount, Qt::Key_Return, "\r");
        QTRY_VERIFY(m_days->hasFocus());
        QCOMPARE(m_amount->text(), QStringLiteral("12,3457"));

        // Leading zeros are removed: "007" becomes "7".
        m_days->setText("007");
        press(m_days, Qt::Key_Enter, "\r");
        QTRY_VERIFY(m_text->hasFocus());
        QCOMPARE(m_days->text(), QStringLiteral("7"));

        // The text field only moves on to its successor; its contents stay untouched.
        m_text->setText("free text 1.5");
        press(m_text, Qt::Key_Return, "\r");
        QTRY_VERIFY(m_button->hasFocus());
        QCOMPARE(m_text->text(), QStringLiteral("free text 1.5"));

        // Leaving an emptied whole-number field puts in its own fallback of "1".
        m_days->setFocus();
        m_days->clear();
        m_amount->setFocus();
        QTRY_VERIFY(m_amount->hasFocus());
        QCOMPARE(m_days->text(), QStringLiteral("1"));

        // setText skips the key filter, so "12.50" is left with a dot and is no valid amount;
        // leaving replaces it with "0,00".
        m_amount->setText("12.50");
        m_days->setFocus();
        QTRY_VERIFY(m_days->hasFocus());
        QCOMPARE(m_amount->text(), QStringLiteral("0,00"));
        m_amount->setFocus();
        m_amount->clear();
        m_days->setFocus();
        QTRY_VERIFY(m_days->hasFocus());
        QCOMPARE(m_amount->text(), QStringLiteral("0,00"));
    }

    // Every key reaches the key signal before the filter, swallowed ones
    // and Enter included.
    void everyKeyIsSignalled()
    {
        // The spy is on the one FieldBehaviour attached to the amount field.
        QSignalSpy spy(FieldBehaviour::of(m_amount), &FieldBehaviour::keyPressed);
        // "a" is swallowed by the filter and Return moves the focus, yet each still counts as one
        // signal.
        press(m_amount, Qt::Key_A, "a");
        press(m_amount, Qt::Key_1, "1");
        press(m_amount, Qt::Key_Return, "\r");
        QCOMPARE(spy.count(), 3);
        // Calling of twice on the same field must return the same object, not attach a second one.
        QCOMPARE(FieldBehaviour::of(m_amount), FieldBehaviour::of(m_amount)); // attached once
    }

    void upperCaseOnKeyRelease()
    {
        FieldBehaviour::of(m_text)->setUpperCaseOnKeyRelease(true);
        m_text->setFocus();
        // The leading blank is there to show that release also trims.
        m_text->setText(QStringLiteral(" rm"));
        // The "ù" is inserted at the end, and on release " rmù" becomes "RMù" with the cursor at
        // 3, the end of the shortened text.
        press(m_text, Qt::Key_unknown, QStringLiteral("ù"));
        QCOMPARE(m_text->text(), QStringLiteral("RMù"));
        QCOMPARE(m_text->cursorPosition(), 3);
    }

    // An e-mail address is only trimmed: its letters keep their case.
    void trimOnKeyRelease()
    {
        FieldBehaviour::of(m_text)->setTrimOnKeyRelease(true);
        m_text->setFocus();
        m_text->setText(QStringLiteral(" Mario@Esempio.it"));
        // The typed trailing blank and the leading blank both go on release, and no letter changes
        // case.
        press(m_text, Qt::Key_Space, QStringLiteral(" "));
        QCOMPARE(m_text->text(), QStringLiteral("Mario@Esempio.it"));
    }

    void highlightFollowsFocus()
    {
        // The frame is visible because init left the focus on the amount field.
        QVERIFY(m_frame->isVisible());
        m_days->setFocus();
        QTRY_VERIFY(!m_frame->isVisible());
        m_amount->setFocus();
        QTRY_VERIFY(m_frame->isVisible());
    }
};

QTEST_MAIN(TstFieldBehaviour)
#include "tst_fieldbehaviour.moc"
