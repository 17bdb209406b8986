#pragma once

#include "storage/recordlayout.h"

#include <QByteArray>
#include <QString>
#include <QTest>

#include <initializer_list>
#include <source_location>
#include <utility>

// A record of any layout for a fixture, its fields given by record name and
// stored as a screen's save stores them (trimmed, converted to the code
// page, cut to the capacity). A name the layout does not have fails the
// running test, so a misspelt field never passes as an empty one.
//
//     const QByteArray card = RecordBuilder(CustomerLayout::layout())
//         .set(u"Cognome", "Rossi").set(u"Segnala", "Sì").setLine(u"Prezzo", 3, "12,50").bytes();
class RecordBuilder
{
public:
    explicit RecordBuilder(const RecordLayout &layout)
        : m_record(layout)
    {
    }

    RecordBuilder &set(QStringView name, const QString &text,
                       std::source_location where = std::source_location::current())
    {
        const int field = m_record.layout().indexOf(name);
        if (field < 0)
            unknown(name.toString(), where);
        else
            m_record.setText(field, text);
        return *this;
    }

    // Line 'line' of a numbered group: (u"Prezzo", 3) is Prezzo03.
    RecordBuilder &setLine(QStringView prefix, int line, const QString &text,
                           std::source_location where = std::source_location::current())
    {
        return set(lineName(prefix, line), text, where);
    }

    // The length byte of a field as a damaged record may hold it (beyond the
    // capacity, say); the text bytes stay as they are.
    RecordBuilder &setStoredLength(QStringView name, int length,
                                   std::source_location where = std::source_location::current())
    {
        const int field = m_record.layout().indexOf(name);
        if (field < 0)
            unknown(name.toString(), where);
        else
            m_record.data()[m_record.layout().field(field).offset] = static_cast<char>(length);
        return *this;
    }

    const Record &record() const { return m_record; }
    QByteArray bytes() const { return m_record.bytes(); }

private:
    void unknown(const QString &name, const std::source_location &where) const
    {
        QTest::qFail(qPrintable(QStringLiteral("the %1 record has no field \"%2\"").arg(m_record.layout().kind(), name)),
                     where.file_name(), static_cast<int>(where.line()));
    }

    Record m_record;
};

// The bytes of a record of any layout from field texts by record name.
inline QByteArray buildRecord(const RecordLayout &layout, std::initializer_list<std::pair<const char *, QString>> fields,
                              std::source_location where = std::source_location::current())
{
    RecordBuilder builder(layout);
    for (const auto &[name, text] : fields)
        builder.set(QString::fromLatin1(name), text, where);
    return builder.bytes();
}
