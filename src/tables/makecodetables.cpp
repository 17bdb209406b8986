// Writes the C++ source of the official code tables from their data files:
//
//     ostelio-codetables CODES_DIR OUTPUT.cpp
//
// CODES_DIR holds guest_types.tsv, documents.tsv, states.tsv,
// municipalities.tsv and provinces.tsv (UTF-8, tab-separated, LF, no
// header). Every row is checked: a code of the wrong shape, a name wider than
// its list column, a province list split in two or one that no province
// selects stops the build with the file and line, so a damaged data file
// never reaches the program. Run by the build; uses the standard library
// only, since it runs before the core library is built.

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Every check throws this with the file, line and reason; main() catches it and exits with 1
// before any output file is written.
struct DataError
{
    std::string message;
};

using Row = std::vector<std::string>;

// Reads a tab-separated file into rows of exactly 'columns' trimmed, non-empty fields and reports
// the first bad line by its 1-based number.
std::vector<Row> readTable(const std::string &path, size_t columns)
{
    // Binary mode leaves a CR at the end of a line, so the check below can see it.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw DataError{path + ": cannot be read"};
    std::vector<Row> rows;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string where = path + ":" + std::to_string(number) + ": ";
        if (!line.empty() && line.back() == '\r')
            throw DataError{where + "line ends in CR LF, expected LF"};
        Row row;
        size_t start = 0;
        for (;;) {
            const size_t tab = line.find('\t', start);
            // Splits on every tab: N tabs give N+1 fields, and a trailing tab gives an empty last
            // field that the empty check then rejects.
            row.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
            if (tab == std::string::npos)
                break;
            start = tab + 1;
        }
        if (row.size() != columns)
            throw DataError{where + std::to_string(row.size()) + " fields, expected " + std::to_string(columns)};
        for (std::string &field : row) {
            // Only blanks are trimmed here; no tab remains inside a field after splitting, and any
            // other byte below 0x20 is rejected below.
            const size_t first = field.find_first_not_of(' ');
            const size_t last = field.find_last_not_of(' ');
            field = first == std::string::npos ? std::string() : field.substr(first, last - first + 1);
            if (field.empty())
                throw DataError{where + "empty field"};
            for (const char c : field) {
                if (static_cast<unsigned char>(c) < 0x20)
                    throw DataError{where + "control character in a field"};
            }
        }
        rows.push_back(std::move(row));
    }
    // An empty file is an error as well, so no table is ever written without rows.
    if (rows.empty())
        throw DataError{path + ": no rows"};
    return rows;
}

// Characters, not bytes: the names are UTF-8.
size_t characters(const std::string &text)
{
    size_t n = 0;
    for (const char c : text)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

bool allOf(const std::string &text, bool (*accept)(char))
{
    for (const char c : text) {
        if (!accept(c))
            return false;
    }
    return true;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isUpperOrDigit(char c) { return isDigit(c) || (c >= 'A' && c <= 'Z'); }

void checkCode(const std::string &where, const std::string &code, size_t width, bool (*accept)(char))
{
    // The width is compared in bytes, which equals characters because both accept functions take
    // ASCII bytes only.
    if (code.size() != width || !allOf(code, accept))
        throw DataError{where + "code \"" + code + "\" is not " + std::to_string(width) + " characters of the table's kind"};
}

void checkName(const std::string &where, const std::string &name, size_t width)
{
    if (characters(name) > width)
        throw DataError{where + "name \"" + name + "\" is wider than its column of " + std::to_string(width)};
}

std::string where(const std::string &path, size_t index)
{
    return path + ":" + std::to_string(index + 1) + ": ";
}

// A C++ string literal; bytes outside printable ASCII as octal escapes.
std::string literal(const std::string &text)
{
    std::string out = "\"";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20 || c >= 0x7F) {
            char buffer[8];
            // The escape always has three octal digits, so a digit that follows cannot join it:
            // byte 0xC3 followed by '5' gives "\3035".
            std::snprintf(buffer, sizeof buffer, "\\%03o", c);
            out += buffer;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

// guest types, documents, states: code, name.
void writeCodeTable(std::ostream &out, const char *name, const std::string &path, size_t codeWidth,
                    bool (*accept)(char), size_t nameWidth)
{
    const std::vector<Row> rows = readTable(path, 2);
    std::set<std::string> seen;
    out << "constexpr CodeRow " << name << "[] = {\n";
    for (size_t i = 0; i < rows.size(); ++i) {
        checkCode(where(path, i), rows[i][0], codeWidth, accept);
        checkName(where(path, i), rows[i][1], nameWidth);
        // A code given twice within one table stops the build; different tables are checked
        // separately.
        if (!seen.insert(rows[i][0]).second)
            throw DataError{where(path, i) + "code " + rows[i][0] + " given twice"};
        out << "    {" << literal(rows[i][0]) << ", " << literal(rows[i][1]) << "},\n";
    }
    out << "};\n\n";
}

void writeMunicipalities(std::ostream &out, const std::string &dir)
{
    const std::string municipalitiesPath = dir + "/municipalities.tsv";
    const std::string provincesPath = dir + "/provinces.tsv";
    const std::vector<Row> rows = readTable(municipalitiesPath, 4);
    const std::vector<Row> provinces = readTable(provincesPath, 3);

    // The lists, each one run of rows.
    struct List
    {
        std::string code;
        size_t first;
        size_t count;
    };
    std::vector<List> lists;
    std::map<std::string, size_t> listIndex;
    out << "constexpr MunicipalityRow kMunicipalities[] = {\n";
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row &row = rows[i];
        const std::string at = where(municipalitiesPath, i);
        // Columns: the list code, the 9-digit municipality code, the name, and the province the
        // official table gives.
        checkCode(at, row[0], 2, isUpperOrDigit);
        checkCode(at, row[1], 9, isDigit);
        if (row[1][0] != '4')
            throw DataError{at + "municipality code " + row[1] + " does not start with 4"};
        checkName(at, row[2], 38);
        checkCode(at, row[3], 2, isUpperOrDigit);
        // A new list starts whenever the list code changes; if that code is already indexed, its
        // rows were split by another list, as in AG, AL, AG.
        if (lists.empty() || lists.back().code != row[0]) {
            if (listIndex.count(row[0]))
                throw DataError{at + "the rows of list " + row[0] + " are not all together"};
            listIndex[row[0]] = lists.size();
            // first is the row's index in kMunicipalities, since every row is written in file
            // order.
            lists.push_back({row[0], i, 0});
        }
        ++lists.back().count;
        out << "    {" << literal(row[1]) << ", " << literal(row[2]) << ", " << literal(row[3]) << "},\n";
    }
    out << "};\n\n";

    // Lists are written in order of first appearance, so each listIndex value is a position in
    // kLists.
    out << "constexpr MunicipalityList kLists[] = {\n";
    for (const List &list : lists)
        out << "    {" << literal(list.code) << ", " << list.first << ", " << list.count << "},\n";
    out << "};\n\n";

    std::set<std::string> codes;
    std::set<size_t> selected;
    out << "constexpr Province kProvinces[] = {\n";
    for (size_t i = 0; i < provinces.size(); ++i) {
        const Row &row = provinces[i];
        const std::string at = where(provincesPath, i);
        checkCode(at, row[0], 2, isUpperOrDigit);
        if (!codes.insert(row[0]).second)
            throw DataError{at + "province " + row[0] + " given twice"};
        // The third column names a list by its code, but the province stores the list's index,
        // which codetables.cpp uses to index municipalityLists().
        const auto list = listIndex.find(row[2]);
        if (list == listIndex.end())
            throw DataError{at + "province " + row[0] + " selects list " + row[2] + ", which has no rows"};
        selected.insert(list->second);
        out << "    {" << literal(row[0]) << ", " << literal(row[1]) << ", " << list->second << "},\n";
    }
    out << "};\n\n";
    // Checked only after all provinces are read: a list that no province selects would never be
    // shown.
    for (const List &list : lists) {
        if (!selected.count(listIndex[list.code]))
            throw DataError{municipalitiesPath + ": no province selects list " + list.code};
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: ostelio-codetables CODES_DIR OUTPUT.cpp\n");
        // Exit code 2 marks a wrong invocation; 1 marks bad data or a failed write.
        return 2;
    }
    const std::string dir = argv[1];
    const std::string output = argv[2];
    // Everything goes to memory first, so a data error found midway leaves the output file
    // untouched.
    std::ostringstream out;
    out << "// Written by the build (ostelio-codetables) from the code tables in\n"
           "// src/tables/codes: edit those files, not this one.\n"
           "#include \"tables/codetabledata.h\"\n\n"
           "namespace CodeTableData {\n"
           "namespace {\n\n";
    try {
        writeCodeTable(out, "kGuestTypes", dir + "/guest_types.tsv", 2, isDigit, 14);
        writeCodeTable(out, "kDocuments", dir + "/documents.tsv", 5, isUpperOrDigit, 29);
        writeCodeTable(out, "kStates", dir + "/states.tsv", 9, isDigit, 40);
        writeMunicipalities(out, dir);
    } catch (const DataError &error) {
        std::fprintf(stderr, "ostelio-codetables: %s\n", error.message.c_str());
        return 1;
    }
    out << "} // namespace\n\n"
           "std::span<const CodeRow> guestTypes() { return kGuestTypes; }\n"
           "std::span<const CodeRow> documents() { return kDocuments; }\n"
           "std::span<const CodeRow> states() { return kStates; }\n"
           "std::span<const MunicipalityRow> municipalities() { return kMunicipalities; }\n"
           "std::span<const MunicipalityList> municipalityLists() { return kLists; }\n"
           "std::span<const Province> provinces() { return kProvinces; }\n\n"
           "} // namespace CodeTableData\n";

    // Written whole under another name, then renamed: an interrupted build
    // leaves no half-written source behind.
    const std::string partial = output + ".part";
    {
        // trunc empties any .part file left from an earlier run before writing.
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file << out.str();
        // close() comes before the stream test, so a failure while flushing the last bytes is also
        // caught.
        file.close();
        if (!file) {
            std::fprintf(stderr, "ostelio-codetables: cannot write %s\n", partial.c_str());
            return 1;
        }
    }
    // Only a fully written file reaches the output name; if the rename fails the program exits
    // with 1 and leaves the .part file behind.
    if (std::rename(partial.c_str(), output.c_str()) != 0) {
        std::fprintf(stderr, "ostelio-codetables: cannot write %s\n", output.c_str());
        return 1;
    }
    return 0;
}
