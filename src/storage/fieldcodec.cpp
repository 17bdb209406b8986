/*
 * Stores and reads short text fields made of a length byte and a fixed capacity of code-page
 * bytes. Writing trims, encodes, truncates to capacity and zero-fills the rest; reading clamps the
 * length byte, decodes and trims.
 */
#include "storage/fieldcodec.h"

#include "storage/ansicodec.h"
#include "text/texthelpers.h"

#include <cstring>

namespace FieldCodec {

QStringView trimmed(QStringView text)
{
    return Text::trimView(text);
}

QByteArray storedBytes(QStringView text, int capacity)
{
    QByteArray bytes = AnsiCodec::encode(trimmed(text));
    if (bytes.size() > capacity)
        bytes.truncate(capacity);
    return bytes;
}

void write(char *field, int capacity, QStringView text)
{
    const QByteArray bytes = storedBytes(text, capacity);
    // The length must fit one byte, so capacity cannot exceed 255; the layouts use at most 250.
    field[0] = static_cast<char>(bytes.size());
    std::memcpy(field + 1, bytes.constData(), static_cast<size_t>(bytes.size()));
    // Zero-filling clears bytes left from a longer earlier text.
    std::memset(field + 1 + bytes.size(), 0, static_cast<size_t>(capacity - bytes.size()));
}

QByteArrayView rawText(const char *field, int capacity)
{
    int length = static_cast<unsigned char>(field[0]);
    // A length byte of 200 in a 50-byte field reads 50 bytes.
    if (length > capacity)
        length = capacity;
    return QByteArrayView(field + 1, length);
}

QByteArrayView trimmed(QByteArrayView bytes)
{
    return Text::trimBytes(bytes);
}

QByteArrayView trimmedRawText(const char *field, int capacity)
{
    return Text::trimBytes(rawText(field, capacity));
}

QString read(const char *field, int capacity)
{
    const QString text = AnsiCodec::decode(rawText(field, capacity));
    const QStringView t = trimmed(text);
    // When trimming removed nothing, the decoded string is returned without a copy.
    return t.size() == text.size() ? text : t.toString();
}

} // namespace FieldCodec
