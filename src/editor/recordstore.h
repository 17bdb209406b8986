#pragma once

#include <QByteArray>
#include <QString>

// What a record editor does with its file, one action at a time: each call
// opens the file (creating it empty when missing), does its one thing and
// closes it again, so nothing stays open between the user's actions. A
// failure throws StorageError (storage/recordfile.h); the editor then shows
// archiveAccessMessage() and the file is as it was: a record is written
// whole, with one write and a flush, or not at all.
namespace RecordStore {

// The number of whole records in the file.
qint64 count(const QString &path, int recordSize);

// The record at a 1-based position; a position outside 1 to count fails.
QByteArray read(const QString &path, int recordSize, qint64 position);

struct Saved
{
    qint64 position = 0; // where the record now is, 1-based
    bool appended = false;
};

// Stores a whole record: at 'position' (1-based), rewriting that record in
// place, or after the last record when 'position' is 0 (a new record). A
// position beyond the end of the file fails: a record is never written past
// the records that exist.
Saved save(const QString &path, const QByteArray &record, qint64 position);

// What the user is told after a save: "La scheda corrente è stata inserita
// in archivio." for a new record, "Le modifiche apportate alla scheda
// corrente sono state salvate in archivio." for a stored one.
QString savedMessage(const Saved &saved);

} // namespace RecordStore
