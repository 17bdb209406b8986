#pragma once

#include "output/exportdialogue.h"
#include "output/outputdialog.h"

// The account export over the customer card, opened once the account's
// total is computed: btnStampa ("Esporta e stampa") writes the account on
// screen (the thirty lines and the total) as the worksheet Conto.xls in the
// program folder, to be finished and printed from the spreadsheet program,
// and offers to open it; opened, the screen closes. Annulla closes it.
class TfrmExpConto : public OutputDialog
{
    Q_OBJECT
public:
    explicit TfrmExpConto(QWidget *parent = nullptr);

    ExportDialogue::Outcome exportAccount();

protected:
    void act() override { exportAccount(); }
};
