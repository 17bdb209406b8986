/*
 * Puts SearchScreen over the customer register in the program folder and routes a chosen card by
 * the caller's token. The token is trimmed and compared exactly, so an unknown or empty token
 * makes the choice do nothing.
 */
#include "customers/tfrmtrovaclienti.h"

#include "base/programfolder.h"
#include "customers/cardlinks.h"
#include "customers/customersearch.h"
#include "customers/tfrmschedine.h"
#include "storage/customerlayout.h"

TfrmTrovaClienti::TfrmTrovaClienti(QWidget *parent)
    : SearchScreen(QStringLiteral("TfrmTrovaClienti"), CustomerSearch::searchDescription(),
                   {{CustomerSearch::searchPrintTitle(), 2600, ListScreen::recordHelpLines()}, true}, parent)
{
    fixAndCentre(862, 600);
}

QString TfrmTrovaClienti::recordFile() const
{
    return ProgramFolder::file(CustomerLayout::fileName());
}

void TfrmTrovaClienti::recordChosen(const Record &card, qint64 position)
{
    const QString caller = callerToken().trimmed();
    if (caller == u"clienti")
        CardLinks::loadCard(card, position);
    else if (caller == u"ric_anagrafica")
        CardLinks::importIntoReceipt(card, CustomerSearch::ReceiptImport::PersonalData);
    else if (caller == u"ric_conto")
        CardLinks::importIntoReceipt(card, CustomerSearch::ReceiptImport::WithAccount);
    else if (caller == u"questura") {
        // Only a TfrmSchedine parent takes the guest; with any other parent the choice is dropped
        // without a message.
        if (auto *arrivals = qobject_cast<TfrmSchedine *>(parentWidget()))
            arrivals->addRecord(card, position);
    }
}
