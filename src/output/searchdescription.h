#pragma once

#include "output/listlines.h"
#include "storage/recordsearch.h"

#include <QList>
#include <QString>

// One criterion of a search: the record field searched, by its name in the
// layout, and the label shown before its edit field. The edit field carries
// the name of the field's control in the layout ("Cliente" is typed into
// txtCliente).
struct SearchCriterion
{
    QString field;
    QString label;
};

// What makes one search of a record file by pieces of text: the layout, the
// criteria in the order Enter moves through them, and the list line of a
// record found. The search screen (SearchScreen) and ostelio-tool's search
// both run it, so a new search is a layout and a description:
//
//     const SearchDescription description(PriceListLayout::layout(),
//         {{QStringLiteral("Descrizione"), QStringLiteral("Descrizione prodotto o servizio:")}, ...},
//         priceListLine());
//     RecordSearch criteria = description.newSearch();
//     criteria.set(u"Tipologia", QStringLiteral("bev"));
//     const RecordListing found = description.search(path, criteria);
//
// The search follows the rule of RecordSearch: only the criteria filled once
// trimmed count, each is matched as typed (blanks included, A to Z folded)
// anywhere in its field, and a record is listed when every one is found.
class SearchDescription
{
public:
    // Throws std::logic_error for a field the layout does not have, or one
    // without a screen control.
    SearchDescription(const RecordLayout &layout, const QList<SearchCriterion> &criteria, const LineFormat &line);

    const RecordLayout &layout() const { return line().layout(); }
    const QList<SearchCriterion> &criteria() const { return m_criteria; }
    const LineFormat &line() const { return m_line; }
    // The control of a criterion's edit field ("txtCliente").
    QString control(const SearchCriterion &criterion) const;

    // The criteria of a new search, every text empty.
    RecordSearch newSearch() const;

    // The lines of the records found in the file at 'path', in file order. A
    // missing file is created empty when createIfMissing is set, as the
    // screens do. Throws StorageError when the file cannot be opened or read.
    RecordListing search(const QString &path, const RecordSearch &criteria, bool createIfMissing = true) const;

    // The count line under the results: "Il presente riepilogo contiene N schede."
    static QString countLine(qsizetype lines);

private:
    QList<SearchCriterion> m_criteria;
    LineFormat m_line;
};
