/*
 * Defines the receipt archive's export once and hands out its parts. description() builds a single
 * static ExportDescription on first use, pairing the receipt layout with 19 columns in grid and
 * sheet order, plus the file and worksheet names. The other functions forward to it, so the export
 * screen, the file writer and fieldName() in receipt figures all see the same columns and
 * headings.
 */
#include "receipts/receiptexport.h"

#include "storage/receiptlayout.h"

namespace ReceiptExport {

const ExportDescription &description()
{
    // Built once on first call; C++ makes that initialisation happen exactly once even with
    // concurrent callers. Each column gives an archive field name, its heading and two widths.
    static const ExportDescription value(ReceiptLayout::layout(),
                                         {
                                             ExportColumn::of("NumRic", "Ricevuta n.", 150, 180),
                                             ExportColumn::of("Data", "Data emissione", 120, 180),
                                             ExportColumn::of("Camera", "Camera n.", 200, 200),
                                             ExportColumn::of("Arrivo", "Data arrivo", 120, 180),
                                             ExportColumn::of("Partenza", "Data partenza", 120, 180),
                                             ExportColumn::of("Cliente", "Cognome e nome Cliente", 250, 250),
                                             ExportColumn::of("ViaCliente", "Via e numero civico", 250, 250),
                                             ExportColumn::of("CittaCliente", "Città di residenza", 250, 250),
                                             ExportColumn::of("ProvCliente", "Prov.", 80, 120),
                                             ExportColumn::of("IvaCliente", "Partita IVA", 200, 200),
                                             ExportColumn::of("CodFiscCliente", "Codice fiscale", 200, 200),
                                             ExportColumn::of("Note", "Note", 350, 350),
                                             ExportColumn::of("TotCorrispettivi", "Tot. corrispettivi", 180, 180),
                                             ExportColumn::of("Acconti", "Acconti", 180, 180),
                                             ExportColumn::of("Tassa", "Tassa soggiorno", 180, 180),
                                             ExportColumn::of("Giorni", "Giorni permanenza", 120, 150),
                                             ExportColumn::of("TotTassa", "Tot. tassa soggiorno", 180, 180),
                                             ExportColumn::of("Totale", "Totale saldato", 180, 180),
                                             ExportColumn::of("Saldata", "Saldata", 80, 80),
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
    // Fills rows from the archive at path through the shared description, passing on the
    // createIfMissing and progress arguments. Its result is returned unchanged.
    return description().readRows(path, rows, createIfMissing, progress);
}

Spreadsheet::Sheet sheet(const QList<QStringList> &rows)
{
    return description().sheet(rows);
}

} // namespace ReceiptExport
