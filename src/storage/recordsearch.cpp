/*
 * Keeps one criterion per searched field. Each criterion holds the typed text, its code-page bytes
 * with A to Z lowered, and whether it counts. set() rebuilds one criterion and recounts the filled
 * ones; matches() walks the criteria against a stored record. Field names become layout indices
 * once, at construction, so matches() works only from the layout's offsets and capacities. A
 * record passes when the folded bytes of every filled criterion occur inside that field's trimmed
 * raw bytes, also lowered.
 */
#include "storage/recordsearch.h"

#include "storage/ansicodec.h"
#include "storage/fieldcodec.h"
#include "text/texthelpers.h"

#include <stdexcept>
#include <string_view>

namespace {

// Lowers ASCII A to Z only and leaves every other byte as it stands; the sought text and the
// stored field both go through it, so the comparison folds both sides alike.
inline char foldByte(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
}

// Reads the field in place at its layout offset and capacity; the view points into the caller's
// record, so it is valid only while that buffer is.
std::string_view trimmedRaw(const RecordLayout &layout, const char *record, int field)
{
    const Field &f = layout.field(field);
    const QByteArrayView text = FieldCodec::trimmedRawText(record + f.offset, f.capacity);
    return std::string_view(text.data(), static_cast<size_t>(text.size()));
}

} // namespace

RecordSearch::RecordSearch(const RecordLayout &layout, const QList<int> &fields)
    : m_layout(layout)
    , m_fields(fields)
{
    // Each listed field gets an empty criterion; a field listed twice gets two, and set() only
    // ever fills the first.
    for (int field : fields)
        m_criteria.append(Criterion{field, QString(), QByteArray(), false, false});
}

namespace {

QList<int> fieldIndices(const RecordLayout &layout, const QStringList &names)
{
    QList<int> fields;
    for (const QString &name : names) {
        const int index = layout.indexOf(name);
        // Any unknown name stops construction, so a search is never built with fewer fields than
        // were asked for.
        if (index < 0)
            throw std::logic_error("search: no such field in the layout");
        fields.append(index);
    }
    return fields;
}

} // namespace

RecordSearch::RecordSearch(const RecordLayout &layout, const QStringList &fieldNames)
    : RecordSearch(layout, fieldIndices(layout, fieldNames))
{
}

bool RecordSearch::set(QStringView fieldName, const QString &text)
{
    const int field = m_layout.indexOf(fieldName);
    // An unknown name gives false without touching any criterion, as does a known field that is
    // not searched.
    return field >= 0 && set(field, text);
}

bool RecordSearch::set(int field, const QString &text)
{
    for (Criterion &c : m_criteria) {
        if (c.field != field)
            continue;
        c.text = text;
        // Matched as typed, blanks included, but without a line break or
        // tab pasted at its ends: no stored text begins or ends with one.
        const QString sought = Text::trimControls(text).toString();
        // Filled is judged on the trimmed text, so "   " does not count, but the sought bytes keep
        // their blanks: " ross" finds "DE ROSSI" and not "ROSSI".
        c.filled = !FieldCodec::trimmed(sought).isEmpty();
        // Only a filled text is encoded; an unfilled one keeps storable false and empty folded
        // bytes, which matches() never reads because it skips the criterion first.
        const std::optional<QByteArray> bytes = c.filled ? AnsiCodec::encodeExactly(sought) : std::nullopt;
        c.storable = bytes.has_value();
        c.folded = bytes.value_or(QByteArray());
        for (char &ch : c.folded)
            ch = foldByte(ch);
        // Recounted from scratch on every set(), so setting a field twice or clearing it leaves
        // the count right.
        m_filled = 0;
        for (const Criterion &k : std::as_const(m_criteria))
            m_filled += k.filled ? 1 : 0;
        return true;
    }
    return false;
}

QString RecordSearch::text(int field) const
{
    for (const Criterion &c : m_criteria) {
        if (c.field == field)
            return c.text;
    }
    return QString();
}

bool RecordSearch::matches(const char *record) const
{
    char folded[256];
    for (const Criterion &c : m_criteria) {
        if (!c.filled)
            continue;
        // A text with a character the code page cannot hold can occur in no stored field, so every
        // record fails.
        if (!c.storable)
            return false;
        const std::string_view field = trimmedRaw(m_layout, record, c.field);
        // A sought text longer than the trimmed field cannot be inside it; for example, 5 folded
        // bytes against a 3-byte field fail here before any folding.
        if (static_cast<size_t>(c.folded.size()) > field.size())
            return false;
        // The field is folded into a local buffer because the record is const and belongs to the
        // caller.
        for (size_t i = 0; i < field.size(); ++i)
            folded[i] = foldByte(field[i]);
        const std::string_view haystack(folded, field.size());
        // A substring test, not a prefix test: "oss" finds a stored "Rossi".
        if (haystack.find(std::string_view(c.folded.constData(), static_cast<size_t>(c.folded.size())))
            == std::string_view::npos)
            return false;
    }
    return true;
}
