#pragma once

#include "tables/codetables.h"

#include <QList>
#include <QString>

#include <span>

// Where a pick list writes the line the user picks: the caller names the
// target with the token it puts into the list's lblMemory, and each token
// names controls of the customer card by their names. The code goes to a
// hidden code label, the name to the visible field, and the municipality of
// birth also fills the province of birth.
//
// The place of issue of a document is either an Italian municipality or a
// foreign state: "clienti_luogoril" serves both lists and fills the same
// pair of controls from either.
namespace CodePicks {

struct Target
{
    const char *command; // the lookup button of the customer card that opens the list
    const char *screen;  // the pick list it opens
    const char *token;
    CodeTables::Table table;
    const char *codeControl;
    const char *nameControl;
    const char *provinceControl; // nullptr: the province is not copied
};

// Every token of every list, one per lookup button of the customer card. A
// button opens its list with
//     Screens::instance().openDialog(target.screen, card, target.token);
std::span<const Target> targets();

// The target of a token (compared after trimming) in a list; nullptr when
// the list does not know the token.
const Target *target(CodeTables::Table table, const QString &token);

// A text to write into a control of the caller's screen.
struct Assignment
{
    QString control;
    QString text;
};

// What picking 'line' in the list of 'table' writes for 'token': nothing for
// an empty line or a token the list does not know.
QList<Assignment> assignments(CodeTables::Table table, const QString &token, const QString &line);

} // namespace CodePicks
