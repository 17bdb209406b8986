/*
 * Turns a caller token into the place where a chosen price-list card goes, and copies the card's
 * description and price into a numbered line of a receipt or a customer account. Both copies find
 * the line's two edit fields by name. Each then blanks what the change makes out of date: the
 * receipt totals that ReceiptCalc names for a line input, or the account's total.
 */
#include "pricelist/pricelistpick.h"

#include "editor/recordeditor.h"
#include "receipts/receiptcalc.h"
#include "storage/pricelistlayout.h"
#include "storage/receiptlayout.h"
#include "storage/recordlayout.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

namespace PriceListPick {

namespace {

// Lines are numbered 1 to 30, both in tokens and in the copies.
constexpr int kLines = 30;

bool copyIntoLine(QWidget *screen, int line, const Record &card)
{
    if (!screen || line < 1 || line > kLines)
        return false;
    auto *description = screen->findChild<QLineEdit *>(lineName(u"txtDesc", line));
    auto *price = screen->findChild<QLineEdit *>(lineName(u"txtPrezzo", line));
    // A screen without the line's controls gets nothing copied and reports false.
    if (!description || !price)
        return false;
    // As stored in the price list: no normalisation of the amount.
    description->setText(card.text(PriceListLayout::Descrizione));
    price->setText(card.text(PriceListLayout::Prezzo));
    return true;
}

// Clears the named control whether it is an edit or a label; any other widget, or no widget, is
// left alone.
void empty(QWidget *screen, const QString &control)
{
    QWidget *widget = screen->findChild<QWidget *>(control);
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        edit->clear();
    else if (auto *label = qobject_cast<QLabel *>(widget))
        label->clear();
}

} // namespace

Destination of(const QString &token)
{
    if (token == u"servizi")
        return {Target::PriceListEditor, 0};
    // Exactly two digits are required: "ric_07" gives ReceiptLine 7 and "clienti_12" gives
    // AccountLine 12. "ric_7" does not match, and "ric_31" matches but falls outside 1 to 30; both
    // give the empty destination.
    static const QRegularExpression line(QStringLiteral("^(ric|clienti)_([0-9]{2})$"));
    const QRegularExpressionMatch m = line.match(token);
    if (!m.hasMatch())
        return {};
    const int n = m.captured(2).toInt();
    if (n < 1 || n > kLines)
        return {};
    return {m.captured(1) == u"ric" ? Target::ReceiptLine : Target::AccountLine, n};
}

bool intoReceiptLine(QWidget *receiptEditor, int line, const Record &card)
{
    if (!copyIntoLine(receiptEditor, line, card))
        return false;
    const RecordLayout &layout = ReceiptLayout::layout();
    const ReceiptCalc::Blanked blanked = ReceiptCalc::blankedBy(ReceiptCalc::Input::Line);
    if (blanked.lines)
        empty(receiptEditor, layout.field(ReceiptLayout::TotCorrispettivi).control);
    if (blanked.tax)
        empty(receiptEditor, layout.field(ReceiptLayout::TotTassa).control);
    if (blanked.due)
        empty(receiptEditor, layout.field(ReceiptLayout::Totale).control);
    // The line changed on the user's behalf: leaving the receipt unsaved
    // asks first, as after typing the line.
    if (auto *editor = qobject_cast<RecordEditor *>(receiptEditor)) {
        editor->markEdited(ReceiptLayout::Desc01 + line - 1);
        editor->markEdited(ReceiptLayout::Prezzo01 + line - 1);
    }
    return true;
}

bool intoAccountLine(QWidget *customerCard, int line, const Record &card)
{
    if (!copyIntoLine(customerCard, line, card))
        return false;
    // The account's total is not known again until it is computed.
    if (auto *total = customerCard->findChild<QLabel *>(QStringLiteral("txtTotale")))
        total->setText(QStringLiteral("---"));
    return true;
}

} // namespace PriceListPick
