#include "pricelist/understock.h"

#include "pricelist/pricelistlists.h"

#include "storage/pricelistlayout.h"
#include "storage/fieldcodec.h"
#include "text/amounts.h"
#include "text/texthelpers.h"

#include <atomic>
#include <cstring>
#include <optional>

namespace UnderStock {

namespace {

std::optional<double> number(const QString &text)
{
    if (Text::trim(text).isEmpty())
        return 0.0;
    return Amounts::parse(text);
}

// A stock or threshold as stored, when it is a plain whole number (an
// optional minus and digits, or nothing, which reads 0): read straight from
// the bytes. Nothing for any other text, which the general reading decides.
std::optional<qint64> plainWhole(QByteArrayView stored)
{
    const QByteArrayView text = Text::trimBytes(stored);
    const bool negative = text.startsWith('-');
    const QByteArrayView digits = negative ? text.sliced(1) : text;
    if (digits.size() > 18 || (negative && digits.isEmpty()))
        return std::nullopt;
    qint64 value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

QString text(const char *record, int field)
{
    const Field &f = PriceListLayout::layout().field(field);
    return FieldCodec::read(record + f.offset, f.capacity);
}

Verdict verdictOf(const char *record)
{
    using namespace PriceListLayout;
    // The two figures are copied out of the card before anything is made of
    // them: a card may be read where it lies in a mapped file, and a failed
    // read there stops the test at any byte (MappedRecords).
    const Field &stockField = layout().field(Giacenza);
    const Field &thresholdField = layout().field(Sottoscorta);
    char stored[2][256];
    std::memcpy(stored[0], record + stockField.offset, static_cast<size_t>(stockField.capacity) + 1);
    std::memcpy(stored[1], record + thresholdField.offset, static_cast<size_t>(thresholdField.capacity) + 1);
    const std::optional<qint64> stock = plainWhole(FieldCodec::trimmedRawText(stored[0], stockField.capacity));
    const std::optional<qint64> threshold = plainWhole(FieldCodec::trimmedRawText(stored[1], thresholdField.capacity));
    if (stock && threshold)
        return *stock <= *threshold ? Verdict::Listed : Verdict::NotListed;
    return of(FieldCodec::read(stored[0], stockField.capacity), FieldCodec::read(stored[1], thresholdField.capacity));
}

// The cards in file order, naming those whose figures cannot be read.
void listNamingUnreadable(Listing &listing, const QString &path, bool createIfMissing)
{
    using namespace PriceListLayout;
    qint64 position = 0;
    listRecords(listing, path, PriceListLists::lineFormat(), [&](const char *record) {
        ++position;
        switch (verdictOf(record)) {
        case Verdict::Listed:
            return Take::Keep;
        case Verdict::NotListed:
            return Take::Skip;
        case Verdict::Unreadable:
            break;
        }
        const QString stock = text(record, Giacenza);
        const bool stockUnreadable = !number(stock);
        listing.unreadable.append({position, text(record, Descrizione),
                                   layout().field(stockUnreadable ? Giacenza : Sottoscorta).name,
                                   stockUnreadable ? stock : text(record, Sottoscorta)});
        return Take::Skip;
    }, createIfMissing);
}

} // namespace

Verdict of(const QString &stock, const QString &threshold)
{
    const std::optional<double> s = number(stock);
    const std::optional<double> t = number(threshold);
    if (!s || !t)
        return Verdict::Unreadable;
    return *s <= *t ? Verdict::Listed : Verdict::NotListed;
}

void list(Listing &listing, const QString &path, bool createIfMissing)
{
    // Each card is judged from its own bytes, so a large price list is read
    // in two halves at once, as a search is. A card whose figures cannot be
    // read is rare (a damaged or hand-made file): then the list is made
    // again in one pass that names it.
    std::atomic<bool> unreadable = false;
    const qsizetype before = listing.lines.size();
    listMatching(listing, path, PriceListLists::lineFormat(), [&unreadable](const char *record) {
        const Verdict verdict = verdictOf(record);
        if (verdict == Verdict::Unreadable)
            unreadable = true;
        return verdict == Verdict::Listed;
    }, createIfMissing);
    if (!unreadable)
        return;
    listing.lines.resize(before);
    listing.positions.resize(before);
    listNamingUnreadable(listing, path, createIfMissing);
}

QString unreadableMessage(const QList<Unreadable> &cards)
{
    if (cards.isEmpty())
        return QString();
    QString text = QStringLiteral("Attenzione: le seguenti schede non compaiono nell'elenco perché la giacenza o "
                                  "l'avviso sottoscorta non sono numeri validi:\n");
    for (const Unreadable &card : cards) {
        const QString what = card.field == u"Giacenza" ? QStringLiteral("giacenza") : QStringLiteral("avviso sottoscorta");
        text += QStringLiteral("\nscheda n. %1 (%2): %3 \"%4\"").arg(card.position).arg(card.description, what, card.text);
    }
    return text;
}

} // namespace UnderStock
