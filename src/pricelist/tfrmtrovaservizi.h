#pragma once

#include "output/searchscreen.h"

// The price-list search: up to ten pieces of text matched against the cards
// of Magazzino.pro. A double-click hands the card to the screen that opened
// the search, as its caller token says: the price-list editor ("servizi")
// shows the whole card, a receipt line ("ric_NN") or an account line
// ("clienti_NN") takes its description and price.
class TfrmTrovaServizi : public SearchScreen
{
    Q_OBJECT
public:
    explicit TfrmTrovaServizi(QWidget *parent = nullptr);

protected:
    QString recordFile() const override;
    void recordChosen(const Record &card, qint64 position) override;

private:
    // The opening screen of that name: the caller when it is the one, else
    // the work screen of the run.
    QWidget *screenNamed(const QString &name) const;
};
