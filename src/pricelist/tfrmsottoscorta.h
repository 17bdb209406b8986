#pragma once

#include "output/listscreen.h"

// The under-stock list "Materiali in esaurimento": every card of the price
// list whose stock is at or below its under-stock threshold, in file order,
// filled afresh each time the screen is shown. A double-click shows the card
// in the price-list editor.
class TfrmSottoscorta : public RecordListScreen
{
    Q_OBJECT
public:
    explicit TfrmSottoscorta(QWidget *parent = nullptr);

protected:
    QString recordFile() const override;
    void recordChosen(const Record &card, qint64 position) override;
    void showEvent(QShowEvent *event) override;
};
