/*
 * Builds the printout of one price-list card. A fixed list of fifteen caption rows, each tied to
 * an editor field name, gives both the empty layout and the order in which filled walks the
 * values. Each value is trimmed, and the stock and the threshold are wrapped in words. valuesOf
 * turns a stored Record into the same name-to-text map the screen provides, so filled and writePdf
 * serve both sources. writePdf chains filled, ReportRenderer::prepare and ReportRenderer::writePdf
 * with the card's PDF information.
 */
#include "pricelist/pricelistreport.h"

#include "output/cardreport.h"
#include "storage/pricelistlayout.h"
#include "storage/recordlayout.h"
#include "text/texthelpers.h"

namespace PriceListReport {

namespace {

// The rows in printed order, with the editor's field each one shows.
const QList<CardReport::Row> &rows()
{
    // Built once and shared by layout and filled: a field with no row here is never printed, even
    // when the values hold it.
    static const QList<CardReport::Row> value{
        {QStringLiteral("Descrizione prodotto o servizio:"), QStringLiteral("txtDescrizione")},
        {QStringLiteral("Importo in euro:"), QStringLiteral("txtPrezzo")},
        {QStringLiteral("Tipologia:"), QStringLiteral("txtTipologia")},
        {QStringLiteral("Tempi e orari di erogazione:"), QStringLiteral("txtTempi")},
        {QStringLiteral("Supplementi:"), QStringLiteral("txtSupplementi")},
        {QStringLiteral("Personale addetto:"), QStringLiteral("txtPersonale")},
        {QStringLiteral("Note:"), QStringLiteral("txtNote")},
        {QStringLiteral("Marca e modello:"), QStringLiteral("txtMarca")},
        {QStringLiteral("Collocazione in magazzino:"), QStringLiteral("txtCollocazione")},
        {QStringLiteral("Giacenza:"), QStringLiteral("txtGiacenza")},
        {QStringLiteral("Sottoscorta:"), QStringLiteral("txtSottoscorta")},
        {QStringLiteral("Costo in euro:"), QStringLiteral("txtCosto")},
        {QStringLiteral("Valore (costo x giacenza):"), QStringLiteral("txtValore")},
        {QStringLiteral("Fornitore:"), QStringLiteral("txtFornitore")},
        {QStringLiteral("Modalità di ordine merce:"), QStringLiteral("txtOrdine")},
    };
    return value;
}

} // namespace

Values valuesOf(const Record &card)
{
    Values values;
    const RecordLayout &layout = PriceListLayout::layout();
    // Pairs the record's text at index i with the control name of layout field i, so the record
    // and the layout must list fields in the same order.
    for (int i = 0; i < layout.fieldCount(); ++i)
        values.insert(layout.field(i).control, card.text(i));
    return values;
}

Report layout()
{
    return CardReport::make({QStringLiteral("TARIFFA PRODOTTO O SERVIZIO"), rows()});
}

Report filled(const Values &values, const QDateTime &moment)
{
    Report report = layout();
    QList<std::pair<QString, QString>> texts;
    for (const CardReport::Row &row : rows()) {
        // A field missing from the map gives an empty text, so its row prints blank.
        QString text = Text::trim(values.value(row.value));
        // For example, a stock of " 4 " becomes "N. 4 pezzi disponibili"; an empty stock still
        // gets the words, as "N.  pezzi disponibili".
        if (row.value == u"txtGiacenza")
            text = QStringLiteral("N. ") + text + QStringLiteral(" pezzi disponibili");
        else if (row.value == u"txtSottoscorta")
            text = QStringLiteral("Avviso a n. ") + text + QStringLiteral(" pezzi rimasti");
        texts.append({row.value, text});
    }
    CardReport::fill(report, texts, moment);
    return report;
}

PdfInfo pdfInfo()
{
    return {QStringLiteral("Tariffa prodotto o servizio"), QStringLiteral("Tariffario prodotti e servizi")};
}

QString pdfFileName()
{
    return QStringLiteral("Tariffa.pdf");
}

void writePdf(const Values &values, const QDateTime &moment, const QString &path)
{
    ReportRenderer::writePdf(ReportRenderer::prepare(filled(values, moment)), path, pdfInfo());
}

} // namespace PriceListReport
