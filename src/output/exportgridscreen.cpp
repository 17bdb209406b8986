/*
 * Base screen that reads a record file into a read-only table and exports that table's rows.
 * ExportGridModel holds the rows and numbers them only when they come from a read file. The screen
 * starts the model with EmptyRows blank rows, fills it on the first show made by the program, and
 * keeps in m_complete whether the reading finished. exportGrid() refuses to write while that flag
 * is false. Otherwise it hands the rows, turned into a sheet by the description, to
 * ExportDialogue::run.
 */
#include "output/exportgridscreen.h"

#include "base/commandhints.h"
#include "base/controls.h"
#include "base/modal.h"
#include "base/picture.h"
#include "base/theme.h"
#include "storage/recordfile.h"
#include "text/texthelpers.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QProgressDialog>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

// The grid's rows: the running number, then one text per exported column.
class ExportGridModel : public QAbstractTableModel
{
public:
    // The model keeps only a reference to the description, so the description must outlive the
    // model.
    ExportGridModel(const ExportDescription &description, QObject *parent)
        : QAbstractTableModel(parent)
        , m_description(description)
    {
    }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        // There is one column more than the description has, for the running number in column 0.
        return parent.isValid() ? 0 : int(m_description.columns().size()) + 1;
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        // Tooltips repeat the cell's text, so a text cut off by the column width can still be read
        // whole.
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
            return {};
        if (index.column() == 0)
            return index.row() < m_numbered ? QString::number(index.row() + 1) : QString();
        const QStringList &texts = m_rows.at(index.row());
        const int c = index.column() - 1;
        // A row with fewer texts than there are columns shows empty cells for the rest.
        return c < texts.size() ? texts.at(c) : QString();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        // Section 0 is the number column; section s takes the heading of description column s - 1.
        return section == 0 ? QStringLiteral("N.") : m_description.columns().at(section - 1).gridHeading;
    }

    // The rows of a read file, numbered from 1.
    void setRows(QList<QStringList> rows)
    {
        beginResetModel();
        m_rows = std::move(rows);
        m_numbered = int(m_rows.size());
        endResetModel();
    }

    void setEmptyRows(int count)
    {
        beginResetModel();
        // count rows, each an empty list, so every cell falls into the empty-text branch of
        // data().
        m_rows = QList<QStringList>(count);
        m_numbered = 0;
        endResetModel();
    }

    const QList<QStringList> &rows() const { return m_rows; }

private:
    const ExportDescription &m_description;
    QList<QStringList> m_rows;
    int m_numbered = 0;
};

namespace {

// The spreadsheet icon of the export command.
QPixmap sheetIcon(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor green(0x1E, 0x7B, 0x45);
    p.setBrush(Qt::white);
    p.setPen(QPen(green, 2));
    // Every shape is a fraction of size, so the icon scales with whatever size is asked for.
    const QRectF sheet(size * 0.12, size * 0.08, size * 0.76, size * 0.84);
    p.drawRoundedRect(sheet, 3, 3);
    p.setPen(QPen(green.lighter(130), 1));
    // Four horizontal lines split the sheet into five bands, and one vertical line halves it.
    for (int i = 1; i < 5; ++i) {
        const double y = sheet.top() + sheet.height() * i / 5;
        p.drawLine(QPointF(sheet.left(), y), QPointF(sheet.right(), y));
    }
    p.drawLine(QPointF(sheet.center().x(), sheet.top()), QPointF(sheet.center().x(), sheet.bottom()));
    p.setBrush(green);
    p.setPen(Qt::NoPen);
    const QRectF mark(size * 0.02, size * 0.3, size * 0.5, size * 0.42);
    p.drawRoundedRect(mark, 3, 3);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(int(size * 0.34));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(mark, Qt::AlignCenter, QStringLiteral("X"));
    return pixmap;
}

} // namespace

// m_description is a member copy declared before m_model, so it is already built when the model
// takes its reference. It lives as long as the screen that owns the model.
ExportGridScreen::ExportGridScreen(const QString &name, const ExportDescription &description,
                                   const ExportGridOptions &options, QWidget *parent)
    : DialogScreen(name, parent)
    , m_description(description)
    , m_options(options)
    , m_model(new ExportGridModel(m_description, this))
    , m_grid(new QTableView(this))
    , m_info(new QLabel(QStringLiteral("Esportazione archivio in Microsoft Excel."), this))
{
    m_grid->setObjectName(QStringLiteral("grdRecords"));
    m_grid->setModel(m_model);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(22);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setAlternatingRowColors(true);
    m_grid->setWordWrap(false);
    // The grid opens with EmptyRows blank, unnumbered rows, which stay until fillGrid reads rows
    // from the file.
    m_model->setEmptyRows(ExportDescription::EmptyRows);
    // Section c + 1 takes description column c's width, matching the model's shift by the number
    // column.
    m_grid->horizontalHeader()->resizeSection(0, 60);
    for (int c = 0; c < m_description.columns().size(); ++c)
        m_grid->horizontalHeader()->resizeSection(c + 1, m_description.columns().at(c).gridWidth);

    m_info->setObjectName(QStringLiteral("panInfo"));
    m_info->setFrameShape(QFrame::StyledPanel);
    m_info->setMinimumHeight(28);
    m_info->setStyleSheet(QStringLiteral("QLabel { background: %1; padding: 2px 6px; }").arg(Theme::css(Theme::statusLine)));

    Picture *cmdEsporta = Controls::command(this, QStringLiteral("cmdEsporta"), sheetIcon(48),
                                            QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
    Picture *cmdGuida = Controls::badgeCommand(this, QStringLiteral("cmdGuida"), QStringLiteral("?"), Theme::title,
                                               QStringLiteral("Visualizza la pagina della guida sensibile al contesto."), 40);
    Picture *cmdEsci = Controls::badgeCommand(this, QStringLiteral("cmdEsci"), QStringLiteral("×"), Theme::exit,
                                              QStringLiteral("Esci da questo ambiente di lavoro."), 40);
    auto *hints = new CommandHints(m_info);
    hints->addMarked(this);

    auto *commands = new QHBoxLayout;
    commands->addWidget(cmdEsporta);
    commands->addStretch();
    commands->addWidget(cmdGuida);
    commands->addWidget(cmdEsci);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(commands);
    layout->addWidget(m_info);

    connect(cmdEsporta, &Picture::clicked, this, [this] { exportGrid(); });
    connect(cmdGuida, &Picture::clicked, this, [this] { openGuide(); });
    connect(cmdEsci, &Picture::clicked, this, &QDialog::close);

    fixAndCentre(862, 560);
}

ExportGridScreen::~ExportGridScreen() = default;

QStringList ExportGridScreen::gridColumnNames() const
{
    // The names follow the model's column order, so name i belongs to model column i.
    QStringList names{QStringLiteral("colNum")};
    for (const ExportColumn &column : m_description.columns())
        names.append(column.gridName());
    return names;
}

QList<QStringList> ExportGridScreen::gridRows() const
{
    return m_model->rows();
}

void ExportGridScreen::fillGrid()
{
    // A large file shows its progress while it is read, and can be stopped
    // from there.
    QProgressDialog progress(m_options.readingText, QStringLiteral("Annulla"), 0, 0, this);
    progress.setWindowTitle(QStringLiteral("Ostelio"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    // With auto-reset off, reaching the maximum does not close the window mid-read; reset() below
    // closes it afterwards.
    progress.setAutoReset(false);
    fillGrid([&progress](qint64 done, qint64 total) {
        progress.setMaximum(int(total));
        progress.setValue(int(done));
        return !progress.wasCanceled();
    });
    progress.reset();
}

void ExportGridScreen::fillGrid(const ExportDescription::Progress &progress)
{
    // The screen is marked filled before reading, so a failed or stopped reading is never retried
    // on a later show. m_complete starts true, so a blank path counts as a complete, empty
    // archive.
    m_filled = true;
    m_complete = true;
    if (Text::trim(m_archivePath).isEmpty())
        return; // no file to read: the grid keeps its empty rows
    QList<QStringList> rows;
    try {
        // readRows's result becomes the completeness flag. A false result, like a StorageError,
        // leaves the export refused.
        m_complete = m_description.readRows(m_archivePath, rows, true, progress);
    } catch (const StorageError &) {
        // The grid shows what was read; the export will refuse it.
        m_complete = false;
    }
    // When nothing was read, the blank rows stay. Otherwise the rows read replace them, numbered,
    // even when they are only part of the file.
    if (!rows.isEmpty())
        m_model->setRows(std::move(rows));
}

QString ExportGridScreen::incompleteMessage() const
{
    return QStringLiteral("Attenzione: la lettura dell'archivio non è stata completata e la tabella non contiene "
                          "tutte le %1: non viene esportato nulla.\n\nPer esportare l'archivio chiudere "
                          "questa schermata e riaprirla, lasciando terminare la lettura.")
        .arg(m_options.rowsName);
}

ExportDialogue::Outcome ExportGridScreen::exportGrid()
{
    // A grid that holds part of the file is never written as its export.
    if (!m_complete) {
        // The refusal is reported as Declined, although the user was never asked.
        Modal::warning(this, incompleteMessage());
        return ExportDialogue::Outcome::Declined;
    }
    // The sheet is built from the rows the grid shows, not read from the file again, so the export
    // matches the table.
    return ExportDialogue::run(this, m_description.fileName(), m_description.sheet(gridRows()));
}

void ExportGridScreen::showEvent(QShowEvent *event)
{
    DialogScreen::showEvent(event);
    // Spontaneous show events come from the window system, such as a restored window. Only a show
    // made by the program fills the grid, and m_filled keeps later shows from filling it again.
    if (event->spontaneous() || m_filled)
        return;
    fillGrid();
}
