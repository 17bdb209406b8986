#pragma once

#include "access/passwordfile.h"
#include "support/filebytes.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

// What the installation tests share: running an outside program, the data
// files of a program folder in use, and a folder's contents to compare.

struct Run
{
    int code = -1;
    QString out;
    QString err;
};

// Runs a program to its end (two minutes at most) with the given changes to
// the environment (an empty value removes the variable).
inline Run runProgram(const QString &program, const QStringList &arguments,
                      const QMap<QString, QString> &environment = {}, const QString &workingFolder = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (auto it = environment.cbegin(); it != environment.cend(); ++it) {
        if (it.value().isEmpty())
            env.remove(it.key());
        else
            env.insert(it.key(), it.value());
    }
    QProcess p;
    p.setProcessEnvironment(env);
    if (!workingFolder.isEmpty())
        p.setWorkingDirectory(workingFolder);
    p.start(program, arguments);
    if (!p.waitForFinished(120000))
        p.kill();
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// The program files an installation puts into a program folder.
inline QStringList programFileNames()
{
    return {QStringLiteral("ostelio"), QStringLiteral("ostelio-tool"), QStringLiteral("Guida.pdf")};
}

// Bytes that a text-mode or re-encoding copy would not keep: NUL, CR LF,
// Windows-1252 letters, 0xFF.
inline QByteArray awkwardBytes(const QByteArray &tag, int size)
{
    QByteArray bytes = tag + QByteArray("\0\r\n\xe0\xe8\xec\xf2\xf9\x80\xff", 11);
    while (bytes.size() < size)
        bytes += char(bytes.size() * 37 % 256);
    bytes.truncate(size);
    return bytes;
}

// The data files of a program folder in use: two yearly receipt archives,
// the guest register, the price list, the settings, the logo, two card
// folders, exports, the receipt PDF, the police file folder and a file of
// the user's own. The Password file is left to each test.
inline bool plantDataFiles(const QString &folder)
{
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("Cliente_1")) || !dir.mkpath(QStringLiteral("Cliente_12/scansioni"))
        || !dir.mkpath(QStringLiteral("Questura")))
        return false;
    const QMap<QString, QByteArray> files = {
        {QStringLiteral("2023.ric"), awkwardBytes("2023", 2 * 2982)},
        {QStringLiteral("2024.ric"), awkwardBytes("2024", 3 * 2982)},
        {QStringLiteral("Clienti.pro"), awkwardBytes("clienti", 2 * 5844)},
        {QStringLiteral("Magazzino.pro"), awkwardBytes("magazzino", 3366)},
        {QStringLiteral("Ostelio.ini"), QByteArray("[Ditta]\r\nRagioneSociale=Albergo Sol\xe8\r\n")},
        {QStringLiteral("Logo.bmp"), QByteArray("BM") + awkwardBytes("logo", 1000)},
        {QStringLiteral("Cliente_1/documento.pdf"), awkwardBytes("%PDF", 700)},
        {QStringLiteral("Cliente_12/scansioni/carta.jpg"), awkwardBytes("jpeg", 900)},
        {QStringLiteral("Archivio_Ricevute.xls"), awkwardBytes("<html>", 500)},
        {QStringLiteral("Ricevuta.pdf"), awkwardBytes("%PDF-1.4", 800)},
        {QStringLiteral("Questura/alloggiati.txt"), awkwardBytes("questura", 168 * 2)},
        {QStringLiteral("appunti.txt"), QByteArray("camera 12: finestra\r\n")},
    };
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (!writeFileBytes(dir.filePath(it.key()), it.value()))
            return false;
    }
    return true;
}

// Every file under a folder by its path in the folder, with its bytes;
// folders (empty or not) as a path ending in "/".
inline QMap<QString, QByteArray> folderContents(const QString &folder)
{
    QMap<QString, QByteArray> contents;
    const QDir root(folder);
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = root.relativeFilePath(path);
        if (it.fileInfo().isDir())
            contents.insert(name + QLatin1Char('/'), QByteArray());
        else
            contents.insert(name, readFileBytes(path));
    }
    return contents;
}

// The part of a folder's contents that is not a program file.
inline QMap<QString, QByteArray> dataContents(const QString &folder)
{
    QMap<QString, QByteArray> contents = folderContents(folder);
    for (const QString &name : programFileNames())
        contents.remove(name);
    return contents;
}

// Installs the program files into a program folder, as run.sh does.
inline Run installProgramFiles(const QString &folder)
{
    return runProgram(QStringLiteral(OSTELIO_CMAKE),
                      {QStringLiteral("--install"), QStringLiteral(OSTELIO_BUILD_DIR), QStringLiteral("--component"),
                       QStringLiteral("program"), QStringLiteral("--prefix"), folder});
}

// The differences between two folder contents, one line each; empty when
// they are the same.
inline QString contentDifferences(const QMap<QString, QByteArray> &actual, const QMap<QString, QByteArray> &expected)
{
    QStringList lines;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (!actual.contains(it.key()))
            lines << QStringLiteral("missing: ") + it.key();
        else if (actual.value(it.key()) != it.value())
            lines << QStringLiteral("changed: ") + it.key();
    }
    for (auto it = actual.cbegin(); it != actual.cend(); ++it) {
        if (!expected.contains(it.key()))
            lines << QStringLiteral("unexpected: ") + it.key();
    }
    return lines.join(QLatin1Char('\n'));
}

// Whether a Password file lets the initial password in.
inline bool opensWithInitialPassword(const QString &file)
{
    return PasswordFile::checkLogin(file, PasswordFile::initialPassword()) == PasswordFile::LoginResult::Accepted;
}
