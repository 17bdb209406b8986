#pragma once

#include "output/listscreen.h"

// The flagged guests: the cards stored with the "Segnala" box ticked, with
// their open questions, listed once when the screen opens. A double-click
// shows the card on the customer card.
class TfrmTrovaSegnalati : public RecordListScreen
{
    Q_OBJECT
public:
    explicit TfrmTrovaSegnalati(QWidget *parent = nullptr);

protected:
    QString recordFile() const override;
    void recordChosen(const Record &card, qint64 position) override;
    void showEvent(QShowEvent *event) override;

private:
    bool m_listed = false;
};
