#pragma once

#include "customers/customersearch.h"

#include <QString>

class QWidget;
class Record;
class TfrmClienti;

// What the guest search, the flagged list and the attachment screen write
// into the screens that opened them: a whole card into the customer card, a
// guest's data into the receipt, attachments into a card's hidden labels.
// The screens are reached by name among the work screens and their controls
// by the names of the record layouts.
namespace CardLinks {

// The customer card screen; nullptr when there is none.
TfrmClienti *cardEditor();

// Shows a stored card on the customer card as its browse commands do: every
// field in its control (the "Segnala" box ticked for "Sì", cleared for
// "No"), the account's total "---", the account's title for the guest, and
// the card's position in lblPosizione, after asking about edits not saved
// yet. False when there is no card screen or the user keeps the card on
// screen.
bool loadCard(const Record &card, qint64 position);

// Copies a chosen card into the receipt editor (receiptValues()); the
// fields copied count as the user's edits. False when there is no receipt
// editor.
bool importIntoReceipt(const Record &card, CustomerSearch::ReceiptImport what);

// The screen whose hidden attachment labels (lblFile01 ... lblFile03,
// lblDesc01 ... lblDesc03) the attachment screen edits, by the caller token
// it was given: "clienti" the customer card, "servizi" the price-list card;
// nullptr for any other token or a screen not there.
QWidget *attachmentOwner(const QString &token);

} // namespace CardLinks
