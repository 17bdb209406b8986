// "ostelio-tool append" on arbitrary standard input, for every kind of
// record file: either every line is a JSON object of known text fields and
// each becomes one record holding its texts as a screen's save stores them,
// or the tool refuses and the file is left as it was (here: not created).

#include "fuzzsupport.h"

#include "tool/toolcommands.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    static std::FILE *out = std::fopen("/dev/null", "w");
    static std::FILE *err = std::fopen("/dev/null", "w");
    FuzzSupport::require(out && err, "/dev/null opens");

    // What the tool must make of the input, found without the tool.
    std::vector<QJsonObject> objects;
    bool json = true;
    for (const QByteArray &line : input.split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        const QJsonDocument document = QJsonDocument::fromJson(line.trimmed());
        if (!document.isObject()) {
            json = false;
            break;
        }
        objects.push_back(document.object());
    }

    for (const FuzzSupport::RecordKind &kind : FuzzSupport::recordKinds()) {
        const RecordLayout &layout = *kind.layout;
        const QString path = FuzzSupport::scratchFile(kind.fileName);
        QFile::remove(path);

        std::FILE *in = size > 0 ? fmemopen(const_cast<uint8_t *>(data), size, "r") : std::fopen("/dev/null", "r");
        FuzzSupport::require(in != nullptr, "the input stream opens");
        const int exitCode = ToolCommands::run({QStringLiteral("append"), path}, in, out, err);
        std::fclose(in);

        bool valid = json;
        std::vector<QByteArray> expected;
        for (const QJsonObject &object : objects) {
            if (!valid)
                break;
            Record record(layout);
            for (auto it = object.begin(); it != object.end(); ++it) {
                if (it.key() == u"position")
                    continue;
                if (layout.indexOf(it.key()) < 0 || !it.value().isString()) {
                    valid = false;
                    break;
                }
                record.setText(it.key(), it.value().toString());
            }
            expected.push_back(record.bytes());
        }

        const QByteArray stored = FuzzSupport::readFile(path);
        if (!valid) {
            FUZZ_REQUIRE(exitCode == 2, kind.fileName);
            FUZZ_REQUIRE(!QFile::exists(path), QStringLiteral("a refused input writes nothing"));
            continue;
        }
        FUZZ_REQUIRE(exitCode == 0, kind.fileName);
        FUZZ_REQUIRE(stored.size() == qsizetype(expected.size()) * layout.recordSize(), kind.fileName);
        for (size_t k = 0; k < expected.size(); ++k)
            FUZZ_REQUIRE(stored.mid(qsizetype(k) * layout.recordSize(), layout.recordSize()) == expected[k],
                         QStringLiteral("%1, record %2").arg(kind.fileName).arg(k + 1));
    }
    return 0;
}
