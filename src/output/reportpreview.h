#pragma once

#include "output/reportrenderer.h"

#include <QDialog>

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QPrintPreviewWidget;
class QPrinter;
class QSpinBox;
class QToolBar;

// The preview window of a report: its pages as they will print, on the
// report's own paper and orientation, with the commands print, zoom, full
// screen, thumbnails, page navigation and close, and nothing else (the page
// is laid out by the report: no orientation or page set-up to change).
//
// Commands (object names): actStampa, actZoomAvanti, actZoomIndietro,
// cboZoom, actLarghezza, actPaginaIntera, actSchermoIntero, actMiniature,
// actPrima, actPrecedente, spnPagina, actSuccessiva, actUltima, actChiudi.
class ReportPreview : public QDialog
{
    Q_OBJECT
public:
    explicit ReportPreview(const PreparedReport &prepared, QWidget *parent = nullptr);
    ~ReportPreview() override;

    QToolBar *toolBar() const { return m_toolBar; }
    QPrintPreviewWidget *view() const { return m_view; }
    QListWidget *thumbnails() const { return m_thumbnails; }

    // The page shown, from 1.
    int currentPage() const;
    // The zoom shown in the zoom box, in per cent.
    int zoomPercent() const;

    // Prints the report after the print dialog, as laid out.
    void printReport();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QAction *command(const char *name, const QString &text, const QString &tip, const QKeySequence &keys = {});
    void setZoom(double factor);
    void showZoom();
    void showPage();
    void goToPage(int page);
    void toggleFullScreen(bool on);

    const PreparedReport m_prepared;
    QPrinter *m_printer;
    QToolBar *m_toolBar;
    QPrintPreviewWidget *m_view;
    QListWidget *m_thumbnails;
    QComboBox *m_zoom;
    QSpinBox *m_page;
    QLabel *m_pageCount;
    QAction *m_fullScreen = nullptr;
    QRect m_normalGeometry;
    bool m_sized = false;
};
