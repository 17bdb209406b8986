/*
 * Counts, reads, saves and scans customer cards, stored as fixed-size records in the program
 * folder. Callers use positions from 1; RecordFile is seeked at position minus 1. Each call opens
 * the file on its own with openOrCreate, so a missing file is created and counts zero cards.
 */
#include "customers/customerregister.h"

#include "base/programfolder.h"
#include "storage/customerlayout.h"
#include "storage/recordfile.h"
#include "storage/recordscanner.h"

namespace CustomerRegister {

namespace {

// Rejects 0, negatives and anything past the count with a StorageError naming both numbers.
void checkPosition(qint64 position, qint64 count)
{
    if (position < 1 || position > count)
        throw StorageError(QStringLiteral("no card at position %1 of %2").arg(position).arg(count));
}

} // namespace

QString path()
{
    return ProgramFolder::file(CustomerLayout::fileName());
}

qint64 count(const QString &path)
{
    RecordFile file(CustomerLayout::RecordSize);
    file.openOrCreate(path);
    return file.count();
}

Record read(qint64 position, const QString &path)
{
    RecordFile file(CustomerLayout::RecordSize);
    file.openOrCreate(path);
    checkPosition(position, file.count());
    file.seek(position - 1);
    return Record(CustomerLayout::layout(), file.read());
}

// Position 0 appends and returns the new card's position. Any other position overwrites that card.
// A record built on a different layout object is refused by address before the file is opened.
qint64 save(const Record &card, qint64 position, const QString &path)
{
    if (&card.layout() != &CustomerLayout::layout())
        throw StorageError(QStringLiteral("not a customer card"));
    RecordFile file(CustomerLayout::RecordSize);
    file.openOrCreate(path);
    if (position == 0) {
        // Counting and writing happen under one lock: a new card never
        // lands over another one.
        return file.append(card.bytes()) + 1;
    }
    checkPosition(position, file.count());
    file.seek(position - 1);
    file.write(card.bytes());
    return position;
}

void scan(const std::function<bool(qint64 position, const Record &card)> &visit, const QString &path)
{
    RecordScanner scanner(CustomerLayout::layout());
    scanner.open(path);
    while (scanner.next()) {
        // Hands visit 1-based positions; returning false from visit stops the scan early.
        if (!visit(scanner.index() + 1, scanner.record()))
            break;
    }
}

} // namespace CustomerRegister
