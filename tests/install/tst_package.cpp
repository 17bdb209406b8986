/*
 * Builds the Debian package with CPack once for the whole case, then reads it only through
 * dpkg-deb: the archive listing, the control folder, single control fields, the Depends list, and
 * the extracted tree for the desktop entry and the program files. The archive and its extraction
 * share one temporary folder owned by the test object, so every test reads the same build. The
 * helpers run dpkg-deb afresh on each call and pass back its standard output.
 */
#include "installfixture.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The Debian package as scripts/package.sh builds it, read with dpkg-deb:
// its files, its control fields and its desktop entry.
class TestPackage : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_package;
    QString m_unpacked;

    // Returns standard output even when dpkg-deb fails, which may be empty; the warning carries
    // the error text, and the caller's comparison then fails on the missing output.
    QString dpkgDeb(const QStringList &arguments)
    {
        const Run run = runProgram(QStringLiteral("dpkg-deb"), arguments);
        if (run.code != 0)
            qWarning("dpkg-deb %s: %s", qPrintable(arguments.join(' ')), qPrintable(run.err));
        return run.out;
    }

    QString unpacked(const QString &name) const { return m_unpacked + QLatin1Char('/') + name; }

    // The names of the packages a relation field (Depends, Recommends) lists.
    QStringList relatedPackages(const QString &field)
    {
        QStringList names;
        const QString value = dpkgDeb({QStringLiteral("--field"), m_package, field}).trimmed();
        // Each comma-separated relation is cut at its first space or opening parenthesis, which
        // drops any version constraint: "libqt6core6 (>= 1.0), libqpdf29" gives libqt6core6 and
        // libqpdf29. Of an alternative such as "a | b" only a is kept.
        for (const QString &relation : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
            names << relation.trimmed().section(QRegularExpression(QStringLiteral("[ (]")), 0, 0);
        return names;
    }

private slots:
    void initTestCase();
    void files();
    void controlFields_data();
    void controlFields();
    void dependencies_data();
    void dependencies();
    void desktopEntry();
    void programFiles();
};

void TestPackage::initTestCase()
{
    // A skip in initTestCase skips every test of the case, since none of them can read the package
    // without dpkg-deb.
    if (QStandardPaths::findExecutable(QStringLiteral("dpkg-deb")).isEmpty())
        QSKIP("dpkg-deb is not installed");
    QVERIFY(m_dir.isValid());
    const Run run = runProgram(QStringLiteral(OSTELIO_CPACK),
                               {QStringLiteral("--config"), QStringLiteral(OSTELIO_BUILD_DIR "/CPackConfig.cmake"),
                                QStringLiteral("-B"), m_dir.path()});
    // Both streams are shown on failure, so CPack's messages appear wherever it wrote them.
    QVERIFY2(run.code == 0, qPrintable(run.out + run.err));
    // The expected name follows the configured version and the amd64 architecture; a package named
    // otherwise fails the existence check, which shows CPack's output.
    m_package = m_dir.filePath(QStringLiteral("ostelio_" OSTELIO_VERSION "_amd64.deb"));
    QVERIFY2(QFileInfo::exists(m_package), qPrintable(run.out));
    m_unpacked = m_dir.filePath(QStringLiteral("unpacked"));
    // The extracted tree is what unpacked() reads from; extracting runs no package script.
    QCOMPARE(runProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("--extract"), m_package, m_unpacked}).code, 0);
}

// The program files under /opt/ostelio beside the launcher, the command, the
// desktop entry and the icon; nothing run at installation or removal, so
// removing the package leaves every user's program folder alone.
void TestPackage::files()
{
    QStringList entries;
    const QString listing = dpkgDeb({QStringLiteral("--contents"), m_package});
    // The size column is padded, so the path is taken from the simplified line, where single
    // spaces separate the fields; the mode starts the line and is taken before simplifying.
    for (const QString &line : listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1Char('d')))
            continue;
        // mode, owner, size, date, time, then the path (and a link's target)
        entries << line.section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ')
                       + line.simplified().section(QLatin1Char(' '), 5);
    }
    // The order is the archive's, so a file packed in another order fails as well as a missing or
    // extra one; a link keeps its target after "->".
    QCOMPARE(entries, QStringList({
                          "-rw-r--r-- ./opt/ostelio/Guida.pdf",
                          "-rwxr-xr-x ./opt/ostelio/ostelio",
                          "-rwxr-xr-x ./opt/ostelio/ostelio-start",
                          "-rwxr-xr-x ./opt/ostelio/ostelio-tool",
                          "-rw-r--r-- ./opt/ostelio/unins000.dll",
                          "lrwxrwxrwx ./usr/bin/ostelio -> /opt/ostelio/ostelio-start",
                          "-rw-r--r-- ./usr/share/applications/ostelio.desktop",
                          "-rw-r--r-- ./usr/share/icons/hicolor/scalable/apps/ostelio.svg",
                      }));

    const QString control = m_dir.filePath(QStringLiteral("control"));
    // --control extracts the control archive into a new folder; only control and md5sums may be
    // there, so any maintainer script in the package fails this check.
    QCOMPARE(runProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("--control"), m_package, control}).code, 0);
    QCOMPARE(QDir(control).entryList(QDir::Files), QStringList({"control", "md5sums"}));
}

void TestPackage::controlFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");

    QTest::newRow("Package") << "Package" << "ostelio";
    QTest::newRow("Version") << "Version" << OSTELIO_VERSION;
    QTest::newRow("Architecture") << "Architecture" << "amd64";
    QTest::newRow("Maintainer") << "Maintainer" << "Ostelio <assistenza@example.org>";
}

void TestPackage::controlFields()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QCOMPARE(dpkgDeb({QStringLiteral("--field"), m_package, field}).trimmed(), value);
}

void TestPackage::dependencies_data()
{
    QTest::addColumn<QString>("package");

    // Linked by the programs.
    for (const char *name : {"libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6printsupport6", "libqpdf29"})
        QTest::newRow(name) << name;
    // The fonts the documents print in, and Qt's own Italian texts.
    for (const char *name : {"fonts-liberation2", "fonts-dejavu-core", "qt6-translations-l10n"})
        QTest::newRow(name) << name;
}

void TestPackage::dependencies()
{
    QFETCH(QString, package);
    // Each row reads the Depends field again; on failure the whole list is printed beside the
    // missing name.
    const QStringList depends = relatedPackages(QStringLiteral("Depends"));
    QVERIFY2(depends.contains(package), qPrintable(depends.join(QStringLiteral(", "))));
}

// The entry starts the packaged command and shows the packaged icon.
void TestPackage::desktopEntry()
{
    const QString text = QString::fromUtf8(readFileBytes(unpacked(QStringLiteral("usr/share/applications/ostelio.desktop"))));
    QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.takeFirst(), QStringLiteral("[Desktop Entry]"));
    QMap<QString, QString> entry;
    // Each key maps to everything after its first '=', so a value holding '=' stays whole; a
    // repeated key keeps its last value.
    for (const QString &line : lines)
        entry.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));

    QCOMPARE(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
    QCOMPARE(entry.value(QStringLiteral("Name")), QStringLiteral("Ostelio"));
    QVERIFY(!entry.value(QStringLiteral("Comment")).isEmpty());
    QVERIFY(entry.value(QStringLiteral("Categories")).split(QLatin1Char(';')).contains(QStringLiteral("Office")));
    QCOMPARE(entry.value(QStringLiteral("Terminal")), QStringLiteral("false"));

    // Exec is taken as a bare command name under usr/bin: "ostelio" gives usr/bin/ostelio in the
    // extracted tree, so an Exec with arguments or a full path names no link there.
    const QString command = QStringLiteral("usr/bin/") + entry.value(QStringLiteral("Exec"));
    const QFileInfo link(unpacked(command));
    QVERIFY2(link.isSymLink(), qPrintable(command));
    // The link's target is absolute and points at the installed location, not into the extracted
    // tree, so it is compared as a path.
    QCOMPARE(link.symLinkTarget(), QStringLiteral("/opt/ostelio/ostelio-start"));
    // Icon holds a bare name; the scalable SVG of that name must be in the package.
    QVERIFY(QFileInfo::exists(unpacked(QStringLiteral("usr/share/icons/hicolor/scalable/apps/")
                                       + entry.value(QStringLiteral("Icon")) + QStringLiteral(".svg"))));
}

// What the launcher copies into each user's program folder.
void TestPackage::programFiles()
{
    QCOMPARE(readFileBytes(unpacked(QStringLiteral("opt/ostelio/Guida.pdf"))),
             readFileBytes(QStringLiteral(OSTELIO_BUILD_DIR "/bin/Guida.pdf")));
    QCOMPARE(readFileBytes(unpacked(QStringLiteral("opt/ostelio/ostelio-start"))),
             readFileBytes(QStringLiteral(OSTELIO_LAUNCHER)));
    QVERIFY(opensWithInitialPassword(unpacked(QStringLiteral("opt/ostelio/unins000.dll"))));
    // The stripped programs still run: the tool answers as the built one.
    const Run packaged = runProgram(unpacked(QStringLiteral("opt/ostelio/ostelio-tool")), {});
    const Run built = runProgram(QStringLiteral(OSTELIO_TOOL), {});
    QCOMPARE(packaged.code, built.code);
    QCOMPARE(packaged.err + packaged.out, built.err + built.out);
}

QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
