#pragma once

#include "output/report.h"
#include "output/reportrenderer.h"

class QPrinter;
class QWidget;

// Printing and preview of a report: the print dialog and the preview window
// of the modal seam, drawing with the same renderer as the PDF.
namespace ReportOutput {

// Prepares the report afresh and prints it after the print dialog (printer,
// page range, copies; the default printer preselected). False when the
// dialog was cancelled and nothing was printed. Throws ReportError when the
// printer fails.
bool print(QWidget *parent, const Report &report);
bool print(QWidget *parent, const PreparedReport &prepared);

// Prepares the report and shows it in the modal preview window (print,
// zoom, full screen, thumbnails, page navigation, close).
void preview(QWidget *parent, const Report &report);

// Gives a printer the report's paper: A4 in the report's orientation, the
// page drawn from the paper's corner.
void setUpPrinter(QPrinter &printer, const PreparedReport &prepared);

// Draws the pages of the printer's page range as laid out: in the report's
// orientation whatever the print dialog was set to, and scaled down to fit
// whole on a paper smaller than the report's page. False when the printer
// cannot be drawn on.
bool paintPages(QPrinter &printer, const PreparedReport &prepared);

} // namespace ReportOutput
