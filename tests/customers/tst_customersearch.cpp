/*
 * Tests the customer register's guest search, its flagged list, the receipt values taken from a
 * card and the folder path of a card. The tests build cards with the fixture's card helper and
 * write them to temporary registers. initTestCase fills one shared register once, and each card's
 * notes mark it. The search tests turn criteria into a RecordSearch through the found helper, run
 * it on that register and tell the hits apart by the text after "  Note: ". The flagged tests read
 * the same register or write their own files.
 */
#include "cardfixture.h"

#include "customers/cardfolder.h"
#include "customers/customersearch.h"
#include "storage/receiptlayout.h"
#include "storage/recordfile.h"
#include "support/filebytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The guest search and the flagged list without a screen: the lines, which
// cards the criteria find, which cards are flagged.
class TestCustomerSearch : public QObject
{
    Q_OBJECT

private:
    // Keeps the shared register for the whole run, so the file written in initTestCase lasts until
    // the test object is destroyed.
    QTemporaryDir m_dir;
    // Path of the register that initTestCase fills. No test writes to it afterwards, so every
    // search row can rely on the same five cards in the same order.
    QString m_register;

    // Builds a search from the field/text pairs and returns the matching lines in file order. A
    // field that set refuses ends the whole run with qFatal rather than failing one row, so a
    // mistyped field name in a data row cannot look like an empty result.
    QStringList found(const QList<std::pair<QString, QString>> &criteria)
    {
        RecordSearch search = CustomerSearch::searchDescription().newSearch();
        for (const auto &[field, text] : criteria) {
            if (!search.set(field, text))
                qFatal("not a criterion of the guest search: %s", qPrintable(field));
        }
        // The search must be run by the same description that created it. Only the listing's lines
        // are kept here; its positions and completeness flag are dropped.
        return CustomerSearch::searchDescription().search(m_register, search).lines;
    }

private slots:
    void initTestCase();

    void lines_data();
    void lines();

    void search_data();
    void search();
    void blankCriteriaAreNotCounted();
    void onlyTheTenFieldsAreCriteria();
    void searchOfAnUnreachableRegisterFails();

    void flagged();
    void flaggedOfAMissingRegisterIsEmpty();
    void flaggedKeepsTheLinesReadBeforeADamage();

    void guestNameInAReceipt_data();
    void guestNameInAReceipt();
    void cardFolderPath_data();
    void cardFolderPath();
};

void TestCustomerSearch::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The cards go in this order, and the search rows list notes in that order. Their flags are
    // "Sì", "No", "sì", "Sì" and none, which is why flagged expects positions 1 and 4.
    m_register = m_dir.filePath(QStringLiteral("Clienti.pro"));
    // Each card's notes name it, so a found card is easy to tell.
    appendCards(m_register,
                {
                    card({{"Cognome", "Rossi"}, {"Nome", "Mario"}, {"Tipologia", "Doppia"},
                          {"Formula", "Mezza pensione"}, {"Note", "uno"}, {"Segnala", "Sì"}}),
                    card({{"Cognome", "Grossi"}, {"Nome", "Anna"}, {"Tipologia", "Singola"}, {"Note", "due"},
                          {"Segnala", "No"}}),
                    card({{"Cognome", "ROSSINI"}, {"Nome", "Piero"}, {"Tipologia", "Doppia uso singola"},
                          {"Servizi", "Garage  coperto"}, {"Note", "tre"}, {"Segnala", "sì"}}),
                    card({{"Cognome", "Bianchi"}, {"Nome", "Lucia"}, {"CodFisc", "BNCLCU80A41H501X"},
                          {"Iva", "01234567890"}, {"Servizi", "Sauna  e piscina"}, {"Questioni", "Rimborso caparra"},
                          {"Note", "quattro"},
                          {"Segnala", "Sì"}}),
                    card({{"Cognome", "Àlvarez"}, {"Nome", "José"}, {"Supplementi", "Culla"}, {"Note", "cinque"}}),
                });
}

void TestCustomerSearch::lines_data()
{
    QTest::addColumn<QByteArray>("card");
    QTest::addColumn<QString>("searchLine");
    QTest::addColumn<QString>("flaggedLine");

    // The columns are fixed: the name takes 32 characters, "Cel. " plus the phone number takes 27,
    // and "C.F. " plus the code takes 23. The last column is not padded. For example, an
    // 11-character name is followed by 21 blanks.
    QTest::newRow("padded columns")
        << card({{"Cognome", "Rossi"}, {"Nome", "Mario"}, {"Cellulare", "333 1234567"},
                 {"CodFisc", "RSSMRA80A01H501U"}, {"Note", "Cliente abituale"}, {"Questioni", "Fattura da rifare"}})
        << QStringLiteral("Rossi Mario                     Cel. 333 1234567           C.F. RSSMRA80A01H501U  "
                          "Note: Cliente abituale")
        << QStringLiteral("Rossi Mario                     Cel. 333 1234567           C.F. RSSMRA80A01H501U  "
                          "Questioni: Fattura da rifare");
    // The surname and first name together run past 30 characters, so the name is cut at 30 and the
    // second first name is lost. Two blanks of padding still separate the name from "Cel.". The
    // last label keeps its trailing blank even when the value is empty.
    QTest::newRow("name cut at 30, accents kept, empty last column")
        << card({{"Cognome", "De La Fuente y Montalbán"}, {"Nome", "María José"}, {"CodFisc", "DLFMRJ"}})
        << QStringLiteral("De La Fuente y Montalbán María  Cel.                       C.F. DLFMRJ            Note: ")
        << QStringLiteral("De La Fuente y Montalbán María  Cel.                       C.F. DLFMRJ            Questioni: ");
    // Blanks stored before and after a value are trimmed for every column, but the double blank
    // inside the notes stays.
    QTest::newRow("blanks stored around values do not show")
        << card({{"Cognome", "  Neri "}, {"Nome", " Ugo"}, {"Cellulare", "  12  "}, {"Note", "  a  b  "}})
        << QStringLiteral("Neri Ugo                        Cel. 12                    C.F.                   Note: a  b")
        << QStringLiteral("Neri Ugo                        Cel. 12                    C.F.                   Questioni: ");
}

void TestCustomerSearch::lines()
{
    QFETCH(QByteArray, card);
    QFETCH(QString, searchLine);
    QFETCH(QString, flaggedLine);
    // The two listings share their first three columns. They differ only in the last one: notes
    // for the search and questions for the flagged list.
    QCOMPARE(CustomerSearch::searchDescription().line().line(card.constData()), searchLine);
    QCOMPARE(CustomerSearch::flaggedLine().line(card.constData()), flaggedLine);
}

void TestCustomerSearch::search_data()
{
    using Criteria = QList<std::pair<QString, QString>>;
    QTest::addColumn<Criteria>("criteria");
    QTest::addColumn<QStringList>("notes"); // of the cards found, in file order

    // With no criteria, every card matches, so every card is listed in file order.
    QTest::newRow("every field empty lists all")
        << Criteria{} << QStringList{"uno", "due", "tre", "quattro", "cinque"};
    // Plain letters are compared without case, so "ross" finds a mixed-case surname, an
    // all-capitals surname and a surname that only contains it.
    QTest::newRow("substring anywhere, A to Z folded")
        << Criteria{{"Cognome", "ross"}} << QStringList{"uno", "due", "tre"};
    // All filled criteria must match. The second card's "Singola" fails the type criterion, so the
    // second card is dropped.
    QTest::newRow("ross and doppia, each in its own field")
        << Criteria{{"Cognome", "ross"}, {"Tipologia", "doppia"}} << QStringList{"uno", "tre"};
    // Each criterion is tested only against its own field, never against the rest of the card.
    QTest::newRow("doppia in the surname finds nothing")
        << Criteria{{"Cognome", "doppia"}} << QStringList{};
    QTest::newRow("a trailing blank prevents the match at the end of the field")
        << Criteria{{"Cognome", "rossi "}} << QStringList{};
    QTest::newRow("blanks inside a criterion are matched as typed")
        << Criteria{{"Servizi", "garage  cop"}} << QStringList{"tre"};
    QTest::newRow("one blank does not match two")
        << Criteria{{"Servizi", "garage cop"}} << QStringList{};
    QTest::newRow("formula") << Criteria{{"Formula", "mezza"}} << QStringList{"uno"};
    // Accented capitals are not folded, so a lowercase accented letter does not find a stored
    // capital one. Compare this with the next row, where "Àlv" is typed as stored.
    QTest::newRow("accented capitals are not folded")
        << Criteria{{"Cognome", "àlv"}} << QStringList{};
    QTest::newRow("accented letters as stored")
        << Criteria{{"Cognome", "Àlv"}, {"Nome", "josé"}} << QStringList{"cinque"};
    QTest::newRow("tax code, VAT number, questions")
        << Criteria{{"CodFisc", "bnclcu"}, {"Iva", "4567"}, {"Questioni", "caparra"}} << QStringList{"quattro"};
    QTest::newRow("supplements") << Criteria{{"Supplementi", "culla"}} << QStringList{"cinque"};
    QTest::newRow("notes") << Criteria{{"Note", "tr"}} << QStringList{"tre", "quattro"};
    // A character that the register's code page cannot hold makes the criterion match nothing. It
    // is not dropped, which would have listed the three surnames with "ross".
    QTest::newRow("a character the register cannot hold finds nothing")
        << Criteria{{"Cognome", "Ross中"}} << QStringList{};
}

void TestCustomerSearch::search()
{
    using Criteria = QList<std::pair<QString, QString>>;
    QFETCH(Criteria, criteria);
    QFETCH(QStringList, notes);
    QStringList foundNotes;
    for (const QString &line : found(criteria))
        foundNotes.append(line.section(QStringLiteral("  Note: "), 1));
    QCOMPARE(foundNotes, notes);
}

void TestCustomerSearch::blankCriteriaAreNotCounted()
{
    // A criterion of blanks only neither counts nor matches: with the
    // surname it lists what the surname alone lists (not Bianchi, whose
    // services hold two blanks in a row), and alone it lists every card.
    RecordSearch search = CustomerSearch::searchDescription().newSearch();
    search.set(u"Servizi", QStringLiteral("  "));
    QCOMPARE(search.filledCount(), 0);
    QCOMPARE(found({{"Servizi", "  "}}).size(), 5);
    QCOMPARE(found({{"Cognome", "ross"}, {"Servizi", "  "}}), found({{"Cognome", "ross"}}));
    QCOMPARE(found({{"Cognome", "ross"}, {"Servizi", "  "}}).size(), 3);
    // A leading blank does not keep a value with text from counting, so only criteria made of
    // blanks alone are left out of the count.
    search.set(u"Cognome", QStringLiteral(" ross"));
    QCOMPARE(search.filledCount(), 1);
}

void TestCustomerSearch::onlyTheTenFieldsAreCriteria()
{
    QStringList fields;
    for (const SearchCriterion &criterion : CustomerSearch::searchDescription().criteria())
        fields.append(criterion.field);
    QCOMPARE(fields, (QStringList{"Cognome", "Nome", "CodFisc", "Iva", "Tipologia", "Formula", "Servizi",
                                  "Supplementi", "Questioni", "Note"}));
    RecordSearch search = CustomerSearch::searchDescription().newSearch();
    // A field that shows in the listing, such as the mobile number, is still not a criterion, so
    // set refuses it and returns false.
    QVERIFY(!search.set(u"Cellulare", QStringLiteral("333")));
    QVERIFY(!search.set(u"Via", QStringLiteral("Roma")));
}

void TestCustomerSearch::searchOfAnUnreachableRegisterFails()
{
    // A folder where the register should be fails for root too.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Clienti.pro")));
    const SearchDescription &description = CustomerSearch::searchDescription();
    // The search throws StorageError here instead of returning an empty listing. A missing
    // register is handled differently by flagged further down.
    QVERIFY_THROWS_EXCEPTION(StorageError,
                             description.search(dir.filePath(QStringLiteral("Clienti.pro")), description.newSearch()));
}

void TestCustomerSearch::flagged()
{
    // Only a flag stored as "Sì" lists a card: not "No", not "sì", not none.
    const RecordListing listing = CustomerSearch::flagged(m_register);
    // The register reads to its end without a damaged card, so the listing is marked complete.
    QVERIFY(listing.complete);
    QCOMPARE(listing.lines,
             (QStringList{
                 QStringLiteral("Rossi Mario                     Cel.                       C.F.                   "
                                "Questioni: "),
                 QStringLiteral("Bianchi Lucia                   Cel.                       C.F. BNCLCU80A41H501X  "
                                "Questioni: Rimborso caparra"),
             }));
    // Positions count cards from 1 in file order, so these are the first and fourth cards that
    // initTestCase wrote.
    QCOMPARE(listing.positions, (QList<qint64>{1, 4}));
    // The flag as the card's save stores it: the length 2, "S", "ì" in the
    // code page, at offset 1995.
    QCOMPARE(card({{"Segnala", "Sì"}}).mid(1995, 3), QByteArray("\x02S\xEC", 3));
}

void TestCustomerSearch::flaggedOfAMissingRegisterIsEmpty()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Clienti.pro"));
    // For a missing register, flagged returns a complete, empty listing. The checks below show
    // that it also leaves an empty file at that path.
    const RecordListing listing = CustomerSearch::flagged(path);
    QVERIFY(listing.complete);
    QVERIFY(listing.lines.isEmpty());
    QVERIFY(QFile::exists(path));
    QCOMPARE(QFile(path).size(), 0);
}

void TestCustomerSearch::flaggedKeepsTheLinesReadBeforeADamage()
{
    // A register whose last card was cut short: the whole cards are listed,
    // the piece is not a card.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Clienti.pro"));
    const QByteArray flaggedCard = card({{"Cognome", "Verdi"}, {"Nome", "Ada"}, {"Segnala", "Sì"}});
    // The file holds one whole flagged card followed by that card's first 2500 bytes. The listing
    // must show the whole card once and ignore the cut piece.
    QVERIFY(writeFileBytes(path, flaggedCard + flaggedCard.left(2500)));
    const RecordListing listing = CustomerSearch::flagged(path);
    QCOMPARE(listing.lines.size(), 1);
    QVERIFY(listing.lines.first().startsWith(QStringLiteral("Verdi Ada ")));
}

void TestCustomerSearch::guestNameInAReceipt_data()
{
    QTest::addColumn<QByteArray>("card");
    QTest::addColumn<QString>("name");
    QTest::newRow("surname and first name") << card({{"Cognome", "Rossi"}, {"Nome", "Mario"}})
                                            << QStringLiteral("Rossi Mario");
    // The blank stays; the receipt's save trims it away.
    QTest::newRow("no first name") << card({{"Cognome", "Rossi"}}) << QStringLiteral("Rossi ");
}

void TestCustomerSearch::guestNameInAReceipt()
{
    QFETCH(QByteArray, card);
    QFETCH(QString, name);
    // Wraps the raw fixture bytes in the customer layout so that receiptValues can read fields
    // from them.
    const Record record(CustomerLayout::layout(), card);
    for (CustomerSearch::ReceiptImport what :
         {CustomerSearch::ReceiptImport::PersonalData, CustomerSearch::ReceiptImport::WithAccount}) {
        // Both kinds start with the same seven personal values. WithAccount adds the advance,
        // thirty pairs of descriptions and amounts, and two totals, giving 7 + 1 + 60 + 2 = 70.
        const auto values = CustomerSearch::receiptValues(record, what);
        // The first value always goes to the receipt's "Cliente" field, as the surname, a blank
        // and the first name.
        QCOMPARE(values.first().first, ReceiptLayout::layout().indexOf(u"Cliente"));
        QCOMPARE(values.first().second, name);
        // Seven personal fields; with the account also the advance, thirty
        // descriptions and amounts and the two totals.
        QCOMPARE(values.size(), what == CustomerSearch::ReceiptImport::PersonalData ? 7 : 7 + 1 + 60 + 2);
    }
}

void TestCustomerSearch::cardFolderPath_data()
{
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("folder");
    // A valid position becomes "Cliente_" plus the number under the base folder, after the blanks
    // around it are trimmed. For example, " 12 " gives "Cliente_12".
    QTest::newRow("card 7") << "7" << "/opt/ostelio/Cliente_7";
    QTest::newRow("blanks around") << " 12 " << "/opt/ostelio/Cliente_12";
    // Empty, zero, non-numeric, path-like and negative positions all give an empty path, meaning
    // no folder.
    QTest::newRow("a new card") << "" << "";
    QTest::newRow("no card 0") << "0" << "";
    QTest::newRow("not a number") << "7a" << "";
    QTest::newRow("a path") << "../etc" << "";
    QTest::newRow("a negative number") << "-3" << "";
}

void TestCustomerSearch::cardFolderPath()
{
    QFETCH(QString, position);
    QFETCH(QString, folder);
    QCOMPARE(CardFolder::path(QStringLiteral("/opt/ostelio"), position), folder);
    // A trailing slash on the base gives the same folder, so no doubled separator appears.
    QCOMPARE(CardFolder::path(QStringLiteral("/opt/ostelio/"), position), folder);
}

// Runs the tests without a GUI application object. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestCustomerSearch)
#include "tst_customersearch.moc"
