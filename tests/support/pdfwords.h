#pragma once

#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>

// The words of a PDF's pages as poppler's pdftotext -bbox places them, in
// points from the page's top left corner, to measure a printout against
// its design.
struct PdfWord
{
    QString text;
    double left = 0, top = 0, right = 0, bottom = 0;
};

inline QList<PdfWord> pdfWords(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QList<PdfWord> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        QString text = m.captured(5);
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        words.append({text, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                      m.captured(4).toDouble()});
    }
    return words;
}

// The words of one printed line: those whose vertical centre lies within
// [top, bottom) points, left to right.
inline QList<PdfWord> wordsBetween(const QList<PdfWord> &words, double top, double bottom)
{
    QList<PdfWord> out;
    for (const PdfWord &w : words) {
        const double centre = (w.top + w.bottom) / 2;
        if (centre >= top && centre < bottom)
            out.append(w);
    }
    std::sort(out.begin(), out.end(), [](const PdfWord &a, const PdfWord &b) { return a.left < b.left; });
    return out;
}

// The words of a horizontal stretch [left, right) points of a line.
inline QList<PdfWord> wordsAcross(const QList<PdfWord> &line, double left, double right)
{
    QList<PdfWord> out;
    for (const PdfWord &w : line) {
        if (w.left >= left && w.left < right)
            out.append(w);
    }
    return out;
}

inline QString joined(const QList<PdfWord> &words)
{
    QStringList texts;
    for (const PdfWord &w : words)
        texts.append(w.text);
    return texts.join(QLatin1Char(' '));
}

// Report units (1/96 inch) of a page with 10 mm margins to points of the
// page, measured from its top left corner.
inline double pagePoints(double units, double marginMm = 10.0)
{
    return (marginMm * 96.0 / 25.4 + units) * 0.75;
}
