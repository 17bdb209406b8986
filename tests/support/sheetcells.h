#pragma once

#include <QByteArray>

// Cells of a spreadsheet export as the file must hold them, written out by
// hand: a text cell carries the text format for spreadsheet programs, a
// number cell (an amount or a count) does not, and a heading is a bold text
// cell with its width.
inline QByteArray textCell(const QByteArray &value)
{
    return "<td style=\"text-align: left; mso-number-format:\\@;\" sdnum=\"1040;0;@\">" + value + "</td>";
}

inline QByteArray numberCell(const QByteArray &value)
{
    return "<td style=\"text-align: left;\">" + value + "</td>";
}

inline QByteArray headingCell(int width, const QByteArray &value)
{
    return "<td style=\"text-align: left; font-weight: bold; mso-number-format:\\@;\" sdnum=\"1040;0;@\" width="
        + QByteArray::number(width) + ">" + value + "</td>";
}
