#include "settingssteps.h"

#include "storage/customerlayout.h"
#include "storage/inifile.h"
#include "storage/layouts.h"
#include "storage/pricelistlayout.h"
#include "storage/receiptlayout.h"
#include "support/filebytes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

// Writers stopped with SIGKILL at random moments, over and over: ostelio-tool
// appending to a record file of every kind (two copies at once, one record or
// a batch each), and the receipts' settings writer. After every kill an
// archive holds only whole records that were sent, at most one partial
// record at its end, and every record whose append was reported done; the
// Settings file is always a file the writer meant to leave, never a mixture.
//
// OSTELIO_KILLS sets the kills per writer (default 40).

namespace {

int killsWanted()
{
    const int n = qEnvironmentVariableIntValue("OSTELIO_KILLS");
    return n > 0 ? n : 40;
}

QByteArray fileOrNothing(const QString &path)
{
    return QFileInfo::exists(path) ? readFileBytes(path) : QByteArray();
}

// Record number i of a test: every field filled, each of a length of its own
// up to the capacity, with letters of the ANSI code page beyond ASCII.
QJsonObject recordObject(const RecordLayout &layout, int i)
{
    QJsonObject object;
    for (int f = 0; f < layout.fieldCount(); ++f) {
        const Field &field = layout.field(f);
        QString text = QStringLiteral("%1.%2àé").arg(i).arg(f);
        const int length = 1 + (i * 31 + f * 7) % field.capacity;
        while (text.size() < length)
            text += QChar(u"aèìòù€ZQ"[text.size() % 8]);
        object.insert(field.name, text.left(length));
    }
    return object;
}

// Waits for the processes, killing each with SIGKILL at its own moment.
// Returns for each whether it was killed while still running.
std::vector<bool> runUntil(std::vector<QProcess *> processes, const std::vector<int> &killAfterMs)
{
    std::vector<bool> killed(processes.size(), false);
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        bool running = false;
        for (size_t p = 0; p < processes.size(); ++p) {
            if (processes[p]->state() == QProcess::NotRunning)
                continue;
            if (clock.elapsed() >= killAfterMs[p]) {
                processes[p]->kill();
                processes[p]->waitForFinished(10000);
                killed[p] = true;
            } else {
                running = true;
                processes[p]->waitForFinished(1);
            }
        }
        if (!running)
            return killed;
    }
}

} // namespace

class TstKillDuringSave : public QObject
{
    Q_OBJECT
private slots:
    void appendsSurviveKills_data();
    void appendsSurviveKills();
    void settingsFileIsOldOrNew();
};

void TstKillDuringSave::appendsSurviveKills_data()
{
    // Every record layout the storage knows, by the name of a file of its kind.
    QTest::addColumn<QString>("fileName");
    const QStringList names = {*ReceiptLayout::archiveFileName(u"2024"), CustomerLayout::fileName(),
                               PriceListLayout::fileName()};
    for (const RecordLayout *layout : recordLayouts()) {
        QString fileName;
        for (const QString &name : names) {
            if (layoutForFile(name) == layout)
                fileName = name;
        }
        QVERIFY2(!fileName.isEmpty(), qPrintable(QStringLiteral("no file name for the layout %1").arg(layout->kind())));
        QTest::newRow(qPrintable(fileName)) << fileName;
    }
}

void TstKillDuringSave::appendsSurviveKills()
{
    QFETCH(QString, fileName);
    const RecordLayout &layout = *layoutForFile(fileName);
    const int size = layout.recordSize();
    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    QRandomGenerator random(20240305u + static_cast<quint32>(size));

    QHash<QByteArray, int> sent; // record bytes → number
    QSet<int> done;
    int next = 0;
    int kills = 0;
    int rounds = 0;
    int tornTails = 0;
    double lifetimeMs = 150; // how long a writer runs when it is not stopped

    while (kills < killsWanted()) {
        ++rounds;
        // Now and then the archive ends in a partial record, as after a
        // power cut: the next append writes over it.
        if (rounds % 10 == 0) {
            QByteArray bytes = fileOrNothing(path);
            bytes += QByteArray(1 + int(random.bounded(size - 1)), char(random.bounded(256)));
            QVERIFY(writeFileBytes(path, bytes));
            ++tornTails;
        }

        QProcess writers[2];
        std::vector<std::vector<int>> batches(2);
        std::vector<int> deadlines;
        QElapsedTimer started;
        started.start();
        for (int w = 0; w < 2; ++w) {
            const int count = w == 0 ? 1 : 1 + int(random.bounded(12));
            QByteArray input;
            for (int k = 0; k < count; ++k) {
                const QJsonObject object = recordObject(layout, next);
                Record record(layout);
                for (auto it = object.begin(); it != object.end(); ++it)
                    record.setText(it.key(), it.value().toString());
                sent.insert(record.bytes(), next);
                batches[w].push_back(next++);
                input += QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
            }
            writers[w].start(QStringLiteral(OSTELIO_TOOL), {QStringLiteral("append"), path});
            QVERIFY(writers[w].waitForStarted());
            writers[w].write(input);
            writers[w].closeWriteChannel();
            deadlines.push_back(int(random.bounded(lifetimeMs * 1.3)));
        }
        const std::vector<bool> killed = runUntil({&writers[0], &writers[1]}, deadlines);
        for (int w = 0; w < 2; ++w) {
            if (killed[w]) {
                ++kills;
                continue;
            }
            QCOMPARE(writers[w].exitStatus(), QProcess::NormalExit);
            QVERIFY2(writers[w].exitCode() == 0, writers[w].readAllStandardError().constData());
            for (int n : batches[w])
                done.insert(n);
            lifetimeMs = 0.8 * lifetimeMs + 0.2 * double(started.elapsed());
        }

        // Whole records that were sent, each once, then at most a partial one.
        const QByteArray bytes = fileOrNothing(path);
        QSet<int> stored;
        for (qsizetype at = 0; at + size <= bytes.size(); at += size) {
            const auto found = sent.constFind(bytes.mid(at, size));
            QVERIFY2(found != sent.constEnd(), qPrintable(QStringLiteral("torn or foreign record at position %1 after round %2")
                                                               .arg(at / size + 1).arg(rounds)));
            QVERIFY2(!stored.contains(*found), qPrintable(QStringLiteral("record %1 stored twice").arg(*found)));
            stored.insert(*found);
        }
        for (int n : std::as_const(done))
            QVERIFY2(stored.contains(n), qPrintable(QStringLiteral("record %1 reported done is missing").arg(n)));
    }
    qInfo("%s: %d kills in %d rounds, %lld records done, %d partial records written over",
          qPrintable(fileName), kills, rounds, qlonglong(done.size()), tornTails);
}

void TstKillDuringSave::settingsFileIsOldOrNew()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(ReceiptSettings::fileName());

    // Every file the writer may leave: after each key of each step.
    QTemporaryDir replayDir;
    const QString replay = replayDir.filePath(ReceiptSettings::fileName());
    QList<QByteArray> states{QByteArray()};
    QList<qsizetype> stepEnd; // the state after each step
    const auto replayUpTo = [&](int step) {
        while (stepEnd.size() <= step) {
            for (const KeyWrite &w : keyWrites(settingsStep(int(stepEnd.size())))) {
                QVERIFY(IniFile::writeString(replay, w.section, w.key, w.value));
                states.append(readFileBytes(replay));
            }
            stepEnd.append(states.size() - 1);
        }
    };

    QRandomGenerator random(20240306u);
    int lastDone = -1;
    int kills = 0;
    while (kills < killsWanted()) {
        QProcess writer;
        writer.start(QStringLiteral(OSTELIO_SETTINGS_WRITER), {dir.path(), QString::number(lastDone + 1)});
        QVERIFY(writer.waitForStarted());
        runUntil({&writer}, {int(random.bounded(400))});
        ++kills;
        QVERIFY2(writer.readAllStandardError().isEmpty(), "the settings writer failed");
        const QList<QByteArray> reported = writer.readAllStandardOutput().split('\n');
        for (const QByteArray &line : reported) {
            if (!line.isEmpty())
                lastDone = line.toInt();
        }

        // The file is the one after the last step reported done, or one the
        // next step leaves on its way, key by key.
        replayUpTo(lastDone + 1);
        const qsizetype from = lastDone < 0 ? 0 : stepEnd.at(lastDone);
        const QByteArray bytes = fileOrNothing(path);
        bool known = false;
        for (qsizetype k = from; k <= stepEnd.at(lastDone + 1) && !known; ++k)
            known = states.at(k) == bytes;
        QVERIFY2(known, qPrintable(QStringLiteral("after step %1 the file is no file the writer leaves:\n%2")
                                       .arg(lastDone).arg(QString::fromLatin1(bytes))));
    }
    const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    qInfo("settings: %d kills, %d steps done, files left: %s", kills, lastDone + 1, qPrintable(left.join(u' ')));
}

QTEST_GUILESS_MAIN(TstKillDuringSave)
#include "tst_killduringsave.moc"
