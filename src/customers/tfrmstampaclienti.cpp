/*
 * Ties ReportDialog to the card printout: the constructor hands it the card PDF's file name and
 * info, and filledReport() builds the Card report when asked.
 */
#include "customers/tfrmstampaclienti.h"

#include "base/clock.h"
#include "customers/cardtexts.h"
#include "customers/customerreport.h"

TfrmStampaClienti::TfrmStampaClienti(QWidget *parent)
    : ReportDialog(QStringLiteral("TfrmStampaClienti"), QStringLiteral("Stampa scheda corrente"), currentCardLines(),
                   CustomerReport::pdfFileName(CustomerReport::Printout::Card),
                   CustomerReport::pdfInfo(CustomerReport::Printout::Card), parent)
{
    fixAndCentre(380, 290);
}

Report TfrmStampaClienti::filledReport() const
{
    // Each call fills a new report from CardTexts and Clock::now(), not from anything kept at
    // construction.
    return CustomerReport::filled(CustomerReport::Printout::Card, CardTexts::of(CardTexts::card(this)), Clock::now());
}
