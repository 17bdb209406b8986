#pragma once

#include "output/exportgridscreen.h"

// The receipts export: every receipt of the archive open in the receipt
// editor in a grid, one row per receipt, exported as a worksheet.
class TfrmExpRicevute : public ExportGridScreen
{
    Q_OBJECT
public:
    // The archive shown is the receipt editor's (its lblFile) when the
    // screen is made.
    explicit TfrmExpRicevute(QWidget *parent = nullptr);

protected:
    void openGuide() override;
};
