#pragma once

#include "output/spreadsheetexport.h"
#include "storage/recordlayout.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class RecordScanner;

// One column of an export: the record field it shows, by its name in the
// layout, with its heading and width in the screen's grid and in the file.
struct ExportColumn
{
    QString field;
    QString gridHeading;
    int gridWidth = 0;
    QString sheetHeading;
    int sheetWidth = 0;

    // The grid column: "col" followed by the field's name ("colNumRic").
    QString gridName() const { return QStringLiteral("col") + field; }

    // A column from the texts of an export's table (headings in UTF-8); the
    // second for a heading that is the same on screen and in the file.
    static ExportColumn of(const char *field, const char *gridHeading, int gridWidth, const char *sheetHeading,
                           int sheetWidth)
    {
        return {QString::fromLatin1(field), QString::fromUtf8(gridHeading), gridWidth, QString::fromUtf8(sheetHeading),
                sheetWidth};
    }
    static ExportColumn of(const char *field, const char *heading, int gridWidth, int sheetWidth)
    {
        return of(field, heading, gridWidth, heading, sheetWidth);
    }
};

// What makes the export of a record file: its columns in order, the name of
// the file written in the program folder and of its worksheet. The export
// screen (ExportGridScreen) and ostelio-tool's export both run it, so a new
// export is a layout and a description:
//
//     const ExportDescription description(PriceListLayout::layout(),
//         {{QStringLiteral("Descrizione"), QStringLiteral("Descrizione prodotto o servizio"), 300,
//           QStringLiteral("Descrizione prodotto o servizio"), 300}, ...},
//         QStringLiteral("Magazzino.xls"), QStringLiteral("Tariffario Prodotti e Servizi"));
//     QList<QStringList> rows;
//     description.readRows(path, rows);
//     Spreadsheet::writeFile(target, description.sheet(rows));
//
// Amount and whole-number fields are written as numbers, every other field
// opens as its text (Spreadsheet::contentOf).
class ExportDescription
{
public:
    // An empty file still shows and exports this many empty rows.
    static constexpr int EmptyRows = 10;

    // Told how many records of how many are read; returns false to stop.
    using Progress = std::function<bool(qint64 done, qint64 total)>;

    // Throws std::logic_error for a field the layout does not have.
    ExportDescription(const RecordLayout &layout, const QList<ExportColumn> &columns, const QString &fileName,
                      const QString &sheetName);

    const RecordLayout &layout() const { return *m_layout; }
    const QList<ExportColumn> &columns() const { return m_columns; }
    // The layout's index of the field of a column.
    int fieldOf(qsizetype column) const { return m_fields[static_cast<size_t>(column)]; }
    const QString &fileName() const { return m_fileName; }
    const QString &sheetName() const { return m_sheetName; }

    // The texts of the current record of a scan, one per column, as a
    // screen shows them.
    QStringList rowTexts(const RecordScanner &scan) const;

    // Reads every record of the file at 'path' in file order into 'rows';
    // true when the whole file was read, false when the progress stopped the
    // reading. A stopped reading, or one that fails (StorageError, thrown),
    // leaves only the rows read so far. With createIfMissing a missing file
    // is created empty, as the screens do.
    bool readRows(const QString &path, QList<QStringList> &rows, bool createIfMissing = true,
                  const Progress &progress = {}) const;

    // The worksheet of the rows, or of EmptyRows empty rows when there are none.
    Spreadsheet::Sheet sheet(const QList<QStringList> &rows) const;

private:
    const RecordLayout *m_layout;
    QList<ExportColumn> m_columns;
    std::vector<int> m_fields;
    QString m_fileName;
    QString m_sheetName;
};
