#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// One run of ostelio-tool as a separate program: its exit code and what it
// wrote to standard output and standard error, read as UTF-8.
struct ToolRun
{
    int code = -1;
    QString out;
    QString err;
};

// Runs ostelio-tool with the arguments, from the working folder when one is
// given, and waits for it (at most 30 s).
inline ToolRun runTool(const QStringList &arguments, const QString &workingFolder = QString())
{
    QProcess p;
    if (!workingFolder.isEmpty())
        p.setWorkingDirectory(workingFolder);
    p.start(QStringLiteral(OSTELIO_TOOL), arguments);
    p.waitForFinished(30000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}
