#pragma once

#include "storage/recordlayout.h"

#include <QList>
#include <QString>

// The damage a record file can carry: a partial record at its end (not read,
// and overwritten by the next append) and fields whose length byte goes
// beyond their capacity (read cut to the capacity). The program goes on
// with such a file; opening it warns once, and `ostelio-tool check` lists
// every place.
namespace RecordCheck {

struct Overlong
{
    qint64 position = 0; // 1-based
    int field = -1;
    int length = 0; // the length byte as stored
};

struct Report
{
    qint64 records = 0;      // whole records
    qint64 partialBytes = 0; // bytes after the last whole record
    QList<Overlong> overlong;

    bool damaged() const { return partialBytes != 0 || !overlong.isEmpty(); }
};

// Reads a whole existing file. Throws StorageError when it cannot be opened
// or read.
Report inspect(const QString &path, const RecordLayout &layout);

// The warning shown when a damaged archive is opened: which file, what is
// damaged, what the program does with it, and the command that gives the
// details.
QString warning(const QString &path, const Report &report, const RecordLayout &layout);

} // namespace RecordCheck
