#pragma once

#include "customers/customerreport.h"

class QWidget;

// What the printouts and the account export over the customer card read:
// the card as it is on screen, saved or not.
namespace CardTexts {

// The customer card the dialog was opened over: its nearest ancestor named
// TfrmClienti, else the program's one card screen; nullptr when there is none.
const QWidget *card(const QWidget *dialog);

// The texts of every field of the card screen by control name, with the
// account's title (txtCliente) and total (txtTotale) as shown. Nothing for
// no card.
CustomerReport::Values of(const QWidget *card);

} // namespace CardTexts
