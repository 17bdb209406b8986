#pragma once

#include "output/listlines.h"

#include <QString>

class Record;

// The lists of the price list Magazzino.pro: the price-list line that the
// search and the under-stock list show.
namespace PriceListLists {

// A card's list line: the description (35 characters), "  Tipo: " and the
// type (25), "  Importo: € " and the price (10), "  Giacenza: " and the stock
// (12), "  Note: " and the notes whole; each text trimmed, then padded with
// blanks and cut to its width.
const LineFormat &lineFormat();
QString line(const Record &card);

} // namespace PriceListLists
