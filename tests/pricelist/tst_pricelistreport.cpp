/*
 * Tests the single-card PDF report. It checks the objects of PriceListReport::layout as the design
 * defines them, and where writePdf places each word on the page, using word positions read back
 * from the PDF. Layout positions are given in report units, and pt converts them to the page
 * points that pdfWords reports, so every expected position is written in units and then converted.
 * The last test runs the command-line tool to print one card, chosen by its position, from a
 * price-list file.
 */
#include "../receipts/pdftext.h"
#include "pricelistfixture.h"
#include "support/pdfwords.h"

#include "pricelist/pricelistreport.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The word positions read from the PDF are in points, so every unit value passes through
// pagePoints before a comparison.
double pt(double units)
{
    return pagePoints(units);
}

// The card's fields under the editor's names. The padded description and stock test trimming,
// Marca is empty, and the attachment label must not be printed.
PriceListReport::Values sampleCard()
{
    return {{"txtDescrizione", "  Camera doppia vista lago  "}, {"txtPrezzo", "90,00"}, {"txtTipologia", "Pernottamento"},
            {"txtTempi", "Check-in dalle 14"}, {"txtSupplementi", "Letto aggiunto"}, {"txtPersonale", "Reception"},
            {"txtNote", "Colazione inclusa"}, {"txtMarca", ""}, {"txtCollocazione", "Primo piano"},
            {"txtGiacenza", " 4 "}, {"txtSottoscorta", "2"}, {"txtCosto", "0,00"}, {"txtValore", "0,00"},
            {"txtFornitore", "Nessuno"}, {"txtOrdine", "Telefono"}, {"lblFile01", "C:/foto.jpg"}};
}

} // namespace

class TestPriceListReport : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void layoutFromTheTable();
    void rowsPrintedWhereDesigned();
    void valueAtCapacityStaysOnItsRow();
    void toolWritesTheCardAtAPosition();
};

void TestPriceListReport::layoutFromTheTable()
{
    // Consecutive rows are 18.90 units apart. Frames start at 26.46 and texts at 28.35, so row 14,
    // the fifteenth, sits at 26.46 + 18.90 × 14.
    const Report report = PriceListReport::layout();
    QCOMPARE(report.orientation(), Report::Orientation::Portrait);
    QCOMPARE(report.marginMm(), 10.0);
    QCOMPARE(report.object(QStringLiteral("Shape1")).fill, QColor(0xB0, 0xC4, 0xDE));
    QCOMPARE(report.object(QStringLiteral("Shape23")).fill, QColor(0xFF, 0xD7, 0x00));
    QCOMPARE(report.object(QStringLiteral("Shape23")).rect, QRectF(3.78, 317.48, 710.55, 21.92));
    // The vertical line at 181.42 divides labels from values; the row test below splits words at
    // that line.
    QCOMPARE(report.object(QStringLiteral("Line2")).rect, QRectF(181.42, 26.46, 0, 281.95));
    QCOMPARE(report.object(QStringLiteral("titArcataSup")).text, QStringLiteral("TARIFFA PRODOTTO O SERVIZIO"));
    // The last of the fifteen rows.
    QCOMPARE(report.object(QStringLiteral("Shape16")).rect, QRectF(3.78, 26.46 + 18.90 * 14, 710.55, 17.39));
    QCOMPARE(report.object(QStringLiteral("Memo15")).text, QStringLiteral("Modalità di ordine merce:"));
    // The value frames start at 188.98 and are 521.57 wide; the long-value test checks against
    // those edges.
    QCOMPARE(report.object(QStringLiteral("txtOrdine")).rect, QRectF(188.98, 28.35 + 18.90 * 14, 521.57, 13.23));
    QVERIFY(!report.findObject(QStringLiteral("Shape17")));
}

void TestPriceListReport::rowsPrintedWhereDesigned()
{
    const QString path = m_dir.filePath(QStringLiteral("Tariffa.pdf"));
    // A fixed moment for printing, so the footer text is known in advance.
    PriceListReport::writePdf(sampleCard(), QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)), path);
    const QList<PdfWord> words = pdfWords(path);
    QVERIFY(!words.isEmpty());

    // Each row, label and value, in the band of its frame: row k's texts sit
    // at 28.35 + 18.90 k units, 13.23 high.
    const QStringList labels{"Descrizione prodotto o servizio:", "Importo in euro:", "Tipologia:",
                             "Tempi e orari di erogazione:", "Supplementi:", "Personale addetto:", "Note:",
                             "Marca e modello:", "Collocazione in magazzino:", "Giacenza:", "Sottoscorta:",
                             "Costo in euro:", "Valore (costo x giacenza):", "Fornitore:",
                             "Modalità di ordine merce:"};
    // Stock and threshold are printed inside sentences, the stock trimmed from " 4 ". Marca prints
    // no words at all.
    const QStringList values{"Camera doppia vista lago", "90,00", "Pernottamento", "Check-in dalle 14",
                             "Letto aggiunto", "Reception", "Colazione inclusa", "", "Primo piano",
                             "N. 4 pezzi disponibili", "Avviso a n. 2 pezzi rimasti", "0,00", "0,00", "Nessuno",
                             "Telefono"};
    qsizetype rowWords = 0;
    for (int k = 0; k < 15; ++k) {
        const double top = pt(28.35 + 18.90 * k);
        // The row's words are those between its text top and a further 13.23 × 0.75.
        const QList<PdfWord> row = wordsBetween(words, top, top + 13.23 * 0.75);
        rowWords += row.size();
        QList<PdfWord> label, value;
        for (const PdfWord &w : row)
            (w.left < pt(181.42) ? label : value).append(w);
        QCOMPARE(joined(label), labels.at(k));
        QCOMPARE(joined(value), values.at(k));
        // Labels start 2 units inside the label frame at 7.56, and values 2 units inside theirs at
        // 188.98, each within one point.
        QVERIFY2(qAbs(label.first().left - pt(7.56 + 2)) < 1.0, qPrintable(labels.at(k)));
        if (!value.isEmpty())
            QVERIFY2(qAbs(value.first().left - pt(188.98 + 2)) < 1.0, qPrintable(values.at(k)));
    }

    // The title centred on its bar, the footer with the moment of printing
    // centred on the gold bar.
    const QList<PdfWord> title = wordsBetween(words, pt(7.56), pt(7.56 + 15.87));
    QCOMPARE(joined(title), QStringLiteral("TARIFFA PRODOTTO O SERVIZIO"));
    // The title counts as centred when the midpoint of its first word's left and last word's right
    // is within 1.5 points of the bar's centre, 7.56 + 702.24 / 2.
    QVERIFY(qAbs((title.first().left + title.last().right) / 2 - pt(7.56 + 702.24 / 2)) < 1.5);
    const QList<PdfWord> footer = wordsBetween(words, pt(321.26), pt(321.26 + 15.87));
    QCOMPARE(joined(footer), QStringLiteral("Stampa eseguita in data 05/03/2024 alle ore 09:07:03"));
    QVERIFY(qAbs((footer.first().left + footer.last().right) / 2 - pt(7.56 + 702.24 / 2)) < 1.5);
    // Nothing else on the page: no attachment, no design text left over.
    QCOMPARE(words.size(), title.size() + footer.size() + rowWords);
    // The document information names the report.
    QVERIFY(pdfInfo(path).contains(QStringLiteral("Tariffa prodotto o servizio")));
}

void TestPriceListReport::valueAtCapacityStaysOnItsRow()
{
    // 250 characters of times and notes in a row 521.57 units wide: the
    // whole value prints on its own row, none of it past the frame.
    PriceListReport::Values card = sampleCard();
    QString times;
    // Builds words "orario001 ", "orario002 " and so on until there are 250 characters, cuts the
    // text at 250 and trims the trailing space.
    for (int i = 1; times.size() < 250; ++i)
        times += QStringLiteral("orario%1 ").arg(i, 3, 10, QLatin1Char('0'));
    times = times.left(250).trimmed();
    card.insert(QStringLiteral("txtTempi"), times);
    const QString path = m_dir.filePath(QStringLiteral("lunga.pdf"));
    PriceListReport::writePdf(card, QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)), path);
    const QList<PdfWord> words = pdfWords(path);
    // Row 3 holds Tempi. This band spans a full row pitch, shifted up by 2 units, so words on a
    // wrapped second line would also be collected.
    const double top = pt(28.35 + 18.90 * 3);
    QList<PdfWord> value;
    for (const PdfWord &w : wordsBetween(words, top - 2, top + 18.90 * 0.75 - 2)) {
        if (w.left >= pt(181.42))
            value.append(w);
    }
    QCOMPARE(joined(value), times);
    // No word may run past the right edge of the value frame, 188.98 + 521.57.
    QVERIFY(value.last().right <= pt(188.98 + 521.57));
    for (const PdfWord &w : value) {
        // Every word must stay within row 3's frame, which is 17.39 units high.
        QVERIFY(w.top >= pt(26.46 + 18.90 * 3));
        QVERIFY(w.bottom <= pt(26.46 + 18.90 * 3 + 17.39));
    }
    // The next row is where it was.
    QCOMPARE(joined(wordsBetween(words, pt(28.35 + 18.90 * 4), pt(28.35 + 18.90 * 4 + 13.23))),
             QStringLiteral("Supplementi: Letto aggiunto"));
}

void TestPriceListReport::toolWritesTheCardAtAPosition()
{
    const QString file = m_dir.filePath(QStringLiteral("Magazzino.pro"));
    QVERIFY(writePriceList(file, {card({{"Descrizione", "Colazione"}, {"Prezzo", "8,00"}}),
                                  card({{"Descrizione", "Pensione completa"}, {"Prezzo", "75,00"},
                                        {"Giacenza", "-2"}, {"Sottoscorta", "5"}})}));
    const QString target = m_dir.filePath(QStringLiteral("seconda.pdf"));
    QProcess tool;
    // Positions count from 1, so 2 selects the second card. Its negative stock is printed in the
    // sentence as it is written.
    tool.start(QStringLiteral(OSTELIO_TOOL), {QStringLiteral("pdf"), file, QStringLiteral("2"), QStringLiteral("-o"), target});
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitCode(), 0);
    const QString text = pdfText(target);
    QVERIFY(text.contains(QStringLiteral("Pensione completa")));
    QVERIFY(text.contains(QStringLiteral("N. -2 pezzi disponibili")));
    QVERIFY(text.contains(QStringLiteral("Avviso a n. 5 pezzi rimasti")));
    QVERIFY(!text.contains(QStringLiteral("Colazione")));

    // A position past the last card writes nothing.
    const QString none = m_dir.filePath(QStringLiteral("terza.pdf"));
    // A position past the last card makes the tool exit with code 2 and report on standard error
    // how many cards the file holds; no file is created.
    tool.start(QStringLiteral(OSTELIO_TOOL), {QStringLiteral("pdf"), file, QStringLiteral("3"), QStringLiteral("-o"), none});
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitCode(), 2);
    QVERIFY(QString::fromUtf8(tool.readAllStandardError()).contains(QStringLiteral("holds 2 cards")));
    QVERIFY(!QFileInfo::exists(none));
}

QTEST_MAIN(TestPriceListReport)
#include "tst_pricelistreport.moc"
