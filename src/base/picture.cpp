/*
 * Provides the clickable picture label and draws the program's pictures onto pixmaps with
 * QPainter. Every picture except product() starts from a transparent pixmap, so only what is drawn
 * shows, and each shape is sized from the dimensions passed in, so one routine serves any size.
 * captionWidth measures with the same font caption draws with.
 */
#include "base/picture.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

Picture::Picture(const QString &name, const QPixmap &pixmap, bool clickable, QWidget *parent)
    : QLabel(parent)
    , m_clickable(clickable)
{
    setObjectName(name);
    setPixmap(pixmap);
    // The device-independent size keeps a high-resolution pixmap from making the label larger than
    // the picture it shows.
    setFixedSize(pixmap.deviceIndependentSize().toSize());
    if (clickable)
        setCursor(Qt::PointingHandCursor);
}

void Picture::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // A click counts only when the release falls inside the control, so pressing and dragging off
    // cancels it.
    if (m_clickable && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

namespace Pictures {

namespace {
QPixmap transparent(int width, int height)
{
    QPixmap pixmap(width, height);
    // A new QPixmap's content is undefined, so it is cleared before drawing.
    pixmap.fill(Qt::transparent);
    return pixmap;
}
} // namespace

QPixmap badge(const QString &symbol, const QColor &color, int size)
{
    QPixmap pixmap = transparent(size, size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient is lightest toward the upper left; the ellipse is inset by the pen width, 1.5,
    // so its outline is not clipped at the pixmap's edge.
    QRadialGradient fill(size * 0.35, size * 0.3, size * 0.8);
    fill.setColorAt(0, color.lighter(150));
    fill.setColorAt(1, color);
    p.setBrush(fill);
    p.setPen(QPen(color.darker(140), 1.5));
    p.drawEllipse(QRectF(1.5, 1.5, size - 3, size - 3));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(size * 6 / 10);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, symbol);
    return pixmap;
}

QPixmap tile(Emblem emblem, int size)
{
    QPixmap pixmap = transparent(size, size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(4, 4, size - 8, size - 8);
    QLinearGradient fill(box.topLeft(), box.bottomRight());
    // Receipts takes the last colour, since the choice falls to it whenever the emblem is neither
    // Customers nor PriceList.
    const QColor base = emblem == Emblem::Customers ? QColor(0x2E, 0x7D, 0x32)
                        : emblem == Emblem::PriceList ? QColor(0xEF, 0x6C, 0x00)
                                                      : QColor(0x15, 0x65, 0xC0);
    fill.setColorAt(0, base.lighter(140));
    fill.setColorAt(1, base);
    p.setBrush(fill);
    p.setPen(QPen(base.darker(130), 2));
    p.drawRoundedRect(box, size / 8.0, size / 8.0);

    p.setPen(QPen(Qt::white, size / 28.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // u is a sixteenth of the size, so the emblems are laid out on a 16 by 16 grid; a size of 64
    // gives u = 4.
    const double u = size / 16.0;
    switch (emblem) {
    case Emblem::Customers: // two guests
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(6 * u, 6 * u), 1.8 * u, 1.8 * u);
        p.drawEllipse(QPointF(10.5 * u, 6.5 * u), 1.6 * u, 1.6 * u);
        // Angles are in sixteenths of a degree: 0 to 180*16 draws the upper half, the shoulders
        // under each head.
        p.drawChord(QRectF(2.5 * u, 8.5 * u, 7 * u, 8 * u), 0, 180 * 16);
        p.drawChord(QRectF(7.5 * u, 9 * u, 6 * u, 7 * u), 0, 180 * 16);
        break;
    case Emblem::PriceList: // a list with prices
        for (int i = 0; i < 4; ++i) {
            // Rows fall at 4.5, 6.9, 9.3 and 11.7 units; each gets a long stroke and a short one
            // to its right.
            const double y = (4.5 + 2.4 * i) * u;
            p.drawLine(QPointF(4 * u, y), QPointF(9.5 * u, y));
            p.drawLine(QPointF(10.8 * u, y), QPointF(12 * u, y));
        }
        break;
    case Emblem::Receipts: { // a receipt with a torn edge
        QPainterPath path;
        path.moveTo(4.5 * u, 3 * u);
        path.lineTo(11.5 * u, 3 * u);
        path.lineTo(11.5 * u, 13 * u);
        // The loop walks left from 11 to 5 units, alternating between 12.2 units for even i and 13
        // for odd, which draws the zigzag bottom edge.
        for (int i = 0; i < 7; ++i)
            path.lineTo((11.5 - (i + 0.5)) * u, (i % 2 ? 13 : 12.2) * u);
        path.lineTo(4.5 * u, 13 * u);
        path.closeSubpath();
        p.drawPath(path);
        p.drawLine(QPointF(6 * u, 6 * u), QPointF(10 * u, 6 * u));
        p.drawLine(QPointF(6 * u, 8 * u), QPointF(10 * u, 8 * u));
        QFont euro(QStringLiteral("Liberation Sans"));
        euro.setPixelSize(static_cast<int>(3 * u));
        euro.setBold(true);
        p.setFont(euro);
        p.drawText(QRectF(6 * u, 8.5 * u, 4 * u, 3.5 * u), Qt::AlignCenter, QStringLiteral("€"));
        break;
    }
    }
    return pixmap;
}

namespace {
QFont captionFont(int pointSize, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}
} // namespace

int captionWidth(const QString &text, int pointSize, bool bold)
{
    // Adds twice the point size in pixels as room at both ends, e.g. 18 pixels at 9 points.
    return QFontMetrics(captionFont(pointSize, bold)).horizontalAdvance(text) + 2 * pointSize;
}

QPixmap caption(const QString &text, const QColor &background, const QColor &foreground, int width, int height,
                int pointSize, bool bold)
{
    QPixmap pixmap = transparent(width, height);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (background.alpha() > 0) {
        p.setBrush(background);
        p.setPen(QPen(background.darker(130), 1));
        // The half-pixel offset puts the one-pixel outline on pixel centres so it stays sharp;
        // corners round by a quarter of the height.
        p.drawRoundedRect(QRectF(0.5, 0.5, width - 1, height - 1), height / 4.0, height / 4.0);
    }
    p.setFont(captionFont(pointSize, bold));
    p.setPen(foreground);
    p.drawText(QRect(0, 0, width, height), Qt::AlignCenter | Qt::TextWordWrap, text);
    return pixmap;
}

QPixmap product(int width, int height)
{
    QPixmap pixmap(width, height);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, height);
    fill.setColorAt(0, QColor(0x0D, 0x47, 0xA1));
    fill.setColorAt(1, QColor(0x90, 0xCA, 0xF9));
    p.fillRect(pixmap.rect(), fill);
    // Title and tagline scale with the height: a height of 280 gives 70 and 20 pixels.
    QFont title(QStringLiteral("Liberation Sans"));
    title.setPixelSize(height / 4);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, width, height * 2 / 3), Qt::AlignCenter, QStringLiteral("Ostelio"));
    QFont tag(QStringLiteral("Liberation Sans"));
    tag.setPixelSize(height / 14);
    p.setFont(tag);
    p.drawText(QRect(0, height / 2, width, height / 3), Qt::AlignCenter,
               QStringLiteral("Clienti, tariffario e ricevute\nper strutture ricettive"));
    return pixmap;
}

} // namespace Pictures
