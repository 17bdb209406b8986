/*
 * Checks how the program copes with a damaged yearly archive and with control bytes stored inside
 * fields. Each test gets a new EditorFixture run through init and cleanup and writes raw archive
 * bytes with writeFileBytes. It then opens the year from the receipts menu or the charts screen
 * and reads the warnings the recording modal collected. Damage is made from sound records built by
 * receipt(): withLength overwrites a field's length byte, and bytes appended after the last whole
 * record form a partial tail. The same bytes are also traced through RecordCheck::inspect, the
 * settings file written on closing, and the spreadsheet export.
 */
#include "editorfixture.h"
#include "receiptfixture.h"

#include "output/spreadsheetexport.h"
#include "receipts/receiptexport.h"
#include "receipts/tfrmstatistiche.h"
#include "storage/recordcheck.h"
#include "support/filebytes.h"
#include "text/texthelpers.h"

#include <QDir>
#include <QPushButton>

namespace {

// The first byte of a field holds its stored length. Raising it past the field's capacity, as 251
// or 255 do below, makes the record overlong without changing its text.
QByteArray withLength(QByteArray record, int field, int length)
{
    record[ReceiptLayout::layout().field(field).offset] = char(length);
    return record;
}

// The bytes below 32 in a text file other than its line breaks.
QByteArray controlBytes(const QByteArray &text)
{
    QByteArray out;
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        // Bytes are compared unsigned. Values 0 to 31 other than CR and LF, plus 127, are
        // collected, and bytes of 128 and above are never counted.
        if ((b < 32 && c != '\r' && c != '\n') || b == 127)
            out.append(c);
    }
    return out;
}

} // namespace

// A damaged yearly archive: opening it warns once and the program goes on
// with its readable receipts; what the damage holds never reaches a text
// file the program writes.
class TestDamagedArchive : public QObject
{
    Q_OBJECT

    EditorFixture f;

private slots:
    // Every test starts with a new folder, a fixed clock and a fresh run, and stops it afterwards.
    void init() { f.start(); }
    void cleanup() { f.stop(); }

    void openingAYearWarnsOnce_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("charts"); // opened from the charts rather than the menu
        QTest::addColumn<QStringList>("said");

        // Two sound records; the second one has a Note, so its length byte can be raised.
        const QByteArray one = receipt({{"NumRic", "1"}, {"Data", "05/03/2024"}, {"Cliente", "Rossi"},
                                        {"TotCorrispettivi", "10,00"}});
        const QByteArray two = receipt({{"NumRic", "2"}, {"Data", "06/03/2024"}, {"Cliente", "Bianchi"},
                                        {"TotCorrispettivi", "5,00"}, {"Note", "nota"}});
        // Fragments the one warning must hold. The tail is given as a byte count after the last
        // whole record. An overlong field is given by its record position counted from 1 and its
        // field name.
        const QString partial = QStringLiteral("scheda incompleta (100 byte dopo la scheda 2)");
        const QString overlong = QStringLiteral("oltre la sua capienza (scheda in posizione 2, campo Note)");
        // The 100 extra bytes after two whole records are reported as an incomplete record.
        QTest::newRow("partial record at the end")
            << one + two + QByteArray(100, 'x') << false << QStringList{partial};
        QTest::newRow("length byte beyond the capacity")
            << one + withLength(two, ReceiptLayout::Note, 251) << false << QStringList{overlong};
        // Both faults in one archive still give a single warning, which names the overlong field
        // and the 7 stray bytes.
        QTest::newRow("both, in the charts")
            << one + withLength(two, ReceiptLayout::Note, 251) + QByteArray(7, '\0') << true
            << QStringList{overlong, QStringLiteral("(7 byte dopo la scheda 2)")};
        // Two overlong fields in record 1 are summed up as a count plus the first one found.
        // Cliente is named although Saldata's byte is changed first, so the report does not follow
        // the order of the edits.
        QTest::newRow("several fields")
            << withLength(withLength(one, ReceiptLayout::Saldata, 3), ReceiptLayout::Cliente, 255) + two << false
            << QStringList{QStringLiteral("2 campi indicano una lunghezza oltre la loro capienza (il primo: scheda in "
                                          "posizione 1, campo Cliente)")};
        QTest::newRow("sound archive") << one + two << false << QStringList{};
        // With no bytes, no file is written; the charts then open a year that has no archive, and
        // no warning is expected.
        QTest::newRow("missing archive") << QByteArray() << true << QStringList{};
    }
    void openingAYearWarnsOnce()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, charts);
        QFETCH(QStringList, said);
        if (!bytes.isEmpty())
            QVERIFY(writeFileBytes(f.archive(), bytes));

        if (charts) {
            // The charts screen is shown and built directly, so the warning is checked on this
            // path as well as from the menu.
            auto *screen = f.screens->work<TfrmStatistiche>();
            screen->show();
            screen->findChild<QLineEdit *>(QStringLiteral("txtAnno"))->setText(QStringLiteral("2024"));
            screen->buildChart();
        } else {
            f.openYear(QStringLiteral("2024"));
            QVERIFY(f.editor->isVisible());
        }
        const QList<RecordingModal::Event> warnings = f.modal->ofKind(QStringLiteral("warning"));
        // A damaged archive gives exactly one warning, however many faults it holds; a sound or
        // missing one gives none.
        QCOMPARE(warnings.size(), said.isEmpty() ? 0 : 1);
        if (said.isEmpty())
            return;
        const QString text = warnings.at(0).text;
        // The archive path appears in native separators, as the user would see it.
        QVERIFY2(text.startsWith(QStringLiteral("Attenzione: l'archivio \"%1\" è danneggiato.")
                                     .arg(QDir::toNativeSeparators(f.archive()))),
                 qPrintable(text));
        for (const QString &part : said)
            QVERIFY2(text.contains(part), qPrintable(text));
        // The warning also names the check command on the same path.
        QVERIFY(text.contains(QStringLiteral("ostelio-tool check \"%1\"").arg(QDir::toNativeSeparators(f.archive()))));

        // The program goes on with the whole receipts, and says nothing more.
        if (charts) {
            QVERIFY(f.screens->work(QStringLiteral("TfrmStatistiche"))
                        ->findChild<QWidget *>(QStringLiteral("panContainer"))
                        ->isVisible());
        } else {
            // Moving to the last record shows position 2 with the second customer, so the editor
            // keeps reading past the overlong Note. Going back to the first record afterwards must
            // not warn again.
            f.click(QStringLiteral("cmdUltimo"));
            QCOMPARE(f.text("lblPosizione"), QStringLiteral("2"));
            QCOMPARE(f.text("txtCliente"), QStringLiteral("Bianchi"));
            f.click(QStringLiteral("cmdPrimo"));
        }
        // Still one warning after moving around or charting, because the damage is reported only
        // when the archive is opened.
        QCOMPARE(f.modal->ofKind(QStringLiteral("warning")).size(), 1);
    }

    // The details the warning points to: ostelio-tool check reads the same
    // inspection.
    void inspectionFindsEveryPlace()
    {
        const QByteArray one = receipt({{"NumRic", "1"}});
        // First record overlong in Note, second sound, then 5 stray bytes. inspect must count 2
        // whole records, a 5-byte tail and a single overlong field at position 1.
        QVERIFY(writeFileBytes(f.archive(), withLength(one, ReceiptLayout::Note, 251) + one + QByteArray(5, 'x')));
        const RecordCheck::Report report = RecordCheck::inspect(f.archive(), ReceiptLayout::layout());
        QCOMPARE(report.records, 2);
        QCOMPARE(report.partialBytes, 5);
        QCOMPARE(report.overlong.size(), 1);
        QCOMPARE(report.overlong.at(0).position, 1);
        QCOMPARE(report.overlong.at(0).field, int(ReceiptLayout::Note));
        QCOMPARE(report.overlong.at(0).length, 251);
    }

    // A NUL or another control character inside a stored field is shown by
    // the editor, but the settings written on closing and the export carry a
    // blank in its place.
    void controlCharactersNeverReachATextFile_data()
    {
        QTest::addColumn<QString>("control"); // the field's control in the editor
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("written"); // the line in Ostelio.ini
        QTest::newRow("NUL in the issuer") << "txtDitta" << QByteArray("Hotel\0Sole", 10)
                                           << QByteArray("Nome=Hotel Sole\r\n");
        // The expected line keeps the bracketed text on the Indirizzo line, so it cannot read as a
        // section of its own.
        QTest::newRow("line break in the street") << "txtViaDitta" << QByteArray("Via Roma\r\n[Ditta Emittente]")
                                                  << QByteArray("Indirizzo=Via Roma [Ditta Emittente]\r\n");
        // ESC and TAB are two control bytes, so two blanks replace them; the letter with the high
        // byte before them stays.
        QTest::newRow("escape and tab in the town") << "txtCittaDitta" << QByteArray("Forl\xEC\x1B\tFC")
                                                    << QByteArray("Comune=Forl\xEC  FC\r\n");
    }
    void controlCharactersNeverReachATextFile()
    {
        QFETCH(QString, control);
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, written);
        // Maps the editor control's name to the receipt field it shows; a negative value means no
        // field matches.
        const int field = ReceiptLayout::layout().indexOfControl(control);
        QVERIFY(field >= 0);
        QByteArray record = receipt({{"NumRic", "1"}, {"Data", "05/03/2024"}, {"Cliente", "Rossi"},
                                     {"Note", "nota"}});
        const Field &where = ReceiptLayout::layout().field(field);
        // The field is written by hand, length byte first and then the bytes after it, so NUL and
        // other control bytes are stored exactly as listed.
        record[where.offset] = char(stored.size());
        record.replace(where.offset + 1, stored.size(), stored);
        const Field &note = ReceiptLayout::layout().field(ReceiptLayout::Note);
        // Note gets a NUL and a BEL among its five bytes; the export is expected to show it as "n
        // ta".
        record.replace(note.offset + 1, 5, QByteArray("n\0ta\x07", 5));
        record[note.offset] = char(5);
        QVERIFY(writeFileBytes(f.archive(), record));

        f.openYear(QStringLiteral("2024"));
        f.click(QStringLiteral("cmdPrimo"));
        // The editor shows the text as stored, because blanking its control characters changes it.
        QVERIFY(Text::blankControls(f.text(control)) != f.text(control)); // shown as stored
        // Closing the editor writes Ostelio.ini, which is read back next.
        f.click(QStringLiteral("cmdEsci"));
        const QByteArray ini = f.folder->read(QStringLiteral("Ostelio.ini"));
        QVERIFY2(ini.contains(written), ini.constData());
        // No control byte may remain anywhere in the file, not just in the checked line.
        QCOMPARE(controlBytes(ini), QByteArray());

        // The export of the same archive.
        QList<QStringList> rows;
        // The same archive is read into rows and made into the spreadsheet document in memory,
        // without writing a file.
        ReceiptExport::readArchive(f.archive(), rows, false);
        const QByteArray sheet = Spreadsheet::document(ReceiptExport::sheet(rows));
        QCOMPARE(controlBytes(sheet), QByteArray());
        QVERIFY(sheet.contains(">n ta</td>"));
    }
};

QTEST_MAIN(TestDamagedArchive)
#include "tst_damagedarchive.moc"
