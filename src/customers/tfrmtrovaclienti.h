#pragma once

#include "output/searchscreen.h"

// The guest search: up to ten pieces of text matched against the cards of
// the register. A double-click on a line does what the caller asked for:
// "clienti" (the customer card's Find) shows the card on the customer
// card; "ric_anagrafica" (the receipt's customer button) copies the guest's
// name, address and codes into the receipt; "ric_conto" (the receipt's
// import command) copies them with the whole account; "questura" (the
// guest-registration dialog) adds the guest to its list.
class TfrmTrovaClienti : public SearchScreen
{
    Q_OBJECT
public:
    explicit TfrmTrovaClienti(QWidget *parent = nullptr);

protected:
    QString recordFile() const override;
    void recordChosen(const Record &card, qint64 position) override;
};
