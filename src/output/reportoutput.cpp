#include "output/reportoutput.h"

#include "base/modal.h"
#include "output/reportpreview.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace {

QPageLayout::Orientation orientationOf(const PreparedReport &prepared)
{
    return prepared.orientation == Report::Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

} // namespace

namespace ReportOutput {

void setUpPrinter(QPrinter &printer, const PreparedReport &prepared)
{
    printer.setFullPage(true); // the painter's origin is the paper's corner, as the layout measures
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientationOf(prepared), QMarginsF(0, 0, 0, 0)));
}

bool paintPages(QPrinter &printer, const PreparedReport &prepared)
{
    // The print dialog may have turned the paper: the report keeps its own
    // orientation, so that nothing of the page falls off the paper.
    printer.setFullPage(true);
    printer.setPageOrientation(orientationOf(prepared));
    QPainter painter;
    if (!painter.begin(&printer))
        return false;

    // A paper smaller than the report's page (another size chosen in the
    // print dialog) takes the page whole, scaled down.
    const QSizeF paper = printer.pageLayout().fullRectPixels(printer.resolution()).size();
    const double toDevice = printer.resolution() / ReportUnits::perInch;
    const QSizeF page(prepared.pageWidth * toDevice, prepared.pageHeight * toDevice);
    double fit = 1.0;
    if (page.width() > 0 && page.height() > 0)
        fit = std::min({1.0, paper.width() / page.width(), paper.height() / page.height()});
    if (fit < 1.0)
        painter.scale(fit, fit);

    const int count = static_cast<int>(prepared.pages.size());
    int from = 1;
    int to = count;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = std::max(1, printer.fromPage());
        to = std::min(count, printer.toPage() > 0 ? printer.toPage() : count);
    }
    bool first = true;
    for (int page = from; page <= to; ++page) {
        if (!first)
            printer.newPage();
        first = false;
        ReportRenderer::paintPage(painter, prepared.pages[static_cast<size_t>(page - 1)]);
    }
    return painter.end();
}

bool print(QWidget *parent, const PreparedReport &prepared)
{
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, prepared);
    printer.setFromTo(0, 0);
    if (!Modal::instance().printDialog(parent, &printer))
        return false;
    if (!paintPages(printer, prepared))
        throw ReportError(QStringLiteral("Impossibile stampare sulla stampante %1.").arg(printer.printerName()));
    return true;
}

bool print(QWidget *parent, const Report &report)
{
    return print(parent, ReportRenderer::prepare(report));
}

void preview(QWidget *parent, const Report &report)
{
    ReportPreview window(ReportRenderer::prepare(report), parent);
    Modal::instance().runDialog(&window);
}

} // namespace ReportOutput
