/*
 * Turns FieldSpec rows into a RecordLayout of packed fields, and implements Record, a byte buffer
 * read and written through that layout. The constructor walks the rows in order and expands each
 * line group into numbered fields. It gives every field its offset and indexes it by name and by
 * control; the record size is the final offset. Record keeps a pointer to its layout, which must
 * outlive it, and converts each field through FieldCodec at the layout's offsets.
 */
#include "storage/recordlayout.h"

#include "storage/fieldcodec.h"

#include <stdexcept>

QString lineName(QStringView prefix, int line)
{
    // The number is padded to at least two digits, so 7 gives "07". 100 would give three digits,
    // and groups are capped at 99 lines.
    return prefix.toString() + QStringLiteral("%1").arg(line, 2, 10, QLatin1Char('0'));
}

RecordLayout::RecordLayout(QString kind, const std::vector<FieldSpec> &fields)
    : m_kind(std::move(kind))
{
    int offset = 0;
    auto add = [&](const QString &name, const FieldSpec &spec, const QString &control, int group, int line) {
        // The length is stored in one byte, so 255 is the largest capacity.
        if (spec.capacity < 1 || spec.capacity > 255)
            throw std::logic_error("field capacity out of range");
        const int index = static_cast<int>(m_fields.size());
        // Names are checked after line expansion, so a plain field "Desc01" beside a group "Desc"
        // is refused as well.
        if (m_byName.contains(name))
            throw std::logic_error("field name given twice");
        m_byName.insert(name, index);
        if (!control.isEmpty()) {
            if (m_byControl.contains(control))
                throw std::logic_error("control name given twice");
            m_byControl.insert(control, index);
        }
        m_fields.push_back(Field{name, spec.capacity, offset, control, spec.kind, group, line});
        // Each field takes its length byte plus its capacity. NumRic (30) fills bytes 0 to 30, so
        // Data's length byte is at 31.
        offset += spec.capacity + 1;
    };
    for (const FieldSpec &spec : fields) {
        if (spec.lines <= 0) {
            add(spec.name, spec, spec.control, -1, 0);
            continue;
        }
        if (spec.lines > 99 || lineGroup(spec.name))
            throw std::logic_error("line group out of range or given twice");
        const int group = static_cast<int>(m_groups.size());
        // first is the field count before the group's lines are added. The lines are therefore
        // contiguous, and line n is first + n − 1.
        m_groups.push_back(LineGroup{spec.name, spec.control, fieldCount(), spec.lines, spec.kind});
        for (int line = 1; line <= spec.lines; ++line)
            add(lineName(spec.name, line), spec, spec.control.isEmpty() ? QString() : lineName(spec.control, line), group,
                line);
    }
    m_recordSize = offset;
}

int RecordLayout::indexOf(QStringView name) const
{
    return m_byName.value(name.toString(), -1);
}

int RecordLayout::indexOfControl(QStringView control) const
{
    return m_byControl.value(control.toString(), -1);
}

const LineGroup *RecordLayout::lineGroup(QStringView prefix) const
{
    for (const LineGroup &group : m_groups) {
        if (group.prefix == prefix)
            return &group;
    }
    return nullptr;
}

int RecordLayout::lineField(QStringView prefix, int line) const
{
    const LineGroup *group = lineGroup(prefix);
    return group && line >= 1 && line <= group->count ? group->field(line) : -1;
}

Record::Record(const RecordLayout &layout)
    : m_layout(&layout)
    , m_bytes(layout.recordSize(), '\0')
{
}

Record::Record(const RecordLayout &layout, QByteArray bytes)
    : m_layout(&layout)
    , m_bytes(std::move(bytes))
{
    // Resizing pads a short buffer with zero bytes, which read as empty fields, and cuts a long
    // one. Every field offset then lies inside the buffer.
    m_bytes.resize(layout.recordSize(), '\0');
}

QString Record::text(int field) const
{
    const Field &f = m_layout->field(field);
    return FieldCodec::read(m_bytes.constData() + f.offset, f.capacity);
}

QString Record::text(QStringView name) const
{
    const int index = m_layout->indexOf(name);
    // An unknown name reads as an empty string, and setText ignores it, rather than throwing.
    return index < 0 ? QString() : text(index);
}

void Record::setText(int field, QStringView text)
{
    const Field &f = m_layout->field(field);
    FieldCodec::write(m_bytes.data() + f.offset, f.capacity, text);
}

void Record::setText(QStringView name, QStringView text)
{
    const int index = m_layout->indexOf(name);
    if (index >= 0)
        setText(index, text);
}

QByteArrayView Record::raw(int field) const
{
    const Field &f = m_layout->field(field);
    return FieldCodec::rawText(m_bytes.constData() + f.offset, f.capacity);
}

int Record::storedLength(int field) const
{
    return static_cast<unsigned char>(m_bytes.at(m_layout->field(field).offset));
}
