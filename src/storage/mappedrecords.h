#pragma once

#include "storage/recordlayout.h"

#include <QString>

#include <functional>

// The whole records of a file seen where they lie in the system's file
// cache, for a reader that tests every record and keeps few of them: only
// the records kept are copied, so a list of a large archive reads a fraction
// of its bytes instead of copying all of them.
//
// A mapped file that another program cuts back while it is being tested,
// or whose disk fails under the reading, would end the program at the first
// byte read past its new end. Here such a read is caught: the block of
// records being tested is given up, and select() tells where, so that the
// caller reads the rest with RecordScanner, which sees the file as it now
// stands or fails with a StorageError.
//
//     MappedRecords map(layout);
//     qint64 next = 0;
//     if (map.open(path))
//         next = map.select(0, map.count(), test, copyLineIntoRoom, addLinesOrDropThem);
//     ... read the records from 'next' on with RecordScanner ...
class MappedRecords
{
public:
    explicit MappedRecords(const RecordLayout &layout);
    ~MappedRecords();
    MappedRecords(const MappedRecords &) = delete;
    MappedRecords &operator=(const MappedRecords &) = delete;

    // Maps the whole records of the existing regular file at 'path' as it
    // stands; false when it cannot be mapped, for the caller to read it in
    // the ordinary way. A file without a whole record opens with none.
    bool open(const QString &path);
    void close();

    // The whole records of the file when it was opened.
    qint64 count() const { return m_count; }
    // The whole records the file holds now, which another program may have
    // cut back since it was opened (never more than count()).
    qint64 standingCount() const;

    // Records tested between two settings of the guard.
    static constexpr int BlockRecords = 128;

    // Tells from a record's bytes whether the reader keeps it.
    using Test = std::function<bool(const char *record)>;
    // Takes what the reader needs of the records of a block that the test
    // kept ('count' of them, with their 0-based indices, in file order) into
    // room of its own made ready beforehand (for BlockRecords records).
    using Keep = std::function<void(const char *const *records, const qint64 *indices, int count)>;
    // Ends a block, outside the guarded reading: with 'whole' the records
    // kept in it are final; without, its reading failed and they are void.
    using BlockEnd = std::function<void(bool whole)>;

    // Tests the records from 'first' up to 'end' (0-based, end excluded, at
    // most count()) in file order, block by block, and hands the ones the
    // test accepts to 'keep' at the end of each block. The test and 'keep'
    // read nothing but the
    // record and, while they read it, hold nothing that needs freeing (no
    // text is built from it there): a failed read stops them at any byte.
    // Returns 'end' when every record was tested, or the index of the first
    // record of the block whose reading failed. Several threads may select
    // from one map at once.
    qint64 select(qint64 first, qint64 end, const Test &test, const Keep &keep, const BlockEnd &blockEnd) const;

private:
    // Tests one block under the guard; false when its reading failed.
    bool testBlock(qint64 first, qint64 end, const Test &test, const Keep &keep) const;

    const RecordLayout &m_layout;
    int m_fd = -1;
    const char *m_data = nullptr;
    qint64 m_length = 0;
    qint64 m_count = 0;
};
