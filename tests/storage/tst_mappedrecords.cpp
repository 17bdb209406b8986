#include "storage/fieldcodec.h"
#include "storage/mappedrecords.h"
#include "storage/pricelistlayout.h"
#include "support/filebytes.h"
#include "support/recordbuilder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

const RecordLayout &layout()
{
    return PriceListLayout::layout();
}

// The number of the card "Voce N" of a record.
int numberOf(const char *record)
{
    const Field &f = layout().field(PriceListLayout::Descrizione);
    return FieldCodec::read(record + f.offset, f.capacity).mid(5).toInt();
}

// A price list of cards "Voce 0" to "Voce count-1", with 'tail' bytes of a
// partial card after them.
QString writeCards(const QTemporaryDir &dir, int count, int tail = 0)
{
    const QString path = dir.filePath(QStringLiteral("Magazzino.pro"));
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += RecordBuilder(layout()).set(u"Descrizione", QStringLiteral("Voce %1").arg(i)).bytes();
    writeFileBytes(path, bytes + QByteArray(tail, 'x'));
    return path;
}

struct Selected
{
    QList<int> numbers; // of the cards handed over, in order
    QList<qint64> indices;
    int failedBlocks = 0;
};

MappedRecords::Keep keepInto(QList<int> &pending, QList<qint64> &pendingIndices)
{
    return [&](const char *const *records, const qint64 *indices, int count) {
        for (int k = 0; k < count; ++k) {
            pending.append(numberOf(records[k]));
            pendingIndices.append(indices[k]);
        }
    };
}

} // namespace

class TestMappedRecords : public QObject
{
    Q_OBJECT

private slots:
    // The cards a test accepts are handed over in file order with their
    // indices, block after block, from any first card to any end; a partial
    // card at the end of the file is not read.
    void selectHandsOverTheKeptCardsInOrder_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("end");
        QTest::newRow("whole file") << 0 << 1000;
        QTest::newRow("from the middle of a block") << 130 << 300;
        QTest::newRow("end past the last card") << 990 << 5000;
        QTest::newRow("nothing") << 400 << 400;
    }

    void selectHandsOverTheKeptCardsInOrder()
    {
        QFETCH(int, first);
        QFETCH(int, end);
        QTemporaryDir dir;
        const QString path = writeCards(dir, 1000, 100);
        MappedRecords map(layout());
        QVERIFY(map.open(path));
        QCOMPARE(map.count(), qint64(1000));

        Selected got;
        QList<int> pending;
        QList<qint64> pendingIndices;
        const qint64 next = map.select(
            first, end, [](const char *record) { return numberOf(record) % 7 == 0; },
            keepInto(pending, pendingIndices), [&](bool whole) {
                QVERIFY(whole);
                got.numbers += pending;
                got.indices += pendingIndices;
                pending.clear();
                pendingIndices.clear();
            });
        QCOMPARE(next, qint64(std::min(end, 1000)));
        QList<int> expected;
        for (int i = first; i < std::min(end, 1000); ++i) {
            if (i % 7 == 0)
                expected.append(i);
        }
        QCOMPARE(got.numbers, expected);
        QCOMPARE(got.indices, QList<qint64>(expected.cbegin(), expected.cend()));
    }

    void openTellsWhatCannotBeMapped()
    {
        QTemporaryDir dir;
        MappedRecords map(layout());
        QVERIFY(!map.open(dir.filePath(QStringLiteral("missing.pro"))));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("folder.pro"))));
        QVERIFY(!map.open(dir.filePath(QStringLiteral("folder.pro"))));

        // A file without a whole card opens with none, and nothing is tested.
        const QString path = writeCards(dir, 0, 50);
        QVERIFY(map.open(path));
        QCOMPARE(map.count(), qint64(0));
        bool tested = false;
        QCOMPARE(map.select(0, 10, [&](const char *) { return tested = true; }, [](const char *const *, const qint64 *, int) {},
                            [](bool) {}),
                 qint64(0));
        QVERIFY(!tested);
    }

    // Another program cuts the file back while its cards are tested in
    // place: the read past the new end is caught, the block it fell in is
    // given up (its cards are void) and select() tells where it began;
    // the cards handed over before it stand, and the file is seen shorter.
    void aFileCutBackWhileTestedIsNoticed()
    {
        QTemporaryDir dir;
        const QString path = writeCards(dir, 1000);
        MappedRecords map(layout());
        QVERIFY(map.open(path));
        const qint64 cut = 200;
        Selected got;
        QList<int> pending;
        QList<qint64> pendingIndices;
        bool truncated = false;
        const qint64 next = map.select(
            0, map.count(),
            [&](const char *record) {
                if (numberOf(record) == 150)
                    truncated = ::truncate(QFile::encodeName(path).constData(), cut * layout().recordSize()) == 0;
                return true;
            },
            keepInto(pending, pendingIndices), [&](bool whole) {
                if (whole)
                    got.numbers += pending;
                else
                    ++got.failedBlocks;
                pending.clear();
                pendingIndices.clear();
            });
        QVERIFY(truncated);
        const qint64 block = MappedRecords::BlockRecords;
        QCOMPARE(next, (150 / block) * block);
        QCOMPARE(got.failedBlocks, 1);
        QCOMPARE(qint64(got.numbers.size()), next);
        QCOMPARE(qint64(got.numbers.constLast()), next - 1);
        QCOMPARE(map.count(), qint64(1000));
        QCOMPARE(map.standingCount(), cut);

        // The thread can be caught again.
        QVERIFY(map.open(path));
        QCOMPARE(map.count(), cut);
        QCOMPARE(map.select(0, cut, [&](const char *record) {
            ::truncate(QFile::encodeName(path).constData(), 0);
            return numberOf(record) < 0;
        }, [](const char *const *, const qint64 *, int) {}, [](bool) {}),
                 qint64(0));
    }
};

QTEST_GUILESS_MAIN(TestMappedRecords)
#include "tst_mappedrecords.moc"
