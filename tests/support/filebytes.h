#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

#include <source_location>

// Whole-file reads and writes for fixtures, outside the code under test. A
// file that cannot be read or written fails the running test at the line
// that asked for it, naming the file and the reason, so that a fixture that
// was never there does not pass as an empty file.
inline QByteArray readFileBytes(const QString &path, std::source_location where = std::source_location::current())
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        QTest::qFail(qPrintable(QStringLiteral("cannot read %1: %2").arg(path, f.errorString())), where.file_name(),
                     static_cast<int>(where.line()));
        return {};
    }
    return f.readAll();
}

// Creates or replaces the file with exactly these bytes; false (and the
// running test failed) when it cannot.
inline bool writeFileBytes(const QString &path, const QByteArray &bytes,
                           std::source_location where = std::source_location::current())
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush()) {
        QTest::qFail(qPrintable(QStringLiteral("cannot write %1: %2").arg(path, f.errorString())), where.file_name(),
                     static_cast<int>(where.line()));
        return false;
    }
    return true;
}

// A checked-in archive of the test fixtures (tests/fixtures), written by hand
// byte for byte, never by the program: "2024.ric", "Clienti.pro",
// "Magazzino.pro".
inline QString fixturePath(const QString &name)
{
    return QStringLiteral(OSTELIO_FIXTURES "/") + name;
}
