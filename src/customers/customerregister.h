#pragma once

#include "storage/recordlayout.h"

#include <QString>

#include <functional>

// The guest register Clienti.pro: one customer card per record, addressed
// by its 1-based position (the card number the editor shows). Cards are
// only ever added at the end or rewritten in place, so a card keeps its
// number for good.
//
// Every call opens the file, does its one thing and closes it again, so each
// user action sees the register as it is on disk. Opening creates the file
// empty when it is missing. A failure throws StorageError
// (storage/recordfile.h) and leaves the file as it was: a card is written
// whole, with one write and a flush, or not at all.
//
//     const qint64 cards = CustomerRegister::count();
//     Record card = CustomerRegister::read(3);
//     card.setText(CustomerLayout::Note, u"Preferisce il piano alto.");
//     CustomerRegister::save(card, 3);       // rewrites card 3
//     CustomerRegister::save(newCard, 0);    // appends: returns the new number
namespace CustomerRegister {

// Clienti.pro in the program folder.
QString path();

// The number of whole cards in the register (a trailing partial record,
// left by an interrupted copy, is not a card).
qint64 count(const QString &path = CustomerRegister::path());

// The card at a position from 1 to count(); any other position fails.
Record read(qint64 position, const QString &path = CustomerRegister::path());

// Stores a whole card. With a position from 1 to count() the card there is
// rewritten in place and the other cards stay byte for byte as they were;
// with position 0 the card is added after the last one. Returns the card's
// position. A position beyond the last card fails: nothing is ever written
// past the cards that exist.
qint64 save(const Record &card, qint64 position, const QString &path = CustomerRegister::path());

// Reads every card from the first to the last, in large blocks, handing
// each with its position to 'visit'; stops early when 'visit' returns false.
void scan(const std::function<bool(qint64 position, const Record &card)> &visit,
          const QString &path = CustomerRegister::path());

} // namespace CustomerRegister
