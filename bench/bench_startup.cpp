// Start-up to the login window shown: the time from starting the program's
// process to its first window on screen (headless), median of several runs.
#include "app/screenfactories.h"

#include <QApplication>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

qint64 monotonicMicroseconds()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

// The child: what the program's main() does, then the moment the login
// window is shown.
int child(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Screens screens(programScreens());
    screens.start();
    QTimer::singleShot(0, &app, [] {
        std::printf("%lld\n", static_cast<long long>(monotonicMicroseconds()));
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    return QApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0)
        return child(argc, argv);

    QCoreApplication app(argc, argv);
    std::vector<double> runs;
    for (int round = 0; round < 7; ++round) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        const qint64 start = monotonicMicroseconds();
        process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child")});
        process.waitForFinished(-1);
        const qint64 shown = process.readAllStandardOutput().trimmed().toLongLong();
        if (shown <= 0) {
            std::printf("start-up: the child did not report\n");
            return 1;
        }
        runs.push_back((shown - start) / 1000.0);
    }
    std::sort(runs.begin(), runs.end());
    std::printf("start-up to the login window shown (offscreen): %.0f ms median, %.0f ms best (target < 300 ms)\n",
                runs[runs.size() / 2], runs.front());
    return 0;
}
