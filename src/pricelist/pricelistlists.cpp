/*
 * Builds the price list's list line and its search description once each, as function-local
 * statics shared by every caller. The search description reuses the same line format, so a card
 * found shows the same line as in the under-stock list.
 */
#include "pricelist/pricelistlists.h"

#include "storage/pricelistlayout.h"

namespace PriceListLists {

const LineFormat &lineFormat()
{
    static const LineFormat format = [] {
        // f wraps one field name as the list of names that a column takes.
        const auto f = [](const char *name) { return QStringList{QString::fromLatin1(name)}; };
        // The numbers are the column widths; the notes column uses LineColumn::Whole instead and
        // is kept last, so it runs to the end of its text.
        return LineFormat(PriceListLayout::layout(), {
                                                         {QString(), f("Descrizione"), 35},
                                                         {QStringLiteral("  Tipo: "), f("Tipologia"), 25},
                                                         {QStringLiteral("  Importo: € "), f("Prezzo"), 10},
                                                         {QStringLiteral("  Giacenza: "), f("Giacenza"), 12},
                                                         {QStringLiteral("  Note: "), f("Note"), LineColumn::Whole},
                                                     });
    }();
    return format;
}

QString line(const Record &card)
{
    return lineFormat().line(card);
}

const SearchDescription &searchDescription()
{
    // Built on the first call: a criterion naming a field the layout lacks, or one without a
    // control, makes this throw std::logic_error at that point.
    static const SearchDescription description(
        PriceListLayout::layout(),
        {
            {QStringLiteral("Descrizione"), QStringLiteral("Descrizione prodotto o servizio:")},
            {QStringLiteral("Tipologia"), QStringLiteral("Tipologia:")},
            {QStringLiteral("Tempi"), QStringLiteral("Tempi e orari di erogazione:")},
            {QStringLiteral("Supplementi"), QStringLiteral("Supplementi:")},
            {QStringLiteral("Personale"), QStringLiteral("Personale addetto:")},
            {QStringLiteral("Note"), QStringLiteral("Note:")},
            {QStringLiteral("Marca"), QStringLiteral("Marca e modello:")},
            {QStringLiteral("Collocazione"), QStringLiteral("Collocazione in magazzino:")},
            {QStringLiteral("Fornitore"), QStringLiteral("Fornitore:")},
            {QStringLiteral("Ordine"), QStringLiteral("Modalità di ordine merce:")},
        },
        lineFormat());
    return description;
}

QString printTitle()
{
    return QStringLiteral("Riepilogo prodotti e servizi in tariffario");
}

} // namespace PriceListLists
