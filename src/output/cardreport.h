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
// (row frames), Line2 (the rule), Memo1, Memo2, ... (labels), the value
// objects by the names the design gives, Shape23 (footer bar) and txtCalce.
namespace CardReport {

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
