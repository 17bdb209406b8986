/*
 * Builds the receipt list line and the receipt search on top of the shared list and search code,
 * and lists the unpaid receipts. lineFormat keeps two formats, built once, that differ only in the
 * text before the total. searchDescription uses the Totale format for its result lines.
 * searchFields reads its field indices back from that description's criteria by position, so the
 * criteria must stay in the search screen's order. unpaid walks the archive with isUnpaid as its
 * filter and turns a storage failure into an incomplete listing instead of an error.
 */
#include "receipts/receiptlists.h"

#include "storage/ansicodec.h"
#include "storage/fieldcodec.h"
#include "storage/recordfile.h"
#include "storage/recordscanner.h"
#include "text/texthelpers.h"

namespace ReceiptLists {

namespace {

// The numbers are the padded widths of the columns; the total column takes LineColumn::Whole
// instead of a width.
LineFormat receiptLine(const QString &ending)
{
    // f wraps one layout field name in a one-item list, the form each column takes for its source
    // fields.
    const auto f = [](const char *name) { return QStringList{QString::fromLatin1(name)}; };
    return LineFormat(ReceiptLayout::layout(), {
                                                   {QStringLiteral("Ric. n. "), f("NumRic"), 16},
                                                   {QStringLiteral("  Data: "), f("Data"), 10},
                                                   {QStringLiteral("  "), f("Cliente"), 32},
                                                   {QStringLiteral("  C.F. "), f("CodFiscCliente"), 16},
                                                   {QStringLiteral("  Da: "), f("Arrivo"), 10},
                                                   {QStringLiteral("  A: "), f("Partenza"), 10},
                                                   {ending, f("TotCorrispettivi"), LineColumn::Whole},
                                               });
}

} // namespace

const LineFormat &lineFormat(LineEnding ending)
{
    // Function-local statics are built on first use, and only once even across threads, so the
    // reference returned stays valid for the rest of the program.
    static const LineFormat totale = receiptLine(QStringLiteral("  Totale: € "));
    static const LineFormat corrispettivi = receiptLine(QStringLiteral("  Tot. corr. € "));
    // Any ending other than Totale gets the corrispettivi format.
    return ending == LineEnding::Totale ? totale : corrispettivi;
}

QString line(const Record &receipt, LineEnding ending)
{
    return lineFormat(ending).line(receipt);
}

QString line(const RecordScanner &receipt, LineEnding ending)
{
    // A scanner's current receipt goes through the same format as a Record, by way of its data().
    return lineFormat(ending).line(receipt.data());
}

const SearchDescription &searchDescription()
{
    // searchFields() reads these ten pairs back by position, so adding, removing or moving a pair
    // changes the field order it reports.
    static const SearchDescription description(ReceiptLayout::layout(),
                                               {
                                                   {QStringLiteral("NumRic"), QStringLiteral("Ricevuta n.")},
                                                   {QStringLiteral("Data"), QStringLiteral("Data emissione:")},
                                                   {QStringLiteral("Cliente"), QStringLiteral("Cognome e nome Cliente:")},
                                                   {QStringLiteral("CittaCliente"), QStringLiteral("Città di residenza:")},
                                                   {QStringLiteral("IvaCliente"), QStringLiteral("Partita IVA:")},
                                                   {QStringLiteral("CodFiscCliente"), QStringLiteral("Codice fiscale:")},
                                                   {QStringLiteral("Arrivo"), QStringLiteral("Data arrivo:")},
                                                   {QStringLiteral("Partenza"), QStringLiteral("Data partenza:")},
                                                   {QStringLiteral("Camera"), QStringLiteral("Camera n.")},
                                                   {QStringLiteral("Note"), QStringLiteral("Note:")},
                                               },
                                               lineFormat(LineEnding::Totale));
    return description;
}

const std::array<int, 10> &searchFields()
{
    // Built once by a lambda called in place. It reads the first ten criteria, which the ten pairs
    // above supply, and looks up each field by name in the receipt layout.
    static const std::array<int, 10> fields = [] {
        std::array<int, 10> out{};
        const QList<SearchCriterion> &criteria = searchDescription().criteria();
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = ReceiptLayout::layout().indexOf(criteria.at(static_cast<qsizetype>(i)).field);
        return out;
    }();
    return fields;
}

// Starts from the description's own new search, so the criteria carry the same fields and labels
// that searchDescription() lists.
SearchCriteria::SearchCriteria()
    : RecordSearch(searchDescription().newSearch())
{
}

Listing search(const QString &archive, const SearchCriteria &criteria, bool createIfMissing)
{
    return searchDescription().search(archive, criteria, createIfMissing);
}

bool isUnpaid(const char *record)
{
    // "No" as the archive stores it, compared byte for byte.
    static const QByteArray notPaid = AnsiCodec::encode(Text::yesNo(false));
    // The paid flag is compared as raw archive bytes after trimming, so no record is decoded. The
    // word is encoded once through the archive's codec. For example, a field holding "No" followed
    // by padding blanks trims to "No" and matches, while "no" does not match.
    const Field &f = ReceiptLayout::layout().field(ReceiptLayout::Saldata);
    return FieldCodec::trimmedRawText(record + f.offset, f.capacity) == notPaid;
}

Listing unpaid(const QString &archive, bool createIfMissing)
{
    Listing listing;
    try {
        // listMatching adds lines to listing as it reads, so on a StorageError the lines already
        // added stay and only complete is cleared.
        listMatching(listing, archive, lineFormat(), isUnpaid, createIfMissing);
    } catch (const StorageError &) {
        listing.complete = false;
    }
    return listing;
}

QString searchCountLine(qsizetype lines)
{
    // Uses the same count line as every other record search.
    return SearchDescription::countLine(lines);
}

} // namespace ReceiptLists
