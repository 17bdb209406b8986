/*
 * Monthly, quarterly and annual summaries of the receipts in the editor's open archive, as
 * ListScreen subclasses sharing PeriodSummaryScreen. The constructor moves the list into a result
 * panel and adds a heading, a count line, four totals and a help command. For months and quarters
 * it adds a selection panel on top and keeps the result panel hidden until Visualizza is pressed.
 * fillSummary builds a Request from the period, the chosen item and the year, reads the archive
 * through PeriodSummary::build, and fills the lines, totals and count. It returns any warning
 * instead of showing it, so each caller picks when the warning appears. The annual screen fills
 * itself as it is shown.
 */
#include "receipts/tfrmriepiloghi.h"

#include "access/guidetopics.h"
#include "access/tfrmguida.h"
#include "base/controls.h"
#include "base/modal.h"
#include "base/picture.h"
#include "base/theme.h"
#include "receipts/receipteditorlink.h"
#include "storage/fieldcodec.h"
#include "storage/recordfile.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

using namespace PeriodSummary;

namespace {

ListScreenOptions summaryOptions()
{
    ListScreenOptions options;
    // Wide list items, only the first two standard help lines, and Enter that does not jump to the
    // find field. An empty list is reported as information, not as a warning.
    options.itemWidth = 1400;
    options.helpLines = ListScreen::recordHelpLines().mid(0, 2);
    options.enterMovesToFind = false;
    options.emptyListKind = MessageKind::Information;
    return options;
}

// The program's own help picture: the platform may have no help icon to give.
QIcon helpIcon()
{
    return QIcon(Pictures::badge(QStringLiteral("?"), Theme::title, 18));
}

// A command of the summary: Enter presses it only while it has the focus.
QPushButton *command(QWidget *parent, const char *name, const QString &text)
{
    QPushButton *button = Controls::button(parent, QString::fromLatin1(name), text);
    button->setAutoDefault(false);
    return button;
}

} // namespace

PeriodSummaryScreen::PeriodSummaryScreen(const QString &name, Period period, QWidget *parent)
    : ListScreen(name, summaryOptions(), parent)
    , m_period(period)
{
    // The list content is gathered into panContainer, and its layout is then used as a QVBoxLayout
    // so rows can be inserted by index.
    m_resultPanel = gatherIntoPanel(QStringLiteral("panContainer"));
    auto *result = static_cast<QVBoxLayout *>(m_resultPanel->layout());

    // Heading above the list.
    auto *headingRow = new QHBoxLayout;
    auto *caption = new QLabel(QStringLiteral("Tipologia riepilogo:"), m_resultPanel);
    m_heading = new QLabel(m_resultPanel);
    m_heading->setObjectName(QStringLiteral("titTipologia"));
    QFont bold = m_heading->font();
    bold.setBold(true);
    m_heading->setFont(bold);
    caption->setFont(bold);
    headingRow->addWidget(caption);
    headingRow->addWidget(m_heading, 1);
    result->insertLayout(0, headingRow);

    // The count line and the four totals, between the list and the commands.
    m_countLine = new QLabel(QStringLiteral("Il presente riepilogo contiene 0 ricevute."), m_resultPanel);
    m_countLine->setObjectName(QStringLiteral("panInfo"));
    auto *totals = new QGridLayout;
    // The four labels here, in TotalCount order, follow the order of totalCaptions and of
    // result.totals.
    static const char *const names[TotalCount] = {"lblTotImponibile", "lblTotImposta", "lblTotEsente", "lblTotale"};
    for (int t = 0; t < TotalCount; ++t) {
        auto *label = new QLabel(totalCaptions()[t], m_resultPanel);
        m_totals[t] = new QLabel(QStringLiteral("0,00"), m_resultPanel);
        m_totals[t]->setObjectName(QString::fromLatin1(names[t]));
        m_totals[t]->setFont(bold);
        totals->addWidget(label, t, 0);
        totals->addWidget(m_totals[t], t, 1);
    }
    totals->setColumnStretch(2, 1);
    // Placed just above the command row: the count line takes that index, so the totals go one
    // after it.
    const int commandsAt = result->indexOf(commandRow());
    result->insertWidget(commandsAt, m_countLine);
    result->insertLayout(commandsAt + 1, totals);

    // Commands: Stampa riepilogo, Esci and the help image.
    if (auto *print = findChild<QPushButton *>(QStringLiteral("btnStampa")))
        print->setText(QStringLiteral("Stampa riepilogo"));
    if (auto *close = findChild<QPushButton *>(QStringLiteral("btnChiudi"))) {
        // The close command is renamed btnEsci, so it can no longer be found as btnChiudi.
        close->setObjectName(QStringLiteral("btnEsci"));
        close->setText(QStringLiteral("Esci"));
    }
    auto *help = command(m_resultPanel, "imgGuida", QStringLiteral("Guida"));
    help->setIcon(helpIcon());
    // Index 0 puts Guida at the start of the command row.
    commandRow()->insertWidget(0, help);
    connect(help, &QPushButton::clicked, this, &PeriodSummaryScreen::openGuide);

    // The year of the editor's open archive.
    m_year = new QLabel(ReceiptEditorLink::year(), this);
    m_year->setObjectName(QStringLiteral("lblAnno"));

    if (period == Period::Year) {
        m_heading->setText(QStringLiteral("Ricevute emesse nell'anno solare."));
        m_year->hide();
    } else {
        m_heading->setText(period == Period::Month ? QStringLiteral("Ricevute emesse nel mese.")
                                                   : QStringLiteral("Ricevute emesse nel trimestre."));
        m_selectionPanel = new QWidget(this);
        m_selectionPanel->setObjectName(QStringLiteral("panSelezione"));
        auto *selection = new QVBoxLayout(m_selectionPanel);
        auto *prompt = new QLabel(period == Period::Month
                                      ? QStringLiteral("Selezionare un mese dell'anno e premere Visualizza.")
                                      : QStringLiteral("Selezionare un trimestre dell'anno e premere Visualizza."),
                                  m_selectionPanel);
        m_choice = new QComboBox(m_selectionPanel);
        m_choice->setObjectName(QStringLiteral("cboSelezione"));
        // The list position is the period number minus one: item 0 becomes index 1 in the request.
        m_choice->addItems(period == Period::Month ? monthItems() : quarterItems());
        m_choice->setCurrentIndex(0);
        m_year->setParent(m_selectionPanel);
        m_year->setFont(bold);
        auto *visualizza = command(m_selectionPanel, "btnVisualizza", QStringLiteral("Visualizza"));
        auto *esci = command(m_selectionPanel, "icoEsci", QStringLiteral("Esci"));
        esci->setIcon(QIcon(Pictures::badge(QStringLiteral("×"), Theme::exit, 18)));
        auto *guida = command(m_selectionPanel, "icoGuida", QStringLiteral("Guida"));
        guida->setIcon(helpIcon());
        prompt->setAlignment(Qt::AlignCenter);
        auto *choiceRow = new QHBoxLayout;
        choiceRow->addStretch();
        choiceRow->addWidget(m_choice);
        choiceRow->addWidget(m_year);
        choiceRow->addWidget(visualizza);
        choiceRow->addStretch();
        auto *icons = new QHBoxLayout;
        icons->addStretch();
        icons->addWidget(guida);
        icons->addWidget(esci);
        selection->addStretch();
        selection->addWidget(prompt);
        selection->addLayout(choiceRow);
        selection->addStretch();
        selection->addLayout(icons);
        // The selection panel goes above everything with stretch 1, so it fills the window while
        // the result panel is hidden.
        mainLayout()->insertWidget(0, m_selectionPanel, 1);
        m_resultPanel->hide();
        connect(visualizza, &QPushButton::clicked, this, &PeriodSummaryScreen::buildSummary);
        connect(esci, &QPushButton::clicked, this, &QWidget::close);
        connect(guida, &QPushButton::clicked, this, &PeriodSummaryScreen::openGuide);
    }
    // showEvent also sets the geometry, in case the window system does not honour the maximised
    // state.
    setWindowState(Qt::WindowMaximized);
}

void PeriodSummaryScreen::showEvent(QShowEvent *event)
{
    ListScreen::showEvent(event);
    // Shown maximised: the whole desktop, even where no window manager
    // maximises windows.
    if (!event->spontaneous()) {
        if (QScreen *screen = this->screen())
            setGeometry(screen->availableGeometry());
    }
}

void PeriodSummaryScreen::buildSummary()
{
    const QString warning = fillSummary();
    if (!warning.isEmpty())
        Modal::warning(this, warning);
}

QString PeriodSummaryScreen::fillSummary()
{
    Request request;
    request.period = m_period;
    // Without a choice box, as in the annual summary, the index is always 1.
    request.index = m_choice ? m_choice->currentIndex() + 1 : 1;
    // The annual summary compares the editor's own year label.
    request.year = m_period == Period::Year ? ReceiptEditorLink::year() : m_year->text();

    // Search, totals and heading are reset before the archive is read, so a failed read leaves
    // zero totals and an empty list.
    resetSearchKey();
    for (QLabel *total : m_totals)
        total->setText(QStringLiteral("0,00"));
    m_heading->setText(PeriodSummary::heading(request));
    Result result;
    try {
        result = build(ReceiptEditorLink::archivePath(), request);
    } catch (const StorageError &) {
        clearLines();
        // On a read failure the selection panel, if any, stays up and the result panel stays
        // hidden; the caller shows the returned message.
        return archiveAccessMessage();
    }
    setLines(result.lines);
    for (int t = 0; t < TotalCount; ++t)
        m_totals[t]->setText(result.totals[t]);
    m_countLine->setText(result.countLine());
    // After a successful fill the monthly and quarterly screens switch from the choice to the
    // result, and the search field gets the focus.
    if (m_selectionPanel)
        m_selectionPanel->hide();
    m_resultPanel->show();
    searchField()->setFocus();
    // Every receipt of the period is listed; the totals are not shown when a
    // receipt's date or amount cannot be read, and the warning says which.
    if (!result.complete)
        return ReceiptFigures::summaryWarning(result.unreadable);
    return QString();
}

QString PeriodSummaryScreen::printTitle() const
{
    return PeriodSummary::printTitle(m_heading->text());
}

QStringList PeriodSummaryScreen::extraPrintLines() const
{
    std::array<QString, TotalCount> texts;
    for (int t = 0; t < TotalCount; ++t)
        texts[t] = m_totals[t]->text();
    // The printed total lines use the texts currently on screen, including the zeros left after a
    // failed read.
    return printExtraLines(texts);
}

void PeriodSummaryScreen::openGuide()
{
    TfrmGuida::open(this, GuideTopics::summaries());
}

TfrmRiepMensile::TfrmRiepMensile(QWidget *parent)
    : PeriodSummaryScreen(QStringLiteral("TfrmRiepMensile"), Period::Month, parent)
{
}

TfrmRiepTrimestrale::TfrmRiepTrimestrale(QWidget *parent)
    : PeriodSummaryScreen(QStringLiteral("TfrmRiepTrimestrale"), Period::Quarter, parent)
{
}

TfrmRiepAnnuale::TfrmRiepAnnuale(QWidget *parent)
    : PeriodSummaryScreen(QStringLiteral("TfrmRiepAnnuale"), Period::Year, parent)
{
}

void TfrmRiepAnnuale::showEvent(QShowEvent *event)
{
    PeriodSummaryScreen::showEvent(event);
    // A spontaneous show, such as a restore from minimised, does not read the archive again.
    if (event->spontaneous())
        return;
    // Built as it is shown; a warning comes once the summary is on screen.
    const QString warning = fillSummary();
    if (!warning.isEmpty())
        QTimer::singleShot(0, this, [this, warning] { Modal::warning(this, warning); });
}
