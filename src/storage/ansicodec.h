#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// The ANSI code page of the stored files: Windows-1252, one byte per
// character. A character with no place in it becomes a similar letter where
// one exists ("ā" → "a", "ł" → "l"), otherwise "?".
namespace AnsiCodec {

// Calls 'f' with each code point of a text, a surrogate pair being one.
template<class F> void forEachCodePoint(QStringView text, F &&f)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t cp = text.at(i).unicode();
        if (QChar::isHighSurrogate(cp) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        f(cp);
    }
}

QByteArray encode(QStringView text);
QString decode(QByteArrayView bytes);

// The character of one stored byte, as decode() gives it.
char16_t charOf(unsigned char byte);

// The bytes of a text whose every character has its own byte in the code
// page; nothing when one has none (such a text never occurs in a stored
// field).
std::optional<QByteArray> encodeExactly(QStringView text);

// The Windows-1252 byte of a character, or -1 when it has none.
int byteFor(char32_t codePoint);

} // namespace AnsiCodec
