#include "storage/customerlayout.h"

namespace {

using K = FieldKind;

// The customer record field by field, in stored order. The codes chosen in
// the pick lists travel in hidden labels next to the names they stand for.
std::vector<FieldSpec> customerFields()
{
    return {
        // The guest's identity.
        {"Cognome", 50, "txtCognome"},
        {"Nome", 30, "txtNome"},
        {"Sesso", 4, "txtSesso"},
        {"CodSesso", 1, "txtCodSesso", K::HiddenCode},
        {"CodFisc", 16, "txtCodFisc", K::UpperCaseCode},
        {"Tipo", 50, "txtTipo"},
        {"CodTipo", 2, "txtCodTipo", K::HiddenCode},
        {"DataNasc", 10, "txtDataNasc", K::Date},
        {"ComuneNasc", 40, "txtComuneNasc"},
        {"CodComuneNasc", 9, "txtCodComuneNasc", K::HiddenCode},
        {"ProvNasc", 2, "txtProvNasc"},
        {"StatoNasc", 40, "txtStatoNasc"},
        {"CodStatoNasc", 9, "txtCodStatoNasc", K::HiddenCode},
        {"Cittadinanza", 40, "txtCittadinanza"},
        {"CodCittadinanza", 9, "txtCodCittadinanza", K::HiddenCode},
        // Residence and identity document.
        {"Via", 80, "txtVia"},
        {"Cap", 5, "txtCap"},
        {"ComuneRes", 40, "txtComuneRes"},
        {"ProvRes", 2, "txtProvRes", K::UpperCaseCode},
        {"Iva", 11, "txtIva", K::Digits},
        {"TipoDoc", 40, "txtTipoDoc"},
        {"CodTipoDoc", 5, "txtCodTipoDoc", K::HiddenCode},
        {"NumDoc", 20, "txtNumDoc"},
        {"LuogoRil", 40, "txtLuogoRil"},
        {"CodLuogoRil", 9, "txtCodLuogoRil", K::HiddenCode},
        {"DataRil", 10, "txtDataRil", K::Date},
        {"DataSca", 10, "txtDataSca", K::Date},
        // Contacts and payment.
        {"TelCasa", 20, "txtTelCasa"},
        {"TelUff", 20, "txtTelUff"},
        {"Cellulare", 20, "txtCellulare"},
        {"Fax", 20, "txtFax"},
        {"Email", 50, "txtEmail", K::Email},
        {"Carta", 50, "txtCarta", K::Digits},
        {"ScadeCarta", 10, "txtScadeCarta"},
        {"Iban", 27, "txtIban", K::UpperCaseCode},
        {"Intestatario", 120, "txtIntestatario"},
        // Stay preferences, notes and the follow-up flag.
        {"Tariffa", 50, "txtTariffa"},
        {"Tipologia", 50, "txtTipologia"},
        {"Formula", 50, "txtFormula"},
        {"Supplementi", 120, "txtSupplementi"},
        {"Servizi", 250, "txtServizi"},
        {"Note", 250, "txtNote"},
        {"Questioni", 250, "txtQuestioni"},
        // The account: the advance, then the thirty lines grouped by kind.
        {"Acconto", 10, "txtAcconto", K::Amount},
        {"Segnala", 2, "chkSegnala", K::YesNo},
        {"Data", 10, "txtData", K::Date, CustomerLayout::LineCount},
        {"Desc", 55, "txtDesc", K::Text, CustomerLayout::LineCount},
        {"Prezzo", 10, "txtPrezzo", K::Amount, CustomerLayout::LineCount},
        // The attached files: the three paths, then their descriptions.
        {"File", 250, "lblFile", K::Attachment, CustomerLayout::AttachmentCount},
        {"DescFile", 250, "lblDesc", K::Attachment, CustomerLayout::AttachmentCount},
    };
}

} // namespace

namespace CustomerLayout {

const RecordLayout &layout()
{
    static const RecordLayout instance(QStringLiteral("customer"), customerFields());
    return instance;
}

QString fileName()
{
    return QStringLiteral("Clienti.pro");
}

} // namespace CustomerLayout
