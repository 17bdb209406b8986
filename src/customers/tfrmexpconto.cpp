/*
 * Builds the account export dialog, a fixed 480 by 300 window with instructions and one action
 * button; exportAccount writes the account of the card underneath as a sheet and returns the
 * export dialogue's outcome.
 */
#include "customers/tfrmexpconto.h"

#include "customers/cardtexts.h"
#include "customers/customerexport.h"

TfrmExpConto::TfrmExpConto(QWidget *parent)
    : OutputDialog(QStringLiteral("TfrmExpConto"), QStringLiteral("Esporta e stampa dati in Microsoft Excel"),
                   {QStringLiteral("Fare clic sul pulsante in calce"), QStringLiteral("per esportare i dati in"),
                    QStringLiteral("formato XLS."), QString(),
                    QStringLiteral("Il foglio di Excel potrà quindi essere"),
                    QStringLiteral("personalizzato prima di procedere"), QStringLiteral("alla stampa su carta.")},
                   QStringLiteral("Esporta e stampa"), parent)
{
    fixAndCentre(480, 300);
}

ExportDialogue::Outcome TfrmExpConto::exportAccount()
{
    // The sheet is built from the texts of the card this dialog was opened over.
    const Spreadsheet::Sheet sheet = CustomerExport::accountSheet(CardTexts::of(CardTexts::card(this)));
    const ExportDialogue::Outcome outcome =
        ExportDialogue::run(this, CustomerExport::accountFileName(), sheet, ExportDialogue::Question::Account);
    // Only an opened file closes the screen; any other outcome leaves it up, so the user can try
    // again or cancel.
    if (outcome == ExportDialogue::Outcome::Opened)
        close();
    return outcome;
}
