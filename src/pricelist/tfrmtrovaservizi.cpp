/*
 * Sets up the price-list search over the price-list file in the program folder and routes a chosen
 * card by the caller token. PriceListPick::of turns the token into a target and a line number. The
 * card then goes into a receipt line, an account line or the price-list editor, each screen found
 * through screenNamed. A token that names no target ends in Target::None, and the choice is
 * dropped.
 */
#include "pricelist/tfrmtrovaservizi.h"

#include "base/programfolder.h"
#include "base/screens.h"
#include "pricelist/pricelistlists.h"
#include "pricelist/pricelistpick.h"
#include "pricelist/tfrmservizi.h"
#include "storage/pricelistlayout.h"

TfrmTrovaServizi::TfrmTrovaServizi(QWidget *parent)
    : SearchScreen(QStringLiteral("TfrmTrovaServizi"), PriceListLists::searchDescription(),
                   {{PriceListLists::printTitle(), 1400, ListScreen::recordHelpLines()}, true}, parent)
{
    fixAndCentre(862, 560);
}

QString TfrmTrovaServizi::recordFile() const
{
    return ProgramFolder::file(PriceListLayout::fileName());
}

QWidget *TfrmTrovaServizi::screenNamed(const QString &name) const
{
    // Ancestors are tried nearest first, so a search opened from a screen reaches that screen even
    // when another instance is the work screen; the Screens lookup is only the fallback.
    for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        if (w->objectName() == name)
            return w;
    }
    return Screens::exists() ? Screens::instance().work(name) : nullptr;
}

void TfrmTrovaServizi::recordChosen(const Record &card, qint64 position)
{
    // destination.line is used only by the receipt and account targets.
    const PriceListPick::Destination destination = PriceListPick::of(callerToken());
    switch (destination.target) {
    case PriceListPick::Target::ReceiptLine:
        // The helper gets whatever screenNamed finds, which is null when neither an ancestor nor
        // the work screen has that name.
        PriceListPick::intoReceiptLine(screenNamed(QStringLiteral("TfrmRicevute")), destination.line, card);
        break;
    case PriceListPick::Target::AccountLine:
        PriceListPick::intoAccountLine(screenNamed(QStringLiteral("TfrmClienti")), destination.line, card);
        break;
    case PriceListPick::Target::PriceListEditor:
        // The whole card, at its position, as the editor's browse commands
        // show it; edits not saved yet are asked about first.
        if (auto *editor = qobject_cast<TfrmServizi *>(screenNamed(QStringLiteral("TfrmServizi"))))
            editor->showFound(card, position);
        break;
    case PriceListPick::Target::None:
        break;
    }
}
