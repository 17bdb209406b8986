#pragma once

#include "output/reportdialog.h"

// The account printout over the customer card, opened once the account's
// total is computed: prints the account on screen (its title, the thirty
// lines and the total) on one A4 page after the print dialog (btnStampa),
// or writes it as Conto_Cliente.pdf in the program folder (btnPDF). Annulla
// closes it.
class TfrmStampaConto : public ReportDialog
{
    Q_OBJECT
public:
    explicit TfrmStampaConto(QWidget *parent = nullptr);

protected:
    Report filledReport() const override;
};
