/*
 * Checks an Italian tax code typed in txtCodFisc: it must have 16 characters after upper-casing,
 * and its last letter must match the check letter.
 */
#include "tables/tfrmcodfisc.h"

#include "tables/validators.h"
#include "text/texthelpers.h"

#include <QLineEdit>

TfrmCodFisc::TfrmCodFisc(QWidget *parent)
    : CheckDialog(QStringLiteral("TfrmCodFisc"),
                  {"txtCodFisc", "Immettere il codice fiscale e premere il pulsante di controllo.", 16, false, true},
                  parent)
{
}

void TfrmCodFisc::check()
{
    const QString code = Text::upperAZ(field()->text());
    if (code.size() != 16) {
        refuse(QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."));
        return;
    }
    // isValidTaxCode recomputes the 16th letter from the first 15, giving odd and even positions
    // different values. Any character outside 0-9 and A-Z makes the code invalid.
    if (Validators::isValidTaxCode(code))
        verdict(MessageKind::Information, QStringLiteral("Il codice fiscale digitato è VALIDO."));
    else
        verdict(MessageKind::Warning, QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO."));
}
