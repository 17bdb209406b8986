#pragma once

#include "output/recordexport.h"

// The price list as a worksheet: "Magazzino.xls", worksheet "Tariffario
// Prodotti e Servizi", the card's fields 1 to 10 and 12 to 15 (the
// under-stock threshold is neither shown nor exported). The grid's headings
// and widths differ from the file's in places ("Prezzo" on screen,
// "Importo" in the file). The export screen and ostelio-tool both run it.
namespace PriceListExport {

const ExportDescription &description();

} // namespace PriceListExport
