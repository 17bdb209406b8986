/*
 * Sets up the receipts export grid. The loading message and the word for its rows go to the shared
 * grid screen. The archive it reads is the one the receipt editor link reports.
 */
#include "receipts/tfrmexpricevute.h"

#include "access/guidetopics.h"
#include "access/tfrmguida.h"
#include "receipts/receipteditorlink.h"
#include "receipts/receiptexport.h"

TfrmExpRicevute::TfrmExpRicevute(QWidget *parent)
    : ExportGridScreen(QStringLiteral("TfrmExpRicevute"), ReceiptExport::description(),
                       {QStringLiteral("Lettura dell'archivio ricevute in corso..."), QStringLiteral("ricevute")},
                       parent)
{
    // The path is taken from the editor link once, when the screen is constructed.
    setArchivePath(ReceiptEditorLink::archivePath());
}

void TfrmExpRicevute::openGuide()
{
    TfrmGuida::open(this, GuideTopics::receiptsExport());
}
