/*
 * Builds the under-stock list screen over the price-list file in the program folder. It refills
 * the list from UnderStock::list each time the program shows the screen. A chosen card goes to the
 * run's price-list work editor through showFound, and is dropped when there is no such editor. A
 * storage failure still lists the lines read before it and then shows an error; cards with
 * unreadable figures bring a warning naming them.
 */
#include "pricelist/tfrmsottoscorta.h"

#include "base/modal.h"
#include "base/programfolder.h"
#include "base/screens.h"
#include "pricelist/pricelistlists.h"
#include "pricelist/tfrmservizi.h"
#include "pricelist/understock.h"
#include "storage/pricelistlayout.h"
#include "storage/recordfile.h"

#include <QLineEdit>
#include <QShowEvent>

TfrmSottoscorta::TfrmSottoscorta(QWidget *parent)
    : RecordListScreen(QStringLiteral("TfrmSottoscorta"), PriceListLists::lineFormat(),
                       {QStringLiteral("Materiali in esaurimento"), 1400, ListScreen::recordHelpLines()}, parent)
{
    fixAndCentre(862, 560);
}

QString TfrmSottoscorta::recordFile() const
{
    return ProgramFolder::file(PriceListLayout::fileName());
}

void TfrmSottoscorta::recordChosen(const Record &card, qint64 position)
{
    if (auto *editor = Screens::instance().work<TfrmServizi>())
        editor->showFound(card, position);
}

void TfrmSottoscorta::showEvent(QShowEvent *event)
{
    RecordListScreen::showEvent(event);
    // A spontaneous show comes from the window system, such as a restore after minimizing; only a
    // show the program asks for resets the search key and rebuilds the lines.
    if (event->spontaneous())
        return;
    resetSearchKey();
    UnderStock::Listing listing;
    bool failed = false;
    try {
        UnderStock::list(listing, recordFile());
    } catch (const StorageError &) {
        failed = true; // the cards read before the failure are listed
    }
    setLines(listing.lines);
    // The focus goes to the search field before any message box is raised.
    searchField()->setFocus();
    if (failed)
        Modal::error(this, archiveAccessMessage());
    else if (!listing.unreadable.isEmpty())
        Modal::warning(this, UnderStock::unreadableMessage(listing.unreadable));
}
