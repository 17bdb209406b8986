#pragma once

#include "base/screenbase.h"
#include "customers/policefile.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QTreeWidget;
class Record;

// The guest-registration file for the State Police: the user gathers the
// arriving guests by card (from the register through the guest search, or
// the card on screen), puts heads of family and group leaders before their
// members, gives the arrival date and the days of stay, and sees the verdict
// on every guest. The file is written into the Questura folder of the
// program folder only when every guest is accepted, under a new name each
// time, so the folder keeps every file sent.
class TfrmSchedine : public DialogScreen
{
    Q_OBJECT
public:
    explicit TfrmSchedine(QWidget *parent = nullptr);

    // Adds a guest at the end of the list; 'position' is the card number in
    // the register (0 for a card not saved yet).
    void addCard(const QStringList &card, qint64 position);
    void addRecord(const Record &card, qint64 position);
    // Adds the card on the customer card that opened the dialog.
    void addCardOnScreen();
    // Moves the chosen guest one place up (-1) or down (+1); removes it.
    void moveChosen(int step);
    void removeChosen();
    // Writes the file when every guest is accepted; true when written.
    bool writeFile();

    QList<PoliceFile::Arrival> arrivals() const;

private:
    void refresh();
    int chosenRow() const;

    struct Guest
    {
        QStringList card;
        qint64 position = 0;
    };
    QList<Guest> m_guests;
    QLineEdit *m_arrival = nullptr;
    QSpinBox *m_days = nullptr;
    QTreeWidget *m_list = nullptr;
    QPlainTextEdit *m_reasons = nullptr;
    QLabel *m_dateWarning = nullptr;
};
