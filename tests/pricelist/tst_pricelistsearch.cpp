/*
 * Tests the fixed-width line that lists a price-list card, the search by pieces of text over a
 * Magazzino.pro, re-finding a card from its line, and the command-line tool's search. initTestCase
 * writes four cards once, into a temporary directory that all the search rows share. The tests
 * that need another file make their own QTemporaryDir. Criteria are written as FIELD=TEXT.
 */
#include "pricelistfixture.h"

#include "pricelist/pricelistlists.h"
#include "storage/recordfile.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The price-list line, the search by pieces of text over Magazzino.pro and
// the re-find of a card from its line.
class TestPriceListSearch : public QObject
{
    Q_OBJECT

private:
    // QTemporaryDir removes its directory when destroyed with the test object, so the four cards
    // last the whole run.
    QTemporaryDir m_dir;
    QString m_file;

private slots:
    void initTestCase();
    void line_data();
    void line();
    void search_data();
    void search();
    void missingFileIsCreatedEmpty();
    void refindTakesTheLastOfEqualLines();
    void toolSearch_data();
    void toolSearch();
};

void TestPriceListSearch::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_file = m_dir.filePath(QStringLiteral("Magazzino.pro"));
    QVERIFY(writePriceList(m_file, {
        card({{"Descrizione", "Acqua minerale"}, {"Prezzo", "1,50"}, {"Tipologia", "Bevande"}, {"Giacenza", "40"},
              {"Fornitore", "Fonti Alpine srl"}, {"Marca", "Fonte Alta"}}),
        card({{"Descrizione", "Birra artigianale"}, {"Prezzo", "4,00"}, {"Tipologia", "BEVANDE alcoliche"},
              {"Giacenza", "12"}, {"Fornitore", "Birrificio Rossi"}, {"Note", "servire fresca"}}),
        card({{"Descrizione", "Camera doppia"}, {"Prezzo", "90,00"}, {"Tipologia", "Pernottamento"},
              {"Tempi", "check-in dalle 14"}, {"Note", "vista lago"}}),
        card({{"Descrizione", "Caffè"}, {"Prezzo", "1,20"}, {"Tipologia", "Bar"}, {"Note", "Bevanda calda"},
              {"Collocazione", "Scaffale  B"}}),
    }));
}

// Field widths are description 35, type 25, price 10 and stock 12, each padded with blanks or cut.
// The notes come last and are not cut.
void TestPriceListSearch::line_data()
{
    QTest::addColumn<QString>("descrizione");
    QTest::addColumn<QString>("tipologia");
    QTest::addColumn<QString>("prezzo");
    QTest::addColumn<QString>("giacenza");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("line");

    // n blanks; e.g. "Acqua" plus 30 blanks fills the 35 of the description, and "40" plus 10
    // fills the stock's 12.
    const auto blanks = [](int n) { return QString(n, QLatin1Char(' ')); };
    QTest::newRow("short values padded") << "Acqua" << "Bevande" << "1,50" << "40" << "fresca"
        << "Acqua" + blanks(30) + "  Tipo: Bevande" + blanks(18) + "  Importo: € 1,50" + blanks(6) + "  Giacenza: 40"
               + blanks(10) + "  Note: fresca";
    // 55 characters of description and 50 of type are cut to 35 and 25;
    // the notes are never cut, and end the line trimmed.
    QTest::newRow("long values cut") << QString(55, QLatin1Char('D')) << QString(50, QLatin1Char('T'))
        << "1234567,89" << "-123456789012345" << QStringLiteral("  note lunghe  ") + QString(200, QLatin1Char('n'))
        << QString(35, QLatin1Char('D')) + "  Tipo: " + QString(25, QLatin1Char('T')) + "  Importo: € 1234567,89"
               + "  Giacenza: -12345678901" + "  Note: note lunghe  " + QString(200, QLatin1Char('n'));
    // With every field empty, each fixed field is all blanks and the line still ends with "  Note:
    // " and its blank, so only the notes value is trimmed, not the line.
    QTest::newRow("empty card") << "" << "" << "" << "" << ""
        << QString(35, QLatin1Char(' ')) + "  Tipo: " + QString(25, QLatin1Char(' ')) + "  Importo: € "
               + QString(10, QLatin1Char(' ')) + "  Giacenza: " + QString(12, QLatin1Char(' ')) + "  Note: ";
}

void TestPriceListSearch::line()
{
    QFETCH(QString, descrizione);
    QFETCH(QString, tipologia);
    QFETCH(QString, prezzo);
    QFETCH(QString, giacenza);
    QFETCH(QString, note);
    QFETCH(QString, line);
    Record record(PriceListLayout::layout(), card({{"Descrizione", descrizione}, {"Tipologia", tipologia},
                                                   {"Prezzo", prezzo}, {"Giacenza", giacenza}, {"Note", note}}));
    QCOMPARE(PriceListLists::line(record), line);
    // The list is built from the stored bytes; the same line either way.
    QCOMPARE(PriceListLists::lineFormat().line(record.bytes().constData()), line);
}

void TestPriceListSearch::search_data()
{
    QTest::addColumn<QStringList>("criteria"); // FIELD=TEXT
    QTest::addColumn<QStringList>("found");    // descriptions, in file order

    // Criteria are folded to lower case for A to Z only. Blanks-only criteria and pasted tabs or
    // line breaks around the text are dropped, while blanks inside or after it are kept.
    QTest::newRow("every criterion empty lists every card")
        << QStringList{} << QStringList{"Acqua minerale", "Birra artigianale", "Camera doppia", "Caffè"};
    QTest::newRow("type in any letter case")
        << QStringList{"Tipologia=bev"} << QStringList{"Acqua minerale", "Birra artigianale"};
    QTest::newRow("two criteria must both be found")
        << QStringList{"Tipologia=bev", "Fornitore=rossi"} << QStringList{"Birra artigianale"};
    QTest::newRow("a card matching one of two is left out")
        << QStringList{"Tipologia=Pernott", "Note=fresca"} << QStringList{};
    QTest::newRow("blanks-only criterion neither counts nor matches")
        << QStringList{"Tipologia=bev", "Collocazione=  "} << QStringList{"Acqua minerale", "Birra artigianale"};
    QTest::newRow("blanks only everywhere lists every card")
        << QStringList{"Descrizione= ", "Note=   "}
        << QStringList{"Acqua minerale", "Birra artigianale", "Camera doppia", "Caffè"};
    // "e  b" matches "Scaffale  B", whose two blanks sit between the e and the B.
    QTest::newRow("text taken as typed, inner blanks included")
        << QStringList{"Collocazione=e  b"} << QStringList{"Caffè"};
    // "bevande " is found in "BEVANDE alcoliche" but not in the water's "Bevande", which has
    // nothing after it.
    QTest::newRow("a trailing blank is part of the text")
        << QStringList{"Tipologia=bevande "} << QStringList{"Birra artigianale"};
    QTest::newRow("a pasted line break is no part of the text")
        << QStringList{"Tipologia=bev\r\n"} << QStringList{"Acqua minerale", "Birra artigianale"};
    QTest::newRow("a pasted tab before the text, blank kept after")
        << QStringList{"Tipologia=\tbevande \n"} << QStringList{"Birra artigianale"};
    QTest::newRow("a line break alone is no criterion")
        << QStringList{"Tipologia=bev", "Note=\n"} << QStringList{"Acqua minerale", "Birra artigianale"};
    // "CAFFÈ" folds only to "caffÈ", which the È keeps from matching "Caffè".
    QTest::newRow("only A to Z are folded")
        << QStringList{"Descrizione=CAFFÈ"} << QStringList{};
    QTest::newRow("accented letters match themselves")
        << QStringList{"Descrizione=caffè"} << QStringList{"Caffè"};
    // "bevand" is in types and in the coffee's notes, but in no description.
    QTest::newRow("each criterion only in its own field")
        << QStringList{"Descrizione=bevand"} << QStringList{};
    // "14" is only in the room's times; the empty criteria are accepted by set and filter nothing.
    QTest::newRow("all ten fields searched")
        << QStringList{"Tempi=14", "Supplementi=", "Personale=", "Marca=", "Ordine="}
        << QStringList{"Camera doppia"};
}

void TestPriceListSearch::search()
{
    QFETCH(QStringList, criteria);
    QFETCH(QStringList, found);
    const SearchDescription &description = PriceListLists::searchDescription();
    RecordSearch search = description.newSearch();
    for (const QString &criterion : criteria) {
        const qsizetype equals = criterion.indexOf(QLatin1Char('='));
        // Split at the first '='; a false return from set fails the row with the criterion as
        // message.
        QVERIFY2(search.set(criterion.left(equals), criterion.mid(equals + 1)), qPrintable(criterion));
    }
    const RecordListing listing = description.search(m_file, search, false);
    QStringList descriptions;
    for (const QString &line : listing.lines)
        descriptions.append(line.left(35).trimmed());
    QCOMPARE(descriptions, found);
    QCOMPARE(SearchDescription::countLine(listing.lines.size()),
             QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(found.size()));
}

void TestPriceListSearch::missingFileIsCreatedEmpty()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Magazzino.pro"));
    const SearchDescription &description = PriceListLists::searchDescription();
    // Searching an absent file gives no lines and leaves a zero-byte file in its place.
    QVERIFY(description.search(path, description.newSearch()).lines.isEmpty());
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(QFileInfo(path).size(), 0);
}

void TestPriceListSearch::refindTakesTheLastOfEqualLines()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Magazzino.pro"));
    // Cards 1 and 3 differ only in fields the line does not show.
    QVERIFY(writePriceList(path, {
        card({{"Descrizione", "Colazione"}, {"Prezzo", "8,00"}, {"Tipologia", "Pasti"}, {"Fornitore", "primo"}}),
        card({{"Descrizione", "Pranzo"}, {"Prezzo", "20,00"}, {"Tipologia", "Pasti"}}),
        card({{"Descrizione", "Colazione"}, {"Prezzo", "8,00"}, {"Tipologia", "Pasti"}, {"Fornitore", "secondo"}}),
        card({{"Descrizione", "Cena"}, {"Prezzo", "25,00"}, {"Tipologia", "Pasti"}}),
    }));
    const SearchDescription &description = PriceListLists::searchDescription();
    const RecordListing listing = description.search(path, description.newSearch());
    QCOMPARE(listing.lines.size(), 4);
    // The lines of cards 1 and 3 are equal, since their suppliers are not shown.
    QCOMPARE(listing.lines.at(0), listing.lines.at(2));

    const RefoundRecord found = refindByLine(path, PriceListLists::lineFormat(), listing.lines.at(0));
    QVERIFY(found.record.has_value());
    QVERIFY(!found.failed);
    // Position 3 is the third card, counted from 1: of two equal lines the later card is returned,
    // as its supplier "secondo" shows.
    QCOMPARE(found.position, 3);
    QCOMPARE(found.record->text(PriceListLayout::Fornitore), QStringLiteral("secondo"));
}

void TestPriceListSearch::toolSearch_data()
{
    QTest::addColumn<QStringList>("criteria");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("out"); // the descriptions, then the count line
    QTest::addColumn<QString>("err");

    QTest::newRow("two criteria") << QStringList{"Tipologia=bev", "Fornitore=rossi"} << 0
                                  << "Birra artigianale\nIl presente riepilogo contiene 1 schede.\n" << "";
    QTest::newRow("no criterion") << QStringList{} << 0
        << "Acqua minerale\nBirra artigianale\nCamera doppia\nCaffè\nIl presente riepilogo contiene 4 schede.\n"
        << "";
    QTest::newRow("nothing found") << QStringList{"Note=piscina"} << 0
                                   << "Il presente riepilogo contiene 0 schede.\n" << "";
    // A field the search lacks, and a criterion without '=', both exit with code 2, print nothing
    // on standard output and write the same message to standard error.
    QTest::newRow("a field the search has not") << QStringList{"Sottoscorta=0"} << 2 << ""
        << "ostelio-tool: \"Sottoscorta=0\": expected FIELD=TEXT with a field of the search\n";
    QTest::newRow("no equals sign") << QStringList{"Descrizione"} << 2 << ""
        << "ostelio-tool: \"Descrizione\": expected FIELD=TEXT with a field of the search\n";
}

void TestPriceListSearch::toolSearch()
{
    QFETCH(QStringList, criteria);
    QFETCH(int, code);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QProcess tool;
    // OSTELIO_TOOL is the tool's path, set at build time; its arguments are search, the file, then
    // each criterion.
    tool.start(QStringLiteral(OSTELIO_TOOL), QStringList{QStringLiteral("search"), m_file} + criteria);
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitCode(), code);
    // Splitting keeps the empty piece after the final newline, so the joined text ends in "\n" as
    // expected, and empty output stays empty.
    QStringList printed = QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (QString &line : printed) {
        // Every line except the count line is cut to its description, as in search.
        if (!line.startsWith(QStringLiteral("Il presente")))
            line = line.left(35).trimmed();
    }
    QCOMPARE(printed.join(QLatin1Char('\n')), out);
    QCOMPARE(QString::fromUtf8(tool.readAllStandardError()), err);
}

// No widget is built here, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(TestPriceListSearch)
#include "tst_pricelistsearch.moc"
