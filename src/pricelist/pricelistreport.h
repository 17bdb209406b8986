#pragma once

#include "output/report.h"
#include "output/reportrenderer.h"

#include <QDateTime>
#include <QHash>
#include <QString>

class Record;

// The printout of one price-list card, "TARIFFA PRODOTTO O SERVIZIO": fifteen
// rows from the description to the ordering method, the stock printed as
// "N. 4 pezzi disponibili" and the under-stock threshold as "Avviso a n. 2
// pezzi rimasti", and the date and time of printing in the footer. Filled
// from the card's texts by the names of the editor's fields ("txtDescrizione",
// "txtPrezzo", ...), whether they come from the screen or from a stored card.
namespace PriceListReport {

// Card texts by the editor's field names; a missing field prints empty.
using Values = QHash<QString, QString>;

// The texts of a stored card.
Values valuesOf(const Record &card);

// The layout with its design texts.
Report layout();

// The layout filled: each value trimmed, the stock and the threshold in
// their words, the footer with the moment of printing.
Report filled(const Values &values, const QDateTime &moment);

// The document information of the card PDF.
PdfInfo pdfInfo();

// "Tariffa.pdf", the card PDF written into the program folder.
QString pdfFileName();

// The card PDF, written whole to 'path' (an existing file is replaced).
// Throws ReportError on failure.
void writePdf(const Values &values, const QDateTime &moment, const QString &path);

} // namespace PriceListReport
