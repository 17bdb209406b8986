/*
 * Draws the yearly income chart with QPainter, either as bars with a 3D look or as a tilted pie,
 * under a title and above a legend box. frame works out all the geometry from the drawing area and
 * the points. paint and spot each call it again for the area they are given, so a spot asked for
 * with the same rectangle lands on the drawn part. Negative values are drawn as zero in bars and
 * slices, yet their own text shows in the marks and the legend. The painter's state is saved
 * before drawing and restored after it.
 */
#include "receipts/incomechartpainter.h"

#include "text/amounts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

QFont font(const QString &family, double pixelSize, bool bold)
{
    QFont f(family);
    // The size is rounded to whole pixels and held at 1 or more, since setPixelSize does not take
    // sizes below 1.
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setBold(bold);
    return f;
}

QString valueText(double value)
{
    return Amounts::format(value);
}

// A step of 1, 2 or 5 times a power of ten giving about five divisions.
double niceStep(double top)
{
    // log10 needs a positive argument, so a zero or negative top falls back to a step of 1.
    if (top <= 0)
        return 1;
    // Example: top 12345 gives raw 2469, magnitude 1000 and normal 2.469, so the step is 5000; any
    // step below 1 is raised to 1.
    const double raw = top / 5;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double normal = raw / magnitude;
    const double step = (normal <= 1 ? 1 : normal <= 2 ? 2 : normal <= 5 ? 5 : 10) * magnitude;
    return std::max(1.0, step);
}

// kEdge outlines the marks and the bare disc, kWall fills the walls and the bare disc, and
// kMarkFill fills the value boxes.
const QColor kEdge(60, 60, 60);
const QColor kWall(236, 240, 245);
const QColor kMarkFill(255, 255, 225);

} // namespace

// The geometry frame works out for one drawing area; the fields of the kind not drawn keep their
// defaults.
struct IncomeChartPainter::Frame
{
    QRectF area;
    QRectF title;
    QRectF plot;
    QRectF legend;
    // The 3D offset: how far the bars' side and top faces reach back, or how thick the pie's rim
    // is.
    double depth = 0;
    // Bars
    double slot = 0;
    // 62% of the slot, leaving a gap between neighbouring bars.
    double barWidth = 0;
    // Pie
    QRectF ellipse;
    // Month names under the bars: their size, and whether they take two lines
    double labelSize = 12;
    bool staggered = false;
    // Legend
    int legendColumns = 6;
    // The widest label and the widest value text, so the texts of every legend cell line up.
    double legendLabelWidth = 0;
    double legendValueWidth = 0;
};

IncomeChartPainter::IncomeChartPainter(QList<Point> points, Kind kind)
    : m_points(std::move(points))
    , m_kind(kind)
{
}

QString IncomeChartPainter::title()
{
    return QStringLiteral("Statistiche incassi annuali");
}

QColor IncomeChartPainter::titleColour()
{
    return QColor(0xD0, 0x44, 0x98);
}

QString IncomeChartPainter::legendTitle()
{
    return QStringLiteral("Incassi:");
}

// Example: a highest value of 12345, with step 5000, gives a top of 15000. All values zero or
// negative give 5, so the bar scale never divides by zero.
double IncomeChartPainter::axisTop() const
{
    double top = 0;
    for (const Point &point : m_points)
        top = std::max(top, point.value);
    if (top <= 0)
        return 5;
    const double step = niceStep(top);
    return std::ceil(top / step) * step;
}

IncomeChartPainter::Frame IncomeChartPainter::frame(const QRectF &area) const
{
    Frame f;
    f.area = area;
    // A title band 44 pixels high, 8 below the top of the area.
    f.title = QRectF(area.left(), area.top() + 8, area.width(), 44);

    // The legend: as many entries to a row as fit, each a swatch, the label
    // and the value.
    const QFontMetricsF entry(font(QStringLiteral("Verdana"), 12, false));
    for (const Point &point : m_points) {
        f.legendLabelWidth = std::max(f.legendLabelWidth, entry.horizontalAdvance(point.label));
        f.legendValueWidth = std::max(f.legendValueWidth, entry.horizontalAdvance(valueText(point.value)));
    }
    // The legend keeps 40 pixels clear on each side; its top and height are set below.
    const QRectF legendRow(area.left() + 40, 0, area.width() - 80, 0);
    // A cell is a 14-pixel swatch with a 6-pixel gap (20), the label, a 10-pixel gap, the value
    // and 18 spare.
    const double cell = 20 + f.legendLabelWidth + 10 + f.legendValueWidth + 18;
    const int count = std::max<int>(1, int(m_points.size()));
    // 130 is held back for the title column. Example: a 1000-wide row and 90-wide cells give 9
    // columns, so 12 points take 2 rows and a legend 16 + 48 = 64 high.
    f.legendColumns = std::clamp(int((legendRow.width() - 130) / cell), 1, count);
    const double legendRows = std::ceil(count / double(f.legendColumns));
    const double legendHeight = 16 + 24 * legendRows;
    f.legend = QRectF(legendRow.left(), area.bottom() - legendHeight - 10, legendRow.width(), legendHeight);

    // The room between title and legend, with 12 pixels of margin at each end.
    const QRectF between(area.left(), f.title.bottom() + 12, area.width(), f.legend.top() - f.title.bottom() - 24);
    if (m_kind == Kind::Bars) {
        // Room for the value axis on the left and the month names below.
        f.plot = between.adjusted(80, 30, -40, -40);
        // Example: a plot 720 wide gives a depth of 15, while one 300 wide gives 6.25, raised to
        // 8.
        f.depth = std::clamp(f.plot.width() / 48, 8.0, 28.0);
        // The depth comes off first so that the last bar's side face stays in the plot. With 720
        // and 12 points, the slot is 705 / 12 = 58.75 and the bar 36.4.
        f.slot = (f.plot.width() - f.depth) / count;
        f.barWidth = f.slot * 0.62;
        // The month names shrink to fit under their bars, and go on two
        // staggered lines when even the smallest size is too wide.
        for (;;) {
            const QFontMetricsF names(font(QStringLiteral("Verdana"), f.labelSize, false));
            double widest = 0;
            for (const Point &point : m_points)
                widest = std::max(widest, names.horizontalAdvance(point.label));
            // 4 pixels are kept between neighbouring names.
            if (widest <= f.slot - 4)
                break;
            if (f.labelSize <= 9) {
                f.staggered = true;
                break;
            }
            f.labelSize -= 1;
        }
    } else {
        f.plot = between.adjusted(40, 36, -40, -36);
        // A tilted disc: twice as wide as high, with a rim below it.
        double width = std::min(f.plot.width() * 0.62, f.plot.height() * 1.75);
        double height = width / 2;
        f.depth = height * 0.14;
        // The disc and its rim together are centred vertically in the plot.
        f.ellipse = QRectF(f.plot.center().x() - width / 2, f.plot.center().y() - (height + f.depth) / 2, width, height);
    }
    return f;
}

void IncomeChartPainter::paint(QPainter &p, const QRectF &area) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.fillRect(area, Qt::white);
    const Frame f = frame(area);

    p.setPen(titleColour());
    // 20 points at 96 pixels per inch is about 26.7 pixels, which font rounds to 27.
    p.setFont(font(QStringLiteral("Verdana"), 20 * 96.0 / 72, true));
    p.drawText(f.title, Qt::AlignCenter, title());

    if (m_kind == Kind::Bars)
        paintBars(p, f);
    else
        paintPie(p, f);
    paintLegend(p, f);
    p.restore();
}

void IncomeChartPainter::paintMark(QPainter &p, const QPointF &anchor, const QPointF &at, const QString &text) const
{
    p.setFont(font(QStringLiteral("Verdana"), 12, false));
    const QFontMetricsF metrics(p.font());
    const QSizeF size(metrics.horizontalAdvance(text) + 10, metrics.height() + 4);
    const QRectF box(at.x() - size.width() / 2, at.y() - size.height() / 2, size.width(), size.height());
    p.setPen(QPen(kEdge, 1));
    p.drawLine(anchor, at);
    p.setBrush(kMarkFill);
    p.drawRect(box);
    p.setPen(Qt::black);
    p.drawText(box, Qt::AlignCenter, text);
}

void IncomeChartPainter::paintBars(QPainter &p, const Frame &f) const
{
    const double d = f.depth;
    const QRectF &r = f.plot;
    const double top = axisTop();
    const double floorY = r.bottom();
    // The bars rise from the floor's front edge to d below the plot's top, which leaves room for
    // their top faces. Example: top 15000 and a full height of 300 put 7500 at 150 above the
    // floor.
    const double fullHeight = r.height() - d;
    auto yFor = [&](double v) { return floorY - v / top * fullHeight; };

    // The walls: left, back and floor, seen from the front and a little above.
    p.setPen(QPen(QColor(150, 155, 165), 1));
    p.setBrush(kWall);
    // The back wall, set back by d up and to the right.
    p.drawPolygon(QPolygonF({QPointF(r.left() + d, r.top()), QPointF(r.right(), r.top()),
                             QPointF(r.right(), floorY - d), QPointF(r.left() + d, floorY - d)}));
    p.setBrush(kWall.darker(104));
    // The left wall, slanting from the front corner to the back.
    p.drawPolygon(QPolygonF({QPointF(r.left(), r.top() + d), QPointF(r.left() + d, r.top()),
                             QPointF(r.left() + d, floorY - d), QPointF(r.left(), floorY)}));
    p.setBrush(kWall.darker(110));
    // The floor, in the darkest shade, between the front and back edges.
    p.drawPolygon(QPolygonF({QPointF(r.left(), floorY), QPointF(r.left() + d, floorY - d),
                             QPointF(r.right(), floorY - d), QPointF(r.right() - d, floorY)}));

    // The value axis: grid lines on the walls and their values on the left.
    const double step = niceStep(top);
    p.setFont(font(QStringLiteral("Verdana"), 12, false));
    // The half-step slack keeps the top line despite rounding errors in the repeated additions.
    for (double v = 0; v <= top + step / 2; v += step) {
        const double y = yFor(v);
        p.setPen(QPen(QColor(180, 185, 195), 1, Qt::DotLine));
        // No grid line at 0, where the floor's back edge already runs.
        if (v > 0) {
            p.drawLine(QPointF(r.left(), y), QPointF(r.left() + d, y - d));
            p.drawLine(QPointF(r.left() + d, y - d), QPointF(r.right(), y - d));
        }
        p.setPen(Qt::black);
        p.drawText(QRectF(r.left() - 78, y - 10, 70, 20), Qt::AlignRight | Qt::AlignVCenter, valueText(v));
    }

    // The bars, left to right so that each hides the side of the one before.
    QList<std::pair<QPointF, QPointF>> marks;
    for (int i = 0; i < m_points.size(); ++i) {
        const Point &point = m_points.at(i);
        // Each bar is centred in its slot.
        const double x = r.left() + i * f.slot + (f.slot - f.barWidth) / 2;
        // A negative value draws a flat bar on the floor.
        const double y = yFor(std::max(0.0, point.value));
        const double w = f.barWidth;
        p.setPen(QPen(point.colour.darker(170), 1));
        p.setBrush(point.colour.darker(135));
        // The right side face, darker, reaching back by d.
        p.drawPolygon(QPolygonF({QPointF(x + w, y), QPointF(x + w + d, y - d), QPointF(x + w + d, floorY - d),
                                 QPointF(x + w, floorY)}));
        p.setBrush(point.colour.lighter(118));
        // The top face, lighter, slanting back by d.
        p.drawPolygon(QPolygonF({QPointF(x, y), QPointF(x + w, y), QPointF(x + w + d, y - d), QPointF(x + d, y - d)}));
        p.setBrush(point.colour);
        p.drawRect(QRectF(x, y, w, floorY - y));

        p.setPen(Qt::black);
        p.setFont(font(QStringLiteral("Verdana"), f.labelSize, false));
        // On staggered names, every second month sits 16 pixels lower.
        const double labelY = floorY + 4 + (f.staggered && i % 2 ? 16 : 0);
        // The text box reaches a slot past the bar on each side, so a name wider than the bar
        // still centres under it.
        p.drawText(QRectF(x - f.slot, labelY, w + 2 * f.slot, 20), Qt::AlignHCenter | Qt::AlignTop, point.label);
        // The mark hangs from the middle of the bar's top face and sits 16 above its back edge.
        const QPointF anchor(x + w / 2 + d / 2, y - d / 2);
        marks.append({anchor, QPointF(anchor.x(), y - d - 16)});
    }
    // The marks go in after every bar, so no bar on the right can cover the mark of one on its
    // left.
    for (int i = 0; i < marks.size(); ++i)
        paintMark(p, marks.at(i).first, marks.at(i).second, valueText(m_points.at(i).value));
}

void IncomeChartPainter::paintPie(QPainter &p, const Frame &f) const
{
    const QRectF &e = f.ellipse;
    const QPointF c = e.center();
    const double rx = e.width() / 2;
    const double ry = e.height() / 2;
    const double d = f.depth;
    // at maps an angle in degrees, counter-clockwise from three o'clock, onto the ellipse, scaled
    // out from the centre; y is negated because screen y grows downward.
    auto at = [&](double degrees, double scale = 1.0) {
        const double a = degrees * kPi / 180;
        return QPointF(c.x() + rx * scale * std::cos(a), c.y() - ry * scale * std::sin(a));
    };

    double total = 0;
    for (const Point &point : m_points)
        total += std::max(0.0, point.value);
    if (total <= 0) {
        // Nothing to share out: the bare disc.
        p.setPen(QPen(kEdge, 1));
        p.setBrush(kWall.darker(115));
        // The rim strip, then the lower ellipse one depth down; the strip is then refilled without
        // pen, inset by 1, to hide the lower ellipse's back arc.
        p.drawRect(QRectF(e.left(), c.y(), e.width(), d));
        p.drawEllipse(e.translated(0, d));
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(e.left() + 1, c.y(), e.width() - 2, d));
        p.setPen(QPen(kEdge, 1));
        p.setBrush(kWall);
        p.drawEllipse(e);
        return;
    }

    // Slices clockwise from twelve o'clock (angles counter-clockwise from
    // three o'clock, as the painter takes them).
    struct Slice { double start; double sweep; }; // sweep negative
    QList<Slice> slices;
    // Starting at 90 with negative sweeps runs clockwise from the top. Example: values 1, 1 and 2
    // give sweeps of -90, -90 and -180, starting at 90, 0 and -90.
    double angle = 90;
    for (const Point &point : m_points) {
        // A negative value gets a slice of zero sweep, which the drawing loops skip.
        const double sweep = -std::max(0.0, point.value) / total * 360;
        slices.append({angle, sweep});
        angle += sweep;
    }

    // The rim: the front half of the disc's edge, each slice in a darker shade.
    for (int i = 0; i < slices.size(); ++i) {
        const Slice &s = slices.at(i);
        if (s.sweep == 0)
            continue;
        // About one point of the rim per degree, and at least 2 steps.
        const int steps = std::max(2, int(std::ceil(-s.sweep)));
        // A run of the rim along the front half, down to the disc's depth.
        const auto drawWall = [&](const QPolygonF &upper) {
            QPolygonF wall = upper;
            // The wall is the run of points followed by the same points one depth lower in reverse
            // order, closing the outline.
            for (auto it = upper.crbegin(); it != upper.crend(); ++it)
                wall << *it + QPointF(0, d);
            p.setPen(QPen(m_points.at(i).colour.darker(170), 1));
            p.setBrush(m_points.at(i).colour.darker(135));
            p.drawPolygon(wall);
        };
        QPolygonF upper;
        for (int k = 0; k <= steps; ++k) {
            const double a = s.start + s.sweep * k / steps;
            // A point with a positive sine lies on the back half, which the disc's top hides; only
            // runs on the front half become walls.
            if (std::sin(a * kPi / 180) > 1e-9) {
                if (!upper.isEmpty()) {
                    // Leaving the front half: close this run.
                    drawWall(upper);
                    upper.clear();
                }
                continue;
            }
            upper << at(a);
        }
        // A run of one point has no width to draw.
        if (upper.size() > 1)
            drawWall(upper);
    }

    // The top of each slice.
    for (int i = 0; i < slices.size(); ++i) {
        const Slice &s = slices.at(i);
        if (s.sweep == 0)
            continue;
        p.setPen(QPen(m_points.at(i).colour.darker(170), 1));
        p.setBrush(m_points.at(i).colour);
        // drawPie takes sixteenths of a degree: a slice starting at 90 with a sweep of -90 passes
        // 1440 and -1440.
        p.drawPie(e, int(std::lround(s.start * 16)), int(std::lround(s.sweep * 16)));
    }

    // The marks around the disc, each joined to the middle of its slice's edge.
    for (int i = 0; i < slices.size(); ++i) {
        const Slice &s = slices.at(i);
        if (s.sweep == 0)
            continue;
        const double middle = s.start + s.sweep / 2;
        // A slice whose middle lies on the front half starts its line halfway down the rim and
        // puts its mark below the rim.
        const bool front = std::sin(middle * kPi / 180) < 0;
        const QPointF edge = at(middle) + QPointF(0, front ? d / 2 : 0);
        // Marks sit at 1.22 radii, 8 pixels further out in y, plus the depth on the front so they
        // clear the rim.
        const QPointF mark = at(middle, 1.22) + QPointF(0, front ? d + 8 : -8);
        paintMark(p, edge, mark, valueText(m_points.at(i).value));
    }
}

void IncomeChartPainter::paintLegend(QPainter &p, const Frame &f) const
{
    const QRectF &r = f.legend;
    p.setPen(QPen(QColor(150, 155, 165), 1));
    p.setBrush(Qt::white);
    p.drawRect(r);

    p.setPen(Qt::black);
    p.setFont(font(QStringLiteral("Verdana"), 13, true));
    // A fixed 100-pixel column for the legend title, within the 130 that frame holds back.
    const double titleWidth = 100;
    p.drawText(QRectF(r.left() + 10, r.top(), titleWidth, r.height()), Qt::AlignLeft | Qt::AlignVCenter, legendTitle());

    const int columns = f.legendColumns;
    // Cells share the width past the title, so they can be wider than the cell frame measured.
    const double cellWidth = (r.width() - titleWidth - 20) / columns;
    const double rowHeight = 24;
    // The rows of entries are centred vertically in the box.
    const double rowsTop = r.top() + (r.height() - rowHeight * std::ceil(m_points.size() / double(columns))) / 2;
    p.setFont(font(QStringLiteral("Verdana"), 12, false));
    for (int i = 0; i < m_points.size(); ++i) {
        const Point &point = m_points.at(i);
        const double x = r.left() + 10 + titleWidth + (i % columns) * cellWidth;
        // Entries fill row by row: with 6 columns, point 7 goes in row 1, column 1.
        const double y = rowsTop + (i / columns) * rowHeight;
        p.setPen(QPen(kEdge, 1));
        p.setBrush(point.colour);
        // A 14-pixel swatch, centred in the 24-pixel row.
        p.drawRect(QRectF(x, y + 5, 14, 14));
        p.setPen(Qt::black);
        p.drawText(QRectF(x + 20, y, f.legendLabelWidth + 2, rowHeight), Qt::AlignLeft | Qt::AlignVCenter, point.label);
        p.drawText(QRectF(x + 20 + f.legendLabelWidth + 10, y, f.legendValueWidth + 2, rowHeight),
                   Qt::AlignRight | Qt::AlignVCenter, valueText(point.value));
    }
}

// A point inside the bar or slice of index in the given area, or nothing when the index is out of
// range or the part is too small to aim at.
std::optional<QPointF> IncomeChartPainter::spot(int index, const QRectF &area) const
{
    if (index < 0 || index >= m_points.size())
        return std::nullopt;
    const Frame f = frame(area);
    const double value = std::max(0.0, m_points.at(index).value);
    if (m_kind == Kind::Bars) {
        const double top = axisTop();
        const double height = value / top * (f.plot.height() - f.depth);
        // A bar less than 6 pixels high gives no spot.
        if (height < 6)
            return std::nullopt;
        // The middle of the slot, which is also the middle of the bar's front face.
        const double x = f.plot.left() + index * f.slot + f.slot / 2;
        return QPointF(x, f.plot.bottom() - height / 2);
    }
    double total = 0;
    double before = 0;
    for (int i = 0; i < m_points.size(); ++i) {
        const double v = std::max(0.0, m_points.at(i).value);
        total += v;
        if (i < index)
            before += v;
    }
    // A slice under 6 degrees gives no spot, and so does a chart with no positive value.
    if (total <= 0 || value / total * 360 < 6)
        return std::nullopt;
    // The same clockwise-from-top angle as the drawn slices, at 0.6 of the radius. Example: values
    // 1, 1 and 2 with index 2 give before 2, total 4 and a middle of 90 - 270 = -180 degrees, left
    // of the centre.
    const double middle = (90 - (before + value / 2) / total * 360) * kPi / 180;
    const QPointF c = f.ellipse.center();
    return QPointF(c.x() + f.ellipse.width() / 2 * 0.6 * std::cos(middle),
                   c.y() - f.ellipse.height() / 2 * 0.6 * std::sin(middle));
}
