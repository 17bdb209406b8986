/*
 * Turns a report's bands into laid-out pages, then draws those pages. prepare runs a Pager over
 * the bands in order. It stacks each band below the last inside the margins, opens new pages and
 * splits data bands that allow it between text lines. It also replaces the date placeholder and
 * turns every wrapped text line into its own single-line object. paintPage draws one prepared page
 * with QPainter at the device's logical dpi; renderPage (an image) and pdf (A4 pages through
 * QPdfWriter) both go through it. pdf then hands the bytes to qpdf for the document information,
 * and writePdf saves them through QSaveFile.
 */
#include "output/reportrenderer.h"

#include "base/clock.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

// qpdf 11: use its current smart pointers, without the old transition warning.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <cmath>
#include <limits>

// Collects only the text of Text objects, in the page's object order; boxes, lines and pictures
// add nothing.
QStringList PreparedPage::texts() const
{
    QStringList out;
    for (const ReportObject &object : objects) {
        if (object.kind == ReportObject::Kind::Text)
            out.append(object.text);
    }
    return out;
}

// Returns the first object with that name, or null. The pointer points into objects, so it is
// valid only while that vector is unchanged.
const ReportObject *PreparedPage::find(const QString &name) const
{
    for (const ReportObject &object : objects) {
        if (object.name == name)
            return &object;
    }
    return nullptr;
}

namespace ReportRenderer {

namespace {

// The tolerance, in report units, for every position comparison in the pager.
constexpr double kEpsilon = 0.001;
// The inner gap of a text object between its frame and its text, in units.
constexpr double kGapX = 2.0;
constexpr double kGapY = 1.0;
// Thin lines and box borders: one unit (0.75 pt).
constexpr double kLineWidth = 1.0;
// The PDF writer's resolution: fine enough that every position given in
// hundredths of a unit lands where designed.
constexpr int kPdfResolution = 1200;

// Keeps m_y, the position reached within the usable height of the current page, and appends each
// band's objects to the last page of the output. The constructor already opens a first page, so a
// report with no bands still prepares one empty page.
class Pager
{
public:
    // The margin is converted from millimetres to report units and taken off both top and bottom.
    // The date is fixed once here, so every page shows the same day.
    Pager(const Report &report, PreparedReport &out)
        : m_out(out)
        , m_margin(report.marginMm() * ReportUnits::perMm)
        , m_available(report.pageHeight() - 2 * m_margin)
        , m_date(Clock::today().toString(QStringLiteral("dd/MM/yyyy")))
    {
        m_out.pages.emplace_back();
    }

    // A band that cannot split, or that fits in what is left, is placed whole. If it does not fit,
    // it starts a new page, unless the page is still empty, in which case it is placed there as it
    // is.
    void band(const ReportBand &band)
    {
        const double height = band.height;
        const bool split = band.kind == ReportBand::Kind::Data && band.allowSplit;
        if (!split || m_y + height <= m_available + kEpsilon) {
            if (m_y > 0 && m_y + height > m_available + kEpsilon)
                newPage();
            place(band, -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(), 0);
            m_y += height;
            return;
        }
        // start is the band offset already placed. Example: available 1000, m_y 700, band 500. end
        // = 300, so objects above 300 go on this page and a new page opens. Next, end = 1300 ≥
        // 500, so the rest is placed shifted by 300, and m_y becomes 200.
        double start = 0;
        bool first = true;
        for (;;) {
            double end = start + (m_available - m_y);
            if (end >= height - kEpsilon) {
                place(band, first ? -std::numeric_limits<double>::infinity() : start,
                      std::numeric_limits<double>::infinity(), start);
                m_y += height - start;
                return;
            }
            // Break between the lines of any multi-line text that the page
            // end would cut.
            for (const ReportObject &object : band.objects) {
                if (object.lineHeight <= 0)
                    continue;
                const double top = object.rect.top();
                const double bottom = top + object.lines.size() * object.lineHeight;
                if (top < end && bottom > end) {
                    // Moves the cut to the last whole line that ends above the page end. With a
                    // text top of 250, a line height of 20 and an end of 300: floor(50/20) = 2, so
                    // end becomes 290, and the line starting at 290 goes to the next page.
                    const double whole = std::floor((end - top) / object.lineHeight + kEpsilon);
                    end = std::min(end, top + whole * object.lineHeight);
                }
            }
            // If the break would leave nothing on this page, the band is retried on a fresh page.
            // On a page that is already empty, it is cut at the full usable height instead, so the
            // loop always advances.
            if (end <= start + kEpsilon) {
                if (m_y > 0) {
                    newPage();
                    continue;
                }
                end = start + m_available; // nothing fits an empty page: cut where it ends
            }
            // The first piece uses −infinity as its lower bound, so objects with a negative top
            // still land on the first page.
            place(band, first ? -std::numeric_limits<double>::infinity() : start, end, start);
            newPage();
            start = end;
            first = false;
        }
    }

private:
    void newPage()
    {
        m_out.pages.emplace_back();
        m_y = 0;
    }

    // Replaces every occurrence of [DATE] with the date the Pager fixed at construction.
    QString resolve(QString text) const
    {
        text.replace(QStringLiteral("[DATE]"), m_date);
        return text;
    }

    // Places the band's objects whose top lies in [from, to), shifted so
    // that band offset 'shift' sits at the current page position.
    void place(const ReportBand &band, double from, double to, double shift)
    {
        PreparedPage &page = m_out.pages.back();
        // With a margin of 50, m_y 200 and a shift of 300, an object whose top is 320 in the band
        // lands at 50 + 200 − 300 + 320 = 270 on the page.
        const double originY = m_margin + m_y - shift;
        for (const ReportObject &object : band.objects) {
            // Each wrapped line becomes its own object, lineHeight tall, with its lines cleared
            // and word wrap off. This way drawing never wraps it again, and a split can fall
            // between any two lines.
            if (object.kind == ReportObject::Kind::Text && object.lineHeight > 0) {
                for (qsizetype i = 0; i < object.lines.size(); ++i) {
                    const double top = object.rect.top() + static_cast<double>(i) * object.lineHeight;
                    if (top < from - kEpsilon || top >= to - kEpsilon)
                        continue;
                    ReportObject line = object;
                    line.lines.clear();
                    line.lineHeight = 0;
                    line.wordWrap = false;
                    line.text = resolve(object.lines.at(i));
                    line.rect = QRectF(m_margin + object.rect.left(), originY + top, object.rect.width(),
                                       object.lineHeight);
                    page.objects.push_back(std::move(line));
                }
                continue;
            }
            // Other objects are placed by their top alone, so an object crossing the cut goes
            // whole onto the page where its top lies.
            const double top = object.rect.top();
            if (top < from - kEpsilon || top >= to - kEpsilon)
                continue;
            ReportObject placed = object;
            if (placed.kind == ReportObject::Kind::Text)
                placed.text = resolve(placed.text);
            placed.rect.translate(m_margin, originY);
            page.objects.push_back(std::move(placed));
        }
    }

    PreparedReport &m_out;
    double m_margin;
    double m_available;
    QString m_date;
    double m_y = 0;
};

// Every font the renderer uses comes from here: the object's size taken as points, outline glyphs
// preferred and hinting turned off.
QFont fontOf(const ReportObject &object, bool bold)
{
    QFont font(reportFontFamily(object.fontFamily));
    font.setPointSizeF(object.fontSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferOutline);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Draws the runs side by side on one baseline, without wrapping. The total advance is measured
// first to find where to start: with an inner width of 100 and a total of 60, centred text starts
// 20 in. Ascent and height are the larger of the plain and bold fonts, so both fonts sit on the
// same baseline.
void drawTaggedText(QPainter &painter, const ReportObject &object, const QRectF &inner)
{
    const auto runs = tagRuns(object.text);
    const QFont plain = fontOf(object, object.bold);
    const QFont bold = fontOf(object, true);
    const QFontMetricsF plainMetrics(plain, painter.device());
    const QFontMetricsF boldMetrics(bold, painter.device());
    double total = 0;
    for (const auto &[text, isBold] : runs)
        total += (isBold ? boldMetrics : plainMetrics).horizontalAdvance(text);
    double x = inner.left();
    if (object.align & Qt::AlignHCenter)
        x = inner.left() + (inner.width() - total) / 2;
    else if (object.align & Qt::AlignRight)
        x = inner.right() - total;
    const double ascent = std::max(plainMetrics.ascent(), boldMetrics.ascent());
    const double height = std::max(plainMetrics.height(), boldMetrics.height());
    const double baseline = object.verticalCentre ? inner.center().y() - height / 2 + ascent : inner.top() + ascent;
    for (const auto &[text, isBold] : runs) {
        painter.setFont(isBold ? bold : plain);
        painter.drawText(QPointF(x, baseline), text);
        x += (isBold ? boldMetrics : plainMetrics).horizontalAdvance(text);
    }
}

// scale converts report units to device pixels. Every rectangle, pen width and gap is multiplied
// by it, so one page description draws at any resolution.
void drawObject(QPainter &painter, const ReportObject &object, double scale)
{
    const QRectF rect(object.rect.left() * scale, object.rect.top() * scale, object.rect.width() * scale,
                      object.rect.height() * scale);
    switch (object.kind) {
    case ReportObject::Kind::Box:
        painter.setPen(object.border ? QPen(Qt::black, kLineWidth * scale) : QPen(Qt::NoPen));
        painter.setBrush(object.fill.isValid() ? QBrush(object.fill) : QBrush(Qt::NoBrush));
        painter.drawRect(rect);
        return;
    case ReportObject::Kind::HorizontalLine:
    case ReportObject::Kind::VerticalLine: {
        QPen pen(Qt::black, kLineWidth * scale);
        if (object.dotted) {
            pen.setStyle(Qt::CustomDashLine);
            // Qt reads a dash pattern in multiples of the pen width: one width drawn, then two
            // left blank.
            pen.setDashPattern({1.0, 2.0});
        }
        painter.setPen(pen);
        const QPointF end = object.kind == ReportObject::Kind::HorizontalLine ? rect.topLeft() + QPointF(rect.width(), 0)
                                                                            : rect.topLeft() + QPointF(0, rect.height());
        painter.drawLine(rect.topLeft(), end);
        return;
    }
    case ReportObject::Kind::Picture: {
        if (object.picture.isNull() || rect.isEmpty())
            return;
        // The picture is fitted inside the rectangle keeping its aspect ratio, then centred: a
        // 200×100 image in a 100×100 rectangle is drawn 100×50, starting 25 down.
        const QSizeF size = QSizeF(object.picture.size()).scaled(rect.size(), Qt::KeepAspectRatio);
        const QRectF target(rect.left() + (rect.width() - size.width()) / 2,
                            rect.top() + (rect.height() - size.height()) / 2, size.width(), size.height());
        painter.drawImage(target, object.picture);
        return;
    }
    case ReportObject::Kind::Text:
        break;
    }
    if (object.fill.isValid())
        painter.fillRect(rect, object.fill);
    // The fill is drawn even when there is no text.
    if (object.text.isEmpty())
        return;
    painter.save();
    // Clipped to the object's width; a little room below keeps the
    // descenders of a text that fills its height.
    painter.setClipRect(rect.adjusted(0, -kGapY * scale, 0, 2 * kGapY * scale));
    painter.setPen(object.textColour);
    const QRectF inner = rect.adjusted(kGapX * scale, kGapY * scale, -kGapX * scale, -kGapY * scale);
    // Bold tags are honoured only when the object allows them and the text contains a '<';
    // otherwise any tags are drawn as plain characters.
    if (object.allowTags && object.text.contains(QLatin1Char('<'))) {
        drawTaggedText(painter, object, inner);
    } else {
        QFont font = fontOf(object, object.bold);
        if (object.shrinkToFit && !object.wordWrap) {
            const double advance = QFontMetricsF(font, painter.device()).horizontalAdvance(object.text);
            // The point size is scaled so the text fits the inner width, with 2% to spare: a 10 pt
            // text 200 wide in a width of 150 gets 10 × 150 / 200 × 0.98 = 7.35 pt.
            if (advance > inner.width() && advance > 0)
                font.setPointSizeF(object.fontSize * inner.width() / advance * 0.98);
        }
        painter.setFont(font);
        int flags = static_cast<int>(object.align) | (object.verticalCentre ? Qt::AlignVCenter : Qt::AlignTop);
        if (object.wordWrap)
            flags |= Qt::TextWordWrap;
        painter.drawText(inner, flags, object.text);
    }
    painter.restore();
}

// Re-reads the finished PDF with qpdf, sets the title, subject and producer in the /Info
// dictionary, and replaces document with the rewritten bytes. If /Info is missing or not a
// dictionary, a new indirect dictionary takes its place. Any qpdf exception becomes a ReportError,
// and document is left unchanged because it is assigned only at the end.
void setInfo(QByteArray &document, const PdfInfo &info)
{
    // Qt's writer records only a title; qpdf adds the subject to the
    // document information dictionary (and uncompresses the streams when asked).
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processMemoryFile("report", document.constData(), static_cast<size_t>(document.size()));
        QPDFObjectHandle trailer = pdf.getTrailer();
        QPDFObjectHandle dictionary = trailer.getKey("/Info");
        if (!dictionary.isDictionary()) {
            dictionary = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
            trailer.replaceKey("/Info", dictionary);
        }
        if (!info.title.isEmpty())
            dictionary.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(info.title.toStdString()));
        if (!info.subject.isEmpty())
            dictionary.replaceKey("/Subject", QPDFObjectHandle::newUnicodeString(info.subject.toStdString()));
        dictionary.replaceKey("/Producer", QPDFObjectHandle::newUnicodeString("Ostelio"));
        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        // When streams are not to be compressed, qpdf also decodes the streams its generalized
        // decode level covers, so the output can be read as text.
        if (!info.compressStreams) {
            writer.setCompressStreams(false);
            writer.setDecodeLevel(qpdf_dl_generalized);
        }
        writer.write();
        const std::shared_ptr<Buffer> out = writer.getBufferSharedPointer();
        document = QByteArray(reinterpret_cast<const char *>(out->getBuffer()), static_cast<qsizetype>(out->getSize()));
    } catch (const std::exception &error) {
        throw ReportError(QStringLiteral("PDF document information: %1").arg(QString::fromLocal8Bit(error.what())));
    }
}

} // namespace

// Splits text on <b>…</b> pairs: "a<b>b</b>c" gives ("a", plain), ("b", bold), ("c", plain). A <b>
// with no closing tag leaves the rest, tag included, as one plain run, and empty text gives no
// runs.
std::vector<std::pair<QString, bool>> tagRuns(const QString &text)
{
    static const QString open = QStringLiteral("<b>");
    static const QString close = QStringLiteral("</b>");
    std::vector<std::pair<QString, bool>> runs;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype start = text.indexOf(open, at);
        const qsizetype end = start < 0 ? -1 : text.indexOf(close, start + open.size());
        if (start < 0 || end < 0) {
            runs.emplace_back(text.mid(at), false);
            break;
        }
        if (start > at)
            runs.emplace_back(text.mid(at, start - at), false);
        runs.emplace_back(text.mid(start + open.size(), end - start - open.size()), true);
        at = end + close.size();
    }
    return runs;
}

// Copies the page size and orientation into the result, then feeds the bands to one Pager in the
// report's order.
PreparedReport prepare(const Report &report)
{
    PreparedReport out;
    out.orientation = report.orientation();
    out.pageWidth = report.pageWidth();
    out.pageHeight = report.pageHeight();
    Pager pager(report, out);
    for (const ReportBand &band : report.bands())
        pager.band(band);
    return out;
}

void paintPage(QPainter &painter, const PreparedPage &page)
{
    // Device pixels per report unit, taken from the device's logical dpi, so screen, printer,
    // image and PDF all use the same geometry.
    const double scale = painter.device()->logicalDpiX() / ReportUnits::perInch;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const ReportObject &object : page.objects)
        drawObject(painter, object, scale);
    painter.restore();
}

QImage renderPage(const PreparedReport &prepared, int pageIndex, double dpi)
{
    // The image takes the page size in units times the scale. Setting dots per metre to dpi /
    // 0.0254 makes the image report that dpi back, so paintPage uses this same scale. An index out
    // of range gives a blank white page.
    const double scale = dpi / ReportUnits::perInch;
    QImage image(qRound(prepared.pageWidth * scale), qRound(prepared.pageHeight * scale), QImage::Format_RGB32);
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    if (pageIndex < 0 || pageIndex >= static_cast<int>(prepared.pages.size()))
        return image;
    QPainter painter(&image);
    paintPage(painter, prepared.pages[static_cast<size_t>(pageIndex)]);
    return image;
}

QByteArray pdf(const PreparedReport &prepared, const PdfInfo &info)
{
    QByteArray document;
    {
        QBuffer buffer(&document);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setTitle(info.title);
        writer.setCreator(QStringLiteral("Ostelio"));
        // The page layout has zero margins, so report coordinates start at the paper's corner; the
        // Pager has already applied the report's own margins.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                         prepared.orientation == Report::Orientation::Landscape ? QPageLayout::Landscape
                                                                                                : QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0)));
        QPainter painter;
        if (!painter.begin(&writer))
            throw ReportError(QStringLiteral("the PDF writer could not start"));
        for (size_t i = 0; i < prepared.pages.size(); ++i) {
            // Every page except the first is preceded by newPage, so the writer's opening page is
            // used for page one.
            if (i > 0)
                writer.newPage();
            paintPage(painter, prepared.pages[i]);
        }
        painter.end();
    }
    setInfo(document, info);
    return document;
}

// The whole document is built before the file is opened. QSaveFile writes to a temporary file and
// replaces the target only on commit, so a short write or a failed commit throws with the path and
// error, and the existing file is left as it was.
void writePdf(const PreparedReport &prepared, const QString &path, const PdfInfo &info)
{
    const QByteArray document = pdf(prepared, info);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw ReportError(QStringLiteral("%1: %2").arg(path, file.errorString()));
    if (file.write(document) != document.size() || !file.commit())
        throw ReportError(QStringLiteral("%1: %2").arg(path, file.errorString()));
}

} // namespace ReportRenderer
