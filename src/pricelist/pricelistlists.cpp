#include "pricelist/pricelistlists.h"

#include "storage/pricelistlayout.h"

namespace PriceListLists {

const LineFormat &lineFormat()
{
    static const LineFormat format = [] {
        const auto f = [](const char *name) { return QStringList{QString::fromLatin1(name)}; };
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

} // namespace PriceListLists
