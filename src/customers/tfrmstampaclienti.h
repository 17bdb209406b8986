#pragma once

#include "output/reportdialog.h"

// The card printout over the customer card: prints the card on screen,
// saved or not, on one A4 page after the print dialog (btnStampa), or writes
// it as Scheda_Cliente.pdf in the program folder (btnPDF) for sending by
// e-mail. Annulla closes it.
class TfrmStampaClienti : public ReportDialog
{
    Q_OBJECT
public:
    explicit TfrmStampaClienti(QWidget *parent = nullptr);

protected:
    Report filledReport() const override;
};
