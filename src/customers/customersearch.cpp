#include "customers/customersearch.h"

#include "storage/customerlayout.h"
#include "storage/fieldcodec.h"
#include "storage/recordfile.h"

namespace CustomerSearch {

namespace {

// The line shared by both lists; only the last column differs.
LineFormat cardLine(const QString &lastLabel, const QString &lastField)
{
    return LineFormat(CustomerLayout::layout(),
                      {
                          {QString(), {QStringLiteral("Cognome"), QStringLiteral("Nome")}, 30},
                          {QStringLiteral("  Cel. "), {QStringLiteral("Cellulare")}, 20},
                          {QStringLiteral("  C.F. "), {QStringLiteral("CodFisc")}, 16},
                          {lastLabel, {lastField}, LineColumn::Whole},
                      });
}

// "Sì" as the register stores it: "S" and "ì" in the code page.
constexpr char kFlagged[] = "S\xEC";

} // namespace

const SearchDescription &searchDescription()
{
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

bool isFlagged(const char *record)
{
    const Field &f = CustomerLayout::layout().field(CustomerLayout::Segnala);
    return FieldCodec::trimmedRawText(record + f.offset, f.capacity) == QByteArrayView(kFlagged, 2);
}

void listFlagged(RecordListing &listing, const QString &path, bool createIfMissing)
{
    listRecords(listing, path, flaggedLine(),
                [](const char *record) { return isFlagged(record) ? Take::Keep : Take::Skip; }, createIfMissing);
}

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

QString searchPrintTitle()
{
    return QStringLiteral("Riepilogo Clienti in archivio");
}

QString flaggedPrintTitle()
{
    return QStringLiteral("Riepilogi Clienti segnalati");
}

} // namespace CustomerSearch
