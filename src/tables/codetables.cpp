/*
 * Serves the compiled code tables to the pick lists. It formats rows into fixed-column lines,
 * splits a picked line back into code, name and province, maps province codes to their
 * municipality lists, and looks codes up in a per-table hash. Every function reads the spans of
 * CodeTableData; the hashes are built on the first find() and kept in a static for the rest of the
 * run. line() and split() use the same codeWidth() and nameWidth(), so splitting a line by
 * position gives back the columns line() put in.
 */
#include "tables/codetables.h"

#include "tables/codetabledata.h"

#include <QHash>

namespace CodeTables {

namespace {

std::span<const CodeTableData::CodeRow> rowsOf(Table table)
{
    switch (table) {
    case Table::GuestTypes:
        return CodeTableData::guestTypes();
    case Table::Documents:
        return CodeTableData::documents();
    case Table::States:
        return CodeTableData::states();
    case Table::Municipalities:
        // Municipalities have no flat list; they come by province through municipalityLines(), so
        // this gives an empty span and lines() an empty list.
        break;
    }
    return {};
}

const CodeTableData::Province *findProvince(const QString &code)
{
    const QString wanted = code.trimmed();
    for (const CodeTableData::Province &province : CodeTableData::provinces()) {
        if (wanted == QLatin1StringView(province.code))
            return &province;
    }
    return nullptr;
}

// Every row of a table by its code, built on first use.
QHash<QString, Entry> indexOf(Table table)
{
    QHash<QString, Entry> index;
    // Municipality rows carry a province, so they take their own loop; codes and provinces are
    // read as Latin-1 and names as UTF-8.
    if (table == Table::Municipalities) {
        const auto rows = CodeTableData::municipalities();
        index.reserve(static_cast<qsizetype>(rows.size()));
        for (const CodeTableData::MunicipalityRow &row : rows) {
            const QString code = QString::fromLatin1(row.code);
            // insert() replaces an earlier entry with the same code, so find() returns the last
            // row given for a code.
            index.insert(code, {code, QString::fromUtf8(row.name), QString::fromLatin1(row.province)});
        }
        return index;
    }
    for (const CodeTableData::CodeRow &row : rowsOf(table)) {
        const QString code = QString::fromUtf8(row.code);
        index.insert(code, {code, QString::fromUtf8(row.name), QString()});
    }
    return index;
}

} // namespace

int codeWidth(Table table)
{
    switch (table) {
    case Table::GuestTypes:
        return 2;
    case Table::Documents:
        return 5;
    case Table::States:
    case Table::Municipalities:
        return 9;
    }
    return 0;
}

int nameWidth(Table table)
{
    switch (table) {
    case Table::GuestTypes:
        return 14;
    case Table::Documents:
        return 29;
    case Table::States:
        return 40;
    case Table::Municipalities:
        return 38;
    }
    return 0;
}

QString line(Table table, const QString &code, const QString &name, const QString &province)
{
    qsizetype width = nameWidth(table);
    // Each apostrophe takes away one blank of padding: "CERTIFICATO D'IDENTITA'" has 23 characters
    // in a 29 column and gets 29 - 2 - 23 = 4 blanks.
    if (table == Table::Documents)
        width -= name.count(QLatin1Char('\''));
    QString out;
    out.reserve(codeWidth(table) + 2 * Separator.size() + std::max(width, name.size()) + 2);
    out += code;
    out += Separator;
    out += name;
    // A name as wide as its column or wider gets no padding and is never cut.
    if (name.size() < width)
        out += QString(width - name.size(), QLatin1Char(' '));
    if (table == Table::Municipalities) {
        out += Separator;
        out += province;
    }
    return out;
}

QStringList lines(Table table)
{
    QStringList out;
    const auto rows = rowsOf(table);
    out.reserve(static_cast<qsizetype>(rows.size()));
    for (const CodeTableData::CodeRow &row : rows)
        out.append(line(table, QString::fromUtf8(row.code), QString::fromUtf8(row.name)));
    return out;
}

QStringList municipalityLines(const QString &provinceCode)
{
    const CodeTableData::Province *province = findProvince(provinceCode);
    if (!province)
        return {};
    // province->list is an index the generator checked against the lists it wrote, and each list's
    // first and count come from the rows it wrote, so both lookups stay in range.
    const CodeTableData::MunicipalityList &list = CodeTableData::municipalityLists()[static_cast<size_t>(province->list)];
    const auto rows = CodeTableData::municipalities().subspan(static_cast<size_t>(list.first),
                                                              static_cast<size_t>(list.count));
    QStringList out;
    out.reserve(list.count);
    for (const CodeTableData::MunicipalityRow &row : rows)
        out.append(line(Table::Municipalities, QString::fromLatin1(row.code), QString::fromUtf8(row.name),
                        QString::fromLatin1(row.province)));
    return out;
}

QList<Province> provinces()
{
    QList<Province> out;
    for (const CodeTableData::Province &province : CodeTableData::provinces()) {
        const auto &list = CodeTableData::municipalityLists()[static_cast<size_t>(province.list)];
        out.append({QString::fromUtf8(province.code), QString::fromUtf8(province.label), QString::fromUtf8(list.code)});
    }
    return out;
}

QString provinceLabel(const QString &code)
{
    const CodeTableData::Province *province = findProvince(code);
    return province ? QString::fromUtf8(province->label) : QString();
}

Picked split(Table table, const QString &line)
{
    const int code = codeWidth(table);
    // The name starts after the code and the separator: 9 + 5 = 14 for states and municipalities.
    const int name = code + static_cast<int>(Separator.size());
    Picked picked;
    picked.code = line.left(code);
    if (table == Table::Municipalities) {
        picked.name = line.mid(name, nameWidth(table)).trimmed();
        // The province is taken only when the line runs past the name column; it is the last two
        // characters, such as "AG" at the end of an Agrigento line.
        if (line.size() > name + nameWidth(table))
            picked.province = line.right(2);
    } else {
        // Other tables take the rest of the line as the name, so the shorter padding of the
        // documents table makes no difference once trimmed.
        picked.name = line.mid(name).trimmed();
    }
    return picked;
}

std::optional<Entry> find(Table table, const QString &code)
{
    // The array is built in the order of the Table enum, because the enum's value indexes it; as a
    // static local it is built once, on the first call.
    static const QHash<QString, Entry> indexes[] = {indexOf(Table::GuestTypes), indexOf(Table::Documents),
                                                    indexOf(Table::States), indexOf(Table::Municipalities)};
    const QHash<QString, Entry> &index = indexes[static_cast<int>(table)];
    // Codes are compared exactly, without trimming: " 16" does not find "16".
    const auto it = index.constFind(code);
    if (it == index.constEnd())
        return std::nullopt;
    return *it;
}

} // namespace CodeTables
