// The record files of every kind, read from arbitrary bytes: the block
// scanner that searches, lists and exports use, the record-by-record reader
// of the editors, and the field codec. Both readers must see the same whole
// records, never a byte past the file, and every field must read as a
// trimmed text that stores back to itself.

#include "fuzzsupport.h"

#include "storage/fieldcodec.h"
#include "storage/recordfile.h"
#include "storage/recordscanner.h"

#include <cstring>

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
