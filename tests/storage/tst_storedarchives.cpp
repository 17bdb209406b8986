/*
 * Reads three fixture archives, one per layout, and checks them three ways. The first is
 * whole-record counts and file sizes. The second is field texts decoded both through RecordFile
 * with Record and through RecordScanner. The third is raw bytes at given file offsets. Layouts are
 * found from the file names through layoutForFile, and fixture files through fixturePath. Expected
 * texts are written here in UTF-8.
 */
#include "storage/layouts.h"
#include "storage/recordfile.h"
#include "storage/recordscanner.h"
#include "support/filebytes.h"

#include <QTest>

// Archives as existing installations hold them, written byte for byte
// outside the program (tests/fixtures), read back field by field: Windows-1252
// letters, "Sì" and "No", fields filled to their capacity, empty fields and
// lines left empty between filled ones.
class TstStoredArchives : public QObject
{
    Q_OBJECT
private slots:
    void recordsOfEachFile_data();
    void recordsOfEachFile();
    void fieldTexts_data();
    void fieldTexts();
    void storedBytes_data();
    void storedBytes();
};

namespace {

// The note of 250 characters the fixtures carry.
QString longNote()
{
    // The phrase has 117 characters, so two copies would fall short of 249. Three are cut to 249
    // and closed with a period, filling Note's capacity of 250.
    const QString phrase = QString::fromUtf8("Cliente abituale: preferisce la camera al piano alto, lontano "
                                             "dall'ascensore; colazione senza glutine, caffè d'orzo. ");
    return (phrase + phrase + phrase).left(249) + QLatin1Char('.');
}

} // namespace

void TstStoredArchives::recordsOfEachFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("recordSize");
    QTest::addColumn<int>("count");
    QTest::newRow("receipts") << "2024.ric" << 2982 << 3;
    QTest::newRow("customers") << "Clienti.pro" << 5844 << 2;
    QTest::newRow("price list") << "Magazzino.pro" << 3366 << 2;
}

void TstStoredArchives::recordsOfEachFile()
{
    QFETCH(QString, file);
    QFETCH(int, recordSize);
    QFETCH(int, count);
    const RecordLayout *layout = layoutForFile(file);
    QVERIFY(layout);
    QCOMPARE(layout->recordSize(), recordSize);
    RecordScanner scan(*layout);
    scan.open(fixturePath(file), false);
    QCOMPARE(scan.count(), count);
    int read = 0;
    // Counts what next returns, which must agree with count.
    while (scan.next())
        ++read;
    QCOMPARE(read, count);
    // The fixtures hold whole records only, so the size is exactly count times the record size.
    QCOMPARE(readFileBytes(fixturePath(file)).size(), count * recordSize);
}

void TstStoredArchives::fieldTexts_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");

    // Tags rows as file, position and field.
    auto row = [](const char *file, int position, const char *field, const QString &text) {
        QTest::addRow("%s %d %s", file, position, field) << QString::fromLatin1(file) << position
                                                         << QString::fromLatin1(field) << text;
    };
    auto u = [](const char *text) { return QString::fromUtf8(text); };

    // Positions are 1-based; a null QString expects an empty field.
    row("2024.ric", 1, "NumRic", u("1/2024"));
    row("2024.ric", 1, "Data", u("05/03/2024"));
    row("2024.ric", 1, "CittaDitta", u("Città di Castello"));
    row("2024.ric", 1, "CapDitta", u("06012"));
    row("2024.ric", 1, "CodFiscDitta", u("MRASRN70A41C745X"));
    row("2024.ric", 1, "Cliente", u("Müller Jürgen"));
    row("2024.ric", 1, "ViaCliente", u("Königstraße 7"));
    row("2024.ric", 1, "CodFiscCliente", QString());
    row("2024.ric", 1, "Camera", u("12 – Vista lago"));
    row("2024.ric", 1, "Note", longNote());
    row("2024.ric", 1, "Desc01", u("Pernottamento camera doppia, 3 notti a € 80,00"));
    row("2024.ric", 1, "Desc30", u("Navetta per l'aeroporto di Perugia, andata e ritorno: 2"));
    row("2024.ric", 1, "Prezzo02", u("24,50"));
    // Amounts come back as the stored text, here with four decimals.
    row("2024.ric", 1, "Prezzo30", u("0,1234"));
    row("2024.ric", 1, "Giorni", u("3"));
    row("2024.ric", 1, "Totale", u("220,62"));
    // Saldata reads Sì in record 1, No in record 2 and empty in record 3.
    row("2024.ric", 1, "Saldata", u("Sì"));
    row("2024.ric", 2, "Cliente", u("Œuvre Société Coopérative"));
    row("2024.ric", 2, "Desc03", QString());
    row("2024.ric", 2, "Prezzo03", u("0,00"));
    row("2024.ric", 2, "Desc05", u("Riga senza importo"));
    row("2024.ric", 2, "Prezzo05", QString());
    row("2024.ric", 2, "Tassa", QString());
    row("2024.ric", 2, "Totale", u("-20,00"));
    row("2024.ric", 2, "Saldata", u("No"));
    row("2024.ric", 3, "Cliente", u("Šebesta Ondrej"));
    row("2024.ric", 3, "Ditta", QString());
    row("2024.ric", 3, "Saldata", QString());

    row("Clienti.pro", 1, "Cognome", u("D'Annunzio Della Rovere Sforza Malatesta dè Medici"));
    row("Clienti.pro", 1, "Sesso", u("1) M"));
    row("Clienti.pro", 1, "CodSesso", QString());
    row("Clienti.pro", 1, "CodFisc", u("DNNGBR63C12G482Y"));
    row("Clienti.pro", 1, "CodComuneNasc", u("413068028"));
    row("Clienti.pro", 1, "Via", u("Piazza Caffè Pedrocchi 1"));
    row("Clienti.pro", 1, "Iva", u("00012345678"));
    row("Clienti.pro", 1, "CodTipoDoc", u("IDENT"));
    row("Clienti.pro", 1, "Email", u("gabriele.dannunzio@esempio.it"));
    row("Clienti.pro", 1, "Iban", u("IT60X0542811101000000123456"));
    row("Clienti.pro", 1, "Formula", u("Mezza pensione"));
    row("Clienti.pro", 1, "Questioni", u("Richiamare per la fattura di marzo: è da intestare alla ditta."));
    row("Clienti.pro", 1, "Acconto", u("100,00"));
    row("Clienti.pro", 1, "Segnala", u("Sì"));
    row("Clienti.pro", 1, "Data01", u("05/03/2024"));
    row("Clienti.pro", 1, "Desc01", u("Cena al ristorante «Il Pozzo»"));
    row("Clienti.pro", 1, "Prezzo02", u("12,5000"));
    row("Clienti.pro", 1, "Data30", QString());
    row("Clienti.pro", 1, "Desc30", u("Minibar"));
    row("Clienti.pro", 1, "Prezzo30", u("7,50"));
    row("Clienti.pro", 1, "File01", u("C:\\Ostelio\\Cliente_1\\carta d'identità.pdf"));
    row("Clienti.pro", 1, "DescFile01", u("Copia della carta d'identità"));
    row("Clienti.pro", 1, "File02", QString());
    row("Clienti.pro", 1, "DescFile03", u("Preventivo accettato"));
    row("Clienti.pro", 2, "Cognome", u("Nuñez"));
    row("Clienti.pro", 2, "Nome", u("Zoë"));
    row("Clienti.pro", 2, "CodSesso", u("2"));
    row("Clienti.pro", 2, "CodCittadinanza", u("100000239"));
    row("Clienti.pro", 2, "Segnala", u("No"));

    row("Magazzino.pro", 1, "Descrizione", u("Camera doppia – alta stagione (luglio e agosto) a notte"));
    row("Magazzino.pro", 1, "Prezzo", u("120,00"));
    row("Magazzino.pro", 1, "Supplementi", u("Letto aggiunto € 25,00"));
    row("Magazzino.pro", 1, "Giacenza", u("0"));
    row("Magazzino.pro", 1, "File01", u("C:\\Ostelio\\Listino\\camera doppia.jpg"));
    row("Magazzino.pro", 1, "Desc01", u("Fotografia della camera"));
    row("Magazzino.pro", 2, "Note", longNote());
    row("Magazzino.pro", 2, "Giacenza", u("-3"));
    row("Magazzino.pro", 2, "Sottoscorta", u("12"));
    row("Magazzino.pro", 2, "Costo", u("0,35"));
    row("Magazzino.pro", 2, "Valore", u("-1,05"));
    row("Magazzino.pro", 2, "Ordine", u("Telefono, il lunedì"));
    row("Magazzino.pro", 2, "Desc03", QString());
}

void TstStoredArchives::fieldTexts()
{
    QFETCH(QString, file);
    QFETCH(int, position);
    QFETCH(QString, field);
    QFETCH(QString, text);
    const RecordLayout *layout = layoutForFile(file);
    QVERIFY(layout);
    // An unknown field name gives a negative index; the name is printed on failure.
    const int index = layout->indexOf(field);
    QVERIFY2(index >= 0, qPrintable(field));

    // As an editor shows a stored card: the record at its position.
    RecordFile archive(layout->recordSize());
    archive.openForReading(fixturePath(file));
    // seek takes 0-based positions, and after read the index equals the 1-based position.
    archive.seek(position - 1);
    const Record record(*layout, archive.read());
    QCOMPARE(archive.currentIndex(), position);
    archive.close();
    QCOMPARE(record.text(index), text);

    // As a list reads it in a scan of the whole file.
    RecordScanner scan(*layout);
    scan.open(fixturePath(file), false);
    // Empty body: next advances until the scanner reaches the 0-based index of the wanted record.
    while (scan.next() && scan.index() < position - 1) {
    }
    // Fails if the file ended before that record.
    QCOMPARE(scan.index(), position - 1);
    QCOMPARE(scan.text(index), text);
}

void TstStoredArchives::storedBytes_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("offset"); // from the start of the file
    QTest::addColumn<QByteArray>("bytes");

    // Offsets point at a field's length byte, followed by the stored text: Saldata of record 1
    // sits at 2979, and that of record 2 one record later.
    QTest::newRow("receipt paid") << "2024.ric" << 2979 << QByteArray("\x02S\xEC");
    QTest::newRow("receipt unpaid") << "2024.ric" << 2982 + 2979 << QByteArray("\x02No");
    QTest::newRow("receipt neither") << "2024.ric" << 2 * 2982 + 2979 << QByteArray("\x00\x00\x00", 3);
    // CittaDitta at 167: length 17 for the 17 characters of Città di Castello, then zero bytes
    // fill the rest.
    QTest::newRow("issuer town") << "2024.ric" << 167 << QByteArray("\x11" "Citt\xE0 di Castello\0\0", 20);
    // Desc01's text starts at 911, so the euro sign, character 39 of the line, sits at 950.
    QTest::newRow("euro sign") << "2024.ric" << 910 + 40 << QByteArray("\x80 80,00");
    QTest::newRow("customer flagged") << "Clienti.pro" << 1995 << QByteArray("\x02S\xEC");
    QTest::newRow("customer not flagged") << "Clienti.pro" << 5844 + 1995 << QByteArray("\x02No");
    // Prezzo30 of customer 1 sits at 4008 + 29 * 11 = 4327. Length 4 is followed by the text and a
    // zero byte.
    QTest::newRow("account line 30 amount") << "Clienti.pro" << 4327 << QByteArray("\x04" "7,50\0", 6);
    // File01 at 4338, with length 41 for the stored path; only the start of the text is compared.
    QTest::newRow("first attachment") << "Clienti.pro" << 4338 << QByteArray("\x29" "C:\\Ostelio\\");
    // Descrizione is filled to its capacity of 55, and the en dash takes a single byte.
    QTest::newRow("en dash") << "Magazzino.pro" << 0 << QByteArray("\x37" "Camera doppia \x96 alta");
}

void TstStoredArchives::storedBytes()
{
    QFETCH(QString, file);
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    // Compares bytes.size() bytes from offset; mid returns fewer if the file is shorter, which the
    // compare catches.
    QCOMPARE(readFileBytes(fixturePath(file)).mid(offset, bytes.size()), bytes);
}

QTEST_GUILESS_MAIN(TstStoredArchives)
#include "tst_storedarchives.moc"
