/*
 * Implements fixed-size record files over POSIX descriptors, and StorageError for their failures.
 * RecordFile keeps one descriptor, the current record index and the path used in messages. Reads
 * use pread and writes use pwrite at index × record size, so the descriptor's offset plays no
 * part. Each count comes from a fresh fstat, so records added by another process are seen. Appends
 * and end-of-file writes count and write while LockGuard holds an flock for that one call.
 */
#include "storage/recordfile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

QString archiveAccessMessage()
{
    return QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                          "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
}

StorageError::StorageError(const QString &detail)
    : std::runtime_error(detail.toStdString())
{
}

QString StorageError::detail() const
{
    return QString::fromStdString(what());
}

namespace {

// Reads errno itself, so it must run right after the failing call, before anything can change
// errno.
QString systemError(const QString &what, const QString &path)
{
    return QStringLiteral("%1 %2: %3").arg(what, path, QString::fromLocal8Bit(std::strerror(errno)));
}

// Holds an exclusive advisory lock for the length of one operation.
class LockGuard
{
public:
    explicit LockGuard(int fd)
        : m_fd(fd)
    {
        // The wait is retried when a signal interrupts it.
        while (::flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~LockGuard() { ::flock(m_fd, LOCK_UN); }
    LockGuard(const LockGuard &) = delete;
    LockGuard &operator=(const LockGuard &) = delete;

private:
    int m_fd;
};

} // namespace

RecordFile::RecordFile(int recordSize)
    : m_recordSize(recordSize)
{
}

RecordFile::~RecordFile()
{
    close();
}

namespace {

// Opens a path as a regular file; -1 when it cannot be opened or is no
// regular file (a folder standing where the file should be).
int openRegularFile(const QByteArray &name, int flags)
{
    // O_CLOEXEC keeps the descriptor out of programs started later; a created file gets mode 0666
    // less the umask.
    const int fd = ::open(name.constData(), flags | O_CLOEXEC, 0666);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EISDIR;
        return -1;
    }
    return fd;
}

} // namespace

void RecordFile::openOrCreate(const QString &path)
{
    close();
    const QByteArray name = QFile::encodeName(path);
    // The path is opened without O_CREAT first and never with O_TRUNC. Only a missing path
    // (ENOENT) is then created, and a permission or folder error is reported instead.
    int fd = openRegularFile(name, O_RDWR);
    if (fd < 0 && errno == ENOENT)
        fd = openRegularFile(name, O_RDWR | O_CREAT);
    if (fd < 0)
        throw StorageError(systemError(QStringLiteral("cannot open"), path));
    m_fd = fd;
    m_index = 0;
    m_path = path;
}

void RecordFile::openForReading(const QString &path)
{
    close();
    const int fd = openRegularFile(QFile::encodeName(path), O_RDONLY);
    if (fd < 0)
        throw StorageError(systemError(QStringLiteral("cannot open"), path));
    m_fd = fd;
    m_index = 0;
    m_path = path;
}

void RecordFile::close()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    m_index = 0;
}

qint64 RecordFile::fileSize() const
{
    if (m_fd < 0)
        throw StorageError(QStringLiteral("file not open"));
    struct stat st {};
    if (::fstat(m_fd, &st) != 0)
        throw StorageError(systemError(QStringLiteral("cannot read the size of"), m_path));
    return st.st_size;
}

qint64 RecordFile::count() const
{
    // Integer division drops a partial tail: 3000 bytes of 2982-byte records count as 1, and
    // hasPartialRecord sees the 18 left over.
    return fileSize() / m_recordSize;
}

bool RecordFile::hasPartialRecord() const
{
    return fileSize() % m_recordSize != 0;
}

void RecordFile::seek(qint64 index)
{
    // Only a negative index is refused. An index past the end is kept, so read then throws and
    // write appends.
    if (index < 0)
        throw StorageError(QStringLiteral("negative record index"));
    m_index = index;
}

QByteArray RecordFile::read()
{
    if (m_index >= count())
        throw StorageError(QStringLiteral("read past the last record of ") + m_path);
    QByteArray record(m_recordSize, Qt::Uninitialized);
    qint64 done = 0;
    const qint64 start = m_index * m_recordSize;
    // pread may return fewer bytes than asked, so it loops. A 0 before the record is whole means
    // the file shrank, and that is an error. The index moves only after a full read.
    while (done < m_recordSize) {
        const ssize_t n = ::pread(m_fd, record.data() + done, static_cast<size_t>(m_recordSize - done), start + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw StorageError(systemError(QStringLiteral("cannot read"), m_path));
        done += n;
    }
    ++m_index;
    return record;
}

void RecordFile::writeAt(qint64 index, const QByteArray &record)
{
    if (record.size() != m_recordSize)
        throw StorageError(QStringLiteral("record of the wrong size"));
    // One write of the whole record: a short write can only come from a full
    // disk or a failing device, and is reported as a failure.
    ssize_t n;
    do {
        n = ::pwrite(m_fd, record.constData(), static_cast<size_t>(m_recordSize), index * m_recordSize);
    } while (n < 0 && errno == EINTR);
    if (n != m_recordSize)
        throw StorageError(systemError(QStringLiteral("cannot write"), m_path));
    // The record is on disk before write or append returns, and the index moves only on success.
    if (::fdatasync(m_fd) != 0)
        throw StorageError(systemError(QStringLiteral("cannot flush"), m_path));
    m_index = index + 1;
}

void RecordFile::write(const QByteArray &record)
{
    if (m_fd < 0)
        throw StorageError(QStringLiteral("file not open"));
    const LockGuard lock(m_fd);
    // Writing at the end is an append: count again under the lock, so that a
    // record another copy of the program has just added is not overwritten.
    const qint64 total = count();
    // An index past the end is pulled back to the count: seek(10) on a file of 7 records writes
    // record 7 and leaves no gap.
    writeAt(m_index >= total ? total : m_index, record);
}

qint64 RecordFile::append(const QByteArray &record)
{
    if (m_fd < 0)
        throw StorageError(QStringLiteral("file not open"));
    const LockGuard lock(m_fd);
    const qint64 index = count();
    writeAt(index, record);
    return index;
}

qint64 RecordFile::appendBatch(const std::vector<QByteArray> &records)
{
    if (m_fd < 0)
        throw StorageError(QStringLiteral("file not open"));
    // Every size is checked before the lock and the first write, so a wrong-sized record fails the
    // batch with nothing written.
    for (const QByteArray &record : records) {
        if (record.size() != m_recordSize)
            throw StorageError(QStringLiteral("record of the wrong size"));
    }
    const LockGuard lock(m_fd);
    const qint64 first = count();
    const qint64 start = first * m_recordSize;
    // Cuts a failed batch away and reports the failure.
    const auto fail = [&](const QString &what) {
        // The message is built before ftruncate, so it carries the write's errno.
        const QString message = systemError(what, m_path);
        while (::ftruncate(m_fd, start) != 0 && errno == EINTR) {
        }
        throw StorageError(message);
    };

    // Blocks of about 4 MB, each written whole.
    constexpr qsizetype kBlock = 4 << 20;
    QByteArray block;
    qint64 at = start;
    const auto writeBlock = [&] {
        qsizetype done = 0;
        while (done < block.size()) {
            // Unlike writeAt, a short pwrite here is continued from where it stopped.
            const ssize_t n = ::pwrite(m_fd, block.constData() + done, static_cast<size_t>(block.size() - done), at + done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                fail(QStringLiteral("cannot write"));
            done += n;
        }
        at += block.size();
        block.clear();
    };
    for (const QByteArray &record : records) {
        block += record;
        if (block.size() >= kBlock)
            writeBlock();
    }
    if (!block.isEmpty())
        writeBlock();
    if (::fdatasync(m_fd) != 0)
        fail(QStringLiteral("cannot flush"));
    // An empty batch writes nothing, still flushes, and returns the current count.
    m_index = first + static_cast<qint64>(records.size());
    return first;
}
