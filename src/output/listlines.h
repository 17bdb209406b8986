#pragma once

#include "storage/recordlayout.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// The shared mechanics of the list screens that need no widgets: padded
// columns and the list line of a record, the find-in-list walk, the listing
// of a record file and the re-find of a record by its line.

// A value trimmed, padded with spaces and cut to exactly 'width' characters.
QString paddedColumn(const QString &value, int width);

// One column of a list line: a fixed label, then a value from the record.
// The value is one field, or several joined by one blank ("Cognome Nome"),
// trimmed; it is then padded with blanks and cut to 'width' characters, or,
// with the width Whole, taken whole (the last value of most lines).
struct LineColumn
{
    static constexpr int Whole = -1;

    QString label;
    QStringList fields;
    int width = Whole;
};

// The list line of the records of one layout, its columns in order:
//
//     const LineFormat format(PriceListLayout::layout(), {
//         {QString(), {QStringLiteral("Descrizione")}, 35},
//         {QStringLiteral("  Tipo: "), {QStringLiteral("Tipologia")}, 25},
//         {QStringLiteral("  Note: "), {QStringLiteral("Note")}, LineColumn::Whole},
//     });
//     lines.append(format.line(scan.data()));
//
// The line is made from the record's bytes as stored: a field's text is its
// stored text without the blanks and control characters at its ends, one
// character per byte, so a 100,000-record list is built without decoding
// the records.
class LineFormat
{
public:
    // Throws std::logic_error for a field the layout does not have.
    LineFormat(const RecordLayout &layout, const QList<LineColumn> &columns);

    const RecordLayout &layout() const { return *m_layout; }

    // The line of a record, its bytes as stored.
    QString line(const char *record) const;
    QString line(const Record &record) const;

    // The most characters a line can have.
    qsizetype longest() const { return m_longest; }
    // Writes the line of a record into 'out', room for longest() characters,
    // and returns its length. It allocates nothing, so it may read a record
    // where a failed read stops it (MappedRecords).
    qsizetype render(const char *record, char16_t *out) const;
    // Asks for the bytes of the record that its line is made of, so that
    // they are on their way from memory when render() reads them.
    void fetchAhead(const char *record) const;

private:
    struct Part
    {
        std::u16string label;
        std::vector<int> fields; // field indices
        int width = LineColumn::Whole;
    };

    const RecordLayout *m_layout;
    std::vector<Part> m_parts;
    qsizetype m_longest = 0; // the longest line the parts can make
};

// The find in list of one list screen, with its last search key.
//
//     ListFinder finder;
//     int row = finder.find(lines, currentRow, txtTrova->text());
class ListFinder
{
public:
    // The key as searched: the letters A to Z lowered, every other character
    // (accented letters included) unchanged, nothing trimmed.
    static QString fold(const QString &text);

    // Walks the lines for the key typed and returns the row to select: the
    // first match after the start (see below), or the selected row (row 0
    // when none was selected) when nothing matches. A key other than the
    // last one starts at row 0, which is tested first; the same key starts
    // after the selected row and wraps, so that repeating moves on to the
    // next match. A line break or tab pasted at the ends of the typed key is
    // no part of it. An empty key matches nothing. The key becomes the last
    // search key. Returns -1 for an empty list and leaves the key alone.
    int find(const QStringList &lines, int selected, const QString &typed);

    const QString &lastKey() const { return m_lastKey; }
    void reset() { m_lastKey.clear(); }
    // Puts back a key kept from an earlier find (as find() stored it).
    void setLastKey(const QString &key) { m_lastKey = key; }

private:
    QString m_lastKey;
};

// The lines of a list read from a record file, with the 1-based position in
// the file of the record behind each line.
struct RecordListing
{
    QStringList lines;
    QList<qint64> positions;
    // False when the reading stopped at a failure: the lines are those read
    // before it.
    bool complete = true;

    void add(QString line, qint64 position)
    {
        lines.append(std::move(line));
        positions.append(position);
    }
};

// What a list makes of one record.
enum class Take {
    Skip, // not listed
    Keep, // listed
    Stop, // not listed, and the listing ends here
};

// Tells, from a record's bytes as stored, whether a list shows it.
using RecordFilter = std::function<Take(const char *record)>;

// Adds to 'listing' the line of every record of the file at 'path' (of the
// layout of 'format') that 'filter' keeps, in file order, until the end or a
// record the filter stops at. A missing file is created empty when
// createIfMissing is set, as the screens do. Throws StorageError when the
// file cannot be opened or read; the lines added before the failure stay in
// 'listing'.
void listRecords(RecordListing &listing, const QString &path, const LineFormat &format, const RecordFilter &filter,
                 bool createIfMissing = true);

// Tells, from a record's bytes as stored, whether a list shows it, reading
// nothing but that record (a search's criteria, a flag of the record) and,
// while it reads it, holding nothing that needs freeing: the record may lie
// in a mapped file, where a failed read stops the test at any byte
// (MappedRecords).
using RecordTest = std::function<bool(const char *record)>;

// Lists the records that 'keep' accepts as listRecords() does, in file
// order. The records are tested where they lie in the system's file cache
// (MappedRecords), only the fields of the lines listed being read from
// them; a file that cannot be mapped, or fails under the reading, is read
// the ordinary way from the block where it failed. Since the test reads
// nothing but the record, a large file is read in two halves at the same
// time, the second on a thread of its own, on a machine of more than one
// processor. A file cut back meanwhile lists only the records it still
// holds. Throws StorageError when the file cannot be opened or read; the
// lines of the records before the failure stay in 'listing'.
void listMatching(RecordListing &listing, const QString &path, const LineFormat &format, const RecordTest &keep,
                  bool createIfMissing = true);

// The record found again from a list line.
struct RefoundRecord
{
    std::optional<Record> record; // the last record whose line equals the chosen one
    qint64 position = 0;          // its 1-based position in the file
    bool failed = false;          // the file could not be read to the end
};

// Reads the record file at 'path' from the first record (creating it empty
// when missing), rebuilds each record's list line and compares it, trimmed,
// with the chosen line, trimmed (exactly: case and inner spaces count). The
// last equal record wins. A read failure stops the reading; the records
// matched before it are kept and 'failed' is set.
RefoundRecord refindByLine(const QString &path, const LineFormat &format, const QString &chosenLine);
// The same with a line built from the decoded record.
RefoundRecord refindByLine(const RecordLayout &layout, const QString &path, const QString &chosenLine,
                           const std::function<QString(const Record &)> &buildLine);
