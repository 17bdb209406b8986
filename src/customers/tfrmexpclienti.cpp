/*
 * Builds the register export on the shared grid screen, giving it the export's description, a
 * reading message with its unit word, the register's path and its own guide topic.
 */
#include "customers/tfrmexpclienti.h"

#include "access/guidetopics.h"
#include "access/tfrmguida.h"
#include "customers/customerexport.h"
#include "customers/customerregister.h"

TfrmExpClienti::TfrmExpClienti(QWidget *parent)
    : ExportGridScreen(QStringLiteral("TfrmExpClienti"), CustomerExport::description(),
                       {QStringLiteral("Lettura dell'archivio Clienti in corso..."), QStringLiteral("schede")}, parent)
{
    setArchivePath(CustomerRegister::path());
}

void TfrmExpClienti::openGuide()
{
    TfrmGuida::open(this, GuideTopics::customersExport());
}
