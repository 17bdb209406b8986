/*
 * Builds the user guide as HTML from the guide topics and prints it into a PDF. manualHtml()
 * assembles the title page, the table of contents, one chapter per topic and a closing support
 * chapter. write() lays that HTML out on A4 pages, each with a page-number footer. writeFile()
 * routes write() through a QSaveFile, so the target file is replaced only once the whole PDF is
 * committed.
 */
#include "access/guidemanual.h"

#include "access/guidetopics.h"
#include "base/maker.h"
#include "base/theme.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Escapes the text so that a "<" or "&" in a topic shows literally instead of opening markup.
QString html(const QString &text)
{
    return text.toHtmlEscaped();
}

// Numbers chapters from 1 in the order GuideTopics::all() gives. The table of contents lists every
// topic title and then the support entry. The page-break-before style makes each chapter start a
// new page.
QString manualHtml()
{
    const QList<GuideTopic> topics = GuideTopics::all();
    QString out;
    out += QStringLiteral("<html><body style=\"font-family: 'Liberation Sans', Arial; font-size: 12pt;\">");
    const QString title = Theme::css(Theme::title);
    const QString heading = Theme::css(Theme::heading);
    out += QStringLiteral("<h1 style=\"color:%1; font-size: 28pt;\" align=\"center\">Ostelio</h1>").arg(title);
    out += QStringLiteral("<p align=\"center\" style=\"font-size: 15pt;\">Guida all'utilizzo del software</p>");
    out += QStringLiteral("<p align=\"center\">Clienti, tariffario e ricevute per strutture ricettive</p>");
    out += QStringLiteral("<h2 style=\"color:%1;\">Indice</h2><ol>").arg(title);
    for (const GuideTopic &topic : topics)
        out += QStringLiteral("<li>%1</li>").arg(html(topic.title));
    out += QStringLiteral("<li>Assistenza.</li></ol>");

    int chapter = 0;
    for (const GuideTopic &topic : topics) {
        ++chapter;
        out += QStringLiteral("<h2 style=\"color:%1; page-break-before: always;\">%2. %3</h2>")
                   .arg(heading)
                   .arg(chapter)
                   .arg(html(topic.title));
        for (const QString &paragraph : topic.paragraphs())
            out += QStringLiteral("<p align=\"justify\">%1</p>").arg(html(paragraph));
    }
    // After the loop, chapter equals the number of topics, so the support chapter takes the next
    // number. With ten topics it is 11, matching the last line of the table of contents.
    out += QStringLiteral("<h2 style=\"color:%1; page-break-before: always;\">%2. Assistenza.</h2>").arg(heading).arg(chapter + 1);
    out += QStringLiteral("<p>Per informazioni e assistenza sul software scrivere a %1 oppure visitare il sito %2.</p>")
               .arg(html(Maker::supportMail()), html(Maker::webSite()));
    out += QStringLiteral("</body></html>");
    return out;
}

} // namespace

namespace GuideManual {

void write(QIODevice *device)
{
    QPdfWriter writer(device);
    writer.setTitle(QStringLiteral("Ostelio - Guida all'utilizzo del software"));
    writer.setCreator(QStringLiteral("Ostelio"));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter);
    writer.setResolution(300);

    // The document is laid out in points of 1/96 inch on the printable area
    // of the page, less a strip at the bottom for the page number, and
    // painted scaled to the writer's resolution.
    const double scale = writer.resolution() / 96.0;
    const QRectF area = writer.pageLayout().paintRectPixels(writer.resolution());
    const QSizeF page(area.width() / scale, area.height() / scale - 30);
    QTextDocument document;
    document.setHtml(manualHtml());
    document.setPageSize(page);
    // The page count is valid only after setPageSize(), because the page size fixes where each
    // page ends.
    const int pages = document.pageCount();

    QPainter painter(&writer);
    QFont footer(QStringLiteral("Liberation Sans"));
    footer.setPixelSize(12);
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            writer.newPage();
        painter.save();
        painter.scale(scale, scale);
        // Shifting up by i page heights brings page i's slice to the top of the sheet. The clip
        // rectangle, given in document coordinates, keeps the neighbouring pages from being
        // painted.
        painter.translate(0, -i * page.height());
        document.drawContents(&painter, QRectF(0, i * page.height(), page.width(), page.height()));
        painter.restore();
        painter.save();
        painter.scale(scale, scale);
        painter.setFont(footer);
        painter.setPen(Qt::darkGray);
        // The footer box runs from 8 to 28 units below the text area, so it fits inside the
        // 30-unit strip taken off the page height.
        painter.drawText(QRectF(0, page.height() + 8, page.width(), 20), Qt::AlignCenter,
                         QStringLiteral("Ostelio - Guida all'utilizzo del software - pagina %1 di %2").arg(i + 1).arg(pages));
        painter.restore();
    }
    painter.end();
}

// Returns false and fills error, when error is non-null, if the file cannot be opened or the
// commit fails. Because a QSaveFile is used, an existing file at path is replaced only by a commit
// that succeeds.
bool writeFile(const QString &path, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    write(&file);
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace GuideManual
