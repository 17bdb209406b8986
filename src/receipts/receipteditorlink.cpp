/*
 * Gives the receipt lists access to the open receipt editor. Every function returns an empty path,
 * an empty year or false when no editor screen exists.
 */
#include "receipts/receipteditorlink.h"

#include "base/screens.h"
#include "receipts/tfrmricevute.h"

#include <QLabel>

namespace ReceiptEditorLink {

TfrmRicevute *editor()
{
    return Screens::exists() ? Screens::instance().work<TfrmRicevute>() : nullptr;
}

QString archivePath()
{
    const TfrmRicevute *screen = editor();
    return screen ? screen->recordFilePath() : QString();
}

QString year()
{
    const TfrmRicevute *screen = editor();
    const QLabel *label = screen ? screen->findChild<QLabel *>(QStringLiteral("lblAnno")) : nullptr;
    // The year label's text is returned untrimmed, as the editor holds it.
    return label ? label->text() : QString();
}

bool load(const Record &receipt, qint64 position)
{
    TfrmRicevute *screen = editor();
    return screen && screen->showFound(receipt, position);
}

} // namespace ReceiptEditorLink
