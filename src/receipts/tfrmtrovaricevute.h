#pragma once

#include "output/searchscreen.h"

// The receipt search: up to ten pieces of text matched against the fields of
// the receipts of the editor's open yearly archive. A double-click loads the
// receipt into the editor when the editor opened the search (caller token
// "ricevute").
class TfrmTrovaRicevute : public SearchScreen
{
    Q_OBJECT
public:
    explicit TfrmTrovaRicevute(QWidget *parent = nullptr);

protected:
    QString recordFile() const override;
    void recordChosen(const Record &receipt, qint64 position) override;
};
