#include "pricelist/pricelistexport.h"

#include "storage/pricelistlayout.h"

namespace PriceListExport {

namespace {

ExportColumn column(const char *field, const char *gridHeading, int gridWidth, const char *sheetHeading,
                    int sheetWidth)
{
    return {QString::fromLatin1(field), QString::fromUtf8(gridHeading), gridWidth, QString::fromUtf8(sheetHeading),
            sheetWidth};
}

} // namespace

const ExportDescription &description()
{
    static const ExportDescription value(
        PriceListLayout::layout(),
        {
            column("Descrizione", "Descrizione prodotto o servizio", 300, "Descrizione prodotto o servizio", 300),
            column("Prezzo", "Prezzo", 120, "Importo", 200),
            column("Tipologia", "Tipologia", 200, "Tipologia", 250),
            column("Tempi", "Tempi e orari di erogazione", 300, "Tempi e orari di erogazione:", 300),
            column("Supplementi", "Supplementi", 300, "Supplementi", 300),
            column("Personale", "Personale addetto", 300, "Personale addetto", 300),
            column("Note", "Note", 300, "Note", 300),
            column("Marca", "Marca e modello", 250, "Marca e modello", 250),
            column("Collocazione", "Collocazione in magazzino", 250, "Collocazione in magazzino", 250),
            column("Giacenza", "Giacenza", 180, "Giacenza", 200),
            column("Costo", "Costo", 120, "Costo", 200),
            column("Valore", "Valore (costo x giacenza)", 180, "Valore (costo x giacenza)", 220),
            column("Fornitore", "Fornitore", 250, "Fornitore", 250),
            column("Ordine", "Modalità ordine merce", 300, "Modalità ordine merce", 300),
        },
        QStringLiteral("Magazzino.xls"), QStringLiteral("Tariffario Prodotti e Servizi"));
    return value;
}

} // namespace PriceListExport
