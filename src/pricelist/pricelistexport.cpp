/*
 * Describes the price-list export once, as a function-local static that is built on the first call
 * and shared by every later caller.
 */
#include "pricelist/pricelistexport.h"

#include "storage/pricelistlayout.h"

namespace PriceListExport {

const ExportDescription &description()
{
    // Each column gives the record field, then the grid's heading and width, then the file's
    // heading and width. For example, the price shows as "Prezzo" at 120 in the grid and as
    // "Importo" at 200 in the file. The threshold field Sottoscorta has no column.
    static const ExportDescription value(
        PriceListLayout::layout(),
        {
            ExportColumn::of("Descrizione", "Descrizione prodotto o servizio", 300, "Descrizione prodotto o servizio",
                             300),
            ExportColumn::of("Prezzo", "Prezzo", 120, "Importo", 200),
            ExportColumn::of("Tipologia", "Tipologia", 200, "Tipologia", 250),
            ExportColumn::of("Tempi", "Tempi e orari di erogazione", 300, "Tempi e orari di erogazione:", 300),
            ExportColumn::of("Supplementi", "Supplementi", 300, "Supplementi", 300),
            ExportColumn::of("Personale", "Personale addetto", 300, "Personale addetto", 300),
            ExportColumn::of("Note", "Note", 300, "Note", 300),
            ExportColumn::of("Marca", "Marca e modello", 250, "Marca e modello", 250),
            ExportColumn::of("Collocazione", "Collocazione in magazzino", 250, "Collocazione in magazzino", 250),
            ExportColumn::of("Giacenza", "Giacenza", 180, "Giacenza", 200),
            ExportColumn::of("Costo", "Costo", 120, "Costo", 200),
            ExportColumn::of("Valore", "Valore (costo x giacenza)", 180, "Valore (costo x giacenza)", 220),
            ExportColumn::of("Fornitore", "Fornitore", 250, "Fornitore", 250),
            ExportColumn::of("Ordine", "Modalità ordine merce", 300, "Modalità ordine merce", 300),
        },
        QStringLiteral("Magazzino.xls"), QStringLiteral("Tariffario Prodotti e Servizi"));
    return value;
}

} // namespace PriceListExport
