#pragma once

#include "customers/customerreport.h"
#include "output/recordexport.h"
#include "output/spreadsheetexport.h"

// The guest register and a guest's account as worksheets:
// - the register, "Clienti.xls", worksheet "Anagrafica Clienti": 25 columns
//   of personal and stay data per card, in file order (the export screen's
//   grid shows the same columns after the running number);
// - the account, "Conto.xls", worksheet "Conto del Cliente": the headings,
//   all thirty lines (empty ones too) and the total, to be finished and
//   printed from the spreadsheet program. Neither the advance nor the
//   account's title is exported.
// The export screens and ostelio-tool both run them.
namespace CustomerExport {

const ExportDescription &description();

QString accountFileName();

// The account's worksheet from the card's texts by control name
// (txtData01 ... txtPrezzo30, txtTotale), each trimmed.
Spreadsheet::Sheet accountSheet(const CustomerReport::Values &values);

} // namespace CustomerExport
