#include "storage/mappedrecords.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>

#include <csetjmp>
#include <csignal>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Records asked for ahead of the one tested, so that the first bytes of each
// are on their way from memory by the time the test reaches it.
constexpr qint64 kAhead = 6;

// Where a thread that is reading a mapped file goes back to when the reading
// fails (null while it reads none), and the bytes of the file it reads.
struct Guard
{
    sigjmp_buf *resume = nullptr;
    const char *begin = nullptr;
    const char *end = nullptr;
};
thread_local Guard t_guard;

struct sigaction g_previous {};
std::once_flag g_installed;

// A bus error is what a read of a mapped file past its end, or from a disk
// that fails, raises. One met while a thread reads a mapped file through
// select() returns there; any other goes where it went before this handler.
extern "C" void onBusError(int signal, siginfo_t *info, void *context)
{
    const char *at = static_cast<const char *>(info ? info->si_addr : nullptr);
    if (sigjmp_buf *resume = t_guard.resume; resume && at >= t_guard.begin && at < t_guard.end) {
        t_guard.resume = nullptr;
        siglongjmp(*resume, 1);
    }
    if ((g_previous.sa_flags & SA_SIGINFO) && g_previous.sa_sigaction) {
        g_previous.sa_sigaction(signal, info, context);
        return;
    }
    if (g_previous.sa_handler != SIG_DFL && g_previous.sa_handler != SIG_IGN && g_previous.sa_handler) {
        g_previous.sa_handler(signal);
        return;
    }
    // The system's own action: the failed read runs again and ends the
    // program, as it would have without this handler.
    std::signal(SIGBUS, SIG_DFL);
}

void installHandler()
{
    struct sigaction action {};
    action.sa_sigaction = onBusError;
    sigemptyset(&action.sa_mask);
    // Not deferred: a thread that goes back from the handler must not keep
    // bus errors blocked, or the next one could not be caught.
    action.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigaction(SIGBUS, &action, &g_previous);
}

} // namespace

MappedRecords::MappedRecords(const RecordLayout &layout)
    : m_layout(layout)
{
}

MappedRecords::~MappedRecords()
{
    close();
}

bool MappedRecords::open(const QString &path)
{
    close();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    const qint64 count = st.st_size / m_layout.recordSize();
    const qint64 length = count * m_layout.recordSize();
    if (length > 0) {
        std::call_once(g_installed, installHandler);
        void *data = ::mmap(nullptr, static_cast<size_t>(length), PROT_READ, MAP_SHARED, fd, 0);
        if (data == MAP_FAILED) {
            ::close(fd);
            return false;
        }
        m_data = static_cast<const char *>(data);
    }
    m_fd = fd;
    m_length = length;
    m_count = count;
    return true;
}

void MappedRecords::close()
{
    if (m_data)
        ::munmap(const_cast<char *>(m_data), static_cast<size_t>(m_length));
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_data = nullptr;
    m_length = 0;
    m_count = 0;
}

qint64 MappedRecords::standingCount() const
{
    struct stat st {};
    if (m_fd < 0 || ::fstat(m_fd, &st) != 0)
        return m_count;
    return std::min<qint64>(m_count, st.st_size / m_layout.recordSize());
}

qint64 MappedRecords::select(qint64 first, qint64 end, const Test &test, const Keep &keep,
                             const BlockEnd &blockEnd) const
{
    end = std::clamp<qint64>(end, 0, m_count);
    first = std::clamp<qint64>(first, 0, end);
    for (qint64 block = first; block < end; block += BlockRecords) {
        const bool whole = testBlock(block, std::min<qint64>(block + BlockRecords, end), test, keep);
        blockEnd(whole);
        if (!whole)
            return block;
    }
    return end;
}

bool MappedRecords::testBlock(const qint64 first, const qint64 end, const Test &test, const Keep &keep) const
{
    const qint64 size = m_layout.recordSize();
    std::array<const char *, BlockRecords> records;
    std::array<qint64, BlockRecords> indices;
    int kept = 0;
    sigjmp_buf resume;
    // The signal mask is neither saved nor put back: the handler runs with
    // it unchanged.
    if (sigsetjmp(resume, 0) != 0) {
        std::atomic_signal_fence(std::memory_order_seq_cst);
        return false;
    }
    t_guard.begin = m_data;
    t_guard.end = m_data + m_length;
    t_guard.resume = &resume;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    for (qint64 index = first; index < end; ++index) {
        const char *record = m_data + index * size;
        if (index + kAhead < m_count)
            __builtin_prefetch(record + kAhead * size);
        if (test(record)) {
            records[kept] = record;
            indices[kept++] = index;
        }
    }
    keep(records.data(), indices.data(), kept);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    t_guard.resume = nullptr;
    return true;
}
