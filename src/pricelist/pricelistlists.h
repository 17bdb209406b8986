#pragma once

#include "output/listlines.h"
#include "output/searchdescription.h"

#include <QString>

class Record;

// The lists of the price list Magazzino.pro: the price-list line that the
// search and the under-stock list show, and the search by pieces of text.
namespace PriceListLists {

// A card's list line: the description (35 characters), "  Tipo: " and the
// type (25), "  Importo: € " and the price (10), "  Giacenza: " and the stock
// (12), "  Note: " and the notes whole; each text trimmed, then padded with
// blanks and cut to its width.
const LineFormat &lineFormat();
QString line(const Record &card);

// The price-list search: ten text fields of the card (description, type,
// times, supplements, staff, notes, brand, location, supplier, ordering),
// in the order Enter moves through them, and the list line of a card found.
// A criterion counts only when it is not empty once trimmed, and a card is
// listed when every counted criterion is found in its field (RecordSearch).
const SearchDescription &searchDescription();

// The title of the printed result list.
QString printTitle();

} // namespace PriceListLists
