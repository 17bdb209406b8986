#pragma once

#include <QString>

class QWidget;
class RecordLayout;

// Opening a record file that is damaged (a partial record at its end, a
// length byte beyond a field's capacity) shows one warning saying so, and
// the work goes on with the file as it is. A missing file or one that
// cannot be read shows nothing here: the actions on it report that.
namespace DamageWarning {

// True when a warning was shown.
bool warnIfDamaged(QWidget *parent, const QString &path, const RecordLayout &layout);

} // namespace DamageWarning
