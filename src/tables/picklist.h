#pragma once

#include "output/listscreen.h"
#include "tables/codepicks.h"
#include "tables/codetables.h"

// The base of the four pick lists: a list screen over one code table, of
// fixed size, centred on the screen, without window buttons. A double-click
// on a line (or Enter on the selected line) writes its code, name and, for
// the municipality of birth, province into the controls of the screen that
// opened the list, as the caller token in lblMemory says (CodePicks), and
// closes the list.
//
// The guest types, documents and states lists keep their last search key
// for the whole run: reopened, a repeated find moves on from the selected
// line. The municipalities list starts afresh at every showing.
class PickList : public ListScreen
{
    Q_OBJECT
public:
    ~PickList() override;

    CodeTables::Table table() const { return m_table; }

    // Picks the line of a row: writes it into the caller's screen, then closes.
    void pick(int row);

    // The screen the picks are written into: the window of the caller the
    // list was opened over (the customer card when it was opened with none).
    QWidget *callerScreen() const;

    // Writes each text into the control of that name on the screen (an edit
    // field or a label); a name the screen does not hold is passed over.
    static void writeInto(QWidget *screen, const QList<CodePicks::Assignment> &assignments);

    // The print title of each table ("Tabella Codici per Stato").
    static QString title(CodeTables::Table table);

    // Forgets the search keys kept by the lists, as at the start of a run.
    static void forgetSearchKeys();

protected:
    PickList(const QString &name, CodeTables::Table table, const QStringList &helpLines, QWidget *parent);

    void lineChosen(int row) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The help lines of the guest types, documents and states lists.
    static QStringList codeHelpLines();

private:
    CodeTables::Table m_table;
};

// Guest types ("16  -  OSPITE SINGOLO").
class TfrmCodici_Tipo : public PickList
{
    Q_OBJECT
public:
    explicit TfrmCodici_Tipo(QWidget *parent = nullptr);
};

// Identity documents ("IDENT  -  CARTA DI IDENTITA'").
class TfrmCodici_Documenti : public PickList
{
    Q_OBJECT
public:
    explicit TfrmCodici_Documenti(QWidget *parent = nullptr);
};

// States of birth, citizenship and place of issue abroad ("100000100  -  ITALIA").
class TfrmCodici_Stati : public PickList
{
    Q_OBJECT
public:
    explicit TfrmCodici_Stati(QWidget *parent = nullptr);
};
