/*
 * Builds the receipt record's layout from a table of field rows, and turns a year's text into the
 * name of its archive file. layout() expands the table once, on first use, into the fixed
 * 89-field, 2982-byte record. archiveFileName checks the year before any path is made from it.
 */
#include "storage/receiptlayout.h"

namespace {

using K = FieldKind;

// The receipt record field by field, in stored order.
std::vector<FieldSpec> receiptFields()
{
    return {
        {"NumRic", 30, "txtNumRic"},
        {"Data", 20, "txtData", K::Date},
        // The issuer.
        {"Ditta", 50, "txtDitta"},
        {"ViaDitta", 50, "txtViaDitta"},
        {"CapDitta", 12, "txtCapDitta"},
        {"CittaDitta", 50, "txtCittaDitta"},
        {"ProvDitta", 2, "txtProvDitta", K::UpperCaseCode},
        {"IvaDitta", 30, "txtIvaDitta"},
        {"CodFiscDitta", 30, "txtCodFiscDitta", K::UpperCaseCode},
        {"Libero01", 50, "txtLibero01"},
        {"Libero02", 50, "txtLibero02"},
        // The customer and the stay.
        {"Cliente", 50, "txtCliente"},
        {"ViaCliente", 50, "txtViaCliente"},
        {"CapCliente", 12, "txtCapCliente"},
        {"CittaCliente", 50, "txtCittaCliente"},
        {"ProvCliente", 2, "txtProvCliente", K::UpperCaseCode},
        {"IvaCliente", 30, "txtIvaCliente"},
        {"CodFiscCliente", 30, "txtCodFiscCliente", K::UpperCaseCode},
        {"Camera", 20, "txtCamera"},
        {"Arrivo", 10, "txtArrivo", K::Date},
        {"Partenza", 10, "txtPartenza", K::Date},
        {"Note", 250, "txtNote"},
        // The thirty lines: descriptions first, then amounts.
        {"Desc", 55, "txtDesc", K::Text, ReceiptLayout::LineCount},
        {"Prezzo", 10, "txtPrezzo", K::Amount, ReceiptLayout::LineCount},
        // The totals; the three sums are shown in labels.
        {"TotCorrispettivi", 10, "txtTotCorrispettivi", K::Amount},
        {"Acconti", 10, "txtAcconti", K::Amount},
        {"Tassa", 10, "txtTassa", K::Amount},
        {"Giorni", 3, "txtGiorni", K::WholeNumber},
        {"TotTassa", 10, "txtTotTassa", K::Amount},
        {"Totale", 10, "txtTotale", K::Amount},
        {"Saldata", 2, "chkSaldata", K::YesNo},
    };
}

} // namespace

namespace ReceiptLayout {

// A function-local static, built on the first call; a table that RecordLayout refuses throws from
// that first call.
const RecordLayout &layout()
{
    static const RecordLayout instance(QStringLiteral("receipt"), receiptFields());
    return instance;
}

std::optional<QString> archiveFileName(QStringView year)
{
    if (year.size() != 4)
        return std::nullopt;
    for (QChar c : year) {
        // The comparison is on UTF-16 code units, so only ASCII digits pass: "0042" gives
        // "0042.ric", while "42" or "2O24" gives none.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    return year.toString() + QStringLiteral(".ric");
}

} // namespace ReceiptLayout
