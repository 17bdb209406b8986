#pragma once

#include "output/reportdialog.h"
#include "pricelist/pricelistreport.h"

// The card print screen of the price-list editor: prints the card the editor
// shows, saved or not, on one A4 page after the print dialog (btnStampa), or
// writes it as Tariffa.pdf in the program folder (btnPDF) for sending by
// e-mail. Annulla closes it.
class TfrmStampaServizi : public ReportDialog
{
    Q_OBJECT
public:
    explicit TfrmStampaServizi(QWidget *parent = nullptr);

    // The card's texts as the editor shows them, by the editor's field names.
    static PriceListReport::Values editorValues(const QWidget *editor);

protected:
    Report filledReport() const override;

private:
    const QWidget *editor() const;
};
