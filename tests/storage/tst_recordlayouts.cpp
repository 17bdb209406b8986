/*
 * Checks the three record layouts against hard-coded tables and against the enum constants code
 * uses by name. Each data row of fields() is a field or a numbered line group. The test looks the
 * layout up by kind through recordLayouts and checks lookups by name and by control, expanding a
 * group into its numbered lines. Further tests check field counts and record sizes, and the
 * mapping from file names to layouts. The last test checks that RecordLayout's constructor throws
 * std::logic_error on faulty tables.
 */
#include "storage/customerlayout.h"
#include "storage/layouts.h"
#include "storage/pricelistlayout.h"
#include "storage/receiptlayout.h"

#include <QTest>

#include <stdexcept>

// The three record layouts against the stored format, row by row as the
// archives of existing installations hold them: every field's number, name,
// capacity, offset, screen control and kind, and the numbered line groups.
class TstRecordLayouts : public QObject
{
    Q_OBJECT
private slots:
    void fields_data();
    void fields();
    void layoutsAreComplete_data();
    void layoutsAreComplete();
    void fieldIndexesNameTheirFields();
    void layoutOfAFile_data();
    void layoutOfAFile();
    void faultyTablesAreRefused_data();
    void faultyTablesAreRefused();
};

namespace {

// Linear search over recordLayouts by kind. It returns nullptr when no layout has that kind, which
// callers catch with QVERIFY.
const RecordLayout *layoutOf(const QString &kind)
{
    for (const RecordLayout *layout : recordLayouts()) {
        if (layout->kind() == kind)
            return layout;
    }
    return nullptr;
}

using K = FieldKind;

// One row of a stored-format table: a field, or a group of 'lines' numbered
// fields of equal capacity one after another (name and control then end
// before the two-digit number).
struct Row
{
    int number; // 1-based, of the first field of the row
    const char *name;
    int capacity;
    // Byte offset of the first line's length byte; later lines follow every capacity + 1 bytes.
    int offset;
    const char *control;
    FieldKind kind = K::Text;
    // 0 for a single field; otherwise the number of lines, each of them a field of its own.
    int lines = 0;
};

void addRows(const char *layout, std::initializer_list<Row> rows)
{
    for (const Row &r : rows) {
        // Tags rows as layout and name, for example receipt Desc; kind goes in as int because the
        // column is int.
        QTest::addRow("%s %s", layout, r.name) << QString::fromLatin1(layout) << r.number << QString::fromLatin1(r.name)
                                               << r.capacity << r.offset << QString::fromLatin1(r.control)
                                               << int(r.kind) << r.lines;
    }
}

} // namespace

void TstRecordLayouts::fields_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("lines");

    // Fields lie back to back, each taking its capacity plus one length byte. NumRic at 0 with
    // capacity 30 puts Data at 31, and the 30 Desc lines of 56 bytes from 910 put Prezzo at 2590.
    addRows("receipt", {
        {1, "NumRic", 30, 0, "txtNumRic"},
        {2, "Data", 20, 31, "txtData", K::Date},
        {3, "Ditta", 50, 52, "txtDitta"},
        {4, "ViaDitta", 50, 103, "txtViaDitta"},
        {5, "CapDitta", 12, 154, "txtCapDitta"},
        {6, "CittaDitta", 50, 167, "txtCittaDitta"},
        {7, "ProvDitta", 2, 218, "txtProvDitta", K::UpperCaseCode},
        {8, "IvaDitta", 30, 221, "txtIvaDitta"},
        {9, "CodFiscDitta", 30, 252, "txtCodFiscDitta", K::UpperCaseCode},
        {10, "Libero01", 50, 283, "txtLibero01"},
        {11, "Libero02", 50, 334, "txtLibero02"},
        {12, "Cliente", 50, 385, "txtCliente"},
        {13, "ViaCliente", 50, 436, "txtViaCliente"},
        {14, "CapCliente", 12, 487, "txtCapCliente"},
        {15, "CittaCliente", 50, 500, "txtCittaCliente"},
        {16, "ProvCliente", 2, 551, "txtProvCliente", K::UpperCaseCode},
        {17, "IvaCliente", 30, 554, "txtIvaCliente"},
        {18, "CodFiscCliente", 30, 585, "txtCodFiscCliente", K::UpperCaseCode},
        {19, "Camera", 20, 616, "txtCamera"},
        {20, "Arrivo", 10, 637, "txtArrivo", K::Date},
        {21, "Partenza", 10, 648, "txtPartenza", K::Date},
        {22, "Note", 250, 659, "txtNote"},
        {23, "Desc", 55, 910, "txtDesc", K::Text, 30},
        {53, "Prezzo", 10, 2590, "txtPrezzo", K::Amount, 30},
        {83, "TotCorrispettivi", 10, 2920, "txtTotCorrispettivi", K::Amount},
        {84, "Acconti", 10, 2931, "txtAcconti", K::Amount},
        {85, "Tassa", 10, 2942, "txtTassa", K::Amount},
        {86, "Giorni", 3, 2953, "txtGiorni", K::WholeNumber},
        {87, "TotTassa", 10, 2957, "txtTotTassa", K::Amount},
        {88, "Totale", 10, 2968, "txtTotale", K::Amount},
        {89, "Saldata", 2, 2979, "chkSaldata", K::YesNo},
    });

    // The 30 Data lines of 11 bytes from 1998 end at 2328, where Desc starts. 45 single fields and
    // five groups (30, 30, 30, 3, 3) give 141 fields.
    addRows("customer", {
        {1, "Cognome", 50, 0, "txtCognome"},
        {2, "Nome", 30, 51, "txtNome"},
        {3, "Sesso", 4, 82, "txtSesso"},
        {4, "CodSesso", 1, 87, "txtCodSesso", K::HiddenCode},
        {5, "CodFisc", 16, 89, "txtCodFisc", K::UpperCaseCode},
        {6, "Tipo", 50, 106, "txtTipo"},
        {7, "CodTipo", 2, 157, "txtCodTipo", K::HiddenCode},
        {8, "DataNasc", 10, 160, "txtDataNasc", K::Date},
        {9, "ComuneNasc", 40, 171, "txtComuneNasc"},
        {10, "CodComuneNasc", 9, 212, "txtCodComuneNasc", K::HiddenCode},
        {11, "ProvNasc", 2, 222, "txtProvNasc"},
        {12, "StatoNasc", 40, 225, "txtStatoNasc"},
        {13, "CodStatoNasc", 9, 266, "txtCodStatoNasc", K::HiddenCode},
        {14, "Cittadinanza", 40, 276, "txtCittadinanza"},
        {15, "CodCittadinanza", 9, 317, "txtCodCittadinanza", K::HiddenCode},
        {16, "Via", 80, 327, "txtVia"},
        {17, "Cap", 5, 408, "txtCap"},
        {18, "ComuneRes", 40, 414, "txtComuneRes"},
        {19, "ProvRes", 2, 455, "txtProvRes", K::UpperCaseCode},
        {20, "Iva", 11, 458, "txtIva", K::Digits},
        {21, "TipoDoc", 40, 470, "txtTipoDoc"},
        {22, "CodTipoDoc", 5, 511, "txtCodTipoDoc", K::HiddenCode},
        {23, "NumDoc", 20, 517, "txtNumDoc"},
        {24, "LuogoRil", 40, 538, "txtLuogoRil"},
        {25, "CodLuogoRil", 9, 579, "txtCodLuogoRil", K::HiddenCode},
        {26, "DataRil", 10, 589, "txtDataRil", K::Date},
        {27, "DataSca", 10, 600, "txtDataSca", K::Date},
        {28, "TelCasa", 20, 611, "txtTelCasa"},
        {29, "TelUff", 20, 632, "txtTelUff"},
        {30, "Cellulare", 20, 653, "txtCellulare"},
        {31, "Fax", 20, 674, "txtFax"},
        {32, "Email", 50, 695, "txtEmail", K::Email},
        {33, "Carta", 50, 746, "txtCarta", K::Digits},
        {34, "ScadeCarta", 10, 797, "txtScadeCarta"},
        {35, "Iban", 27, 808, "txtIban", K::UpperCaseCode},
        {36, "Intestatario", 120, 836, "txtIntestatario"},
        {37, "Tariffa", 50, 957, "txtTariffa"},
        {38, "Tipologia", 50, 1008, "txtTipologia"},
        {39, "Formula", 50, 1059, "txtFormula"},
        {40, "Supplementi", 120, 1110, "txtSupplementi"},
        {41, "Servizi", 250, 1231, "txtServizi"},
        {42, "Note", 250, 1482, "txtNote"},
        {43, "Questioni", 250, 1733, "txtQuestioni"},
        {44, "Acconto", 10, 1984, "txtAcconto", K::Amount},
        {45, "Segnala", 2, 1995, "chkSegnala", K::YesNo},
        {46, "Data", 10, 1998, "txtData", K::Date, 30},
        {76, "Desc", 55, 2328, "txtDesc", K::Text, 30},
        {106, "Prezzo", 10, 4008, "txtPrezzo", K::Amount, 30},
        {136, "File", 250, 4338, "lblFile", K::Attachment, 3},
        {139, "DescFile", 250, 5091, "lblDesc", K::Attachment, 3},
    });

    // File's three lines of 251 bytes from 1860 end at 2613, where the Desc group of attachment
    // descriptions starts; Desc's three lines end at 3366.
    addRows("pricelist", {
        {1, "Descrizione", 55, 0, "txtDescrizione"},
        {2, "Prezzo", 10, 56, "txtPrezzo", K::Amount},
        {3, "Tipologia", 50, 67, "txtTipologia"},
        {4, "Tempi", 250, 118, "txtTempi"},
        {5, "Supplementi", 250, 369, "txtSupplementi"},
        {6, "Personale", 250, 620, "txtPersonale"},
        {7, "Note", 250, 871, "txtNote"},
        {8, "Marca", 50, 1122, "txtMarca"},
        {9, "Collocazione", 120, 1173, "txtCollocazione"},
        {10, "Giacenza", 15, 1294, "txtGiacenza", K::WholeNumber},
        {11, "Sottoscorta", 15, 1310, "txtSottoscorta", K::WholeNumber},
        {12, "Costo", 15, 1326, "txtCosto", K::Amount},
        {13, "Valore", 15, 1342, "txtValore", K::Amount},
        {14, "Fornitore", 250, 1358, "txtFornitore"},
        {15, "Ordine", 250, 1609, "txtOrdine"},
        {16, "File", 250, 1860, "lblFile", K::Attachment, 3},
        {19, "Desc", 250, 2613, "lblDesc", K::Attachment, 3},
    });
}

void TstRecordLayouts::fields()
{
    QFETCH(QString, layout);
    QFETCH(int, number);
    QFETCH(QString, name);
    QFETCH(int, capacity);
    QFETCH(int, offset);
    QFETCH(QString, control);
    QFETCH(int, kind);
    QFETCH(int, lines);
    const RecordLayout *l = layoutOf(layout);
    QVERIFY(l);

    // A row of its own, or each line of a group at its place.
    const int count = lines == 0 ? 1 : lines;
    for (int line = 1; line <= count; ++line) {
        const QString fieldName = lines == 0 ? name : lineName(name, line);
        const QString controlName = lines == 0 ? control : lineName(control, line);
        const int index = number - 1 + line - 1;
        QCOMPARE(l->indexOf(fieldName), index);
        const Field &f = l->field(index);
        QCOMPARE(f.name, fieldName);
        QCOMPARE(f.capacity, capacity);
        QCOMPARE(f.offset, offset + (capacity + 1) * (line - 1));
        QCOMPARE(f.control, controlName);
        QCOMPARE(l->indexOfControl(controlName), index);
        QCOMPARE(int(f.kind), kind);
        // line is 0 for a single field, and 1-based within a group.
        QCOMPARE(f.line, lines == 0 ? 0 : line);
        if (lines > 0)
            QCOMPARE(l->lineField(name, line), index);
    }
    // A single field belongs to no group, marked -1.
    if (lines == 0) {
        QCOMPARE(l->field(number - 1).group, -1);
        return;
    }
    // The group takes the row's name as prefix and its control as controlPrefix, and starts at the
    // first line's index.
    const LineGroup *group = l->lineGroup(name);
    QVERIFY(group);
    QCOMPARE(group->controlPrefix, control);
    QCOMPARE(group->first, number - 1);
    QCOMPARE(group->count, lines);
    QCOMPARE(int(group->kind), kind);
    // Line numbers outside 1 to lines give -1.
    QCOMPARE(l->lineField(name, 0), -1);
    QCOMPARE(l->lineField(name, lines + 1), -1);
}

void TstRecordLayouts::layoutsAreComplete_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("fieldCount");
    QTest::addColumn<int>("recordSize");
    QTest::addColumn<QStringList>("groups");

    // Receipt: 22 single fields, two groups of 30 and 7 totals make 89.
    QTest::newRow("receipt") << "receipt" << 89 << 2982 << QStringList{"Desc", "Prezzo"};
    QTest::newRow("customer") << "customer" << 141 << 5844 << QStringList{"Data", "Desc", "Prezzo", "File", "DescFile"};
    QTest::newRow("pricelist") << "pricelist" << 21 << 3366 << QStringList{"File", "Desc"};
}

void TstRecordLayouts::layoutsAreComplete()
{
    QFETCH(QString, layout);
    QFETCH(int, fieldCount);
    QFETCH(int, recordSize);
    QFETCH(QStringList, groups);
    const RecordLayout *l = layoutOf(layout);
    QVERIFY(l);
    QCOMPARE(l->fieldCount(), fieldCount);
    QCOMPARE(l->recordSize(), recordSize);
    const Field &last = l->field(fieldCount - 1);
    // No gap after the last field: for example, Saldata at 2979 with capacity 2 ends at 2982.
    QCOMPARE(last.offset + last.capacity + 1, recordSize);
    QStringList prefixes;
    // Prefixes come in table order.
    for (const LineGroup &group : l->lineGroups())
        prefixes << group.prefix;
    QCOMPARE(prefixes, groups);
    // Cognome is a group in no layout; in customer it is a single field, and elsewhere no field at
    // all.
    QCOMPARE(l->lineGroup(u"Cognome"), nullptr);
    QCOMPARE(l->lineField(u"Cognome", 1), -1);
}

void TstRecordLayouts::fieldIndexesNameTheirFields()
{
    // The indexes code uses by name stay in step with the tables.
    const RecordLayout &receipt = ReceiptLayout::layout();
    // The FieldCount and RecordSize constants must match what the tables build.
    QCOMPARE(int(ReceiptLayout::FieldCount), receipt.fieldCount());
    QCOMPARE(receipt.recordSize(), ReceiptLayout::RecordSize);
    QCOMPARE(receipt.lineField(u"Prezzo", 1), int(ReceiptLayout::Prezzo01));
    QCOMPARE(receipt.indexOf(u"Saldata"), int(ReceiptLayout::Saldata));

    const RecordLayout &customer = CustomerLayout::layout();
    QCOMPARE(int(CustomerLayout::FieldCount), customer.fieldCount());
    QCOMPARE(customer.recordSize(), CustomerLayout::RecordSize);
    QCOMPARE(customer.indexOf(u"Segnala"), int(CustomerLayout::Segnala));
    QCOMPARE(customer.indexOf(u"Iban"), int(CustomerLayout::Iban));
    QCOMPARE(customer.lineField(u"Data", 1), int(CustomerLayout::Data01));
    QCOMPARE(customer.lineField(u"Desc", 1), int(CustomerLayout::Desc01));
    QCOMPARE(customer.lineField(u"Prezzo", 30), CustomerLayout::Prezzo01 + 29);
    QCOMPARE(customer.lineField(u"File", 1), int(CustomerLayout::File01));
    QCOMPARE(customer.lineField(u"DescFile", 3), CustomerLayout::DescFile01 + 2);

    const RecordLayout &priceList = PriceListLayout::layout();
    QCOMPARE(int(PriceListLayout::FieldCount), priceList.fieldCount());
    QCOMPARE(priceList.recordSize(), PriceListLayout::RecordSize);
    QCOMPARE(priceList.indexOf(u"Ordine"), int(PriceListLayout::Ordine));
    QCOMPARE(priceList.lineField(u"File", 1), int(PriceListLayout::File01));
    QCOMPARE(priceList.lineField(u"Desc", 1), int(PriceListLayout::Desc01));
}

void TstRecordLayouts::layoutOfAFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("layout"); // empty: not a record file

    // Both 2024.ric and 1999.RIC map to receipt, with or without folders. Of the .pro names, only
    // Clienti and Magazzino have layouts; a trailing slash or a longer extension gives none.
    QTest::newRow("a year's archive") << "2024.ric" << "receipt";
    QTest::newRow("archive in a folder") << "/media/chiavetta/Ostelio/1999.RIC" << "receipt";
    QTest::newRow("guest register") << "Clienti.pro" << "customer";
    QTest::newRow("register copied upper-case") << "/backup/CLIENTI.PRO" << "customer";
    QTest::newRow("price list") << "/opt/ostelio/Magazzino.pro" << "pricelist";
    QTest::newRow("register's export") << "Clienti.xls" << "";
    QTest::newRow("another .pro file") << "Fornitori.pro" << "";
    QTest::newRow("a name that only begins alike") << "Clienti.pro.bak" << "";
    QTest::newRow("a folder path") << "/archivi/Clienti.pro/" << "";
    QTest::newRow("settings") << "Ostelio.ini" << "";
    QTest::newRow("no name") << "" << "";
}

void TstRecordLayouts::layoutOfAFile()
{
    QFETCH(QString, file);
    QFETCH(QString, layout);
    // Null means not a record file and is compared as an empty kind.
    const RecordLayout *found = layoutForFile(file);
    QCOMPARE(found ? found->kind() : QString(), layout);
}

void TstRecordLayouts::faultyTablesAreRefused_data()
{
    QTest::addColumn<std::vector<FieldSpec>>("fields");

    // Each table breaks one rule: capacity 0 or 256, a repeated field name or control, a single
    // field Desc01 clashing with the first line of group Desc, or the same group twice.
    QTest::newRow("capacity 0") << std::vector<FieldSpec>{{"Nome", 0, "txtNome"}};
    QTest::newRow("capacity 256") << std::vector<FieldSpec>{{"Note", 256, "txtNote"}};
    QTest::newRow("a name twice") << std::vector<FieldSpec>{{"Note", 250, "txtNote"}, {"Note", 10, "txtAltro"}};
    QTest::newRow("a control twice") << std::vector<FieldSpec>{{"Nome", 30, "txtNome"}, {"Nome2", 30, "txtNome"}};
    QTest::newRow("a line repeating a field")
        << std::vector<FieldSpec>{{"Desc01", 55, "txtDesc01"}, {"Desc", 55, "txtDesc", FieldKind::Text, 30}};
    QTest::newRow("a group twice")
        << std::vector<FieldSpec>{{"Desc", 55, "txtDesc", FieldKind::Text, 3}, {"Desc", 55, "lblDesc", FieldKind::Text, 3}};
}

void TstRecordLayouts::faultyTablesAreRefused()
{
    QFETCH(std::vector<FieldSpec>, fields);
    // Building the layout itself must throw, before any use.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, RecordLayout(QStringLiteral("faulty"), fields));
}

QTEST_GUILESS_MAIN(TstRecordLayouts)
#include "tst_recordlayouts.moc"
