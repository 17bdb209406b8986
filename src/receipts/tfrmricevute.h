#pragma once

#include "editor/recordeditor.h"

class QLabel;
class QStackedWidget;

// The receipt editor: one receipt of the yearly archive chosen in the
// receipts menu at a time. The screen is the receipt; its commands number,
// calculate, store and browse it and open the dialogs that print, search,
// summarise, export, import and configure. The issuer block and the tourist
// tax per day are loaded from the settings when the screen is shown and
// written back when it closes.
class TfrmRicevute : public RecordEditor
{
    Q_OBJECT
public:
    explicit TfrmRicevute(QWidget *parent = nullptr);

    // The archive of lblFile.
    QString recordFilePath() const override;

    // A new receipt with its proposed number and today's date.
    void newRecord() override;
    // The receipt calculation; false, with a warning naming the input and
    // the focus on it, when an input cannot be read as an amount (the
    // totals then stay as they are).
    bool calculate();
    // Empties the receipt for a new one; the issuer block and the tax per
    // day stay.
    void clearForNew() override;
    // Shows line page 1, 2 or 3.
    void showPage(int page);

protected:
    void prepare() override;
    bool closing() override;
    bool checkBeforeSave() override;
    bool countsAsEdit(int field) const override;
    MessageKind failureKind(Action action) const override;
    void reveal(int field) override;
    QString unreadableMessage(int field, const QString &purpose) const override;

private:
    QLabel *label(const char *name) const;
    void connectCommands();
    void openDialog(const char *name, const QString &token = QString());
    void openSummary(const char *name);
    void openNumbering();
    void putToday(int field);
    void blankTotals(int input);

    QStackedWidget *m_pages = nullptr;
};
