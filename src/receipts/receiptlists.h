#pragma once

#include "output/listlines.h"
#include "output/searchdescription.h"
#include "storage/receiptlayout.h"

#include <QString>

#include <array>

class RecordScanner;

// The receipt lists read from a yearly archive: the search by pieces of
// text, the list of unpaid receipts, and the list line that they and the
// period summaries show.
namespace ReceiptLists {

// The last text of a receipt's list line: the search and the unpaid list end
// with "  Totale: € ", the period summaries with "  Tot. corr. € ".
enum class LineEnding { Totale, TotCorrispettivi };

// A receipt's list line, built from padded columns:
// "Ric. n. " + number (16) + "  Data: " + date (10) + "  " + customer (32) +
// "  C.F. " + tax code (16) + "  Da: " + arrival (10) + "  A: " + departure
// (10) + the ending + the total of the line amounts (trimmed, not padded).
const LineFormat &lineFormat(LineEnding ending = LineEnding::Totale);
QString line(const Record &receipt, LineEnding ending = LineEnding::Totale);
QString line(const RecordScanner &receipt, LineEnding ending = LineEnding::Totale);

// The receipt search: its ten fields (number, date, customer, town, VAT
// number, tax code, arrival, departure, room, note) with their labels, and
// the result line.
const SearchDescription &searchDescription();

// The ten receipt fields the search matches, in the order of the search
// screen's fields.
const std::array<int, 10> &searchFields();

// The criteria of a receipt search: the texts of searchFields(), taken
// exactly as typed, under the rule of every search (RecordSearch): only the
// criteria whose text is not empty once trimmed count, and a receipt is
// listed when every one of them is found in its field. With every text
// empty the whole archive is listed.
class SearchCriteria : public RecordSearch
{
public:
    SearchCriteria();
};

using Listing = RecordListing;

// Lists the receipts of an archive that match, in file order. Throws
// StorageError when the archive cannot be opened or read. A missing archive
// is created empty when createIfMissing is set, as the screens do.
Listing search(const QString &archive, const SearchCriteria &criteria, bool createIfMissing = true);

// A receipt is unpaid when its paid flag, trimmed, is exactly "No".
bool isUnpaid(const char *record);

// Lists the unpaid receipts of an archive, in file order. A failure while
// reading stops the listing: the lines read so far are kept and complete is
// false. A missing archive is created empty when createIfMissing is set.
Listing unpaid(const QString &archive, bool createIfMissing = true);

// The count line under the search results.
QString searchCountLine(qsizetype lines);

} // namespace ReceiptLists
