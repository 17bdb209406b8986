/*
 * Describes the two spreadsheet exports of the customer file. The register's description is built
 * once and then shared by every caller. It ties each stored field of CustomerLayout::layout() to
 * its headings and widths, along with the output file and worksheet names. The account sheet is
 * built from the card's on-screen texts, looked up by control name. It does not read a stored
 * record.
 */
#include "customers/customerexport.h"

#include "storage/customerlayout.h"
#include "storage/recordlayout.h"

namespace CustomerExport {

const ExportDescription &description()
{
    // A function-local static, built on the first call. Each column gives a field name of the
    // layout and then two heading-and-width pairs. Some pairs differ, such as the widths for Cap
    // and ProvRes and the ComuneRes headings.
    static const ExportDescription value(
        CustomerLayout::layout(),
        {
            ExportColumn::of("Cognome", "Cognome", 200, "Cognome", 250),
            ExportColumn::of("Nome", "Nome", 200, "Nome", 250),
            ExportColumn::of("Tipo", "Tipo di alloggiato", 200, "Tipo di alloggiato", 250),
            ExportColumn::of("CodFisc", "Codice fiscale", 180, "Codice fiscale", 200),
            ExportColumn::of("DataNasc", "Data nascita", 150, "Data nascita", 150),
            ExportColumn::of("ComuneNasc", "Comune nascita", 250, "Comune nascita", 250),
            ExportColumn::of("StatoNasc", "Stato nascita", 250, "Stato nascita", 250),
            ExportColumn::of("Cittadinanza", "Cittadinanza", 250, "Cittadinanza", 250),
            ExportColumn::of("Via", "Via e numero civico", 250, "Via e numero civico", 250),
            ExportColumn::of("Cap", "CAP", 100, "CAP", 80),
            ExportColumn::of("ComuneRes", "Comune residenza", 250, "Comune di residenza", 250),
            ExportColumn::of("ProvRes", "Prov.", 80, "Prov.", 60),
            ExportColumn::of("Iva", "Partita IVA", 100, "Partita IVA", 200),
            ExportColumn::of("TelCasa", "Tel. casa", 100, "Tel. casa", 200),
            ExportColumn::of("TelUff", "Tel. ufficio", 100, "Tel. ufficio", 200),
            ExportColumn::of("Cellulare", "Cellulare", 100, "Cellulare", 200),
            ExportColumn::of("Fax", "Fax", 100, "Fax", 200),
            ExportColumn::of("Email", "E-mail", 200, "E-mail", 250),
            ExportColumn::of("Tariffa", "Tariffa applicata", 250, "Tariffa applicata", 250),
            ExportColumn::of("Tipologia", "Tipologia camera", 250, "Tipologia camera", 250),
            ExportColumn::of("Formula", "Formula", 250, "Formula", 250),
            ExportColumn::of("Supplementi", "Supplementi", 280, "Supplementi", 280),
            ExportColumn::of("Servizi", "Servizi richiesti", 300, "Servizi richiesti", 300),
            ExportColumn::of("Note", "Note", 300, "Note", 300),
            ExportColumn::of("Questioni", "Questioni in sospeso", 300, "Questioni in sospeso", 300),
        },
        QStringLiteral("Clienti.xls"), QStringLiteral("Anagrafica Clienti"));
    return value;
}

// A fixed name, so each account export gets the same file name.
QString accountFileName()
{
    return QStringLiteral("Conto.xls");
}

Spreadsheet::Sheet accountSheet(const CustomerReport::Values &values)
{
    using Spreadsheet::Cell;
    using Spreadsheet::CellKind;
    using Spreadsheet::Content;
    Spreadsheet::Sheet sheet;
    sheet.worksheetName = QStringLiteral("Conto del Cliente");
    // Three columns, Data, Descrizione and Importo, 150, 500 and 200 wide, matching the three
    // texts of each account line.
    sheet.columns = {{QStringLiteral("Data"), 150},
                     {QStringLiteral("Descrizione servizio o consumazione"), 500},
                     {QStringLiteral("Importo"), 200}};
    // The writer trims every cell.
    for (int n = 1; n <= CustomerLayout::LineCount; ++n) {
        // One row for each n from 1 to LineCount, empty lines included. lineName turns n into a
        // control name such as txtData01. The amount goes in right-aligned and marked as a number.
        sheet.rows.append({Cell{values.value(lineName(u"txtData", n))},
                           Cell{values.value(lineName(u"txtDesc", n))},
                           Cell{values.value(lineName(u"txtPrezzo", n)), CellKind::Right, Content::Number}});
    }
    // The total is the txtTotale text as the card shows it; it is not worked out again here. The
    // first cell of this row holds a single space.
    sheet.rows.append({Cell{QStringLiteral(" ")}, Cell{QStringLiteral("TOTALE:"), CellKind::BoldRight},
                       Cell{values.value(QStringLiteral("txtTotale")), CellKind::BoldRight, Content::Number}});
    return sheet;
}

} // namespace CustomerExport
