#include "text/texthelpers.h"

#include <type_traits>

namespace Text {

namespace {

// The bounds of a text without the codes up to 32 at its ends, over any
// kind of character (QChar or a stored byte).
template<class Chars> Chars trimmedBounds(Chars text)
{
    const auto code = [&text](qsizetype i) {
        if constexpr (std::is_same_v<Chars, QStringView>)
            return unsigned(text.at(i).unicode());
        else
            return unsigned(static_cast<unsigned char>(text.at(i)));
    };
    qsizetype b = 0;
    qsizetype e = text.size();
    while (b < e && code(b) <= 32)
        ++b;
    while (e > b && code(e - 1) <= 32)
        --e;
    return text.sliced(b, e - b);
}

} // namespace

QStringView trimView(QStringView text)
{
    return trimmedBounds(text);
}

QString trim(QStringView text)
{
    return trimView(text).toString();
}

QByteArrayView trimBytes(QByteArrayView bytes)
{
    return trimmedBounds(bytes);
}

namespace {

// The text with the letters 'from' to 'from' + 25 (a to z, or A to Z) turned
// into the same letters from 'to'; every other character as it is.
QString shiftLetters(QStringView text, char16_t from, char16_t to)
{
    QString out = text.toString();
    for (QChar &c : out) {
        if (c.unicode() >= from && c.unicode() <= from + 25)
            c = QChar(char16_t(c.unicode() - from + to));
    }
    return out;
}

} // namespace

QString upperAZ(QStringView text)
{
    return shiftLetters(text, u'a', u'A');
}

QString lowerAZ(QStringView text)
{
    return shiftLetters(text, u'A', u'a');
}

QString leftPart(QStringView text, qsizetype k)
{
    if (k <= 0)
        return QString();
    return text.left(k).toString();
}

QString rightPart(QStringView text, qsizetype k)
{
    if (k <= 0)
        return QString();
    return text.right(k).toString();
}

bool allDigits(QStringView text)
{
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

QString yesNo(bool yes)
{
    return yes ? QStringLiteral("Sì") : QStringLiteral("No");
}

std::optional<bool> readYesNo(QStringView text)
{
    const QStringView t = trimView(text);
    if (t == u"Sì")
        return true;
    if (t == u"No")
        return false;
    return std::nullopt;
}

QStringView trimControls(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() < 32)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() < 32)
        --end;
    return text.sliced(begin, end - begin);
}

QString blankControls(QStringView text)
{
    QString out = text.toString();
    for (QChar &c : out) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    return out;
}

} // namespace Text
