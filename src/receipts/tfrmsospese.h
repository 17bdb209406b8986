#pragma once

#include "output/listscreen.h"

// The unpaid receipts of the editor's open yearly archive: the receipts whose
// paid flag is "No", listed each time the screen is shown. A double-click
// loads a receipt into the editor, for example to record its payment.
class TfrmSospese : public RecordListScreen
{
    Q_OBJECT
public:
    explicit TfrmSospese(QWidget *parent = nullptr);

protected:
    QString recordFile() const override;
    void recordChosen(const Record &receipt, qint64 position) override;
    void showEvent(QShowEvent *event) override;
};
