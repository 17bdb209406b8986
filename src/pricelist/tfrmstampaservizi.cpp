/*
 * Sets up the card print dialog and fills its report from the texts of the price-list editor that
 * opened it, so unsaved edits are printed. The report carries the time from Clock::now.
 */
#include "pricelist/tfrmstampaservizi.h"

#include "base/clock.h"
#include "base/screens.h"
#include "storage/pricelistlayout.h"

#include <QLineEdit>

TfrmStampaServizi::TfrmStampaServizi(QWidget *parent)
    : ReportDialog(QStringLiteral("TfrmStampaServizi"), QStringLiteral("Stampa scheda corrente"),
                   currentCardLines(), PriceListReport::pdfFileName(), PriceListReport::pdfInfo(), parent)
{
    fixAndCentre(380, 290);
}

PriceListReport::Values TfrmStampaServizi::editorValues(const QWidget *editor)
{
    PriceListReport::Values values;
    // A null editor gives an empty map, and a field whose line edit is not found is left out of
    // the map.
    if (!editor)
        return values;
    for (const Field &field : PriceListLayout::layout().fields()) {
        if (const auto *edit = editor->findChild<const QLineEdit *>(field.control))
            values.insert(field.control, edit->text());
    }
    return values;
}

const QWidget *TfrmStampaServizi::editor() const
{
    // The nearest ancestor named TfrmServizi wins; only without one is the run's work screen
    // asked, and null comes back when no Screens instance exists.
    for (const QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        if (w->objectName() == u"TfrmServizi")
            return w;
    }
    return Screens::exists() ? Screens::instance().work(QStringLiteral("TfrmServizi")) : nullptr;
}

Report TfrmStampaServizi::filledReport() const
{
    return PriceListReport::filled(editorValues(editor()), Clock::now());
}
