#pragma once

#include "storage/recordlayout.h"

// The price-list record of Magazzino.pro: 21 fields, 3366 bytes. A product
// or service with its price, service details, store-room data and three
// attached files.
namespace PriceListLayout {

const RecordLayout &layout();

// Field indexes used by code that works on the price list.
enum FieldIndex {
    Descrizione = 0, Prezzo, Tipologia, Tempi, Supplementi, Personale, Note, Marca, Collocazione, Giacenza,
    Sottoscorta, Costo, Valore, Fornitore, Ordine,
    File01, // File01 + i for attachment i + 1, up to File03
    Desc01 = File01 + 3, // Desc01 + i for attachment i + 1, up to Desc03
    FieldCount = Desc01 + 3
};

constexpr int AttachmentCount = 3;
constexpr int RecordSize = 3366;

// "Magazzino.pro", in the program folder.
QString fileName();

} // namespace PriceListLayout
