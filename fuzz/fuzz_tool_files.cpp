// ostelio-tool on arbitrary files of every kind: "dump" must print one valid
// JSON object per whole record with the texts the screens would show,
// "check" must count the records and report exactly the damage there is,
// and the receipt verbs (search, summary, export) must end normally.

#include "fuzzsupport.h"

#include "storage/receiptlayout.h"
#include "tool/toolcommands.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

#include <cstdio>
#include <cstdlib>

namespace {

// The result of one tool invocation: its exit code and every byte it wrote to its output stream.
struct Run
{
    int exitCode = 0;
    QByteArray out;
};

std::FILE *nullStream(const char *mode)
{
    std::FILE *stream = std::fopen("/dev/null", mode);
    FuzzSupport::require(stream != nullptr, "/dev/null opens");
    return stream;
}

// Runs a tool verb with input read from /dev/null and errors discarded, while the output stream is
// captured in memory through open_memstream.
Run tool(const QStringList &arguments)
{
    // Both streams are opened once per process and reused by every call. Reading /dev/null always
    // gives end of file, so no state carries over from one call to the next.
    static std::FILE *in = nullStream("r");
    static std::FILE *err = nullStream("w");
    char *buffer = nullptr;
    size_t length = 0;
    std::FILE *out = open_memstream(&buffer, &length);
    Run run;
    run.exitCode = ToolCommands::run(arguments, in, out, err);
    // open_memstream updates buffer and length only on flush or close, so the stream must be
    // closed before they are read.
    std::fclose(out);
    run.out = QByteArray(buffer, static_cast<qsizetype>(length));
    std::free(buffer);
    return run;
}

// Expects one JSON line per whole record. Trailing bytes that do not fill a record give no line:
// with a record size of 100 and 250 bytes, there must be exactly 2 lines.
void checkDump(const FuzzSupport::RecordKind &kind, const QString &path, const QByteArray &bytes)
{
    const RecordLayout &layout = *kind.layout;
    const Run dump = tool({QStringLiteral("dump"), path});
    FUZZ_REQUIRE(dump.exitCode == 0, kind.fileName);
    QList<QByteArray> lines = dump.out.split('\n');
    // Splitting "a\nb\n" yields "a", "b" and an empty last piece. Empty output yields a single
    // empty piece, which means zero records.
    FUZZ_REQUIRE(lines.takeLast().isEmpty(), QStringLiteral("dump ends with a line break"));
    FUZZ_REQUIRE(lines.size() == bytes.size() / layout.recordSize(), kind.fileName);
    for (qsizetype k = 0; k < lines.size(); ++k) {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(lines.at(k), &error);
        FUZZ_REQUIRE(error.error == QJsonParseError::NoError && document.isObject(), QString::fromUtf8(lines.at(k)));
        const QJsonObject object = document.object();
        FUZZ_REQUIRE(object.size() == layout.fieldCount() + 1, kind.fileName);
        // toInteger() gives 0 for a missing key, and 0 never equals k + 1, so a missing position
        // also fails.
        FUZZ_REQUIRE(object.value(QStringLiteral("position")).toInteger() == k + 1, kind.fileName);
        const Record record(layout, bytes.mid(k * layout.recordSize(), layout.recordSize()));
        for (int i = 0; i < layout.fieldCount(); ++i) {
            FUZZ_REQUIRE(object.value(layout.field(i).name).toString() == record.text(i),
                         QStringLiteral("%1, position %2, field %3").arg(kind.fileName).arg(k + 1).arg(layout.field(i).name));
        }
    }
}

// Works out the damage independently of the tool. A file is damaged if its length is not a
// multiple of the record size, or if in any whole record the byte at a field's offset, read as
// unsigned, exceeds that field's capacity.
void checkCheck(const FuzzSupport::RecordKind &kind, const QString &path, const QByteArray &bytes)
{
    const RecordLayout &layout = *kind.layout;
    const qint64 whole = bytes.size() / layout.recordSize();
    bool damaged = bytes.size() % layout.recordSize() != 0;
    // Stops at the first damaged record, since one is enough. Example: 250 bytes with a record
    // size of 100 is damaged before any record is scanned, yet the count reported is still 2.
    for (qint64 k = 0; k < whole && !damaged; ++k) {
        for (const Field &field : layout.fields()) {
            if (static_cast<unsigned char>(bytes.at(k * layout.recordSize() + field.offset)) > field.capacity)
                damaged = true;
        }
    }
    const Run check = tool({QStringLiteral("check"), path});
    FUZZ_REQUIRE(check.exitCode == (damaged ? 1 : 0), kind.fileName);
    FUZZ_REQUIRE(check.out.startsWith(QStringLiteral("records: %1\n").arg(whole).toUtf8()), QString::fromUtf8(check.out));
    FUZZ_REQUIRE(check.out.endsWith(damaged ? "\ndamaged\n" : "\nok\n"), QString::fromUtf8(check.out));
}

// Checks only the exit codes. search and export must succeed, while summary may end with either 0
// or 1. The export is written into the scratch folder.
void checkReceiptVerbs(const QString &path)
{
    const int search = tool({QStringLiteral("search"), path, QStringLiteral("Cliente=a"), QStringLiteral("Data=/2024")}).exitCode;
    FUZZ_REQUIRE(search == 0, QStringLiteral("search"));
    const int summary = tool({QStringLiteral("summary"), path, QStringLiteral("2024"), QStringLiteral("--annual")}).exitCode;
    FUZZ_REQUIRE(summary == 0 || summary == 1, QStringLiteral("summary"));
    const QString sheet = FuzzSupport::scratchFile(QStringLiteral("Archivio_Ricevute.xls"));
    const int exported = tool({QStringLiteral("export"), path, QStringLiteral("-o"), sheet}).exitCode;
    FUZZ_REQUIRE(exported == 0, QStringLiteral("export"));
}

} // namespace

// Writes the same input under the file name of every record kind, so the input is checked against
// every layout.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    for (const FuzzSupport::RecordKind &kind : FuzzSupport::recordKinds()) {
        const QString path = FuzzSupport::scratchFile(kind.fileName);
        FuzzSupport::writeFile(path, bytes);
        checkDump(kind, path, bytes);
        checkCheck(kind, path, bytes);
        // The receipt verbs on archives that hold a receipt (with none they
        // only print their empty results).
        if (kind.layout == &ReceiptLayout::layout() && bytes.size() >= kind.layout->recordSize())
            checkReceiptVerbs(path);
    }
    return 0;
}
