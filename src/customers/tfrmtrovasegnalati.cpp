#include "customers/tfrmtrovasegnalati.h"

#include "base/programfolder.h"
#include "customers/cardlinks.h"
#include "customers/customersearch.h"
#include "storage/customerlayout.h"

#include <QLineEdit>
#include <QShowEvent>

TfrmTrovaSegnalati::TfrmTrovaSegnalati(QWidget *parent)
    : RecordListScreen(QStringLiteral("TfrmTrovaSegnalati"), CustomerSearch::flaggedLine(),
                       {CustomerSearch::flaggedPrintTitle(), 2650, ListScreen::recordHelpLines()}, parent)
{
    fixAndCentre(862, 560);
}

QString TfrmTrovaSegnalati::recordFile() const
{
    return ProgramFolder::file(CustomerLayout::fileName());
}

void TfrmTrovaSegnalati::recordChosen(const Record &card, qint64 position)
{
    CardLinks::loadCard(card, position);
}

void TfrmTrovaSegnalati::showEvent(QShowEvent *event)
{
    RecordListScreen::showEvent(event);
    if (event->spontaneous() || m_listed)
        return;
    // Built once: the list stays as it was read while the screen is open. A
    // failure while reading keeps the lines read so far, without a message.
    m_listed = true;
    resetSearchKey();
    setLines(CustomerSearch::flagged(recordFile()).lines);
    searchField()->setFocus();
}
