/*
 * Tests ReportPreview, the window that shows a prepared report. It covers the toolbar's named
 * commands, moving between pages, zoom, thumbnails, full screen, and where the window opens. It
 * also checks that printing keeps the landscape layout whatever paper or orientation the print
 * dialog returns. The helpers in the anonymous namespace build the prepared reports, a receipt and
 * a three-page list, and read back printed PDFs through the pdftotext and pdfinfo tools. Each test
 * installs a RecordingModal in init() and removes it in cleanup(), and the print test tells that
 * recorder how to fill in and answer the print dialog.
 */
#include "base/programlook.h"
#include "output/listreport.h"
#include "output/reportoutput.h"
#include "output/reportpreview.h"
#include "receipts/receiptreport.h"
#include "support/recordingmodal.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QPageSize>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

namespace {

QString pdfText(const QString &path)
{
    // The text goes to standard output ("-") with the layout kept. The wait is capped at 30
    // seconds, and whatever was read is returned, which can be empty.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The page size pdfinfo reads, in points: "842 x 595".
QString pdfPageSize(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    p.waitForFinished(30000);
    // Reads the "Page size:" line, keeps what follows the first colon and cuts it before " pts".
    // For example, "Page size: 842 x 595 pts (A4)" gives "842 x 595". The result is empty if no
    // such line appears.
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Page size:")))
            return line.section(QLatin1Char(':'), 1).trimmed().section(QLatin1String(" pts"), 0, 0);
    }
    return {};
}

PreparedReport receipt()
{
    // Receipt values are keyed by field name. One numbered description and price pair is enough to
    // appear on both copies.
    ReceiptReport::Values values;
    values.insert(QStringLiteral("NumRic"), QStringLiteral("7"));
    values.insert(QStringLiteral("Cliente"), QStringLiteral("Esposito Gennaro"));
    values.insert(QStringLiteral("Desc01"), QStringLiteral("Pernottamento"));
    values.insert(QStringLiteral("Prezzo01"), QStringLiteral("70,00"));
    return ReportRenderer::prepare(
        ReceiptReport::filled(ReceiptReport::Variant::Preview, values, ReceiptReport::defaultLogo()));
}

// A list of three pages.
PreparedReport threePages()
{
    // 130 lines make three pages, which pagesZoomAndThumbnails asserts.
    QStringList lines;
    for (int i = 1; i <= 130; ++i)
        lines << QStringLiteral("Ric. n. %1").arg(i);
    return ReportRenderer::prepare(ListReport::filled(QStringLiteral("Riepilogo ricevute in archivio"), lines));
}

QStringList commandNames(const QToolBar *bar)
{
    QStringList names;
    // An action's own object name is used. Widget actions such as the combo box, spin box and
    // label fall back to their widget's name, and unnamed entries such as separators are skipped.
    for (const QAction *action : bar->actions()) {
        if (!action->objectName().isEmpty())
            names << action->objectName();
        else if (auto *widget = bar->widgetForAction(const_cast<QAction *>(action)); widget && !widget->objectName().isEmpty())
            names << widget->objectName();
    }
    return names;
}

void trigger(ReportPreview &preview, const char *name)
{
    auto *action = preview.findChild<QAction *>(QString::fromLatin1(name));
    // QVERIFY2 returns only from this helper, so after a failure the calling test goes on. Qt Test
    // still marks the test as failed.
    QVERIFY2(action, name);
    action->trigger();
}

} // namespace

// The preview window of the printed documents: what it offers, and printing
// the page as laid out.
class TestReportPreview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ProgramLook::installBehaviour(qApp); }
    void init() { m_modal = RecordingModal::install(); }
    // Uninstalling the recorder keeps the next test from finding one installed by this test.
    void cleanup() { Modal::install(nullptr); }

    void offersPrintZoomFullScreenThumbnailsPagesAndClose()
    {
        ReportPreview preview(receipt());
        // The list checks the order of the toolbar as well as which commands it has.
        QCOMPARE(commandNames(preview.toolBar()),
                 QStringList({"actStampa", "actZoomAvanti", "actZoomIndietro", "cboZoom", "actLarghezza",
                              "actPaginaIntera", "actSchermoIntero", "actMiniature", "actPrima", "actPrecedente",
                              "spnPagina", "lblPagine", "actSuccessiva", "actUltima", "actChiudi"}));
        QCOMPARE(preview.findChild<QAction *>(QStringLiteral("actStampa"))->text(), QStringLiteral("Stampa"));
        QCOMPARE(preview.findChild<QAction *>(QStringLiteral("actChiudi"))->text(), QStringLiteral("Chiudi"));
        // The page as the report lays it out: A4 landscape.
        QCOMPARE(preview.view()->orientation(), QPageLayout::Landscape);
    }

    void pagesZoomAndThumbnails()
    {
        ReportPreview preview(threePages());
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        QCOMPARE(preview.view()->pageCount(), 3);
        // Pages are counted from 1.
        QCOMPARE(preview.currentPage(), 1);
        trigger(preview, "actSuccessiva");
        QCOMPARE(preview.currentPage(), 2);
        trigger(preview, "actUltima");
        QCOMPARE(preview.currentPage(), 3);
        trigger(preview, "actSuccessiva"); // the last page stays
        QCOMPARE(preview.currentPage(), 3);
        trigger(preview, "actPrima");
        QCOMPARE(preview.currentPage(), 1);
        // Setting the page spin box moves the preview to that page.
        preview.findChild<QSpinBox *>(QStringLiteral("spnPagina"))->setValue(2);
        QCOMPARE(preview.currentPage(), 2);

        const int zoom = preview.zoomPercent();
        trigger(preview, "actZoomAvanti");
        QVERIFY(preview.zoomPercent() > zoom);
        // The zoom combo box shows the current zoom as "N%".
        QCOMPARE(preview.findChild<QComboBox *>(QStringLiteral("cboZoom"))->currentText(),
                 QStringLiteral("%1%").arg(preview.zoomPercent()));

        trigger(preview, "actMiniature");
        QVERIFY(preview.thumbnails()->isVisible());
        QCOMPARE(preview.thumbnails()->count(), 3);
        // The thumbnail at index 2 is page 3.
        emit preview.thumbnails()->itemClicked(preview.thumbnails()->item(2));
        QCOMPARE(preview.currentPage(), 3);
    }

    void fullScreenAndBack()
    {
        ReportPreview preview(receipt());
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        // The normal geometry is saved so the window can be checked to return to it. The QTRY_
        // macros wait because window state changes arrive asynchronously.
        const QRect normal = preview.geometry();
        trigger(preview, "actSchermoIntero");
        QTRY_VERIFY(preview.windowState() & Qt::WindowFullScreen);
        QCOMPARE(preview.geometry(), preview.screen()->geometry());
        QTest::keyClick(&preview, Qt::Key_Escape); // leaves the full screen, the preview stays
        QTRY_VERIFY(!(preview.windowState() & Qt::WindowFullScreen));
        QVERIFY(preview.isVisible());
        QTRY_COMPARE(preview.geometry(), normal);
    }

    void opensWithinTheScreen()
    {
        ReportPreview preview(receipt());
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        const QRect area = preview.screen()->availableGeometry();
        // The window's geometry, grown by the frame the program's look expects, must lie within
        // the screen's available area.
        QVERIFY(area.contains(preview.geometry().marginsAdded(ProgramLook::expectedFrame(&preview))));
    }

    void printsThePageAsLaidOut_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<int>("orientation");
        // Two rows ask the printer for a portrait or smaller page, and the third matches the
        // layout. The output must be landscape in every case.
        QTest::newRow("portrait chosen in the print dialog") << int(QPageSize::A4) << int(QPageLayout::Portrait);
        QTest::newRow("a smaller paper chosen") << int(QPageSize::Letter) << int(QPageLayout::Landscape);
        QTest::newRow("as laid out") << int(QPageSize::A4) << int(QPageLayout::Landscape);
    }

    // Both copies of the receipt print whole, on a landscape page, whatever
    // the print dialog was set to.
    void printsThePageAsLaidOut()
    {
        QFETCH(int, paper);
        QFETCH(int, orientation);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("stampa.pdf"));
        // The recorder passes the printer to this callback, which sends output to a PDF with the
        // row's paper and orientation. answerPrint(true) then accepts the dialog.
        m_modal->onPrint([&](QPrinter *printer) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            printer->setPageSize(QPageSize(QPageSize::PageSizeId(paper)));
            printer->setPageOrientation(QPageLayout::Orientation(orientation));
        });
        m_modal->answerPrint(true);

        ReportPreview preview(receipt());
        trigger(preview, "actStampa");
        // Exactly one print dialog is recorded, and no error message appears.
        QCOMPARE(m_modal->ofKind(QStringLiteral("print")).size(), 1);
        QVERIFY(m_modal->ofKind(QStringLiteral("error")).isEmpty());

        const QStringList size = pdfPageSize(pdf).split(QStringLiteral(" x "));
        QCOMPARE(size.size(), 2);
        // A width greater than the height means the page came out landscape.
        QVERIFY2(size.at(0).toDouble() > size.at(1).toDouble(), qPrintable(size.join(QLatin1String(" x "))));
        const QString text = pdfText(pdf);
        QVERIFY(text.contains(QStringLiteral("COPIA PER IL CLIENTE")));
        QVERIFY2(text.contains(QStringLiteral("COPIA PER LA DITTA EMITTENTE")), "the issuer's copy is on the paper");
        // Each copy carries the customer name and the price, so each appears twice.
        QCOMPARE(text.count(QStringLiteral("Esposito Gennaro")), 2);
        QCOMPARE(text.count(QStringLiteral("70,00")), 2); // right-aligned at the issuer's copy's right edge
    }

private:
    // Points to the recorder installed by init() for the current test.
    RecordingModal *m_modal = nullptr;
};

QTEST_MAIN(TestReportPreview)
#include "tst_reportpreview.moc"
