#pragma once

#include "storage/customerlayout.h"
#include "storage/recordfile.h"
#include "support/recordbuilder.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <initializer_list>
#include <utility>

// A guest card from field texts by record name, stored as the card's save
// stores them.
inline QByteArray card(std::initializer_list<std::pair<const char *, QString>> fields,
                       std::source_location where = std::source_location::current())
{
    return buildRecord(CustomerLayout::layout(), fields, where);
}

// Appends cards to a register, creating it when missing.
inline void appendCards(const QString &path, const QList<QByteArray> &cards)
{
    RecordFile file(CustomerLayout::RecordSize);
    file.openOrCreate(path);
    for (const QByteArray &c : cards)
        file.append(c);
    file.close();
}
