/*
 * Converts between euro amount texts and doubles. parse checks a trimmed text by hand, rewrites
 * its comma as a dot, and reads it with std::from_chars; leadingPower helps only there, to tell an
 * overflowing value from an underflowing one. format writes a double back with at most 15
 * significant digits, switching to exponent form outside 1e-5 to 1e15. round, padTwoDecimals,
 * totalText and the two normalise functions chain parse and format into the texts fields and
 * totals show. No state is kept between calls.
 */
#include "text/amounts.h"

#include "text/texthelpers.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The power of ten of the first significant digit of a non-zero number
// written as digits[.digits][e±digits] ("250" → 2, "0.05" → -2, "5e-3" → -3),
// which tells a value too large for a double from one too small whatever the
// exponent alone says ("3...3e-2" with 400 digits is large). Exponents beyond
// a million count as a million.
long long leadingPower(const std::string &number)
{
    const std::size_t e = number.find('e');
    long long exponent = 0;
    if (e != std::string::npos) {
        // Only digits after the 'e' are summed, so the sign is skipped here; clamping at a million
        // keeps the long long from overflowing on huge exponents.
        for (std::size_t i = e + 1; i < number.size(); ++i) {
            if (number[i] >= '0' && number[i] <= '9')
                exponent = std::min(exponent * 10 + (number[i] - '0'), 1000000LL);
        }
        if (number.compare(e + 1, 1, "-") == 0)
            exponent = -exponent;
    }
    // With no 'e', e is npos and substr takes the whole text.
    const std::string mantissa = number.substr(0, e);
    // A mantissa with no point counts as having it at its end.
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_not_of('0');
    // "250": point 3, first 0, giving 3 - 0 - 1 = 2.
    if (first < point)
        return static_cast<long long>(point - first) - 1 + exponent;
    // "0.05": the first non-'0' is the point itself, so the search resumes after it and finds the
    // 5 at index 3, giving -(3 - 1) = -2.
    const std::size_t firstDecimal = mantissa.find_first_not_of('0', point + 1);
    return -static_cast<long long>(firstDecimal - point) + exponent;
}

} // namespace

namespace Amounts {

std::optional<double> parse(QStringView text)
{
    const QString t = Text::trim(text);
    qsizetype i = 0;
    const qsizetype n = t.size();

    bool negative = false;
    if (i < n && (t.at(i) == QLatin1Char('-') || t.at(i) == QLatin1Char('+'))) {
        negative = t.at(i) == QLatin1Char('-');
        ++i;
    }

    // The mantissa: digits, optionally "," and digits; at least one of them.
    std::string number;
    const qsizetype intStart = i;
    while (i < n && isDigit(t.at(i)))
        number += char(t.at(i++).unicode());
    const bool hasInt = i > intStart;
    bool hasComma = false;
    std::string decimals;
    if (i < n && t.at(i) == QLatin1Char(',')) {
        hasComma = true;
        ++i;
        while (i < n && isDigit(t.at(i)))
            decimals += char(t.at(i++).unicode());
    }
    // Neither integer digits nor a comma (a sign alone, or empty) is no number.
    if (!hasInt && !hasComma)
        return std::nullopt;
    // ",5" becomes "0.5"; "5," stays "5" since its decimals are empty.
    if (!hasInt)
        number = "0";
    if (!decimals.empty())
        number += '.' + decimals;

    // The exponent: "E" or "e", an optional sign, digits.
    bool negativeExponent = false;
    if (i < n && (t.at(i) == QLatin1Char('E') || t.at(i) == QLatin1Char('e'))) {
        ++i;
        std::string exponent;
        if (i < n && (t.at(i) == QLatin1Char('-') || t.at(i) == QLatin1Char('+'))) {
            negativeExponent = t.at(i) == QLatin1Char('-');
            exponent += negativeExponent ? '-' : '+';
            ++i;
        }
        const qsizetype expStart = i;
        while (i < n && isDigit(t.at(i)))
            exponent += char(t.at(i++).unicode());
        if (i == expStart)
            return std::nullopt;
        // The mantissa and exponent now form the dot-based text from_chars expects, e.g. "-1,5e+3"
        // gives "1.5e+3".
        number += 'e' + exponent;
    }
    // Any character left over, such as a dot or a second comma, rejects the whole text.
    if (i != n)
        return std::nullopt;

    double value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    // "1e400" has leading power 400 and is refused; "1e-400" has -400 and reads as zero.
    if (ec == std::errc::result_out_of_range) {
        // Too small to hold reads as zero; too large is no amount.
        if (leadingPower(number) > 0)
            return std::nullopt;
        value = 0;
    } else if (ec != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

QString format(double value)
{
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("0");

    // 15 significant digits: d.dddddddddddddde±x
    char buffer[64];
    // Fourteen digits after the point give 15 significant digits, rounded by to_chars.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, 14);
    const std::string sci(buffer, result.ptr);
    const std::size_t ePos = sci.find('e');
    // The point is dropped: "1.25000000000000e+01" gives digits "125000000000000" and exponent 1.
    std::string digits = sci.substr(0, 1) + sci.substr(2, ePos - 2);
    const int exponent = std::stoi(sci.substr(ePos + 1));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out;
    // 0.0000015 has exponent -6 and comes out "1,5E-6".
    if (exponent >= 15 || exponent < -5) {
        out = digits.substr(0, 1);
        if (digits.size() > 1)
            out += ',' + digits.substr(1);
        out += 'E' + std::to_string(exponent);
    } else if (exponent < 0) {
        // 0.05 has exponent -2: "0," plus one zero plus "5" gives "0,05".
        out = "0," + std::string(std::size_t(-exponent - 1), '0') + digits;
    } else {
        // 12.5 gives digits "125" and whole 2, so "12,5"; 300 gives "3" padded to "300".
        const std::size_t whole = std::size_t(exponent) + 1;
        if (digits.size() <= whole) {
            out = digits + std::string(whole - digits.size(), '0');
        } else {
            out = digits.substr(0, whole) + ',' + digits.substr(whole);
        }
    }
    if (value < 0)
        out.insert(out.begin(), '-');
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

double round(double value, int decimals)
{
    // Zero or negative decimals leave scale at 1, rounding to a whole number.
    double scale = 1;
    for (int k = 0; k < decimals; ++k)
        scale *= 10;
    // Adding 0.5 before floor sends halves upward, so -2.5 gives floor(-2) = -2.
    const double scaled = value * scale + 0.5;
    return std::floor(scaled) / scale;
}

QString padTwoDecimals(const QString &text)
{
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma < 0)
        return text + QStringLiteral(",00");
    // One character after the comma gets a single "0".
    if (text.size() - comma - 1 == 1)
        return text + QLatin1Char('0');
    return text;
}

QString totalText(double value)
{
    // Rounding first keeps at most two decimals: -19.999 gives -20, "-20", then "-20,00".
    return padTwoDecimals(format(round(value, 2)));
}

QString normaliseAmount(const QString &text, const QString &emptyGives, const QString &invalidGives)
{
    if (Text::trim(text).isEmpty())
        return emptyGives;
    const auto value = parse(text);
    if (!value)
        return invalidGives;
    // Four decimals are kept; padding only adds zeros when fewer than two remain.
    return padTwoDecimals(format(round(*value, 4)));
}

QString normaliseWhole(const QString &text, const QString &emptyGives, const QString &invalidGives)
{
    if (Text::trim(text).isEmpty())
        return emptyGives;
    const auto value = parse(text);
    if (!value)
        return invalidGives;
    return format(round(*value, 0));
}

std::optional<qsizetype> firstUnreadable(const QStringList &inputs)
{
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        // A blank input is skipped, since it stands for its caller's fallback rather than
        // unreadable text.
        if (!Text::trim(inputs.at(i)).isEmpty() && !parse(inputs.at(i)))
            return i;
    }
    return std::nullopt;
}

} // namespace Amounts
