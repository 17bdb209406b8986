/*
 * Turns theme colours into style-sheet text and paints the launcher's vertical gradient, light
 * blue to white.
 */
#include "base/theme.h"

#include <QPainter>

namespace Theme {

QString css(const QColor &color)
{
    return color.name(QColor::HexRgb);
}

QLinearGradient background(const QRect &area)
{
    // The gradient runs from this area's top edge to its bottom edge, so it fits only the area it
    // was built for.
    QLinearGradient fill(QPointF(area.left(), area.top()), QPointF(area.left(), area.top() + area.height()));
    fill.setColorAt(0, QColor(0x64, 0xB5, 0xF6));
    fill.setColorAt(1, Qt::white);
    return fill;
}

void paintBackground(QPainter &painter, const QRect &area)
{
    painter.fillRect(area, background(area));
}

} // namespace Theme
