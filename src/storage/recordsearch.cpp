#include "storage/recordsearch.h"

#include "storage/ansicodec.h"
#include "storage/fieldcodec.h"

#include <string_view>

namespace {

inline char foldByte(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
}

// The text in the code page's bytes, or false when a character has no byte
// (such a text can never occur in a stored field).
bool toBytes(QStringView text, QByteArray &bytes)
{
    bytes.clear();
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t cp = text.at(i).unicode();
        if (QChar::isHighSurrogate(cp) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        const int b = AnsiCodec::byteFor(cp);
        if (b < 0)
            return false;
        bytes.append(static_cast<char>(b));
    }
    return true;
}

// The stored text of a field without the blanks and control characters at
// its ends, as a screen reads it. In the code page every byte up to 32 is
// the character of the same code, so trimming bytes trims the text.
std::string_view trimmedRaw(const RecordLayout &layout, const char *record, int field)
{
    const Field &f = layout.field(field);
    const QByteArrayView raw = FieldCodec::rawText(record + f.offset, f.capacity);
    const char *begin = raw.data();
    const char *end = begin + raw.size();
    while (begin < end && static_cast<unsigned char>(*begin) <= 32)
        ++begin;
    while (end > begin && static_cast<unsigned char>(end[-1]) <= 32)
        --end;
    return std::string_view(begin, static_cast<size_t>(end - begin));
}

} // namespace

RecordSearch::RecordSearch(const RecordLayout &layout, const QList<int> &fields)
    : m_layout(layout)
    , m_fields(fields)
{
    for (int field : fields)
        m_criteria.append(Criterion{field, QString(), QByteArray(), false, false});
}

bool RecordSearch::set(int field, const QString &text)
{
    for (Criterion &c : m_criteria) {
        if (c.field != field)
            continue;
        c.text = text;
        c.filled = !FieldCodec::trimmed(text).isEmpty();
        c.storable = c.filled && toBytes(text, c.folded);
        if (c.storable) {
            for (char &ch : c.folded)
                ch = foldByte(ch);
        } else {
            c.folded.clear();
        }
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
        if (!c.storable)
            return false;
        const std::string_view field = trimmedRaw(m_layout, record, c.field);
        if (static_cast<size_t>(c.folded.size()) > field.size())
            return false;
        for (size_t i = 0; i < field.size(); ++i)
            folded[i] = foldByte(field[i]);
        const std::string_view haystack(folded, field.size());
        if (haystack.find(std::string_view(c.folded.constData(), static_cast<size_t>(c.folded.size())))
            == std::string_view::npos)
            return false;
    }
    return true;
}
