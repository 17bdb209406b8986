/*
 * Builds the editors' fixed Italian message texts, filling their placeholders with QString::arg.
 */
#include "editor/editormessages.h"

namespace EditorMessages {

QString unsavedEdits()
{
    // The warning and the question are separated by a blank line written as two \n\r pairs.
    return QStringLiteral("Attenzione: le modifiche apportate alla scheda corrente non sono state salvate e andranno "
                          "perdute.\n\r\n\rSi vuole proseguire senza salvarle?");
}

QString atLine(int line)
{
    return QStringLiteral("alla riga %1").arg(line);
}

QString inField(const QString &title)
{
    return QStringLiteral("nel campo ") + title;
}

QString unreadableAmount(const QString &where, const QString &purpose)
{
    // The two-argument arg() fills %1 and %2 in one pass, so a 'where' text that itself holds a
    // %-marker is not substituted again.
    return QStringLiteral("Attenzione: l'importo indicato %1 non è valido.\n\r\n\rPer poter %2 è necessario indicare "
                          "l'importo in cifre, con la virgola prima dei decimali (ad esempio 12,50).")
        .arg(where, purpose);
}

QString unreadableNumber(const QString &where, const QString &purpose, const QString &what)
{
    // Example: where "alla riga 3", purpose "calcolare i totali" and what "il numero" fill %1, %2
    // and %3 in that order.
    return QStringLiteral("Attenzione: il numero indicato %1 non è valido.\n\r\n\rPer poter %2 è necessario indicare %3 "
                          "in cifre (ad esempio 3).")
        .arg(where, purpose, what);
}

} // namespace EditorMessages
