/*
 * Defines the guest register's search and flagged list on top of the shared listing code. cardLine
 * builds the result line that both lists share. searchDescription pairs ten card fields with their
 * on-screen labels. The flagged list filters the raw records by the bytes of the Segnala field
 * through listMatching. receiptValues maps a card's texts onto receipt field indices for an import
 * into a receipt. The descriptions and lines are function-local statics, built once on first use
 * and shared after that.
 */
#include "customers/customersearch.h"

#include "storage/ansicodec.h"
#include "storage/customerlayout.h"
#include "storage/fieldcodec.h"
#include "storage/receiptlayout.h"
#include "storage/recordfile.h"
#include "text/texthelpers.h"

namespace CustomerSearch {

namespace {

// The line shared by both lists; only the last column differs.
LineFormat cardLine(const QString &lastLabel, const QString &lastField)
{
    // Columns with their widths: surname and first name together in 30, mobile in 20 and tax code
    // in 16. The last column takes its field whole, with no width.
    return LineFormat(CustomerLayout::layout(),
                      {
                          {QString(), {QStringLiteral("Cognome"), QStringLiteral("Nome")}, 30},
                          {QStringLiteral("  Cel. "), {QStringLiteral("Cellulare")}, 20},
                          {QStringLiteral("  C.F. "), {QStringLiteral("CodFisc")}, 16},
                          {lastLabel, {lastField}, LineColumn::Whole},
                      });
}


} // namespace

const SearchDescription &searchDescription()
{
    // Built once and then referenced by the static description below, so the description always
    // sees a line that is already built.
    static const LineFormat line = cardLine(QStringLiteral("  Note: "), QStringLiteral("Note"));
    static const SearchDescription description(
        CustomerLayout::layout(),
        {
            {QStringLiteral("Cognome"), QStringLiteral("Cognome:")},
            {QStringLiteral("Nome"), QStringLiteral("Nome:")},
            {QStringLiteral("CodFisc"), QStringLiteral("Codice fiscale:")},
            {QStringLiteral("Iva"), QStringLiteral("Partita IVA:")},
            {QStringLiteral("Tipologia"), QStringLiteral("Tipologia camera:")},
            {QStringLiteral("Formula"), QStringLiteral("Formula:")},
            {QStringLiteral("Servizi"), QStringLiteral("Servizi richiesti:")},
            {QStringLiteral("Supplementi"), QStringLiteral("Supplementi:")},
            {QStringLiteral("Questioni"), QStringLiteral("Questioni in sospeso:")},
            {QStringLiteral("Note"), QStringLiteral("Note:")},
        },
        line);
    return description;
}

const LineFormat &flaggedLine()
{
    static const LineFormat line = cardLine(QStringLiteral("  Questioni: "), QStringLiteral("Questioni"));
    return line;
}

// The test works on the raw record bytes at the field's offset and capacity, so no card is decoded
// to find the flag. The encoded "Sì" is computed once. A stored text that differs in case or
// spelling, after trimming, does not match.
bool isFlagged(const char *record)
{
    // "Sì" as the register stores it, compared byte for byte.
    static const QByteArray flagged = AnsiCodec::encode(Text::yesNo(true));
    const Field &f = CustomerLayout::layout().field(CustomerLayout::Segnala);
    return FieldCodec::trimmedRawText(record + f.offset, f.capacity) == flagged;
}

void listFlagged(RecordListing &listing, const QString &path, bool createIfMissing)
{
    // The flag is read from the card alone, so a large register is read in
    // two halves at once, as a search is.
    listMatching(listing, path, flaggedLine(), isFlagged, createIfMissing);
}

// Only a StorageError is caught. The lines already added stay in the listing, and complete is
// cleared to mark it partial. Any other exception passes to the caller.
RecordListing flagged(const QString &path, bool createIfMissing)
{
    RecordListing listing;
    try {
        listFlagged(listing, path, createIfMissing);
    } catch (const StorageError &) {
        listing.complete = false;
    }
    return listing;
}

QList<std::pair<int, QString>> receiptValues(const Record &card, ReceiptImport what)
{
    using C = CustomerLayout::FieldIndex;
    // Receipt fields are found by name in ReceiptLayout, so this list does not depend on the order
    // of the receipt's fields.
    const auto field = [](QStringView name) { return ReceiptLayout::layout().indexOf(name); };
    QList<std::pair<int, QString>> values{
        // One blank between surname and first name, even with no first
        // name: the receipt's save trims it away.
        {field(u"Cliente"), card.text(C::Cognome) + QLatin1Char(' ') + card.text(C::Nome)},
        {field(u"ViaCliente"), card.text(C::Via)},
        {field(u"CapCliente"), card.text(C::Cap)},
        {field(u"CittaCliente"), card.text(C::ComuneRes)},
        {field(u"ProvCliente"), card.text(C::ProvRes)},
        {field(u"CodFiscCliente"), card.text(C::CodFisc)},
        {field(u"IvaCliente"), card.text(C::Iva)},
    };
    // Line n of the account is read at Desc01 + n - 1 and Prezzo01 + n - 1. This relies on the
    // card's descriptions, and likewise its amounts, having consecutive field indices. The two
    // totals get an empty QString.
    if (what == ReceiptImport::WithAccount) {
        values.append({field(u"Acconti"), card.text(C::Acconto)});
        for (int line = 1; line <= CustomerLayout::LineCount; ++line) {
            values.append({field(lineName(u"Desc", line)), card.text(C::Desc01 + line - 1)});
            values.append({field(lineName(u"Prezzo", line)), card.text(C::Prezzo01 + line - 1)});
        }
        values.append({field(u"TotCorrispettivi"), QString()});
        values.append({field(u"Totale"), QString()});
    }
    return values;
}

QString searchPrintTitle()
{
    return QStringLiteral("Riepilogo Clienti in archivio");
}

QString flaggedPrintTitle()
{
    return QStringLiteral("Riepilogi Clienti segnalati");
}

} // namespace CustomerSearch
