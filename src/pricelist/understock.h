#pragma once

#include "output/listlines.h"

#include <QList>
#include <QString>

// The cards whose stock has fallen to or below their under-stock threshold.
namespace UnderStock {

// A card is under stock when its stock, read as a number, is at or below
// its threshold: the defaults 0 and 0 are, and so is any negative stock
// over a threshold of 0. An empty stock or threshold reads 0, as a save
// stores it. Unreadable when either is not a number.
enum class Verdict { Listed, NotListed, Unreadable };
Verdict of(const QString &stock, const QString &threshold);

// A card whose stock or threshold cannot be read: it is not listed, and
// the list goes on with the cards after it.
struct Unreadable
{
    qint64 position = 0; // 1-based
    QString description;
    QString field; // "Giacenza" or "Sottoscorta"
    QString text;
};

struct Listing : RecordListing
{
    QList<Unreadable> unreadable;
};

// Reads the price list at 'path' in file order and lists the cards under
// stock. A missing file is created empty when createIfMissing is set, as
// the screens do. Throws StorageError when the file cannot be opened or
// read; the lines of the cards read before the failure stay in 'listing'.
void list(Listing &listing, const QString &path, bool createIfMissing = true);

// The warning that names the cards left out of the list because their
// stock or threshold cannot be read; empty when there are none.
QString unreadableMessage(const QList<Unreadable> &cards);

} // namespace UnderStock
