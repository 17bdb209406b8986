#pragma once

#include <span>

// The rows of the official guest-registration code tables, written by the
// build (ostelio-codetables) from the tab-separated files in
// src/tables/codes. Texts are UTF-8, trimmed, in the files' order. The
// screens and the tool read them through CodeTables (codetables.h).
namespace CodeTableData {

struct CodeRow
{
    const char *code;
    const char *name;
};

struct MunicipalityRow
{
    const char *code;
    const char *name;
    const char *province; // the province the official table gives, not always the list's
};

// One province list: the rows municipalities()[first, first + count).
struct MunicipalityList
{
    const char *code;
    int first;
    int count;
};

// A code of the province selector, in its order, with the label shown for it
// and the list it selects (an index into municipalityLists()).
struct Province
{
    const char *code;
    const char *label;
    int list;
};

std::span<const CodeRow> guestTypes();
std::span<const CodeRow> documents();
std::span<const CodeRow> states();
std::span<const MunicipalityRow> municipalities();
std::span<const MunicipalityList> municipalityLists();
std::span<const Province> provinces();

} // namespace CodeTableData
