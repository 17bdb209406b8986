#include "installfixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The package's launcher: it makes the user's program folder from the
// installed program files on the first start, refreshes the program files
// after an upgrade without touching a data file, and starts the program from
// the folder. Each test has an installation of its own, laid out as the
// package lays it out (program files and launcher in one folder, the command
// a link to the launcher), with a stand-in program that says where it runs.
class TestLauncher : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_root;
    QString m_installed; // the package's program folder, /opt/ostelio
    QString m_command; // the command "ostelio", a link to the launcher
    QString m_home;

    QString path(const QString &name) const { return m_root->filePath(name); }

    bool writeProgram(const QByteArray &version)
    {
        const QString file = m_installed + QStringLiteral("/ostelio");
        return writeFileBytes(file, "#!/bin/sh\necho \"" + version + " $0 $(pwd)\"\n")
               && QFile::setPermissions(file, QFile::permissions(file) | QFile::ExeOwner | QFile::ExeUser);
    }

    Run start(const QStringList &arguments = {}, const QString &workingFolder = {}) const
    {
        // No display: a failure is only written, never shown in a window.
        return runProgram(m_command, arguments,
                          {{QStringLiteral("HOME"), m_home}, {QStringLiteral("DISPLAY"), QString()},
                           {QStringLiteral("WAYLAND_DISPLAY"), QString()}},
                          workingFolder);
    }

private slots:
    void init();
    void firstStart_data();
    void firstStart();
    void refreshAfterUpgrade();
    void cannotStart_data();
    void cannotStart();
};

void TestLauncher::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    m_installed = path(QStringLiteral("opt/ostelio"));
    const Run install = installProgramFiles(m_installed);
    QVERIFY2(install.code == 0, qPrintable(install.err));
    QVERIFY(writeProgram("1"));
    QVERIFY(QFile::copy(QStringLiteral(OSTELIO_LAUNCHER), m_installed + QStringLiteral("/ostelio-start")));
    QVERIFY(QDir().mkpath(path(QStringLiteral("usr/bin"))));
    m_command = path(QStringLiteral("usr/bin/ostelio"));
    QVERIFY(QFile::link(m_installed + QStringLiteral("/ostelio-start"), m_command));
    m_home = path(QStringLiteral("home/ospite"));
    QVERIFY(QDir().mkpath(m_home));
}

void TestLauncher::firstStart_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("folder"); // under the temporary root

    QTest::newRow("home folder") << QStringList() << "home/ospite/Ostelio";
    QTest::newRow("folder given") << QStringList({"@/chiavetta/Ostelio"}) << "chiavetta/Ostelio";
    QTest::newRow("folder given from the working folder") << QStringList({"chiavetta/Ostelio"})
                                                           << "home/ospite/chiavetta/Ostelio";
}

void TestLauncher::firstStart()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, folder);
    arguments.replaceInStrings(QStringLiteral("@"), m_root->path());
    folder = path(folder);

    const Run run = start(arguments, m_home);
    QVERIFY2(run.code == 0, qPrintable(run.err));
    QCOMPARE(run.out, QStringLiteral("1 %1/ostelio %1\n").arg(folder));

    // The installed program files and the initial Password file, nothing else.
    QMap<QString, QByteArray> installed = folderContents(m_installed);
    installed.remove(QStringLiteral("ostelio-start"));
    const QString differences = contentDifferences(folderContents(folder), installed);
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
    QVERIFY(opensWithInitialPassword(folder + QStringLiteral("/unins000.dll")));
    // The guests' data are the user's alone.
    QCOMPARE(QFile::permissions(folder) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestLauncher::refreshAfterUpgrade()
{
    QCOMPARE(start().code, 0);
    const QString folder = m_home + QStringLiteral("/Ostelio");
    QVERIFY(plantDataFiles(folder));
    QVERIFY(PasswordFile::store(folder + QStringLiteral("/unins000.dll"), QStringLiteral("Pensione al mare")));
    const QMap<QString, QByteArray> data = dataContents(folder);

    // The upgrade brings a new program, a new manual and a new initial
    // Password file.
    QVERIFY(writeProgram("2"));
    QVERIFY(writeFileBytes(m_installed + QStringLiteral("/Guida.pdf"), "%PDF the new manual"));
    QVERIFY(writeFileBytes(m_installed + QStringLiteral("/unins000.dll"), "[Accesso]\r\nValore=00\r\n"));

    const Run run = start();
    QVERIFY2(run.code == 0, qPrintable(run.err));
    QCOMPARE(run.out, QStringLiteral("2 %1/ostelio %1\n").arg(folder));
    QCOMPARE(readFileBytes(folder + QStringLiteral("/Guida.pdf")), QByteArray("%PDF the new manual"));
    QCOMPARE(readFileBytes(folder + QStringLiteral("/ostelio-tool")),
             readFileBytes(m_installed + QStringLiteral("/ostelio-tool")));
    const QString changes = contentDifferences(dataContents(folder), data);
    QVERIFY2(changes.isEmpty(), qPrintable(changes));
}

void TestLauncher::cannotStart_data()
{
    QTest::addColumn<QString>("obstacle"); // under the home folder; ending in "/" for a folder
    QTest::addColumn<QString>("message");

    QTest::newRow("a file where the folder goes") << "Ostelio"
                                                  << "Impossibile creare la cartella del programma";
    QTest::newRow("a folder where a program file goes") << "Ostelio/Guida.pdf/"
                                                        << "Impossibile copiare Guida.pdf";
}

// The launcher says why and does not start the program; what stood in the
// way is left as it was.
void TestLauncher::cannotStart()
{
    QFETCH(QString, obstacle);
    QFETCH(QString, message);
    const QString where = m_home + QLatin1Char('/') + obstacle;
    if (obstacle.endsWith(QLatin1Char('/'))) {
        QVERIFY(QDir().mkpath(where));
        QVERIFY(writeFileBytes(where + QStringLiteral("appunti.txt"), "non toccare"));
    } else {
        QVERIFY(writeFileBytes(where, "non toccare"));
    }
    const QMap<QString, QByteArray> before = folderContents(m_home);

    const Run run = start();
    QCOMPARE(run.code, 1);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QCOMPARE(run.out, QString());
    const QString changes = contentDifferences(folderContents(m_home), before);
    // Program files copied before the obstacle may stay; nothing else.
    for (const QString &line : changes.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString name = line.section(QStringLiteral(": "), 1).section(QLatin1Char('/'), -1);
        QVERIFY2(line.startsWith(QStringLiteral("unexpected: ")) && programFileNames().contains(name),
                 qPrintable(line));
    }
}

QTEST_GUILESS_MAIN(TestLauncher)
#include "tst_launcher.moc"
