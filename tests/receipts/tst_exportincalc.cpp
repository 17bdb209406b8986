/*
 * Exports one paid receipt per case to a spreadsheet file and has LibreOffice Calc open it and
 * convert it to CSV, so the checks run on what Calc actually read. initTestCase does this once and
 * keeps the CSV rows in m_sheet. When calcProgram finds no Calc, it skips every test in the class.
 * Each data row of textCellsOpenAsTheText finds its field's column through ReceiptExport::columns
 * and compares that cell. everyRowAndColumnIsThere checks the sheet's row count, row widths and
 * header.
 */
#include "output/spreadsheetexport.h"
#include "receipts/receiptexport.h"
#include "storage/receiptlayout.h"
#include "storage/recordfile.h"
#include "support/calcsheet.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A text a guest's data may hold and the receipt field it is stored in.
struct Case
{
    // Row name in the data-driven test.
    const char *name;
    // Record name of the receipt field, as the layout names it.
    const char *field;
    // Stored as is, and expected back unchanged from Calc.
    QString text;
};

const QList<Case> &cases()
{
    // Texts a spreadsheet could take for numbers, dates, formulas, truth values or markup. List
    // order is record order in the archive, so case i ends up in CSV row i+1.
    static const QList<Case> list = {
        {"VAT number with a leading zero", "IvaCliente", QStringLiteral("01234567890")},
        {"room with leading zeros", "Camera", QStringLiteral("0012")},
        {"receipt number of digits", "NumRic", QStringLiteral("007")},
        {"formula", "Cliente", QStringLiteral("=1+1")},
        {"formula with a function", "Note", QStringLiteral("=SUM(A1:A3)*2")},
        {"lone equals sign", "Note", QStringLiteral("=")},
        {"phone number with plus", "Note", QStringLiteral("+39 333 1234567")},
        {"plus number", "Camera", QStringLiteral("+5")},
        {"minus number", "Camera", QStringLiteral("-05")},
        {"dash note", "Note", QStringLiteral("- colazione inclusa")},
        {"at sign", "Cliente", QStringLiteral("@ufficio")},
        {"fraction", "Camera", QStringLiteral("1/2")},
        {"short date", "Data", QStringLiteral("5/3/24")},
        {"percentage", "Note", QStringLiteral("10%")},
        {"exponent", "Camera", QStringLiteral("1E5")},
        {"truth value", "Note", QStringLiteral("TRUE")},
        {"decimal comma", "Note", QStringLiteral("12,50")},
        {"decimal point", "Note", QStringLiteral("12.50")},
        {"accents and markup", "Cliente", QStringLiteral("Città & <b>Forlì</b>")},
        {"quotes and separators", "Note", QStringLiteral("l'ospite \"Rossi\"; a, b")},
        {"apostrophe first", "Cliente", QStringLiteral("'Ndrangheta Srl")},
        {"formula where an amount belongs", "TotCorrispettivi", QStringLiteral("=1+1")},
        {"cell reference where a count belongs", "Giorni", QStringLiteral("=A1")},
    };
    return list;
}

} // namespace

// The receipts export opened by LibreOffice Calc itself, converted headless
// to CSV: every text cell reads as the text written, whatever it looks like.
class TestExportInCalc : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QList<QStringList> m_sheet; // the CSV's rows, the header first

private slots:
    void initTestCase();
    void textCellsOpenAsTheText_data();
    void textCellsOpenAsTheText();
    void everyRowAndColumnIsThere();
};

void TestExportInCalc::initTestCase()
{
    const QString office = calcProgram();
    if (office.isEmpty())
        QSKIP("LibreOffice is not installed");
    QVERIFY(m_dir.isValid());

    // One receipt per case, in the case's field.
    const QString archive = m_dir.filePath(QStringLiteral("2024.ric"));
    RecordFile file(ReceiptLayout::RecordSize);
    file.openOrCreate(archive);
    for (const Case &c : cases()) {
        // A record starts blank, so only Saldata and the case's own field hold text.
        Record record(ReceiptLayout::layout());
        record.setText(QStringLiteral("Saldata"), QStringLiteral("Sì"));
        record.setText(QString::fromLatin1(c.field), c.text);
        file.append(record.bytes());
    }
    file.close();
    QList<QStringList> rows;
    QVERIFY(ReceiptExport::readArchive(archive, rows, false));
    const QString xls = m_dir.filePath(ReceiptExport::fileName());
    // The export is written as a real file, since Calc must open it from disk.
    QCOMPARE(Spreadsheet::writeFile(xls, ReceiptExport::sheet(rows)), Spreadsheet::WriteResult::Written);

    QString output;
    // Calc's messages are gathered into output, so a failed conversion prints them.
    m_sheet = openedInCalc(office, xls, m_dir.path(), &output);
    QVERIFY2(!m_sheet.isEmpty(), qPrintable(output));
}

void TestExportInCalc::textCellsOpenAsTheText_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    // The row is i+1 because row 0 of the CSV is the header.
    for (int i = 0; i < cases().size(); ++i) {
        const Case &c = cases().at(i);
        QTest::newRow(c.name) << i + 1 << QString::fromLatin1(c.field) << c.text;
    }
}

void TestExportInCalc::textCellsOpenAsTheText()
{
    QFETCH(int, row);
    QFETCH(QString, field);
    QFETCH(QString, text);
    int column = -1;
    // The last column whose field matches is kept; no match leaves -1, which fails the next check.
    for (int c = 0; c < ReceiptExport::columns().size(); ++c) {
        if (ReceiptExport::columns().at(c).field == field)
            column = c;
    }
    QVERIFY(column >= 0);
    // A CSV with too few rows fails here instead of indexing past the end.
    QVERIFY(row < m_sheet.size());
    QCOMPARE(m_sheet.at(row).value(column), text);
}

void TestExportInCalc::everyRowAndColumnIsThere()
{
    // The header plus one row per case.
    QCOMPARE(m_sheet.size(), cases().size() + 1);
    QStringList titles;
    for (const ExportColumn &column : ReceiptExport::columns())
        titles.append(column.sheetHeading);
    QCOMPARE(m_sheet.at(0), titles);
    for (const QStringList &row : std::as_const(m_sheet))
        QCOMPARE(row.size(), ReceiptExport::columns().size());
    // Every record was marked Sì in Saldata, and the first data row's last cell must read it back.
    QCOMPARE(m_sheet.at(1).constLast(), QStringLiteral("Sì"));
}

QTEST_GUILESS_MAIN(TestExportInCalc)
#include "tst_exportincalc.moc"
