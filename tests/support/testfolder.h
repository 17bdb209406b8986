#pragma once

#include <QString>
#include <QTemporaryDir>

#include <source_location>

// A temporary program folder for one test: the program's data files are
// read and written there, never in the build tree. The clock stays as the
// test sets it.
class TestFolder
{
public:
    TestFolder();
    ~TestFolder();

    QString path() const; // ends with "/"
    QString file(const QString &name) const;
    // Writes raw bytes to a file of the folder, or reads a whole file; a
    // file that cannot be written or read fails the running test.
    void write(const QString &name, const QByteArray &bytes,
               std::source_location where = std::source_location::current()) const;
    QByteArray read(const QString &name, std::source_location where = std::source_location::current()) const;

private:
    QTemporaryDir m_dir;
};
