/*
 * Checks an IBAN typed in txtIban: it must be 27 characters after trimming, then pass the mod-97
 * check.
 */
#include "tables/tfrmiban.h"

#include "tables/validators.h"
#include "text/texthelpers.h"

#include <QLineEdit>

TfrmIban::TfrmIban(QWidget *parent)
    : CheckDialog(QStringLiteral("TfrmIban"),
                  {"txtIban", "Immettere l'IBAN e premere il pulsante di controllo.", 27, false, true}, parent)
{
}

void TfrmIban::check()
{
    // Blanks inside count for the length; the check itself skips them.
    const QString iban = Text::trim(field()->text());
    if (iban.size() != 27) {
        refuse(QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."));
        return;
    }
    // IbanCheck drops spaces and moves the first four characters to the end. It turns each letter
    // into two digits (A is 10) and accepts only a remainder of 1 on division by 97.
    if (Validators::IbanCheck(iban))
        verdict(MessageKind::Information, QStringLiteral("L'IBAN digitato è VALIDO."));
    else
        verdict(MessageKind::Warning, QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!"));
}
