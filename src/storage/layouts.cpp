/*
 * Picks a record layout for a record file from its name alone, and lists the layouts of the
 * receipt archives, guest register and price list.
 */
#include "storage/layouts.h"

#include "storage/customerlayout.h"
#include "storage/pricelistlayout.h"
#include "storage/receiptlayout.h"

#include <QFileInfo>

const std::vector<const RecordLayout *> &recordLayouts()
{
    // Built once, on the first call.
    static const std::vector<const RecordLayout *> all = {&ReceiptLayout::layout(), &CustomerLayout::layout(),
                                                          &PriceListLayout::layout()};
    return all;
}

const RecordLayout *layoutForFile(const QString &fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    // Only the folder is dropped, so "x/Archivio.RIC" matches by extension; the other two must
    // equal the whole name.
    if (name.endsWith(QStringLiteral(".ric"), Qt::CaseInsensitive))
        return &ReceiptLayout::layout();
    if (name.compare(CustomerLayout::fileName(), Qt::CaseInsensitive) == 0)
        return &CustomerLayout::layout();
    if (name.compare(PriceListLayout::fileName(), Qt::CaseInsensitive) == 0)
        return &PriceListLayout::layout();
    return nullptr;
}
