/*
 * Receipt search over the archive named by the receipt editor link. A chosen receipt is loaded
 * into the editor, with its position, only when the caller token is "ricevute".
 */
#include "receipts/tfrmtrovaricevute.h"

#include "receipts/receipteditorlink.h"
#include "receipts/receiptlists.h"

TfrmTrovaRicevute::TfrmTrovaRicevute(QWidget *parent)
    : SearchScreen(QStringLiteral("TfrmTrovaRicevute"), ReceiptLists::searchDescription(),
                   {{QStringLiteral("Riepilogo ricevute in archivio"), 1400, ListScreen::recordHelpLines()}}, parent)
{
    fixAndCentre(862, 560);
}

QString TfrmTrovaRicevute::recordFile() const
{
    return ReceiptEditorLink::archivePath();
}

void TfrmTrovaRicevute::recordChosen(const Record &receipt, qint64 position)
{
    // When any other caller opened the search, a chosen receipt is ignored.
    if (callerToken() == u"ricevute")
        ReceiptEditorLink::load(receipt, position);
}
