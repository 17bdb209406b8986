/*
 * For the object's lifetime, the program folder points at a fresh temporary directory, and the
 * override is cleared on destruction. Reads and writes go through the fixture helpers, so a
 * failure is reported at the caller's location.
 */
#include "support/testfolder.h"

#include "base/programfolder.h"
#include "support/filebytes.h"

TestFolder::TestFolder()
{
    ProgramFolder::setOverride(m_dir.path());
}

TestFolder::~TestFolder()
{
    ProgramFolder::setOverride(QString());
}

QString TestFolder::path() const
{
    return m_dir.path() + QLatin1Char('/');
}

QString TestFolder::file(const QString &name) const
{
    return path() + name;
}

void TestFolder::write(const QString &name, const QByteArray &bytes, std::source_location where) const
{
    writeFileBytes(file(name), bytes, where);
}

QByteArray TestFolder::read(const QString &name, std::source_location where) const
{
    return readFileBytes(file(name), where);
}
