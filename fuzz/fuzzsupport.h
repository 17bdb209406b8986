#pragma once

#include "storage/recordlayout.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

// What the fuzz targets share: a scratch folder for the files they write,
// the kinds of record file the program keeps, texts made from raw input, and
// the check that ends the run when a promise of the code is broken.
namespace FuzzSupport {

// A file of the target's own scratch folder (removed when the process ends).
QString scratchFile(const QString &name);

// Writes bytes to a file, replacing it; aborts when the file cannot be written.
void writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);

// One kind of record file: a file name the storage knows it by, and its layout.
struct RecordKind
{
    QString fileName;
    const RecordLayout *layout;
};
// Every record layout the storage knows, each with the name of a file of
// its kind: a yearly receipt archive, the guest register, the price list.
const std::vector<RecordKind> &recordKinds();

// Input bytes as a text, in one of the ways a text reaches the program:
// UTF-8 (from a JSON line or a file), Windows-1252 (from a record) or raw
// UTF-16 (anything a text field can hold, lone surrogates included).
QString textOf(const QByteArray &bytes, unsigned way);

// Stops the run with a message: libFuzzer records the input as a crash.
[[noreturn]] void broken(const char *promise, const QString &detail);
inline void require(bool holds, const char *promise, const QString &detail = QString())
{
    if (!holds)
        broken(promise, detail);
}

} // namespace FuzzSupport

// Checks a promise; the detail is worked out only when it is broken.
#define FUZZ_REQUIRE(condition, detail)                   \
    do {                                                  \
        if (!(condition))                                 \
            FuzzSupport::broken(#condition, (detail));    \
    } while (false)
