/*
 * Builds a card printout as a Report of named boxes, a vertical rule and text objects, and later
 * fills in its texts. make() starts from page(), which sets up the page and the two coloured bars.
 * It then adds one frame per row, the rule, the bar texts, and for each row a label and an empty
 * value object. fill() afterwards writes each value and the footer's printing time into their
 * objects by name.
 */
#include "output/cardreport.h"

#include "text/dates.h"
#include "text/texthelpers.h"

namespace CardReport {

namespace {

const QColor kLightSteelBlue(0xB0, 0xC4, 0xDE);
const QColor kGold(0xFF, 0xD7, 0x00);
constexpr double kFirstFrameTop = 26.46;
constexpr double kFrameHeight = 17.39;
constexpr double kFirstTextTop = 28.35;
constexpr double kTextHeight = 13.23;

} // namespace

Report page(double footerTop)
{
    Report report;
    report.setPage(Report::Orientation::Portrait, 10.0);
    // The band reaches one unit past the bottom of the footer bar. With the default footerTop,
    // that is 317.48 + 21.92 + 1.0 = 340.40.
    report.addBand(QStringLiteral("Page"), ReportBand::Kind::Title, footerTop + BarHeight + 1.0);
    report.add(frame(QStringLiteral("Shape1"), 3.78, BarHeight, kLightSteelBlue));
    report.add(frame(QStringLiteral("Shape23"), footerTop, BarHeight, kGold));
    return report;
}

ReportObject frame(const QString &name, double top, double height, const QColor &fill)
{
    ReportObject o;
    o.name = name;
    o.kind = ReportObject::Kind::Box;
    o.rect = QRectF(FrameLeft, top, FrameWidth, height);
    o.fill = fill;
    o.border = true;
    return o;
}

ReportObject caption(const QString &name, const QRectF &rect, double points, const QString &design,
                     Qt::Alignment align)
{
    ReportObject o;
    o.name = name;
    o.kind = ReportObject::Kind::Text;
    o.rect = rect;
    o.fontFamily = QStringLiteral("Arial");
    o.fontSize = points;
    o.text = design;
    o.align = align;
    o.wordWrap = false;
    return o;
}

void addBarTexts(Report &report, const QString &titleName, const QString &title, double footerTop)
{
    report.add(caption(titleName, QRectF(7.56, 7.56, 702.24, 15.87), 9, title, Qt::AlignHCenter));
    report.add(caption(QStringLiteral("txtCalce"), QRectF(7.56, footerTop + 3.78, 702.24, 15.87), 8,
                       QStringLiteral("Data e ora stampa"), Qt::AlignHCenter));
}

QString frameName(qsizetype k)
{
    const qsizetype n = k + 2;
    // k = 0 gives Shape2 and k = 20 gives Shape22. k = 21 would give Shape23, which the footer bar
    // holds, so it becomes Shape24, and every later row is shifted by one.
    return QStringLiteral("Shape%1").arg(n < 23 ? n : n + 1);
}

Report make(const Design &design)
{
    Report report = page(design.footerTop);

    // Frames first, then the rule, then the texts, so that no frame hides a text.
    for (qsizetype k = 0; k < design.rows.size(); ++k)
        report.add(frame(frameName(k), kFirstFrameTop + design.rowPitch * static_cast<double>(k), kFrameHeight));

    ReportObject rule;
    rule.name = QStringLiteral("Line2");
    rule.kind = ReportObject::Kind::VerticalLine;
    rule.rect = QRectF(design.ruleLeft, kFirstFrameTop, 0, design.ruleHeight);
    report.add(rule);

    addBarTexts(report, QStringLiteral("titArcataSup"), design.title, design.footerTop);
    for (qsizetype k = 0; k < design.rows.size(); ++k) {
        // Each text starts 1.89 below its frame's top and is 13.23 high, so it ends at 15.12,
        // inside the 17.39-high frame.
        const double top = kFirstTextTop + design.rowPitch * static_cast<double>(k);
        const Row &row = design.rows.at(k);
        // Labels are numbered from Memo1, while the row frames start at Shape2.
        report.add(caption(QStringLiteral("Memo%1").arg(k + 1), QRectF(7.56, top, design.labelWidth, kTextHeight), 7,
                           row.label));
        ReportObject value =
            caption(row.value, QRectF(design.valueLeft, top, design.valueWidth, kTextHeight), 7, QString());
        value.shrinkToFit = true;
        report.add(value);
    }
    return report;
}

QString printedAt(const QDateTime &moment)
{
    return QStringLiteral("Stampa eseguita in data ") + Dates::format(moment.date()) + QStringLiteral(" alle ore ")
           + moment.time().toString(QStringLiteral("HH:mm:ss"));
}

void fill(Report &report, const QList<std::pair<QString, QString>> &values, const QDateTime &moment)
{
    report.setOrientation(Report::Orientation::Portrait);
    for (const auto &[name, value] : values)
        report.fillText(name, Text::trim(value));
    report.fillText(QStringLiteral("txtCalce"), printedAt(moment));
}

} // namespace CardReport
