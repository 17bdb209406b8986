#pragma once

#include "base/screenbase.h"
#include "output/exportdialogue.h"
#include "output/recordexport.h"

#include <QList>
#include <QStringList>

class ExportGridModel;
class QLabel;
class QTableView;

// What an export screen says besides its description.
struct ExportGridOptions
{
    // The progress window's text while a large file is read
    // ("Lettura dell'archivio ricevute in corso...").
    QString readingText;
    // What the rows are, in the warning when the reading was stopped
    // ("ricevute", "schede").
    QString rowsName;
};

// The base of the export screens: every record of a file in the read-only
// grid grdRecords, one row per record after the running number colNum, and
// the commands cmdEsporta (the export dialogue over the grid's rows, into
// the description's file and worksheet), cmdGuida and cmdEsci, with their
// hints in panInfo. The grid is filled when the screen is first shown; an
// empty file shows ExportDescription::EmptyRows empty rows. A reading that
// fails or is stopped from its progress window shows the records read and
// exports nothing.
//
// An export screen gives its description, its file and its guide topic:
//
//     class TfrmExpServizi : public ExportGridScreen
//     {
//     public:
//         explicit TfrmExpServizi(QWidget *parent = nullptr)
//             : ExportGridScreen(QStringLiteral("TfrmExpServizi"), PriceListExport::description(),
//                                {QStringLiteral("Lettura del tariffario in corso..."), QStringLiteral("schede")},
//                                parent)
//         { setArchivePath(ProgramFolder::file(PriceListLayout::fileName())); }
//     protected:
//         void openGuide() override { TfrmGuida::open(this, GuideTopics::priceListExport()); }
//     };
class ExportGridScreen : public DialogScreen
{
    Q_OBJECT
public:
    ~ExportGridScreen() override;

    const ExportDescription &description() const { return m_description; }

    // The record file shown.
    QString archivePath() const { return m_archivePath; }
    void setArchivePath(const QString &path) { m_archivePath = path; }

    // The grid columns by name, colNum first.
    QStringList gridColumnNames() const;
    QTableView *grid() const { return m_grid; }
    // The texts of each grid row, without the running number.
    QList<QStringList> gridRows() const;

    // Fills the grid from the file (done when the screen is shown), with a
    // progress window that can stop the reading.
    void fillGrid();
    // Fills the grid, told the progress of the reading, which it may stop.
    void fillGrid(const ExportDescription::Progress &progress);
    // False when the reading of the file was stopped or failed: the grid
    // shows the records read, and nothing is exported.
    bool gridComplete() const { return m_complete; }
    // cmdEsporta: the export dialogue over the grid's rows.
    ExportDialogue::Outcome exportGrid();
    // The warning of an export refused because the reading was stopped.
    QString incompleteMessage() const;

protected:
    ExportGridScreen(const QString &name, const ExportDescription &description, const ExportGridOptions &options,
                     QWidget *parent = nullptr);

    // cmdGuida: the screen's guide topic.
    virtual void openGuide() = 0;

    void showEvent(QShowEvent *event) override;

private:
    ExportDescription m_description;
    ExportGridOptions m_options;
    QString m_archivePath;
    ExportGridModel *m_model;
    QTableView *m_grid;
    QLabel *m_info;
    bool m_filled = false;
    bool m_complete = true;
};
