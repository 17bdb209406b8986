#pragma once

#include <QString>

class Record;
class TfrmRicevute;

// What the receipt lists read from the receipt editor and write into it. The
// editor is reached by name among the work screens.
namespace ReceiptEditorLink {

TfrmRicevute *editor();

// The path of the open yearly archive (the editor's hidden lblFile).
QString archivePath();
// The year of the open archive (the editor's hidden lblAnno), as it stands.
QString year();

// Shows a receipt found in the open archive in the editor, as the editor
// shows a stored receipt: the paid flag ticks chkSaldata for "Sì", clears it
// for "No" and leaves it alone otherwise; lblPosizione gets the position.
// The editor first asks about edits not saved yet. False when there is no
// editor or the user keeps the receipt on screen.
bool load(const Record &receipt, qint64 position);

} // namespace ReceiptEditorLink
