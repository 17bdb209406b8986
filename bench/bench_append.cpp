// A migration: 5,000 receipts given as JSON lines appended to a new archive
// by ostelio-tool append, next to writing the same bytes once and flushing
// them once. The archive lives beside the program, on the disk the program
// folder uses, so that flushing costs what it costs there.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Each receipt must become exactly this many archive bytes. appendSeconds accepts a run only if
// the archive holds 5,000 × 2,982 = 14,910,000 bytes, and writeOnceSeconds writes that same total.
constexpr int kReceipts = 5000;
constexpr int kRecordSize = 2982;
// Only main's exit status depends on this target: it returns 1 when the best append time reaches
// one second.
constexpr double kTargetMs = 1000.0;

QByteArray jsonLines()
{
    QByteArray out;
    for (int i = 1; i <= kReceipts; ++i) {
        // The day is i % 28 + 1, padded to two digits, so it stays between 01 and 28. The room is
        // i % 40 + 1. For i = 30 the line reads 30/2024, dated 03/03/2024, for room 31.
        out += QStringLiteral("{\"NumRic\": \"%1/2024\", \"Data\": \"%2/03/2024\", \"Cliente\": \"Rossi Mario\", "
                              "\"CittaCliente\": \"Forlì\", \"Camera\": \"%3\", \"Desc01\": \"Pernottamento\", "
                              "\"Prezzo01\": \"80,00\", \"TotCorrispettivi\": \"80,00\", \"Acconti\": \"0,00\", "
                              "\"TotTassa\": \"2,00\", \"Totale\": \"82,00\", \"Saldata\": \"Sì\"}\n")
                   .arg(i)
                   .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                   .arg(i % 40 + 1)
                   .toUtf8();
    }
    return out;
}

double appendSeconds(const QString &tool, const QString &archive, const QByteArray &input)
{
    // Removing the archive first makes each round append to a new file, so the size check below
    // counts only this run's receipts.
    QFile::remove(archive);
    QElapsedTimer timer;
    // The timer starts before the process is launched, so the figure includes starting and ending
    // the tool as well as its appends.
    timer.start();
    QProcess p;
    p.start(tool, {QStringLiteral("append"), archive});
    p.waitForStarted();
    p.write(input);
    // Closing the write channel gives the tool end of file on its standard input once all 5,000
    // lines are sent.
    p.closeWriteChannel();
    // A timeout of -1 waits with no limit, however long the appends take.
    p.waitForFinished(-1);
    const double seconds = timer.nsecsElapsed() / 1e9;
    // A non-zero exit code or a wrong archive size aborts the whole benchmark with status 1, after
    // printing the tool's error output.
    if (p.exitCode() != 0 || QFileInfo(archive).size() != qint64(kReceipts) * kRecordSize) {
        std::fprintf(stderr, "append failed: %s\n", p.readAllStandardError().constData());
        std::exit(1);
    }
    return seconds;
}

double writeOnceSeconds(const QString &path)
{
    // The buffer is built before the timer starts, so only opening, writing, flushing and closing
    // are timed.
    const QByteArray bytes(qsizetype(kReceipts) * kRecordSize, 'x');
    QFile::remove(path);
    QElapsedTimer timer;
    timer.start();
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    // If opening fails, a write is short or fdatasync fails, the program ends with status 1.
    // fdatasync makes this baseline pay for one flush to disk.
    if (fd < 0 || ::write(fd, bytes.constData(), size_t(bytes.size())) != bytes.size() || ::fdatasync(fd) != 0)
        std::exit(1);
    ::close(fd);
    return timer.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString folder = QCoreApplication::applicationDirPath();
    // The XXXXXX part is replaced with a unique name. The folder is created beside the program, so
    // both files sit on that disk.
    QTemporaryDir dir(folder + QStringLiteral("/bench-append-XXXXXX"));
    const QString tool = folder + QStringLiteral("/ostelio-tool");
    const QByteArray input = jsonLines();
    // Both figures start at 1e9 seconds, so the first round's times always replace them.
    double append = 1e9, once = 1e9;
    // Each figure keeps the fastest of three rounds, which lessens the effect of one slow round.
    for (int round = 0; round < 3; ++round) {
        append = std::min(append, appendSeconds(tool, dir.filePath(QStringLiteral("2024.ric")), input));
        once = std::min(once, writeOnceSeconds(dir.filePath(QStringLiteral("once.ric"))));
    }
    std::printf("ostelio-tool append, %d receipts: %.0f ms (target < %.0f ms; writing the same %.1f MB once and "
                "flushing once: %.0f ms)\n",
                kReceipts, append * 1e3, kTargetMs, kReceipts * double(kRecordSize) / 1e6, once * 1e3);
    return append * 1e3 < kTargetMs ? 0 : 1;
}
