#pragma once

#include "storage/pricelistlayout.h"
#include "support/filebytes.h"
#include "support/recordbuilder.h"

#include <QByteArray>
#include <QPair>
#include <QString>

#include <initializer_list>

// Price-list cards for fixtures, each given by its record fields, written
// one after another into a new Magazzino.pro.
using CardFields = std::initializer_list<QPair<const char *, QString>>;

inline QByteArray card(CardFields fields)
{
    RecordBuilder builder(PriceListLayout::layout());
    for (const auto &[name, text] : fields)
        builder.set(QString::fromLatin1(name), text);
    return builder.bytes();
}

inline bool writePriceList(const QString &path, std::initializer_list<QByteArray> cards)
{
    QByteArray bytes;
    for (const QByteArray &c : cards)
        bytes += c;
    return writeFileBytes(path, bytes);
}
