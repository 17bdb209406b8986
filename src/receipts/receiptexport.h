#pragma once

#include "output/recordexport.h"

#include <QList>
#include <QString>
#include <QStringList>

// The receipt archive as a worksheet: the receipt fields shown in the export
// grid and written to the file, with their headings and widths. The export
// screen and ostelio-tool both build their rows and file from here.
namespace ReceiptExport {

// The export of a yearly archive: "Archivio_Ricevute.xls", worksheet
// "Archivio Ricevute". The grid shows the running number before its
// columns, which is not exported.
const ExportDescription &description();

const QList<ExportColumn> &columns();
QString fileName();      // Archivio_Ricevute.xls
QString worksheetName(); // Archivio Ricevute

// An empty archive still shows and exports this many empty rows.
constexpr int EmptyRows = ExportDescription::EmptyRows;

using Progress = ExportDescription::Progress;

// Reads every receipt of an archive in file order (ExportDescription::readRows).
bool readArchive(const QString &path, QList<QStringList> &rows, bool createIfMissing = true,
                 const Progress &progress = {});

// The worksheet of the rows, or of EmptyRows empty rows when there are none.
Spreadsheet::Sheet sheet(const QList<QStringList> &rows);

} // namespace ReceiptExport
