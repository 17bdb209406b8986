/*
 * Checks the customer card and account printouts at three levels: the layout objects
 * CustomerReport::layout builds for each Printout, the words that a PDF written by writePdf places
 * on the page, and the pdf command of the command-line tool run against a register built with
 * appendCards. The tables give positions in layout units. Every check against PDF words converts
 * them with pt and allows a point or so of slack. sampleCard and atCapacity supply the values, and
 * cardRows pairs each printed label with its field. kMoment fixes the moment the footer prints, so
 * every expected text is known in advance.
 */
#include "../receipts/pdftext.h"
#include "cardfixture.h"

#include "customers/customerreport.h"
#include "support/pdfwords.h"
#include "support/toolrun.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using CustomerReport::Printout;

namespace {

// Vertical step, in layout units, from one card row or account line to the next. Row k sits kPitch
// * k below row 1, so row 30 is 29 * 18.8976 ≈ 548.03 below it.
constexpr double kPitch = 18.8976;

// Shorthand so that layout coordinates read as they do in the tables; the conversion itself is
// done by pagePoints.
double pt(double units)
{
    return pagePoints(units);
}

// The thirty printed rows of the card: label and the field shown.
const QList<std::pair<QString, QString>> &cardRows()
{
    // Static, so every test walks the same list. The order is the order of rows down the card:
    // index k is checked against the row whose frame top is 26.46 + kPitch * k.
    static const QList<std::pair<QString, QString>> rows{
        {"Cognome:", "Cognome"}, {"Nome:", "Nome"}, {"Tipo di alloggiato:", "Tipo"},
        {"Codice fiscale:", "CodFisc"}, {"Data nascita:", "DataNasc"}, {"Comune nascita:", "ComuneNasc"},
        {"Stato nascita:", "StatoNasc"}, {"Cittadinanza:", "Cittadinanza"}, {"Via e numero civico:", "Via"},
        {"CAP:", "Cap"}, {"Comune residenza:", "ComuneRes"}, {"Prov.", "ProvRes"}, {"Partita IVA:", "Iva"},
        {"Tipo documento:", "TipoDoc"}, {"Numero documento:", "NumDoc"}, {"Luogo rilascio:", "LuogoRil"},
        {"Data rilascio:", "DataRil"}, {"Data scadenza:", "DataSca"}, {"Tel. casa:", "TelCasa"},
        {"Tel. ufficio:", "TelUff"}, {"Cellulare:", "Cellulare"}, {"Fax:", "Fax"}, {"Email:", "Email"},
        {"Tariffa applicata:", "Tariffa"}, {"Tipologia camera:", "Tipologia"}, {"Formula:", "Formula"},
        {"Supplementi:", "Supplementi"}, {"Servizi richiesti:", "Servizi"}, {"Note:", "Note"},
        {"Questioni in sospeso:", "Questioni"}};
    return rows;
}

// A guest as typed on the card, with the data the card printout leaves out.
CustomerReport::Values sampleCard()
{
    // Each printed key is "txt" plus the second member of a cardRows entry. The blanks around the
    // surname check that the printout trims: the row test expects "Rossi".
    CustomerReport::Values values{
        {"txtCognome", "  Rossi  "}, {"txtNome", "Mario"}, {"txtTipo", "Ospite singolo"},
        {"txtCodFisc", "RSSMRA80A01H501U"}, {"txtDataNasc", "01/01/1980"}, {"txtComuneNasc", "Roma"},
        {"txtStatoNasc", "Italia"}, {"txtCittadinanza", "Italia"}, {"txtVia", "Via Garibaldi 12"},
        {"txtCap", "00184"}, {"txtComuneRes", "Roma"}, {"txtProvRes", "RM"}, {"txtIva", "01234567890"},
        {"txtTipoDoc", "Carta di identità"}, {"txtNumDoc", "AX1234567"}, {"txtLuogoRil", "Roma"},
        {"txtDataRil", "02/02/2020"}, {"txtDataSca", "02/02/2030"}, {"txtTelCasa", "06 1234567"},
        {"txtTelUff", "06 7654321"}, {"txtCellulare", "333 1234567"}, {"txtFax", "06 1111111"},
        {"txtEmail", "mario.rossi@example.it"}, {"txtTariffa", "Bassa stagione"}, {"txtTipologia", "Doppia"},
        {"txtFormula", "Mezza pensione"}, {"txtSupplementi", "Letto aggiunto"}, {"txtServizi", "Parcheggio"},
        {"txtNote", "Arrivo in serata"}, {"txtQuestioni", "Nessuna"},
        // Not on the card printout.
        {"txtSesso", "Maschio"}, {"txtProvNasc", "RM"}, {"txtCarta", "4111111111111111"},
        {"txtIban", "IT60X0542811101000000123456"}, {"txtIntestatario", "Intestatario Conto"},
        {"txtDesc01", "Cena"}, {"txtPrezzo01", "25,00"}, {"lblFile01", "/home/foto.jpg"}, {"chkSegnala", "Sì"}};
    return values;
}

// A text of exactly 'capacity' characters of wide capitals in words: the
// widest a field can print.
QString atCapacity(const QString &field, int capacity)
{
    // Appends words made of W, the field's first three letters in capitals and a counter, each
    // followed by a blank, until the text reaches capacity. For Cognome with capacity 10 this
    // builds "WCOG1 WCOG2 ", which is cut to "WCOG1 WCOG".
    QString text;
    for (int i = 1; text.size() < capacity; ++i)
        text += QStringLiteral("W%1%2 ").arg(field.left(3).toUpper()).arg(i);
    text = text.left(capacity);
    // A cut that ends on a blank would leave a trailing space. Replacing it with M keeps exactly
    // capacity characters with a visible last one: capacity 6 gives "WCOG1M". Capacity 0 gives an
    // empty text.
    if (text.endsWith(u' '))
        text[text.size() - 1] = u'M';
    return text;
}

// Fixed printing moment. The footers must read 05/03/2024 and 09:07:03, which checks the zero
// padding of day, month, hour and minute.
const QDateTime kMoment(QDate(2024, 3, 5), QTime(9, 7, 3));

} // namespace

class TestCustomerReport : public QObject
{
    Q_OBJECT

private:
    // One temporary folder serves the whole test object. Each test writes its PDF under its own
    // name in it, so no test reads another's output.
    QTemporaryDir m_dir;

private slots:
    void layoutFromTheTables_data();
    void layoutFromTheTables();
    void cardRowsPrintedWhereDesigned();
    void cardValuesAtCapacityStayOnTheirRows();
    void accountOfThirtyLinesAndItsTotal();
    void accountFramesEveryLineFilledOrNot();
    void toolWritesEitherPrintoutOfAStoredCard();
};

void TestCustomerReport::layoutFromTheTables_data()
{
    // Each row names an object of one printout by its layout name, with its expected rectangle in
    // layout units and its font size. A size of 0 marks shapes and lines, whose font is not
    // checked.
    QTest::addColumn<int>("printout");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<double>("points");
    // The enum travels through the data table as an int and is cast back in layoutFromTheTables.
    const int card = int(Printout::Card);
    const int account = int(Printout::Account);
    // Offset from the first row or line to the thirtieth, used to place the thirtieth frame,
    // value, description and amount.
    const double last = kPitch * 29;
    QTest::newRow("card title bar") << card << "Shape1" << QRectF(3.78, 3.78, 710.55, 21.92) << 0.0;
    QTest::newRow("card title") << card << "titArcataSup" << QRectF(7.56, 7.56, 702.24, 15.87) << 9.0;
    QTest::newRow("card row 1 frame") << card << "Shape2" << QRectF(3.78, 26.46, 710.55, 17.39) << 0.0;
    QTest::newRow("card row 30 frame") << card << "Shape32" << QRectF(3.78, 26.46 + last, 710.55, 17.39) << 0.0;
    QTest::newRow("card row 1 label") << card << "Memo1" << QRectF(7.56, 28.35, 142.87, 13.23) << 7.0;
    QTest::newRow("card row 1 value") << card << "txtCognome" << QRectF(166.30, 28.35, 544.25, 13.23) << 7.0;
    QTest::newRow("card row 30 value") << card << "txtQuestioni" << QRectF(166.30, 28.35 + last, 544.25, 13.23) << 7.0;
    // The card's vertical rule stands at x 158.74 and spans 565.42 down from the first frame's
    // top. The PDF tests split the label from the value at this x.
    QTest::newRow("card rule") << card << "Line2" << QRectF(158.74, 26.46, 0, 565.42) << 0.0;
    QTest::newRow("card footer bar") << card << "Shape23" << QRectF(3.78, 604.72, 710.55, 21.92) << 0.0;
    QTest::newRow("card footer") << card << "txtCalce" << QRectF(7.56, 608.50, 702.24, 15.87) << 8.0;
    QTest::newRow("account title") << account << "txtCliente" << QRectF(7.56, 7.56, 702.24, 15.87) << 9.0;
    QTest::newRow("account heading frame") << account << "Shape2" << QRectF(3.78, 37.80, 710.55, 17.39) << 0.0;
    QTest::newRow("account line 1 frame") << account << "Shape3" << QRectF(3.78, 56.69, 710.55, 17.39) << 0.0;
    QTest::newRow("account line 30 frame") << account << "Shape33" << QRectF(3.78, 56.69 + last, 710.55, 17.39) << 0.0;
    QTest::newRow("account date 1") << account << "txtData01" << QRectF(7.56, 58.58, 83.15, 13.23) << 7.0;
    QTest::newRow("account description 30") << account << "txtDesc30" << QRectF(102.05, 58.58 + last, 507.97, 13.23) << 7.0;
    QTest::newRow("account amount 30") << account << "txtPrezzo30" << QRectF(623.62, 58.58 + last, 83.15, 13.23) << 7.0;
    // The account's two rules, at 96.38 and 616.06, bound the date, description and amount columns
    // that the PDF tests cut each line into.
    QTest::newRow("account first rule") << account << "Line1" << QRectF(96.38, 37.80, 0, 584.31) << 0.0;
    QTest::newRow("account second rule") << account << "Line2" << QRectF(616.06, 37.80, 0, 584.31) << 0.0;
    QTest::newRow("account total box") << account << "Shape34" << QRectF(616.06, 634.96, 98.27, 18.90) << 0.0;
    QTest::newRow("account total") << account << "txtTotale" << QRectF(619.84, 636.85, 89.95, 15.12) << 9.0;
    QTest::newRow("account footer bar") << account << "Shape23" << QRectF(3.78, 676.54, 710.55, 21.92) << 0.0;
    QTest::newRow("account footer") << account << "txtCalce" << QRectF(7.56, 680.32, 702.24, 15.87) << 8.0;
}

void TestCustomerReport::layoutFromTheTables()
{
    QFETCH(int, printout);
    QFETCH(QString, object);
    QFETCH(QRectF, rect);
    QFETCH(double, points);
    // Both printouts share the orientation and the margin, so these are checked on every row.
    const Report report = CustomerReport::layout(Printout(printout));
    QCOMPARE(report.orientation(), Report::Orientation::Portrait);
    QCOMPARE(report.marginMm(), 10.0);
    const ReportObject &o = report.object(object);
    const QRectF r = o.rect;
    // Each edge is compared within 0.01 because the table lists two decimals. On failure the
    // message prints the object's actual left, top, width and height.
    QVERIFY2(qAbs(r.left() - rect.left()) < 0.01 && qAbs(r.top() - rect.top()) < 0.01
                 && qAbs(r.width() - rect.width()) < 0.01 && qAbs(r.height() - rect.height()) < 0.01,
             qPrintable(QStringLiteral("%1: %2 %3 %4 %5").arg(object).arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height())));
    // Font checks apply to text objects only. Every text in the tables is expected in regular
    // Arial.
    if (points > 0) {
        QCOMPARE(o.fontSize, points);
        QCOMPARE(o.fontFamily, QStringLiteral("Arial"));
        QVERIFY(!o.bold);
    }
    // Only the title bar and the footer bar have their fill checked. Shape23 is the footer bar on
    // both printouts.
    if (object == u"Shape1")
        QCOMPARE(o.fill, QColor(0xB0, 0xC4, 0xDE));
    if (object == u"Shape23")
        QCOMPARE(o.fill, QColor(0xFF, 0xD7, 0x00));
}

void TestCustomerReport::cardRowsPrintedWhereDesigned()
{
    const QString path = m_dir.filePath(QStringLiteral("scheda.pdf"));
    // Writes the card from the sample values, including the fields the card does not print, then
    // reads back every word with its box.
    CustomerReport::writePdf(Printout::Card, sampleCard(), kMoment, path);
    const QList<PdfWord> words = pdfWords(path);
    QVERIFY(!words.isEmpty());

    // Each row, label and value, within the band of its frame.
    const CustomerReport::Values values = sampleCard();
    // Counts the words found in the thirty rows, so the total check further down can prove that
    // nothing else was printed.
    qsizetype rowWords = 0;
    for (int k = 0; k < cardRows().size(); ++k) {
        const QString &label = cardRows().at(k).first;
        const QString value = values.value(QStringLiteral("txt") + cardRows().at(k).second).trimmed();
        // For k = 0 the band starts at pt(28.35), the top of the first label and value. Its
        // height, 13.23 * 0.75, is added after the conversion.
        const double top = pt(28.35 + kPitch * k);
        const QList<PdfWord> row = wordsBetween(words, top, top + 13.23 * 0.75);
        rowWords += row.size();
        // Words left of the rule at 158.74 form the label and words right of it form the value;
        // 1000 serves as an open right bound.
        QCOMPARE(joined(wordsAcross(row, 0, pt(158.74))), label);
        const QList<PdfWord> printed = wordsAcross(row, pt(158.74), 1000);
        QCOMPARE(joined(printed), value);
        // The first word of both the label and the value must start 2 units inside its object's
        // rectangle, within one point.
        QVERIFY2(qAbs(row.first().left - pt(7.56 + 2)) < 1.0, qPrintable(label));
        QVERIFY2(qAbs(printed.first().left - pt(166.30 + 2)) < 1.0, qPrintable(value));
    }

    // The title centred on its bar, the footer with the moment of printing
    // centred on the gold bar.
    const QList<PdfWord> title = wordsBetween(words, pt(7.56), pt(7.56 + 15.87));
    QCOMPARE(joined(title), QStringLiteral("SCHEDA ANAGRAFICA DEL CLIENTE"));
    // Centring is measured as the midpoint between the first word's left edge and the last word's
    // right edge. It must fall within 1.5 points of the middle of the 702.24-unit title object.
    QVERIFY(qAbs((title.first().left + title.last().right) / 2 - pt(7.56 + 702.24 / 2)) < 1.5);
    const QList<PdfWord> footer = wordsBetween(words, pt(608.50), pt(608.50 + 15.87));
    QCOMPARE(joined(footer), QStringLiteral("Stampa eseguita in data 05/03/2024 alle ore 09:07:03"));
    QVERIFY(qAbs((footer.first().left + footer.last().right) / 2 - pt(7.56 + 702.24 / 2)) < 1.5);
    // Nothing else: no sex, payment data, account, attachment or flag.
    QCOMPARE(words.size(), title.size() + footer.size() + rowWords);
    // The document's information must carry the printout's title.
    QVERIFY(pdfInfo(path).contains(QStringLiteral("Scheda anagrafica del Cliente")));
}

void TestCustomerReport::cardValuesAtCapacityStayOnTheirRows()
{
    // Every printed field filled to its capacity with wide capitals: each
    // value prints whole on its own row, within its frame and right edge.
    CustomerReport::Values card;
    // expected holds each value in cardRows order, so index k matches row k in the loop below.
    QStringList expected;
    for (const auto &[label, field] : cardRows()) {
        // The capacity is read from the customer register layout, so this test follows any change
        // to a field's size.
        const int capacity = CustomerLayout::layout().field(CustomerLayout::layout().indexOf(field)).capacity;
        expected.append(atCapacity(field, capacity));
        card.insert(QStringLiteral("txt") + field, expected.constLast());
    }
    const QString path = m_dir.filePath(QStringLiteral("piena.pdf"));
    CustomerReport::writePdf(Printout::Card, card, kMoment, path);
    const QList<PdfWord> words = pdfWords(path);
    for (int k = 0; k < cardRows().size(); ++k) {
        // The band here is the whole frame, 17.39 units down from 26.46 + kPitch * k; for k = 29
        // it starts at about 574.49.
        const double frameTop = pt(26.46 + kPitch * k);
        const double frameBottom = pt(26.46 + kPitch * k + 17.39);
        const QList<PdfWord> row = wordsBetween(words, frameTop, frameBottom);
        const QList<PdfWord> value = wordsAcross(row, pt(158.74), 1000);
        QCOMPARE(joined(wordsAcross(row, 0, pt(158.74))), cardRows().at(k).first);
        // The joined words must equal the full value, so no part of it was cut off or printed on
        // another row.
        QCOMPARE(joined(value), expected.at(k));
        // The last word must end by the value object's right edge, 166.30 + 544.25 = 710.55, with
        // half a point of slack.
        QVERIFY2(value.last().right <= pt(166.30 + 544.25) + 0.5, qPrintable(cardRows().at(k).second));
        for (const PdfWord &w : value) {
            QVERIFY2(w.top >= frameTop - 0.5 && w.bottom <= frameBottom + 0.5, qPrintable(w.text));
        }
    }
}

void TestCustomerReport::accountOfThirtyLinesAndItsTotal()
{
    // The title is the account's txtCliente. The total set here is replaced further down.
    CustomerReport::Values account{{"txtCliente", "Conto del Cliente Mario Rossi"}, {"txtTotale", "1.395,00"}};
    for (int n = 1; n <= 30; ++n) {
        account.insert(lineName(u"txtData", n), QStringLiteral("%1/03/2024").arg(n, 2, 10, QLatin1Char('0')));
        account.insert(lineName(u"txtDesc", n), QStringLiteral("Servizio della riga %1").arg(n));
        account.insert(lineName(u"txtPrezzo", n), QStringLiteral("%1,00").arg(n * 3));
    }
    // The printout must show the value stored here, 1395,00. This also equals the sum of the line
    // amounts, 3 * (1 + … + 30) = 3 * 465.
    account.insert(QStringLiteral("txtTotale"), QStringLiteral("1395,00"));
    account.insert(QStringLiteral("txtAcconto"), QStringLiteral("50,00")); // the advance is not printed
    const QString path = m_dir.filePath(QStringLiteral("conto.pdf"));
    CustomerReport::writePdf(Printout::Account, account, kMoment, path);
    const QList<PdfWord> words = pdfWords(path);

    const QList<PdfWord> title = wordsBetween(words, pt(7.56), pt(7.56 + 15.87));
    QCOMPARE(joined(title), QStringLiteral("Conto del Cliente Mario Rossi"));
    QVERIFY(qAbs((title.first().left + title.last().right) / 2 - pt(7.56 + 702.24 / 2)) < 1.5);
    // The column headings sit in the band starting at 39.68, 1.88 units below the heading frame's
    // top at 37.80, and are split at the two rules.
    const QList<PdfWord> headings = wordsBetween(words, pt(39.68), pt(39.68 + 13.23));
    QCOMPARE(joined(wordsAcross(headings, 0, pt(96.38))), QStringLiteral("DATA"));
    QCOMPARE(joined(wordsAcross(headings, pt(96.38), pt(616.06))), QStringLiteral("DESCRIZIONE SERVIZIO O CONSUMAZIONE"));
    QCOMPARE(joined(wordsAcross(headings, pt(616.06), 1000)), QStringLiteral("IMPORTO"));

    qsizetype lineWords = 0;
    for (int n = 1; n <= 30; ++n) {
        // Line n's text band begins at 58.58 + kPitch * (n - 1); for n = 30 that is about 606.61.
        const double top = pt(58.58 + kPitch * (n - 1));
        const QList<PdfWord> line = wordsBetween(words, top, top + 13.23 * 0.75);
        lineWords += line.size();
        const QList<PdfWord> date = wordsAcross(line, 0, pt(96.38));
        const QList<PdfWord> desc = wordsAcross(line, pt(96.38), pt(616.06));
        const QList<PdfWord> amount = wordsAcross(line, pt(616.06), 1000);
        QCOMPARE(joined(date), account.value(lineName(u"txtData", n)));
        QCOMPARE(joined(desc), account.value(lineName(u"txtDesc", n)));
        QCOMPARE(joined(amount), account.value(lineName(u"txtPrezzo", n)));
        // The date centred in its column, the description from the left,
        // the amount against the right.
        QVERIFY(qAbs((date.first().left + date.last().right) / 2 - pt(7.56 + 83.15 / 2)) < 1.0);
        // The description starts 2 units inside its column, which begins at 102.05.
        QVERIFY(qAbs(desc.first().left - pt(102.05 + 2)) < 1.0);
        // The amount's last word must end 2 units inside the right edge of its column, 623.62 +
        // 83.15 = 706.77, so at pt(704.77).
        QVERIFY(qAbs(amount.last().right - pt(623.62 + 83.15 - 2)) < 1.0);
    }

    // The total's label and value print together in txtTotale's band, which starts at 636.85.
    const QList<PdfWord> total = wordsBetween(words, pt(636.85), pt(636.85 + 15.12));
    QCOMPARE(joined(total), QStringLiteral("TOTALE: 1395,00"));
    // 521.58 + 83.15 - 2 = 602.73 is where the label word is expected to end. It gets four points
    // of slack, against one point for the value.
    QVERIFY(qAbs(total.first().right - pt(521.58 + 83.15 - 2)) < 4.0); // "TOTALE:" and its trailing blank
    // The value is right-aligned 2 units inside txtTotale's edge, 619.84 + 89.95 = 709.79.
    QVERIFY(qAbs(total.last().right - pt(619.84 + 89.95 - 2)) < 1.0);
    const QList<PdfWord> footer = wordsBetween(words, pt(680.32), pt(680.32 + 15.87));
    QCOMPARE(joined(footer), QStringLiteral("Stampa eseguita in data 05/03/2024 alle ore 09:07:03"));
    // Nothing else: not the advance.
    QCOMPARE(words.size(), title.size() + headings.size() + lineWords + total.size() + footer.size());
}

void TestCustomerReport::accountFramesEveryLineFilledOrNot()
{
    // Lines 1 and 3 filled: line 2 prints nothing, yet every frame prints.
    const CustomerReport::Values account{{"txtCliente", "Conto del Cliente Anna Bianchi"},
                                         {"txtData01", "01/03/2024"}, {"txtDesc01", "Cena"}, {"txtPrezzo01", "25,00"},
                                         {"txtDesc03", "Minibar"}, {"txtPrezzo03", "4,50"}, {"txtTotale", "29,50"}};
    // Works on the prepared page, where frames appear as Box objects; in a PDF an empty frame
    // leaves no word to find.
    const PreparedReport prepared = ReportRenderer::prepare(CustomerReport::filled(Printout::Account, account, kMoment));
    QCOMPARE(prepared.pages.size(), size_t(1));
    const PreparedPage &page = prepared.pages.front();
    int frames = 0;
    for (const ReportObject &o : page.objects) {
        // Frames are 17.39 units tall and 710.55 wide. The 21.92-tall title and footer bars and
        // the 98.27-wide total box all fail this filter.
        if (o.kind == ReportObject::Kind::Box && o.rect.height() < 18 && o.rect.width() > 700)
            ++frames;
    }
    QCOMPARE(frames, 31); // the headings' and the thirty lines'
    QCOMPARE(page.find(QStringLiteral("txtDesc02"))->text, QString());
    QCOMPARE(page.find(QStringLiteral("txtDesc03"))->text, QStringLiteral("Minibar"));
    QCOMPARE(page.find(QStringLiteral("txtTotale"))->text, QStringLiteral("29,50"));
}

void TestCustomerReport::toolWritesEitherPrintoutOfAStoredCard()
{
    // A register of three cards. Only the second has a mobile number, bank data, account lines and
    // an advance. The third has an amount that does not read as a number.
    const QString file = m_dir.filePath(QStringLiteral("Clienti.pro"));
    appendCards(file, {card({{"Cognome", "Verdi"}, {"Nome", "Luca"}}),
                       card({{"Cognome", "Rossi"}, {"Nome", "Mario"}, {"Cellulare", "333 1234567"},
                             {"Iban", "IT60X0542811101000000123456"}, {"Data01", "05/03/2024"},
                             {"Desc01", "Cena"}, {"Prezzo01", "25,00"}, {"Desc02", "Minibar"}, {"Prezzo02", "2,5"},
                             {"Acconto", "100,00"}}),
                       card({{"Cognome", "Neri"}, {"Nome", "Ada"}, {"Prezzo05", "1,2,3"}})});

    const QString scheda = m_dir.filePath(QStringLiteral("scheda2.pdf"));
    // Positions count from 1, so 2 selects the Rossi card.
    ToolRun run = runTool({QStringLiteral("pdf"), file, QStringLiteral("2"), QStringLiteral("-o"), scheda});
    QCOMPARE(run.code, 0);
    QString text = pdfText(scheda);
    QVERIFY(text.contains(QStringLiteral("SCHEDA ANAGRAFICA DEL CLIENTE")));
    QVERIFY(text.contains(QStringLiteral("333 1234567")));
    // The card printout shows only the chosen card, with none of its bank data or account lines.
    QVERIFY(!text.contains(QStringLiteral("Verdi")));
    QVERIFY(!text.contains(QStringLiteral("IT60X")));
    QVERIFY(!text.contains(QStringLiteral("Cena")));

    // The account, totalled as the card screen totals it before printing.
    const QString conto = m_dir.filePath(QStringLiteral("conto2.pdf"));
    run = runTool({QStringLiteral("pdf"), file, QStringLiteral("2"), QStringLiteral("--account"), QStringLiteral("-o"), conto});
    QCOMPARE(run.code, 0);
    text = pdfText(conto);
    QVERIFY(text.contains(QStringLiteral("Conto del Cliente Mario Rossi")));
    QVERIFY(text.contains(QStringLiteral("Cena")));
    // 25,00 + 2,5 = 27,50. The advance of 100,00 is neither printed nor taken off the total.
    QVERIFY(text.contains(QStringLiteral("TOTALE: 27,50")) || text.contains(QStringLiteral("27,50")));
    QVERIFY(!text.contains(QStringLiteral("100,00")));

    // An account with an amount that cannot be read has no total: nothing
    // written, the line named; its card prints all the same.
    const QString none = m_dir.filePath(QStringLiteral("conto3.pdf"));
    run = runTool({QStringLiteral("pdf"), file, QStringLiteral("3"), QStringLiteral("--account"), QStringLiteral("-o"), none});
    // The tool exits with code 2 and names the bad line and its text in its error output, and no
    // file is left behind.
    QCOMPARE(run.code, 2);
    QVERIFY2(run.err.contains(QStringLiteral("line 5")) && run.err.contains(QStringLiteral("1,2,3")), qPrintable(run.err));
    QVERIFY(!QFileInfo::exists(none));
    // The card printout of that same card still succeeds.
    run = runTool({QStringLiteral("pdf"), file, QStringLiteral("3"), QStringLiteral("-o"), none});
    QCOMPARE(run.code, 0);

    // A position past the last card, and --account on another kind of file.
    run = runTool({QStringLiteral("pdf"), file, QStringLiteral("4"), QStringLiteral("-o"), m_dir.filePath("quarta.pdf")});
    // Position 4 in a three-card register is refused: the error states the card count and no
    // output file is written.
    QCOMPARE(run.code, 2);
    QVERIFY(run.err.contains(QStringLiteral("holds 3 cards")));
    QVERIFY(!QFileInfo::exists(m_dir.filePath("quarta.pdf")));
    // --account on a .ric file is refused, and the error names Clienti.pro.
    run = runTool({QStringLiteral("pdf"), m_dir.filePath("2024.ric"), QStringLiteral("1"), QStringLiteral("--account")});
    QCOMPARE(run.code, 2);
    QVERIFY(run.err.contains(QStringLiteral("Clienti.pro")));

    // By default into the current folder, under the printout's name.
    run = runTool({QStringLiteral("pdf"), file, QStringLiteral("1"), QStringLiteral("--account")}, m_dir.path());
    QCOMPARE(run.code, 0);
    QVERIFY(QFileInfo::exists(m_dir.filePath(QStringLiteral("Conto_Cliente.pdf"))));
}

QTEST_MAIN(TestCustomerReport)
#include "tst_customerreport.moc"
