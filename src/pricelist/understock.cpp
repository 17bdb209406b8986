#include "pricelist/understock.h"

#include "pricelist/pricelistlists.h"

#include "storage/pricelistlayout.h"
#include "storage/fieldcodec.h"
#include "text/amounts.h"
#include "text/texthelpers.h"

#include <optional>

namespace UnderStock {

namespace {

std::optional<double> number(const QString &text)
{
    if (Text::trim(text).isEmpty())
        return 0.0;
    return Amounts::parse(text);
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
    using namespace PriceListLayout;
    const RecordLayout &cards = layout();
    auto text = [&cards](const char *record, int field) {
        const Field &f = cards.field(field);
        return FieldCodec::read(record + f.offset, f.capacity);
    };
    qint64 position = 0;
    listRecords(listing, path, PriceListLists::lineFormat(), [&](const char *record) {
        ++position;
        const QString stock = text(record, Giacenza);
        const QString threshold = text(record, Sottoscorta);
        switch (of(stock, threshold)) {
        case Verdict::Listed:
            return Take::Keep;
        case Verdict::NotListed:
            return Take::Skip;
        case Verdict::Unreadable:
            break;
        }
        const bool stockUnreadable = !number(stock);
        listing.unreadable.append({position, text(record, Descrizione),
                                   cards.field(stockUnreadable ? Giacenza : Sottoscorta).name,
                                   stockUnreadable ? stock : threshold});
        return Take::Skip;
    }, createIfMissing);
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
