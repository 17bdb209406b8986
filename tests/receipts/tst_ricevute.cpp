/*
 * Tests drive the receipt editor through an EditorFixture. They click its commands, type into its
 * fields, and then check four things: the controls, the dialogs the fixture's modal records, the
 * archive bytes and the Ostelio.ini settings file. Each test slot runs between init and cleanup,
 * so it starts from a fresh fixture with the 2024 year open. Archives are prepared either with
 * writeArchive or with the receipt helpers. storedField reads fields back from the record bytes
 * independently of the program's codec.
 */
#include "editorfixture.h"
#include "receiptfixture.h"

#include "receipts/receipteditorlink.h"
#include "storage/recordfile.h"
#include "support/filebytes.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QStackedWidget>

namespace {

// A field read straight from the stored bytes: the length byte at the
// field's offset, then that many Windows-1252 bytes. Written apart from the
// program's codec, so the two check each other.
QString storedField(const QByteArray &record, int offset)
{
    const int length = quint8(record.at(offset));
    QString out;
    for (int i = 0; i < length; ++i) {
        const quint8 byte = quint8(record.at(offset + 1 + i));
        // Only these three bytes are translated; any other byte becomes the character with the
        // same code, which covers plain ASCII.
        if (byte == 0xEC)
            out += QChar(0x00EC); // ì
        else if (byte == 0xE0)
            out += QChar(0x00E0); // à
        else if (byte == 0x80)
            out += QChar(0x20AC); // €
        else
            out += QChar(byte);
    }
    return out;
}

// The messages are compared as whole strings, so the "\n\r\n\r" separators and the accents must
// match the editor's texts exactly.
const QString kEmptyArchive = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString kInserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kUpdated = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString kUnsaved = QStringLiteral("Attenzione: le modifiche apportate alla scheda corrente non sono state "
                                        "salvate e andranno perdute.\n\r\n\rSi vuole proseguire senza salvarle?");
const QString kAmountHint = QStringLiteral("\n\r\n\rPer poter calcolare i totali è necessario indicare l'importo in "
                                           "cifre, con la virgola prima dei decimali (ad esempio 12,50).");

} // namespace

// The receipt editor: numbering, saving, browsing, the settings it keeps
// and the dialogs it opens.
class TestRicevute : public QObject
{
    Q_OBJECT

    EditorFixture f;

    // Customer, number and date are the three fields a save refuses to go without, as
    // requiredFieldsAndTheDateCheck shows, so this is the least a receipt needs to be stored.
    void fillMinimal(const QString &customer = QStringLiteral("Rossi Mario"))
    {
        f.set(QStringLiteral("txtCliente"), customer);
        f.set(QStringLiteral("txtNumRic"), QStringLiteral("1"));
        f.set(QStringLiteral("txtData"), QStringLiteral("15/06/2024"));
    }
    // Receipt i gets number i, customer "Cliente i" and issuer "Ditta i", and it is paid only when
    // i is odd. The day is i % 9 + 1, so it is always one digit: receipt 1 is dated on day 2 and
    // receipt 9 on day 1.
    void writeArchive(int receipts)
    {
        // The file is opened with the receipt's fixed record size, so each append adds exactly one
        // record; with zero receipts the file is still created, but empty.
        RecordFile file(ReceiptLayout::RecordSize);
        file.openOrCreate(f.archive());
        for (int i = 1; i <= receipts; ++i)
            file.append(receipt({{"NumRic", QString::number(i)},
                                 {"Data", QStringLiteral("0%1/01/2024").arg(i % 9 + 1)},
                                 {"Cliente", QStringLiteral("Cliente %1").arg(i)},
                                 {"Ditta", QStringLiteral("Ditta %1").arg(i)},
                                 {"Saldata", i % 2 ? QStringLiteral("Sì") : QStringLiteral("No")}}));
        // Closed before the test clicks anything, so the editor sees every appended record.
        file.close();
    }

private slots:
    // Every slot starts with a fresh fixture and the 2024 year opened, which is why f.archive()
    // and the expected numbers refer to 2024.
    void init()
    {
        f.start();
        f.openYear(QStringLiteral("2024"));
    }
    void cleanup() { f.stop(); }

    // A new receipt starts with advances at "0,00" and days at "0", no position and the focus on
    // the customer. Only the first page group is shown, and no dialog appears.
    void opensEmptyForANewReceipt()
    {
        QVERIFY(f.editor->isVisible());
        QCOMPARE(f.text("txtNumRic"), QString());
        QCOMPARE(f.text("txtData"), QString());
        QCOMPARE(f.text("txtAcconti"), QStringLiteral("0,00"));
        QCOMPARE(f.text("txtGiorni"), QStringLiteral("0"));
        QCOMPARE(f.text("lblPosizione"), QString());
        QCOMPARE(f.editor->focusWidget(), f.edit("txtCliente"));
        QVERIFY(!f.editor->findChild<QWidget *>(QStringLiteral("grpPage01"))->isHidden());
        QVERIFY(f.editor->findChild<QWidget *>(QStringLiteral("grpPage02"))->isHidden());
        QVERIFY(f.modal->messages().isEmpty());
    }

    // The new number is the starting number plus the receipts already stored: 12 receipts from
    // start 1 give 13, from start 100 give 112, and an empty archive with start 0 gives 0. The
    // year flag "Sì" appends the open year, giving "13/2024".
    void newReceiptNumber_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("withYear");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty archive, defaults") << 0 << "" << "" << "1";
        QTest::newRow("12 receipts") << 12 << "1" << "No" << "13";
        QTest::newRow("12 receipts with the year") << 12 << "1" << "Sì" << "13/2024";
        QTest::newRow("starting number 100") << 12 << "100" << "" << "112";
        QTest::newRow("starting number 0") << 0 << "0" << "" << "0";
    }
    void newReceiptNumber()
    {
        QFETCH(int, stored);
        QFETCH(QString, start);
        QFETCH(QString, withYear);
        QFETCH(QString, expected);
        writeArchive(stored);
        // With no start given, no settings file is written and the defaults apply: an empty
        // archive then numbers from 1.
        if (!start.isEmpty())
            f.folder->write(QStringLiteral("Ostelio.ini"),
                            QStringLiteral("[Numerazione Ricevute]\r\nInizio=%1\r\nIndicazione Anno Solare=%2\r\n")
                                .arg(start, withYear)
                                .toLatin1());
        // Something is typed first, so the test can show that cmdNuovo clears the customer rather
        // than finding it already empty.
        f.set(QStringLiteral("txtCliente"), QStringLiteral("da cancellare"));
        f.click(QStringLiteral("cmdNuovo"));
        QCOMPARE(f.text("txtNumRic"), expected);
        // Every row expects the same date, the one a new receipt gets in this fixture.
        QCOMPARE(f.text("txtData"), QStringLiteral("15/06/2024"));
        QCOMPARE(f.text("txtCliente"), QString());
        QCOMPARE(f.editor->focusWidget(), f.edit("txtCliente"));
        QVERIFY(f.modal->messages().isEmpty());
    }

    // "dieci" is not a number, so the starting number cannot be read. The editor then shows the
    // archive access error and leaves the number empty.
    void invalidStartingNumberIsReported()
    {
        f.folder->write(QStringLiteral("Ostelio.ini"), "[Numerazione Ricevute]\r\nInizio=dieci\r\n");
        f.set(QStringLiteral("txtCliente"), QStringLiteral("Rossi"));
        f.click(QStringLiteral("cmdNuovo"));
        QCOMPARE(f.modal->last().kind, QStringLiteral("error"));
        QCOMPARE(f.modal->last().text, archiveAccessMessage());
        QCOMPARE(f.text("txtNumRic"), QString());
        QCOMPARE(f.text("txtCliente"), QString()); // found after the screen was cleared
    }

    // One record is 2982 bytes. The size staying at 2982 after the second save proves the record
    // was rewritten in place, not appended, and lblPosizione stays "1".
    void saveAppendsThenRewritesInPlace()
    {
        fillMinimal();
        // Advances are emptied so the test can check that the save's calculation writes "0,00"
        // back, both on screen and at offset 2931 in the file.
        f.set(QStringLiteral("txtAcconti"), QString());
        f.click(QStringLiteral("cmdSalva"));
        QCOMPARE(f.modal->last().kind, QStringLiteral("information"));
        QCOMPARE(f.modal->last().text, kInserted);
        QCOMPARE(f.text("lblPosizione"), QStringLiteral("1"));
        QCOMPARE(QFileInfo(f.archive()).size(), 2982);
        QCOMPARE(f.text("txtAcconti"), QStringLiteral("0,00")); // the calculation filled it

        f.set(QStringLiteral("txtCliente"), QStringLiteral("Rossi Maria"));
        f.click(QStringLiteral("cmdSalva"));
        QCOMPARE(f.modal->last().text, kUpdated);
        QCOMPARE(f.text("lblPosizione"), QStringLiteral("1"));
        QCOMPARE(QFileInfo(f.archive()).size(), 2982);
        const QByteArray bytes = readFileBytes(f.archive());
        // Offset 385 holds the customer, so the rewritten record carries the new name.
        QCOMPARE(storedField(bytes, 385), QStringLiteral("Rossi Maria"));
        QCOMPARE(storedField(bytes, 2931), QStringLiteral("0,00"));
    }

    // The record is built by hand across pages 1 to 3. Totals are 80,00 + 25,50 + 10,00 = 115,50,
    // and the tax is 1,50 × 2 days = 3,00. The grand total is 115,50 + 3,00 − 50,00 of advances =
    // 68,50.
    void savedRecordReadsBackByteForByte()
    {
        f.set(QStringLiteral("txtNumRic"), QStringLiteral("13/2024"));
        f.set(QStringLiteral("txtData"), QStringLiteral("1/2/2024"));
        // The spaces around the issuer are typed so the test can check that they are trimmed
        // before storing.
        f.set(QStringLiteral("txtDitta"), QStringLiteral("  Albergo Città  "));
        f.set(QStringLiteral("txtProvDitta"), QStringLiteral("BG"));
        f.set(QStringLiteral("txtCliente"), QStringLiteral("Rossi Mario"));
        f.set(QStringLiteral("txtDesc01"), QStringLiteral("Camera doppia"));
        f.set(QStringLiteral("txtPrezzo01"), QStringLiteral("80,00"));
        f.set(QStringLiteral("txtDesc11"), QStringLiteral("Cena"));
        f.set(QStringLiteral("txtPrezzo11"), QStringLiteral("25,50"));
        f.set(QStringLiteral("txtDesc30"), QStringLiteral("Parcheggio"));
        f.set(QStringLiteral("txtPrezzo30"), QStringLiteral("10,00"));
        f.set(QStringLiteral("txtAcconti"), QStringLiteral("50,00"));
        f.set(QStringLiteral("txtTassa"), QStringLiteral("1,50"));
        f.set(QStringLiteral("txtGiorni"), QStringLiteral("2"));
        f.paid()->setChecked(true);
        // Page 1 shows while lines 11 to 30 are stored.
        QVERIFY(!f.editor->findChild<QWidget *>(QStringLiteral("grpPage01"))->isHidden());
        f.click(QStringLiteral("cmdSalva"));
        QCOMPARE(f.modal->last().text, kInserted);

        const QByteArray bytes = readFileBytes(f.archive());
        QCOMPARE(bytes.size(), 2982);
        const QList<QPair<int, QString>> expected = {
            {0, "13/2024"}, {31, "1/2/2024"}, {52, QStringLiteral("Albergo Città")}, {218, "BG"},
            {385, "Rossi Mario"}, {910, "Camera doppia"}, {1470, "Cena"}, {2534, "Parcheggio"},
            {2590, "80,00"}, {2700, "25,50"}, {2909, "10,00"}, {2920, "115,50"}, {2931, "50,00"},
            {2942, "1,50"}, {2953, "2"}, {2957, "3,00"}, {2968, "68,50"},
        };
        for (const auto &[offset, text] : expected)
            QCOMPARE(storedField(bytes, offset), text);
        // The record's final three bytes are compared raw rather than through storedField.
        QCOMPARE(bytes.mid(2979, 3), QByteArray("\x02\x53\xEC"));
        QCOMPARE(quint8(bytes.at(966)), quint8(0)); // an empty line stays empty

        // And it comes back into every control.
        f.click(QStringLiteral("cmdNuovo"));
        f.click(QStringLiteral("cmdPrimo"));
        QCOMPARE(f.text("txtDesc30"), QStringLiteral("Parcheggio"));
        QCOMPARE(f.text("txtPrezzo11"), QStringLiteral("25,50"));
        QCOMPARE(f.text("txtTotale"), QStringLiteral("68,50"));
        QCOMPARE(f.text("txtDitta"), QStringLiteral("Albergo Città"));
        QVERIFY(f.paid()->isChecked());
    }

    // Blanks count as missing: a customer of two spaces and a date of one space are both refused.
    // A day beyond the month's length, and dashes instead of slashes, both get the "date does not
    // exist" text.
    void requiredFieldsAndTheDateCheck_data()
    {
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("no customer") << "  " << "1" << "15/06/2024"
                                     << "Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale del Cliente."
                                     << "txtCliente";
        QTest::newRow("no number") << "Rossi" << "" << "15/06/2024"
                                   << "Attenzione: per salvare la scheda è necessario indicare il numero della ricevuta."
                                   << "txtNumRic";
        QTest::newRow("no date") << "Rossi" << "1" << " "
                                 << "Attenzione: per salvare la scheda è necessario indicare la data della ricevuta."
                                 << "txtData";
        QTest::newRow("a day that does not exist")
            << "Rossi" << "1" << "31/11/2024"
            << "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una data "
               "valida nel formato gg/mm/anno."
            << "txtData";
        QTest::newRow("not a date") << "Rossi" << "1" << "15-06-2024"
                                    << "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è "
                                       "necessario indicare una data valida nel formato gg/mm/anno."
                                    << "txtData";
    }
    void requiredFieldsAndTheDateCheck()
    {
        QFETCH(QString, customer);
        QFETCH(QString, number);
        QFETCH(QString, date);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        f.set(QStringLiteral("txtCliente"), customer);
        f.set(QStringLiteral("txtNumRic"), number);
        f.set(QStringLiteral("txtData"), date);
        // A price is set so the test can show that the totals are calculated before the checks
        // refuse the save.
        f.set(QStringLiteral("txtPrezzo01"), QStringLiteral("10"));
        f.click(QStringLiteral("cmdSalva"));
        QCOMPARE(f.modal->last().kind, QStringLiteral("warning"));
        QCOMPARE(f.modal->last().text, message);
        QCOMPARE(f.editor->focusWidget(), f.edit(focus));
        // Nothing may be stored: the archive must be absent or still empty.
        QVERIFY(!QFile::exists(f.archive()) || QFileInfo(f.archive()).size() == 0);
        QCOMPARE(f.text("txtTotCorrispettivi"), QStringLiteral("10,00")); // the calculation ran first
    }

    // An input of the calculation that is not an amount is never counted as
    // zero: Salva stores nothing and CALCOLA computes nothing, a warning
    // names the input (the line for a line amount) and the focus goes back
    // to it, on its page, with the text as typed.
    void unreadableAmountIsNeitherCalculatedNorSaved_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("stored"); // in a receipt of the archive rather than typed
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("page");

        // Every amount warning ends with kAmountHint. Days have their own text, because they are a
        // count and not an amount.
        const QString line = QStringLiteral("Attenzione: l'importo indicato alla riga %1 non è valido.") + kAmountHint;
        const QString advances = QStringLiteral("Attenzione: l'importo indicato nel campo Acconti non è valido.") + kAmountHint;
        const QString tax = QStringLiteral("Attenzione: l'importo indicato nel campo Tassa soggiorno non è valido.") + kAmountHint;
        const QString days = QStringLiteral("Attenzione: il numero indicato nel campo Giorni non è valido.\n\r\n\rPer poter "
                                            "calcolare i totali è necessario indicare il numero dei giorni in cifre (ad "
                                            "esempio 3).");
        QTest::newRow("Salva, line 1, double comma") << "cmdSalva" << "txtPrezzo01" << "12,,5" << false << line.arg(1) << 0;
        QTest::newRow("Salva, line 3, two commas") << "cmdSalva" << "txtPrezzo03" << "1,2,3" << false << line.arg(3) << 0;
        QTest::newRow("Salva, line 4, two dots") << "cmdSalva" << "txtPrezzo04" << "55.3.3" << false << line.arg(4) << 0;
        QTest::newRow("Salva, advances") << "cmdSalva" << "txtAcconti" << "1,2,3" << false << advances << 0;
        QTest::newRow("Salva, tax per day") << "cmdSalva" << "txtTassa" << "12,,5" << false << tax << 0;
        QTest::newRow("CALCOLA, line 7") << "cmdCalcola" << "txtPrezzo07" << "12,,5" << false << line.arg(7) << 0;
        QTest::newRow("CALCOLA, advances") << "cmdCalcola" << "txtAcconti" << "1,2,3" << false << advances << 0;
        // Old archives may hold such texts, on a page not shown.
        QTest::newRow("Salva, line 15 of a stored receipt") << "cmdSalva" << "txtPrezzo15" << "12.50" << true << line.arg(15) << 1;
        QTest::newRow("CALCOLA, line 30 of a stored receipt") << "cmdCalcola" << "txtPrezzo30" << "1,2,3" << true << line.arg(30) << 2;
        QTest::newRow("Salva, days of a stored receipt") << "cmdSalva" << "txtGiorni" << "3x" << true << days << 0;
    }
    // For a stored receipt, the bad text is put straight into the record, where no field check can
    // catch it. For a typed one, it is keyed into the focused field after one CALCOLA has filled
    // the totals.
    void unreadableAmountIsNeitherCalculatedNorSaved()
    {
        QFETCH(QString, command);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, stored);
        QFETCH(QString, message);
        QFETCH(int, page);

        QLineEdit *input = f.edit(field);
        if (stored) {
            // field.mid(3) drops "txt", so "txtPrezzo15" names the record field "Prezzo15".
            appendReceipts(f.archive(), {receipt({{"NumRic", "4"}, {"Data", "02/01/2024"}, {"Cliente", "Bianchi"},
                                                  {"Prezzo01", "10,00"}, {"TotCorrispettivi", "10,00"}, {"Totale", "10,00"},
                                                  {field.mid(3).toLatin1().constData(), text}})});
            f.click(QStringLiteral("cmdPrimo"));
            QCOMPARE(input->text(), text);
        } else {
            fillMinimal();
            f.set(QStringLiteral("txtPrezzo02"), QStringLiteral("10,00"));
            f.click(QStringLiteral("cmdCalcola"));
            // Typed as a user does, without leaving the field.
            QApplication::setActiveWindow(f.editor);
            input->clear();
            input->setFocus();
            QTRY_VERIFY(input->hasFocus());
            QTest::keyClicks(input, text);
        }
        // Nothing is written: a missing archive stays missing, a stored one keeps its bytes.
        const bool archiveExisted = QFile::exists(f.archive());
        // The archive bytes and the three totals are taken before the command, so the test can
        // prove afterwards that neither changed.
        const QByteArray archiveBefore = archiveExisted ? readFileBytes(f.archive()) : QByteArray();
        const QStringList totalsBefore = {f.text("txtTotCorrispettivi"), f.text("txtTotTassa"), f.text("txtTotale")};
        // Earlier messages are cleared, so the warning must be the only dialog the command raises.
        f.modal->clear();

        f.click(command);
        QCOMPARE(f.modal->messages(), QStringList{message});
        QCOMPARE(f.modal->last().kind, QStringLiteral("warning"));
        QCOMPARE(f.editor->findChild<QStackedWidget *>(QStringLiteral("stkPagine"))->currentIndex(), page);
        QCOMPARE(f.editor->focusWidget(), input);
        // Typed text comes back with each dot turned into a comma, so "55.3.3" reads "55,3,3".
        // Stored text stays exactly as it was read.
        QCOMPARE(input->text(), stored ? text : QString(text).replace(u'.', u','));
        QCOMPARE(QFile::exists(f.archive()), archiveExisted);
        if (archiveExisted)
            QCOMPARE(readFileBytes(f.archive()), archiveBefore);
        QCOMPARE(QStringList({f.text("txtTotCorrispettivi"), f.text("txtTotTassa"), f.text("txtTotale")}), totalsBefore);
    }

    // A total longer than the receipt's ten-character field is never cut to
    // fit: CALCOLA and Salva warn, the totals stay and nothing is written.
    void totalTooLongIsNeitherCalculatedNorSaved_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus");
        QTest::newRow("CALCOLA, lines") << "cmdCalcola" << "txtPrezzo02" << "9999999,99" << "Tot. corrispettivi"
                                        << "txtPrezzo01";
        QTest::newRow("Salva, lines") << "cmdSalva" << "txtPrezzo02" << "9999999,99" << "Tot. corrispettivi"
                                      << "txtPrezzo01";
        QTest::newRow("Salva, tax") << "cmdSalva" << "txtTassa" << "99999999" << "Tot. tassa" << "txtTassa";
    }
    void totalTooLongIsNeitherCalculatedNorSaved()
    {
        QFETCH(QString, command);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, focus);

        fillMinimal();
        f.set(QStringLiteral("txtPrezzo01"), QStringLiteral("1,00"));
        f.set(QStringLiteral("txtGiorni"), QStringLiteral("999"));
        f.click(QStringLiteral("cmdCalcola"));
        const QStringList totalsBefore = {f.text("txtTotCorrispettivi"), f.text("txtTotTassa"), f.text("txtTotale")};
        f.set(field, text);
        f.modal->clear();

        f.click(command);
        QCOMPARE(f.modal->messages(),
                 QStringList{QStringLiteral("Attenzione: il totale calcolato per il campo %1 supera le 10 cifre che la "
                                            "ricevuta può contenere.\n\r\n\rControllare gli importi indicati: i totali "
                                            "non sono stati calcolati.")
                                 .arg(title)});
        QCOMPARE(f.modal->last().kind, QStringLiteral("warning"));
        QCOMPARE(f.editor->focusWidget(), f.edit(focus));
        QVERIFY(!QFile::exists(f.archive()) || QFileInfo(f.archive()).size() == 0);
        QCOMPARE(QStringList({f.text("txtTotCorrispettivi"), f.text("txtTotTassa"), f.text("txtTotale")}), totalsBefore);
    }

    // An amount typed in the field that still has the focus is stored as
    // typed, the dot as a comma, and counted in the totals.
    void amountInTheFocusedFieldIsStoredAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("total");
        QTest::newRow("comma") << "12,5" << "12,5" << "22,50";
        QTest::newRow("dot") << "55.333" << "55,333" << "65,33";
    }
    void amountInTheFocusedFieldIsStoredAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, total);
        fillMinimal();
        f.set(QStringLiteral("txtPrezzo01"), QStringLiteral("10,00"));
        QLineEdit *input = f.edit(QStringLiteral("txtPrezzo02"));
        QApplication::setActiveWindow(f.editor);
        input->setFocus();
        QTRY_VERIFY(input->hasFocus());
        QTest::keyClicks(input, typed);
        f.click(QStringLiteral("cmdSalva"));
        QCOMPARE(f.modal->messages(), QStringList{kInserted});
        const QByteArray bytes = readFileBytes(f.archive());
        QCOMPARE(storedField(bytes, 2601), stored);
        QCOMPARE(storedField(bytes, 2920), total);
        QCOMPARE(storedField(bytes, 2968), total);
    }

    void navigation_data()
    {
        // Archive size, lblPosizione before, command; then lblPosizione
        // after and the message shown (none when empty).
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("message");
        QTest::newRow("first, empty archive") << 0 << "" << "cmdPrimo" << "" << kEmptyArchive;
        QTest::newRow("first") << 3 << "2" << "cmdPrimo" << "1" << "";
        QTest::newRow("last, empty archive") << 0 << "" << "cmdUltimo" << "" << kEmptyArchive;
        QTest::newRow("last") << 3 << "" << "cmdUltimo" << "3" << "";
        QTest::newRow("next from new, empty archive") << 0 << "" << "cmdAvanti" << "" << kEmptyArchive;
        QTest::newRow("next from new") << 3 << "" << "cmdAvanti" << "1" << "";
        QTest::newRow("next, empty archive empties the position") << 0 << "2" << "cmdAvanti" << "" << kEmptyArchive;
        QTest::newRow("next") << 3 << "1" << "cmdAvanti" << "2" << "";
        QTest::newRow("next on the last does nothing") << 3 << "3" << "cmdAvanti" << "3" << "";
        QTest::newRow("previous on the first does nothing") << 3 << "1" << "cmdIndietro" << "1" << "";
        QTest::newRow("previous on the first, empty archive, no message") << 0 << "1" << "cmdIndietro" << "1" << "";
        QTest::newRow("previous from new, empty archive") << 0 << "" << "cmdIndietro" << "" << kEmptyArchive;
        QTest::newRow("previous from new shows the first") << 3 << "" << "cmdIndietro" << "1" << "";
        QTest::newRow("previous, empty archive") << 0 << "3" << "cmdIndietro" << "3" << kEmptyArchive;
        QTest::newRow("previous") << 3 << "3" << "cmdIndietro" << "2" << "";
    }
    // Setting lblPosizione by hand stands for a receipt at that position, without loading one.
    // With an empty archive, the position is cleared only by next, in the row that says so.
    void navigation()
    {
        QFETCH(int, stored);
        QFETCH(QString, before);
        QFETCH(QString, command);
        QFETCH(QString, after);
        QFETCH(QString, message);
        writeArchive(stored);
        f.label(QStringLiteral("lblPosizione"))->setText(before);
        // A customer is placed on screen, so the test can see whether a command replaced the
        // receipt or left the screen alone.
        f.set(QStringLiteral("txtCliente"), QStringLiteral("sullo schermo"));
        f.click(command);
        QCOMPARE(f.text("lblPosizione"), after);
        if (message.isEmpty()) {
            QVERIFY(f.modal->messages().isEmpty());
        } else {
            QCOMPARE(f.modal->messages(), QStringList{message});
            QCOMPARE(f.modal->last().kind, QStringLiteral("information"));
        }
        // A move happens when the position changes to a non-empty value. For example, next from
        // "1" loads receipt 2: customer "Cliente 2", issuer "Ditta 2", not paid because 2 is even.
        const bool moved = after != before && !after.isEmpty();
        QCOMPARE(f.text("txtCliente"), moved ? QStringLiteral("Cliente ") + after : QStringLiteral("sullo schermo"));
        if (moved) {
            QCOMPARE(f.text("txtDitta"), QStringLiteral("Ditta ") + after);
            QCOMPARE(f.paid()->isChecked(), after.toInt() % 2 == 1);
        }
    }

    // Edits not saved yet are not dropped without a question: browsing, a
    // new receipt, a receipt chosen in a search or closing asks first, and
    // No keeps the receipt on screen as it is. What New keeps (the issuer
    // block and the tax of a new receipt) and the totals, which every save
    // calculates again, are not asked about.
    void unsavedEditsAreAskedAbout_data()
    {
        QTest::addColumn<QString>("onScreen"); // "stored": the second of three; "new"
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("asked");
        QTest::newRow("customer typed, first") << "stored" << "txtCliente" << "cmdPrimo" << true;
        QTest::newRow("customer typed, previous") << "stored" << "txtCliente" << "cmdIndietro" << true;
        QTest::newRow("customer typed, last") << "stored" << "txtCliente" << "cmdUltimo" << true;
        QTest::newRow("customer typed, new") << "stored" << "txtCliente" << "cmdNuovo" << true;
        QTest::newRow("customer typed, close") << "stored" << "txtCliente" << "cmdEsci" << true;
        QTest::newRow("customer typed, found by a search") << "stored" << "txtCliente" << "found" << true;
        QTest::newRow("line typed on a new receipt, next") << "new" << "txtDesc12" << "cmdAvanti" << true;
        QTest::newRow("arrival put in, close") << "new" << "impArrivo" << "cmdEsci" << true;
        QTest::newRow("paid box ticked, next") << "stored" << "chkSaldata" << "cmdAvanti" << true;
        QTest::newRow("issuer typed on a stored receipt, next") << "stored" << "txtDitta" << "cmdAvanti" << true;
        QTest::newRow("issuer typed on a new receipt, new") << "new" << "txtDitta" << "cmdNuovo" << false;
        QTest::newRow("tax typed on a new receipt, close") << "new" << "txtTassa" << "cmdEsci" << false;
        QTest::newRow("totals calculated, next") << "stored" << "cmdCalcola" << "cmdAvanti" << false;
        QTest::newRow("saved, close") << "stored" << "cmdSalva" << "cmdEsci" << false;
    }
    void unsavedEditsAreAskedAbout()
    {
        QFETCH(QString, onScreen);
        QFETCH(QString, change);
        QFETCH(QString, command);
        QFETCH(bool, asked);
        writeArchive(3);
        if (onScreen == u"stored") {
            f.click(QStringLiteral("cmdPrimo"));
            f.click(QStringLiteral("cmdAvanti"));
            // An amount the old receipt stores in another form: the totals
            // of the calculation differ from the stored ones.
            f.set(QStringLiteral("txtPrezzo01"), QStringLiteral("12"));
        }
        const QString before = f.text("lblPosizione");
        if (change.startsWith(u"txt")) {
            // Keys are sent to the widget rather than set, so the editor sees a user's edit.
            QTest::keyClicks(f.editor->findChild<QWidget *>(change), QStringLiteral("12"));
        } else if (change == u"chkSaldata") {
            QTest::mouseClick(f.paid(), Qt::LeftButton, {}, QPoint(4, 4));
        } else if (change == u"cmdCalcola") {
            // Typed and typed back: then only the totals differ.
            QTest::keyClick(f.edit(QStringLiteral("txtNote")), Qt::Key_A);
            QTest::keyClick(f.edit(QStringLiteral("txtNote")), Qt::Key_Backspace);
            f.click(change);
            QCOMPARE(f.text("txtTotale"), QStringLiteral("12,00"));
        } else if (change == u"cmdSalva") {
            QTest::keyClicks(f.edit(QStringLiteral("txtNote")), QStringLiteral("Nota"));
            f.click(change);
        } else {
            f.click(change);
        }
        // The typed text is kept so the test can check that answering No leaves it on screen.
        const QString typed = change.startsWith(u"txt") ? f.text(change) : QString();
        f.modal->clear();

        if (command == u"found")
            ReceiptEditorLink::load(Record(ReceiptLayout::layout(), receipt({{"Cliente", "Cliente 3"}})), 3);
        else
            f.click(command);

        // There must be exactly one confirmation. When it is asked, it is the only event recorded,
        // which shows that answering No went no further.
        const bool asks = f.modal->ofKind(QStringLiteral("confirm")).size() == 1;
        QCOMPARE(asks, asked);
        if (asked) {
            QCOMPARE(f.modal->ofKind(QStringLiteral("confirm")).at(0).text, kUnsaved);
            // No: the receipt stays on screen as it was.
            QCOMPARE(f.modal->events().size(), 1);
            QVERIFY(f.editor->isVisible());
            QCOMPARE(f.text("lblPosizione"), before);
            if (!typed.isEmpty())
                QCOMPARE(f.text(change), typed);
        } else {
            QVERIFY(f.modal->ofKind(QStringLiteral("confirm")).isEmpty());
        }
    }

    // Yes drops the edits and goes on: here to a new receipt with its number.
    void answeringYesGoesOn()
    {
        // With three receipts stored and the default starting number, the new receipt is number 4.
        writeArchive(3);
        f.click(QStringLiteral("cmdUltimo"));
        QTest::keyClicks(f.edit(QStringLiteral("txtCliente")), QStringLiteral(" e figli"));
        // The answer is set before the click, so the confirmation raised by cmdNuovo gets Yes.
        f.modal->answerConfirm(true);
        f.modal->clear();
        f.click(QStringLiteral("cmdNuovo"));
        QCOMPARE(f.modal->messages(), QStringList{kUnsaved});
        QCOMPARE(f.text("txtNumRic"), QStringLiteral("4"));
        QCOMPARE(f.text("txtCliente"), QString());
        QCOMPARE(f.text("lblPosizione"), QString());
        // messages still holds only the first question, so closing a new untouched receipt asks
        // nothing.
        f.click(QStringLiteral("cmdEsci")); // nothing typed since: no question
        QCOMPARE(f.modal->messages(), QStringList{kUnsaved});
        QVERIFY(!f.editor->isVisible());
    }

    void accessErrorsShowTheAccessMessage_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("kind");
        QTest::newRow("first") << "cmdPrimo" << "warning";
        QTest::newRow("save") << "cmdSalva" << "warning";
        QTest::newRow("next") << "cmdAvanti" << "error";
        QTest::newRow("previous") << "cmdIndietro" << "error";
        QTest::newRow("last") << "cmdUltimo" << "error";
        QTest::newRow("new") << "cmdNuovo" << "error";
    }
    // A folder named 2024.ric blocks the archive file. cmdPrimo and cmdSalva report this as a
    // warning and the other commands as an error, and in each case the screen keeps the typed
    // receipt and no position.
    void accessErrorsShowTheAccessMessage()
    {
        QFETCH(QString, command);
        QFETCH(QString, kind);
        // A folder standing where the archive should be.
        QVERIFY(QDir(f.folder->path()).mkdir(QStringLiteral("2024.ric")));
        fillMinimal();
        f.click(command);
        QCOMPARE(f.modal->last().kind, kind);
        QCOMPARE(f.modal->last().text, archiveAccessMessage());
        QCOMPARE(f.text("txtCliente"), QStringLiteral("Rossi Mario")); // the screen as it was
        QCOMPARE(f.text("lblPosizione"), QString());
    }

    // The issuer and tax typed on a new receipt are replaced by those of the receipt loaded last.
    // After a restart the editor offers that receipt's issuer and its empty tax, since
    // writeArchive stores no tax.
    void issuerOfAnOldReceiptBecomesTheDefault()
    {
        f.set(QStringLiteral("txtDitta"), QStringLiteral("Hotel Nuovo"));
        f.set(QStringLiteral("txtTassa"), QStringLiteral("2,00"));
        writeArchive(1); // issued by "Ditta 1"
        f.click(QStringLiteral("cmdPrimo"));
        QCOMPARE(f.text("txtDitta"), QStringLiteral("Ditta 1"));
        f.editor->close();
        QVERIFY(!f.editor->isVisible());
        QVERIFY(f.screens->work(QStringLiteral("TfrmAvvio"))->isVisible());

        // The next run of the program.
        f.startRun();
        f.openYear(QStringLiteral("2024"));
        QCOMPARE(f.text("txtDitta"), QStringLiteral("Ditta 1"));
        QCOMPARE(f.text("txtTassa"), QString()); // the old receipt had none
        QCOMPARE(f.text("txtCliente"), QString());
    }

    // Each field gets its two-letter tag with spaces around it. Province gets "PR" without spaces,
    // which matches its tag anyway. The settings file holds the tags trimmed, for example
    // "Nome=DI", and so does every field after the restart.
    void issuerBlockSurvivesBetweenRuns()
    {
        const QStringList fields = {"txtDitta", "txtViaDitta", "txtCapDitta", "txtCittaDitta", "txtProvDitta",
                                    "txtIvaDitta", "txtCodFiscDitta", "txtLibero01", "txtLibero02", "txtTassa"};
        for (const QString &name : fields)
            f.set(name, name == u"txtProvDitta" ? QStringLiteral("PR") : QStringLiteral(" %1 ").arg(name.mid(3, 2).toUpper()));
        f.click(QStringLiteral("cmdEsci"));
        const QByteArray ini = f.folder->read(QStringLiteral("Ostelio.ini"));
        QVERIFY(ini.contains("[Ditta Emittente]"));
        QVERIFY(ini.contains("Nome=DI"));
        QVERIFY(ini.contains("Tassa=TA"));
        f.startRun();
        f.openYear(QStringLiteral("2024"));
        for (const QString &name : fields)
            QCOMPARE(f.text(name), name.mid(3, 2).toUpper());
    }

    // A Settings file that cannot be written (a folder standing where it
    // should be, which fails for root too) is reported each time, and the
    // editor closes all the same: the receipts are in their archive.
    void unwritableSettingsAreReportedAndTheEditorCloses()
    {
        fillMinimal();
        f.click(QStringLiteral("cmdSalva"));
        const QByteArray archive = readFileBytes(f.archive());
        QCOMPARE(archive.size(), 2982);
        // A folder named Ostelio.ini makes writing the settings fail. The receipt already saved
        // must still be in the archive, byte for byte.
        QVERIFY(QDir(f.folder->path()).mkdir(QStringLiteral("Ostelio.ini")));
        // The close is tried twice, reopening the year in between. Each close raises exactly one
        // error naming the file, and each still leaves the editor for the TfrmAvvio screen.
        for (int time = 1; time <= 2; ++time) {
            f.modal->clear();
            f.click(QStringLiteral("cmdEsci"));
            QCOMPARE(f.modal->events().size(), 1);
            QCOMPARE(f.modal->last().kind, QStringLiteral("error"));
            const QString text = f.modal->last().text;
            QVERIFY2(text.contains(QStringLiteral("Ostelio.ini")), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("le ricevute salvate restano in archivio")), qPrintable(text));
            QVERIFY(!f.editor->isVisible());
            QVERIFY(f.screens->work(QStringLiteral("TfrmAvvio"))->isVisible());
            f.openYear(QStringLiteral("2024"));
            QVERIFY(f.editor->isVisible());
        }
        QCOMPARE(readFileBytes(f.archive()), archive);
        f.click(QStringLiteral("cmdPrimo"));
        QCOMPARE(f.text("txtCliente"), QStringLiteral("Rossi Mario"));
    }
};

// QTEST_MAIN creates the application object the widgets need and runs every private slot, wrapping
// each in init and cleanup.
QTEST_MAIN(TestRicevute)
#include "tst_ricevute.moc"
