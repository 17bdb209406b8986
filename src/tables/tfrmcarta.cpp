/*
 * Checks a credit card number typed in txtNumero. A blank field is refused. CardCheck validates
 * the check digit and gives a code from the first digit. A number that passes is then named by
 * card type from its leading digits.
 */
#include "tables/tfrmcarta.h"

#include "tables/validators.h"
#include "text/texthelpers.h"

#include <QLineEdit>

TfrmCarta::TfrmCarta(QWidget *parent)
    : CheckDialog(QStringLiteral("TfrmCarta"),
                  {"txtNumero", "Immettere il numero di carta di credito e premere il pulsante di controllo.", 30, true,
                   true},
                  parent)
{
}

void TfrmCarta::check()
{
    const QString number = Text::trim(field()->text());
    if (number.isEmpty()) {
        refuse(QStringLiteral(
            "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo."));
        return;
    }
    // Takes the untrimmed text. CardCheck keeps only the digits among the first 20 characters, so
    // leading blanks use up some of those 20.
    const int code = Validators::CardCheck(field()->text());
    // CardCheck returns 0 for no digits or a failed check digit, and otherwise the first digit
    // minus 2. So 1 to 4 means a valid number starting with 3 to 6: a valid number starting with 4
    // gives 2, while one starting with 7 gives 5 and is reported as wrong.
    if (code < 1 || code > 4) {
        verdict(MessageKind::Warning,
                QStringLiteral("Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
                               "Non è quindi possibile fornire informazioni relative al tipo di carta di credito."));
        return;
    }
    // The type follows the leading digits of the checked number; a number
    // starting with 32 or 39 passes the check but is of no known type.
    const QString type = Validators::cardTypeName(Validators::cardCheckedDigits(number));
    const QString kind = type.isEmpty()
        ? QStringLiteral("Il tipo di carta di credito non è tra quelli riconosciuti.")
        : QStringLiteral("La carta di credito è del tipo ") + type + QStringLiteral(".");
    // The message quotes the trimmed text as typed, including any inner blanks or separators.
    verdict(MessageKind::Information, QStringLiteral("Il numero di carta di credito ") + number
                                          + QStringLiteral(" risulta valido.\r\n\r\n") + kind);
}
