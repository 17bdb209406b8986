/*
 * Drives the price-list card end to end, as a run of the program opens it, over a temporary
 * program folder. It checks captions, tab order, hints, saving into the fixed-length price-list
 * file, browsing, duplication, the stock and value arithmetic, the dialog each command opens and
 * the warnings raised on bad input. init fixes the clock, creates the folder and installs a
 * RecordingModal, which records the messages, confirmations and dialogs the card raises so tests
 * can read and script them. startRun then builds the screens and shows the card, and cleanup
 * undoes these steps in reverse order. Tests seed the file with card() records and read it back
 * with storedField, so the byte layout is checked apart from the layout table.
 */
#include "app/screenfactories.h"
#include "base/clock.h"
#include "base/picture.h"
#include "base/programfolder.h"
#include "pricelist/tfrmgiacenza.h"
#include "pricelist/tfrmservizi.h"
#include "pricelist/tfrmsottoscorta.h"
#include "storage/pricelistlayout.h"
#include "support/filebytes.h"
#include "support/hintchecker.h"
#include "support/listdriver.h"
#include "support/recordbuilder.h"
#include "support/recordingmodal.h"
#include "support/testfolder.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace PriceListLayout;

// The price-list card of a run of the program, opened from the launcher,
// over a temporary program folder.
class TestServizi : public QObject
{
    Q_OBJECT

private:
    // Temporary folder the run works in; cleanup destroys it only after the screens, so no screen
    // outlives the files it uses.
    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<Screens> m_screens;
    // Recorder returned by install; cleanup replaces it with nullptr through Modal::install, so it
    // must not be used after cleanup.
    RecordingModal *m_modal = nullptr;
    // Points into the screens owned by m_screens, so it is valid only until the next startRun or
    // cleanup resets them.
    TfrmServizi *m_card = nullptr;
    // Captured in startRun before the window is activated, because hovering the card's ground
    // clears the status line.
    QString m_firstInfo;

    // Each call is a fresh run of the program over the same folder; a second call inside a test
    // stands for a restart.
    void startRun()
    {
        // The previous run's screens are destroyed before the new set is built, so two runs never
        // exist at the same time.
        m_screens.reset();
        m_screens = std::make_unique<Screens>(programScreens());
        // The launcher is shown first so it can be passed as the screen the card is opened from.
        m_screens->showWork(QStringLiteral("TfrmAvvio"));
        // As the launcher's price-list tile opens it (the screen-flow test
        // clicks the tile).
        m_screens->showWork(QStringLiteral("TfrmServizi"), m_screens->work(QStringLiteral("TfrmAvvio")));
        m_card = m_screens->work<TfrmServizi>();
        // The status line as the card comes up; the mouse over the card's
        // ground empties it at once.
        m_firstInfo = text("panInfo");
        // Activation is awaited so that key presses and focus changes sent by the tests reach the
        // card. A failed QVERIFY here returns only from startRun, so the calling test carries on
        // after the recorded failure.
        QApplication::setActiveWindow(m_card);
        QVERIFY(QTest::qWaitForWindowActive(m_card));
    }
    // An empty name when no widget inside the card has focus.
    QString focused() const { return m_card->focusWidget() ? m_card->focusWidget()->objectName() : QString(); }
    // Path of the price-list file inside the temporary folder; the file need not exist yet.
    QString file() const { return m_folder->file(fileName()); }
    // Returns nullptr when no line edit has that name; set() dereferences the result unchecked.
    QLineEdit *edit(const char *name) const { return m_card->findChild<QLineEdit *>(QString::fromLatin1(name)); }
    // A line edit is looked up first, then a label. A missing control yields a marker naming it,
    // so a comparison fails readably instead of crashing.
    QString text(const char *name) const
    {
        if (auto *e = edit(name))
            return e->text();
        if (auto *l = m_card->findChild<QLabel *>(QString::fromLatin1(name)))
            return l->text();
        return QStringLiteral("<missing %1>").arg(QString::fromLatin1(name));
    }
    // Writes the text directly, with no key events, so anything that filters typed keys never sees
    // it (compare type).
    void set(const char *name, const QString &text) const { edit(name)->setText(text); }
    void click(const char *name) const
    {
        QWidget *w = m_card->findChild<QWidget *>(QString::fromLatin1(name));
        // On a missing control the failure names it and the helper returns without clicking, but
        // the test itself continues.
        QVERIFY2(w, name);
        QTest::mouseClick(w, Qt::LeftButton);
    }
    // Keys with their text, as a keyboard sends them.
    static void type(QWidget *w, const QString &text)
    {
        // Focus is set first, so the keys arrive as they would from a keyboard on the focused
        // field.
        w->setFocus();
        for (QChar c : text) {
            // Only the text is meaningful (the key code is unknown) and no release is sent;
            // sendEvent delivers each press synchronously.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
        }
    }
    // A stored field read at its offset in the file, written here from the
    // stored format rather than taken from the layout table.
    static QByteArray storedField(const QByteArray &file, int record, int offset)
    {
        // Records are 1-based and 3366 bytes long, as a one-card file shows. For example, record 2
        // at offset 56 gives at = 3366 + 56 = 3422.
        const qsizetype at = qsizetype(record - 1) * 3366 + offset;
        // The byte at the offset holds the text's length, read unsigned so it covers 0 to 255, and
        // the text follows it. An empty field therefore reads as an empty array.
        return file.mid(at + 1, static_cast<unsigned char>(file.at(at)));
    }
    // One stored record built through the layout. The value is the stock with ",00" appended,
    // which equals stock × cost because the cost is fixed at 1,00. A description for attachment 1
    // is written only when an attachment is given.
    static QByteArray card(const QString &description, const QString &stock, const QString &threshold,
                           const QString &attachment = QString())
    {
        return RecordBuilder(layout())
            .set(u"Descrizione", description)
            .set(u"Prezzo", QStringLiteral("3,00"))
            .set(u"Giacenza", stock)
            .set(u"Sottoscorta", threshold)
            .set(u"Costo", QStringLiteral("1,00"))
            .set(u"Valore", stock + QStringLiteral(",00"))
            .set(u"File01", attachment)
            .set(u"Desc01", attachment.isEmpty() ? QString() : QStringLiteral("Listino"))
            .bytes();
    }

private slots:
    void init()
    {
        // The clock is fixed before the run starts, and the recorder is installed before startRun,
        // so messages raised while the card opens are captured too.
        Clock::setOverride(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
        m_folder = std::make_unique<TestFolder>();
        m_modal = RecordingModal::install();
        startRun();
    }
    void cleanup()
    {
        // Screens go first, then the folder they work in, then the recorder and the clock
        // override.
        m_screens.reset();
        m_folder.reset();
        Modal::install(nullptr);
        Clock::setOverride(QDateTime());
    }

    void newCard_data();
    void newCard();
    void hints();
    void saveNewCardAndRestart();
    void saveRefuses_data();
    void saveRefuses();
    void saveRewritesInPlace();
    void duplicate();
    void computeValue();
    void stockDialog();
    void underStockLoadsLastOfEqualLines();
    void commandOpensItsScreen_data();
    void commandOpensItsScreen();
    void searchLoadsLastOfEqualCards();
    void unsavedEditsAsked();
    void attachmentsStoredWithTheCard();
    void damagedPriceListWarnedOnOpening();
    void guide();
};

// One row per edit field in tab order. Each row's next field is the following row's control, and
// the last row wraps back to the description.
void TestServizi::newCard_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("next");

    QTest::newRow("description") << "txtDescrizione" << "Descrizione prodotto o servizio:" << "" << 55 << "txtPrezzo";
    QTest::newRow("price") << "txtPrezzo" << "Importo:" << "0,00" << 10 << "txtTipologia";
    QTest::newRow("type") << "txtTipologia" << "Tipologia:" << "" << 50 << "txtTempi";
    QTest::newRow("times") << "txtTempi" << "Tempi e orari di erogazione:" << "" << 250 << "txtSupplementi";
    QTest::newRow("supplements") << "txtSupplementi" << "Supplementi:" << "" << 250 << "txtPersonale";
    QTest::newRow("staff") << "txtPersonale" << "Personale addetto:" << "" << 250 << "txtNote";
    QTest::newRow("notes") << "txtNote" << "Note:" << "" << 250 << "txtMarca";
    QTest::newRow("brand") << "txtMarca" << "Marca e modello:" << "" << 50 << "txtCollocazione";
    QTest::newRow("location") << "txtCollocazione" << "Collocazione in magazzino:" << "" << 120 << "txtGiacenza";
    QTest::newRow("stock") << "txtGiacenza" << "Giacenza:" << "0" << 15 << "txtSottoscorta";
    QTest::newRow("threshold") << "txtSottoscorta" << "Avviso sottoscorta n." << "0" << 15 << "txtCosto";
    QTest::newRow("cost") << "txtCosto" << "Costo:" << "0,00" << 15 << "txtValore";
    QTest::newRow("value") << "txtValore" << "Valore (costo x giacenza):" << "0,00" << 15 << "txtFornitore";
    QTest::newRow("supplier") << "txtFornitore" << "Fornitore:" << "" << 250 << "txtOrdine";
    QTest::newRow("ordering") << "txtOrdine" << "Modalità di ordine merce:" << "" << 250 << "txtDescrizione";
}

void TestServizi::newCard()
{
    QFETCH(QString, control);
    QFETCH(QString, next);
    QCOMPARE(m_card->windowTitle(), QStringLiteral(" Ostelio - Tariffario prodotti e servizi"));
    QVERIFY(m_card->isVisible());
    auto *field = m_card->findChild<QLineEdit *>(control);
    QVERIFY(field);
    QTEST(field->text(), "initial");
    QTEST(field->maxLength(), "maxLength");
    // The caption label shares the field's name with "tit" in place of "txt", for example
    // txtPrezzo → titPrezzo.
    QTEST(m_card->findChild<QLabel *>(QStringLiteral("tit") + control.mid(3))->text(), "caption");
    field->setFocus();
    // Return moves focus to the next field in the chain, as Tab would.
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(focused(), next);
    // A card not yet stored has no position.
    QCOMPARE(text("lblPosizione"), QString());
    QCOMPARE(m_firstInfo, QStringLiteral("Pronto per salvare una nuova scheda..."));
}

void TestServizi::hints()
{
    // Each pair is a control name and the hint expected for it.
    checkHints(m_card,
               {
                   {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
                   {"cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
                   {"cmdSalva", "Salva la scheda corrente in archivio."},
                   {"cmdTrova", "Trova una scheda in archivio."},
                   {"cmdFile", "Allega file alla scheda corrente."},
                   {"cmdStampa", "Stampa la scheda corrente."},
                   {"cmdPrimo", "Visualizza la prima scheda in archivio."},
                   {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
                   {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
                   {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
                   {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
                   {"cmdSottoscorta", "Visualizza l'elenco dei prodotti in esaurimento."},
                   {"cmdGuida", "Visualizza la guida in linea."},
                   {"cmdEsci", "Esci da questa schermata di lavoro."},
                   {"btnAggiungi", "Aggiorna la giacenza aggiungendo una certa quantità."},
                   {"btnSottrai", "Aggiorna la giacenza sottraendo una certa quantità."},
                   {"btnValore", "Calcola il valore totale della merce in magazzino moltiplicando il costo per la giacenza."},
               },
               QStringLiteral("panMagazzino"));
}

// A new card typed and saved into a folder without a price list: the file
// is created with the card at its offsets, the stock rounded, the value
// computed over the one typed; a new run of the program finds it there.
void TestServizi::saveNewCardAndRestart()
{
    type(edit("txtDescrizione"), QStringLiteral("aranciata in lattina"));
    // The price starts as "0,00", so it is cleared first, otherwise the typed text would be added
    // to it.
    edit("txtPrezzo")->clear();
    // The dot is typed here; the field stores it as "2,50", with a comma and two decimals.
    type(edit("txtPrezzo"), QStringLiteral("2.5"));
    set("txtGiacenza", QStringLiteral("2,5")); // as a hand-written card may hold it
    edit("txtCosto")->clear();
    type(edit("txtCosto"), QStringLiteral("2,50"));
    set("txtValore", QStringLiteral("99,00"));
    set("txtNote", QStringLiteral("  in frigo  "));
    // The folder holds no price list yet, so this save creates the file.
    click("cmdSalva");

    QCOMPARE(m_modal->messages(), QStringList{QStringLiteral("La scheda corrente è stata inserita in archivio.")});
    QCOMPARE(text("lblPosizione"), QStringLiteral("1"));
    // The stock "2,5" is rounded to a whole number, giving "3".
    QCOMPARE(text("txtGiacenza"), QStringLiteral("3"));
    // The value is recomputed from the saved figures, 2,50 × 3 = 7,50, replacing the 99,00 that
    // was typed.
    QCOMPARE(text("txtValore"), QStringLiteral("7,50"));
    const QByteArray bytes = readFileBytes(file());
    // The whole file is exactly the one new record.
    QCOMPARE(bytes.size(), 3366);
    QCOMPARE(storedField(bytes, 1, 0), QByteArray("aranciata in lattina"));
    QCOMPARE(storedField(bytes, 1, 56), QByteArray("2,50")); // the dot typed as a comma, normalised on leaving
    // Leading and trailing blanks of the note are dropped before storing.
    QCOMPARE(storedField(bytes, 1, 871), QByteArray("in frigo"));
    QCOMPARE(storedField(bytes, 1, 1294), QByteArray("3"));
    // The threshold, left untouched, is stored as its initial "0".
    QCOMPARE(storedField(bytes, 1, 1310), QByteArray("0"));
    QCOMPARE(storedField(bytes, 1, 1326), QByteArray("2,50"));
    QCOMPARE(storedField(bytes, 1, 1342), QByteArray("7,50"));
    QCOMPARE(storedField(bytes, 1, 3115), QByteArray());

    // A second run reads the file written by the first.
    startRun();
    QCOMPARE(text("txtDescrizione"), QString()); // every showing starts a new card
    click("cmdUltimo");
    QCOMPARE(text("txtDescrizione"), QStringLiteral("aranciata in lattina"));
    QCOMPARE(text("lblPosizione"), QStringLiteral("1"));
}

void TestServizi::saveRefuses_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("warning");

    // A description made only of blanks counts as missing.
    QTest::newRow("no description") << "txtDescrizione" << " "
                                    << "Attenzione: per salvare la scheda è necessario indicare una descrizione del "
                                       "prodotto o servizio.";
    QTest::newRow("no price") << "txtPrezzo" << ""
                              << "Attenzione: per salvare la scheda è necessario indicare l'importo del prodotto o "
                                 "servizio.";
    // Text with two commas cannot be read as an amount, even though each character is allowed.
    QTest::newRow("price with two commas") << "txtPrezzo" << "1,,5"
                                           << "Attenzione: l'importo indicato nel campo Importo non è valido.";
    QTest::newRow("cost with letters") << "txtCosto" << "2,5x"
                                       << "Attenzione: l'importo indicato nel campo Costo non è valido.";
    QTest::newRow("threshold not a number") << "txtSottoscorta" << "1,2,3"
                                            << "Attenzione: il numero indicato nel campo Avviso sottoscorta n. non è "
                                               "valido.";
}

void TestServizi::saveRefuses()
{
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(QString, warning);
    set("txtDescrizione", QStringLiteral("Colazione"));
    // Text that reaches the field by other means than typing (a damaged
    // card, a paste before the filter) is checked at the save.
    m_card->findChild<QLineEdit *>(control)->setText(typed);
    click("cmdSalva");
    // Exactly one warning is raised for each refused save.
    QCOMPARE(m_modal->ofKind(QStringLiteral("warning")).size(), 1);
    QVERIFY2(m_modal->last().text.startsWith(warning), qPrintable(m_modal->last().text));
    // Focus goes to the offending field, and its text is kept as it was.
    QCOMPARE(focused(), control);
    QCOMPARE(m_card->findChild<QLineEdit *>(control)->text(), typed);
    // A refused save writes nothing: the file is either absent or empty.
    QVERIFY(!QFile::exists(file()) || QFileInfo(file()).size() == 0);
}

void TestServizi::saveRewritesInPlace()
{
    writeFileBytes(file(), card("Acqua", "1", "0") + card("Birra", "2", "0") + card("Caffè", "3", "0"));
    click("cmdUltimo");
    QCOMPARE(text("lblPosizione"), QStringLiteral("3"));
    set("txtGiacenza", QStringLiteral("-2"));
    click("cmdSalva");
    QCOMPARE(m_modal->last().text, QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    const QByteArray bytes = readFileBytes(file());
    // Saving a stored card rewrites its record in place, so the file keeps its three records.
    QCOMPARE(bytes.size(), 3 * 3366);
    QCOMPARE(storedField(bytes, 3, 0), QByteArray("Caff\xe8"));
    QCOMPARE(storedField(bytes, 3, 1294), QByteArray("-2"));
    // The value is recomputed on save: -2 × 1,00 gives "-2,00".
    QCOMPARE(storedField(bytes, 3, 1342), QByteArray("-2,00"));
    // The neighbouring record is left untouched.
    QCOMPARE(storedField(bytes, 2, 1294), QByteArray("2"));
}

void TestServizi::duplicate()
{
    // A card that is not yet stored cannot be duplicated, so a warning is raised.
    click("cmdDuplica");
    QCOMPARE(m_modal->last().kind, QStringLiteral("warning"));
    QCOMPARE(m_modal->last().text, QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo "
                                                  "che questa è stata inserita in archivio."));

    const QByteArray original = card("Camera doppia", "0", "0", QStringLiteral("C:\\Listino\\doppia.jpg"));
    writeFileBytes(file(), original);
    click("cmdPrimo");
    QCOMPARE(text("lblFile01"), QStringLiteral("C:\\Listino\\doppia.jpg"));
    // Cleared so that the next check sees only the message raised by the duplicate.
    m_modal->clear();
    click("cmdDuplica");
    QCOMPARE(m_modal->messages(), QStringList{QStringLiteral("E' ora possibile apportare le proprie modifiche alla "
                                                             "scheda corrente.\n\r\n\rAl termine premere Salva per "
                                                             "inserire la scheda in archivio.")});
    // The copy is a new card, so it has no position yet, and the attachment labels are not copied
    // into it.
    QCOMPARE(text("lblPosizione"), QString());
    QCOMPARE(text("lblFile01"), QString());
    QCOMPARE(text("lblDesc01"), QString());
    QCOMPARE(text("txtDescrizione"), QStringLiteral("Camera doppia"));
    QCOMPARE(focused(), QStringLiteral("txtDescrizione"));

    set("txtPrezzo", QStringLiteral("80,00"));
    click("cmdSalva");
    QCOMPARE(text("lblPosizione"), QStringLiteral("2"));
    const QByteArray bytes = readFileBytes(file());
    // The copy is appended as record 2, and the first record stays byte for byte as written.
    QCOMPARE(bytes.left(3366), original); // the card copied stays as it was
    QCOMPARE(storedField(bytes, 2, 56), QByteArray("80,00"));
    QCOMPARE(storedField(bytes, 2, 1860), QByteArray());
}

void TestServizi::computeValue()
{
    set("txtCosto", QStringLiteral("0,333"));
    set("txtGiacenza", QStringLiteral("3"));
    click("btnValore");
    // 0,333 × 3 = 0,999, which is rounded to two decimals as "1,00".
    QCOMPARE(text("txtValore"), QStringLiteral("1,00"));

    // A cost that cannot be read is named, and nothing the user typed is
    // blanked.
    set("txtCosto", QStringLiteral("2,,50"));
    set("txtValore", QStringLiteral("5,00"));
    // The cost has two commas, so the value is not computed.
    click("btnValore");
    QVERIFY(m_modal->last().text.startsWith(QStringLiteral("Attenzione: l'importo indicato nel campo Costo non è valido.")));
    QCOMPARE(focused(), QStringLiteral("txtCosto"));
    QCOMPARE(text("txtCosto"), QStringLiteral("2,,50"));
    QCOMPARE(text("txtGiacenza"), QStringLiteral("3"));
    QCOMPARE(text("txtValore"), QStringLiteral("5,00"));
}

void TestServizi::stockDialog()
{
    set("txtGiacenza", QString());
    // The handler must be set before the click that opens the dialog; it runs when the card shows
    // that dialog.
    m_modal->onDialog([](QDialog *dialog) {
        auto *stock = qobject_cast<TfrmGiacenza *>(dialog);
        QVERIFY(stock);
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("lblAggiunta"))->text(), QStringLiteral("Quantità da sottrarre:"));
        QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("txtGiacenza"))->text(), QStringLiteral("0"));
        dialog->findChild<QLineEdit *>(QStringLiteral("txtAggiunta"))->setText(QStringLiteral("5"));
        // apply() commits 0 − 5, which the card then shows as -5.
        stock->apply();
    });
    click("btnSottrai");
    QCOMPARE(text("txtGiacenza"), QStringLiteral("-5"));

    m_modal->onDialog([](QDialog *dialog) {
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("lblAggiunta"))->text(), QStringLiteral("Quantità da aggiungere:"));
        dialog->findChild<QLineEdit *>(QStringLiteral("txtAggiunta"))->setText(QStringLiteral("2"));
        // Cancelling leaves the stock untouched, even though a quantity was entered.
        dialog->reject(); // Annulla
    });
    click("btnAggiungi");
    QCOMPARE(text("txtGiacenza"), QStringLiteral("-5"));
}

void TestServizi::underStockLoadsLastOfEqualLines()
{
    // Cards 1 and 3 make the same line; they differ in the brand only.
    const QByteArray twin = card("Aranciata", "0", "4");
    // A copy of record 1 with only the brand changed, so its line in the list matches record 1.
    Record later(layout(), twin);
    later.setText(Marca, QStringLiteral("Fonte"));
    // Records are 1 Aranciata, 2 Chinotto and 3 its twin. Chinotto's stock of 9 is above 4, so it
    // is left out and two equal lines remain.
    writeFileBytes(file(), twin + card("Chinotto", "9", "4") + later.bytes());

    m_modal->onDialog([](QDialog *dialog) {
        const QStringList lines = listLines(dialog);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0), lines.at(1));
        QCOMPARE(dialog->focusWidget(), dialog->findChild<QLineEdit *>(QStringLiteral("txtTrova")));
        // Picking the first of the two equal lines closes the list and loads record 3, the later
        // of the two, not record 1.
        doubleClickLine(dialog, 0);
        QVERIFY(!dialog->isVisible());
    });
    click("cmdSottoscorta");
    // Exactly one dialog is opened; picking a line does not open another.
    QCOMPARE(m_modal->ofKind(QStringLiteral("dialog")).size(), 1);
    QCOMPARE(text("lblPosizione"), QStringLiteral("3"));
    QCOMPARE(text("txtMarca"), QStringLiteral("Fonte"));
}

void TestServizi::commandOpensItsScreen_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("caption");
    // The text of the dialog's lblMemory label; an empty string where the dialog has none.
    QTest::addColumn<QString>("token");

    QTest::newRow("search") << "cmdTrova" << "TfrmTrovaServizi" << " Trova prodotto o servizio in tariffario"
                            << "servizi";
    QTest::newRow("attachments") << "cmdFile" << "TfrmAllegaCartella" << " Allega file" << "servizi";
    QTest::newRow("card print") << "cmdStampa" << "TfrmStampaServizi" << " Stampa scheda corrente" << "";
    QTest::newRow("export") << "cmdEsporta" << "TfrmExpServizi"
                            << " Esporta tariffario prodotti e servizi in Microsoft Excel" << "";
    QTest::newRow("under-stock list") << "cmdSottoscorta" << "TfrmSottoscorta" << " Materiali in esaurimento" << "";
    QTest::newRow("stock add") << "btnAggiungi" << "TfrmGiacenza" << " Aggiornamento giacenza" << "";
    QTest::newRow("stock subtract") << "btnSottrai" << "TfrmGiacenza" << " Aggiornamento giacenza" << "";
}

void TestServizi::commandOpensItsScreen()
{
    QFETCH(QString, command);
    QFETCH(QString, screen);
    QFETCH(QString, caption);
    QFETCH(QString, token);
    QString opened, title, memory;
    m_modal->onDialog([&](QDialog *dialog) {
        opened = dialog->objectName();
        title = dialog->windowTitle();
        // A dialog without that label leaves memory empty, which matches the rows with an empty
        // token.
        if (auto *label = dialog->findChild<QLabel *>(QStringLiteral("lblMemory")))
            memory = label->text();
    });
    // The buffer from qPrintable lives until the end of this statement, long enough for click to
    // read it.
    click(qPrintable(command));
    QCOMPARE(opened, screen);
    QCOMPARE(title, caption);
    QCOMPARE(memory, token);
    QCOMPARE(m_modal->ofKind(QStringLiteral("dialog")).size(), 1);
    // Each command opens its screen on a new card without raising any message first.
    QVERIFY(m_modal->messages().isEmpty());
}

// The search opened by Trova shows the picked card at its position: of two
// cards with the same line, the later one.
void TestServizi::searchLoadsLastOfEqualCards()
{
    const QByteArray twin = card("Aranciata", "5", "0");
    Record later(layout(), twin);
    later.setText(Fornitore, QStringLiteral("Bibite Sud"));
    // Records are 1 Aranciata, 2 Acqua, 3 the twin with a supplier, and 4 Birra.
    writeFileBytes(file(), twin + card("Acqua", "5", "0") + later.bytes() + card("Birra", "5", "0"));

    m_modal->onDialog([](QDialog *search) {
        // The lower-case descriptions are still found by the upper-case "ARANC", giving the two
        // lines checked below.
        search->findChild<QLineEdit *>(QStringLiteral("txtDescrizione"))->setText(QStringLiteral("ARANC"));
        clickButton(search, QStringLiteral("btnCerca"));
        QCOMPARE(listLines(search).size(), 2);
        // Of the two equal lines, the picked one loads record 3, as its supplier shows.
        doubleClickLine(search, 0);
        QVERIFY(!search->isVisible());
    });
    click("cmdTrova");
    QCOMPARE(text("lblPosizione"), QStringLiteral("3"));
    QCOMPARE(text("txtFornitore"), QStringLiteral("Bibite Sud"));
    QCOMPARE(text("txtGiacenza"), QStringLiteral("5"));
    // Loading a found card does not count as an edit.
    QVERIFY(!m_card->hasUnsavedEdits());
    QVERIFY(m_modal->messages().isEmpty());
}

// Typed edits are asked about before a found card, a browse, New or closing
// drops them; No keeps the card as it is.
void TestServizi::unsavedEditsAsked()
{
    writeFileBytes(file(), card("Acqua", "1", "0") + card("Birra", "2", "0"));
    click("cmdPrimo");
    // Typed keys mark the card as edited.
    type(edit("txtNote"), QStringLiteral("fresca"));
    QVERIFY(m_card->hasUnsavedEdits());

    m_modal->onDialog([](QDialog *search) {
        clickButton(search, QStringLiteral("btnCerca"));
        // The second line is picked, but the confirmation is refused, so the card stays on record
        // 1.
        doubleClickLine(search, 1);
    });
    click("cmdTrova");
    // The recorder refuses confirmations until answerConfirm(true), which is the "No" case here.
    QCOMPARE(m_modal->ofKind(QStringLiteral("confirm")).size(), 1);
    QCOMPARE(text("lblPosizione"), QStringLiteral("1"));
    QCOMPARE(text("txtNote"), QStringLiteral("fresca"));

    click("cmdAvanti");
    click("cmdNuovo");
    m_card->close();
    // The search's confirmation plus one each for Forward, New and closing, all refused, make
    // four.
    QCOMPARE(m_modal->ofKind(QStringLiteral("confirm")).size(), 4);
    // The refused close leaves the card on screen with its edits.
    QVERIFY(m_card->isVisible());
    QCOMPARE(text("txtNote"), QStringLiteral("fresca"));

    // From here on confirmations are accepted, so the next browse drops the edits.
    m_modal->answerConfirm(true);
    click("cmdAvanti");
    QCOMPARE(text("lblPosizione"), QStringLiteral("2"));
    QVERIFY(!m_card->hasUnsavedEdits());
}

// The attachment screen fills the card's hidden labels; they count as an
// edit and are stored by Save.
void TestServizi::attachmentsStoredWithTheCard()
{
    writeFileBytes(file(), card("Camera", "0", "0"));
    click("cmdPrimo");
    m_modal->onDialog([](QDialog *dialog) {
        // The second attachment's fields in the dialog are copied into the card's hidden lblFile02
        // and lblDesc02 labels.
        dialog->findChild<QLineEdit *>(QStringLiteral("txtFile02"))->setText(QStringLiteral("/home/ostelio/listino.pdf"));
        dialog->findChild<QLineEdit *>(QStringLiteral("txtDesc02"))->setText(QStringLiteral("Listino 2024"));
        clickButton(dialog, QStringLiteral("btnApplica"));
    });
    click("cmdFile");
    QCOMPARE(text("lblFile02"), QStringLiteral("/home/ostelio/listino.pdf"));
    QVERIFY(m_card->hasUnsavedEdits());
    click("cmdSalva");
    const QByteArray bytes = readFileBytes(file());
    // The stored card is rewritten in place, so the file still holds one record.
    QCOMPARE(bytes.size(), 3366);
    QCOMPARE(storedField(bytes, 1, 2111), QByteArray("/home/ostelio/listino.pdf"));
    QCOMPARE(storedField(bytes, 1, 2864), QByteArray("Listino 2024"));
}

// A price list ending in a partial card is told about when the application
// opens; the whole cards are browsed, and the next card saved takes the
// partial one's place, so the file is whole again.
void TestServizi::damagedPriceListWarnedOnOpening()
{
    // One whole record followed by 100 stray bytes.
    writeFileBytes(file(), card("Acqua", "1", "0") + QByteArray(100, 'x'));
    // The damage is found when a run opens the file, so a new run is started after writing it.
    startRun();
    QCOMPARE(m_modal->ofKind(QStringLiteral("warning")).size(), 1);
    QVERIFY2(m_modal->last().text.contains(QStringLiteral("scheda incompleta (100 byte dopo la scheda 1)")),
             qPrintable(m_modal->last().text));
    click("cmdUltimo");
    // Browsing reaches only the whole records, so the last card is record 1.
    QCOMPARE(text("lblPosizione"), QStringLiteral("1"));
    click("cmdNuovo");
    set("txtDescrizione", QStringLiteral("Birra"));
    click("cmdSalva");
    QCOMPARE(text("lblPosizione"), QStringLiteral("2"));
    const QByteArray bytes = readFileBytes(file());
    // The new record overwrites the partial tail, so the file becomes exactly two records long.
    QCOMPARE(bytes.size(), 2 * 3366);
    QCOMPARE(storedField(bytes, 2, 0), QByteArray("Birra"));

    m_modal->clear();
    startRun();
    // With the file whole again, a further run raises no message.
    QVERIFY(m_modal->messages().isEmpty());
}

void TestServizi::guide()
{
    m_modal->onDialog([](QDialog *dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("TfrmGuida"));
        // QVERIFY guards the dereference below; on failure it returns only from the handler.
        QVERIFY(dialog->findChild<QLabel *>(QStringLiteral("lblTitolo")));
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("lblTitolo"))->text(),
                 QStringLiteral("Applicazione Tariffario prodotti e servizi."));
    });
    click("cmdGuida");
    QCOMPARE(m_modal->ofKind(QStringLiteral("dialog")).size(), 1);
}

// QTEST_MAIN creates a QApplication, which the widgets need.
QTEST_MAIN(TestServizi)
#include "tst_servizi.moc"
