#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringView>

#include <vector>

// What a field holds, as every screen, list and export treats it. Every
// field is stored as text (amounts as decimal-comma text, flags as "Sì" or
// "No"); the kind says which text, and so how a screen lets it be typed.
enum class FieldKind {
    Text,          // free text, any key
    UpperCaseCode, // tax code, IBAN, province: trimmed and upper-cased after every key
    Email,         // an e-mail address: trimmed after every key
    Digits,        // VAT or card number: digits only, kept as typed (leading zeros too)
    Amount,        // euro amount, decimal-comma text ("12,50"), or empty
    WholeNumber,   // a count of days or pieces (stock may fall below zero), typed as digits
    Date,          // a date typed as "dd/mm/yyyy", not checked by the record
    YesNo,         // "Sì" or "No", shown as a check box
    HiddenCode,    // a code carried with the record in a hidden label, never shown
    Attachment,    // an attached file's path or description, in a hidden label
};

// One row of a record layout: the field's name in the record, its capacity
// in characters, the screen control its text is shown in and its kind.
// A row with 'lines' > 0 stands for that many numbered fields one after
// another, a line group: name and control are then prefixes completed by
// the two-digit line number ({"Desc", 55, "txtDesc", Text, 30} gives Desc01
// in txtDesc01 up to Desc30 in txtDesc30).
struct FieldSpec
{
    QString name;
    int capacity = 0;
    QString control;
    FieldKind kind = FieldKind::Text;
    int lines = 0;
};

struct Field
{
    QString name;
    int capacity = 0;
    int offset = 0; // of the length byte, from the start of the record
    QString control;
    FieldKind kind = FieldKind::Text;
    int group = -1; // index of its line group, -1 for a field of its own
    int line = 0;   // 1-based line number within the group, 0 for a field of its own
};

// Numbered fields of one kind that repeat per line of a record: the thirty
// descriptions of a receipt, the three attached files of a card. Line n is
// the field at first + n - 1.
struct LineGroup
{
    QString prefix;        // the field name before the line number: "Desc"
    QString controlPrefix; // the control name before the line number: "txtDesc"
    int first = 0;         // index of the field of line 1
    int count = 0;
    FieldKind kind = FieldKind::Text;

    int field(int line) const { return first + line - 1; }
};

// A numbered name: the prefix followed by the line number in two digits
// ("txtPrezzo", 7 gives "txtPrezzo07").
QString lineName(QStringView prefix, int line);

// The fixed layout of one kind of record: its fields one after another,
// each a length byte and 'capacity' bytes, with no padding. The layout is
// the only place a record's field list is written; the codec, the screen
// mapping, the command-line tool and the exports all follow it.
class RecordLayout
{
public:
    // Throws std::logic_error for a capacity outside 1 to 255 or a field or
    // control name given twice.
    RecordLayout(QString kind, const std::vector<FieldSpec> &fields);

    const QString &kind() const { return m_kind; }
    int recordSize() const { return m_recordSize; }
    int fieldCount() const { return static_cast<int>(m_fields.size()); }
    const Field &field(int index) const { return m_fields[static_cast<size_t>(index)]; }
    const std::vector<Field> &fields() const { return m_fields; }

    // The index of a field by its record name or its control name; -1 if none.
    int indexOf(QStringView name) const;
    int indexOfControl(QStringView control) const;

    const std::vector<LineGroup> &lineGroups() const { return m_groups; }
    // The line group of a field-name prefix ("Prezzo"); nullptr if none.
    const LineGroup *lineGroup(QStringView prefix) const;
    // The index of line 'line' of a group ("Prezzo", 7 gives Prezzo07's);
    // -1 when there is no such group or line.
    int lineField(QStringView prefix, int line) const;

private:
    QString m_kind;
    std::vector<Field> m_fields;
    std::vector<LineGroup> m_groups;
    QHash<QString, int> m_byName;
    QHash<QString, int> m_byControl;
    int m_recordSize = 0;
};

// A record buffer of one layout: the bytes as they are stored, with the
// conversions between each field and its screen text.
class Record
{
public:
    explicit Record(const RecordLayout &layout);
    Record(const RecordLayout &layout, QByteArray bytes);

    const RecordLayout &layout() const { return *m_layout; }
    const QByteArray &bytes() const { return m_bytes; }
    char *data() { return m_bytes.data(); }

    // The screen text of a field (converted and trimmed).
    QString text(int field) const;
    QString text(QStringView name) const;
    // Stores a screen text (trimmed, converted, cut to the capacity).
    void setText(int field, QStringView text);
    void setText(QStringView name, QStringView text);
    // The stored text bytes of a field, length clamped to the capacity.
    QByteArrayView raw(int field) const;
    // The field's length byte as stored, which may exceed the capacity in a
    // damaged record.
    int storedLength(int field) const;

private:
    const RecordLayout *m_layout;
    QByteArray m_bytes;
};
