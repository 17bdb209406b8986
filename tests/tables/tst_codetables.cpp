/*
 * Checks the code tables against the tab-separated data files they come from, and checks how a
 * picked line is split and written into a card's controls. readRows loads a data file into rows,
 * and expectedLine rebuilds from a row the fixed-width line a list should show, so
 * CodeTables::lines and CodeTables::municipalityLines are compared with lines derived separately
 * from the files. The province tests cover labels, PU sharing PS's rows and codes that match
 * nothing. The split tests take lines apart into code, name and province, and pairs flattens
 * CodePicks::assignments into one "control=text|..." string so a whole result compares at once.
 */
#include "support/filebytes.h"
#include "tables/codepicks.h"
#include "tables/codetables.h"

#include <QTest>

using CodeTables::Table;

namespace {

// The rows of a data file, split at the tabs.
QList<QStringList> readRows(const char *file)
{
    QList<QStringList> rows;
    // The directory comes from the OSTELIO_CODES_DIR macro, which the build must define as a
    // string literal; the file name is joined after a slash.
    const QByteArray bytes = readFileBytes(QStringLiteral(OSTELIO_CODES_DIR "/") + QString::fromLatin1(file));
    for (const QByteArray &line : bytes.split('\n')) {
        // Empty lines are skipped, so a trailing newline adds no row; each line is decoded as
        // UTF-8 before splitting, so accented names such as Forlì compare equal to the tables'
        // strings.
        if (!line.isEmpty())
            rows.append(QString::fromUtf8(line).split(QLatin1Char('\t')));
    }
    return rows;
}

// A line as the lists show it, built from a data row: the code, "  -  ", the
// name padded to its column, in the documents table with one blank less per
// apostrophe.
QString expectedLine(const QString &code, const QString &name, int width, bool apostrophesShorten = false)
{
    // leftJustified pads but never cuts, so a name longer than its column stays whole. Example: in
    // documents with width 29, CERTIFICATO D'IDENTITA' has 23 characters and two apostrophes, so
    // it is padded to 27, leaving four trailing blanks.
    const int pad = width - (apostrophesShorten ? int(name.count(QLatin1Char('\''))) : 0);
    return code + QStringLiteral("  -  ") + name.leftJustified(pad, QLatin1Char(' '));
}

// Joins the assignments in their given order as control=text separated by '|'; no assignments give
// the empty string that the data rows use for "writes nothing".
QString pairs(const QList<CodePicks::Assignment> &assignments)
{
    QStringList out;
    for (const CodePicks::Assignment &a : assignments)
        out.append(a.control + QLatin1Char('=') + a.text);
    return out.join(QLatin1Char('|'));
}

} // namespace

// Registers Table with the meta-type system so QTest::addColumn and QFETCH can carry it in data
// rows.
Q_DECLARE_METATYPE(CodeTables::Table)

class TestCodeTables : public QObject
{
    Q_OBJECT

private slots:
    void linesMatchDataFiles_data();
    void linesMatchDataFiles();
    void municipalitiesMatchDataFiles();
    void provinceLists_data();
    void provinceLists();
    void split_data();
    void split();
    void assignments_data();
    void assignments();
};

void TestCodeTables::linesMatchDataFiles_data()
{
    QTest::addColumn<CodeTables::Table>("table");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("lineLength");

    // lineLength is the code's length, five for the separator and the name width: 2 + 5 + 14 = 21,
    // 5 + 5 + 29 = 39 and 9 + 5 + 40 = 54.
    QTest::newRow("guest types") << Table::GuestTypes << "guest_types.tsv" << 5 << 14 << 21;
    QTest::newRow("documents") << Table::Documents << "documents.tsv" << 95 << 29 << 39;
    QTest::newRow("states") << Table::States << "states.tsv" << 287 << 40 << 54;
}

void TestCodeTables::linesMatchDataFiles()
{
    QFETCH(CodeTables::Table, table);
    QFETCH(QString, file);
    QFETCH(int, rows);
    QFETCH(int, width);
    QFETCH(int, lineLength);

    const QList<QStringList> data = readRows(file.toLatin1().constData());
    QCOMPARE(data.size(), rows);
    QStringList expected;
    for (const QStringList &row : data)
        expected.append(expectedLine(row.at(0), row.at(1), width, table == Table::Documents));

    const QStringList lines = CodeTables::lines(table);
    QCOMPARE(lines, expected);
    // Adding back one per apostrophe brings every documents line to the common length: the CERID
    // line has 5 + 5 + 27 = 37 characters and two apostrophes, giving 39.
    for (const QString &line : lines) {
        const int apostrophes = table == Table::Documents ? int(line.count(QLatin1Char('\''))) : 0;
        QCOMPARE(line.size() + apostrophes, lineLength);
    }
}

// Every province of the selector lists the rows of its list, in the files'
// order, with its label; PU lists the rows of PS.
void TestCodeTables::municipalitiesMatchDataFiles()
{
    const QList<QStringList> rows = readRows("municipalities.tsv");
    // 11183 rows in 114 distinct lists, against 115 provinces offered below, so one list is shown
    // under two province codes.
    QCOMPARE(rows.size(), 11183);
    QHash<QString, QStringList> byList;
    QStringList listOrder;
    // Column 0 names the list a row belongs to and columns 1 to 3 hold code, name and province;
    // listOrder records each list once, at its first row.
    for (const QStringList &row : rows) {
        if (!byList.contains(row.at(0)))
            listOrder.append(row.at(0));
        // A municipality line is the code, the name padded to 38, then the separator and the
        // province code: 9 + 5 + 38 + 5 + 2 = 59, the length checked below.
        byList[row.at(0)].append(expectedLine(row.at(1), row.at(2), 38) + QStringLiteral("  -  ") + row.at(3));
    }
    QCOMPARE(listOrder.size(), 114);

    const QList<QStringList> provinces = readRows("provinces.tsv");
    QCOMPARE(provinces.size(), 115);
    const QList<CodeTables::Province> offered = CodeTables::provinces();
    QCOMPARE(offered.size(), provinces.size());
    int listed = 0;
    // The columns of provinces.tsv are code, label and list name, and the offered provinces must
    // follow the file's order.
    for (int i = 0; i < provinces.size(); ++i) {
        const QString &code = provinces.at(i).at(0);
        QCOMPARE(offered.at(i).code, code);
        QCOMPARE(offered.at(i).label, provinces.at(i).at(1));
        QCOMPARE(offered.at(i).list, provinces.at(i).at(2));
        QCOMPARE(CodeTables::provinceLabel(code), provinces.at(i).at(1));

        const QStringList expected = byList.value(provinces.at(i).at(2));
        const QStringList lines = CodeTables::municipalityLines(code);
        // QVERIFY2 reports the province code, so a mismatch names the province whose list differs.
        QVERIFY2(lines.size() == expected.size(), qPrintable(code));
        QVERIFY2(lines.first() == expected.first() && lines.last() == expected.last(), qPrintable(code));
        QVERIFY2(lines == expected, qPrintable(code));
        for (const QString &line : lines)
            QVERIFY2(line.size() == 59, qPrintable(line));
        // PU shows PS's rows again, so it is left out; the line counts of the remaining provinces
        // must add up to the row count of the whole file.
        if (code != u"PU")
            listed += int(lines.size());
    }
    QCOMPARE(listed, rows.size());
}

void TestCodeTables::provinceLists_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("contains");
    QTest::addColumn<QString>("label");

    // BUDONI carries the code NU yet is expected in OT's list, so a list may show municipalities
    // of another province code.
    const QString budoni = QStringLiteral("420091014  -  BUDONI                                  -  NU");
    QTest::newRow("MI, the largest") << "MI" << 447 << "" << "Milano (Lombardia).";
    QTest::newRow("TN") << "TN" << 416 << "" << "Trento (Trentino Alto Adige).";
    QTest::newRow("PO") << "PO" << 7 << "" << "Prato (Toscana).";
    QTest::newRow("ZA, a former province")
        << "ZA" << 2 << "450502502  -  ZARA                                    -  ZA" << "Zara (Croazia).";
    QTest::newRow("OT shows rows of NU") << "OT" << 26 << budoni << "Olbia Tempio (Sardegna).";
    QTest::newRow("PS") << "PS" << 92 << "" << "Pesaro (Marche).";
    QTest::newRow("PU lists PS") << "PU" << 92 << "" << "Pesaro-Urbino (Marche).";
    QTest::newRow("FO with its accent") << "FO" << 55 << "" << "Forlì (Emilia-Romagna).";
    // Blanks around the code are ignored but the match is case-sensitive; lower-case, unknown and
    // empty codes each give no lines and an empty label.
    QTest::newRow("blanks around the code") << " MI " << 447 << "" << "Milano (Lombardia).";
    QTest::newRow("lower case is not a code") << "mi" << 0 << "" << "";
    QTest::newRow("unknown code") << "XX" << 0 << "" << "";
    QTest::newRow("no code") << "" << 0 << "" << "";
}

void TestCodeTables::provinceLists()
{
    QFETCH(QString, code);
    QFETCH(int, count);
    QFETCH(QString, contains);
    QFETCH(QString, label);

    const QStringList lines = CodeTables::municipalityLines(code);
    QCOMPARE(lines.size(), count);
    if (!contains.isEmpty())
        QVERIFY(lines.contains(contains));
    QCOMPARE(CodeTables::provinceLabel(code), label);
    // PU must give exactly PS's lines, each ending in the PS code rather than PU.
    if (code == u"PU") {
        QCOMPARE(lines, CodeTables::municipalityLines(QStringLiteral("PS")));
        for (const QString &line : lines)
            QVERIFY(line.endsWith(QStringLiteral("  -  PS")));
    }
    // Of ZA's two lines, LAGOSTA comes first and ZARA follows.
    if (code == u"ZA")
        QVERIFY(lines.first().contains(QStringLiteral("LAGOSTA")));
}

void TestCodeTables::split_data()
{
    QTest::addColumn<CodeTables::Table>("table");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("province");

    QTest::newRow("guest type") << Table::GuestTypes << "16  -  OSPITE SINGOLO" << "16" << "OSPITE SINGOLO" << "";
    // The padding after the name is trimmed off.
    QTest::newRow("padded guest type") << Table::GuestTypes << "20  -  MEMBRO GRUPPO " << "20" << "MEMBRO GRUPPO" << "";
    // The documents line is two blanks short for its two apostrophes; the name still comes back
    // whole.
    QTest::newRow("document two blanks short")
        << Table::Documents << "CERID  -  CERTIFICATO D'IDENTITA'    " << "CERID" << "CERTIFICATO D'IDENTITA'" << "";
    QTest::newRow("document filling its column")
        << Table::Documents << "PORM5  -  PORTO D'ARMI GUARDIE GIURATE" << "PORM5" << "PORTO D'ARMI GUARDIE GIURATE"
        << "";
    // ITALIA is expected as the first state line.
    QTest::newRow("state") << Table::States << CodeTables::lines(Table::States).first() << "100000100" << "ITALIA" << "";
    // Lines built by CodeTables::line must split back into the same code and name.
    QTest::newRow("state with an apostrophe")
        << Table::States << CodeTables::line(Table::States, "100000536", "STATI UNITI D'AMERICA") << "100000536"
        << "STATI UNITI D'AMERICA" << "";
    // A 38-character name fills its column, so the name runs straight into the province separator.
    QTest::newRow("municipality of 38 characters")
        << Table::Municipalities << "402007501  -  CHALLANT SAINT ANSELME ET CHALLANT SAI  -  AO" << "402007501"
        << "CHALLANT SAINT ANSELME ET CHALLANT SAI" << "AO";
    QTest::newRow("municipality of another province")
        << Table::Municipalities << "420091014  -  BUDONI                                  -  NU" << "420091014"
        << "BUDONI" << "NU";
    // An empty line gives empty code, name and province.
    QTest::newRow("no line") << Table::Municipalities << "" << "" << "" << "";
}

void TestCodeTables::split()
{
    QFETCH(CodeTables::Table, table);
    QFETCH(QString, line);
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QString, province);

    const CodeTables::Picked picked = CodeTables::split(table, line);
    QCOMPARE(picked.code, code);
    QCOMPARE(picked.name, name);
    QCOMPARE(picked.province, province);
}

void TestCodeTables::assignments_data()
{
    QTest::addColumn<CodeTables::Table>("table");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("written");

    // Built with CodeTables::line so the state line carries the table's own padding.
    const QString state = CodeTables::line(Table::States, "100000215", "FRANCIA");
    const QString budoni = QStringLiteral("420091014  -  BUDONI                                  -  NU");
    QTest::newRow("guest type") << Table::GuestTypes << "clienti_tipo" << "16  -  OSPITE SINGOLO"
                                << "txtCodTipo=16|txtTipo=OSPITE SINGOLO";
    QTest::newRow("document") << Table::Documents << "clienti_tipodoc" << "IDENT  -  CARTA DI IDENTITA'           "
                              << "txtCodTipoDoc=IDENT|txtTipoDoc=CARTA DI IDENTITA'";
    QTest::newRow("state of birth") << Table::States << "clienti_statonasc" << state
                                    << "txtCodStatoNasc=100000215|txtStatoNasc=FRANCIA";
    QTest::newRow("citizenship") << Table::States << "clienti_cittadinanza" << state
                                 << "txtCodCittadinanza=100000215|txtCittadinanza=FRANCIA";
    QTest::newRow("place of issue abroad") << Table::States << "clienti_luogoril" << state
                                           << "txtCodLuogoRil=100000215|txtLuogoRil=FRANCIA";
    // The municipality of birth also writes its province, into a third control.
    QTest::newRow("municipality of birth") << Table::Municipalities << "clienti_comunenasc" << budoni
                                           << "txtCodComuneNasc=420091014|txtComuneNasc=BUDONI|txtProvNasc=NU";
    // The same municipality taken as place of issue writes only code and name, with no province.
    QTest::newRow("place of issue in Italy") << Table::Municipalities << "clienti_luogoril" << budoni
                                             << "txtCodLuogoRil=420091014|txtLuogoRil=BUDONI";
    // Blanks around the token and the padding after the name are both dropped.
    QTest::newRow("token with blanks") << Table::GuestTypes << " clienti_tipo " << "17  -  CAPOFAMIGLIA  "
                                       << "txtCodTipo=17|txtTipo=CAPOFAMIGLIA";
    // A token of another list, an unknown token or an empty line gives no assignments.
    QTest::newRow("token of another list") << Table::States << "clienti_tipo" << state << "";
    QTest::newRow("municipality token in the states") << Table::States << "clienti_comunenasc" << state << "";
    QTest::newRow("unknown token") << Table::GuestTypes << "ricevute" << "16  -  OSPITE SINGOLO" << "";
    QTest::newRow("no line") << Table::GuestTypes << "clienti_tipo" << "" << "";
}

void TestCodeTables::assignments()
{
    QFETCH(CodeTables::Table, table);
    QFETCH(QString, token);
    QFETCH(QString, line);
    QFETCH(QString, written);

    QCOMPARE(pairs(CodePicks::assignments(table, token, line)), written);
}

// QTEST_MAIN supplies main and runs every private slot; the moc include is needed because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestCodeTables)
#include "tst_codetables.moc"
