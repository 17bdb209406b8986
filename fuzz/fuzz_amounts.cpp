// Amount and whole-number texts from arbitrary input. The parser accepts
// exactly the amount grammar (sign, digits, decimal comma, exponent) and
// reads the value the C library reads from the same digits; the forms a
// field gets on leaving it are valid amounts that stay as they are when the
// field is left again.

#include "fuzzsupport.h"

#include "text/amounts.h"
#include "text/texthelpers.h"

#include <QRegularExpression>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace {

const QRegularExpression &grammar()
{
    static const QRegularExpression re(QStringLiteral("^[+-]?(?:[0-9]+(?:,[0-9]*)?|,[0-9]*)(?:[eE][+-]?[0-9]+)?$"));
    return re;
}

const QRegularExpression &fieldAmount()
{
    static const QRegularExpression re(QStringLiteral("^-?[0-9]+,[0-9]{2,4}$"));
    return re;
}

// The value the C library reads from the same text with a decimal point.
double referenceValue(const QString &text, bool *outOfRange)
{
    QByteArray c = text.toLatin1();
    c.replace(',', '.');
    const qsizetype point = c.indexOf('.');
    if (point >= 0 && (point == 0 || c.at(point - 1) == '+' || c.at(point - 1) == '-'))
        c.insert(point, '0');
    errno = 0;
    const double value = std::strtod(c.constData(), nullptr);
    *outOfRange = errno == ERANGE;
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QString text = FuzzSupport::textOf(QByteArray(reinterpret_cast<const char *>(data) + 1, qsizetype(size) - 1), data[0]);
    const QString t = Text::trim(text);

    const std::optional<double> value = Amounts::parse(text);
    const bool inGrammar = !t.isEmpty() && grammar().match(t).hasMatch();
    if (!inGrammar) {
        FUZZ_REQUIRE(!value, t);
    } else {
        bool outOfRange = false;
        const double reference = referenceValue(t, &outOfRange);
        if (std::isinf(reference)) {
            FUZZ_REQUIRE(!value, t); // too large for a double: no amount
        } else {
            FUZZ_REQUIRE(value.has_value(), t);
            FUZZ_REQUIRE(*value == reference || (outOfRange && std::fabs(reference) < DBL_MIN && *value == 0), t);
        }
    }

    const QString amount = Amounts::normaliseAmount(text, QStringLiteral("E"), QStringLiteral("I"));
    const QString whole = Amounts::normaliseWhole(text, QStringLiteral("E"), QStringLiteral("I"));
    if (t.isEmpty()) {
        FUZZ_REQUIRE(amount == u"E" && whole == u"E", t);
        return 0;
    }
    if (!value) {
        FUZZ_REQUIRE(amount == u"I" && whole == u"I", t);
        return 0;
    }

    // Amounts as a hotel writes them; exponent forms start at 10^15.
    if (std::fabs(*value) >= 1e14)
        return 0;
    FUZZ_REQUIRE(fieldAmount().match(amount).hasMatch(), t + QStringLiteral(" -> ") + amount);
    FUZZ_REQUIRE(Amounts::normaliseAmount(amount, QString()) == amount, t + QStringLiteral(" -> ") + amount);
    FUZZ_REQUIRE(std::fabs(*Amounts::parse(amount) - *value) <= 0.00005 + std::fabs(*value) * 1e-14, t + QStringLiteral(" -> ") + amount);

    static const QRegularExpression wholeForm(QStringLiteral("^-?[0-9]+$"));
    FUZZ_REQUIRE(wholeForm.match(whole).hasMatch(), t + QStringLiteral(" -> ") + whole);
    FUZZ_REQUIRE(Amounts::normaliseWhole(whole, QString(), QString()) == whole, t + QStringLiteral(" -> ") + whole);

    static const QRegularExpression total(QStringLiteral("^-?[0-9]+,[0-9]{2}$"));
    const QString shown = Amounts::totalText(*value);
    FUZZ_REQUIRE(total.match(shown).hasMatch(), t + QStringLiteral(" -> ") + shown);
    FUZZ_REQUIRE(std::fabs(*Amounts::parse(shown) - *value) <= 0.005 + std::fabs(*value) * 1e-14, t + QStringLiteral(" -> ") + shown);
    return 0;
}
