/*
 * Exercises CustomerRegister and the CustomerCard helpers on a register of fixed-size records.
 * count, read, save and scan address cards by 1-based position, and bad positions and unreachable
 * paths are refused with StorageError. Other tests check byte offsets of fields in a saved record,
 * reading and re-saving a fixture register, and the flag, account-total and required-name helpers.
 * Records are built with RecordBuilder on CustomerLayout::layout() and files are compared byte for
 * byte through readFileBytes and writeFileBytes. init clears the register path, whether a file or
 * a folder is left there.
 */
#include "customers/customercard.h"
#include "customers/customerregister.h"

#include "storage/customerlayout.h"
#include "storage/recordfile.h"
#include "support/filebytes.h"
#include "support/recordbuilder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using CustomerCard::AccountLine;
using CustomerCard::Attachment;
namespace F = CustomerLayout;

namespace {

// Bytes per stored card. A register of three cards is 3 × 5844 = 17532 bytes, as
// appendAndOverwrite checks.
constexpr int Size = 5844;

// The bytes of a record with only surname and first name set; every other field is left as
// RecordBuilder leaves it.
QByteArray card(const QString &surname, const QString &firstName)
{
    return RecordBuilder(CustomerLayout::layout()).set(u"Cognome", surname).set(u"Nome", firstName).bytes();
}

Record recordOf(const QByteArray &bytes)
{
    return Record(CustomerLayout::layout(), bytes);
}

} // namespace

// The guest register on disk: positions, the stored bytes of the flag, the
// account and the attachments, and cards written by someone else.
class TestCustomerRegister : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_path;

private slots:
    void init()
    {
        // Earlier tests leave either a file or a folder at this path, so both are removed.
        m_path = m_dir.filePath(QStringLiteral("Clienti.pro"));
        QFile::remove(m_path);
        QDir(m_path).removeRecursively();
    }

    void aMissingRegisterIsCreatedEmpty()
    {
        // Counting a missing register creates an empty file and returns 0; reading card 1 of it
        // throws.
        QCOMPARE(CustomerRegister::count(m_path), 0);
        QVERIFY(QFile::exists(m_path));
        QCOMPARE(QFileInfo(m_path).size(), 0);
        QVERIFY_THROWS_EXCEPTION(StorageError, CustomerRegister::read(1, m_path));
    }

    // New cards go to the end; saving a stored card rewrites it in place and
    // leaves every other card as it was.
    void appendAndOverwrite()
    {
        // Position 0 appends and returns the new 1-based position. Saving at position 1 rewrites
        // that card, and the size stays one record.
        QCOMPARE(CustomerRegister::save(recordOf(card("Rossi", "Mario")), 0, m_path), 1);
        QCOMPARE(QFileInfo(m_path).size(), Size);
        QCOMPARE(CustomerRegister::save(recordOf(card("Rossi", "Mario")), 1, m_path), 1);
        QCOMPARE(QFileInfo(m_path).size(), Size);
        QCOMPARE(CustomerRegister::save(recordOf(card("Bianchi", "Anna")), 0, m_path), 2);
        QCOMPARE(CustomerRegister::save(recordOf(card("Verdi", "Luca")), 0, m_path), 3);

        const QByteArray before = readFileBytes(m_path);
        // Rewriting card 2 must leave the first and third records (left(Size) and mid(2*Size))
        // byte for byte as they were.
        QCOMPARE(CustomerRegister::save(recordOf(card("Bianchi", "Anna Maria")), 2, m_path), 2);
        const QByteArray after = readFileBytes(m_path);
        QCOMPARE(after.size(), 3 * Size);
        QCOMPARE(after.left(Size), before.left(Size));
        QCOMPARE(after.mid(2 * Size), before.mid(2 * Size));
        QCOMPARE(CustomerRegister::read(2, m_path).text(F::Nome), QStringLiteral("Anna Maria"));
        QCOMPARE(CustomerRegister::count(m_path), 3);
    }

    // Positions outside the register are refused and nothing is written.
    void positionsOutsideTheRegister_data()
    {
        QTest::addColumn<bool>("write");
        QTest::addColumn<qint64>("position");
        // Positions are 1-based. For read, 0, past the last card and negative positions are all
        // refused. For save, 0 means append, so only 3 and -1 are tested: save cannot grow the
        // register by naming a position.
        QTest::newRow("read 0") << false << qint64(0);
        QTest::newRow("read after the last") << false << qint64(3);
        QTest::newRow("read negative") << false << qint64(-1);
        QTest::newRow("save after the last") << true << qint64(3);
        QTest::newRow("save negative") << true << qint64(-1);
    }

    void positionsOutsideTheRegister()
    {
        QFETCH(bool, write);
        QFETCH(qint64, position);
        writeFileBytes(m_path, card("Rossi", "Mario") + card("Bianchi", "Anna"));
        const QByteArray before = readFileBytes(m_path);
        if (write)
            QVERIFY_THROWS_EXCEPTION(StorageError, CustomerRegister::save(recordOf(card("X", "Y")), position, m_path));
        else
            QVERIFY_THROWS_EXCEPTION(StorageError, CustomerRegister::read(position, m_path));
        // Refusal must leave the file unchanged.
        QCOMPARE(readFileBytes(m_path), before);
    }

    // A folder standing where the register should be: every operation fails
    // as the access message expects (also for root), and nothing is created.
    void anUnreachableRegisterFails()
    {
        // Every operation must throw, and the folder must still be a folder afterwards.
        QVERIFY(QDir().mkpath(m_path));
        QVERIFY_THROWS_EXCEPTION(StorageError, CustomerRegister::count(m_path));
        QVERIFY_THROWS_EXCEPTION(StorageError, CustomerRegister::read(1, m_path));
        QVERIFY_THROWS_EXCEPTION(StorageError, CustomerRegister::save(recordOf(card("Rossi", "Mario")), 0, m_path));
        QVERIFY_THROWS_EXCEPTION(StorageError, CustomerRegister::scan([](qint64, const Record &) { return true; }, m_path));
        QVERIFY(QFileInfo(m_path).isDir());
    }

    // The remains of an interrupted copy after the last card are no card:
    // the next new card takes their place.
    void aPartialTrailingRecordIsReplacedByTheNextCard()
    {
        // 100 trailing bytes are fewer than Size, so count sees one card. The next append lands at
        // position 2 over them, leaving exactly 2 × Size bytes.
        writeFileBytes(m_path, card("Rossi", "Mario") + QByteArray(100, 'x'));
        QCOMPARE(CustomerRegister::count(m_path), 1);
        QCOMPARE(CustomerRegister::save(recordOf(card("Bianchi", "Anna")), 0, m_path), 2);
        QCOMPARE(QFileInfo(m_path).size(), 2 * Size);
        QCOMPARE(CustomerRegister::read(2, m_path).text(F::Cognome), QStringLiteral("Bianchi"));
    }

    // Where the flag, the account and the attachments lie in a saved
    // register, read straight from the file's bytes at the offsets of the
    // stored format, not through the layout.
    void storedBytes_data()
    {
        QTest::addColumn<bool>("flagged");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("bytes");
        // The expected stored form of attachment 1's path, set below in the card.
        const QByteArray path = "C:\\Ostelio\\Cliente_1\\carta d'identit\xe0.pdf";
        // Offsets are inside the second record. Each expected value begins with a length byte
        // followed by the text; for example the advance at 1984 is a byte of 6, then "100,00".
        QTest::newRow("flag set") << true << 1995 << QByteArray("\x02S\xec");
        QTest::newRow("flag not set") << false << 1995 << QByteArray("\x02No");
        QTest::newRow("advance") << false << 1984 << QByteArray("\x06" "100,00");
        QTest::newRow("line 1 date") << false << 1998 << QByteArray("\x0a" "05/03/2024");
        QTest::newRow("line 2 description") << false << 2328 + 56 << QByteArray("\x0aLavanderia");
        QTest::newRow("line 1 amount") << false << 4008 << QByteArray("\x05" "35,00");
        QTest::newRow("line 30 amount") << false << 4327 << QByteArray("\x04" "7,50");
        QTest::newRow("line 30 then file 1") << false << 4327 + 11 << char(path.size()) + path;
        QTest::newRow("file 3 description") << false << 5593 << QByteArray("\x14Preventivo accettato");
        QTest::newRow("sex code") << false << 87 << QByteArray("\x01" "2");
    }

    void storedBytes()
    {
        QFETCH(bool, flagged);
        QFETCH(int, offset);
        QFETCH(QByteArray, bytes);
        // The guest is saved after one card already on disk, so the offsets are checked in the
        // second Size bytes of the file.
        Record guest(CustomerLayout::layout(), card("D'Annunzio", "Gabriele"));
        guest.setText(F::CodSesso, u"2");
        guest.setText(F::Acconto, u"100,00");
        CustomerCard::setFlagged(guest, flagged);
        CustomerCard::setAccountLine(guest, 1, {"05/03/2024", "Cena", "35,00"});
        CustomerCard::setAccountLine(guest, 2, {QString(), "Lavanderia", QString()});
        CustomerCard::setAccountLine(guest, 30, {QString(), "Minibar", "7,50"});
        CustomerCard::setAttachment(guest, 1, {QStringLiteral("C:\\Ostelio\\Cliente_1\\carta d'identità.pdf"), "Carta"});
        CustomerCard::setAttachment(guest, 3, {"C:\\preventivo.xls", QStringLiteral("Preventivo accettato")});
        writeFileBytes(m_path, card("Rossi", "Mario"));
        // Saving at 0 appends, so the guest becomes card 2.
        QCOMPARE(CustomerRegister::save(guest, 0, m_path), 2);

        const QByteArray second = readFileBytes(m_path).mid(Size);
        QCOMPARE(second.size(), Size);
        QCOMPARE(second.mid(offset, bytes.size()), bytes);
    }

    // A register written byte for byte by another program: accented names,
    // fields at capacity, an account with gaps, attachments in slots 1 and 3.
    void readsAnIndependentlyWrittenRegister()
    {
        const QString path = fixturePath(QStringLiteral("Clienti.pro"));
        QCOMPARE(CustomerRegister::count(path), 2);
        const Record first = CustomerRegister::read(1, path);
        QCOMPARE(first.text(F::Cognome), QStringLiteral("D'Annunzio Della Rovere Sforza Malatesta dè Medici"));
        QCOMPARE(first.text(F::Iban), QStringLiteral("IT60X0542811101000000123456"));
        QVERIFY(CustomerCard::isFlagged(first));
        QCOMPARE(CustomerCard::accountLine(first, 1),
                 (AccountLine{"05/03/2024", QStringLiteral("Cena al ristorante «Il Pozzo»"), "35,00"}));
        // Amounts come back as the stored text: "12,5000" is not reformatted.
        QCOMPARE(CustomerCard::accountLine(first, 2), (AccountLine{"06/03/2024", "Lavanderia", "12,5000"}));
        QVERIFY(CustomerCard::accountLine(first, 3).isEmpty());
        QCOMPARE(CustomerCard::accountLine(first, 30), (AccountLine{QString(), "Minibar", "7,50"}));
        QCOMPARE(CustomerCard::attachment(first, 1),
                 (Attachment{QStringLiteral("C:\\Ostelio\\Cliente_1\\carta d'identità.pdf"),
                             QStringLiteral("Copia della carta d'identità")}));
        QVERIFY(CustomerCard::attachment(first, 2).isEmpty());
        QCOMPARE(CustomerCard::attachment(first, 3).description, QStringLiteral("Preventivo accettato"));

        const Record second = CustomerRegister::read(2, path);
        QCOMPARE(second.text(F::Nome), QStringLiteral("Zoë"));
        QCOMPARE(second.text(F::CodSesso), QStringLiteral("2"));
        QVERIFY(!CustomerCard::isFlagged(second));
    }

    // Every card of that register, taken apart into its 141 texts as a
    // screen shows them and stored again at its position, gives back the
    // register byte for byte: nothing is lost or moved, the sex code that no
    // screen sets included.
    void cardsSavedAgainComeBackByteForByte()
    {
        // The fixture is copied, so re-saving works on a copy and the fixture stays untouched.
        const QByteArray original = readFileBytes(fixturePath(QStringLiteral("Clienti.pro")));
        writeFileBytes(m_path, original);
        QList<qint64> visited;
        CustomerRegister::scan(
            [&](qint64 position, const Record &stored) {
                visited.append(position);
                Record fromTexts(CustomerLayout::layout());
                for (int field = 0; field < CustomerLayout::FieldCount; ++field)
                    fromTexts.setText(field, stored.text(field));
                // Each card is saved at the position scan reports, while scan is still running.
                CustomerRegister::save(fromTexts, position, m_path);
                return true;
            },
            m_path);
        QCOMPARE(visited, (QList<qint64>{1, 2}));
        // The round trip through texts must reproduce every byte of the fixture.
        QCOMPARE(readFileBytes(m_path), original);
    }

    void scanStopsWhenAsked()
    {
        writeFileBytes(m_path, card("A", "a") + card("B", "b") + card("C", "c"));
        QStringList seen;
        CustomerRegister::scan(
            [&](qint64, const Record &c) {
                seen.append(c.text(F::Cognome));
                // Returning false stops the scan after B, so C is never visited.
                return c.text(F::Cognome) != u"B";
            },
            m_path);
        QCOMPARE(seen, (QStringList{"A", "B"}));
    }

    // Only "Sì" flags a guest; what an old or damaged card holds instead
    // never does.
    void flag_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("flagged");
        // Only the exact stored text flags a guest; "SI" does not.
        QTest::newRow("Sì") << QStringLiteral("Sì") << true;
        QTest::newRow("No") << "No" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("SI") << "SI" << false;
    }

    void flag()
    {
        QFETCH(QString, stored);
        QFETCH(bool, flagged);
        QCOMPARE(CustomerCard::isFlagged(RecordBuilder(CustomerLayout::layout()).set(u"Segnala", stored).record()),
                 flagged);
    }

    void accountTotal_data()
    {
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<QString>("total");
        QTest::addColumn<int>("unreadableLine");
        // Thirty empty amounts, one per account line.
        const QStringList none(30);
        QStringList mixed = none;
        mixed[0] = "10,00";
        mixed[5] = "2,50";
        mixed[29] = "0,125";
        QStringList fourDecimals = none;
        fourDecimals[0] = fourDecimals[1] = fourDecimals[2] = "0,1234";
        QStringList blanks = none;
        blanks[0] = "   ";
        blanks[1] = "80,00";
        QStringList credit = none;
        credit[0] = "50,00";
        credit[1] = "-19,50";
        QStringList typo = mixed;
        typo[3] = "1,2,3";
        typo[7] = "abc";
        QTest::newRow("no amounts") << none << "0,00" << 0;
        // 10,00 + 2,50 + 0,125 = 12,625, rounded half up to 12,63.
        QTest::newRow("half a cent goes up") << mixed << "12,63" << 0;
        // 3 × 0,1234 = 0,3702, giving 0,37. The sum is rounded once; rounding each line to 0,12
        // first would give 0,36.
        QTest::newRow("four-decimal lines") << fourDecimals << "0,37" << 0;
        QTest::newRow("blank amount counts zero") << blanks << "80,00" << 0;
        // A negative line subtracts: 50,00 − 19,50 = 30,50.
        QTest::newRow("a credit line") << credit << "30,50" << 0;
        QTest::newRow("first unreadable line named") << typo << QString() << 4;
    }

    // Part of the fault mended here: an amount that cannot be read is named
    // by its line instead of being shown as a total of zero.
    void accountTotal()
    {
        QFETCH(QStringList, amounts);
        QFETCH(QString, total);
        QFETCH(int, unreadableLine);
        const CustomerCard::AccountTotal result = CustomerCard::accountTotal(amounts);
        QCOMPARE(result.text, total);
        QCOMPARE(result.unreadableLine, unreadableLine);
        // ok() must hold exactly when no line was unreadable.
        QCOMPARE(result.ok(), unreadableLine == 0);
    }

    void missingName_data()
    {
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<int>("field");
        // -1 means nothing is missing. The surname is checked first, so "neither" reports Cognome,
        // and blanks or a tab count as missing.
        QTest::newRow("both") << "Rossi" << "Mario" << -1;
        QTest::newRow("no surname") << "" << "Mario" << int(F::Cognome);
        QTest::newRow("blanks for a surname") << "   " << "Mario" << int(F::Cognome);
        QTest::newRow("neither") << "" << "" << int(F::Cognome);
        QTest::newRow("tab for a first name") << "Rossi" << "\t " << int(F::Nome);
    }

    void missingName()
    {
        QFETCH(QString, surname);
        QFETCH(QString, firstName);
        QFETCH(int, field);
        const auto missing = CustomerCard::missingName(surname, firstName);
        // A null result is mapped to -1 so the row's expected field can be compared directly.
        QCOMPARE(missing ? missing->field : -1, field);
        if (field == F::Cognome)
            QCOMPARE(missing->warning,
                     QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il cognome del Cliente."));
        if (field == F::Nome)
            QCOMPARE(missing->warning,
                     QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del Cliente."));
    }
};

QTEST_GUILESS_MAIN(TestCustomerRegister)
#include "tst_customerregister.moc"
