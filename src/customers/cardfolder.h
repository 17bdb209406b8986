#pragma once

#include <QString>

// The document folder of a guest card: "Cliente_" and the card's position,
// in the program folder, where the user keeps any file about the guest (the
// scanned identity card, say). Cards are never moved or deleted, so a folder
// stays with its card; copying the program folder copies the folders too.
namespace CardFolder {

// The folder of the card at a position, given as the card screen shows it
// (blanks around it are ignored): "<program folder>/Cliente_12". Empty when
// the text is not a card position (a whole number from 1), so that nothing
// but a card's own folder is ever made or opened.
QString path(const QString &programFolder, const QString &position);

// Makes the folder, with any folder missing above it, when it is not there.
// False when it cannot be made (a file standing in its place, say).
bool ensure(const QString &folder);

} // namespace CardFolder
