#pragma once

#include "output/report.h"
#include "output/reportrenderer.h"

#include <QDateTime>
#include <QHash>
#include <QString>

class Record;

// The two printouts of a guest card, each one A4 portrait page:
// - the card ("SCHEDA ANAGRAFICA DEL CLIENTE"): thirty framed rows of the
//   guest's identity, residence, document, contacts and stay preferences,
//   each value on one line;
// - the account: its title ("Conto del Cliente Mario Rossi"), the thirty
//   lines of date, description and amount under their headings, every frame
//   printed whether the line is filled or not, and the total.
// Both carry the date and time of printing in the footer. They are filled
// from the card's texts by the names of the card screen's controls
// ("txtCognome", "txtData07", "txtTotale"), whether they come from the
// screen or from a stored card.
namespace CustomerReport {

enum class Printout { Card, Account };

// Card texts by the card screen's control names; a missing one prints empty.
using Values = QHash<QString, QString>;

// The texts of a stored card, with its account title (txtCliente) as the
// card screen shows it. The total (txtTotale) is the caller's: the card
// screen's is computed by its print and export commands.
Values valuesOf(const Record &card);

// The layout with its design texts.
Report layout(Printout printout);

// The layout filled: each value trimmed, the footer with the moment of
// printing.
Report filled(Printout printout, const Values &values, const QDateTime &moment);

// The document information of the printout's PDF.
PdfInfo pdfInfo(Printout printout);

// The PDF written into the program folder: "Scheda_Cliente.pdf",
// "Conto_Cliente.pdf".
QString pdfFileName(Printout printout);

// The printout as a PDF, written whole to 'path' (an existing file is
// replaced). Throws ReportError on failure.
void writePdf(Printout printout, const Values &values, const QDateTime &moment, const QString &path);

} // namespace CustomerReport
