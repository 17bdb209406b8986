/*
 * Finds the customer card that a dialog belongs to and reads that card's on-screen texts by
 * control name, for the printouts and the export.
 */
#include "customers/cardtexts.h"

#include "base/screens.h"
#include "editor/screenmap.h"
#include "storage/customerlayout.h"

#include <QWidget>

namespace CardTexts {

const QWidget *card(const QWidget *dialog)
{
    // The walk starts at the dialog's parent, so a dialog opened over the card or over one of its
    // children finds that card. The registry's work screen is used only when no ancestor is named
    // TfrmClienti.
    for (const QWidget *w = dialog ? dialog->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (w->objectName() == u"TfrmClienti")
            return w;
    }
    return Screens::exists() ? Screens::instance().work(QStringLiteral("TfrmClienti")) : nullptr;
}

CustomerReport::Values of(const QWidget *card)
{
    CustomerReport::Values values;
    if (!card)
        return values;
    QStringList names{QStringLiteral("txtCliente"), QStringLiteral("txtTotale")};
    for (const Field &field : CustomerLayout::layout().fields())
        names.append(field.control);
    // Names with no matching control on the card are skipped, so the result may hold fewer keys
    // than there are names.
    for (const QString &name : std::as_const(names)) {
        if (const auto *control = card->findChild<const QWidget *>(name))
            values.insert(name, ScreenMap::controlText(control));
    }
    return values;
}

} // namespace CardTexts
