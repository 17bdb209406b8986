/*
 * Draws the income of each month of a calendar year as a bar or pie chart and prints it. Two
 * panels share one vertical layout. On the year panel, Apri runs buildChart, which reads that
 * year's receipt archive and fills hidden per-month total labels. It then gives the chart view one
 * point per month and swaps to the chart panel. The view keeps the points and the kind and paints
 * through IncomeChartPainter, both on screen and when printing. printChart asks for confirmation
 * and a copy count, and then printOn draws one scaled page per copy.
 */
#include "receipts/tfrmstatistiche.h"

#include "access/guidetopics.h"
#include "access/tfrmguida.h"
#include "base/commandhints.h"
#include "base/controls.h"
#include "base/damagewarning.h"
#include "base/modal.h"
#include "base/picture.h"
#include "base/programfolder.h"
#include "base/theme.h"
#include "receipts/incomechart.h"
#include "storage/receiptlayout.h"
#include "storage/recordfile.h"
#include "text/dates.h"
#include "text/fieldbehaviour.h"
#include "text/texthelpers.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The chart is laid out on a page of this size and scaled to the paper.
const QSizeF kPrintArea(1100, 760);

// Every command button on this screen is made here, so they all share the minimum height of 34.
QPushButton *button(const QString &name, const QString &text, QWidget *parent)
{
    QPushButton *b = Controls::button(parent, name, text);
    b->setMinimumHeight(34);
    return b;
}

} // namespace

IncomeChartView::IncomeChartView(QWidget *parent)
    : QWidget(parent)
{
    setMinimumSize(640, 420);
    // With WA_OpaquePaintEvent, Qt does not clear the background before paintEvent, so drawing
    // relies on the painter covering the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void IncomeChartView::setPoints(const QList<IncomeChartPainter::Point> &points)
{
    // Replacing the series schedules a repaint; an empty list, as clear passes, gives the painter
    // no points.
    m_points = points;
    update();
}

void IncomeChartView::setKind(IncomeChartPainter::Kind kind)
{
    // Only the kind changes and the points stay, so switching between bars and pie needs no reread
    // of the archive.
    m_kind = kind;
    update();
}

void IncomeChartView::render(QPainter &painter, const QRectF &area) const
{
    // A fresh painter is built from the current points and kind on every call. Screen painting and
    // printing therefore draw the same chart into whatever area they pass.
    IncomeChartPainter(m_points, m_kind).paint(painter, area);
}

void IncomeChartView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    render(p, rect());
}

// lblFile and the month labels are hidden holders. buildChart stores the archive path and the
// month totals in them, then reads the totals back as the chart's values.
TfrmStatistiche::TfrmStatistiche(QWidget *parent)
    : WorkScreen(QStringLiteral("TfrmStatistiche"), parent)
    , m_file(new QLabel(this))
{
    m_file->setObjectName(QStringLiteral("lblFile"));
    m_file->hide();
    // Index m of m_monthTotals matches months()[m]. buildChart relies on this order when it pairs
    // each total with its label and colour.
    for (const IncomeChart::Month &month : IncomeChart::months()) {
        auto *total = new QLabel(QStringLiteral("0"), this);
        total->setObjectName(month.totalName);
        total->hide();
        m_monthTotals.append(total);
    }

    m_yearPanel = buildYearPanel();
    m_chartPanel = buildChartPanel();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_yearPanel);
    layout->addWidget(m_chartPanel);
    // The screen starts on the year panel; buildChart is what reveals the chart panel.
    m_chartPanel->hide();
    setStyleSheet(QStringLiteral("TfrmStatistiche { background: #EEF3FA; }"));
    // The type-selector background rule in the style sheet paints on this custom widget only with
    // WA_StyledBackground set.
    setAttribute(Qt::WA_StyledBackground);
}

// A white rounded box, centred both ways by stretches, holding the prompt, the year edit beside
// Apri, and the guide and exit badges below.
QWidget *TfrmStatistiche::buildYearPanel()
{
    auto *outer = new QWidget(this);
    outer->setObjectName(QStringLiteral("panAvvio"));
    auto *box = new QFrame(outer);
    box->setFrameShape(QFrame::StyledPanel);
    box->setStyleSheet(QStringLiteral("QFrame { background: white; border-radius: 8px; }"));

    auto *prompt = new QLabel(QStringLiteral("Indicare l'anno solare e premere Apri."), box);
    QFont promptFont(QStringLiteral("Verdana"));
    promptFont.setPointSize(13);
    prompt->setFont(promptFont);

    m_year = Controls::yearEdit(box, QStringLiteral("txtAnno"), 28, 170);

    m_apri = button(QStringLiteral("btnApri"), QStringLiteral("Apri"), box);
    m_apri->setFixedWidth(120);
    FieldBehaviour::successor(m_year, m_apri);

    auto *imgGuida = new Picture(QStringLiteral("imgGuida"), Pictures::badge(QStringLiteral("?"), Theme::title, 40), true, box);
    auto *imgEsci = new Picture(QStringLiteral("imgEsci"), Pictures::badge(QStringLiteral("×"), Theme::exit, 40), true, box);
    imgGuida->setToolTip(QStringLiteral("Guida"));
    imgEsci->setToolTip(QStringLiteral("Esci"));

    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_year);
    row->addSpacing(12);
    row->addWidget(m_apri);
    row->addStretch();
    auto *images = new QHBoxLayout;
    images->addWidget(imgGuida);
    images->addStretch();
    images->addWidget(imgEsci);
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(28, 20, 28, 16);
    boxLayout->setSpacing(18);
    boxLayout->addWidget(prompt, 0, Qt::AlignHCenter);
    boxLayout->addLayout(row);
    boxLayout->addLayout(images);

    auto *outerLayout = new QVBoxLayout(outer);
    outerLayout->addStretch();
    outerLayout->addWidget(box, 0, Qt::AlignCenter);
    outerLayout->addStretch();

    connect(m_apri, &QPushButton::clicked, this, &TfrmStatistiche::buildChart);
    connect(imgGuida, &Picture::clicked, this, &TfrmStatistiche::openGuide);
    connect(imgEsci, &Picture::clicked, this, &QWidget::close);
    return outer;
}

// The chart gets all extra height (stretch 1) between the explanation lines and the command row.
// Each button's hint text is registered with the status line at the bottom.
QWidget *TfrmStatistiche::buildChartPanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panContainer"));

    m_title = new QLabel(QStringLiteral("Rappresentazione grafica delle ricevute emesse nell'anno solare."), panel);
    m_title->setObjectName(QStringLiteral("lblTitolo"));
    QFont titleFont(QStringLiteral("Verdana"));
    titleFont.setPointSize(16);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    m_title->setStyleSheet(QStringLiteral("color: %1;").arg(Theme::css(Theme::title)));
    auto *line1 = new QLabel(QStringLiteral("Il presente grafico statistico mostra gli incassi relativi a ciascun mese "
                                            "dell'anno in base alle ricevute emesse."),
                             panel);
    auto *line2 = new QLabel(QStringLiteral("Servirsi dei pulsanti in calce per visualizzare il tipo di grafico "
                                            "desiderato e per mandarlo in stampa."),
                             panel);

    m_chart = new IncomeChartView(panel);
    m_chart->setObjectName(QStringLiteral("ChartStats"));

    auto *btnTorta = button(QStringLiteral("btnTorta"), QStringLiteral("Visualizza grafico a torta"), panel);
    auto *btnBarre = button(QStringLiteral("btnBarre"), QStringLiteral("Visualizza grafico a barre"), panel);
    auto *btnStampa = button(QStringLiteral("btnStampa"), QStringLiteral("Stampa grafico"), panel);
    auto *btnEsci = button(QStringLiteral("btnEsci"), QStringLiteral("Esci"), panel);
    auto *cmdGuida = new Picture(QStringLiteral("cmdGuida"), Pictures::badge(QStringLiteral("?"), Theme::title, 34), true, panel);

    m_info = new QLabel(QStringLiteral("Grafico statistico degli incassi annuali."), panel);
    m_info->setObjectName(QStringLiteral("panInfo"));
    m_info->setFrameShape(QFrame::StyledPanel);
    m_info->setMinimumHeight(28);
    m_info->setStyleSheet(QStringLiteral("QLabel { background: %1; padding: 2px 6px; }").arg(Theme::css(Theme::statusLine)));

    auto *hints = new CommandHints(m_info);
    hints->add(btnBarre, QStringLiteral("Visualizza le statistiche degli incassi sotto forma di grafico a barre "
                                        "tridimensionali."));
    hints->add(btnTorta, QStringLiteral("Visualizza le statistiche degli incassi sotto forma di grafico a torta "
                                        "tridimensionale."));
    hints->add(btnStampa, QStringLiteral("Stampa il grafico corrente."));
    hints->add(btnEsci, QStringLiteral("Esci da questo ambiente di lavoro."));
    hints->add(cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));

    auto *commands = new QHBoxLayout;
    commands->addWidget(btnBarre);
    commands->addWidget(btnTorta);
    commands->addWidget(btnStampa);
    commands->addStretch();
    commands->addWidget(cmdGuida);
    commands->addWidget(btnEsci);

    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(16, 12, 16, 8);
    layout->addWidget(m_title);
    layout->addWidget(line1);
    layout->addWidget(line2);
    layout->addWidget(m_chart, 1);
    layout->addLayout(commands);
    layout->addWidget(m_info);

    connect(btnBarre, &QPushButton::clicked, this, &TfrmStatistiche::showBars);
    connect(btnTorta, &QPushButton::clicked, this, &TfrmStatistiche::showPie);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmStatistiche::printChart);
    connect(btnEsci, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdGuida, &Picture::clicked, this, &TfrmStatistiche::openGuide);
    return panel;
}

void TfrmStatistiche::prepare()
{
    // Every showing starts on the year panel with the current year and an
    // empty series; the chart kind stays as it was last chosen.
    m_year->setText(Dates::yearText());
    m_chart->clear();
    m_chartPanel->hide();
    m_yearPanel->show();
    m_year->setFocus();
}

void TfrmStatistiche::buildChart()
{
    // Exactly four digits: the archive is named by them.
    const std::optional<QString> archive = ReceiptLayout::archiveFileName(m_year->text());
    if (!archive) {
        Modal::warning(this, QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
        m_year->setFocus();
        return;
    }
    const QString year = m_year->text();
    // The full path goes into lblFile; the damage check and the chart build both read it from
    // there.
    m_file->setText(ProgramFolder::file(*archive));
    m_title->setText(QStringLiteral("Rappresentazione grafica delle ricevute emesse nell'anno ") + year
                     + QLatin1Char('.'));
    // The totals are reset to 0 before reading. If the archive cannot be read, this year's labels
    // do not keep the previous year's figures.
    for (QLabel *total : std::as_const(m_monthTotals))
        total->setText(QStringLiteral("0"));

    // A damaged archive is reported once; the chart is built from its
    // readable receipts.
    DamageWarning::warnIfDamaged(this, m_file->text(), ReceiptLayout::layout());
    IncomeChart::Result result;
    try {
        result = IncomeChart::build(m_file->text(), year);
    } catch (const StorageError &) {
        Modal::error(this, archiveAccessMessage());
        return;
    }
    if (!result.complete) {
        // A receipt that cannot be read: no month total and no chart.
        for (QLabel *total : std::as_const(m_monthTotals))
            total->clear();
        Modal::warning(this, ReceiptFigures::chartWarning(result.unreadable));
        // Focus goes back to the year, so the user can try another year at once.
        m_year->setFocus();
        return;
    }
    // Totals are stored as text, one per month index. They are converted back with
    // IncomeChart::value to make the points, so the chart shows exactly what the hidden labels
    // hold.
    for (int m = 0; m < IncomeChart::MonthCount; ++m)
        m_monthTotals.at(m)->setText(result.totals[size_t(m)]);

    QList<IncomeChartPainter::Point> points;
    for (int m = 0; m < IncomeChart::MonthCount; ++m) {
        const IncomeChart::Month &month = IncomeChart::months()[size_t(m)];
        points.append({month.label, month.colour, IncomeChart::value(m_monthTotals.at(m)->text())});
    }
    // The points are set before the panels swap, so the chart panel first paints with this year's
    // series.
    m_chart->setPoints(points);
    m_yearPanel->hide();
    m_chartPanel->show();
}

void TfrmStatistiche::showBars()
{
    m_chart->setKind(IncomeChartPainter::Kind::Bars);
}

void TfrmStatistiche::showPie()
{
    m_chart->setKind(IncomeChartPainter::Kind::Pie);
}

int TfrmStatistiche::copiesFromAnswer(const QString &answer)
{
    const QString digits = Text::trim(answer);
    // " 3 " gives 3; "" and "3a" give 1.
    if (digits.isEmpty() || !Text::allDigits(digits))
        return 1;
    // Zero copies or more than the print dialog takes would print nothing.
    bool ok = false;
    // A run of digits too long for int, such as "99999999999", makes toInt fail and also gives 1.
    const int copies = digits.toInt(&ok);
    if (!ok || copies < 1)
        return 1;
    // "0" gives 1 at the check above, and "1500" gives 999 here.
    return std::min(copies, 999);
}

void TfrmStatistiche::printChart()
{
    // A no here, or a cancelled copies box below, stops before any printer is set up.
    if (!Modal::askYesNo(this, QStringLiteral("Si vuole stampare il presente grafico statistico?")))
        return;
    const std::optional<QString> answer =
        Modal::instance().inputBox(this, QStringLiteral("Numero copie da stampare"), QStringLiteral("Copie:"),
                                   QStringLiteral("1"));
    if (!answer)
        return;
    QPrinter printer(QPrinter::HighResolution);
    // With an output file set, the printer writes a PDF there instead of to a device, but printing
    // still passes through Modal's print dialog.
    if (!m_printOutputFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_printOutputFile);
    }
    printer.setPageOrientation(QPageLayout::Landscape);
    // The count goes into the printer before the dialog; printOn reads whatever count the printer
    // holds once the dialog is accepted.
    printer.setCopyCount(copiesFromAnswer(*answer));
    if (!Modal::instance().printDialog(this, &printer))
        return;
    printOn(printer);
}

void TfrmStatistiche::printOn(QPrinter &printer) const
{
    // Landscape is set again here too, for callers that pass a printer straight to printOn.
    printer.setPageOrientation(QPageLayout::Landscape);
    // The copies are printed one after another as pages of their own.
    const int copies = std::max(1, printer.copyCount());
    // The printer is set to one copy, so the driver does not repeat the pages drawn here. For
    // example, 3 copies give 3 pages, each holding the whole chart, and not 9.
    printer.setCopyCount(1);
    QPainter painter;
    // A printer that cannot be started prints nothing, with no message.
    if (!painter.begin(&printer))
        return;
    // The paintable rectangle of the page in device pixels, at the printer's resolution.
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    // One uniform scale fits the 1100×760 area on the page. On a page of 3300×2200 pixels,
    // min(3.0, 2.894) gives 2.894. The chart then measures 3184×2200, centred with about 58 pixels
    // on each side.
    const double scale = std::min(page.width() / kPrintArea.width(), page.height() / kPrintArea.height());
    for (int copy = 0; copy < copies; ++copy) {
        // A new page comes before every copy except the first, so no blank page follows the last
        // copy.
        if (copy > 0)
            printer.newPage();
        // Saving and restoring keeps each copy's translation and scale from adding onto the
        // previous copy's.
        painter.save();
        painter.translate((page.width() - kPrintArea.width() * scale) / 2,
                          (page.height() - kPrintArea.height() * scale) / 2);
        painter.scale(scale, scale);
        // The chart is always drawn in the fixed logical area, whatever size the view has on
        // screen.
        m_chart->render(painter, QRectF(QPointF(0, 0), kPrintArea));
        painter.restore();
    }
    painter.end();
}

void TfrmStatistiche::openGuide()
{
    TfrmGuida::open(this, GuideTopics::charts());
}
