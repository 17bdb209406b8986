/*
 * Runs the "codes" verb of the tool as a separate process and compares what it prints with the
 * lines CodeTables gives. Each list is expected exactly, one line each with a trailing newline,
 * exit code 0 and nothing on stderr. The municipality rows also check how a typed province code
 * maps to the list it prints. Refused arguments must give exit code 2, an empty stdout and a
 * specific message.
 */
#include "tables/codetables.h"

#include "support/toolrun.h"

#include <QTest>

// ostelio-tool codes, run as a separate program: each list's lines exactly
// as the pick lists show them.
class TestCodesVerb : public QObject
{
    Q_OBJECT

private:
    static ToolRun tool(const QStringList &arguments)
    {
        // Every call puts the verb before the arguments, so the data rows list only what follows
        // it.
        return runTool(QStringList{QStringLiteral("codes")} + arguments);
    }

    // Every line ends in '\n', the last one included; an empty list gives a lone "\n".
    static QString joined(const QStringList &lines) { return lines.join(QLatin1Char('\n')) + QLatin1Char('\n'); }

private slots:
    void fixedLists_data();
    void fixedLists();
    void provinces();
    void municipalities_data();
    void municipalities();
    void refused_data();
    void refused();
};

void TestCodesVerb::fixedLists_data()
{
    QTest::addColumn<QString>("list");
    // The table is carried as an int and cast back to the enum where it is used.
    QTest::addColumn<int>("table");
    QTest::newRow("types") << "types" << int(CodeTables::Table::GuestTypes);
    QTest::newRow("documents") << "documents" << int(CodeTables::Table::Documents);
    QTest::newRow("states") << "states" << int(CodeTables::Table::States);
}

void TestCodesVerb::fixedLists()
{
    QFETCH(QString, list);
    QFETCH(int, table);
    const ToolRun r = tool({list});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, joined(CodeTables::lines(CodeTables::Table(table))));
    QVERIFY(r.err.isEmpty());
}

// The provinces as code, label and list.
void TestCodesVerb::provinces()
{
    const ToolRun r = tool({QStringLiteral("provinces")});
    QCOMPARE(r.code, 0);
    QStringList expected;
    for (const CodeTables::Province &p : CodeTables::provinces())
        expected.append(p.code + QLatin1Char('\t') + p.label + QLatin1Char('\t') + p.list);
    QCOMPARE(r.out, joined(expected));
    // This spot check ties one province to a list under a different code.
    QVERIFY(r.out.contains(QStringLiteral("PU\tPesaro-Urbino (Marche).\tPS\n")));
}

void TestCodesVerb::municipalities_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("code");
    QTest::newRow("the largest list") << "MI" << "MI";
    QTest::newRow("the smallest list") << "ZA" << "ZA";
    QTest::newRow("rows of other provinces") << "OT" << "OT";
    // Typing "PU" must print the municipalities listed under "PS".
    QTest::newRow("PU lists PS") << "PU" << "PS";
    // The province code is accepted in lower case.
    QTest::newRow("lower case") << "mi" << "MI";
}

void TestCodesVerb::municipalities()
{
    QFETCH(QString, typed);
    QFETCH(QString, code);
    const ToolRun r = tool({QStringLiteral("municipalities"), typed});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, joined(CodeTables::municipalityLines(code)));
}

void TestCodesVerb::refused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("no list") << QStringList() << "usage:";
    QTest::newRow("unknown list") << QStringList{"towns"} << "usage:";
    QTest::newRow("no province") << QStringList{"municipalities"} << "usage:";
    QTest::newRow("unknown province") << QStringList{"municipalities", "XX"} << "XX: not a province code";
    // A list that takes no province refuses one.
    QTest::newRow("a province for states") << QStringList{"states", "MI"} << "usage:";
}

void TestCodesVerb::refused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const ToolRun r = tool(arguments);
    // Every refusal must exit with 2, print nothing on stdout and carry the expected message on
    // stderr.
    QCOMPARE(r.code, 2);
    QVERIFY(r.out.isEmpty());
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
}

QTEST_MAIN(TestCodesVerb)
#include "tst_codesverb.moc"
