#pragma once

#include "base/screenbase.h"

// The card's folder: tells what the folder "Cliente_" + card number in the
// program folder is for, and opens it in the file browser, making it first
// when it is not there. The card's position comes in lblMemory (the card
// opens the screen only for a card saved already).
class TfrmCartella : public DialogScreen
{
    Q_OBJECT
public:
    explicit TfrmCartella(QWidget *parent = nullptr);

    // btnApriCartella: makes the folder if needed, hands it to the file
    // browser and closes. A folder that cannot be made is told in a
    // warning, and nothing is opened.
    void openFolder();
};
