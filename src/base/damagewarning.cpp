/*
 * Inspects an existing record file against its layout and shows one warning built from the report
 * only when it is damaged; a missing file, a StorageError or an undamaged report returns false and
 * shows nothing.
 */
#include "base/damagewarning.h"

#include "base/modal.h"
#include "storage/recordcheck.h"
#include "storage/recordfile.h"

#include <QFileInfo>

namespace DamageWarning {

bool warnIfDamaged(QWidget *parent, const QString &path, const RecordLayout &layout)
{
    if (!QFileInfo(path).isFile())
        return false;
    RecordCheck::Report report;
    try {
        report = RecordCheck::inspect(path, layout);
    } catch (const StorageError &) {
        return false;
    }
    if (!report.damaged())
        return false;
    Modal::warning(parent, RecordCheck::warning(path, report, layout));
    return true;
}

} // namespace DamageWarning
