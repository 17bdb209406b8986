#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Builds the controls of the customer card with their names, captions,
// limits and highlight frames, arranged to fit a 1280 × 720 desktop: the
// command bar with the browse arrows around lblPosizione, the card's entry
// sections in three columns, the account panel panConto that takes their
// place when it is open, the total bar panCalcola and the status line
// panInfo. Commands carry their hint in the property "hint".
namespace ClientiControls {

void build(QWidget *screen);

// The entry fields of the card in their Enter order: Enter in each moves to
// the next one, and Enter in the last goes back to the first.
const QStringList &cardOrder();

// The fields filled from a pick list, each with the arrow marks shown above
// its lookup buttons while it has the focus.
struct PickMarks
{
    const char *field;
    QStringList marks;
};
const QList<PickMarks> &pickMarks();

} // namespace ClientiControls
