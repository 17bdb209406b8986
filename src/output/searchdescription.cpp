/*
 * Ties a list of search criteria to a record layout and a list-line format. The constructor checks
 * that the line uses that very layout object and that each criterion names a field that has a
 * control, so the later lookups by field name always find one. newSearch builds a RecordSearch
 * over the criteria's fields. search lists the records of a file that such a search matches,
 * formatting each with the line.
 */
#include "output/searchdescription.h"

#include <stdexcept>

SearchDescription::SearchDescription(const RecordLayout &layout, const QList<SearchCriterion> &criteria,
                                     const LineFormat &line)
    : m_criteria(criteria)
    , m_line(line)
{
    if (&line.layout() != &layout)
        throw std::logic_error("search: the list line is of another layout");
    for (const SearchCriterion &criterion : criteria) {
        const int index = layout.indexOf(criterion.field);
        if (index < 0 || layout.field(index).control.isEmpty())
            throw std::logic_error("search: no such field with a control in the layout");
    }
}

QString SearchDescription::control(const SearchCriterion &criterion) const
{
    return layout().field(layout().indexOf(criterion.field)).control;
}

RecordSearch SearchDescription::newSearch() const
{
    QStringList fields;
    for (const SearchCriterion &criterion : m_criteria)
        fields.append(criterion.field);
    return RecordSearch(layout(), fields);
}

RecordListing SearchDescription::search(const QString &path, const RecordSearch &criteria, bool createIfMissing) const
{
    RecordListing listing;
    listMatching(listing, path, m_line, [&criteria](const char *record) { return criteria.matches(record); },
                 createIfMissing);
    return listing;
}

QString SearchDescription::countLine(qsizetype lines)
{
    return QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(lines);
}
