#pragma once

#include <QString>

class QWidget;
class ScreenMap;

// Builds the controls of the receipt editor with their names, captions,
// limits, alignments and highlight frames, arranged to fit a 1280 × 720
// desktop: the command bar, the receipt number and stay, the issuer block,
// the customer block, the three pages of ten lines, the totals area and the
// status line panInfo. Commands are pictures carrying their hint in the
// property "hint".
namespace RicevuteControls {

void build(QWidget *screen);

// Wires what the record map does not give the edit fields from their field
// kinds: Enter to each field's successor, the Tab order, "0,00" for an
// advance or tax left empty, and the customer's province upper-cased again
// on leaving it.
void wireKeys(ScreenMap &map);

// The province codes of both drop-down lists, in their order.
const QStringList &provinces();

} // namespace RicevuteControls
