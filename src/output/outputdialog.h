#pragma once

#include "base/screenbase.h"

#include <QStringList>

class QHBoxLayout;
class QPushButton;

// The small screens that confirm a printout before making it (print,
// preview, PDF): a bold title, the lines that explain what happens, the
// action button btnStampa (the default button) and btnAnnulla, which closes
// the screen. A screen adds its own buttons to buttonRow() before Annulla.
//
//     class TfrmStampaServizi : public OutputDialog
//     {
//         TfrmStampaServizi(QWidget *parent)
//             : OutputDialog("TfrmStampaServizi", "Stampa scheda corrente", lines, "Stampa", parent) {}
//     protected:
//         void act() override { ... fill the report, print it, close ... }
//     };
class OutputDialog : public DialogScreen
{
    Q_OBJECT
protected:
    OutputDialog(const QString &name, const QString &title, const QStringList &explanation, const QString &action,
                 QWidget *parent);

    // What btnStampa does.
    virtual void act() = 0;

    // A further command, placed before Annulla.
    QPushButton *addButton(const QString &name, const QString &text);

private:
    QHBoxLayout *m_buttons;
    QPushButton *m_cancel;
};
