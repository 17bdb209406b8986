/*
 * Runs a whole stay through the program's screens as a user would: a guest card with an account,
 * then a receipt for 2024 that imports it, calculates it, saves it and writes a PDF. The helpers
 * act only on whichever of the four work screens is visible. Keys are sent to the focused field,
 * and RecordingModal answers the search and PDF dialogs and records every message. The stored
 * receipt is checked with a decoder written in this file, from a hand-kept field table. The PDF's
 * text is checked through pdftotext when it is installed.
 */
#include "app/screenfactories.h"
#include "base/clock.h"
#include "base/screens.h"
#include "storage/pricelistlayout.h"
#include "support/filebytes.h"
#include "support/listdriver.h"
#include "support/recordbuilder.h"
#include "support/recordingmodal.h"
#include "support/testfolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace {

// The receipt record as the archive stores it: each field a length byte and
// its capacity in bytes, one after another, in this order. Written out here
// rather than taken from the program, so that the archive is read back by a
// second, independent reader.
struct StoredField
{
    // The field's name in the archive, used as the key in decodeReceipt.
    QString name;
    // The field's size in bytes, not counting its length byte.
    int capacity;
    // The position of the field's length byte from the start of the record.
    int offset;
};

// Builds the receipt layout from an explicit list of capacities in stored order, so that any
// change to the program's layout shows up as a mismatch.
QList<StoredField> receiptFields()
{
    // The 22 header fields take 888 bytes plus 22 length bytes, so Desc01 starts at 910.
    QList<std::pair<QString, int>> sizes{
        {"NumRic", 30},     {"Data", 20},         {"Ditta", 50},      {"ViaDitta", 50},       {"CapDitta", 12},
        {"CittaDitta", 50}, {"ProvDitta", 2},     {"IvaDitta", 30},   {"CodFiscDitta", 30},   {"Libero01", 50},
        {"Libero02", 50},   {"Cliente", 50},      {"ViaCliente", 50}, {"CapCliente", 12},     {"CittaCliente", 50},
        {"ProvCliente", 2}, {"IvaCliente", 30},   {"CodFiscCliente", 30}, {"Camera", 20},     {"Arrivo", 10},
        {"Partenza", 10},   {"Note", 250},
    };
    for (int n = 1; n <= 30; ++n)
        sizes.append({QStringLiteral("Desc%1").arg(n, 2, 10, QLatin1Char('0')), 55});
    // The 30 Desc lines take 30 × 56 = 1680 bytes, so Prezzo01 starts at 2590; the 30 Prezzo lines
    // take 330 bytes, ending at 2920.
    for (int n = 1; n <= 30; ++n)
        sizes.append({QStringLiteral("Prezzo%1").arg(n, 2, 10, QLatin1Char('0')), 10});
    // These seven fields take 55 + 7 = 62 bytes, which brings the record to 2982.
    sizes += QList<std::pair<QString, int>>{{"TotCorrispettivi", 10}, {"Acconti", 10}, {"Tassa", 10}, {"Giorni", 3},
                                            {"TotTassa", 10},         {"Totale", 10},  {"Saldata", 2}};
    QList<StoredField> fields;
    int offset = 0;
    for (const auto &[name, capacity] : sizes) {
        fields.append({name, capacity, offset});
        // Each field takes its length byte plus its full capacity, used or not: NumRic is at 0,
        // Data at 31, Ditta at 52.
        offset += 1 + capacity;
    }
    return fields;
}

// Windows-1252 to text, for the letters a receipt holds: ASCII, the Latin-1
// range and the euro sign; any other byte of 80-9F gives U+FFFD.
QString fromWindows1252(const QByteArray &bytes)
{
    QString out;
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // 0x80 is tested first, so the euro sign does not fall into the U+FFFD range that follows.
        if (b == 0x80)
            out += QChar(0x20AC);
        else if (b >= 0x80 && b < 0xA0)
            out += QChar(0xFFFD);
        else
            out += QChar(b);
    }
    return out;
}

// The fields of one stored receipt by name; a length byte beyond the
// field's capacity is reported as "<length N>".
QMap<QString, QString> decodeReceipt(const QByteArray &record)
{
    QMap<QString, QString> out;
    for (const StoredField &f : receiptFields()) {
        // The length byte is read as unsigned so that values from 128 up stay positive. Only the
        // first 2982 bytes are read, so a longer archive has its later records ignored.
        const int length = static_cast<unsigned char>(record.at(f.offset));
        // A length that exceeds the capacity is reported rather than sliced, so that a damaged
        // length byte shows up as "<length N>" in the compared map.
        out.insert(f.name, length > f.capacity ? QStringLiteral("<length %1>").arg(length)
                                               : fromWindows1252(record.mid(f.offset + 1, length)));
    }
    return out;
}

QByteArray priceListCard(const QString &description, const QString &price, const QString &type)
{
    // One price list record, as RecordBuilder lays it out; init joins three of them into
    // Magazzino.pro.
    return RecordBuilder(PriceListLayout::layout())
        .set(u"Descrizione", description)
        .set(u"Prezzo", price)
        .set(u"Tipologia", type)
        .bytes();
}

} // namespace

// One stay through the three applications, as the staff work it: the
// guest's card with an account filled from the price list and by hand, then
// the receipt that imports it, calculated, saved and written as a PDF. What
// the program stored and printed is read back apart from its own code.
class TestStay : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestFolder> m_folder;
    // Installed fresh by init and uninstalled in cleanup.
    RecordingModal *m_modal = nullptr;
    std::unique_ptr<Screens> m_screens;

    // The named work screen, taken from m_screens.
    QWidget *work(const char *name) const { return m_screens->work(QString::fromLatin1(name)); }
    QWidget *shown() const
    {
        // Returns the first of these four screens that is visible, in this order; it returns
        // nullptr when none is.
        for (const char *name : {"TfrmAvvio", "TfrmClienti", "TfrmMenuRicevute", "TfrmRicevute"}) {
            if (work(name)->isVisible())
                return work(name);
        }
        return nullptr;
    }
    template<class T = QWidget> T *control(const QString &name) const
    {
        QWidget *screen = shown();
        T *w = screen ? screen->findChild<T *>(name) : nullptr;
        // qFail records the failure, but the callers still check for a null pointer before using
        // it.
        if (!w)
            QTest::qFail(qPrintable(QStringLiteral("no control %1 on the screen shown").arg(name)), __FILE__, __LINE__);
        return w;
    }
    QString text(const QString &name) const
    {
        QWidget *w = control(name);
        // Line edits, combo boxes and labels are read; any other control gives a placeholder, so
        // that a comparison fails with the control's name in it.
        if (auto *e = qobject_cast<QLineEdit *>(w))
            return e->text();
        if (auto *c = qobject_cast<QComboBox *>(w))
            return c->currentText();
        if (auto *l = qobject_cast<QLabel *>(w))
            return l->text();
        return QStringLiteral("<no text in %1>").arg(name);
    }
    void click(const QString &name) const
    {
        if (QWidget *w = control(name))
            QTest::mouseClick(w, Qt::LeftButton);
    }
    // Types into a field of the screen shown as the keyboard does, accented
    // letters included, then presses Enter to leave it.
    void type(const QString &name, const QString &keys) const
    {
        QWidget *w = control(name);
        if (!w)
            return;
        // An editable combo box gets the keys through its line edit.
        if (auto *combo = qobject_cast<QComboBox *>(w))
            w = combo->lineEdit();
        w->setFocus(Qt::OtherFocusReason);
        for (QChar c : keys) {
            // ASCII goes through keyClick. Other characters, such as ì or è, are sent with
            // Key_unknown and the character as the event text, so that the field still receives
            // them.
            if (c.unicode() < 0x80)
                QTest::keyClick(w, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        // Return leaves the field, which triggers the formatting the field does when it is left.
        QTest::keyClick(w, Qt::Key_Return);
    }
    void activate(QWidget *screen) const
    {
        QApplication::setActiveWindow(screen);
        QVERIFY(QTest::qWaitForWindowActive(screen));
    }
    // Runs a search opened by 'command' and double-clicks its only line.
    void pickFromSearch(const QString &command, const QString &criterion, const QString &key)
    {
        // The handler is set before the click so that it is ready when the search opens. The
        // search must give exactly one line, and the double-click must close the dialog.
        m_modal->onDialog([criterion, key](QDialog *search) {
            search->findChild<QLineEdit *>(criterion)->setText(key);
            clickButton(search, QStringLiteral("btnCerca"));
            QCOMPARE(listLines(search).size(), 1);
            doubleClickLine(search, 0);
            QVERIFY(!search->isVisible());
        });
        click(command);
    }

private slots:
    void init()
    {
        // With the clock fixed, the receipt date is predictable; the archive's Data field must
        // read 15/06/2024.
        Clock::setOverride(QDateTime(QDate(2024, 6, 15), QTime(10, 30)));
        m_folder = std::make_unique<TestFolder>();
        m_modal = RecordingModal::install();
        // Three cards, only one of which matches each of the searches for "camera" and
        // "colazione".
        QVERIFY(writeFileBytes(m_folder->file(QStringLiteral("Magazzino.pro")),
                               priceListCard(QStringLiteral("Pernottamento camera doppia"), QStringLiteral("70,00"),
                                             QStringLiteral("Camere"))
                                   + priceListCard(QStringLiteral("Colazione e caffè"), QStringLiteral("8,00"),
                                                   QStringLiteral("Pasti"))
                                   + priceListCard(QStringLiteral("Cena"), QStringLiteral("25,00"), QStringLiteral("Pasti"))));
        m_screens = std::make_unique<Screens>(programScreens());
        m_screens->showWork(QStringLiteral("TfrmAvvio"));
    }
    void cleanup()
    {
        // The screens are destroyed before the folder, then the modal hook and the clock override
        // are cleared so that the next test starts clean.
        m_screens.reset();
        m_folder.reset();
        Modal::install(nullptr);
        Clock::setOverride(QDateTime());
    }

    void fromGuestCardToReceipt()
    {
        // The guest's card, with two account lines from the price list and
        // one typed, and the advance paid at arrival.
        click(QStringLiteral("btnClienti"));
        QCOMPARE(shown(), work("TfrmClienti"));
        activate(shown());
        type(QStringLiteral("txtCognome"), QStringLiteral("Rossi"));
        type(QStringLiteral("txtNome"), QStringLiteral("Mario"));
        type(QStringLiteral("txtVia"), QStringLiteral("Via Garibaldi 3"));
        type(QStringLiteral("txtCap"), QStringLiteral("47121"));
        // "Forlì" goes through the non-ASCII key path, and its stored bytes are checked later
        // through fromWindows1252.
        type(QStringLiteral("txtComuneRes"), QStringLiteral("Forlì"));
        // Typed in lower case; the archive must hold "FC".
        type(QStringLiteral("txtProvRes"), QStringLiteral("fc"));
        type(QStringLiteral("txtCodFisc"), QStringLiteral("rssmra80a01d704x"));
        type(QStringLiteral("txtIva"), QStringLiteral("01234567890"));
        click(QStringLiteral("btnConto"));
        type(QStringLiteral("txtData01"), QStringLiteral("12/06/2024"));
        pickFromSearch(QStringLiteral("impVoce01"), QStringLiteral("txtDescrizione"), QStringLiteral("camera"));
        pickFromSearch(QStringLiteral("impVoce02"), QStringLiteral("txtDescrizione"), QStringLiteral("colazione"));
        // One dialog for each of the two searches.
        QCOMPARE(m_modal->ofKind(QStringLiteral("dialog")).size(), 2);
        type(QStringLiteral("txtData03"), QStringLiteral("14/06/2024"));
        type(QStringLiteral("txtDesc03"), QStringLiteral("Lavanderia"));
        type(QStringLiteral("txtPrezzo03"), QStringLiteral("12,5"));
        type(QStringLiteral("txtAcconto"), QStringLiteral("50"));
        // Leaving the field formats "12,5" as "12,50" and "50" as "50,00".
        QCOMPARE(text(QStringLiteral("txtPrezzo03")), QStringLiteral("12,50"));
        QCOMPARE(text(QStringLiteral("txtAcconto")), QStringLiteral("50,00"));
        click(QStringLiteral("btnCalcola"));
        // 70,00 + 8,00 + 12,50 = 90,50; the advance is not taken off the card's total.
        QCOMPARE(text(QStringLiteral("txtTotale")), QStringLiteral("90,50"));
        click(QStringLiteral("cmdSalva"));
        QCOMPARE(m_modal->last().text, QStringLiteral("La scheda corrente è stata inserita in archivio."));
        // Kept so that the card file can be compared after the import; its size of 5844 shows that
        // one card was written.
        const QByteArray guests = readFileBytes(m_folder->file(QStringLiteral("Clienti.pro")));
        QCOMPARE(guests.size(), 5844);
        click(QStringLiteral("cmdEsci"));
        QCOMPARE(shown(), work("TfrmAvvio"));

        // A new receipt of 2024 that takes the guest and the account.
        click(QStringLiteral("btnRicevute"));
        QCOMPARE(shown(), work("TfrmMenuRicevute"));
        // The year is set directly with setText, not typed.
        control<QLineEdit>(QStringLiteral("txtAnnoFatture"))->setText(QStringLiteral("2024"));
        click(QStringLiteral("btnApriFatture"));
        QCOMPARE(shown(), work("TfrmRicevute"));
        activate(shown());
        click(QStringLiteral("cmdNuovo"));
        // The first receipt saved for 2024 gets number 1.
        QCOMPARE(text(QStringLiteral("txtNumRic")), QStringLiteral("1"));
        type(QStringLiteral("txtDitta"), QStringLiteral("Albergo Bellavista"));
        type(QStringLiteral("txtCittaDitta"), QStringLiteral("Cesenatico"));
        pickFromSearch(QStringLiteral("cmdImporta"), QStringLiteral("txtCognome"), QStringLiteral("rossi"));
        QCOMPARE(text(QStringLiteral("txtCliente")), QStringLiteral("Rossi Mario"));
        // The import fills the guest's data but no totals; those appear only after cmdCalcola.
        QCOMPARE(text(QStringLiteral("txtTotCorrispettivi")), QString());
        type(QStringLiteral("txtCamera"), QStringLiteral("12"));
        type(QStringLiteral("txtArrivo"), QStringLiteral("12/06/2024"));
        type(QStringLiteral("txtPartenza"), QStringLiteral("15/06/2024"));
        type(QStringLiteral("txtTassa"), QStringLiteral("2"));
        type(QStringLiteral("txtGiorni"), QStringLiteral("3"));
        click(QStringLiteral("cmdCalcola"));
        QCOMPARE(text(QStringLiteral("txtTotCorrispettivi")), QStringLiteral("90,50"));
        // The tax is 2,00 × 3 days = 6,00. The total is 90,50 − 50,00 advance + 6,00 = 46,50.
        QCOMPARE(text(QStringLiteral("txtTotTassa")), QStringLiteral("6,00"));
        QCOMPARE(text(QStringLiteral("txtTotale")), QStringLiteral("46,50"));
        control<QCheckBox>(QStringLiteral("chkSaldata"))->click();
        click(QStringLiteral("cmdSalva"));
        QCOMPARE(m_modal->last().text, QStringLiteral("La scheda corrente è stata inserita in archivio."));
        // The receipt is stored as the first record of 2024.ric.
        QCOMPARE(text(QStringLiteral("lblPosizione")), QStringLiteral("1"));
        // The PDF dialog handler is set before cmdPDF and presses btnStampa.
        m_modal->onDialog([](QDialog *pdf) { clickButton(pdf, QStringLiteral("btnStampa")); });
        click(QStringLiteral("cmdPDF"));
        QCOMPARE(m_modal->last().kind, QStringLiteral("confirm")); // open it? No
        // No message of the warning kind was shown during the whole run.
        QVERIFY(m_modal->messages().filter(QStringLiteral("Attenzione")).isEmpty());

        // The guest's card is only read by the import.
        QCOMPARE(readFileBytes(m_folder->file(QStringLiteral("Clienti.pro"))), guests);

        // The archive, read field by field.
        const QList<StoredField> layout = receiptFields();
        // Checks the hand-kept table against the expected record size before the archive is read
        // with it.
        QCOMPARE(layout.constLast().offset + 1 + layout.constLast().capacity, 2982);
        const QByteArray archive = readFileBytes(m_folder->file(QStringLiteral("2024.ric")));
        // Exactly one receipt record of 2982 bytes.
        QCOMPARE(archive.size(), 2982);
        // Every field is expected to be empty unless the list below names it.
        QMap<QString, QString> expected;
        for (const StoredField &f : layout)
            expected.insert(f.name, QString());
        const QList<std::pair<const char *, QString>> filled{
            {"NumRic", "1"},
            {"Data", "15/06/2024"},
            {"Ditta", "Albergo Bellavista"},
            {"CittaDitta", "Cesenatico"},
            {"Cliente", "Rossi Mario"},
            {"ViaCliente", "Via Garibaldi 3"},
            {"CapCliente", "47121"},
            {"CittaCliente", QStringLiteral("Forlì")},
            {"ProvCliente", "FC"},
            {"IvaCliente", "01234567890"},
            {"CodFiscCliente", "RSSMRA80A01D704X"},
            {"Camera", "12"},
            {"Arrivo", "12/06/2024"},
            {"Partenza", "15/06/2024"},
            {"Desc01", "Pernottamento camera doppia"},
            {"Prezzo01", "70,00"},
            {"Desc02", QStringLiteral("Colazione e caffè")},
            {"Prezzo02", "8,00"},
            {"Desc03", "Lavanderia"},
            {"Prezzo03", "12,50"},
            {"TotCorrispettivi", "90,50"},
            {"Acconti", "50,00"},
            {"Tassa", "2,00"},
            {"Giorni", "3"},
            {"TotTassa", "6,00"},
            {"Totale", "46,50"},
            {"Saldata", QStringLiteral("Sì")},
        };
        for (const auto &[name, value] : filled)
            expected[QString::fromLatin1(name)] = value;
        QCOMPARE(decodeReceipt(archive), expected);
        // Saldata takes the last three bytes (2979 to 2981), compared raw so that the stored bytes
        // are checked apart from the decoder above.
        QCOMPARE(archive.mid(2979, 3), QByteArray("\x02\x53\xEC"));

        // The PDF: the receipt twice on its page, as saved.
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        // The skip comes after the archive checks, so only the PDF part is lost when pdftotext is
        // missing.
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed: the PDF's text is not checked");
        QProcess p;
        // -layout keeps label and amount on one line, which the patterns below match across spaces
        // with \s+; "-" sends the text to standard output.
        p.start(pdftotext, {QStringLiteral("-layout"), m_folder->file(QStringLiteral("Ricevuta.pdf")), QStringLiteral("-")});
        QVERIFY(p.waitForFinished(30000));
        const QString pdf = QString::fromUtf8(p.readAllStandardOutput());
        // The receipt appears twice on the page, so each of these texts must appear exactly twice.
        for (const QString &twice :
             {QStringLiteral("Ricevuta n. 1"), QStringLiteral("Albergo Bellavista"), QStringLiteral("Rossi Mario"),
              QStringLiteral("47121 Forlì FC"), QStringLiteral("Pernottamento camera doppia"),
              QStringLiteral("Colazione e caffè"), QStringLiteral("Lavanderia"), QStringLiteral("Camera n. 12")})
            QVERIFY2(pdf.count(twice) == 2, qPrintable(twice + QStringLiteral(" in:\n") + pdf));
        for (const QString &pattern :
             {QStringLiteral("TOTALE CORRISPETTIVI:\\s+90,50"), QStringLiteral("Acconti da detrarre:\\s+50,00"),
              QStringLiteral("Tot\\. tassa soggiorno:\\s+6,00"), QStringLiteral("TOTALE SALDATO:\\s+46,50"),
              QStringLiteral("C\\.F\\. RSSMRA80A01D704X\\s+P\\.Iva: 01234567890")})
            QVERIFY2(pdf.count(QRegularExpression(pattern)) >= 2, qPrintable(pattern + QStringLiteral(" in:\n") + pdf));
    }
};

QTEST_MAIN(TestStay)
#include "tst_stay.moc"
