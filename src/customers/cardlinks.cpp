#include "customers/cardlinks.h"

#include "base/screens.h"
#include "editor/recordeditor.h"
#include "editor/screenmap.h"
#include "receipts/receipteditorlink.h"
#include "receipts/tfrmricevute.h"
#include "storage/customerlayout.h"
#include "storage/recordlayout.h"

#include <QCheckBox>
#include <QLabel>

namespace CardLinks {

namespace {

QWidget *workScreen(const QString &name)
{
    return Screens::exists() ? Screens::instance().work(name) : nullptr;
}

void setText(QWidget *screen, const QString &control, const QString &text)
{
    if (QWidget *widget = screen->findChild<QWidget *>(control))
        ScreenMap::setControlText(widget, text);
}

} // namespace

QWidget *cardEditor()
{
    return workScreen(QStringLiteral("TfrmClienti"));
}

bool loadCard(const Record &card, qint64 position)
{
    QWidget *screen = cardEditor();
    if (!screen)
        return false;
    // The card built on the record editor shows the card as its browse does,
    // asking first about edits not saved yet.
    if (auto *editor = qobject_cast<RecordEditor *>(screen))
        return editor->showFound(card, position);
    const RecordLayout &layout = CustomerLayout::layout();
    for (int i = 0; i < layout.fieldCount(); ++i)
        setText(screen, layout.field(i).control, card.text(i));
    setText(screen, QStringLiteral("txtTotale"), QStringLiteral("---"));
    setText(screen, QStringLiteral("txtCliente"),
            QStringLiteral("Conto del Cliente ") + card.text(CustomerLayout::Nome) + QLatin1Char(' ')
                + card.text(CustomerLayout::Cognome));
    setText(screen, QStringLiteral("lblPosizione"), QString::number(position));
    return true;
}

bool importIntoReceipt(const Record &card, CustomerSearch::ReceiptImport what)
{
    TfrmRicevute *screen = ReceiptEditorLink::editor();
    if (!screen)
        return false;
    for (const auto &[field, text] : CustomerSearch::receiptValues(card, what)) {
        screen->map().setText(field, text);
        // The receipt changed on the user's behalf: leaving it unsaved asks.
        screen->markEdited(field);
    }
    return true;
}

QWidget *attachmentOwner(const QString &token)
{
    const QString caller = token.trimmed();
    if (caller == u"clienti")
        return cardEditor();
    if (caller == u"servizi")
        return workScreen(QStringLiteral("TfrmServizi"));
    return nullptr;
}

} // namespace CardLinks
