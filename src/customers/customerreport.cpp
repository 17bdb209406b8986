/*
 * Builds the two printouts of a guest card as Report objects and turns them into a PDF. layout
 * returns either the account page built here or a card page made by CardReport::make from a
 * Design. filled lays texts over that layout through CardReport::fill, taking only the object
 * names the chosen printout lists: cardRows for the card, accountObjects for the account. writePdf
 * passes the filled report through ReportRenderer::prepare and writes it with pdfInfo's document
 * information. valuesOf turns a stored Record into the same name-to-text map the card screen
 * provides, so a stored card and the screen print alike.
 */
#include "customers/customerreport.h"

#include "customers/customercard.h"
#include "output/cardreport.h"
#include "storage/customerlayout.h"
#include "storage/recordlayout.h"
#include "text/texthelpers.h"

namespace CustomerReport {

namespace {

// The card's rows in printed order, with the card screen's field each one
// shows. Sex, province of birth, payment data, the account, attachments and
// the flag are not printed.
const QList<CardReport::Row> &cardRows()
{
    // Built once, on the first call. The order here is the printed order from top to bottom. Each
    // row's second name is both the key looked up in Values and the report object that filled()
    // fills with it.
    static const QList<CardReport::Row> value{
        {QStringLiteral("Cognome:"), QStringLiteral("txtCognome")},
        {QStringLiteral("Nome:"), QStringLiteral("txtNome")},
        {QStringLiteral("Tipo di alloggiato:"), QStringLiteral("txtTipo")},
        {QStringLiteral("Codice fiscale:"), QStringLiteral("txtCodFisc")},
        {QStringLiteral("Data nascita:"), QStringLiteral("txtDataNasc")},
        {QStringLiteral("Comune nascita:"), QStringLiteral("txtComuneNasc")},
        {QStringLiteral("Stato nascita:"), QStringLiteral("txtStatoNasc")},
        {QStringLiteral("Cittadinanza:"), QStringLiteral("txtCittadinanza")},
        {QStringLiteral("Via e numero civico:"), QStringLiteral("txtVia")},
        {QStringLiteral("CAP:"), QStringLiteral("txtCap")},
        {QStringLiteral("Comune residenza:"), QStringLiteral("txtComuneRes")},
        {QStringLiteral("Prov."), QStringLiteral("txtProvRes")},
        {QStringLiteral("Partita IVA:"), QStringLiteral("txtIva")},
        {QStringLiteral("Tipo documento:"), QStringLiteral("txtTipoDoc")},
        {QStringLiteral("Numero documento:"), QStringLiteral("txtNumDoc")},
        {QStringLiteral("Luogo rilascio:"), QStringLiteral("txtLuogoRil")},
        {QStringLiteral("Data rilascio:"), QStringLiteral("txtDataRil")},
        {QStringLiteral("Data scadenza:"), QStringLiteral("txtDataSca")},
        {QStringLiteral("Tel. casa:"), QStringLiteral("txtTelCasa")},
        {QStringLiteral("Tel. ufficio:"), QStringLiteral("txtTelUff")},
        {QStringLiteral("Cellulare:"), QStringLiteral("txtCellulare")},
        {QStringLiteral("Fax:"), QStringLiteral("txtFax")},
        {QStringLiteral("Email:"), QStringLiteral("txtEmail")},
        {QStringLiteral("Tariffa applicata:"), QStringLiteral("txtTariffa")},
        {QStringLiteral("Tipologia camera:"), QStringLiteral("txtTipologia")},
        {QStringLiteral("Formula:"), QStringLiteral("txtFormula")},
        {QStringLiteral("Supplementi:"), QStringLiteral("txtSupplementi")},
        {QStringLiteral("Servizi richiesti:"), QStringLiteral("txtServizi")},
        {QStringLiteral("Note:"), QStringLiteral("txtNote")},
        {QStringLiteral("Questioni in sospeso:"), QStringLiteral("txtQuestioni")},
    };
    // The reference is to a function-local static, so it stays valid for the rest of the program.
    return value;
}

// The account's page: where its columns and lines sit, in units.
constexpr double kLinePitch = 18.8976;
// Line n (counted from 0) has its frame top at kFirstLineTop + kLinePitch * n. For the last line,
// n = 29, that is 56.69 + 548.03 = 604.72. The texts sit 1.89 lower (58.58) and are shorter than
// the frame (13.23 against 17.39), so each text falls inside its frame.
constexpr double kFirstLineTop = 56.69;
constexpr double kFirstTextTop = 58.58;
constexpr double kLineHeight = 17.39;
constexpr double kTextHeight = 13.23;
// The headings and the line texts share these lefts and widths, so each heading stands over its
// column. The date column ends at 90.71, before the rule at 96.38. The description column ends at
// 610.02, before the rule at 616.06. The amount column ends at 706.77.
constexpr double kDateLeft = 7.56;
constexpr double kDateWidth = 83.15;
constexpr double kDescLeft = 102.05;
constexpr double kDescWidth = 507.97;
constexpr double kAmountLeft = 623.62;
constexpr double kAmountWidth = 83.15;
// Passed both to CardReport::page and to addBarTexts, so the page footer and the bar texts agree
// on where the footer starts.
constexpr double kAccountFooterTop = 676.54;

Report accountLayout()
{
    Report report = CardReport::page(kAccountFooterTop);

    // Frames first, then the column rules, then the texts.
    report.add(CardReport::frame(QStringLiteral("Shape2"), 37.80, kLineHeight));
    // One frame per account line, named with frameName counted from 1. Shape2, added just above,
    // is the heading's frame at 37.80.
    for (int n = 0; n < CustomerLayout::LineCount; ++n)
        report.add(CardReport::frame(CardReport::frameName(n + 1), kFirstLineTop + kLinePitch * n, kLineHeight));
    // The total's box starts at 616.06, the same left as the second column rule. It spans to
    // 714.33 and encloses txtTotale, which runs from 619.84 to 709.79.
    ReportObject total;
    total.name = QStringLiteral("Shape34");
    total.kind = ReportObject::Kind::Box;
    total.rect = QRectF(616.06, 634.96, 98.27, 18.90);
    total.border = true;
    report.add(total);
    // The rule's name is chosen by its left: 96.38 gives Line1 and 616.06 gives Line2. Both rules
    // run from 37.80 down 584.31, to 622.11. That is the bottom of the last line frame (604.72 +
    // 17.39).
    for (const double left : {96.38, 616.06}) {
        ReportObject rule;
        rule.name = left < 100 ? QStringLiteral("Line1") : QStringLiteral("Line2");
        rule.kind = ReportObject::Kind::VerticalLine;
        rule.rect = QRectF(left, 37.80, 0, 584.31);
        report.add(rule);
    }

    CardReport::addBarTexts(report, QStringLiteral("txtCliente"), QStringLiteral("CONTO DEL CLIENTE"),
                            kAccountFooterTop);
    report.add(CardReport::caption(QStringLiteral("Memo1"), QRectF(kDateLeft, 39.68, kDateWidth, kTextHeight), 7,
                                   QStringLiteral("DATA"), Qt::AlignHCenter));
    report.add(CardReport::caption(QStringLiteral("Memo2"), QRectF(kDescLeft, 39.68, kDescWidth, kTextHeight), 7,
                                   QStringLiteral("DESCRIZIONE SERVIZIO O CONSUMAZIONE"), Qt::AlignHCenter));
    report.add(CardReport::caption(QStringLiteral("Memo3"), QRectF(kAmountLeft, 39.68, kAmountWidth, kTextHeight), 7,
                                   QStringLiteral("IMPORTO"), Qt::AlignHCenter));
    for (int n = 0; n < CustomerLayout::LineCount; ++n) {
        const double top = kFirstTextTop + kLinePitch * n;
        // A small table drives the three columns of each line. Dates are centred, descriptions are
        // left-aligned and amounts are right-aligned. The text's name comes from the column's
        // prefix and the 1-based line number.
        const struct {
            const char16_t *prefix;
            double left, width;
            Qt::Alignment align;
        } columns[] = {{u"txtData", kDateLeft, kDateWidth, Qt::AlignHCenter},
                       {u"txtDesc", kDescLeft, kDescWidth, Qt::AlignLeft},
                       {u"txtPrezzo", kAmountLeft, kAmountWidth, Qt::AlignRight}};
        for (const auto &column : columns) {
            ReportObject text = CardReport::caption(lineName(column.prefix, n + 1),
                                                    QRectF(column.left, top, column.width, kTextHeight), 7, QString(),
                                                    column.align);
            // The line texts and the total are marked shrinkToFit; the headings and captions are
            // not.
            text.shrinkToFit = true;
            report.add(text);
        }
    }
    // The caption runs from 521.58 to 604.73 and ends before the total box at 616.06. Its right
    // alignment puts the word next to the box.
    report.add(CardReport::caption(QStringLiteral("Memo4"), QRectF(521.58, 636.85, 83.15, 15.12), 9,
                                   QStringLiteral("TOTALE: "), Qt::AlignRight));
    ReportObject sum = CardReport::caption(QStringLiteral("txtTotale"), QRectF(619.84, 636.85, 89.95, 15.12), 9,
                                           QString(), Qt::AlignRight);
    sum.shrinkToFit = true;
    report.add(sum);
    return report;
}

// The value objects the account fills: its title, the thirty lines, the total.
QStringList accountObjects()
{
    // The order is the title, then data, description and amount for each line in turn, then the
    // total. Only these names are filled on the account. Any other key in Values is ignored for
    // this printout.
    QStringList names{QStringLiteral("txtCliente")};
    for (int n = 1; n <= CustomerLayout::LineCount; ++n)
        names << lineName(u"txtData", n) << lineName(u"txtDesc", n) << lineName(u"txtPrezzo", n);
    names << QStringLiteral("txtTotale");
    return names;
}

} // namespace

// Each field of the customer layout is keyed by its control name. txtCliente is inserted after the
// loop, so it replaces any field text stored under that name. txtTotale is never set here and
// prints empty unless the caller adds it.
Values valuesOf(const Record &card)
{
    Values values;
    const RecordLayout &layout = CustomerLayout::layout();
    for (int i = 0; i < layout.fieldCount(); ++i)
        values.insert(layout.field(i).control, card.text(i));
    values.insert(QStringLiteral("txtCliente"),
                  CustomerCard::accountTitle(card.text(CustomerLayout::Nome), card.text(CustomerLayout::Cognome)));
    return values;
}

// Any printout other than Account gets the card page. The card rows keep the account's line pitch
// (18.8976). The value column starts at 166.30, just right of the rule at 158.74. The card's
// footer starts at 604.72, higher than the account's at 676.54.
Report layout(Printout printout)
{
    if (printout == Printout::Account)
        return accountLayout();
    CardReport::Design design{QStringLiteral("SCHEDA ANAGRAFICA DEL CLIENTE"), cardRows()};
    design.rowPitch = 18.8976;
    design.labelWidth = 142.87;
    design.valueLeft = 166.30;
    design.valueWidth = 544.25;
    design.ruleLeft = 158.74;
    design.ruleHeight = 565.42;
    design.footerTop = 604.72;
    return CardReport::make(design);
}

// A fresh layout is built on every call, so a filled report never carries texts from an earlier
// one. A name missing from values gets an empty QString from QHash::value, which leaves that
// object blank.
Report filled(Printout printout, const Values &values, const QDateTime &moment)
{
    Report report = layout(printout);
    QList<std::pair<QString, QString>> texts;
    if (printout == Printout::Card) {
        for (const CardReport::Row &row : cardRows())
            texts.append({row.value, values.value(row.value)});
    } else {
        for (const QString &name : accountObjects())
            texts.append({name, values.value(name)});
    }
    CardReport::fill(report, texts, moment);
    return report;
}

PdfInfo pdfInfo(Printout printout)
{
    if (printout == Printout::Account)
        return {QStringLiteral("Conto del Cliente"), QStringLiteral("Anagrafica Clienti")};
    return {QStringLiteral("Scheda anagrafica del Cliente"), QStringLiteral("Anagrafica Clienti")};
}

QString pdfFileName(Printout printout)
{
    return printout == Printout::Account ? QStringLiteral("Conto_Cliente.pdf") : QStringLiteral("Scheda_Cliente.pdf");
}

// The report is filled, prepared by ReportRenderer and written to 'path' in one chain. The only
// state shared between calls is the statics in cardRows.
void writePdf(Printout printout, const Values &values, const QDateTime &moment, const QString &path)
{
    ReportRenderer::writePdf(ReportRenderer::prepare(filled(printout, values, moment)), path, pdfInfo(printout));
}

} // namespace CustomerReport
