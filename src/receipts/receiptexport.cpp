#include "receipts/receiptexport.h"

#include "storage/receiptlayout.h"

namespace ReceiptExport {

namespace {

// A column whose heading is the same on screen and in the file.
ExportColumn column(const char *field, const char *heading, int gridWidth, int sheetWidth)
{
    const QString title = QString::fromUtf8(heading);
    return {QString::fromLatin1(field), title, gridWidth, title, sheetWidth};
}

} // namespace

const ExportDescription &description()
{
    static const ExportDescription value(ReceiptLayout::layout(),
                                         {
                                             column("NumRic", "Ricevuta n.", 150, 180),
                                             column("Data", "Data emissione", 120, 180),
                                             column("Camera", "Camera n.", 200, 200),
                                             column("Arrivo", "Data arrivo", 120, 180),
                                             column("Partenza", "Data partenza", 120, 180),
                                             column("Cliente", "Cognome e nome Cliente", 250, 250),
                                             column("ViaCliente", "Via e numero civico", 250, 250),
                                             column("CittaCliente", "Città di residenza", 250, 250),
                                             column("ProvCliente", "Prov.", 80, 120),
                                             column("IvaCliente", "Partita IVA", 200, 200),
                                             column("CodFiscCliente", "Codice fiscale", 200, 200),
                                             column("Note", "Note", 350, 350),
                                             column("TotCorrispettivi", "Tot. corrispettivi", 180, 180),
                                             column("Acconti", "Acconti", 180, 180),
                                             column("Tassa", "Tassa soggiorno", 180, 180),
                                             column("Giorni", "Giorni permanenza", 120, 150),
                                             column("TotTassa", "Tot. tassa soggiorno", 180, 180),
                                             column("Totale", "Totale saldato", 180, 180),
                                             column("Saldata", "Saldata", 80, 80),
                                         },
                                         QStringLiteral("Archivio_Ricevute.xls"), QStringLiteral("Archivio Ricevute"));
    return value;
}

const QList<ExportColumn> &columns()
{
    return description().columns();
}

QString fileName()
{
    return description().fileName();
}

QString worksheetName()
{
    return description().sheetName();
}

bool readArchive(const QString &path, QList<QStringList> &rows, bool createIfMissing, const Progress &progress)
{
    return description().readRows(path, rows, createIfMissing, progress);
}

Spreadsheet::Sheet sheet(const QList<QStringList> &rows)
{
    return description().sheet(rows);
}

} // namespace ReceiptExport
