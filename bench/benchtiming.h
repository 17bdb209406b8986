#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

// What the list benchmarks share: the median of a few runs, and the time to
// read a file once, the floor under any scan of it.

// The median of five runs, in milliseconds. A run that measures itself
// returns its time; one that returns a negative value is timed whole.
inline double medianMs(const std::function<double()> &work)
{
    std::vector<double> runs;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        const double own = work();
        runs.push_back(own >= 0 ? own : static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

// The median time to read the whole file in 1 MiB blocks, in milliseconds.
inline double readOnceMs(const QString &path)
{
    qint64 sink = 0;
    const double ms = medianMs([&] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            std::abort();
        QByteArray buffer(1 << 20, Qt::Uninitialized);
        qint64 n;
        while ((n = file.read(buffer.data(), buffer.size())) > 0)
            sink += static_cast<unsigned char>(buffer.at(n - 1));
        return -1.0;
    });
    return sink < 0 ? -1 : ms;
}
