#include "../receipts/editorfixture.h"
#include "pricelistfixture.h"

#include "editor/editormessages.h"
#include "support/listdriver.h"

#include <QDialog>
#include <QTest>

// A card picked in the price-list search from a line of the real receipt
// editor, run through the program's screens and the modal seam.
class TestPriceListPick : public QObject
{
    Q_OBJECT

private:
    EditorFixture f;

    // Every text of the editor's edit fields and labels, by name.
    QMap<QString, QString> editorTexts() const
    {
        QMap<QString, QString> out;
        for (QLineEdit *e : f.editor->findChildren<QLineEdit *>())
            out.insert(e->objectName(), e->text());
        for (QLabel *l : f.editor->findChildren<QLabel *>()) {
            if (!l->objectName().isEmpty())
                out.insert(l->objectName(), l->text());
        }
        return out;
    }

private slots:
    void init()
    {
        f.start();
        QVERIFY(writePriceList(f.folder->file(QStringLiteral("Magazzino.pro")), {
            card({{"Descrizione", "Colazione"}, {"Prezzo", "8,00"}, {"Tipologia", "Pasti"}, {"Fornitore", "primo"}}),
            card({{"Descrizione", "Pranzo"}, {"Prezzo", "20,00"}, {"Tipologia", "Pasti"}}),
            // The same list line as the first card: the later one is taken.
            card({{"Descrizione", "Colazione"}, {"Prezzo", "8,00"}, {"Tipologia", "Pasti"}, {"Note", ""},
                  {"Fornitore", "secondo"}}),
        }));
        f.openYear(QStringLiteral("2024"));
    }
    void cleanup() { f.stop(); }

    void pickFillsLineSevenAndEmptiesItsTotals()
    {
        // A receipt with lines and computed totals.
        f.set(QStringLiteral("txtCliente"), QStringLiteral("Rossi Mario"));
        f.set(QStringLiteral("txtDesc01"), QStringLiteral("Camera"));
        f.set(QStringLiteral("txtPrezzo01"), QStringLiteral("100,00"));
        f.set(QStringLiteral("txtDesc07"), QStringLiteral("vecchia riga"));
        f.set(QStringLiteral("txtPrezzo07"), QStringLiteral("1,00"));
        f.set(QStringLiteral("txtTassa"), QStringLiteral("2,00"));
        f.set(QStringLiteral("txtGiorni"), QStringLiteral("3"));
        f.click(QStringLiteral("cmdCalcola"));
        QCOMPARE(f.text(QStringLiteral("txtTotCorrispettivi")), QStringLiteral("101,00"));
        QMap<QString, QString> expected = editorTexts();

        f.modal->onDialog([](QDialog *search) {
            QCOMPARE(search->objectName(), QStringLiteral("TfrmTrovaServizi"));
            clickButton(search, QStringLiteral("btnCerca"));
            QCOMPARE(listLines(search).size(), 3);
            doubleClickLine(search, 0); // the first line, equal to the third
            QVERIFY(!search->isVisible());
        });
        f.click(QStringLiteral("impMag07"));
        QCOMPARE(f.modal->ofKind(QStringLiteral("dialog")).size(), 1);

        expected[QStringLiteral("txtDesc07")] = QStringLiteral("Colazione");
        expected[QStringLiteral("txtPrezzo07")] = QStringLiteral("8,00");
        // The totals the line feeds are emptied, as typing in its amount
        // empties them; the tourist tax total stands.
        expected[QStringLiteral("txtTotCorrispettivi")] = QString();
        expected[QStringLiteral("txtTotale")] = QString();
        QCOMPARE(editorTexts(), expected);
        QVERIFY(f.text(QStringLiteral("txtTotTassa")) == QStringLiteral("6,00"));
    }

    // The picked line is the user's edit: leaving the receipt asks before
    // dropping it, and No keeps the receipt on screen.
    void pickedLineIsAnUnsavedEdit()
    {
        QVERIFY(!f.editor->hasUnsavedEdits());
        f.modal->onDialog([](QDialog *search) {
            clickButton(search, QStringLiteral("btnCerca"));
            doubleClickLine(search, 1);
        });
        f.click(QStringLiteral("impMag03"));
        QCOMPARE(f.text(QStringLiteral("txtDesc03")), QStringLiteral("Pranzo"));
        QVERIFY(f.editor->hasUnsavedEdits());

        f.modal->clear();
        f.editor->close();
        QCOMPARE(f.modal->ofKind(QStringLiteral("confirm")).size(), 1);
        QCOMPARE(f.modal->last().text, EditorMessages::unsavedEdits());
        QVERIFY(f.editor->isVisible());
    }

    void pickFillsAccountLineThirtyOnly()
    {
        QWidget *card = f.screens->work(QStringLiteral("TfrmClienti"));
        QVERIFY(card);
        f.screens->showWork(QStringLiteral("TfrmClienti"));
        QTest::mouseClick(card->findChild<QWidget *>(QStringLiteral("btnConto")), Qt::LeftButton);
        card->findChild<QLineEdit *>(QStringLiteral("txtData30"))->setText(QStringLiteral("05/03/2024"));
        card->findChild<QLineEdit *>(QStringLiteral("txtDesc29"))->setText(QStringLiteral("Cena"));
        card->findChild<QLineEdit *>(QStringLiteral("txtPrezzo29"))->setText(QStringLiteral("25,00"));
        QMap<QString, QString> expected;
        for (QLineEdit *e : card->findChildren<QLineEdit *>())
            expected.insert(e->objectName(), e->text());

        f.modal->onDialog([](QDialog *search) {
            clickButton(search, QStringLiteral("btnCerca"));
            doubleClickLine(search, 1);
        });
        QTest::mouseClick(card->findChild<QWidget *>(QStringLiteral("impVoce30")), Qt::LeftButton);

        expected[QStringLiteral("txtDesc30")] = QStringLiteral("Pranzo");
        expected[QStringLiteral("txtPrezzo30")] = QStringLiteral("20,00");
        QMap<QString, QString> after;
        for (QLineEdit *e : card->findChildren<QLineEdit *>())
            after.insert(e->objectName(), e->text());
        QCOMPARE(after, expected); // the line's date and every other line as they were
        QCOMPARE(card->findChild<QLabel *>(QStringLiteral("txtTotale"))->text(), QStringLiteral("---"));
    }

    void closingTheSearchImportsNothing()
    {
        f.set(QStringLiteral("txtDesc17"), QStringLiteral("a mano"));
        const QMap<QString, QString> before = editorTexts();
        f.modal->onDialog([](QDialog *search) {
            clickButton(search, QStringLiteral("btnCerca"));
            clickButton(search, QStringLiteral("btnChiudi"));
        });
        f.click(QStringLiteral("impMag17"));
        QCOMPARE(editorTexts(), before);
        QVERIFY(!f.editor->hasUnsavedEdits());
    }
};

QTEST_MAIN(TestPriceListPick)
#include "tst_pricelistpick.moc"
