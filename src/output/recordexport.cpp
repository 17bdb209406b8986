/*
 * Maps each export column's field name to its index in the layout once. It then reads a record
 * file through RecordScanner into rows of texts, one per column. Last, it turns those rows into a
 * worksheet whose headings, widths and cell content kinds come from the columns and the layout's
 * field kinds.
 */
#include "output/recordexport.h"

#include "storage/recordscanner.h"

#include <stdexcept>

ExportDescription::ExportDescription(const RecordLayout &layout, const QList<ExportColumn> &columns,
                                     const QString &fileName, const QString &sheetName)
    : m_layout(&layout)
    , m_columns(columns)
    , m_fileName(fileName)
    , m_sheetName(sheetName)
{
    // m_fields runs parallel to m_columns, so fieldOf(c) is the field of column c; the first
    // unknown name throws before the description is usable.
    for (const ExportColumn &column : columns) {
        const int index = layout.indexOf(column.field);
        if (index < 0)
            throw std::logic_error("export: no such field in the layout");
        m_fields.push_back(index);
    }
}

QStringList ExportDescription::rowTexts(const RecordScanner &scan) const
{
    QStringList texts;
    texts.reserve(m_columns.size());
    for (int field : m_fields)
        texts.append(scan.text(field));
    return texts;
}

bool ExportDescription::readRows(const QString &path, QList<QStringList> &rows, bool createIfMissing,
                                 const Progress &progress) const
{
    // Clearing first means a stopped or failing read leaves only the rows of this call.
    rows.clear();
    RecordScanner scan(*m_layout);
    scan.open(path, createIfMissing);
    const qint64 total = scan.count();
    rows.reserve(total);
    while (scan.next()) {
        rows.append(rowTexts(scan));
        // index() is 0-based, so done counts the records read so far.
        const qint64 done = scan.index() + 1;
        // Progress is reported every 256 records and at the last one. For example, with 600
        // records it is called at 256, 512 and 600. A stop asked at the last record still counts
        // as a whole read.
        if (progress && (done % 256 == 0 || done == total) && !progress(done, total))
            return done == total;
    }
    // Fewer rows when the file shrank while it was read.
    return rows.size() == total;
}

Spreadsheet::Sheet ExportDescription::sheet(const QList<QStringList> &rows) const
{
    Spreadsheet::Sheet out;
    out.worksheetName = m_sheetName;
    std::vector<Spreadsheet::Content> contents;
    for (qsizetype c = 0; c < m_columns.size(); ++c) {
        out.columns.append({m_columns.at(c).sheetHeading, m_columns.at(c).sheetWidth});
        contents.push_back(Spreadsheet::contentOf(m_layout->field(fieldOf(c)).kind));
    }
    // An empty file still yields EmptyRows blank rows.
    const qsizetype count = rows.isEmpty() ? EmptyRows : rows.size();
    out.rows.reserve(count);
    for (qsizetype r = 0; r < count; ++r) {
        const QStringList *texts = r < rows.size() ? &rows.at(r) : nullptr;
        Spreadsheet::Row row;
        row.reserve(m_columns.size());
        for (qsizetype c = 0; c < m_columns.size(); ++c)
            row.append({texts && c < texts->size() ? texts->at(c) : QString(), Spreadsheet::CellKind::Plain,
                        contents[static_cast<size_t>(c)]});
        out.rows.append(row);
    }
    return out;
}
