/*
 * Ties ReportDialog to the account printout: the constructor hands it the account PDF's file name
 * and info, and filledReport() builds the Account report when asked.
 */
#include "customers/tfrmstampaconto.h"

#include "base/clock.h"
#include "customers/cardtexts.h"
#include "customers/customerreport.h"

TfrmStampaConto::TfrmStampaConto(QWidget *parent)
    : ReportDialog(QStringLiteral("TfrmStampaConto"), QStringLiteral("Stampa conto Cliente"),
                   currentCardLines(), CustomerReport::pdfFileName(CustomerReport::Printout::Account),
                   CustomerReport::pdfInfo(CustomerReport::Printout::Account), parent)
{
    fixAndCentre(380, 290);
}

Report TfrmStampaConto::filledReport() const
{
    // Each call fills a new report from CardTexts and Clock::now(), so nothing read at
    // construction goes into the printout.
    return CustomerReport::filled(CustomerReport::Printout::Account, CardTexts::of(CardTexts::card(this)),
                                  Clock::now());
}
