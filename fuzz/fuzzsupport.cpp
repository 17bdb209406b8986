/*
 * Implements the helpers the fuzz targets share: a scratch folder created on the first call, file
 * writes and reads in it, a table of record kinds built once, three ways of turning bytes into
 * text, and the path that ends a run. Each failure calls abort, so libFuzzer keeps the input.
 */
#include "fuzzsupport.h"

#include "storage/ansicodec.h"
#include "storage/customerlayout.h"
#include "storage/layouts.h"
#include "storage/pricelistlayout.h"
#include "storage/receiptlayout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace FuzzSupport {

// The folder is created on the first call and kept for the whole process. A folder that could not
// be created aborts every call.
QString scratchFile(const QString &name)
{
    // In memory where the machine has it: the targets write files at every
    // run, and flushing them to a disk would slow the runs down.
    static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                 ? QStringLiteral("/dev/shm/ostelio-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/ostelio-fuzz-XXXXXX"));
    if (!dir.isValid()) {
        std::fprintf(stderr, "no scratch folder\n");
        std::abort();
    }
    return dir.filePath(name);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
            "the scratch file is written", path);
}

// A missing or unreadable file also gives an empty array, so a caller cannot tell it apart from an
// empty file.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Pairs each layout with the last name in the list that layoutForFile maps to it. The list is
// built once; a layout left without a name aborts.
const std::vector<RecordKind> &recordKinds()
{
    static const std::vector<RecordKind> kinds = [] {
        const QStringList names = {*ReceiptLayout::archiveFileName(u"2024"), CustomerLayout::fileName(),
                                   PriceListLayout::fileName()};
        std::vector<RecordKind> found;
        for (const RecordLayout *layout : recordLayouts()) {
            QString fileName;
            for (const QString &name : names) {
                if (layoutForFile(name) == layout)
                    fileName = name;
            }
            require(!fileName.isEmpty(), "every record layout has a file name here", layout->kind());
            found.push_back({fileName, layout});
        }
        return found;
    }();
    return kinds;
}

// Example: a way of 4 takes case 1. The raw case reads bytes.size() / 2 units in host byte order,
// so 5 bytes give 2 characters and the odd last byte is dropped.
QString textOf(const QByteArray &bytes, unsigned way)
{
    switch (way % 3) {
    case 0:
        return QString::fromUtf8(bytes);
    case 1:
        return AnsiCodec::decode(bytes);
    default: {
        QString text(bytes.size() / 2, Qt::Uninitialized);
        std::memcpy(text.data(), bytes.constData(), static_cast<size_t>(text.size()) * 2);
        return text;
    }
    }
}

void broken(const char *promise, const QString &detail)
{
    std::fprintf(stderr, "broken: %s\n%s\n", promise, detail.toUtf8().constData());
    std::abort();
}

} // namespace FuzzSupport
