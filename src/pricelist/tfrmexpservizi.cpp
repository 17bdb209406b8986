/*
 * The price-list export screen: the shared grid export is given the price-list description and
 * reading texts, points at the price-list file in the program folder, and opens its own guide
 * topic.
 */
#include "pricelist/tfrmexpservizi.h"

#include "access/guidetopics.h"
#include "access/tfrmguida.h"
#include "base/programfolder.h"
#include "pricelist/pricelistexport.h"
#include "storage/pricelistlayout.h"

TfrmExpServizi::TfrmExpServizi(QWidget *parent)
    : ExportGridScreen(QStringLiteral("TfrmExpServizi"), PriceListExport::description(),
                       {QStringLiteral("Lettura del tariffario in corso..."), QStringLiteral("schede")}, parent)
{
    setArchivePath(ProgramFolder::file(PriceListLayout::fileName()));
}

void TfrmExpServizi::openGuide()
{
    TfrmGuida::open(this, GuideTopics::priceListExport());
}
