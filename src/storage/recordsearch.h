#pragma once

#include "storage/recordlayout.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A search of a record file by pieces of text typed into some of its fields,
// as every search screen makes it (receipts, customers, price list).
//
// A criterion counts when its text, trimmed, is not empty; its text is then
// matched exactly as typed, blanks included (a line break or tab pasted at
// its ends aside), with the letters A to Z lowered on both sides, anywhere
// inside the field's stored text. A record is found
// when every counted criterion matches; a criterion of blanks neither counts
// nor matches, so it never stands in for a real one. With no criterion
// counted every record is found.
//
//     RecordSearch search(ReceiptLayout::layout(), {ReceiptLayout::NumRic, ...});
//     search.set(ReceiptLayout::Cliente, QStringLiteral("ross"));
//     while (scan.next()) if (search.matches(scan.data())) ...
class RecordSearch
{
public:
    RecordSearch(const RecordLayout &layout, const QList<int> &fields);
    // The fields by their names in the layout; throws std::logic_error for a
    // name the layout does not have.
    RecordSearch(const RecordLayout &layout, const QStringList &fieldNames);

    const RecordLayout &layout() const { return m_layout; }

    // Sets the text for one of the searched fields; false for any other field.
    bool set(int field, const QString &text);
    bool set(QStringView fieldName, const QString &text);
    QString text(int field) const;
    const QList<int> &fields() const { return m_fields; }

    // The number of criteria whose trimmed text is not empty.
    int filledCount() const { return m_filled; }

    // Tests a record, its bytes as stored. Fields are compared byte by byte:
    // in the files' code page each character is one byte and only A to Z are
    // folded.
    bool matches(const char *record) const;

private:
    struct Criterion
    {
        int field = -1;
        QString text;
        QByteArray folded;  // the text's bytes with A to Z lowered
        bool filled = false;   // not empty once trimmed
        bool storable = false; // every character has a byte in the code page
    };

    const RecordLayout &m_layout;
    QList<int> m_fields;
    QList<Criterion> m_criteria;
    int m_filled = 0;
};
