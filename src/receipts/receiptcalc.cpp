/*
 * Turns the texts typed in the receipt editor into the three totals and tells which input cannot
 * be read or which total does not fit its field. calculate() reads every amount, treating empty
 * inputs as zero, and gives "0,00" totals when any input fails. unreadableInput() finds the first
 * unreadable input. blankedBy() tells which totals typing in an input invalidates.
 */
#include "receipts/receiptcalc.h"

#include "text/amounts.h"
#include "text/texthelpers.h"

#include <optional>

namespace {

const QString kZero = QStringLiteral("0,00");

// An input's value: 0 when empty, nothing when it is not an amount.
std::optional<double> valueOf(const QString &text)
{
    // Blank means zero, so a receipt with unused lines still calculates.
    if (Text::trim(text).isEmpty())
        return 0.0;
    return Amounts::parse(text);
}

} // namespace

namespace ReceiptCalc {

Totals calculate(const Inputs &inputs)
{
    Totals totals;
    // The advances are filled in before parsing, so the shown text and the value used agree.
    totals.advances = Text::trim(inputs.advances).isEmpty() ? kZero : inputs.advances;
    totals.lines = totals.tax = totals.due = kZero;

    // The lines are added in line order in extended precision, then held as
    // a double.
    long double sum = 0;
    for (const QString &line : inputs.lines) {
        const auto a = valueOf(line);
        // Returns at the first bad line, so all three totals stay "0,00".
        if (!a)
            return totals;
        sum += *a;
    }
    const auto advances = valueOf(totals.advances);
    const auto taxPerDay = valueOf(inputs.taxPerDay);
    const auto days = valueOf(inputs.days);
    if (!advances || !taxPerDay || !days)
        return totals;

    const double c = static_cast<double>(sum);
    const double x = *taxPerDay * *days;
    const double d = c + x - *advances;
    totals.lines = Amounts::totalText(c);
    totals.tax = Amounts::totalText(x);
    totals.due = Amounts::totalText(d);
    return totals;
}

std::optional<Total> overflowingTotal(const Totals &totals, int capacity)
{
    const QString *texts[] = {&totals.lines, &totals.tax, &totals.due};
    for (int i = 0; i < 3; ++i) {
        const QString &text = *texts[i];
        // A total that does not parse back is reported too, as storing it would change the figure.
        // The index order matches the Total enum.
        if (text.size() > capacity || !Amounts::parse(text))
            return Total(i);
    }
    return std::nullopt;
}

std::optional<Unreadable> unreadableInput(const Inputs &inputs)
{
    const QStringList texts = inputs.lines + QStringList{inputs.advances, inputs.taxPerDay, inputs.days};
    const std::optional<qsizetype> index = Amounts::firstUnreadable(texts);
    if (!index)
        return std::nullopt;
    const qsizetype lines = inputs.lines.size();
    if (*index < lines)
        return Unreadable{Input::Line, int(*index) + 1};
    static const Input others[] = {Input::Advances, Input::TaxPerDay, Input::Days};
    return Unreadable{others[*index - lines]};
}

Blanked blankedBy(Input input)
{
    switch (input) {
    case Input::Line:
        // A line changes the line total and the amount due, but not the tax.
        return {true, false, true};
    case Input::Advances:
        return {false, false, true};
    case Input::TaxPerDay:
    case Input::Days:
        return {false, true, true};
    }
    // Reached only for a value outside the enum, and then nothing is blanked.
    return {};
}

} // namespace ReceiptCalc
