/*
 * Runs the guest "search" and "flagged" verbs of the tool as a separate process. They read a
 * register that initTestCase builds once in a temporary folder, and their stdout is compared
 * exactly, including the padded columns and the count line. Search criteria are given as
 * FIELD=TEXT. Each refused row swaps its placeholders for real paths and then expects exit code 2,
 * an empty stdout and a given message. It also checks that a missing register is not created.
 */
#include "../customers/cardfixture.h"

#include "support/toolrun.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// The guest search and the flagged list of ostelio-tool, run as a separate
// program: the lines and the count line exactly as the screens show them.
class TestCustomerVerbs : public QObject
{
    Q_OBJECT

private:
    // The temporary folder holding the register, alive for the whole test case.
    QTemporaryDir m_dir;
    QString m_register;

private slots:
    void initTestCase();
    void search();
    void flagged();
    void refused_data();
    void refused();
};

void TestCustomerVerbs::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The register carries the file name that the missing-register messages are expected to
    // mention.
    m_register = m_dir.filePath(QStringLiteral("Clienti.pro"));
    // Three cards, two flagged with "Sì". The surnames share "ross" in mixed cases, so the search
    // rows have to narrow the match.
    appendCards(m_register,
                {
                    card({{"Cognome", "Rossi"}, {"Nome", "Mario"}, {"Cellulare", "333 1234567"},
                          {"Tipologia", "Doppia"}, {"Note", "Vista mare"}, {"Questioni", "Chiamare a maggio"},
                          {"Segnala", "Sì"}}),
                    card({{"Cognome", "Grossi"}, {"Nome", "Anna"}, {"Tipologia", "Singola"}, {"Segnala", "No"}}),
                    card({{"Cognome", "Rossetti"}, {"Nome", "Irene"}, {"CodFisc", "RSSRNI90C41F205Z"},
                          {"Tipologia", "Matrimoniale"}, {"Note", "Città: Forlì"}, {"Segnala", "Sì"}}),
                });
}

void TestCustomerVerbs::search()
{
    // "ross" matches all three surnames, whatever the case. The type criterion, given in capitals,
    // leaves the one "Doppia" card.
    ToolRun r = runTool({"search", m_register, "Cognome=ross", "Tipologia=DOPPIA"});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, QStringLiteral("Rossi Mario                     Cel. 333 1234567           C.F.                   "
                                   "Note: Vista mare\n"
                                   "Il presente riepilogo contiene 1 schede.\n"));
    // Accented text given on the command line is matched as the screen's.
    r = runTool({"search", m_register, "Note=città", "Cognome=   "});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, QStringLiteral("Rossetti Irene                  Cel.                       C.F. RSSRNI90C41F205Z  "
                                   "Note: Città: Forlì\n"
                                   "Il presente riepilogo contiene 1 schede.\n"));
    r = runTool({"search", m_register});
    QCOMPARE(r.code, 0);
    // With no criteria all 3 cards are listed, and the count line makes a fourth line.
    QCOMPARE(r.out.count(QLatin1Char('\n')), 4);
    QVERIFY(r.out.endsWith(QStringLiteral("Il presente riepilogo contiene 3 schede.\n")));
}

void TestCustomerVerbs::flagged()
{
    // Only the two flagged cards appear, each with its issues text. An empty one still prints
    // "Questioni: ", and no count line follows.
    const ToolRun r = runTool({"flagged", m_register});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, QStringLiteral("Rossi Mario                     Cel. 333 1234567           C.F.                   "
                                   "Questioni: Chiamare a maggio\n"
                                   "Rossetti Irene                  Cel.                       C.F. RSSRNI90C41F205Z  "
                                   "Questioni: \n"));
    QVERIFY(r.err.isEmpty());
}

void TestCustomerVerbs::refused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // The phone field is not accepted as a search criterion.
    QTest::newRow("a field the search has not")
        << QStringList{"search", "REGISTER", "Cellulare=333"} << QStringLiteral("expected FIELD=TEXT");
    QTest::newRow("a criterion given twice")
        << QStringList{"search", "REGISTER", "Nome=a", "Nome=b"} << QStringLiteral("given twice");
    QTest::newRow("search of a missing register")
        << QStringList{"search", "MISSING"} << QStringLiteral("Clienti.pro");
    QTest::newRow("flagged of a missing register") << QStringList{"flagged", "MISSING"} << QStringLiteral("Clienti.pro");
    // This path exists nowhere, and the expected message is still the kind-of-file refusal.
    QTest::newRow("flagged of another kind of file")
        << QStringList{"flagged", "2024.ric"} << QStringLiteral("not a guest register");
}

void TestCustomerVerbs::refused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    // A fresh empty folder for each row guarantees the MISSING path does not exist.
    QTemporaryDir empty;
    // The data rows use the placeholders REGISTER and MISSING, which are swapped here for the real
    // register and a path that does not exist.
    for (QString &argument : arguments) {
        if (argument == u"REGISTER")
            argument = m_register;
        else if (argument == u"MISSING")
            argument = empty.filePath(QStringLiteral("Clienti.pro"));
    }
    const ToolRun r = runTool(arguments);
    QCOMPARE(r.code, 2);
    QVERIFY(r.out.isEmpty());
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    // The tool creates nothing: a missing register stays missing.
    QVERIFY(!QFile::exists(empty.filePath(QStringLiteral("Clienti.pro"))));
}

QTEST_GUILESS_MAIN(TestCustomerVerbs)
#include "tst_customerverbs.moc"
