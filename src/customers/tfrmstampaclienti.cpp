#include "customers/tfrmstampaclienti.h"

#include "base/clock.h"
#include "customers/cardtexts.h"
#include "customers/customerreport.h"

QStringList TfrmStampaClienti::explanation()
{
    return {QStringLiteral("Questa operazione provvederà a"), QStringLiteral("stampare la scheda corrente su carta"),
            QStringLiteral("con i dati immessi dall'utente."), QStringLiteral("Premere il pulsante Stampa per"),
            QStringLiteral("dare avvio alla stampa oppure"), QStringLiteral("premere Annulla per annullare"),
            QStringLiteral("l'operazione.")};
}

TfrmStampaClienti::TfrmStampaClienti(QWidget *parent)
    : ReportDialog(QStringLiteral("TfrmStampaClienti"), QStringLiteral("Stampa scheda corrente"), explanation(),
                   CustomerReport::pdfFileName(CustomerReport::Printout::Card),
                   CustomerReport::pdfInfo(CustomerReport::Printout::Card), parent)
{
    fixAndCentre(380, 290);
}

Report TfrmStampaClienti::filledReport() const
{
    return CustomerReport::filled(CustomerReport::Printout::Card, CardTexts::of(CardTexts::card(this)), Clock::now());
}
