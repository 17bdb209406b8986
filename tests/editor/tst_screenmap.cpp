/*
 * Tests how LayoutEditor builds a record's screen from a layout table and how that screen behaves.
 * Building the editor throws MissingControls when controls the layout names are absent or of the
 * wrong kind, and the error message names each of them. Each field kind has its own typing rules:
 * text typed into the focused field is filtered or converted at once, and completed when focus
 * moves to another field. Two more tests check where the cursor lands on a loaded card, and how
 * the numbered line groups (Data, Desc, Prezzo, 01 to 30) are found and ordered.
 */
#include "layouteditor.h"

#include "storage/customerlayout.h"
#include "storage/pricelistlayout.h"

#include <QApplication>
#include <QTest>

// The record on screen, driven by the layout table: a control the layout
// names and the screen lacks stops the screen from being built, and every
// field takes the keys of its kind.
class TstScreenMap : public QObject
{
    Q_OBJECT

private slots:
    // Each row passes leaveOut and asButtons to the editor's constructor; named lists the controls
    // the error message must mention.
    void aMissingControlStopsTheScreen_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QStringList>("leaveOut");
        QTest::addColumn<QStringList>("asButtons");
        QTest::addColumn<QStringList>("named");
        // The names to find are in a different order from leaveOut, so the test checks only that
        // each one is present, not their order.
        QTest::newRow("customer fields left out")
            << "customer" << QStringList{"txtCognome", "lblFile02", "txtPrezzo30"} << QStringList{}
            << QStringList{"txtCognome", "txtPrezzo30", "lblFile02"};
        QTest::newRow("a control that holds no text") << "pricelist" << QStringList{} << QStringList{"txtPrezzo"}
                                                      << QStringList{"txtPrezzo"};
        QTest::newRow("a yes/no flag without its box") << "receipt" << QStringList{} << QStringList{"chkSaldata"}
                                                       << QStringList{"chkSaldata"};
        QTest::newRow("no position label") << "customer" << QStringList{"lblPosizione"} << QStringList{}
                                           << QStringList{"lblPosizione"};
    }
    // The constructor must throw; if it returns at all, QFAIL ends the row as a failure.
    void aMissingControlStopsTheScreen()
    {
        QFETCH(QString, layout);
        QFETCH(QStringList, leaveOut);
        QFETCH(QStringList, asButtons);
        QFETCH(QStringList, named);
        try {
            LayoutEditor editor(layoutNamed(layout), QString(), leaveOut, asButtons);
            QFAIL("the screen was built without its controls");
        } catch (const MissingControls &missing) {
            // The message must name every control in 'named', so that the error shows all the gaps
            // at once rather than the first one only.
            const QString message = QString::fromStdString(missing.what());
            for (const QString &name : named)
                QVERIFY2(message.contains(name), qPrintable(message));
        }
    }

    // Typed as a user does into the focused field, then left for another.
    void keysFollowTheFieldKind_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("left");
        // In the column order, shown is the text while the field still has focus, and left is the
        // text after focus moves to txtNote.
        QTest::newRow("tax code in upper case") << "customer" << "txtCodFisc" << "rssmra80 " << "RSSMRA80" << "RSSMRA80";
        QTest::newRow("province in upper case") << "customer" << "txtProvRes" << "mi" << "MI" << "MI";
        QTest::newRow("IBAN in upper case") << "customer" << "txtIban" << " it60x05" << "IT60X05" << "IT60X05";
        QTest::newRow("e-mail only trimmed") << "customer" << "txtEmail" << "Mario @Esempio.it " << "Mario@Esempio.it"
                                             << "Mario@Esempio.it";
        QTest::newRow("VAT number, digits only") << "customer" << "txtIva" << "01a2-3.4" << "01234" << "01234";
        QTest::newRow("card number, digits only") << "customer" << "txtCarta" << "4111 1111" << "41111111" << "41111111";
        // Worked example: in "1a2.5" the letter is dropped and the dot is shown as a comma, giving
        // "12,5"; leaving the field gives two decimals, "12,50".
        QTest::newRow("account line amount") << "customer" << "txtPrezzo07" << "1a2.5" << "12,5" << "12,50";
        // A leading comma stays as typed while editing; on leaving, ",5" becomes "0,50".
        QTest::newRow("advance, comma first") << "customer" << "txtAcconto" << ",5" << ",5" << "0,50";
        QTest::newRow("empty amount stays empty") << "customer" << "txtPrezzo30" << "" << "" << "";
        // Digits only: "0,7x" keeps "07" while typing, and leaving the field drops the leading
        // zero, giving "7".
        QTest::newRow("stock, digits only") << "pricelist" << "txtGiacenza" << "0,7x" << "07" << "7";
        // An empty stock field becomes "0", while an empty account amount stays empty.
        QTest::newRow("empty stock") << "pricelist" << "txtSottoscorta" << "" << "" << "0";
        // Comes out as "0,00" only because the test sets setEmptyGives for Prezzo below.
        QTest::newRow("price left empty") << "pricelist" << "txtPrezzo" << "" << "" << "0,00";
        QTest::newRow("free text as typed") << "customer" << "txtNome" << "maria luisa" << "maria luisa" << "maria luisa";
        QTest::newRow("a date as typed") << "customer" << "txtDataNasc" << "5/3/2024" << "5/3/2024" << "5/3/2024";
    }
    void keysFollowTheFieldKind()
    {
        QFETCH(QString, layout);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, left);
        LayoutEditor editor(layoutNamed(layout), QString());
        // The price is never left empty on the price list.
        if (layout == u"pricelist")
            editor.map().setEmptyGives(PriceListLayout::Prezzo, QStringLiteral("0,00"));
        editor.show();
        // The window must be active before focus and key events reach the line edit; QTRY_VERIFY
        // then waits for the focus change to be delivered.
        QApplication::setActiveWindow(&editor);
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        auto *edit = editor.findChild<QLineEdit *>(field);
        // The frame's name is "eff" plus the field name without its "txt" prefix, for example
        // txtIva gives effIva. It must be visible while the field has focus and hidden once the
        // field loses it.
        QWidget *frame = editor.findChild<QWidget *>(QStringLiteral("eff") + field.mid(3));
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        QVERIFY(frame->isVisible());
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), shown);
        QLineEdit *other = editor.findChild<QLineEdit *>(QStringLiteral("txtNote"));
        other->setFocus();
        QTRY_VERIFY(!edit->hasFocus());
        QCOMPARE(edit->text(), left);
        QVERIFY(!frame->isVisible());
    }

    // A card read from the file shows the start of a text longer than its
    // field, not its end; a number keeps its cursor after the last digit.
    void aLoadedTextShowsItsStart()
    {
        LayoutEditor editor(PriceListLayout::layout(), QString());
        Record card(PriceListLayout::layout());
        card.setText(PriceListLayout::Note, QStringLiteral("Colazione dalle 7 alle 10, ") + QString(200, u'x'));
        card.setText(PriceListLayout::Giacenza, QStringLiteral("12"));
        // A Note of more than 200 characters is loaded; its cursor must be at 0 so that the field
        // shows "Colazione", while "12" in Giacenza keeps its cursor at 2, after the last digit.
        editor.map().show(card);
        auto *note = editor.findChild<QLineEdit *>(QStringLiteral("txtNote"));
        QCOMPARE(note->text().left(9), QStringLiteral("Colazione"));
        QCOMPARE(note->cursorPosition(), 0);
        QCOMPARE(editor.findChild<QLineEdit *>(QStringLiteral("txtGiacenza"))->cursorPosition(), 2);
    }

    // The numbered lines of a group, and of groups taken together line by
    // line as their Enter chain goes.
    void lineGroups()
    {
        LayoutEditor editor(CustomerLayout::layout(), QString());
        const ScreenMap &map = editor.map();
        // Line numbers take two digits (7 gives "07"); 31 is beyond the 30 lines, and Nome is not
        // a numbered group, so both give nullptr.
        QCOMPARE(map.lineControl(u"Prezzo", 7)->objectName(), QStringLiteral("txtPrezzo07"));
        QCOMPARE(map.lineControl(u"Prezzo", 31), nullptr);
        QCOMPARE(map.lineControl(u"Nome", 1), nullptr);
        map.setText(CustomerLayout::Prezzo01 + 16, QStringLiteral("12,50"));
        const QStringList amounts = map.lineTexts(u"Prezzo");
        QCOMPARE(amounts.size(), 30);
        QCOMPARE(amounts.at(16), QStringLiteral("12,50"));
        QStringList order;
        for (QWidget *w : map.lineOrder({u"Data", u"Desc", u"Prezzo"}))
            order.append(w->objectName());
        // Three groups of 30 lines give 90 controls, taken line by line: Data01, Desc01, Prezzo01,
        // then Data02, and so on, ending at txtPrezzo30.
        QCOMPARE(order.size(), 90);
        QCOMPARE(order.mid(0, 4), (QStringList{"txtData01", "txtDesc01", "txtPrezzo01", "txtData02"}));
        QCOMPARE(order.last(), QStringLiteral("txtPrezzo30"));
    }
};

// QTEST_MAIN creates a QApplication, which the shown widgets and the focus changes need.
QTEST_MAIN(TstScreenMap)
#include "tst_screenmap.moc"
