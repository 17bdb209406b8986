#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The official code tables of the police's guest-registration service, as
// the pick lists show them: guest types, identity documents, states, and the
// municipalities one province list at a time. The rows are compiled into the
// program (codetabledata.h); nothing is read from a file.
//
// A line is the code, "  -  " and the name padded with blanks to the
// table's name column; a municipality line goes on with "  -  " and the
// province code:
//
//     "16  -  OSPITE SINGOLO"
//     "419084001  -  AGRIGENTO                               -  AG"
//
// A name never loses a character: one that fills its column is kept whole.
// In the documents table a name has one blank of padding less for each
// apostrophe it holds ("CERID  -  CERTIFICATO D'IDENTITA'" and 4 blanks, not
// 6); the lines differ only in their trailing blanks, which a pick trims.
namespace CodeTables {

enum class Table { GuestTypes, Documents, States, Municipalities };

// The widths of a table's code and name columns.
int codeWidth(Table table);
int nameWidth(Table table);

// The separator of the columns of a line.
inline constexpr QLatin1StringView Separator{"  -  "};

// The line of one row.
QString line(Table table, const QString &code, const QString &name, const QString &province = QString());

// Every line of the guest types, documents or states, in the table's order
// (nothing for Municipalities: those come by province).
QStringList lines(Table table);

// The lines of the municipality list that a province code selects (the code
// compared exactly, after trimming; "PU" selects the list of "PS"). Nothing
// for a code the province selector does not offer.
QStringList municipalityLines(const QString &provinceCode);

// A code of the province selector, with the label shown once it is chosen
// ("Agrigento (Sicilia).") and the code of the list it selects.
struct Province
{
    QString code;
    QString label;
    QString list;
};

// The 115 codes of the province selector, in its order.
QList<Province> provinces();
// The label of a province code; empty for a code that is not offered.
QString provinceLabel(const QString &code);

// What a pick copies from a line: the code (the leading columns, as they
// stand), the name (trimmed) and, for a municipality, its province code.
struct Picked
{
    QString code;
    QString name;
    QString province;
};
Picked split(Table table, const QString &line);

// A row of a table found by its code: the name and, for a municipality, the
// province code the official table gives it.
struct Entry
{
    QString code;
    QString name;
    QString province;
};

// The row of a code (compared exactly) in a table, municipalities of every
// province included; nothing for a code the table does not hold.
std::optional<Entry> find(Table table, const QString &code);

} // namespace CodeTables
