#pragma once

#include "output/report.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The printout of one card on one A4 portrait page with margins of 10 mm: a
// light steel blue title bar, one framed row per field with its label on the
// left and its value on the right of a vertical rule, and a gold footer bar
// with the date and time of printing. The price-list card and the customer
// card are laid out this way; each gives its rows and where its columns sit.
//
//     Report report = CardReport::make(design);
//     CardReport::fill(report, {{"txtDescrizione", "Camera doppia"}, ...}, Clock::now());
//
// Object names: Shape1 (title bar), titArcataSup (title), Shape2, Shape3, ...
// (row frames, frameName()), Line2 (the rule), Memo1, Memo2, ... (labels), the
// value objects by the names the design gives, Shape23 (footer bar) and
// txtCalce.
//
// The guest's account prints on the same page with the same bars and
// frames: page(), frame(), caption() and addBarTexts() give the pieces.
namespace CardReport {

// Where every frame of these printouts sits across the page, in units.
constexpr double FrameLeft = 3.78;
constexpr double FrameWidth = 710.55;
constexpr double BarHeight = 21.92;

// The page: A4 portrait with margins of 10 mm, one band down to the footer
// bar, and the bars themselves: the light steel blue title bar Shape1 and
// the gold footer bar Shape23 at footerTop.
Report page(double footerTop);

// A frame across the page (thin black border), filled when a colour is given.
ReportObject frame(const QString &name, double top, double height, const QColor &fill = QColor());

// A one-line Arial text, not bold.
ReportObject caption(const QString &name, const QRectF &rect, double points, const QString &design,
                     Qt::Alignment align = Qt::AlignLeft);

// The texts on the bars: the title (named as given, 9 pt, centred) and the
// footer txtCalce (8 pt, centred). Added after every frame, so no frame
// hides them.
void addBarTexts(Report &report, const QString &titleName, const QString &title, double footerTop);

// The name of the frame of row k (0 = the first): Shape2, Shape3, ...;
// Shape23 is the footer bar's, so the rows skip it (the 22nd row is Shape24).
QString frameName(qsizetype k);

struct Row
{
    QString label;
    QString value; // the value object's name ("txtDescrizione")
};

struct Design
{
    QString title;   // "TARIFFA PRODOTTO O SERVIZIO"
    QList<Row> rows; // from the top
    double rowPitch = 18.90;
    double labelWidth = 169.32;
    double valueLeft = 188.98;
    double valueWidth = 521.57;
    double ruleLeft = 181.42;
    double ruleHeight = 281.95;
    double footerTop = 317.48;
};

// The layout with its design texts. A value prints on one line, in a smaller
// size when it would not fit the row's width whole.
Report make(const Design &design);

// The footer's text: "Stampa eseguita in data " + dd/mm/yyyy + " alle ore "
// + hh:mm:ss.
QString printedAt(const QDateTime &moment);

// Fills the value objects, each value trimmed, and the footer.
void fill(Report &report, const QList<std::pair<QString, QString>> &values, const QDateTime &moment);

} // namespace CardReport
