/*
 * Writes a chosen card into the customer card or the receipt editor, and names the attachment
 * owner, through the running Screens set. Each returns false or null when its target screen is
 * absent.
 */
#include "customers/cardlinks.h"

#include "base/screens.h"
#include "customers/tfrmclienti.h"
#include "receipts/receipteditorlink.h"
#include "receipts/tfrmricevute.h"

namespace CardLinks {

namespace {

QWidget *workScreen(const QString &name)
{
    return Screens::exists() ? Screens::instance().work(name) : nullptr;
}

} // namespace

TfrmClienti *cardEditor()
{
    return Screens::exists() ? Screens::instance().work<TfrmClienti>() : nullptr;
}

bool loadCard(const Record &card, qint64 position)
{
    TfrmClienti *screen = cardEditor();
    return screen && screen->showFound(card, position);
}

bool importIntoReceipt(const Record &card, CustomerSearch::ReceiptImport what)
{
    TfrmRicevute *screen = ReceiptEditorLink::editor();
    if (!screen)
        return false;
    // Each pair from receiptValues is written into the receipt control named by its field, in the
    // order the list gives.
    for (const auto &[field, text] : CustomerSearch::receiptValues(card, what)) {
        screen->map().setText(field, text);
        // The receipt changed on the user's behalf: leaving it unsaved asks.
        screen->markEdited(field);
    }
    return true;
}

QWidget *attachmentOwner(const QString &token)
{
    // Blanks around the token are ignored, so " clienti " picks the customer card; the match is
    // case-sensitive.
    const QString caller = token.trimmed();
    if (caller == u"clienti")
        return cardEditor();
    if (caller == u"servizi")
        return workScreen(QStringLiteral("TfrmServizi"));
    return nullptr;
}

} // namespace CardLinks
