#include "editorfixture.h"

#include "storage/customerlayout.h"
#include "storage/pricelistlayout.h"
#include "storage/receiptlayout.h"
#include "storage/recordfile.h"
#include "support/filebytes.h"
#include "support/listdriver.h"
#include "support/recordbuilder.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListView>
#include <QStackedWidget>

namespace {

const QString kInserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kUpdated = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");

QByteArray guest(std::initializer_list<std::pair<const char *, QString>> fields,
                 std::source_location where = std::source_location::current())
{
    return buildRecord(CustomerLayout::layout(), fields, where);
}

QByteArray item(std::initializer_list<std::pair<const char *, QString>> fields,
                std::source_location where = std::source_location::current())
{
    return buildRecord(PriceListLayout::layout(), fields, where);
}

} // namespace

// A guest's data, a guest's account or a price-list item taken into the
// receipt editor through the searches it opens, in a run of the program's
// own screens.
class TestReceiptImports : public QObject
{
    Q_OBJECT

    EditorFixture f;

    // Every text of the editor's fields and labels, by control name.
    QMap<QString, QString> editorTexts() const
    {
        QMap<QString, QString> out;
        for (int field = 0; field < ReceiptLayout::FieldCount; ++field)
            out.insert(ReceiptLayout::layout().field(field).control, f.editor->map().text(field));
        out.insert(QStringLiteral("lblPosizione"), f.text(QStringLiteral("lblPosizione")));
        return out;
    }
    int shownPage() const { return f.editor->findChild<QStackedWidget *>(QStringLiteral("stkPagine"))->currentIndex() + 1; }

    // Opens a search by its command in the editor and double-clicks the
    // line 'row' of the cards whose first criterion holds 'key'.
    void pick(const QString &command, const QString &key, int row = 0)
    {
        f.modal->onDialog([key, row](QDialog *search) {
            const bool guests = search->objectName() == u"TfrmTrovaClienti";
            search->findChild<QLineEdit *>(guests ? QStringLiteral("txtCognome") : QStringLiteral("txtDescrizione"))
                ->setText(key);
            clickButton(search, QStringLiteral("btnCerca"));
            QVERIFY(listLines(search).size() > row);
            doubleClickLine(search, row);
            QVERIFY(!search->isVisible());
        });
        f.click(command);
        QCOMPARE(f.modal->ofKind(QStringLiteral("dialog")).size(), 1);
        f.modal->clear();
    }
    // A receipt with thirty old lines, an advance and computed totals.
    void fillOldReceipt()
    {
        f.set(QStringLiteral("txtCliente"), QStringLiteral("Vecchio Cliente"));
        for (int line = 1; line <= ReceiptLayout::LineCount; ++line) {
            f.set(lineName(u"txtDesc", line), QStringLiteral("Vecchia %1").arg(line));
            f.set(lineName(u"txtPrezzo", line), QStringLiteral("1,00"));
        }
        f.set(QStringLiteral("txtAcconti"), QStringLiteral("5,00"));
        f.set(QStringLiteral("txtTassa"), QStringLiteral("1,50"));
        f.set(QStringLiteral("txtGiorni"), QStringLiteral("2"));
        f.click(QStringLiteral("cmdCalcola"));
        QCOMPARE(f.text(QStringLiteral("txtTotale")), QStringLiteral("28,00"));
    }

private slots:
    void init()
    {
        f.start();
        QVERIFY(writeFileBytes(
            f.folder->file(QStringLiteral("Clienti.pro")),
            guest({{"Cognome", "Bianchi"}, {"Nome", "Lucia"}, {"Via", "Via Roma 1"}, {"Cap", "47121"},
                   {"ComuneRes", "Forlì"}, {"ProvRes", "FC"}, {"CodFisc", "BNCLCU80A41H501X"}, {"Iva", "01234567890"},
                   {"Acconto", "50,00"}, {"Data01", "01/03/2024"}, {"Desc01", "Pernottamento"}, {"Prezzo01", "80,00"},
                   {"Desc03", "Cena"}, {"Prezzo03", "25,5"}})
                + guest({{"Cognome", "Verdi"}, {"Via", "Corso Italia 2"}})
                // Two cards with one list line (surname, first name, mobile,
                // tax code, notes): the later is the one taken.
                + guest({{"Cognome", "Neri"}, {"Nome", "Ugo"}, {"Note", "n"}, {"Via", "prima"}, {"Acconto", "1,00"},
                         {"Desc01", "Prima camera"}, {"Prezzo01", "10,00"}, {"Desc02", "Primo pasto"}})
                + guest({{"Cognome", "Neri"}, {"Nome", "Ugo"}, {"Note", "n"}, {"Via", "seconda"}, {"Cap", "00100"},
                         {"Desc30", "Cena"}, {"Prezzo30", "30,00"}})));
        QVERIFY(writeFileBytes(f.folder->file(QStringLiteral("Magazzino.pro")),
                               item({{"Descrizione", "Colazione"}, {"Prezzo", "8,00"}, {"Tipologia", "Pasti"}})
                                   + item({{"Descrizione", "Minibar"}, {"Prezzo", "4,5"}, {"Tipologia", "Bevande"}})));
        f.openYear(QStringLiteral("2024"));
        f.click(QStringLiteral("cmdNuovo"));
    }
    void cleanup() { f.stop(); }

    // A new receipt stays new (its save appends), a stored one stays stored
    // (its save rewrites it in place), whatever is imported into it.
    void importLeavesNewAndStoredAsTheyAre_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("stored");
        for (bool stored : {false, true}) {
            const char *state = stored ? "stored" : "new";
            QTest::addRow("account into a %s receipt", state) << "cmdImporta" << "bianchi" << stored;
            QTest::addRow("guest into a %s receipt", state) << "impCliente" << "bianchi" << stored;
            QTest::addRow("item into a %s receipt", state) << "impMag17" << "minibar" << stored;
        }
    }
    void importLeavesNewAndStoredAsTheyAre()
    {
        QFETCH(QString, command);
        QFETCH(QString, key);
        QFETCH(bool, stored);
        fillOldReceipt();
        if (stored) {
            f.click(QStringLiteral("cmdSalva"));
            QCOMPARE(f.modal->last().text, kInserted);
            f.modal->clear();
        }
        const QString position = f.text(QStringLiteral("lblPosizione"));
        const QByteArray archive = readFileBytes(f.archive());
        if (command == u"impMag17")
            f.click(QStringLiteral("imgAvanti_A"));
        pick(command, key);
        QCOMPARE(f.text(QStringLiteral("lblPosizione")), position);
        // Nothing is written before the user saves.
        QCOMPARE(readFileBytes(f.archive()), archive);
        QVERIFY(f.editor->hasUnsavedEdits());

        f.click(QStringLiteral("cmdSalva"));
        QCOMPARE(f.modal->last().text, stored ? kUpdated : kInserted);
        QCOMPARE(f.text(QStringLiteral("lblPosizione")), QStringLiteral("1"));
        QCOMPARE(QFileInfo(f.archive()).size(), qint64(ReceiptLayout::RecordSize));
    }

    // The whole account replaces the receipt's thirty lines and advance,
    // empty lines included; the personal data alone keep them.
    void guestWithAndWithoutTheAccount_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("cmdImporta") << "cmdImporta";
        QTest::newRow("impCliente") << "impCliente";
    }
    void guestWithAndWithoutTheAccount()
    {
        QFETCH(QString, command);
        fillOldReceipt();
        f.set(QStringLiteral("txtNote"), QStringLiteral("camera 12"));
        QMap<QString, QString> expected = editorTexts();
        pick(command, QStringLiteral("bianchi"));

        expected[QStringLiteral("txtCliente")] = QStringLiteral("Bianchi Lucia");
        expected[QStringLiteral("txtViaCliente")] = QStringLiteral("Via Roma 1");
        expected[QStringLiteral("txtCapCliente")] = QStringLiteral("47121");
        expected[QStringLiteral("txtCittaCliente")] = QStringLiteral("Forlì");
        expected[QStringLiteral("txtProvCliente")] = QStringLiteral("FC");
        expected[QStringLiteral("txtCodFiscCliente")] = QStringLiteral("BNCLCU80A41H501X");
        expected[QStringLiteral("txtIvaCliente")] = QStringLiteral("01234567890");
        if (command == u"cmdImporta") {
            for (int line = 1; line <= ReceiptLayout::LineCount; ++line) {
                expected[lineName(u"txtDesc", line)] = QString();
                expected[lineName(u"txtPrezzo", line)] = QString();
            }
            expected[QStringLiteral("txtDesc01")] = QStringLiteral("Pernottamento");
            expected[QStringLiteral("txtPrezzo01")] = QStringLiteral("80,00");
            expected[QStringLiteral("txtDesc03")] = QStringLiteral("Cena");
            expected[QStringLiteral("txtPrezzo03")] = QStringLiteral("25,5"); // as stored on the card
            expected[QStringLiteral("txtAcconti")] = QStringLiteral("50,00");
            // The tourist tax total stands: its inputs did not change.
            expected[QStringLiteral("txtTotCorrispettivi")] = QString();
            expected[QStringLiteral("txtTotale")] = QString();
        }
        QCOMPARE(editorTexts(), expected);

        // Calculated again, the totals are the account's.
        f.click(QStringLiteral("cmdCalcola"));
        if (command == u"cmdImporta") {
            QCOMPARE(f.text(QStringLiteral("txtTotCorrispettivi")), QStringLiteral("105,50"));
            QCOMPARE(f.text(QStringLiteral("txtTotale")), QStringLiteral("58,50"));
        } else {
            QCOMPARE(f.text(QStringLiteral("txtTotale")), QStringLiteral("28,00"));
        }
    }

    // Of two cards with the same list line the later one is taken, its
    // empty lines and advance included.
    void laterOfTwoEqualCards()
    {
        pick(QStringLiteral("cmdImporta"), QStringLiteral("neri"), 0);
        QCOMPARE(f.text(QStringLiteral("txtViaCliente")), QStringLiteral("seconda"));
        QCOMPARE(f.text(QStringLiteral("txtCapCliente")), QStringLiteral("00100"));
        QCOMPARE(f.text(QStringLiteral("txtDesc01")), QString());
        QCOMPARE(f.text(QStringLiteral("txtPrezzo01")), QString());
        QCOMPARE(f.text(QStringLiteral("txtDesc02")), QString());
        QCOMPARE(f.text(QStringLiteral("txtAcconti")), QString());
        QCOMPARE(f.text(QStringLiteral("txtDesc30")), QStringLiteral("Cena"));
        QCOMPARE(f.text(QStringLiteral("txtPrezzo30")), QStringLiteral("30,00"));
    }

    // A guest without a first name: "Verdi " on screen, "Verdi" stored.
    void emptyFirstNameTrimmedBySave()
    {
        pick(QStringLiteral("impCliente"), QStringLiteral("verdi"));
        QCOMPARE(f.text(QStringLiteral("txtCliente")), QStringLiteral("Verdi "));
        f.click(QStringLiteral("cmdSalva"));
        QCOMPARE(f.modal->last().text, kInserted);
        const QByteArray stored = readFileBytes(f.archive());
        QCOMPARE(stored.size(), ReceiptLayout::RecordSize);
        const int at = ReceiptLayout::layout().field(ReceiptLayout::Cliente).offset;
        QCOMPARE(stored.mid(at, 6), QByteArray("\x05Verdi"));
    }

    // An item into line 17 while page 2 is shown: the page stays, the line
    // takes the item as stored, the totals the line feeds are emptied (they
    // no longer add up) and the tourist tax total stands.
    void itemIntoLineSeventeenOnPageTwo()
    {
        fillOldReceipt();
        f.click(QStringLiteral("imgAvanti_A"));
        QCOMPARE(shownPage(), 2);
        QMap<QString, QString> expected = editorTexts();
        pick(QStringLiteral("impMag17"), QStringLiteral("minibar"));
        QCOMPARE(shownPage(), 2);
        expected[QStringLiteral("txtDesc17")] = QStringLiteral("Minibar");
        expected[QStringLiteral("txtPrezzo17")] = QStringLiteral("4,5");
        expected[QStringLiteral("txtTotCorrispettivi")] = QString();
        expected[QStringLiteral("txtTotale")] = QString();
        QCOMPARE(editorTexts(), expected);
        QCOMPARE(f.text(QStringLiteral("txtTotTassa")), QStringLiteral("3,00"));

        // The save calculates the totals of the lines as they now are.
        f.click(QStringLiteral("cmdSalva"));
        QCOMPARE(f.text(QStringLiteral("txtTotCorrispettivi")), QStringLiteral("33,50"));
        QCOMPARE(f.text(QStringLiteral("txtTotale")), QStringLiteral("31,50"));
    }

    // Closing a search without a double-click, however it is closed,
    // leaves the receipt as it was and unchanged.
    void closingTheSearchImportsNothing_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("how");
        for (const char *command : {"cmdImporta", "impCliente", "impMag05"}) {
            QTest::addRow("%s, Chiudi of the criteria", command) << command << "btnAnnulla";
            QTest::addRow("%s, Chiudi of the results", command) << command << "btnChiudi";
            QTest::addRow("%s, the window's close", command) << command << "window";
        }
    }
    void closingTheSearchImportsNothing()
    {
        QFETCH(QString, command);
        QFETCH(QString, how);
        fillOldReceipt();
        QMap<QString, QString> before = editorTexts();
        f.modal->onDialog([how](QDialog *search) {
            if (how != u"btnAnnulla") {
                clickButton(search, QStringLiteral("btnCerca"));
                QVERIFY(!listLines(search).isEmpty());
                // A line chosen but not double-clicked.
                auto *list = search->findChild<QListView *>(QStringLiteral("lstRecords"));
                list->setCurrentIndex(list->model()->index(0, 0));
            }
            if (how == u"window")
                search->close();
            else
                clickButton(search, how);
            QVERIFY(!search->isVisible());
        });
        f.click(command);
        QCOMPARE(f.modal->ofKind(QStringLiteral("dialog")).size(), 1);
        QCOMPARE(editorTexts(), before);
    }

    // A file that cannot be read any more when the line is double-clicked:
    // the search closes without a word and the receipt stays as it was.
    void fileUnreachableAtTheDoubleClick_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("file");
        QTest::newRow("account") << "cmdImporta" << "Clienti.pro";
        QTest::newRow("item") << "impMag05" << "Magazzino.pro";
    }
    void fileUnreachableAtTheDoubleClick()
    {
        QFETCH(QString, command);
        QFETCH(QString, file);
        fillOldReceipt();
        const QMap<QString, QString> before = editorTexts();
        const QString path = f.folder->file(file);
        f.modal->onDialog([path](QDialog *search) {
            clickButton(search, QStringLiteral("btnCerca"));
            QVERIFY(!listLines(search).isEmpty());
            // A folder where the file was: fails for every user.
            QVERIFY(QFile::remove(path));
            QVERIFY(QDir().mkpath(path));
            doubleClickLine(search, 0);
            QVERIFY(!search->isVisible());
        });
        f.click(command);
        QCOMPARE(f.modal->ofKind(QStringLiteral("dialog")).size(), 1);
        QCOMPARE(f.modal->messages(), QStringList());
        QCOMPARE(editorTexts(), before);
    }
};

QTEST_MAIN(TestReceiptImports)
#include "tst_receiptimports.moc"
