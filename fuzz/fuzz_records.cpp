// The record files of every kind, read from arbitrary bytes: the block
// scanner that lists and exports use, the records tested in place that
// searches use, the record-by-record reader of the editors, and the field
// codec. Every reader must see the same whole records, never a byte past the
// file, and every field must read as a trimmed text that stores back to
// itself.

#include "fuzzsupport.h"

#include "storage/fieldcodec.h"
#include "storage/mappedrecords.h"
#include "storage/recordfile.h"
#include "storage/recordscanner.h"

#include <cstring>
#include <vector>

using FuzzSupport::recordKinds;

namespace {

void checkFields(const RecordLayout &layout, const Record &record, qint64 index)
{
    Record again(layout);
    for (int i = 0; i < layout.fieldCount(); ++i) {
        const Field &field = layout.field(i);
        const auto where = [&] { return QStringLiteral("record %1, field %2").arg(index).arg(field.name); };
        const QByteArrayView raw = record.raw(i);
        FUZZ_REQUIRE(raw.size() == std::min(record.storedLength(i), field.capacity), where());
        const QString text = record.text(i);
        FUZZ_REQUIRE(FieldCodec::trimmed(text).size() == text.size(), where());
        // A record read and saved unchanged keeps every field as it was shown.
        again.setText(i, text);
        FUZZ_REQUIRE(again.text(i) == text, where());
        // ... down to the byte: only blanks and control bytes at the ends go.
        qsizetype begin = 0;
        qsizetype end = raw.size();
        while (begin < end && static_cast<unsigned char>(raw[begin]) <= 32)
            ++begin;
        while (end > begin && static_cast<unsigned char>(raw[end - 1]) <= 32)
            --end;
        FUZZ_REQUIRE(again.raw(i) == raw.sliced(begin, end - begin), where());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    for (const FuzzSupport::RecordKind &kind : recordKinds()) {
        const RecordLayout &layout = *kind.layout;
        const qint64 recordSize = layout.recordSize();
        const qint64 whole = bytes.size() / recordSize;
        const QString path = FuzzSupport::scratchFile(kind.fileName);
        FuzzSupport::writeFile(path, bytes);

        RecordFile file(layout.recordSize());
        file.openForReading(path);
        FUZZ_REQUIRE(file.count() == whole, kind.fileName);
        FUZZ_REQUIRE(file.hasPartialRecord() == (bytes.size() % recordSize != 0), kind.fileName);

        // Blocks of two records, so that most inputs cross a block boundary.
        RecordScanner scan(layout, 2);
        scan.open(path, false);
        FUZZ_REQUIRE(scan.count() == whole, kind.fileName);
        qint64 index = 0;
        while (scan.next()) {
            FUZZ_REQUIRE(scan.index() == index, kind.fileName);
            const QByteArray expected = bytes.mid(index * recordSize, recordSize);
            FUZZ_REQUIRE(std::memcmp(scan.data(), expected.constData(), static_cast<size_t>(recordSize)) == 0,
                         kind.fileName);
            FUZZ_REQUIRE(file.read() == expected, kind.fileName);
            const Record record = scan.record();
            for (int i = 0; i < layout.fieldCount(); ++i) {
                FUZZ_REQUIRE(scan.raw(i) == record.raw(i), kind.fileName);
                FUZZ_REQUIRE(scan.text(i) == record.text(i), kind.fileName);
            }
            checkFields(layout, record, index);
            ++index;
        }
        FUZZ_REQUIRE(index == whole, kind.fileName);

        // The same records tested in place: those a test of their own last
        // byte keeps are handed over in file order, each as it stands.
        MappedRecords map(layout);
        FUZZ_REQUIRE(map.open(path), kind.fileName);
        FUZZ_REQUIRE(map.count() == whole, kind.fileName);
        std::vector<qint64> kept;
        kept.reserve(static_cast<size_t>(whole)); // nothing is allocated while a record is read
        bool same = true;
        const auto keeps = [recordSize](const char *record) { return (record[recordSize - 1] & 1) == 0; };
        const qint64 next = map.select(
            0, whole, keeps,
            [&](const char *const *records, const qint64 *indices, int count) {
                for (int k = 0; k < count; ++k) {
                    same = same
                        && std::memcmp(records[k], bytes.constData() + indices[k] * recordSize,
                                       static_cast<size_t>(recordSize)) == 0;
                    kept.push_back(indices[k]);
                }
            },
            [](bool finished) { FUZZ_REQUIRE(finished, QStringLiteral("a block read in place failed")); });
        FUZZ_REQUIRE(next == whole && same, kind.fileName);
        std::vector<qint64> expectedKept;
        for (qint64 i = 0; i < whole; ++i) {
            if (keeps(bytes.constData() + i * recordSize))
                expectedKept.push_back(i);
        }
        FUZZ_REQUIRE(kept == expectedKept, kind.fileName);

        // Reading past the last whole record is an access error, not a read
        // of the partial record or of memory after it.
        bool refused = false;
        try {
            file.read();
        } catch (const StorageError &) {
            refused = true;
        }
        FUZZ_REQUIRE(refused, kind.fileName);

        // A record buffer made from bytes of any length holds one record.
        const Record loose(layout, bytes);
        FUZZ_REQUIRE(loose.bytes().size() == recordSize, kind.fileName);
        checkFields(layout, loose, -1);
    }
    return 0;
}
