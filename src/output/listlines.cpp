#include "output/listlines.h"

#include "storage/ansicodec.h"
#include "storage/fieldcodec.h"
#include "storage/mappedrecords.h"
#include "storage/recordfile.h"
#include "storage/recordscanner.h"
#include "text/texthelpers.h"

#include <array>
#include <exception>
#include <stdexcept>
#include <thread>

namespace {

// The most bytes the fields of one column can join.
constexpr qsizetype kLongestValue = 1024;

// Records read at once by a listing: about 200 KB of receipts, which stay in
// the processor's cache while they are tested.
constexpr int kScanBlock = 64;

// Files of fewer records are read by one thread: starting a second would
// cost more than it saves.
constexpr qint64 kSplitFrom = 4096;

} // namespace

QString paddedColumn(const QString &value, int width)
{
    if (width <= 0)
        return {};
    QString out = Text::trim(value);
    out.truncate(width);
    return out.leftJustified(width, QLatin1Char(' '));
}

LineFormat::LineFormat(const RecordLayout &layout, const QList<LineColumn> &columns)
    : m_layout(&layout)
{
    for (const LineColumn &column : columns) {
        Part part;
        part.label = column.label.toStdU16String();
        part.width = column.width;
        qsizetype longest = 0;
        for (const QString &name : column.fields) {
            const int index = layout.indexOf(name);
            if (index < 0)
                throw std::logic_error("list line: no such field in the layout");
            part.fields.push_back(index);
            longest += layout.field(index).capacity + 1;
        }
        if (longest > kLongestValue)
            throw std::logic_error("list line: a column joins more text than a line can hold");
        m_longest += static_cast<qsizetype>(part.label.size())
            + (column.width == LineColumn::Whole ? longest : std::max(column.width, 0));
        m_parts.push_back(std::move(part));
    }
}

QString LineFormat::line(const char *record) const
{
    QString out(m_longest, Qt::Uninitialized);
    out.truncate(render(record, reinterpret_cast<char16_t *>(out.data())));
    return out;
}

qsizetype LineFormat::render(const char *record, char16_t *out) const
{
    char16_t *at = out;
    char value[kLongestValue];
    for (const Part &part : m_parts) {
        at = std::copy(part.label.begin(), part.label.end(), at);
        // The value: the fields' stored texts, trimmed, one blank between
        // them; then trimmed as a whole (an empty first field leaves no
        // blank in front).
        qsizetype size = 0;
        for (size_t i = 0; i < part.fields.size(); ++i) {
            const Field &f = m_layout->field(part.fields[i]);
            const QByteArrayView text = FieldCodec::trimmedRawText(record + f.offset, f.capacity);
            if (i > 0)
                value[size++] = ' ';
            std::copy(text.begin(), text.end(), value + size);
            size += text.size();
        }
        const QByteArrayView trimmed = FieldCodec::trimmed(QByteArrayView(value, size));
        const qsizetype taken =
            part.width == LineColumn::Whole ? trimmed.size() : std::min<qsizetype>(trimmed.size(), part.width);
        for (qsizetype i = 0; i < taken; ++i)
            *at++ = AnsiCodec::charOf(static_cast<unsigned char>(trimmed[i]));
        for (qsizetype i = taken; i < part.width; ++i)
            *at++ = u' ';
    }
    return at - out;
}

void LineFormat::fetchAhead(const char *record) const
{
    for (const Part &part : m_parts) {
        for (int field : part.fields)
            __builtin_prefetch(record + m_layout->field(field).offset);
    }
}

QString LineFormat::line(const Record &record) const
{
    return line(record.bytes().constData());
}

QString ListFinder::fold(const QString &text)
{
    QString out = text;
    for (QChar &ch : out) {
        const char16_t c = ch.unicode();
        if (c >= u'A' && c <= u'Z')
            ch = QChar(c + (u'a' - u'A'));
    }
    return out;
}

namespace {

// True when the folded key occurs in the line folded the same way, without
// building a folded copy of every line.
bool containsFolded(const QString &line, const QString &key)
{
    const qsizetype n = line.size();
    const qsizetype m = key.size();
    if (m == 0 || m > n)
        return false;
    const QChar *l = line.constData();
    const QChar *k = key.constData();
    auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; };
    for (qsizetype i = 0; i + m <= n; ++i) {
        qsizetype j = 0;
        while (j < m && lower(l[i + j].unicode()) == k[j].unicode())
            ++j;
        if (j == m)
            return true;
    }
    return false;
}

} // namespace

int ListFinder::find(const QStringList &lines, int selected, const QString &typed)
{
    const int count = static_cast<int>(lines.size());
    if (count == 0)
        return -1;
    if (selected < 0 || selected >= count)
        selected = 0;
    // The key as typed, blanks included; a line break or tab pasted with it
    // at its ends is no part of it.
    const QString key = fold(Text::trimControls(typed).toString());
    const bool repeated = key == m_lastKey;
    m_lastKey = key;
    if (key.isEmpty())
        return selected;
    const int start = repeated ? selected : 0;
    int index = repeated ? start : count - 1; // the first step lands on 0 for a new key
    for (int tested = 0; tested < count; ++tested) {
        index = index + 1 == count ? 0 : index + 1;
        if (containsFolded(lines.at(index), key))
            return index;
    }
    return selected;
}

void listRecords(RecordListing &listing, const QString &path, const LineFormat &format, const RecordFilter &filter,
                 bool createIfMissing)
{
    RecordScanner scan(format.layout(), kScanBlock);
    scan.open(path, createIfMissing);
    while (scan.next()) {
        const Take take = filter(scan.data());
        if (take == Take::Stop)
            break;
        if (take == Take::Keep)
            listing.add(format.line(scan.data()), scan.index() + 1);
    }
}

namespace {

// The records from 'first' up to 'end' (0-based, end excluded) that the test
// keeps, read through a scanner of their own; a failure is kept with the
// lines read before it.
struct ListedRange
{
    RecordListing listing;
    std::exception_ptr failure;
};

void listRange(ListedRange &out, const QString &path, const LineFormat &format, const RecordTest &keep, qint64 first,
               qint64 end, const MappedRecords *map)
{
    try {
        // Where the file lies in the system's cache the records are tested
        // in place, and only the lines of those kept are made from them; the
        // records of a block whose reading failed there are read again in
        // the ordinary way, which sees the file as it now is.
        if (map) {
            const qsizetype longest = format.longest();
            std::vector<char16_t> room(static_cast<size_t>(MappedRecords::BlockRecords * longest));
            std::array<qsizetype, MappedRecords::BlockRecords> lengths;
            std::array<qint64, MappedRecords::BlockRecords> indices;
            int kept = 0;
            first = map->select(
                first, end, keep,
                [&](const char *const *records, const qint64 *index, int count) {
                    // The lines' fields of all the records kept are asked
                    // for at once, then read.
                    for (int k = 0; k < count; ++k)
                        format.fetchAhead(records[k]);
                    for (int k = 0; k < count; ++k) {
                        lengths[k] = format.render(records[k], room.data() + k * longest);
                        indices[k] = index[k];
                    }
                    kept = count;
                },
                [&](bool whole) {
                    for (int k = 0; whole && k < kept; ++k) {
                        out.listing.add(QString(reinterpret_cast<const QChar *>(room.data() + k * longest), lengths[k]),
                                        indices[k] + 1);
                    }
                    kept = 0;
                });
        }
        if (first >= end)
            return;
        RecordScanner scan(format.layout(), kScanBlock);
        scan.open(path, false);
        scan.seek(first);
        while (scan.index() + 1 < end && scan.next()) {
            if (keep(scan.data()))
                out.listing.add(format.line(scan.data()), scan.index() + 1);
        }
    } catch (...) {
        out.failure = std::current_exception();
    }
}

void appendListing(RecordListing &to, RecordListing &&from)
{
    to.lines.append(std::move(from.lines));
    to.positions.append(std::move(from.positions));
}

} // namespace

void listMatching(RecordListing &listing, const QString &path, const LineFormat &format, const RecordTest &keep,
                  bool createIfMissing)
{
    qint64 count = 0;
    {
        RecordScanner probe(format.layout(), kScanBlock);
        probe.open(path, createIfMissing);
        count = probe.count();
    }
    MappedRecords map(format.layout());
    const bool mapped = map.open(path);
    if (mapped)
        count = map.count();
    const bool split = count >= kSplitFrom && std::thread::hardware_concurrency() > 1;
    const qint64 middle = split ? count / 2 : count;
    ListedRange first;
    ListedRange second;
    const MappedRecords *in = mapped ? &map : nullptr;
    if (split) {
        std::thread other([&] { listRange(second, path, format, keep, middle, count, in); });
        listRange(first, path, format, keep, 0, middle, in);
        other.join();
    } else {
        listRange(first, path, format, keep, 0, count, in);
    }
    // A file cut back while it was read in place lists only the records it
    // still holds: past its new end a mapped file reads as zeros.
    if (mapped) {
        const qint64 standing = map.standingCount();
        for (RecordListing *part : {&first.listing, &second.listing}) {
            while (!part->positions.isEmpty() && part->positions.constLast() > standing) {
                part->positions.removeLast();
                part->lines.removeLast();
            }
        }
    }
    // In file order; a failure keeps only the lines of the records before it.
    appendListing(listing, std::move(first.listing));
    if (first.failure)
        std::rethrow_exception(first.failure);
    appendListing(listing, std::move(second.listing));
    if (second.failure)
        std::rethrow_exception(second.failure);
}

namespace {

// The re-find over a file, with the line of a record given its bytes.
template<class LineOf>
RefoundRecord refind(const RecordLayout &layout, const QString &path, const QString &chosenLine, const LineOf &lineOf)
{
    RefoundRecord found;
    const QString wanted = Text::trim(chosenLine);
    try {
        RecordScanner scan(layout);
        scan.open(path, true);
        while (scan.next()) {
            if (Text::trimView(lineOf(scan.data())) == wanted) {
                found.record = scan.record();
                found.position = scan.index() + 1;
            }
        }
    } catch (const StorageError &) {
        found.failed = true;
    }
    return found;
}

} // namespace

RefoundRecord refindByLine(const QString &path, const LineFormat &format, const QString &chosenLine)
{
    return refind(format.layout(), path, chosenLine, [&format](const char *record) { return format.line(record); });
}

RefoundRecord refindByLine(const RecordLayout &layout, const QString &path, const QString &chosenLine,
                           const std::function<QString(const Record &)> &buildLine)
{
    return refind(layout, path, chosenLine, [&](const char *record) {
        return buildLine(Record(layout, QByteArray(record, layout.recordSize())));
    });
}
