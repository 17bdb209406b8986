#pragma once

#include <QString>

// The questions and warnings every record editor shows about the card on
// screen, in one place so that every editor words them alike.
namespace EditorMessages {

// Asked before browsing, starting a new card, showing a card found by a
// search or closing the editor would drop edits not saved yet: Yes goes on
// and drops them, No keeps the card on screen as it is.
QString unsavedEdits();

// Where an input is, in a warning: "alla riga 7" for a line of a numbered
// group, "nel campo Acconti" for a field of its own.
QString atLine(int line);
QString inField(const QString &title);

// An amount that cannot be read as one ("12,,5", "1.2.3", "3x"), named by
// where it is and what it is needed for ("calcolare i totali"):
// "Attenzione: l'importo indicato alla riga 7 non è valido." and how an
// amount is written.
QString unreadableAmount(const QString &where, const QString &purpose);
// The same for a whole number; 'what' names the number asked for ("il
// numero dei giorni").
QString unreadableNumber(const QString &where, const QString &purpose, const QString &what);

} // namespace EditorMessages
