/*
 * Exercises the helpers that turn fixed-size record files into text lines: padding a column, a
 * finder that walks matching lines as the user searches again and again, finding a record back
 * from its displayed line, and listing the records a predicate keeps together with their
 * positions. The finder keeps the last folded key between calls, and that key decides whether a
 * call continues after the selection or restarts at the first row. Record files are built in
 * temporary folders, so each test controls every byte read.
 */
#include "output/listlines.h"
#include "storage/pricelistlayout.h"
#include "storage/receiptlayout.h"
#include "storage/fieldcodec.h"
#include "storage/recordfile.h"
#include "support/filebytes.h"
#include "support/recordbuilder.h"

#include <QTemporaryDir>
#include <QTest>

#include <atomic>

#include <unistd.h>

namespace {
QStringList sampleLines()
{
    return {QStringLiteral("Ric. n. 1    Cliente: Rossi Mario"),
            QStringLiteral("Ric. n. 2    Cliente: Bianchi Anna"),
            QStringLiteral("Ric. n. 3    Cliente: ROSSI LUCA"),
            QStringLiteral("Ric. n. 4    Cliente: Àlvarez José"),
            QStringLiteral("Ric. n. 5    Cliente: àlvarez Pia")};
}
} // namespace

class TestListLines : public QObject
{
    Q_OBJECT

private slots:
    void paddedColumn_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("expected");
        // The value is trimmed, then cut or padded on the right with spaces to exactly width
        // characters.
        QTest::newRow("shorter is padded") << "12" << 5 << "12   ";
        QTest::newRow("longer is cut") << "Rossi Mario" << 5 << "Rossi";
        QTest::newRow("trimmed first") << "  ab  " << 4 << "ab  ";
        QTest::newRow("trimmed then cut") << "  abcdef" << 3 << "abc";
        QTest::newRow("empty") << "" << 3 << "   ";
        QTest::newRow("exact") << "abc" << 3 << "abc";
    }

    void paddedColumn()
    {
        QFETCH(QString, value);
        QFETCH(int, width);
        QFETCH(QString, expected);
        QCOMPARE(::paddedColumn(value, width), expected);
    }

    // Each row runs a sequence of finds on the sample lines: "key@selected"
    // pairs, and the rows selected after each.
    void findWalk_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<int>>("rows");
        // A selected of -1 means no row is selected. A repeated key searches after the selection
        // and wraps; a changed key searches from row 0 with row 0 included: "ric. n. 1" with row 2
        // selected gives 0.
        QTest::newRow("upper key finds mixed case") << QStringList{"ROSSI@-1"} << QList<int>{0};
        QTest::newRow("repeat moves on") << QStringList{"rossi@-1", "rossi@0"} << QList<int>{0, 2};
        QTest::newRow("repeat wraps to the first") << QStringList{"rossi@-1", "rossi@0", "rossi@2"} << QList<int>{0, 2, 0};
        QTest::newRow("single match stays") << QStringList{"bianchi@-1", "bianchi@1", "bianchi@1"} << QList<int>{1, 1, 1};
        QTest::newRow("changed key restarts at row 0, tested")
            << QStringList{"rossi@-1", "rossi@0", "ric. n. 1@2"} << QList<int>{0, 2, 0};
        QTest::newRow("no match keeps the selection") << QStringList{"verdi@3"} << QList<int>{3};
        QTest::newRow("no match, none selected: first row") << QStringList{"verdi@-1"} << QList<int>{0};
        QTest::newRow("empty key selects nothing new") << QStringList{"@2", "@2"} << QList<int>{2, 2};
        // fold lowers only A to Z, so àlvarez misses Àlvarez in row 3 and finds only row 4,
        // staying there when repeated.
        QTest::newRow("only A-Z fold: À is not à") << QStringList{"àlvarez@-1", "àlvarez@4"} << QList<int>{4, 4};
        QTest::newRow("accented key as typed") << QStringList{"Àlvarez@-1"} << QList<int>{3};
        QTest::newRow("key is not trimmed") << QStringList{" rossi@-1", " rossi@0"} << QList<int>{0, 2};
        // Matching is by substring: "n. 4 " with its trailing space is found inside "Ric. n. 4
        // Cliente".
        QTest::newRow("blank key padded is not empty") << QStringList{"n. 4 @-1"} << QList<int>{3};
        // Carriage returns and line feeds are dropped before the key is stored, so " rossi"
        // followed by a line feed and " rossi" count as one key and the third step moves from row
        // 0 to row 2.
        QTest::newRow("pasted line break dropped, blank kept")
            << QStringList{"bianchi\r\n@-1", " rossi\n@0", " rossi@0"} << QList<int>{1, 0, 2};
    }

    void findWalk()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, rows);
        ListFinder finder;
        const QStringList lines = sampleLines();
        for (int i = 0; i < steps.size(); ++i) {
            // The key is split at the last @, so a key may itself contain one; the rest is the
            // selected row, -1 for none.
            const qsizetype at = steps[i].lastIndexOf(QLatin1Char('@'));
            const QString key = steps[i].left(at);
            const int selected = steps[i].mid(at + 1).toInt();
            QCOMPARE(finder.find(lines, selected, key), rows[i]);
            // The stored key is the folded key without carriage returns and line feeds, kept even
            // when no line matched.
            QCOMPARE(finder.lastKey(), ListFinder::fold(QString(key).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'))));
        }
    }

    void findOnEmptyListKeepsTheKey()
    {
        ListFinder finder;
        finder.find(sampleLines(), -1, QStringLiteral("Rossi"));
        // On an empty list find returns -1 and stores nothing, so the key stays rossi, folded from
        // Rossi.
        QCOMPARE(finder.find({}, -1, QStringLiteral("bianchi")), -1);
        QCOMPARE(finder.lastKey(), QStringLiteral("rossi"));
    }

    void foldOnlyLatinCapitals()
    {
        QCOMPARE(ListFinder::fold(QStringLiteral("ÀBC È zZ 1")), QStringLiteral("Àbc È zz 1"));
    }

    void refindPicksTheLaterOfEqualRecords()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("2024.ric"));
        RecordFile file(ReceiptLayout::RecordSize);
        file.openOrCreate(path);
        const char *rows[][2] = {{"1", "Rossi"}, {"2", "Bianchi"}, {"2", "Bianchi"}, {"3", "Verdi"}};
        int marker = 0;
        for (const auto &row : rows) {
            Record record(ReceiptLayout::layout());
            record.setText(ReceiptLayout::NumRic, QString::fromLatin1(row[0]));
            record.setText(ReceiptLayout::Cliente, QString::fromLatin1(row[1]));
            record.setText(ReceiptLayout::Note, QString::number(++marker));
            file.append(record.bytes());
        }
        file.close();
        const std::function<QString(const Record &)> line = [](const Record &r) {
            // The number is padded to 16 characters: "2" and 15 spaces, then two more, so 17
            // spaces lie between "2" and Bianchi.
            return QStringLiteral("Ric. n. ") + ::paddedColumn(r.text(ReceiptLayout::NumRic), 16) + QStringLiteral("  ")
                   + r.text(ReceiptLayout::Cliente);
        };
        const RefoundRecord found =
            refindByLine(ReceiptLayout::layout(), path, QStringLiteral("  Ric. n. 2                 Bianchi  "), line);
        QVERIFY(!found.failed);
        QVERIFY(found.record.has_value());
        QCOMPARE(found.position, 3);
        QCOMPARE(found.record->text(ReceiptLayout::Note), QStringLiteral("3"));

        // Case and inner spaces count.
        QVERIFY(!refindByLine(ReceiptLayout::layout(), path, QStringLiteral("Ric. n. 2  Bianchi"), line).record);
        QVERIFY(!refindByLine(ReceiptLayout::layout(), path, QStringLiteral("ric. n. 2                 Bianchi"), line).record);
    }

    // A listing of records tested one by one lists them in file order with
    // their positions, the same whether the file is read by one thread or,
    // when large, in two halves at once; a partial record at the end is not
    // read.
    void listingKeepsFileOrder_data()
    {
        QTest::addColumn<int>("records");
        // Every third record is a drink, so 100 records give 33 lines and 4099 give 1366.
        QTest::newRow("small file") << 100;
        QTest::newRow("large file, read in halves") << 4099;
    }

    void listingKeepsFileOrder()
    {
        QFETCH(int, records);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Magazzino.pro"));
        QByteArray bytes;
        for (int i = 1; i <= records; ++i) {
            bytes += RecordBuilder(PriceListLayout::layout())
                         .set(u"Descrizione", QStringLiteral("Voce %1").arg(i))
                         .set(u"Tipologia", i % 3 == 0 ? QStringLiteral("Bevande") : QStringLiteral("Servizi"))
                         .bytes();
        }
        // 100 bytes of B follow the last whole record, the partial record that must not be listed.
        QVERIFY(writeFileBytes(path, bytes + QByteArray(100, 'B')));
        const LineFormat format(PriceListLayout::layout(), {{QString(), {QStringLiteral("Descrizione")}, 12},
                                                            {QStringLiteral("Tipo: "), {QStringLiteral("Tipologia")}, LineColumn::Whole}});
        const Field &type = PriceListLayout::layout().field(PriceListLayout::Tipologia);
        const auto isDrink = [&type](const char *record) {
            // The predicate reads the raw record bytes: the seven bytes after the field's first
            // byte must spell Bevande.
            return QByteArrayView(record + type.offset + 1, 7) == QByteArrayView("Bevande");
        };

        RecordListing listing;
        listMatching(listing, path, format, isDrink);
        QCOMPARE(listing.lines.size(), records / 3);
        for (qsizetype i = 0; i < listing.lines.size(); ++i) {
            // Positions count records from 1, so the i-th drink, counting from 0, is record
            // 3(i+1): the first is Voce 3 at position 3.
            const qint64 position = 3 * (i + 1);
            QCOMPARE(listing.positions.at(i), position);
            QCOMPARE(listing.lines.at(i), QStringLiteral("Voce %1").arg(position).leftJustified(12) + QStringLiteral("Tipo: Bevande"));
        }
        RecordListing oneByOne;
        // listRecords asks record by record whether to keep it; with the same predicate it must
        // give the same lines and positions as listMatching.
        listRecords(oneByOne, path, format, [&](const char *record) { return isDrink(record) ? Take::Keep : Take::Skip; });
        QCOMPARE(listing.lines, oneByOne.lines);
        QCOMPARE(listing.positions, oneByOne.positions);
    }

    // Another program cuts the file back while it is listed (here as the
    // second half is read, past records already listed that are now gone):
    // the list shows the records the file still holds, and the program goes
    // on.
    void aFileCutBackWhileListedListsWhatItHolds()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Magazzino.pro"));
        QByteArray bytes;
        for (int i = 1; i <= 6000; ++i)
            bytes += RecordBuilder(PriceListLayout::layout()).set(u"Descrizione", QStringLiteral("Voce %1").arg(i)).bytes();
        QVERIFY(writeFileBytes(path, bytes));
        const LineFormat format(PriceListLayout::layout(), {{QString(), {QStringLiteral("Descrizione")}, LineColumn::Whole}});
        const Field &description = PriceListLayout::layout().field(PriceListLayout::Descrizione);
        const qint64 cut = 4000;
        // Atomic because the predicate may run on both reading threads at once; exchange lets only
        // the first sight of Voce 4500 cut the file.
        std::atomic<bool> truncated = false;
        const auto everyThird = [&](const char *record) {
            const QByteArrayView text = FieldCodec::trimmedRawText(record + description.offset, description.capacity);
            if (text == QByteArrayView("Voce 4500") && !truncated.exchange(true))
                ::truncate(QFile::encodeName(path).constData(), cut * PriceListLayout::layout().recordSize());
            // Keeps descriptions ending in 3: Voce 3, 13, 23 and so on.
            return text.endsWith('3');
        };

        RecordListing listing;
        listMatching(listing, path, format, everyThird);
        QVERIFY(truncated);
        QStringList expected;
        QList<qint64> positions;
        // Expected are Voce 3 to Voce 3993 in steps of ten, 400 lines; matches from Voce 4003 on,
        // though read before the cut, must be gone.
        for (int i = 3; i <= cut; i += 10) {
            expected.append(QStringLiteral("Voce %1").arg(i));
            positions.append(i);
        }
        QCOMPARE(listing.lines, expected);
        QCOMPARE(listing.positions, positions);
    }

    void refindOnAnUnreadableFileReportsFailure()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("2024.ric"));
        QVERIFY(QDir().mkpath(path)); // a folder where the archive should be
        const RefoundRecord found =
            refindByLine(ReceiptLayout::layout(), path, QStringLiteral("x"), [](const Record &) { return QString(); });
        // failed tells a read error apart from a record that is not found, where failed stays
        // false and only record is empty.
        QVERIFY(found.failed);
        QVERIFY(!found.record);
    }
};

QTEST_MAIN(TestListLines)
#include "tst_listlines.moc"
