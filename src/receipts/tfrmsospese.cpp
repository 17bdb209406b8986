/*
 * Lists the unpaid receipts of the archive named by the receipt editor link, and hands a chosen
 * receipt and its file position to the editor. A show the application itself requests clears the
 * search key, reloads the lines and focuses the search field.
 */
#include "receipts/tfrmsospese.h"

#include "receipts/receipteditorlink.h"
#include "receipts/receiptlists.h"

#include <QLineEdit>
#include <QShowEvent>

TfrmSospese::TfrmSospese(QWidget *parent)
    : RecordListScreen(QStringLiteral("TfrmSospese"), ReceiptLists::lineFormat(),
                       {QStringLiteral("Riepilogo ricevute non saldate"), 1400, ListScreen::recordHelpLines()}, parent)
{
    fixAndCentre(862, 560);
}

QString TfrmSospese::recordFile() const
{
    return ReceiptEditorLink::archivePath();
}

void TfrmSospese::recordChosen(const Record &receipt, qint64 position)
{
    ReceiptEditorLink::load(receipt, position);
}

void TfrmSospese::showEvent(QShowEvent *event)
{
    RecordListScreen::showEvent(event);
    // A spontaneous show, which comes from the window system, keeps the list as it was; only a
    // show the application requests reads the archive again.
    if (event->spontaneous())
        return;
    resetSearchKey();
    // A failure while reading keeps the lines read so far, without a message.
    setLines(ReceiptLists::unpaid(recordFile()).lines);
    searchField()->setFocus();
}
