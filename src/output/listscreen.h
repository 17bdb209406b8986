#pragma once

#include "base/modal.h"
#include "base/screenbase.h"
#include "output/listlines.h"

#include <QAbstractListModel>
#include <QHash>
#include <QFont>
#include <QStringList>

#include <array>
#include <vector>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QVBoxLayout;

// The lines of a list screen: plain text lines in the list-line font,
// "Courier New" 12 pt black, all of one size, so a list of 100,000 lines
// scrolls as quickly as one of ten. A line is as wide as the screen asks
// and never narrower than the widest line drawn in the list-line font on
// the list's own device, so scrolling to the right end shows every line
// whole at any screen resolution.
class ListLinesModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit ListLinesModel(int itemWidth, QObject *parent = nullptr);

    // The device the lines are drawn on (the list's viewport): its
    // resolution turns the font's points into pixels. Without one, the
    // screen's resolution applies.
    void setMetricsDevice(const QPaintDevice *device);
    // The width of every line, in the device's pixels.
    int itemWidth() const { return m_itemSize.width(); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    const QStringList &lines() const { return m_lines; }
    void setLines(const QStringList &lines);
    void addLine(const QString &line);
    void clear();

    static QFont lineFont();

private:
    // The width of a line in the list-line font, never less than the text as
    // drawn: its length times the advance the code page's printable
    // characters share, for a line of them alone; otherwise the wider of its
    // characters' advances summed and the line as the font lays it out.
    qreal lineAdvance(const QString &line);
    qreal charAdvance(QChar c);
    qreal plainAdvance();
    void measureFrom(qsizetype first);
    void resetMetrics();

    QStringList m_lines;
    QFont m_font;
    QSize m_itemSize;
    int m_minimumWidth;
    const QPaintDevice *m_device = nullptr;
    qreal m_widest = 0;
    // The advance every printable character of the archives' code page
    // shares in a fixed-pitch font; 0 when they differ, < 0 while not
    // measured. Those characters below 256 are marked in m_plainLatin, the
    // others (the euro sign, the typographic quotes) listed in m_plainOther.
    qreal m_plainAdvance = -1;
    std::array<bool, 256> m_plainLatin {};
    std::vector<char16_t> m_plainOther;
    std::array<qreal, 256> m_latinAdvance; // < 0 while not measured
    QHash<char16_t, qreal> m_otherAdvance;
};

// What distinguishes one list screen from another.
struct ListScreenOptions
{
    // The title printed at the top of the list ("Riepilogo ricevute in archivio").
    QString printTitle;
    // The least width of a line, wider than the box: longer lines scroll
    // sideways. A line wider than this in the list's font widens every line.
    int itemWidth = 1400;
    // The help lines lblRigo01, lblRigo02 and lblRigo03 (the third, in crimson
    // under the list, is left out when only two are given).
    QStringList helpLines;
    // Enter in txtTrova moves the focus to btnTrova (not on the summaries).
    bool enterMovesToFind = true;
    // The box that tells that an empty list cannot be searched.
    MessageKind emptyListKind = MessageKind::Plain;
};

// The base of every list screen: a dialog with the list lstRecords, the
// search key txtTrova with btnTrova (find in list), btnStampa (print the list
// report), btnChiudi and the help lines. Closing the screen empties the list.
//
// A list screen derives from it, fills the list, and says what a double-click
// does (the lists of a record file derive from RecordListScreen below, the
// searches from SearchScreen):
//
//     class TfrmCodici_Tipo : public ListScreen
//     {
//     public:
//         explicit TfrmCodici_Tipo(QWidget *parent = nullptr)
//             : ListScreen(QStringLiteral("TfrmCodici_Tipo"),
//                          {QStringLiteral("Tabella Codici per Tipo di alloggiato"), 600, helpLines}, parent)
//         { setLines(CodeTables::lines(CodeTables::Table::GuestTypes)); }
//     protected:
//         void lineChosen(int row) override { ... write line(row) into the caller ...; close(); }
//     };
//
// Extra controls (a year field, a command) go into mainLayout() or
// commandRow(); a screen of two panels gathers the list into one with
// gatherIntoPanel() and puts its other panel in front; lines printed after
// the list (the summaries' totals) come from extraPrintLines(). Lines are
// built with LineFormat or paddedColumn() (listlines.h).
class ListScreen : public DialogScreen
{
    Q_OBJECT
public:
    ListScreen(const QString &name, const ListScreenOptions &options, QWidget *parent = nullptr);

    // The three help lines of the record lists.
    static QStringList recordHelpLines();

    // The list's lines.
    void setLines(const QStringList &lines);
    void addLine(const QString &line);
    void clearLines();
    const QStringList &lines() const { return m_model->lines(); }
    int lineCount() const { return static_cast<int>(m_model->lines().size()); }
    QString line(int row) const;

    // The selected row, -1 for none.
    int currentRow() const;
    void setCurrentRow(int row);

    // Empties the last search key (and, with the field, txtTrova).
    void resetSearchKey(bool alsoField = true);
    // Puts back the last search key of an earlier showing of the list, so
    // that repeating that find moves on from the selected line.
    void restoreSearchKey(const QString &key) { m_finder.setLastKey(key); }
    const ListFinder &finder() const { return m_finder; }

    QListView *list() const { return m_list; }
    QLineEdit *searchField() const { return m_search; }
    QVBoxLayout *mainLayout() const { return m_layout; }
    QHBoxLayout *commandRow() const { return m_commands; }

    // Moves every control of the list (help lines, search key, list,
    // commands) into a new panel of the given name, which takes their place
    // in the screen, so that the list can be hidden and shown as one.
    QWidget *gatherIntoPanel(const QString &panelName);

public slots:
    // btnTrova: find in list.
    void findInList();
    // btnStampa: print the list report after the print dialog.
    void printList();

protected:
    // The title printed; by default the one of the options.
    virtual QString printTitle() const { return m_options.printTitle; }
    // Lines printed after the list lines.
    virtual QStringList extraPrintLines() const { return {}; }
    // A double-click on a line (row >= 0).
    virtual void lineChosen(int row) { Q_UNUSED(row) }
    // Runs as the screen closes, however it is closed: empties the list.
    virtual void closing() { clearLines(); }

    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;

private:
    ListScreenOptions m_options;
    ListFinder m_finder;
    ListLinesModel *m_model;
    QListView *m_list;
    QLineEdit *m_search;
    QPushButton *m_find;
    QPushButton *m_print;
    QPushButton *m_close;
    QVBoxLayout *m_layout;
    QHBoxLayout *m_commands;
};

// A list of the records of one file, each shown as its list line: a
// double-click finds the record of the line again in the file (the last of
// equal lines wins) and hands it to recordChosen(), then the screen closes,
// whatever happened on the way.
//
//     class TfrmTrovaSegnalati : public RecordListScreen
//     {
//     public:
//         explicit TfrmTrovaSegnalati(QWidget *parent = nullptr)
//             : RecordListScreen(QStringLiteral("TfrmTrovaSegnalati"), CustomerLists::flaggedLine(),
//                                {QStringLiteral("Riepilogi Clienti segnalati"), 2650, recordHelpLines()}, parent)
//         {}
//     protected:
//         QString recordFile() const override { return ProgramFolder::file(CustomerLayout::fileName()); }
//         void showEvent(QShowEvent *event) override
//         {
//             RecordListScreen::showEvent(event);
//             resetSearchKey();
//             setLines(CustomerLists::flagged(recordFile()).lines);
//             searchField()->setFocus();
//         }
//         void recordChosen(const Record &card, qint64 position) override { ... load it into the editor ... }
//     };
class RecordListScreen : public ListScreen
{
    Q_OBJECT
public:
    RecordListScreen(const QString &name, const LineFormat &line, const ListScreenOptions &options,
                     QWidget *parent = nullptr);

    const LineFormat &lineFormat() const { return m_line; }

protected:
    // The record file listed.
    virtual QString recordFile() const = 0;
    // The record of the line double-clicked, with its 1-based position.
    virtual void recordChosen(const Record &record, qint64 position) = 0;

    void lineChosen(int row) override;

private:
    LineFormat m_line;
};
