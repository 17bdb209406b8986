#include "output/cardreport.h"

#include "text/dates.h"
#include "text/texthelpers.h"

namespace CardReport {

namespace {

const QColor kLightSteelBlue(0xB0, 0xC4, 0xDE);
const QColor kGold(0xFF, 0xD7, 0x00);
constexpr double kFrameLeft = 3.78;
constexpr double kFrameWidth = 710.55;
constexpr double kBarHeight = 21.92;
constexpr double kFirstFrameTop = 26.46;
constexpr double kFrameHeight = 17.39;
constexpr double kFirstTextTop = 28.35;
constexpr double kTextHeight = 13.23;

ReportObject box(const QString &name, double top, double height, const QColor &fill)
{
    ReportObject o;
    o.name = name;
    o.kind = ReportObject::Kind::Box;
    o.rect = QRectF(kFrameLeft, top, kFrameWidth, height);
    o.fill = fill;
    o.border = true;
    return o;
}

ReportObject text(const QString &name, const QRectF &rect, double points, const QString &design, bool centred)
{
    ReportObject o;
    o.name = name;
    o.kind = ReportObject::Kind::Text;
    o.rect = rect;
    o.fontFamily = QStringLiteral("Arial");
    o.fontSize = points;
    o.text = design;
    o.align = centred ? Qt::AlignHCenter : Qt::AlignLeft;
    o.wordWrap = false;
    return o;
}

} // namespace

Report make(const Design &design)
{
    Report report;
    report.setPage(Report::Orientation::Portrait, 10.0);
    report.addBand(QStringLiteral("Page"), ReportBand::Kind::Title, design.footerTop + kBarHeight + 1.0);

    // Boxes first, then the rule, then the texts, so that no frame hides a text.
    report.add(box(QStringLiteral("Shape1"), 3.78, kBarHeight, kLightSteelBlue));
    for (qsizetype k = 0; k < design.rows.size(); ++k)
        report.add(box(QStringLiteral("Shape%1").arg(k + 2), kFirstFrameTop + design.rowPitch * static_cast<double>(k),
                       kFrameHeight, QColor()));
    report.add(box(QStringLiteral("Shape23"), design.footerTop, kBarHeight, kGold));

    ReportObject rule;
    rule.name = QStringLiteral("Line2");
    rule.kind = ReportObject::Kind::VerticalLine;
    rule.rect = QRectF(design.ruleLeft, kFirstFrameTop, 0, design.ruleHeight);
    report.add(rule);

    report.add(text(QStringLiteral("titArcataSup"), QRectF(7.56, 7.56, 702.24, 15.87), 9, design.title, true));
    for (qsizetype k = 0; k < design.rows.size(); ++k) {
        const double top = kFirstTextTop + design.rowPitch * static_cast<double>(k);
        const Row &row = design.rows.at(k);
        report.add(text(QStringLiteral("Memo%1").arg(k + 1), QRectF(7.56, top, design.labelWidth, kTextHeight), 7,
                        row.label, false));
        ReportObject value =
            text(row.value, QRectF(design.valueLeft, top, design.valueWidth, kTextHeight), 7, QString(), false);
        value.shrinkToFit = true;
        report.add(value);
    }
    report.add(text(QStringLiteral("txtCalce"), QRectF(7.56, design.footerTop + 3.78, 702.24, 15.87), 8,
                    QStringLiteral("Data e ora stampa"), true));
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
