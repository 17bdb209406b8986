#pragma once

#include "base/screenbase.h"

// The card's folder: tells what the folder "Cliente_" + card number in the
// program folder is for, and opens it in the file browser, making it first
// when it is not there. The card's position comes in lblMemory.
class TfrmCartella : public DialogScreen
{
    Q_OBJECT
public:
    explicit TfrmCartella(QWidget *parent = nullptr);

    // The customer card's folder command: a card not saved yet (no
    // position) has no folder, which the warning says; otherwise the folder
    // screen opens over the card with the card's position.
    static void openFor(QWidget *card, const QString &position);

    // btnApriCartella: makes the folder if needed, hands it to the file
    // browser and closes. A folder that cannot be made is told in a
    // warning, and nothing is opened.
    void openFolder();
};
