/*
 * Holds the lines of a list screen in a flat model and measures them, with a cache of
 * per-character advances, so that every row has the same size and is wide enough for the widest
 * line. ListScreen builds the dialog around that model: up to three help captions, the search key
 * with Trova, the list, then Stampa and Chiudi. Its find walks the lines through a ListFinder kept
 * for the screen's life, so a repeated key moves on to the next match. RecordListScreen finds the
 * record behind a double-clicked line again by rebuilding each record's line with refindByLine.
 * The model must be given the view's viewport as its device after setModel, so that widths match
 * the font as the list draws it.
 */
#include "output/listscreen.h"

#include "base/controls.h"
#include "base/theme.h"
#include "output/listreport.h"
#include "output/report.h"
#include "output/reportoutput.h"
#include "storage/ansicodec.h"
#include "storage/recordlayout.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QtMath>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace {

// Room beside the text of a line: the margins the list draws the text with
// and its focus frame.
constexpr int kLineMargin = 16;

} // namespace

ListLinesModel::ListLinesModel(int itemWidth, QObject *parent)
    : QAbstractListModel(parent)
    , m_font(lineFont())
    , m_minimumWidth(itemWidth)
{
    // No line is held yet, so the rows start at the minimum width, with a height taken from the
    // font.
    resetMetrics();
}

void ListLinesModel::setMetricsDevice(const QPaintDevice *device)
{
    // A new device can draw the font at other sizes, so every cached advance is dropped and all
    // the lines are measured again from row 0.
    m_device = device;
    resetMetrics();
    measureFrom(0);
}

void ListLinesModel::resetMetrics()
{
    m_latinAdvance.fill(-1);
    m_otherAdvance.clear();
    m_plainAdvance = -1;
    m_widest = 0;
    const QFontMetricsF metrics = m_device ? QFontMetricsF(m_font, m_device) : QFontMetricsF(m_font);
    // The row height is the font's height rounded up plus 2 pixels: a height of 18.4 gives rows of
    // 21.
    m_itemSize = QSize(m_minimumWidth, qCeil(metrics.height()) + 2);
}

qreal ListLinesModel::charAdvance(QChar c)
{
    const char16_t code = c.unicode();
    // Codes below 256 are cached in an array where -1 marks one not yet measured; any other code
    // is cached in a hash. Each character is therefore measured only once for each device.
    if (code < 256 && m_latinAdvance[code] >= 0)
        return m_latinAdvance[code];
    if (code >= 256) {
        const auto it = m_otherAdvance.constFind(code);
        if (it != m_otherAdvance.constEnd())
            return *it;
    }
    const QFontMetricsF metrics = m_device ? QFontMetricsF(m_font, m_device) : QFontMetricsF(m_font);
    const qreal advance = metrics.horizontalAdvance(c);
    if (code < 256)
        m_latinAdvance[code] = advance;
    else
        m_otherAdvance.insert(code, advance);
    return advance;
}

qreal ListLinesModel::plainAdvance()
{
    // -1 means not yet decided, 0 means the font's printable characters differ in width, and a
    // positive value is the advance they all share.
    if (m_plainAdvance >= 0)
        return m_plainAdvance;
    m_plainLatin.fill(false);
    m_plainOther.clear();
    m_plainAdvance = charAdvance(QChar(u' '));
    // Every printable byte of the code page is tried through AnsiCodec; the first one whose
    // advance differs from the space stops the test with 0. Otherwise the characters that share
    // the advance are marked, so that lineAdvance can recognise a plain line.
    for (int byte = 0x20; byte < 0x100; ++byte) {
        const char16_t code = AnsiCodec::charOf(static_cast<unsigned char>(byte));
        // DEL and the C1 range 0x80 to 0x9F are skipped: they are not drawn as ordinary glyphs, so
        // their advances say nothing about the font's pitch.
        if (code == 0x7F || (code >= 0x80 && code < 0xA0))
            continue; // a control character, drawn as the font pleases
        if (charAdvance(QChar(code)) != m_plainAdvance) {
            m_plainAdvance = 0;
            return m_plainAdvance;
        }
        // A code-page byte can map to a character above U+00FF, which has no slot in the array and
        // goes into the list instead.
        if (code < 0x100)
            m_plainLatin[code] = true;
        else
            m_plainOther.push_back(code);
    }
    // Sorted so that lineAdvance can look the characters up with binary_search.
    std::sort(m_plainOther.begin(), m_plainOther.end());
    return m_plainAdvance;
}

qreal ListLinesModel::lineAdvance(const QString &line)
{
    // In a fixed-pitch font a line of the code page's printable characters
    // alone, as nearly every line of an archive is, is as wide as its length
    // says.
    if (const qreal advance = plainAdvance(); advance > 0) {
        // A single character outside the marked set sends the line down the slow path; for
        // example, a plain line of 40 characters with an advance of 9.6 measures 384.
        bool plain = true;
        for (QChar c : line) {
            const char16_t code = c.unicode();
            plain = code < 0x100 ? m_plainLatin[code]
                                 : std::binary_search(m_plainOther.cbegin(), m_plainOther.cend(), code);
            if (!plain)
                break;
        }
        if (plain)
            return static_cast<qreal>(line.size()) * advance;
    }
    // Otherwise the sum of its characters' advances, or the line as the
    // font lays it out when that is wider (a tab reaches to the next stop).
    qreal sum = 0;
    // The line as the font lays it out can be wider than the sum of its characters' advances, for
    // instance where a tab reaches to the next stop, so the larger of the two is taken.
    for (QChar c : line)
        sum += charAdvance(c);
    const QFontMetricsF metrics = m_device ? QFontMetricsF(m_font, m_device) : QFontMetricsF(m_font);
    return std::max(sum, metrics.horizontalAdvance(line));
}

// Widens the lines to the widest of those from the given row on.
void ListLinesModel::measureFrom(qsizetype first)
{
    // Measuring only ever widens m_widest; it shrinks only where setLines or resetMetrics sets it
    // back to 0. A widest line of 384.2 gives a row width of 385 + 16 = 401, unless the minimum
    // width is larger.
    for (qsizetype row = first; row < m_lines.size(); ++row)
        m_widest = std::max(m_widest, lineAdvance(m_lines.at(row)));
    m_itemSize.setWidth(std::max(m_minimumWidth, qCeil(m_widest) + kLineMargin));
}

QFont ListLinesModel::lineFont()
{
    // The TypeWriter hint asks for a fixed-pitch substitute when the family found is not
    // installed, which keeps the fast path of lineAdvance in use.
    QFont font(reportFontFamily(QStringLiteral("Courier New")));
    font.setPointSize(12);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

int ListLinesModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: any valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

QVariant ListLinesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_lines.at(index.row());
    case Qt::FontRole:
        return m_font;
    case Qt::ForegroundRole:
        return QBrush(QColor::fromRgba(0xFF000000)); // opaque black, whatever the style
    case Qt::SizeHintRole:
        // Every row reports the same size, which the view's uniform item sizes rely on.
        return m_itemSize;
    default:
        return {};
    }
}

void ListLinesModel::setLines(const QStringList &lines)
{
    beginResetModel();
    m_lines = lines;
    // Set back to 0 so that a new list of shorter lines narrows the rows again.
    m_widest = 0;
    measureFrom(0);
    endResetModel();
}

void ListLinesModel::addLine(const QString &line)
{
    const int row = static_cast<int>(m_lines.size());
    // The width is kept from before the insertion so that the code below can tell whether the new
    // line widened every row.
    const int width = m_itemSize.width();
    beginInsertRows(QModelIndex(), row, row);
    m_lines.append(line);
    measureFrom(row);
    endInsertRows();
    if (m_itemSize.width() != width) { // every line widens: the list lays them out again
        // With uniform sizes, the view would otherwise keep laying out the existing rows at the
        // old width.
        emit layoutAboutToBeChanged();
        emit layoutChanged();
    }
}

void ListLinesModel::clear()
{
    setLines({});
}

QStringList ListScreen::recordHelpLines()
{
    return {QStringLiteral("Immettere una o più parole consecutive presenti nella scheda in elenco da cercare e premere "
                           "il pulsante Trova."),
            QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di nuovo "
                           "clic su Trova."),
            QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic.")};
}

ListScreen::ListScreen(const QString &name, const ListScreenOptions &options, QWidget *parent)
    : DialogScreen(name, parent)
    , m_options(options)
    , m_model(new ListLinesModel(options.itemWidth, this))
    , m_list(new QListView(this))
    , m_search(new QLineEdit(this))
    , m_find(Controls::button(this, QStringLiteral("btnTrova"), QStringLiteral("Trova")))
    , m_print(Controls::button(this, QStringLiteral("btnStampa"), QStringLiteral("Stampa")))
    , m_close(Controls::button(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi")))
    , m_layout(new QVBoxLayout(this))
    , m_commands(new QHBoxLayout)
{
    m_list->setObjectName(QStringLiteral("lstRecords"));
    m_search->setObjectName(QStringLiteral("txtTrova"));
    // Enter moves the focus rather than pressing a default button.
    for (QPushButton *button : {m_find, m_print, m_close})
        button->setAutoDefault(false);

    QFont searchFont(reportFontFamily(QStringLiteral("Verdana")));
    searchFont.setPointSize(12);
    searchFont.setBold(true);
    m_search->setFont(searchFont);

    // The device is set only after setModel, when the viewport exists, so that lines are measured
    // as the list draws them. Uniform sizes and a single layout pass let the view size every row
    // from one hint, which keeps lists of many thousands of lines quick.
    m_list->setModel(m_model);
    m_model->setMetricsDevice(m_list->viewport());
    m_list->setUniformItemSizes(true);
    m_list->setLayoutMode(QListView::SinglePass);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setTextElideMode(Qt::ElideNone);
    m_list->setWordWrap(false);
    QPalette palette = m_list->palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 0));
    m_list->setPalette(palette);

    const QStringList help = options.helpLines;
    QList<QLabel *> helpLabels;
    // At most three help lines are used. The first two go above the search row; the third goes
    // below the list in the heading colour.
    for (int i = 0; i < std::min<qsizetype>(help.size(), 3); ++i) {
        QLabel *label = Controls::caption(this, lineName(u"lblRigo", i + 1), help.at(i));
        label->setWordWrap(true);
        helpLabels.append(label);
    }

    for (int i = 0; i < std::min<qsizetype>(helpLabels.size(), 2); ++i)
        m_layout->addWidget(helpLabels.at(i));
    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(m_search, 1);
    searchRow->addWidget(m_find);
    m_layout->addLayout(searchRow);
    m_layout->addWidget(m_list, 1);
    if (helpLabels.size() > 2) {
        QLabel *third = helpLabels.at(2);
        Controls::setTextColour(third, Theme::heading);
        m_layout->addWidget(third);
    }
    m_commands->addStretch();
    m_commands->addWidget(m_print);
    m_commands->addWidget(m_close);
    m_layout->addLayout(m_commands);

    connect(m_find, &QPushButton::clicked, this, &ListScreen::findInList);
    connect(m_print, &QPushButton::clicked, this, &ListScreen::printList);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    // The filter catches Enter in the search key (see eventFilter).
    m_search->installEventFilter(this);
    connect(m_list, &QListView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            lineChosen(index.row());
    });

    resize(960, 620);
}

void ListScreen::setLines(const QStringList &lines)
{
    m_model->setLines(lines);
}

void ListScreen::addLine(const QString &line)
{
    m_model->addLine(line);
}

void ListScreen::clearLines()
{
    m_model->clear();
}

QString ListScreen::line(int row) const
{
    // A row out of range gives an empty string rather than failing.
    return row >= 0 && row < lineCount() ? m_model->lines().at(row) : QString();
}

int ListScreen::currentRow() const
{
    const QModelIndex index = m_list->currentIndex();
    // A current index that is not selected counts as no row. It returns -1, which ListFinder::find
    // treats as row 0.
    if (!index.isValid() || !m_list->selectionModel()->isSelected(index))
        return -1;
    return index.row();
}

void ListScreen::setCurrentRow(int row)
{
    // A row out of range clears both the selection and the current index, so currentRow reports -1
    // afterwards.
    if (row < 0 || row >= lineCount()) {
        m_list->clearSelection();
        m_list->setCurrentIndex(QModelIndex());
        return;
    }
    const QModelIndex index = m_model->index(row);
    m_list->setCurrentIndex(index);
    m_list->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    m_list->scrollTo(index);
}

void ListScreen::resetSearchKey(bool alsoField)
{
    m_finder.reset();
    if (alsoField)
        m_search->clear();
}

void ListScreen::findInList()
{
    // An empty list shows a message and leaves the finder's last key as it was.
    if (lineCount() == 0) {
        Modal::instance().message(this, m_options.emptyListKind,
                                  QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
        return;
    }
    const int row = m_finder.find(lines(), currentRow(), m_search->text());
    setCurrentRow(row);
}

void ListScreen::printList()
{
    try {
        // A report failure is shown in a message box and the screen stays open.
        ReportOutput::print(this, ListReport::filled(printTitle(), lines(), extraPrintLines()));
    } catch (const ReportError &error) {
        Modal::error(this, error.message());
    } catch (const std::exception &error) {
        Modal::error(this, QString::fromLocal8Bit(error.what()));
    }
}

bool ListScreen::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the search key moves the focus to Trova and does nothing else.
    if (watched == m_search && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (m_options.enterMovesToFind)
                m_find->setFocus();
            // Enter is swallowed even when enterMovesToFind is off, so it never reaches the line
            // edit or the dialog's default handling.
            return true;
        }
    }
    return DialogScreen::eventFilter(watched, event);
}

QWidget *ListScreen::gatherIntoPanel(const QString &panelName)
{
    auto *panel = new QWidget(this);
    panel->setObjectName(panelName);
    auto *inner = new QVBoxLayout(panel);
    inner->setContentsMargins(0, 0, 0, 0);
    // The stretch is read before takeAt because taking shifts every item up by one. A widget's
    // wrapper item is deleted once its widget is moved; a nested layout is its own item and is
    // moved whole; any other item, such as a stretch, is moved as it is.
    while (m_layout->count() > 0) {
        const int stretch = m_layout->stretch(0);
        QLayoutItem *item = m_layout->takeAt(0);
        if (QWidget *widget = item->widget()) {
            delete item;
            inner->addWidget(widget, stretch);
        } else if (QLayout *layout = item->layout()) {
            inner->addLayout(layout, stretch);
        } else {
            inner->addItem(item);
        }
    }
    // The panel takes the place of everything it gathered, with stretch 1.
    m_layout->addWidget(panel, 1);
    return panel;
}

void ListScreen::closeEvent(QCloseEvent *event)
{
    // closing() runs on both ways out of the screen: a close event and done().
    closing();
    DialogScreen::closeEvent(event);
}

void ListScreen::done(int result)
{
    closing();
    DialogScreen::done(result);
}

RecordListScreen::RecordListScreen(const QString &name, const LineFormat &line, const ListScreenOptions &options,
                                   QWidget *parent)
    : ListScreen(name, options, parent)
    , m_line(line)
{
}

void RecordListScreen::lineChosen(int row)
{
    // The line is rebuilt for every record of the file, and the last record whose line is equal
    // wins. The record is handed on only when one was found and the file was read to its end; the
    // screen closes either way.
    const RefoundRecord found = refindByLine(recordFile(), m_line, line(row));
    if (found.record && !found.failed)
        recordChosen(*found.record, found.position);
    close();
}
