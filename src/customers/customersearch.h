#pragma once

#include "output/listlines.h"
#include "output/searchdescription.h"

#include <QList>
#include <QString>

#include <utility>

// The lists of guest cards read from the register Clienti.pro: the search
// by pieces of text in ten fields of the card, and the list of flagged
// guests (the cards stored with the "Segnala" box ticked). The search
// screen, the flagged list and ostelio-tool's search and flagged verbs all
// run these.
namespace CustomerSearch {

// The search: surname, first name, tax code, VAT number, room type, board
// formula, services, supplements, open questions and notes, in the order
// Enter moves through them, with the rule of every search (RecordSearch):
// a criterion counts when it is not blank, is matched as typed (A to Z
// folded) anywhere in its field, and a card is listed when every counted
// criterion is found. The result line of a card:
// "Cognome Nome" (30) + "  Cel. " + mobile (20) + "  C.F. " + tax code (16)
// + "  Note: " + the notes whole.
const SearchDescription &searchDescription();

// The flagged list's line: the search line with the open questions,
// "  Questioni: " + the questions whole, in place of the notes.
const LineFormat &flaggedLine();

// A card is flagged when its stored flag, trimmed, is exactly "Sì": an
// unticked card stores "No", and any other text (a damaged card) is no flag.
bool isFlagged(const char *record);

// Adds the lines of the flagged cards of the register at 'path' to
// 'listing', in file order. A missing register is created empty when
// createIfMissing is set, as the screens do. Throws StorageError when the
// register cannot be opened or read; the lines added before the failure
// stay in 'listing'.
void listFlagged(RecordListing &listing, const QString &path, bool createIfMissing = true);

// The same for the flagged list on screen: a failure while reading stops the
// listing, the lines read so far are kept and complete is false.
RecordListing flagged(const QString &path, bool createIfMissing = true);

// What a card chosen in the search copies into a receipt, as pairs of a
// receipt field (ReceiptLayout) and its new text: the guest's name
// ("Cognome Nome"), address, postal code, town, province, tax code and VAT
// number; with the account also the advance, the thirty descriptions and
// amounts (empty ones included, so the receipt's old lines go) and the two
// totals emptied, to be calculated again. The account's dates stay on the
// card. Each text is the card's field as read, trimmed.
enum class ReceiptImport { PersonalData, WithAccount };
QList<std::pair<int, QString>> receiptValues(const Record &card, ReceiptImport what);

// The titles of the printed lists.
QString searchPrintTitle();
QString flaggedPrintTitle();

} // namespace CustomerSearch
