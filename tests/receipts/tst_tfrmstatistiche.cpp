/*
 * Exercises the statistics screen, which reads the receipt archive named after a four-digit year
 * from the test folder and charts each month's total of Tot. corrispettivi as bars or a pie. init
 * fixes the clock at 15 June 2025, so the year field starts at 2025, and gives each test a new
 * folder and a RecordingModal. cleanup deletes the folder and lifts the clock override. Tests
 * reach the controls by object name and either click btnApri or call buildChart directly. Printing
 * is driven by answers queued before btnStampa is clicked, with the output sent to a PDF file
 * instead of a printer.
 */
#include "base/clock.h"
#include "base/screens.h"
#include "receipts/tfrmstatistiche.h"
#include "storage/receiptlayout.h"
#include "storage/recordfile.h"
#include "support/hintchecker.h"
#include "support/recordingmodal.h"
#include "support/testfolder.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace {

// Appends one record with only the issue date and total set, creating the archive on first use;
// both go in as text, so tests can store malformed values.
void appendReceipt(const QString &path, const QString &date, const QString &total)
{
    Record record(ReceiptLayout::layout());
    record.setText(ReceiptLayout::Data, date);
    record.setText(ReceiptLayout::TotCorrispettivi, total);
    RecordFile file(ReceiptLayout::RecordSize);
    file.openOrCreate(path);
    file.append(record.bytes());
    file.close();
}

// Finds a child widget of type T by object name; null if absent.
template<class T> T *child(const QWidget &screen, const char *name)
{
    return screen.findChild<T *>(QString::fromLatin1(name));
}

// The chart's point values in order, one per month once a chart is built.
QList<double> values(const IncomeChartView *chart)
{
    QList<double> out;
    for (const IncomeChartPainter::Point &point : chart->points())
        out.append(point.value);
    return out;
}

// The pages of a PDF written by the printer, and whether the first is wider
// than high.
int pdfPages(const QByteArray &pdf)
{
    // Counts page objects: '/Type /Page' followed by a newline, a space or a slash, which leaves
    // out '/Type /Pages'.
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") + pdf.count("/Type /Page/"));
}

bool pdfLandscape(const QByteArray &pdf)
{
    // Takes the first MediaBox that starts at 0 0; landscape means its width exceeds its height,
    // and a file without one counts as not landscape.
    const QRegularExpression box(QStringLiteral("/MediaBox \\[\\s*0 0 ([0-9.]+) ([0-9.]+)"));
    const QRegularExpressionMatch match = box.match(QString::fromLatin1(pdf));
    return match.hasMatch() && match.captured(1).toDouble() > match.captured(2).toDouble();
}

} // namespace

class TestTfrmStatistiche : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void showingStartsOnTheYearPanel();
    void yearField();
    void yearOfOtherThanFourDigitsNamesNoArchive_data();
    void yearOfOtherThanFourDigitsNamesNoArchive();
    void buildsTheChart();
    void shortDatesAndUnreadableFigures_data();
    void shortDatesAndUnreadableFigures();
    void chartKindKeptForTheRun();
    void printing_data();
    void printing();
    void hints();
    void closingReturnsToTheLauncher();

private:
    // Created in init and deleted in cleanup, so each test starts with an empty folder.
    TestFolder *m_folder = nullptr;
    // Installed anew in init for each test.
    RecordingModal *m_modal = nullptr;
};

void TestTfrmStatistiche::init()
{
    Clock::setOverride(QDateTime(QDate(2025, 6, 15), QTime(10, 0)));
    m_folder = new TestFolder;
    m_modal = RecordingModal::install();
}

void TestTfrmStatistiche::cleanup()
{
    delete m_folder;
    Clock::setOverride(QDateTime());
}

// Before Apri, the year panel is shown, the chart panel is hidden and the chart has no points; the
// year comes from the fixed clock.
void TestTfrmStatistiche::showingStartsOnTheYearPanel()
{
    TfrmStatistiche screen;
    QCOMPARE(screen.windowTitle(), QStringLiteral(" Ostelio - Statistiche ricevute emesse"));
    screen.show();
    QCOMPARE(child<QLineEdit>(screen, "txtAnno")->text(), QStringLiteral("2025"));
    QVERIFY(child<QWidget>(screen, "panAvvio")->isVisible());
    QVERIFY(!child<QWidget>(screen, "panContainer")->isVisible());
    QVERIFY(screen.chart()->points().isEmpty());
}

void TestTfrmStatistiche::yearField()
{
    TfrmStatistiche screen;
    screen.show();
    auto *year = child<QLineEdit>(screen, "txtAnno");
    year->clear();
    // Of '2a0b2-4.5' only the digits 2, 0, 2, 4 and 5 are accepted, and the four-character limit
    // drops the 5, leaving 2024.
    QTest::keyClicks(year, QStringLiteral("2a0b2-4.5"));
    QCOMPARE(year->text(), QStringLiteral("2024")); // letters have no effect, at most four characters
    // setText bypasses the typing filter; Apri then refuses three digits with a warning, stays on
    // the year panel and creates no 202.ric.
    year->setText(QStringLiteral("202"));
    QTest::mouseClick(child<QPushButton>(screen, "btnApri"), Qt::LeftButton);
    QCOMPARE(m_modal->messages(), QStringList{QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.")});
    QCOMPARE(m_modal->last().kind, QStringLiteral("warning"));
    QVERIFY(child<QWidget>(screen, "panAvvio")->isVisible());
    QVERIFY(!QFile::exists(m_folder->file(QStringLiteral("202.ric"))));
}

// Years that are not four ASCII digits: a path, pasted or set, a blank inside, and full-width
// digits.
void TestTfrmStatistiche::yearOfOtherThanFourDigitsNamesNoArchive_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<bool>("pasted");
    QTest::newRow("pasted path") << "../x" << true;
    QTest::newRow("path") << "../x" << false;
    QTest::newRow("blank inside") << "20 4" << false;
    QTest::newRow("other digits") << QString::fromUtf8("２０２４") << false;
}

void TestTfrmStatistiche::yearOfOtherThanFourDigitsNamesNoArchive()
{
    QFETCH(QString, year);
    QFETCH(bool, pasted);
    TfrmStatistiche screen;
    screen.show();
    auto *field = child<QLineEdit>(screen, "txtAnno");
    field->clear();
    // Ctrl+V reaches the field only with the window active and the field focused; the pasted path
    // is refused outright, leaving the field empty.
    if (pasted) {
        QApplication::setActiveWindow(&screen);
        field->setFocus();
        QGuiApplication::clipboard()->setText(year);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->text(), QString());
    } else {
        field->setText(year);
    }
    // Apri must warn without creating any archive, either in the folder or, for the path, outside
    // it.
    QTest::mouseClick(child<QPushButton>(screen, "btnApri"), Qt::LeftButton);
    QCOMPARE(m_modal->messages(), QStringList{QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.")});
    QVERIFY(child<QWidget>(screen, "panAvvio")->isVisible());
    QCOMPARE(child<QLabel>(screen, "lblFile")->text(), QString());
    QVERIFY(QDir(m_folder->path()).isEmpty());
    QVERIFY(!QFile::exists(m_folder->path() + QStringLiteral("../x.ric")));
}

// Totals use a decimal comma and are summed per month of the chosen year: March 100,40 + 50,30 =
// 150,70 is shown as 151, July 10,50 as 11, and the receipt dated December 2023 is left out, so
// December is 0.
void TestTfrmStatistiche::buildsTheChart()
{
    const QString path = m_folder->file(QStringLiteral("2024.ric"));
    appendReceipt(path, QStringLiteral("05/03/2024"), QStringLiteral("100,40"));
    appendReceipt(path, QStringLiteral("17/03/2024"), QStringLiteral("50,30"));
    appendReceipt(path, QStringLiteral("01/07/2024"), QStringLiteral("10,50"));
    appendReceipt(path, QStringLiteral("01/12/2023"), QStringLiteral("70,00"));
    TfrmStatistiche screen;
    screen.show();
    child<QLineEdit>(screen, "txtAnno")->setText(QStringLiteral("2024"));
    QTest::mouseClick(child<QPushButton>(screen, "btnApri"), Qt::LeftButton);

    // A readable archive raises no dialog.
    QVERIFY(m_modal->events().isEmpty());
    QCOMPARE(child<QLabel>(screen, "lblFile")->text(), path);
    QCOMPARE(child<QLabel>(screen, "lblTitolo")->text(),
             QStringLiteral("Rappresentazione grafica delle ricevute emesse nell'anno 2024."));
    QCOMPARE(child<QLabel>(screen, "memMarzo")->text(), QStringLiteral("151"));
    QCOMPARE(child<QLabel>(screen, "memLuglio")->text(), QStringLiteral("11"));
    QCOMPARE(child<QLabel>(screen, "memDicembre")->text(), QStringLiteral("0"));
    // Twelve values, January first, so March sits at index 2.
    QCOMPARE(values(screen.chart()), (QList<double>{0, 0, 151, 0, 0, 0, 11, 0, 0, 0, 0, 0}));
    QCOMPARE(screen.chart()->points().at(2).label, QStringLiteral("Marzo"));
    QCOMPARE(screen.chart()->points().at(2).colour.rgba(), 0xFFFFE4C4);
    QVERIFY(!child<QWidget>(screen, "panAvvio")->isVisible());
    QVERIFY(child<QWidget>(screen, "panContainer")->isVisible());
    QCOMPARE(screen.chart()->kind(), IncomeChartPainter::Kind::Bars);

    // A year without an archive gets an empty one and twelve zeros.
    screen.hide();
    screen.show();
    child<QLineEdit>(screen, "txtAnno")->setText(QStringLiteral("2019"));
    screen.buildChart();
    QCOMPARE(values(screen.chart()), QList<double>(12, 0));
    QVERIFY(QFile::exists(m_folder->file(QStringLiteral("2019.ric"))));
}

// Short forms of a March date all count: d/m/yyyy, dd/mm/yy and d/m without a year, giving 10 + 20
// + 30 = 60. A total with a dot, or a date such as 31 February, makes the screen name the receipt
// by its position from 1 and refuse the chart.
void TestTfrmStatistiche::shortDatesAndUnreadableFigures_data()
{
    QTest::addColumn<QStringList>("dates");
    QTest::addColumn<QStringList>("totals");
    QTest::addColumn<QString>("named"); // the receipt the warning names, if any
    QTest::newRow("short dates in March")
        << QStringList{"5/3/2024", "05/03/24", "5/3"} << QStringList{"10,00", "20,00", "30,00"} << QString();
    QTest::newRow("a line total with a dot")
        << QStringList{"5/3/2024", "05/03/24"} << QStringList{"10,00", "12.50"}
        << "- ricevuta senza numero (posizione 2 in archivio), Tot. corrispettivi: \"12.50\" non è un importo\n";
    QTest::newRow("a date that names no day")
        << QStringList{"31/02/2024"} << QStringList{"10,00"}
        << "- ricevuta senza numero (posizione 1 in archivio), Data emissione: \"31/02/2024\" non è una data\n";
}

void TestTfrmStatistiche::shortDatesAndUnreadableFigures()
{
    QFETCH(QStringList, dates);
    QFETCH(QStringList, totals);
    QFETCH(QString, named);
    const QString path = m_folder->file(QStringLiteral("2024.ric"));
    for (qsizetype i = 0; i < dates.size(); ++i)
        appendReceipt(path, dates.at(i), totals.at(i));
    TfrmStatistiche screen;
    screen.show();
    child<QLineEdit>(screen, "txtAnno")->setText(QStringLiteral("2024"));
    screen.buildChart();
    if (named.isEmpty()) {
        QVERIFY(m_modal->events().isEmpty());
        QCOMPARE(values(screen.chart()), (QList<double>{0, 0, 60, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        QVERIFY(child<QWidget>(screen, "panContainer")->isVisible());
        return;
    }
    // No chart and no month total that would leave the receipt out.
    QCOMPARE(m_modal->ofKind(QStringLiteral("warning")).size(), 1);
    QVERIFY(m_modal->last().text.contains(named));
    QVERIFY(m_modal->last().text.endsWith(QStringLiteral("Il grafico non viene mostrato perché non comprenderebbe "
                                                         "tutte le ricevute. Correggere le ricevute indicate e "
                                                         "premere di nuovo Apri.")));
    QVERIFY(child<QWidget>(screen, "panAvvio")->isVisible());
    QVERIFY(!child<QWidget>(screen, "panContainer")->isVisible());
    QCOMPARE(child<QLabel>(screen, "memMarzo")->text(), QString());
}

// Switching between pie and bars changes only the kind; every point keeps its label, colour and
// value.
void TestTfrmStatistiche::chartKindKeptForTheRun()
{
    // The archive is for the clock's year, 2025, so buildChart reads it without the field being
    // set; 40,00 in January lands at index 0.
    appendReceipt(m_folder->file(QStringLiteral("2025.ric")), QStringLiteral("05/01/2025"), QStringLiteral("40,00"));
    TfrmStatistiche screen;
    screen.show();
    screen.buildChart();
    const auto before = screen.chart()->points();
    QTest::mouseClick(child<QPushButton>(screen, "btnTorta"), Qt::LeftButton);
    QCOMPARE(screen.chart()->kind(), IncomeChartPainter::Kind::Pie);
    QTest::mouseClick(child<QPushButton>(screen, "btnBarre"), Qt::LeftButton);
    QCOMPARE(screen.chart()->kind(), IncomeChartPainter::Kind::Bars);
    QCOMPARE(screen.chart()->points().size(), before.size());
    for (int m = 0; m < before.size(); ++m) {
        QCOMPARE(screen.chart()->points().at(m).label, before.at(m).label);
        QCOMPARE(screen.chart()->points().at(m).colour, before.at(m).colour);
        QCOMPARE(screen.chart()->points().at(m).value, before.at(m).value);
    }

    // Shown again, the screen empties its series but keeps the pie.
    QTest::mouseClick(child<QPushButton>(screen, "btnTorta"), Qt::LeftButton);
    screen.hide();
    screen.show();
    QVERIFY(screen.chart()->points().isEmpty());
    screen.buildChart();
    QCOMPARE(screen.chart()->kind(), IncomeChartPainter::Kind::Pie);
    QCOMPARE(values(screen.chart()).at(0), 40.0);
}

// The print flow has three steps: a yes/no question, a copies box, then the print dialog. The
// copies text is trimmed, so ' 3 ' prints three pages, one per copy; text that is not a number,
// such as '2a', or empty text prints one. Refusing at any step stops the flow and writes nothing.
void TestTfrmStatistiche::printing_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QVariant>("copiesAnswer"); // a text, or nothing for Cancel
    QTest::addColumn<bool>("print");
    QTest::addColumn<int>("pages"); // 0: nothing printed
    QTest::addColumn<QStringList>("steps");

    const QStringList all = {"confirm", "input", "print"};
    QTest::newRow("three copies") << true << QVariant(QStringLiteral(" 3 ")) << true << 3 << all;
    QTest::newRow("a letter counts as one") << true << QVariant(QStringLiteral("2a")) << true << 1 << all;
    QTest::newRow("empty counts as one") << true << QVariant(QString()) << true << 1 << all;
    QTest::newRow("no to the question") << false << QVariant() << false << 0 << QStringList{"confirm"};
    QTest::newRow("copies box cancelled") << true << QVariant() << false << 0 << QStringList{"confirm", "input"};
    QTest::newRow("print dialog cancelled") << true << QVariant(QStringLiteral("2")) << false << 0 << all;
}

void TestTfrmStatistiche::printing()
{
    QFETCH(bool, confirm);
    QFETCH(QVariant, copiesAnswer);
    QFETCH(bool, print);
    QFETCH(int, pages);
    QFETCH(QStringList, steps);

    TfrmStatistiche screen;
    screen.show();
    // The chart is built from an empty 2025 archive; its values play no part in printing.
    screen.buildChart();
    const QString pdf = m_folder->file(QStringLiteral("grafico.pdf"));
    // Sends printing to a PDF file so the copies and the orientation can be read back.
    screen.setPrintOutputFile(pdf);
    // Answers are queued in the order the dialogs ask; an empty optional stands for Cancel in the
    // copies box.
    m_modal->answerConfirm(confirm);
    if (copiesAnswer.isValid())
        m_modal->answerInput(copiesAnswer.toString());
    else
        m_modal->answerInput(std::nullopt);
    m_modal->answerPrint(print);
    QTest::mouseClick(child<QPushButton>(screen, "btnStampa"), Qt::LeftButton);

    QStringList seen;
    for (const RecordingModal::Event &event : m_modal->events())
        seen.append(event.kind);
    // The dialogs that appeared, in order, show where the flow stopped.
    QCOMPARE(seen, steps);
    QCOMPARE(m_modal->events().first().text, QStringLiteral("Si vuole stampare il presente grafico statistico?"));
    if (steps.size() > 1) {
        QCOMPARE(m_modal->events().at(1).text, QStringLiteral("Copie:"));
        QCOMPARE(m_modal->events().at(1).detail, QStringLiteral("Numero copie da stampare|1"));
    }
    // Nothing printed means no PDF file at all.
    if (pages == 0) {
        QVERIFY(!QFile::exists(pdf));
        return;
    }
    const QByteArray written = m_folder->read(QStringLiteral("grafico.pdf"));
    QCOMPARE(pdfPages(written), pages);
    // The chart prints in landscape.
    QVERIFY(pdfLandscape(written));
}

// Checks the info panel text and each button's tooltip.
void TestTfrmStatistiche::hints()
{
    TfrmStatistiche screen;
    auto *info = child<QLabel>(screen, "panInfo");
    QCOMPARE(info->text(), QStringLiteral("Grafico statistico degli incassi annuali."));
    checkHints(&screen,
               {{"btnBarre", "Visualizza le statistiche degli incassi sotto forma di grafico a barre tridimensionali."},
                {"btnTorta", "Visualizza le statistiche degli incassi sotto forma di grafico a torta tridimensionale."},
                {"btnStampa", "Stampa il grafico corrente."},
                {"btnEsci", "Esci da questo ambiente di lavoro."},
                {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."}});
}

// Opened through Screens, the charts bring up the guide as a dialog over them, and imgEsci hides
// them and leaves TfrmAvvio visible.
void TestTfrmStatistiche::closingReturnsToTheLauncher()
{
    Screens screens(ScreenFactories().add<TfrmStatistiche>());
    auto *charts = screens.work<TfrmStatistiche>();
    QVERIFY(charts);
    screens.showWork(QStringLiteral("TfrmStatistiche"));
    QVERIFY(charts->isVisible());
    // The guide opens over the charts with its topic.
    QTest::mouseClick(child<QWidget>(*charts, "imgGuida"), Qt::LeftButton);
    QCOMPARE(m_modal->last().kind, QStringLiteral("dialog"));
    QCOMPARE(m_modal->last().detail, QStringLiteral("TfrmGuida"));
    QTest::mouseClick(child<QWidget>(*charts, "imgEsci"), Qt::LeftButton);
    QVERIFY(!charts->isVisible());
    QVERIFY(screens.work(QStringLiteral("TfrmAvvio"))->isVisible());
}

QTEST_MAIN(TestTfrmStatistiche)
#include "tst_tfrmstatistiche.moc"
