/*
 * Tests the checks and normalisation PriceListCard applies before a card is stored, and the stored
 * card's byte layout. prepareForSave takes the card's texts, indexed by the PriceListLayout field
 * constants. It returns either a refusal naming one field, with the card unchanged, or a card
 * whose numbers and amounts are normalised and whose Valore is recomputed as cost times stock.
 * value() runs that computation on its own and returns a problem code, the value text, and the
 * cost and stock as they are shown. The last test stores a prepared card through Record and
 * RecordFile and reads it back at raw byte offsets.
 */
#include "pricelist/pricelistcard.h"

#include "storage/pricelistlayout.h"
#include "storage/recordfile.h"
#include "support/filebytes.h"

#include <QTemporaryDir>
#include <QTest>

using namespace PriceListLayout;
using Refusal = PriceListCard::Prepared::Refusal;

// The rules a price-list card follows before it is stored, and the card as
// Magazzino.pro holds it.
class TestPriceListCard : public QObject
{
    Q_OBJECT

private slots:
    void saveFillsAndRounds_data();
    void saveFillsAndRounds();
    void saveRefuses_data();
    void saveRefuses();
    void value_data();
    void value();
    void savedCardAtItsOffsets();
};

namespace {

// A card with a description and a price, the rest as a new card has it.
QStringList card(std::initializer_list<std::pair<int, QString>> texts)
{
    // Starting from newCard, every field a row leaves alone holds its new-card default.
    // Description and price are filled in because a card without them is refused.
    QStringList c = PriceListCard::newCard();
    c[Descrizione] = QStringLiteral("Acqua minerale");
    c[Prezzo] = QStringLiteral("1,50");
    for (const auto &[field, text] : texts)
        c[field] = text;
    return c;
}

} // namespace

// Stock and threshold are saved as whole numbers: 2,5 becomes 3 and 1,4 becomes 1, leading zeros
// are dropped, and empty or blank becomes 0. Cost keeps its typed digits (0,333 stays as it is),
// and an empty cost becomes 0,00. Valore is recomputed and rounded to cents: 3 × 2,50 = 7,50
// replaces a typed 99,00, and 3 × 0,333 = 0,999 gives 1,00. The half-piece row multiplies the
// rounded stock: 3 × 1 = 3,00.
void TestPriceListCard::saveFillsAndRounds_data()
{
    QTest::addColumn<QString>("stock");
    QTest::addColumn<QString>("threshold");
    QTest::addColumn<QString>("cost");
    QTest::addColumn<QString>("typedValue");
    QTest::addColumn<QString>("savedStock");
    QTest::addColumn<QString>("savedThreshold");
    QTest::addColumn<QString>("savedCost");
    QTest::addColumn<QString>("savedValue");

    QTest::newRow("value recomputed over a typed one") << "3" << "0" << "2,50" << "99,00" << "3" << "0" << "2,50" << "7,50";
    QTest::newRow("value rounded to cents") << "3" << "1" << "0,333" << "0,00" << "3" << "1" << "0,333" << "1,00";
    QTest::newRow("half a piece rounds up") << "2,5" << "1,4" << "1" << "" << "3" << "1" << "1" << "3,00";
    QTest::newRow("negative stock stays") << "-4" << "2" << "0,35" << "" << "-4" << "2" << "0,35" << "-1,40";
    QTest::newRow("empty numbers get defaults") << "" << " " << "" << "" << "0" << "0" << "0,00" << "0,00";
    QTest::newRow("leading zeros dropped") << "007" << "010" << "1,00" << "" << "7" << "10" << "1,00" << "7,00";
}

void TestPriceListCard::saveFillsAndRounds()
{
    QFETCH(QString, stock);
    QFETCH(QString, threshold);
    QFETCH(QString, cost);
    QFETCH(QString, typedValue);
    // Note is set here so that the check below also covers a field the rows never vary.
    const QStringList before = card({{Giacenza, stock}, {Sottoscorta, threshold}, {Costo, cost}, {Valore, typedValue},
                                     {Note, QStringLiteral("in frigo")}});

    const PriceListCard::Prepared prepared = PriceListCard::prepareForSave(before);

    QCOMPARE(prepared.refusal, Refusal::None);
    QTEST(prepared.card.at(Giacenza), "savedStock");
    QTEST(prepared.card.at(Sottoscorta), "savedThreshold");
    QTEST(prepared.card.at(Costo), "savedCost");
    QTEST(prepared.card.at(Valore), "savedValue");
    // Nothing else is touched.
    for (int field : {int(Descrizione), int(Prezzo), int(Note)})
        QCOMPARE(prepared.card.at(field), before.at(field));
}

// Each row puts one bad field on an otherwise valid card, then names the refusal and the field it
// must point to. A blank description counts as missing, and amounts take a comma, so a dot makes
// one unreadable. In the last row, cost and stock are both readable but their product does not fit
// the value field, so the refusal points to Valore.
void TestPriceListCard::saveRefuses_data()
{
    QTest::addColumn<QStringList>("card");
    QTest::addColumn<int>("refusal");
    QTest::addColumn<int>("field");

    QTest::newRow("no description") << card({{Descrizione, QStringLiteral("   ")}}) << int(Refusal::NoDescription)
                                    << int(Descrizione);
    QTest::newRow("no price") << card({{Prezzo, QString()}}) << int(Refusal::NoPrice) << int(Prezzo);
    QTest::newRow("price with two commas") << card({{Prezzo, QStringLiteral("1,,50")}}) << int(Refusal::UnreadableAmount)
                                           << int(Prezzo);
    QTest::newRow("cost with a dot") << card({{Costo, QStringLiteral("2.50")}}) << int(Refusal::UnreadableAmount)
                                     << int(Costo);
    QTest::newRow("stock in letters") << card({{Giacenza, QStringLiteral("tre")}}) << int(Refusal::UnreadableNumber)
                                      << int(Giacenza);
    QTest::newRow("threshold in letters") << card({{Sottoscorta, QStringLiteral("5x")}})
                                          << int(Refusal::UnreadableNumber) << int(Sottoscorta);
    QTest::newRow("value beyond its field") << card({{Costo, QStringLiteral("999999999")}, {Giacenza, QStringLiteral("999999999")}})
                                            << int(Refusal::ValueTooLarge) << int(Valore);
}

void TestPriceListCard::saveRefuses()
{
    QFETCH(QStringList, card);
    // Refused or not, the returned card must still hold exactly the texts that were passed in.
    const PriceListCard::Prepared prepared = PriceListCard::prepareForSave(card);
    QTEST(int(prepared.refusal), "refusal");
    QTEST(prepared.field, "field");
    QCOMPARE(prepared.card, card); // nothing filled in or rounded
}

// Empty cost and stock are shown as 0,00 and 0 and give a value of 0,00. A negative stock gives a
// negative value: 1,25 × −2 = −2,50. An unreadable input gives an empty value, a problem naming
// that input, and the inputs shown as typed. 999999999999,99 times 1 still fits the value field,
// while times 2 it is TooLarge.
void TestPriceListCard::value_data()
{
    QTest::addColumn<QString>("cost");
    QTest::addColumn<QString>("stock");
    QTest::addColumn<int>("problem");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shownCost");
    QTest::addColumn<QString>("shownStock");
    using P = PriceListCard::Value::Problem;

    QTest::newRow("cost by stock") << "2,50" << "3" << int(P::None) << "7,50" << "2,50" << "3";
    QTest::newRow("empty inputs") << "" << "" << int(P::None) << "0,00" << "0,00" << "0";
    QTest::newRow("negative stock") << "1,25" << "-2" << int(P::None) << "-2,50" << "1,25" << "-2";
    QTest::newRow("cost unreadable") << "2,,5" << "3" << int(P::UnreadableCost) << "" << "2,,5" << "3";
    QTest::newRow("stock unreadable") << "2,5" << "3a" << int(P::UnreadableStock) << "" << "2,5" << "3a";
    QTest::newRow("largest that fits") << "999999999999,99" << "1" << int(P::None) << "999999999999,99"
                                       << "999999999999,99" << "1";
    QTest::newRow("too large") << "999999999999,99" << "2" << int(P::TooLarge) << "" << "999999999999,99" << "2";
}

void TestPriceListCard::value()
{
    QFETCH(QString, cost);
    QFETCH(QString, stock);
    // The returned cost and stock are the inputs as the card shows them, such as 0,00 for an empty
    // cost, or the raw text when an input is unreadable.
    const PriceListCard::Value v = PriceListCard::value(cost, stock);
    QTEST(int(v.problem), "problem");
    QTEST(v.text, "value");
    QTEST(v.cost, "shownCost");
    QTEST(v.stock, "shownStock");
}

// A card prepared and stored as the editor stores it, appended to an empty
// price list, rewritten in place, read back by offsets written here from
// the stored format, not from the layout table.
void TestPriceListCard::savedCardAtItsOffsets()
{
    // The temporary directory, and the file inside it, are removed when the test ends.
    QTemporaryDir dir;
    const QString path = dir.filePath(fileName());
    // Giacenza 2,5 is saved as 3, so Valore becomes 3 × 0,35 = 1,05. The dash and the accented
    // letter test how text is stored, and the spaces around Ordine test trimming. Desc01 + 2
    // addresses the third description field, because those fields are numbered one after another.
    QStringList texts = card({{Tipologia, QStringLiteral("Bevande")}, {Giacenza, QStringLiteral("2,5")},
                              {Sottoscorta, QStringLiteral("12")}, {Costo, QStringLiteral("0,35")},
                              {Collocazione, QStringLiteral("Dispensa – scaffale B")},
                              {Ordine, QStringLiteral("  Telefono, il lunedì  ")},
                              {Desc01 + 2, QStringLiteral("Listino del fornitore")}});
    const PriceListCard::Prepared prepared = PriceListCard::prepareForSave(texts);
    QCOMPARE(prepared.refusal, Refusal::None);
    // Each prepared text goes into a Record built from the layout table, and the Record's bytes
    // are what RecordFile stores.
    Record record(layout());
    for (int field = 0; field < FieldCount; ++field)
        record.setText(field, prepared.card.at(field));

    // RecordFile works in records of RecordSize bytes each. append returns the new record's index,
    // which is 0 in a new file.
    RecordFile file(RecordSize);
    file.openOrCreate(path);
    QCOMPARE(file.append(record.bytes()), 0);
    file.close();

    // The file holds exactly one record of 3366 bytes.
    const QByteArray bytes = readFileBytes(path);
    QCOMPARE(bytes.size(), 3366);
    // Each stored text is a length byte followed by that many characters, so the helper reads the
    // byte at the offset and takes that many bytes after it.
    auto field = [&bytes](int offset) {
        const int length = static_cast<unsigned char>(bytes.at(offset));
        return bytes.mid(offset + 1, length);
    };
    QCOMPARE(field(0), QByteArray("Acqua minerale"));
    QCOMPARE(field(56), QByteArray("1,50"));
    QCOMPARE(field(67), QByteArray("Bevande"));
    // The dash and the ì are each stored as a single byte, not as multi-byte UTF-8.
    QCOMPARE(field(1173), QByteArray("Dispensa \x96 scaffale B"));
    QCOMPARE(field(1294), QByteArray("3"));
    QCOMPARE(field(1310), QByteArray("12"));
    QCOMPARE(field(1326), QByteArray("0,35"));
    // 1,05 is the recomputed value, since the card never had a typed one.
    QCOMPARE(field(1342), QByteArray("1,05"));
    QCOMPARE(field(1609), QByteArray("Telefono, il luned\xec"));
    QCOMPARE(field(3115), QByteArray("Listino del fornitore"));
    // 21 is the length of "Listino del fornitore", so this is the first byte after that text.
    QCOMPARE(bytes.at(3115 + 1 + 21), '\0'); // the bytes after a text are zeros

    // A second card appended, then the first rewritten in place: the file
    // keeps two records and the second is untouched.
    Record second(layout(), record.bytes());
    second.setText(Descrizione, QStringLiteral("Succo di frutta"));
    // Both copies start from the stored bytes, and each changes one field.
    Record first(layout(), record.bytes());
    first.setText(Giacenza, QStringLiteral("9"));
    file.openOrCreate(path);
    QCOMPARE(file.append(second.bytes()), 1);
    // seek(0) followed by write rewrites record 0 in place; afterwards the current index stands at
    // 1, just past the record written.
    file.seek(0);
    file.write(first.bytes());
    QCOMPARE(file.currentIndex(), 1);
    file.close();
    const QByteArray after = readFileBytes(path);
    QCOMPARE(after.size(), 2 * 3366);
    // The stock of record 0 now reads 9: length byte 1, then the digit.
    QCOMPARE(after.mid(1294, 2), QByteArray("\x01" "9"));
    // Every byte before the stock field is untouched by the rewrite.
    QCOMPARE(after.left(1294), bytes.left(1294));
    // Record 1 holds exactly the bytes of the second card, unaffected by the rewrite of record 0.
    QCOMPARE(after.mid(3366), second.bytes());
}

QTEST_APPLESS_MAIN(TestPriceListCard)
#include "tst_pricelistcard.moc"
