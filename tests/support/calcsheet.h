#pragma once

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QUrl>

// A spreadsheet export as LibreOffice Calc itself opens it, to check what a
// user sees in the cells.

// LibreOffice's program; empty when it is not installed.
inline QString calcProgram()
{
    QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty())
        office = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    return office;
}

// The fields of a line of CSV as LibreOffice writes it: comma separated,
// double quotes around a field that needs them, doubled inside.
inline QStringList csvFields(const QString &line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted && c == u'"' && i + 1 < line.size() && line.at(i + 1) == u'"') {
            field += u'"';
            ++i;
        } else if (c == u'"') {
            quoted = !quoted;
        } else if (c == u',' && !quoted) {
            fields.append(field);
            field.clear();
        } else {
            field += c;
        }
    }
    fields.append(field);
    return fields;
}

// The rows of a spreadsheet file, the headings first, as Calc opens it
// headless and converts it to CSV in 'folder' (which also holds Calc's own
// profile): a language that reads no decimal comma, so that nothing depends
// on the machine's settings. Empty when Calc could not convert it; 'output'
// gets what Calc said.
inline QList<QStringList> openedInCalc(const QString &office, const QString &sheet, const QString &folder,
                                       QString *output = nullptr)
{
    QProcess calc;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("HOME"), folder);
    calc.setProcessEnvironment(env);
    calc.setProcessChannelMode(QProcess::MergedChannels);
    calc.start(office, {QStringLiteral("-env:UserInstallation=")
                            + QUrl::fromLocalFile(folder + QStringLiteral("/profile")).toString(),
                        QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
                        QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), QStringLiteral("--outdir"), folder,
                        sheet});
    calc.waitForFinished(300000);
    if (output)
        *output = QString::fromUtf8(calc.readAll());
    QFile csv(folder + QLatin1Char('/') + QFileInfo(sheet).completeBaseName() + QStringLiteral(".csv"));
    QList<QStringList> rows;
    if (!csv.open(QIODevice::ReadOnly))
        return rows;
    for (const QString &line : QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        rows.append(csvFields(QString(line).remove(QLatin1Char('\r'))));
    return rows;
}
