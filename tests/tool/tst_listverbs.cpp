/*
 * Runs the search and summary verbs of ostelio-tool as a child process and checks their exact
 * stdout, stderr and exit codes. Every slot goes through tool(), which starts the program at the
 * OSTELIO_TOOL path, waits up to 30 seconds and decodes both streams as UTF-8. initTestCase writes
 * a three-receipt archive once, and search, summary and refused all read it.
 * summaryWithUnreadableFigures builds its own archive. The exit codes the tests expect are 0 for a
 * result, 1 for a summary listed without totals, and 2 for a refused command with an empty stdout.
 */
#include "../receipts/receiptfixture.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The search and summary verbs of ostelio-tool, run as a separate program.
class TestListVerbs : public QObject
{
    Q_OBJECT

private:
    // Holds every archive the tests create, and every path they expect to stay absent; all of it
    // is removed with the test object.
    QTemporaryDir m_dir;
    // Path of 2016.ric. It is filled by initTestCase, so the other slots must run after it.
    QString m_archive;

    struct Run
    {
        // Only a default; tool always overwrites it with the process's exit code.
        int code = -1;
        QString out;
        QString err;
    };

    Run tool(const QStringList &arguments)
    {
        QProcess p;
        p.start(QStringLiteral(OSTELIO_TOOL), arguments);
        p.waitForFinished(30000);
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }

private slots:
    void initTestCase();
    void search();
    void summary();
    void refused_data();
    void refused();
    void summaryWithUnreadableFigures();
};

void TestListVerbs::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_archive = m_dir.filePath(QStringLiteral("2016.ric"));
    // Receipts 1 and 2 fall in March 2016 and receipt 3 in April. Receipts 1 and 3 share room 12.
    // Receipt 3 has no Saldata and carries the only nonzero deposit and tax, so the monthly and
    // annual totals differ.
    appendReceipts(m_archive, {
                                  receipt({{"NumRic", "1"}, {"Data", "15/03/2016"}, {"Cliente", "Rossi Mario"},
                                           {"Camera", "12"}, {"TotCorrispettivi", "10,50"}, {"Acconti", "0,00"},
                                           {"TotTassa", "0,00"}, {"Totale", "10,50"}, {"Saldata", "No"}}),
                                  receipt({{"NumRic", "2"}, {"Data", "20/03/2016"}, {"Cliente", "ROSSINI Società"},
                                           {"Camera", "7"}, {"TotCorrispettivi", "2,00"}, {"Acconti", "0,00"},
                                           {"TotTassa", "0,00"}, {"Totale", "2,00"}, {"Saldata", "Sì"}}),
                                  receipt({{"NumRic", "3"}, {"Data", "01/04/2016"}, {"Cliente", "Bianchi"},
                                           {"Camera", "12"}, {"TotCorrispettivi", "5,00"}, {"Acconti", "1,00"},
                                           {"TotTassa", "2,00"}, {"Totale", "6,00"}}),
                              });
}

void TestListVerbs::search()
{
    // "ross" matches both "Rossi Mario" and "ROSSINI Società" but not "Bianchi", so the match is a
    // case-insensitive substring. The output is one padded line per match, then the count.
    Run r = tool({"search", m_archive, "Cliente=ross"});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, QStringLiteral(
        "Ric. n. 1                 Data: 15/03/2016  Rossi Mario                       C.F.                   Da:             A:             Totale: € 10,50\n"
        "Ric. n. 2                 Data: 20/03/2016  ROSSINI Società                   C.F.                   Da:             A:             Totale: € 2,00\n"
        "Il presente riepilogo contiene 2 schede.\n"));

    // All criteria must hold. "/03/2016" keeps receipts 1 and 2, and room 12 leaves only receipt
    // 1, so there are two newlines: one receipt line plus the count line.
    r = tool({"search", m_archive, "Data=/03/2016", "Camera=12"});
    QCOMPARE(r.out.count(u'\n'), 2);
    QVERIFY(r.out.endsWith(QStringLiteral("Il presente riepilogo contiene 1 schede.\n")));

    // The stored "Società" differs in the case of its first letter, and the accented à must still
    // match.
    r = tool({"search", m_archive, "Cliente=società"});
    QVERIFY(r.out.endsWith(QStringLiteral("contiene 1 schede.\n")));

    // With no criteria, or a criterion whose value is only spaces, nothing is filtered and all
    // three receipts are counted.
    r = tool({"search", m_archive});
    QVERIFY(r.out.endsWith(QStringLiteral("contiene 3 schede.\n")));
    r = tool({"search", m_archive, "Note=  "});
    QVERIFY(r.out.endsWith(QStringLiteral("contiene 3 schede.\n")));
}

void TestListVerbs::summary()
{
    // March holds receipts 1 and 2: 10,50 + 2,00 = 12,50 in corrispettivi. Deposits and tax are
    // zero, so the amount settled equals that sum.
    Run r = tool({"summary", m_archive, "2016", "--month", "3"});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, QStringLiteral(
        "Tipologia riepilogo: Ricevute emesse nel mese di marzo 2016\n"
        "Ric. n. 1                 Data: 15/03/2016  Rossi Mario                       C.F.                   Da:             A:             Tot. corr. € 10,50\n"
        "Ric. n. 2                 Data: 20/03/2016  ROSSINI Società                   C.F.                   Da:             A:             Tot. corr. € 2,00\n"
        "Il presente riepilogo contiene 2 ricevute.\n"
        "TOTALE CORRISPETTIVI: € 12,50\n"
        "Acconti: € 0,00\n"
        "Totale tassa soggiorno: € 0,00\n"
        "Totale saldato: € 12,50\n"));

    // The first quarter ends in March, so April's receipt 3 drops out and 2 remain.
    r = tool({"summary", m_archive, "2016", "--quarter", "1"});
    QVERIFY(r.out.startsWith(QStringLiteral("Tipologia riepilogo: Ricevute emesse nel trimestre di gennaio, febbraio, marzo 2016\n")));
    QVERIFY(r.out.contains(QStringLiteral("contiene 2 ricevute.\n")));

    // The annual totals are 10,50 + 2,00 + 5,00 = 17,50 in corrispettivi, and 17,50 + 2,00 tax −
    // 1,00 deposit = 18,50 settled. The settled figure equals the sum of the Totale fields, 10,50
    // + 2,00 + 6,00.
    r = tool({"summary", m_archive, "2016", "--annual"});
    QVERIFY(r.out.contains(QStringLiteral("contiene 3 ricevute.\nTOTALE CORRISPETTIVI: € 17,50\nAcconti: € 1,00\n"
                                          "Totale tassa soggiorno: € 2,00\nTotale saldato: € 18,50\n")));

    // A year with no receipts is not an error: the exit code is 0, the count is 0 and the totals
    // are 0,00.
    r = tool({"summary", m_archive, "2017", "--annual"});
    QCOMPARE(r.code, 0);
    QVERIFY(r.out.contains(QStringLiteral("contiene 0 ricevute.\nTOTALE CORRISPETTIVI: € 0,00\n")));
}

void TestListVerbs::refused_data()
{
    QTest::addColumn<QStringList>("arguments");
    // True for rows whose archive does not exist beforehand; refused then checks that the tool did
    // not create it.
    QTest::addColumn<bool>("createsNothing");
    QTest::newRow("field not searched") << QStringList{"search", "@", "Ditta=x"} << false;
    QTest::newRow("unknown field") << QStringList{"search", "@", "Nome=x"} << false;
    QTest::newRow("no equals sign") << QStringList{"search", "@", "Cliente"} << false;
    QTest::newRow("field twice") << QStringList{"search", "@", "Cliente=a", "Cliente=b"} << false;
    QTest::newRow("month out of range") << QStringList{"summary", "@", "2016", "--month", "13"} << false;
    QTest::newRow("quarter not a number") << QStringList{"summary", "@", "2016", "--quarter", "x"} << false;
    QTest::newRow("no period") << QStringList{"summary", "@", "2016"} << false;
    QTest::newRow("annual with a number") << QStringList{"summary", "@", "2016", "--annual", "1"} << false;
    QTest::newRow("not an archive") << QStringList{"search", "Clienti.txt"} << false;
    QTest::newRow("missing archive, search") << QStringList{"search", "2099.ric"} << true;
    QTest::newRow("missing archive, summary") << QStringList{"summary", "2098.ric", "2098", "--annual"} << true;
}

void TestListVerbs::refused()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, createsNothing);
    // "@" stands for the shared archive. Any other name is placed inside the temporary directory,
    // so a missing file stays missing.
    if (arguments.at(1) == u"@")
        arguments[1] = m_archive;
    else
        arguments[1] = m_dir.filePath(arguments.at(1));
    const Run r = tool(arguments);
    // Every refusal exits with 2, leaves stdout empty and explains itself on stderr.
    QCOMPARE(r.code, 2);
    QVERIFY(r.out.isEmpty());
    QVERIFY(!r.err.isEmpty());
    if (createsNothing)
        QVERIFY(!QFile::exists(arguments.at(1)));
}

void TestListVerbs::summaryWithUnreadableFigures()
{
    // A separate file, so the shared archive keeps only readable figures.
    const QString path = m_dir.filePath(QStringLiteral("2020.ric"));
    // Receipt 2 has an amount "x" and a two-digit year. Receipt 3 has 31/02/2020, a day February
    // never has, and no figures at all.
    appendReceipts(path, {receipt({{"NumRic", "1"}, {"Data", "15/03/2020"}, {"Cliente", "A"},
                                   {"TotCorrispettivi", "4,00"}, {"Acconti", "0,00"}, {"TotTassa", "0,00"},
                                   {"Totale", "4,00"}}),
                          receipt({{"NumRic", "2"}, {"Data", "16/03/20"}, {"Cliente", "B"},
                                   {"TotCorrispettivi", "x"}, {"Acconti", "0,00"}, {"TotTassa", "0,00"},
                                   {"Totale", "4,00"}}),
                          receipt({{"NumRic", "3"}, {"Data", "31/02/2020"}, {"Cliente", "C"}})});
    const Run r = tool({"summary", path, "2020", "--annual"});
    // Exit 1 rather than 2: the listing is printed, but the totals are withheld.
    QCOMPARE(r.code, 1);
    // As the screen: every receipt of the period listed and counted, no total.
    QCOMPARE(r.out.count(QStringLiteral("Ric. n. ")), 2);
    QVERIFY(r.out.contains(QStringLiteral("Il presente riepilogo contiene 2 ricevute.\n"
                                          "TOTALE CORRISPETTIVI: non disponibile\n"
                                          "Acconti: non disponibile\n")));
    // There is one stderr line per unreadable value, giving its position and NumRic, then a final
    // line saying no totals are given.
    QCOMPARE(r.err, QStringLiteral(
        "ostelio-tool: position 2 (receipt \"2\"), TotCorrispettivi: \"x\" cannot be read as an amount\n"
        "ostelio-tool: position 3 (receipt \"3\"), Data: \"31/02/2020\" cannot be read as a date\n"
        "ostelio-tool: the summary gives no totals\n"));
}

QTEST_GUILESS_MAIN(TestListVerbs)
#include "tst_listverbs.moc"
