#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// Small text helpers shared by every screen.
namespace Text {

// Removes the characters of code 32 or less (blanks and control characters)
// at both ends. The one trim of the program: storing and reading a field,
// the settings file, amounts, dates and every screen text go through it.
QString trim(QStringView text);
// The same, as a view into the text (no copy), for code that reads many
// texts in a row.
QStringView trimView(QStringView text);
// The same over stored bytes in the code page: every byte up to 32 is the
// character of the same code there, so the trimmed bytes are the bytes of
// the trimmed text. Scans of an archive compare these without decoding.
QByteArrayView trimBytes(QByteArrayView bytes);

// Upper case of the letters a to z only; every other character, accented
// letters included, stays as it is ("rmù" → "RMù").
QString upperAZ(QStringView text);
// Lower case of the letters A to Z only.
QString lowerAZ(QStringView text);

// The first or the last k characters (the whole text when it is shorter;
// nothing for k of 0 or less).
QString leftPart(QStringView text, qsizetype k);
QString rightPart(QStringView text, qsizetype k);

// The text with every control character (NUL, line breaks, tabs and the
// like) replaced by a blank: a damaged record's bytes must never reach a
// text file the program writes.
QString blankControls(QStringView text);

// Removes the control characters (line breaks, tabs and the like, codes
// below 32) at both ends, keeping blanks: a text pasted into a search
// brings the line break it was copied with (a spreadsheet's cell, a line
// of a document), which the user does not see and never looks for.
QStringView trimControls(QStringView text);

// True when every character is one of "0" to "9"; the empty text counts.
bool allDigits(QStringView text);

// A yes/no flag as controls, records and settings hold it: "Sì" or "No".
QString yesNo(bool yes);
// The flag a text holds: true for "Sì", false for "No" (blanks at the ends
// aside, letters as they stand), nothing for any other text, which a
// caller leaves as it found it rather than guess.
std::optional<bool> readYesNo(QStringView text);

} // namespace Text
