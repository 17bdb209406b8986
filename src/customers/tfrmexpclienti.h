#pragma once

#include "output/exportgridscreen.h"

// The register export: every card of Clienti.pro in a grid, one row per
// card, exported as the worksheet Clienti.xls.
class TfrmExpClienti : public ExportGridScreen
{
    Q_OBJECT
public:
    explicit TfrmExpClienti(QWidget *parent = nullptr);

protected:
    void openGuide() override;
};
