#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// A short text field of capacity N: one length byte L, then N bytes of which
// the first L hold the text in the ANSI code page.
namespace FieldCodec {

// Removes every character up to and including the blank (codes 0 to 32) at
// both ends, as storing and reading a field do: the program's one trim,
// Text::trimView.
QStringView trimmed(QStringView text);
// The same on stored bytes (Text::trimBytes): in the code page every byte
// up to 32 is the character of the same code.
QByteArrayView trimmed(QByteArrayView bytes);

// The bytes a screen text is stored as: trimmed, converted, cut to capacity.
QByteArray storedBytes(QStringView text, int capacity);

// Writes a field at 'field' (capacity + 1 bytes). Bytes after the text are
// set to zero.
void write(char *field, int capacity, QStringView text);

// The text bytes of a field. A length byte beyond the capacity (a damaged
// record) reads as the capacity.
QByteArrayView rawText(const char *field, int capacity);

// The text bytes of a field without the blanks and control characters at its
// ends: in the code page every byte up to 32 is the character of the same
// code, so these are the bytes of the text a screen reads.
QByteArrayView trimmedRawText(const char *field, int capacity);

// The screen text of a field: converted back and trimmed.
QString read(const char *field, int capacity);

} // namespace FieldCodec
