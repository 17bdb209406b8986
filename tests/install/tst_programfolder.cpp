#include "installfixture.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Installing the program files into a program folder: what run.sh does for
// ~/Ostelio and what the package carries. The program files are replaced;
// the data files, the Password file among them, are never touched.
class TestProgramFolder : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    static QString built(const QString &name) { return QStringLiteral(OSTELIO_BUILD_DIR "/bin/") + name; }

    // Every program file of the folder is the one just built.
    static QString programFileDifferences(const QString &folder)
    {
        QStringList lines;
        for (const QString &name : programFileNames()) {
            if (readFileBytes(folder + QLatin1Char('/') + name) != readFileBytes(built(name)))
                lines << QStringLiteral("not the built one: ") + name;
        }
        return lines.join(QLatin1Char('\n'));
    }

private slots:
    void newFolder();
    void reinstallKeepsDataFiles_data();
    void reinstallKeepsDataFiles();
};

void TestProgramFolder::newFolder()
{
    const QString folder = m_dir.filePath(QStringLiteral("nuova/Ostelio"));
    const Run run = installProgramFiles(folder);
    QVERIFY2(run.code == 0, qPrintable(run.err));

    QCOMPARE(QStringList(folderContents(folder).keys()),
             QStringList({"Guida.pdf", "ostelio", "ostelio-tool", "unins000.dll"}));
    QVERIFY2(programFileDifferences(folder).isEmpty(), qPrintable(programFileDifferences(folder)));
    QVERIFY(QFileInfo(folder + QStringLiteral("/ostelio")).isExecutable());
    QVERIFY(QFileInfo(folder + QStringLiteral("/ostelio-tool")).isExecutable());
    QVERIFY(opensWithInitialPassword(folder + QStringLiteral("/unins000.dll")));

    // Installing again changes nothing.
    const QMap<QString, QByteArray> installed = folderContents(folder);
    QCOMPARE(installProgramFiles(folder).code, 0);
    QVERIFY(contentDifferences(folderContents(folder), installed).isEmpty());
}

void TestProgramFolder::reinstallKeepsDataFiles_data()
{
    QTest::addColumn<QByteArray>("passwordFile");

    QTemporaryDir scratch;
    const QString changed = scratch.filePath(QStringLiteral("unins000.dll"));
    QVERIFY(PasswordFile::store(changed, QStringLiteral("Pensione al mare")));

    QTest::newRow("password changed") << readFileBytes(changed);
    QTest::newRow("damaged Password file") << QByteArray("[Accesso]\r\nValore=not hex\r\n");
    QTest::newRow("empty Password file") << QByteArray();
}

// A folder in use, with program files of an older build: the install brings
// the new program files and leaves every other file byte for byte.
void TestProgramFolder::reinstallKeepsDataFiles()
{
    QFETCH(QByteArray, passwordFile);
    QTemporaryDir dir;
    const QString folder = dir.path();
    QVERIFY(plantDataFiles(folder));
    QVERIFY(writeFileBytes(folder + QStringLiteral("/unins000.dll"), passwordFile));
    for (const QString &name : programFileNames())
        QVERIFY(writeFileBytes(folder + QLatin1Char('/') + name, "an older " + name.toUtf8()));
    const QMap<QString, QByteArray> data = dataContents(folder);

    const Run run = installProgramFiles(folder);
    QVERIFY2(run.code == 0, qPrintable(run.err));

    const QString changes = contentDifferences(dataContents(folder), data);
    QVERIFY2(changes.isEmpty(), qPrintable(changes));
    QVERIFY2(programFileDifferences(folder).isEmpty(), qPrintable(programFileDifferences(folder)));
}

QTEST_GUILESS_MAIN(TestProgramFolder)
#include "tst_programfolder.moc"
