/*
 * Builds the modal preview window around a QPrintPreviewWidget, which draws the prepared report
 * through ReportOutput onto a high-resolution printer set to the report's paper. Each toolbar
 * command is an action added both to the toolbar and to the dialog, so its shortcut works anywhere
 * in the window. The constructor wires each command to the view's zoom and page calls or to the
 * dialog's own helpers. The view's previewChanged signal feeds back into the zoom box and the page
 * spin box, so both follow the view, while edits in them drive the view. Thumbnails come straight
 * from the renderer, built once when first shown.
 */
#include "output/reportpreview.h"

#include "base/modal.h"
#include "base/programlook.h"
#include "output/reportoutput.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>
#include <exception>

namespace {

// The size the window asks for; a smaller screen gets what it has room for.
const QSize kPreferredSize(1100, 800);
// The width of a thumbnail, in pixels.
constexpr int kThumbnailWidth = 120;
// Zoom in multiplies the current factor by this step and zoom out divides by it: from 100% one
// step in gives 125%, and two give 156% (1.5625 rounded).
constexpr double kZoomStep = 1.25;
// The per-cent entries offered in the zoom box; because the box is editable, any other value typed
// into its edit line is accepted too.
const int kZoomSteps[] = {25, 50, 75, 100, 125, 150, 200, 300, 400};

} // namespace

// m_view stays null in the initializer list because the view must be built on a printer that has
// already been given the report's paper; the printer has no Qt parent and is deleted by the
// destructor.
ReportPreview::ReportPreview(const PreparedReport &prepared, QWidget *parent)
    : QDialog(parent)
    , m_prepared(prepared)
    , m_printer(new QPrinter(QPrinter::HighResolution))
    , m_toolBar(new QToolBar(this))
    , m_view(nullptr)
    , m_thumbnails(new QListWidget(this))
    , m_zoom(new QComboBox(this))
    , m_page(new QSpinBox(this))
    , m_pageCount(new QLabel(this))
{
    setObjectName(QStringLiteral("frmAnteprima"));
    setWindowTitle(QStringLiteral("Anteprima di stampa"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    // Done before the view is created, so the preview starts from the report's A4 paper and
    // orientation.
    ReportOutput::setUpPrinter(*m_printer, m_prepared);
    m_view = new QPrintPreviewWidget(m_printer, this);
    m_view->setObjectName(QStringLiteral("prvPagine"));
    // Every repaint request redraws the same prepared pages, so zooming or paging never prepares
    // the report again.
    connect(m_view, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter *printer) { ReportOutput::paintPages(*printer, m_prepared); });

    m_toolBar->setObjectName(QStringLiteral("tlbAnteprima"));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_toolBar->setMovable(false);

    QAction *print = command("actStampa", QStringLiteral("Stampa"), QStringLiteral("Stampa il documento"),
                             QKeySequence::Print);
    m_toolBar->addSeparator();
    QAction *zoomIn = command("actZoomAvanti", QStringLiteral("Zoom +"), QStringLiteral("Ingrandisci"),
                              QKeySequence::ZoomIn);
    QAction *zoomOut = command("actZoomIndietro", QStringLiteral("Zoom −"), QStringLiteral("Riduci"),
                               QKeySequence::ZoomOut);
    m_zoom->setObjectName(QStringLiteral("cboZoom"));
    // Editable so any percentage can be typed; NoInsert keeps typed values out of the list of
    // steps.
    m_zoom->setEditable(true);
    m_zoom->setInsertPolicy(QComboBox::NoInsert);
    for (int percent : kZoomSteps)
        m_zoom->addItem(QStringLiteral("%1%").arg(percent));
    m_zoom->setMinimumContentsLength(5);
    m_zoom->setToolTip(QStringLiteral("Zoom"));
    m_toolBar->addWidget(m_zoom);
    QAction *width = command("actLarghezza", QStringLiteral("Larghezza pagina"),
                             QStringLiteral("Adatta la pagina alla larghezza della finestra"));
    QAction *whole = command("actPaginaIntera", QStringLiteral("Pagina intera"),
                             QStringLiteral("Mostra la pagina intera"));
    m_toolBar->addSeparator();
    // Kept in m_fullScreen so that keyPressEvent can test and clear its checked state.
    QAction *fullScreen = m_fullScreen = command("actSchermoIntero", QStringLiteral("Schermo intero"),
                                  QStringLiteral("Mostra l'anteprima a schermo intero"), QKeySequence::FullScreen);
    fullScreen->setCheckable(true);
    QAction *thumbnails = command("actMiniature", QStringLiteral("Miniature"),
                                  QStringLiteral("Mostra le miniature delle pagine"));
    thumbnails->setCheckable(true);
    m_toolBar->addSeparator();
    QAction *first = command("actPrima", QStringLiteral("|◀"), QStringLiteral("Prima pagina"), QKeySequence::MoveToStartOfDocument);
    QAction *previous = command("actPrecedente", QStringLiteral("◀"), QStringLiteral("Pagina precedente"),
                                QKeySequence::MoveToPreviousPage);
    m_page->setObjectName(QStringLiteral("spnPagina"));
    m_page->setToolTip(QStringLiteral("Pagina"));
    // At least 1, so a report with no pages still gives the spin box a valid range, and the label
    // then reads 1.
    m_page->setRange(1, std::max<int>(1, static_cast<int>(m_prepared.pages.size())));
    // With tracking off, a typed number moves the view only when editing ends, so typing 12 does
    // not first jump to page 1.
    m_page->setKeyboardTracking(false);
    m_toolBar->addWidget(m_page);
    m_pageCount->setObjectName(QStringLiteral("lblPagine"));
    m_pageCount->setText(QStringLiteral(" di %1 ").arg(m_page->maximum()));
    m_toolBar->addWidget(m_pageCount);
    QAction *next = command("actSuccessiva", QStringLiteral("▶"), QStringLiteral("Pagina successiva"),
                            QKeySequence::MoveToNextPage);
    QAction *last = command("actUltima", QStringLiteral("▶|"), QStringLiteral("Ultima pagina"), QKeySequence::MoveToEndOfDocument);
    // The expanding spacer pushes the close command to the far end of the toolbar.
    auto *spacer = new QWidget(this);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_toolBar->addWidget(spacer);
    QAction *close = command("actChiudi", QStringLiteral("Chiudi"), QStringLiteral("Chiudi l'anteprima"));

    m_thumbnails->setObjectName(QStringLiteral("lstMiniature"));
    m_thumbnails->setViewMode(QListView::IconMode);
    m_thumbnails->setFlow(QListView::TopToBottom);
    m_thumbnails->setWrapping(false);
    m_thumbnails->setMovement(QListView::Static);
    m_thumbnails->setSpacing(6);
    m_thumbnails->setFixedWidth(kThumbnailWidth + 40);
    // Hidden until the thumbnails command is checked.
    m_thumbnails->hide();

    auto *body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->addWidget(m_thumbnails);
    body->addWidget(m_view, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addLayout(body, 1);

    connect(print, &QAction::triggered, this, &ReportPreview::printReport);
    // setZoom clamps the result: at 900% one step in asks for 11.25 and is held at 10.0 (1000%).
    connect(zoomIn, &QAction::triggered, this, [this] { setZoom(m_view->zoomFactor() * kZoomStep); });
    connect(zoomOut, &QAction::triggered, this, [this] { setZoom(m_view->zoomFactor() / kZoomStep); });
    // Typing "150 %" strips the sign, reads 150 and zooms to 1.5; text that is not a positive
    // number just puts the current zoom back in the box.
    connect(m_zoom, &QComboBox::textActivated, this, [this](const QString &text) {
        bool ok = false;
        const double percent = QString(text).remove(QLatin1Char('%')).trimmed().toDouble(&ok);
        if (ok && percent > 0)
            setZoom(percent / 100.0);
        else
            showZoom();
    });
    // The fit commands change the zoom inside the view, and the previewChanged handler below then
    // updates the zoom box.
    connect(width, &QAction::triggered, m_view, &QPrintPreviewWidget::fitToWidth);
    connect(whole, &QAction::triggered, m_view, &QPrintPreviewWidget::fitInView);
    connect(fullScreen, &QAction::toggled, this, &ReportPreview::toggleFullScreen);
    connect(thumbnails, &QAction::toggled, this, [this](bool on) {
        // Thumbnails are rendered only the first time they are shown; later toggles show or hide
        // the same items.
        if (on && m_thumbnails->count() == 0) {
            for (int i = 0; i < static_cast<int>(m_prepared.pages.size()); ++i) {
                // The page width in units divided by units per inch gives inches, and
                // kThumbnailWidth pixels over that many inches is the dpi, so each image comes out
                // kThumbnailWidth pixels wide; max(1.0, …) keeps a zero width from dividing by
                // zero.
                const double dpi = kThumbnailWidth * ReportUnits::perInch / std::max(1.0, m_prepared.pageWidth);
                const QImage image = ReportRenderer::renderPage(m_prepared, i, dpi);
                auto *item = new QListWidgetItem(QIcon(QPixmap::fromImage(image)), QString::number(i + 1), m_thumbnails);
                // The page number, counted from 1, is stored on the item so a click can go
                // straight to it.
                item->setData(Qt::UserRole, i + 1);
                m_thumbnails->setIconSize(image.size());
            }
        }
        m_thumbnails->setVisible(on);
    });
    connect(m_thumbnails, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { goToPage(item->data(Qt::UserRole).toInt()); });
    connect(first, &QAction::triggered, this, [this] { goToPage(1); });
    // goToPage clamps, so Previous on the first page and Next on the last page leave the view
    // where it is.
    connect(previous, &QAction::triggered, this, [this] { goToPage(currentPage() - 1); });
    connect(next, &QAction::triggered, this, [this] { goToPage(currentPage() + 1); });
    connect(last, &QAction::triggered, this, [this] { goToPage(m_view->pageCount()); });
    // User changes in the spin box move the view; showPage blocks this signal when the view moves
    // the spin box, so the two do not call each other in a loop.
    connect(m_page, &QSpinBox::valueChanged, this, &ReportPreview::goToPage);
    connect(close, &QAction::triggered, this, &QDialog::reject);
    connect(m_view, &QPrintPreviewWidget::previewChanged, this, [this] {
        showZoom();
        showPage();
    });

    // The window opens showing a whole page.
    m_view->fitInView();
}

ReportPreview::~ReportPreview()
{
    delete m_view; // before the printer it draws on
    delete m_printer;
}

// Adds the action to the toolbar and also to the dialog itself. With the window shortcut context
// its keys fire whenever the dialog is active; actions given no keys get no shortcut.
QAction *ReportPreview::command(const char *name, const QString &text, const QString &tip, const QKeySequence &keys)
{
    QAction *action = m_toolBar->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(tip);
    if (!keys.isEmpty()) {
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
    }
    addAction(action);
    return action;
}

int ReportPreview::currentPage() const
{
    return m_view->currentPage();
}

int ReportPreview::zoomPercent() const
{
    // Rounded, so a factor of 1.5625 shows as 156.
    return qRound(m_view->zoomFactor() * 100);
}

void ReportPreview::setZoom(double factor)
{
    // The factor is clamped to 0.1–10.0, that is 10% to 1000%.
    m_view->setZoomMode(QPrintPreviewWidget::CustomZoom);
    m_view->setZoomFactor(std::clamp(factor, 0.1, 10.0));
    showZoom();
}

void ReportPreview::showZoom()
{
    // Only the edit text changes; the list of steps and its current item stay as they were.
    m_zoom->setEditText(QStringLiteral("%1%").arg(zoomPercent()));
}

void ReportPreview::showPage()
{
    const QSignalBlocker block(m_page);
    m_page->setValue(m_view->currentPage());
}

void ReportPreview::goToPage(int page)
{
    // With no pages laid out there is nothing to move to. Otherwise the page is clamped, so page 0
    // goes to 1 and page 9 of 7 goes to 7.
    const int count = m_view->pageCount();
    if (count <= 0)
        return;
    m_view->setCurrentPage(std::clamp(page, 1, count));
    showPage();
}

void ReportPreview::toggleFullScreen(bool on)
{
    // The whole screen even where no window manager makes windows full
    // screen; back to where it was after.
    if (on) {
        // The window's geometry is saved before it takes the whole screen, so leaving full screen
        // can put it back.
        m_normalGeometry = geometry();
        if (QScreen *screen = this->screen())
            setGeometry(screen->geometry());
        showFullScreen();
    } else {
        showNormal();
        // The saved geometry is invalid if full screen was never entered, and then nothing is
        // restored.
        if (m_normalGeometry.isValid())
            setGeometry(m_normalGeometry);
    }
}

void ReportPreview::printReport()
{
    try {
        // The result (false on a cancelled dialog) is not used, since a cancel needs no message. A
        // ReportError shows its own message; any other standard exception shows what() decoded
        // from the local 8-bit encoding.
        ReportOutput::print(this, m_prepared);
    } catch (const ReportError &error) {
        Modal::error(this, error.message());
    } catch (const std::exception &error) {
        Modal::error(this, QString::fromLocal8Bit(error.what()));
    }
}

void ReportPreview::showEvent(QShowEvent *event)
{
    // Only the first show sets the size; any later show keeps the geometry the window already has.
    if (!m_sized) {
        // As large as asked for, centred within the free area of the screen.
        m_sized = true;
        if (QScreen *screen = this->screen()) {
            QRect client(QPoint(), kPreferredSize);
            client.moveCenter(screen->availableGeometry().center());
            setGeometry(client);
        }
        ProgramLook::fitToScreen(this);
    }
    QDialog::showEvent(event);
}

void ReportPreview::keyPressEvent(QKeyEvent *event)
{
    // Escape leaves the full screen first, then closes.
    if (event->key() == Qt::Key_Escape && m_fullScreen->isChecked()) {
        // Unchecking emits toggled, which runs toggleFullScreen and restores the window; returning
        // here consumes the key, so the dialog stays open.
        m_fullScreen->setChecked(false);
        return;
    }
    QDialog::keyPressEvent(event);
}
