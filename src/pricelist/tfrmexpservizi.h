#pragma once

#include "output/exportgridscreen.h"

// The price-list export: every card of Magazzino.pro in a grid, one row per
// card, exported as the worksheet Magazzino.xls.
class TfrmExpServizi : public ExportGridScreen
{
    Q_OBJECT
public:
    explicit TfrmExpServizi(QWidget *parent = nullptr);

protected:
    void openGuide() override;
};
