#pragma once

#include "base/screenbase.h"

#include <array>

class QLineEdit;
class QPushButton;

// The attached files of a card: three slots of a file's full path and its
// description. The paths are chosen with Sfoglia, cleared with the icon
// beside them and opened with Apri; "Applica e chiudi" writes the slots
// into the hidden labels of the card that opened the screen (lblMemory:
// "clienti" the customer card, "servizi" the price-list card), which stores
// them when the user saves the card; Annulla leaves the card as it was. The
// files themselves are never copied, moved or read.
class TfrmAllegaCartella : public DialogScreen
{
    Q_OBJECT
public:
    static constexpr int SlotCount = 3;

    explicit TfrmAllegaCartella(QWidget *parent = nullptr);

    // btnSfoglia0n: the file dialog; a chosen file's full name replaces the
    // slot's path.
    void browse(int slot);
    // imgCancella0n: empties the slot's path; the description stays.
    void clearPath(int slot);
    // btnApri0n: hands the slot's file to the desktop.
    void openFile(int slot);
    // btnApplica: the slots into the caller's labels, then close.
    void apply();

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Slot
    {
        QLineEdit *path = nullptr;
        QLineEdit *description = nullptr;
        QPushButton *open = nullptr;
    };

    // The caller's labels into the slots, trimmed.
    void takeFromCaller();

    std::array<Slot, SlotCount> m_slots;
    bool m_taken = false;
};
