/*
 * Builds the table of screen factories handed to Screens at start: one add call for each screen
 * class, chained so the whole list is a single expression. The screens call one another by name
 * strings, such as TfrmAvvio, TfrmInfo, TfrmSplash and TfrmCambiaPassword, and each of those
 * classes appears in this list.
 */
#include "app/screenfactories.h"

#include "access/tfrmcambiapassword.h"
#include "access/tfrmguida.h"
#include "access/tfrminfo.h"
#include "access/tfrmpassword.h"
#include "app/tfrmavvio.h"
#include "customers/tfrmclienti.h"
#include "customers/tfrmallegacartella.h"
#include "customers/tfrmcartella.h"
#include "customers/tfrmexpclienti.h"
#include "customers/tfrmexpconto.h"
#include "customers/tfrmstampaclienti.h"
#include "customers/tfrmstampaconto.h"
#include "customers/tfrmtrovaclienti.h"
#include "customers/tfrmtrovasegnalati.h"
#include "pricelist/tfrmgiacenza.h"
#include "pricelist/tfrmexpservizi.h"
#include "pricelist/tfrmservizi.h"
#include "pricelist/tfrmsottoscorta.h"
#include "pricelist/tfrmstampaservizi.h"
#include "pricelist/tfrmtrovaservizi.h"
#include "receipts/tfrmlogo.h"
#include "receipts/tfrmexpricevute.h"
#include "receipts/tfrmstatistiche.h"
#include "receipts/tfrmmenuricevute.h"
#include "receipts/tfrmnumerazione.h"
#include "receipts/tfrmricevute.h"
#include "receipts/tfrmriepiloghi.h"
#include "receipts/tfrmsospese.h"
#include "receipts/tfrmtrovaricevute.h"
#include "receipts/tfrmstamparicevuta.h"
#include "tables/picklist.h"
#include "tables/tfrmcarta.h"
#include "tables/tfrmcodfisc.h"
#include "tables/tfrmcodicicomuni.h"
#include "tables/tfrmiban.h"
#include "tables/tfrmpartitaiva.h"

ScreenFactories programScreens()
{
    ScreenFactories table;
    // Each add takes the screen class as its only template argument and returns the object on
    // which the next add is called, so a new screen is one more line in this chain.
    table.add<TfrmPassword>()
        .add<TfrmAvvio>()
        .add<TfrmCambiaPassword>()
        .add<TfrmClienti>()
        .add<TfrmMenuRicevute>()
        .add<TfrmNumerazione>()
        .add<TfrmLogo>()
        .add<TfrmRicevute>()
        .add<TfrmTrovaRicevute>()
        .add<TfrmSospese>()
        .add<TfrmRiepMensile>()
        .add<TfrmRiepTrimestrale>()
        .add<TfrmRiepAnnuale>()
        .add<TfrmStampaRicevuta>()
        .add<TfrmAnteprimaRicevuta>()
        .add<TfrmPDF_Ricevuta>()
        .add<TfrmCodFisc>()
        .add<TfrmPartitaIva>()
        .add<TfrmCarta>()
        .add<TfrmIban>()
        .add<TfrmCodici_Tipo>()
        .add<TfrmCodici_Documenti>()
        .add<TfrmCodici_Stati>()
        .add<TfrmCodici_Comuni>()
        .add<TfrmGuida>()
        .add<TfrmInfo>()
        .add<TfrmSplash>()
        .add<TfrmExpRicevute>()
        .add<TfrmStatistiche>()
        .add<TfrmTrovaClienti>()
        .add<TfrmTrovaSegnalati>()
        .add<TfrmCartella>()
        .add<TfrmAllegaCartella>()
        .add<TfrmStampaClienti>()
        .add<TfrmStampaConto>()
        .add<TfrmExpClienti>()
        .add<TfrmExpConto>()
        .add<TfrmServizi>()
        .add<TfrmGiacenza>()
        .add<TfrmSottoscorta>()
        .add<TfrmTrovaServizi>()
        .add<TfrmStampaServizi>()
        .add<TfrmExpServizi>();
    // The filled table is returned by value; main passes it straight to the Screens constructor.
    return table;
}
