/*
 * Each function builds its own RecordFile sized to one record, opens or creates the file, does its
 * one action and closes it, so nothing is kept between calls. Errors are StorageError, thrown by
 * RecordFile or by the range checks here.
 */
#include "editor/recordstore.h"

#include "storage/recordfile.h"

namespace RecordStore {

qint64 count(const QString &path, int recordSize)
{
    RecordFile file(recordSize);
    file.openOrCreate(path);
    const qint64 n = file.count();
    file.close();
    return n;
}

QByteArray read(const QString &path, int recordSize, qint64 position)
{
    RecordFile file(recordSize);
    file.openOrCreate(path);
    // Example: with 4 records, positions 1 to 4 are read; 0 or 5 throw.
    if (position < 1 || position > file.count())
        throw StorageError(QStringLiteral("no record at position %1 of %2").arg(position).arg(path));
    file.seek(position - 1);
    QByteArray bytes = file.read();
    file.close();
    return bytes;
}

Saved save(const QString &path, const QByteArray &record, qint64 position)
{
    // The record size is taken from the bytes given, so the caller must pass exactly one whole
    // record of the layout's size.
    RecordFile file(int(record.size()));
    file.openOrCreate(path);
    Saved saved;
    if (position > 0) {
        // Equal to the count is allowed and rewrites the last record; count + 1 is refused, since
        // a new record goes through position 0.
        if (position > file.count())
            throw StorageError(QStringLiteral("no record at position %1 of %2").arg(position).arg(path));
        file.seek(position - 1);
        file.write(record);
        saved.position = position;
    } else {
        // Counting and appending happen together under the file's lock, so a
        // new record never lands over another one.
        saved.position = file.append(record) + 1;
        saved.appended = true;
    }
    file.close();
    return saved;
}

QString savedMessage(const Saved &saved)
{
    return saved.appended ? QStringLiteral("La scheda corrente è stata inserita in archivio.")
                          : QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
}

} // namespace RecordStore
