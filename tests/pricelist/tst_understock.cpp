/*
 * Checks the under-stock list. UnderStock::of decides whether a card's stock and threshold put it
 * on the list, and UnderStock::list reads a price-list file into the positions and lines of the
 * listed cards, plus the cards it could not read. refindByLine turns a chosen line back into its
 * record, and the command-line tool's understock output is compared with the same listing.
 * initTestCase writes a shared seven-card file, while other tests build their own files in
 * temporary folders.
 */
#include "pricelist/pricelistlists.h"
#include "pricelist/understock.h"

#include "output/listlines.h"
#include "storage/pricelistlayout.h"
#include "support/filebytes.h"
#include "support/recordbuilder.h"
#include "support/toolrun.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Verdict = UnderStock::Verdict;

// The under-stock list: which cards it shows, their lines, and the same
// list printed by ostelio-tool.
class TestUnderStock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void verdict_data();
    void verdict();
    void listsInFileOrderPastUnreadableCards();
    void largeListInFileOrder();
    void storedPriceList();
    void lastOfEqualLinesIsFound();
    void toolPrintsTheList();

private:
    QTemporaryDir m_dir;
    // Written once in initTestCase and only read by the tests after it.
    QString m_list; // a price list of the cards below
};

namespace {

QByteArray priceCard(const QString &description, const QString &stock, const QString &threshold,
                     const QString &note = QString())
{
    // Price and type are fixed, so lines differ only in description, stock and note.
    return RecordBuilder(PriceListLayout::layout())
        .set(u"Descrizione", description)
        .set(u"Prezzo", QStringLiteral("2,00"))
        .set(u"Tipologia", QStringLiteral("Bevande"))
        .set(u"Giacenza", stock)
        .set(u"Sottoscorta", threshold)
        .set(u"Note", note)
        .bytes();
}

UnderStock::Listing listed(const QString &path)
{
    UnderStock::Listing listing;
    UnderStock::list(listing, path, false);
    return listing;
}

} // namespace

void TestUnderStock::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_list = m_dir.filePath(PriceListLayout::fileName());
    // The positions that should be listed are 1, 3, 4 and 7. Card 5 cannot be read, and cards 2
    // and 6 have a stock above their threshold.
    writeFileBytes(m_list, priceCard("Aranciata", "5", "5")          // 1: at the threshold
                               + priceCard("Chinotto", "6", "5")      // 2: above
                               + priceCard("Colazione", "0", "0")     // 3: the defaults of a service
                               + priceCard("Birra", "-3", "0", "ordinare") // 4: below zero
                               + priceCard("Gazzosa", "tre", "2")     // 5: unreadable stock
                               + priceCard("Tonica", "1", "")         // 6: empty threshold reads 0
                               + priceCard("Acqua", "2", "3"));       // 7: after the unreadable one
}

void TestUnderStock::verdict_data()
{
    QTest::addColumn<QString>("stock");
    QTest::addColumn<QString>("threshold");
    QTest::addColumn<int>("verdict");

    // A card is listed when its stock is at or below its threshold.
    QTest::newRow("at the threshold") << "5" << "5" << int(Verdict::Listed);
    QTest::newRow("above it") << "6" << "5" << int(Verdict::NotListed);
    QTest::newRow("defaults 0 and 0") << "0" << "0" << int(Verdict::Listed);
    QTest::newRow("negative stock") << "-2" << "0" << int(Verdict::Listed);
    QTest::newRow("empty stock reads 0") << "" << "1" << int(Verdict::Listed);
    // The comma is read as the decimal separator, so 5,5 is above 5.
    QTest::newRow("fraction above") << "5,5" << "5" << int(Verdict::NotListed);
    QTest::newRow("stock in letters") << "dieci" << "5" << int(Verdict::Unreadable);
    // A dot is not accepted as a decimal separator, so the card cannot be read.
    QTest::newRow("threshold with a dot") << "1" << "1.5" << int(Verdict::Unreadable);
}

void TestUnderStock::verdict()
{
    QFETCH(QString, stock);
    QFETCH(QString, threshold);
    QTEST(int(UnderStock::of(stock, threshold)), "verdict");
}

void TestUnderStock::listsInFileOrderPastUnreadableCards()
{
    const UnderStock::Listing listing = listed(m_list);
    // The unreadable card 5 is skipped and reading continues to card 7.
    QCOMPARE(listing.positions, (QList<qint64>{1, 3, 4, 7}));
    // Columns have fixed widths, and a short description is padded with blanks.
    QCOMPARE(listing.lines.at(0),
             QStringLiteral("Aranciata                            Tipo: Bevande                    Importo: € 2,00"
                            "        Giacenza: 5             Note: "));
    QCOMPARE(listing.lines.at(2),
             QStringLiteral("Birra                                Tipo: Bevande                    Importo: € 2,00"
                            "        Giacenza: -3            Note: ordinare"));
    QCOMPARE(listing.unreadable.size(), 1);
    QCOMPARE(listing.unreadable.at(0).position, 5);
    QCOMPARE(listing.unreadable.at(0).field, QStringLiteral("Giacenza"));
    QCOMPARE(listing.unreadable.at(0).text, QStringLiteral("tre"));
    const QString warning = UnderStock::unreadableMessage(listing.unreadable);
    QVERIFY2(warning.contains(QStringLiteral("scheda n. 5 (Gazzosa): giacenza \"tre\"")), qPrintable(warning));
    // An empty set of unreadable cards gives an empty message.
    QVERIFY(UnderStock::unreadableMessage({}).isEmpty());
}

// A price list large enough to be read in two halves at once: the lines
// stay in file order, figures written with blanks, leading zeros or a comma
// are read as numbers, and an unreadable card in the second half is named.
void TestUnderStock::largeListInFileOrder()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(PriceListLayout::fileName());
    QByteArray cards;
    QList<qint64> expected;
    const QStringList stocks = {QStringLiteral("0"), QStringLiteral(" 1 "), QStringLiteral("002"),
                                QStringLiteral("3,0"), QStringLiteral("4"), QStringLiteral("-5"), QStringLiteral("6")};
    for (int position = 1; position <= 6000; ++position) {
        // The stock cycles through the seven texts by position % 7 against a threshold of 3. Kinds
        // 4 ("4") and 6 ("6") are above it; position 10, kind 3, "3,0", is listed.
        const int kind = position % 7;
        // 4500 % 7 is 6, a kind that would not be listed anyway. The check here is that the card
        // is reported as unreadable, not merely left out.
        const bool unreadable = position == 4500;
        cards += priceCard(QStringLiteral("Articolo %1").arg(position), unreadable ? QStringLiteral("tre") : stocks.at(kind),
                           QStringLiteral("3"));
        if (!unreadable && kind != 4 && kind != 6)
            expected.append(position);
    }
    writeFileBytes(path, cards);
    const UnderStock::Listing listing = listed(path);
    QCOMPARE(listing.positions, expected);
    QCOMPARE(listing.lines.size(), expected.size());
    // The last line is the last expected position, which shows that the order survives both
    // halves.
    QVERIFY(listing.lines.last().startsWith(QStringLiteral("Articolo %1 ").arg(expected.last())));
    QCOMPARE(listing.unreadable.size(), 1);
    QCOMPARE(listing.unreadable.at(0).position, 4500);
}

// The price list of the checked-in fixtures: a description at its full 55
// characters is cut to 35, a note at its full 250 shown whole.
void TestUnderStock::storedPriceList()
{
    const UnderStock::Listing listing = listed(fixturePath(PriceListLayout::fileName()));
    QCOMPARE(listing.positions, (QList<qint64>{1, 2}));
    QCOMPARE(listing.lines.at(0),
             QStringLiteral("Camera doppia – alta stagione (lugl  Tipo: Pernottamento              Importo: € 120,00"
                            "      Giacenza: 0             Note: Tassa di soggiorno esclusa."));
    QVERIFY(listing.lines.at(1).startsWith(QStringLiteral("Acqua minerale 0,5 l                 Tipo: Bevande")));
    // The sum of the fixed column widths plus the whole 250-character note, 373 characters in all.
    QCOMPARE(listing.lines.at(1).size(), 35 + 8 + 25 + 13 + 10 + 12 + 12 + 8 + 250);
}

void TestUnderStock::lastOfEqualLinesIsFound()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(PriceListLayout::fileName());
    // Cards 1 and 3 differ only in a field the line does not show.
    const QByteArray twin = priceCard("Aranciata", "0", "4");
    QByteArray later = twin;
    // A stored field is its length byte followed by its text, so writing 1 and then 'X' sets the
    // brand to "X".
    later[PriceListLayout::layout().field(PriceListLayout::Marca).offset] = 1;
    later[PriceListLayout::layout().field(PriceListLayout::Marca).offset + 1] = 'X';
    writeFileBytes(path, twin + priceCard("Chinotto", "0", "4") + later);

    const UnderStock::Listing listing = listed(path);
    // The brand is not part of the line, so records 1 and 3 give the same line.
    QCOMPARE(listing.lines.at(0), listing.lines.at(2));
    // Of the records whose line matches, the last one (position 3) is returned, as its brand "X"
    // shows.
    const RefoundRecord found = refindByLine(path, PriceListLists::lineFormat(), listing.lines.at(0));
    QVERIFY(found.record);
    QCOMPARE(found.position, 3);
    QCOMPARE(found.record->text(PriceListLayout::Marca), QStringLiteral("X"));
}

void TestUnderStock::toolPrintsTheList()
{
    const ToolRun list = runTool({QStringLiteral("understock"), m_list});
    // The listing goes to standard output, one line each with a trailing newline, and the
    // unreadable card is reported on standard error.
    QCOMPARE(list.code, 1); // a card could not be read
    QCOMPARE(list.out, listed(m_list).lines.join(u'\n') + u'\n');
    QVERIFY2(list.err.contains(QStringLiteral("position 5 (\"Gazzosa\"), Giacenza: \"tre\"")), qPrintable(list.err));

    const ToolRun fixture = runTool({QStringLiteral("understock"), fixturePath(PriceListLayout::fileName())});
    QCOMPARE(fixture.code, 0);
    // The fixture file lists two cards and exits with 0.
    QCOMPARE(fixture.out.count(u'\n'), 2);
    QVERIFY(fixture.err.isEmpty());

    // Only a price list, and a missing one is not created.
    const QString missing = m_dir.filePath(QStringLiteral("altro/Magazzino.pro"));
    // A missing file gives exit code 2, and no file is created at that path.
    QCOMPARE(runTool({QStringLiteral("understock"), missing}).code, 2);
    QVERIFY(!QFile::exists(missing));
    // A file that is not a price list is also refused with exit code 2.
    QCOMPARE(runTool({QStringLiteral("understock"), fixturePath(QStringLiteral("Clienti.pro"))}).code, 2);
}

QTEST_APPLESS_MAIN(TestUnderStock)
#include "tst_understock.moc"
