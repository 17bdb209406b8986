/*
 * Runs the receipts menu, where the user opens one year's receipt archive or the monthly takings
 * charts. The choice is kept as a token in the text of the hidden label lblMemory. prepare sets
 * the token to "avvio", each open button overwrites it and closes the screen, and closeTarget maps
 * the token to the next screen. Opening an archive first checks the four-digit year and warns if
 * the file is damaged. It then writes the path and year into the receipt editor's hidden labels
 * and sets its caption before closing.
 */
#include "receipts/tfrmmenuricevute.h"

#include "access/guidetopics.h"
#include "access/tfrmguida.h"
#include "base/controls.h"
#include "base/damagewarning.h"
#include "base/modal.h"
#include "base/picture.h"
#include "base/programfolder.h"
#include "base/screens.h"
#include "base/theme.h"
#include "storage/receiptlayout.h"
#include "text/dates.h"
#include "text/fieldbehaviour.h"
#include "text/texthelpers.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Both "Apri" buttons are built here, with the same font size and minimum size, so the two rows
// line up.
QPushButton *openButton(const QString &name, QWidget *parent)
{
    QPushButton *b = Controls::button(parent, name, QStringLiteral("Apri"), 12);
    b->setMinimumSize(110, 36);
    return b;
}

} // namespace

TfrmMenuRicevute::TfrmMenuRicevute(QWidget *parent)
    : WorkScreen(QStringLiteral("TfrmMenuRicevute"), parent)
    , m_memory(Controls::hiddenLabel(this, QStringLiteral("lblMemory")))
    , m_year(Controls::yearEdit(this, QStringLiteral("txtAnnoFatture"), 14, 90))
    , m_openArchive(openButton(QStringLiteral("btnApriFatture"), this))
{
    // The same blue colours the help badge and the title caption.
    const QColor blue = Theme::title;
    auto *imgGuida = new Picture(QStringLiteral("imgGuida"), Pictures::badge(QStringLiteral("?"), blue, 40), true, this);
    imgGuida->setToolTip(QStringLiteral("Guida all'utilizzo del software"));
    auto *imgEsci = new Picture(QStringLiteral("imgEsci"), Pictures::badge(QStringLiteral("×"), Theme::exit, 40), true, this);
    imgEsci->setToolTip(QStringLiteral("Esci da questa schermata"));

    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panMenu"));
    panel->setAutoFillBackground(true);
    panel->setMaximumWidth(720);

    auto *info = Controls::styledCaption(panel, QStringLiteral("lblInformazioni"),
                                         QStringLiteral("In questo ambiente è possibile emettere ricevute per i propri "
                                                        "Clienti e visualizzare grafici statistici degli incassi mensili."),
                                         13, true);
    info->setWordWrap(true);
    info->setAlignment(Qt::AlignCenter);

    // Enter in the year moves on to the "Apri" button.
    FieldBehaviour::successor(m_year, m_openArchive);

    auto *openCharts = openButton(QStringLiteral("btnApriRiepStats"), panel);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(18);
    // Row 0 holds the archive caption, "Anno:", the year field and its Apri button. Row 1's
    // caption spans three columns so its Apri button sits under the first. Column 0 takes any
    // spare width.
    grid->addWidget(Controls::styledCaption(panel, QStringLiteral("intAnnoFatture"), QStringLiteral("Archivio ricevute:"), 13, true), 0, 0);
    grid->addWidget(Controls::styledCaption(panel, QStringLiteral("titAnnoFatture"), QStringLiteral("Anno:"), 12, false), 0, 1, Qt::AlignRight);
    grid->addWidget(m_year, 0, 2);
    grid->addWidget(m_openArchive, 0, 3);
    grid->addWidget(Controls::styledCaption(panel, QStringLiteral("intAnnoRiepStats"),
                                            QStringLiteral("Grafici statistici incassi mensili:"), 13, true),
                    1, 0, 1, 3);
    grid->addWidget(openCharts, 1, 3);
    grid->setColumnStretch(0, 1);

    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(28, 24, 28, 24);
    panelLayout->setSpacing(24);
    panelLayout->addWidget(new Picture(QStringLiteral("imgTitolo"),
                                       Pictures::caption(QStringLiteral("Emissione ricevute"), Qt::transparent, blue, 520, 48, 24, true),
                                       false, panel),
                           0, Qt::AlignHCenter);
    panelLayout->addWidget(info);
    panelLayout->addLayout(grid);

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(imgGuida, 0, 2, Qt::AlignRight | Qt::AlignTop);
    // The panel fills the middle row across all three columns. Stretching row 1 and column 1
    // pushes the help badge to the top right and the exit badge to the bottom right.
    layout->addWidget(panel, 1, 0, 1, 3, Qt::AlignCenter);
    layout->addWidget(imgEsci, 2, 2, Qt::AlignRight | Qt::AlignBottom);
    layout->setRowStretch(1, 1);
    layout->setColumnStretch(1, 1);

    // These two were created on the screen in the initializer list. They are moved under the
    // panel, where the grid places them.
    m_year->setParent(panel);
    m_openArchive->setParent(panel);
    // Tab goes from the year to its Apri button and then to the charts button.
    setTabOrder(m_year, m_openArchive);
    setTabOrder(m_openArchive, openCharts);

    connect(m_openArchive, &QPushButton::clicked, this, &TfrmMenuRicevute::openArchive);
    connect(openCharts, &QPushButton::clicked, this, &TfrmMenuRicevute::openCharts);
    connect(imgGuida, &Picture::clicked, this, [this] { TfrmGuida::open(this, GuideTopics::receipts()); });
    // Exit closes without changing the token. After prepare the token is "avvio", so closeTarget
    // leads to TfrmAvvio.
    connect(imgEsci, &Picture::clicked, this, &QWidget::close);
}

QString TfrmMenuRicevute::returnToken() const
{
    // The token is stored only as the text of lblMemory.
    return m_memory->text();
}

void TfrmMenuRicevute::setReturnToken(const QString &token)
{
    m_memory->setText(token);
}

void TfrmMenuRicevute::prepare()
{
    // Each prepare resets the year, the token and the focus. Leaving without a choice therefore
    // returns to TfrmAvvio.
    m_year->setText(Dates::yearText());
    setReturnToken(QStringLiteral("avvio"));
    m_year->setFocus(Qt::OtherFocusReason);
}

void TfrmMenuRicevute::openArchive()
{
    // Exactly four digits, as typed: the archive is named by them.
    const std::optional<QString> archive = ReceiptLayout::archiveFileName(m_year->text());
    // Text such as "24" gives no archive name, so the warning appears and focus returns to the
    // year field.
    if (!archive) {
        Modal::warning(this, QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
        m_year->setFocus(Qt::OtherFocusReason);
        return;
    }
    // This is the same text that named the archive, and it is shown in the editor's lblAnno and
    // caption.
    const QString year = m_year->text();
    // The two parts are joined as plain strings, so any separator has to be in one of them
    // already.
    const QString path = ProgramFolder::path() + *archive;
    // A damaged archive is reported once, here; the editor then works with
    // its readable receipts.
    DamageWarning::warnIfDamaged(this, path, ReceiptLayout::layout());
    // The editor is told its archive through its hidden labels and caption.
    if (QWidget *editor = Screens::instance().work(QStringLiteral("TfrmRicevute"))) {
        if (auto *file = editor->findChild<QLabel *>(QStringLiteral("lblFile")))
            file->setText(path);
        if (auto *anno = editor->findChild<QLabel *>(QStringLiteral("lblAnno")))
            anno->setText(year);
        editor->setWindowTitle(QStringLiteral(" Ostelio - Archivio ricevute anno ") + year);
    }
    // The token is set before close(), so it is already in place when the screen closes.
    setReturnToken(QStringLiteral("ricevute"));
    close();
}

void TfrmMenuRicevute::openCharts()
{
    // The charts choice works the same way as the archive choice, but leads to TfrmStatistiche.
    setReturnToken(QStringLiteral("statistiche_ric"));
    close();
}

QString TfrmMenuRicevute::closeTarget() const
{
    // Trimming makes label text such as " ricevute " still match and lead to TfrmRicevute.
    const QString token = Text::trim(returnToken());
    if (token == u"avvio")
        return QStringLiteral("TfrmAvvio");
    if (token == u"ricevute")
        return QStringLiteral("TfrmRicevute");
    if (token == u"statistiche_ric")
        return QStringLiteral("TfrmStatistiche");
    return QString(); // an unknown token leaves the menu hidden with nothing shown
}

void TfrmMenuRicevute::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The theme background is painted over the whole screen. The panel fills its own background
    // above it.
    Theme::paintBackground(p, rect());
}
