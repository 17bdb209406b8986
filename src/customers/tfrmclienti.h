#pragma once

#include "editor/recordeditor.h"

class CommandHints;
class QLabel;

// The customer card: one guest card of the register Clienti.pro at a time,
// with the guest's account in the panel panConto over the card's sections.
// New, Save and the browse commands come from the record editor; the card
// adds the pick lists and checks beside its fields, the e-mail button, the
// follow-up flag, the account's total and clearing, and the commands that
// open the search, the flagged list, the folder, the attachments, the
// printouts and the exports.
class TfrmClienti : public RecordEditor
{
    Q_OBJECT
public:
    explicit TfrmClienti(QWidget *parent = nullptr);
    ~TfrmClienti() override;

    // The account panel: shown with its total bar and the title of the card
    // on screen, or hidden again.
    void showAccount(bool shown);
    bool accountShown() const;
    // Computes the account's total into txtTotale; false, with a warning
    // naming the line, when an amount cannot be read.
    bool calculateTotal();
    // Asks, then empties the thirty lines and the advance (the register is
    // changed only by Save).
    void clearAccount();

    QString recordFilePath() const override;

protected:
    void prepare() override;
    void clearForNew() override;
    bool checkBeforeSave() override;
    void recordShown() override;

private:
    void connectCommands();
    void wireKeys();
    void openDialog(const QString &screen, const QString &token = QString());
    void openFolder();
    // Fields a dialog over the card may have filled count as the user's edits.
    void markFilled(const QList<int> &fields);
    void blankTotal();
    void showPickMarks(QWidget *focused);

    QLabel *m_total = nullptr;
    QLabel *m_title = nullptr;
    QWidget *m_card = nullptr;
    QWidget *m_account = nullptr;
    QWidget *m_totalBar = nullptr;
    CommandHints *m_hints = nullptr;
    // The program-wide focus watch that shows the pick marks; it must end
    // with the card, not with the QObject underneath it.
    QMetaObject::Connection m_focusWatch;
};
