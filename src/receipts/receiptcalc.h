#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The receipt calculation: from the texts of the line amounts, the advances,
// the tourist tax per day and the days to the three totals shown on the
// receipt (total of the lines, tourist tax total, amount due).
namespace ReceiptCalc {

struct Inputs
{
    QStringList lines;  // the line amounts, in line order (empty = 0)
    QString advances;   // empty is made "0,00" first
    QString taxPerDay;  // empty = 0
    QString days;       // empty = 0; parsed like an amount
};

struct Totals
{
    QString advances;   // the advances text to show: "0,00" when it was empty, else unchanged
    QString lines;      // total of the lines C = a1 + … + a30
    QString tax;        // tourist tax total X = T × G
    QString due;        // amount due D = C + X − A, from the unrounded C and X
};

// Computes the totals, each rounded on its own to two decimals with exactly
// two decimals shown. Any input that is not an amount gives "0,00" in all
// three totals (the advances are still filled in when empty); the editor
// asks unreadableInput() first and calculates nothing in that case.
Totals calculate(const Inputs &inputs);

// The three totals, in the order they are shown.
enum class Total { Lines, Tax, Due };

// The first total that a receipt field of 'capacity' characters cannot hold
// as computed: longer than the field, or written in a form that does not
// read back as the same amount (a power of ten). Storing such a total would
// keep a different figure; nothing when every total fits.
std::optional<Total> overflowingTotal(const Totals &totals, int capacity);

// The inputs of the calculation, each with the totals its typing empties
// until the next calculation.
enum class Input { Line, Advances, TaxPerDay, Days };

// An input whose text cannot be read as an amount ("12,,5", "1,2,3", "1.5").
struct Unreadable
{
    Input input;
    int line = 0; // 1 to 30 for a line amount
};
// The first such input, lines 1 to 30 first, then the advances, the tax per
// day and the days; nothing when every input can be read (empty ones count
// as zero).
std::optional<Unreadable> unreadableInput(const Inputs &inputs);

// Which totals a key pressed in an input empties.
struct Blanked
{
    bool lines = false;
    bool tax = false;
    bool due = false;
};
Blanked blankedBy(Input input);

} // namespace ReceiptCalc
