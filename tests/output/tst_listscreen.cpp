/*
 * Tests ListScreen, the list window with its search key, Trova, Stampa and Chiudi buttons,
 * together with the ListLinesModel that supplies its rows. Each test gets a fresh RecordingModal
 * from init(). Tests that expect silence or a single dialog read that recorder's events. The find
 * tests show that Trova searches ignoring case and wraps back to the top. The width tests show
 * that every row takes the width of the widest line as the font draws it on the given device, with
 * 1400 pixels as the floor, so the horizontal scroll bar can reach the end of any line.
 */
#include "base/programlook.h"
#include "output/listscreen.h"
#include "support/recordingmodal.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

// Qt Test runs each private slot as a test case, and a function with the _data suffix supplies its
// rows.
class TestListScreen : public QObject
{
    Q_OBJECT

private:
    // Builds the options that most tests pass to the ListScreen constructor, with the print title
    // and the record help lines. A test that needs a variant copies the result and changes one
    // field.
    static ListScreenOptions options()
    {
        ListScreenOptions o;
        o.printTitle = QStringLiteral("Riepilogo ricevute in archivio");
        o.helpLines = ListScreen::recordHelpLines();
        return o;
    }

    // A receipt line of 150 characters, euro sign and accents included: in
    // the list font at 12 pt it is wider than the 1400 pixels a receipt list
    // asks for, even at 96 dpi.
    static QString receiptLine()
    {
        return QStringLiteral("Ric. n. 1234/2024        Data: 15/03/2024  Società Nicolò Bàrberi Ltd.       "
                              "C.F. BRBNCL80A01H501U  Da: 12/03/2024  A: 15/03/2024  Totale: € 12345,67");
    }

private slots:
    void initTestCase() { ProgramLook::installBehaviour(qApp); } // as the program runs
    // Installing the recorder anew before each test makes its event list start empty, so counts
    // such as events().size() == 1 refer to this test alone.
    void init() { m_modal = RecordingModal::install(); }

    void controlsCarryTheirNames()
    {
        ListScreen screen(QStringLiteral("TfrmTrovaRicevute"), options());
        // The widget's name is passed as the failure message, so a failure tells which control
        // could not be found by object name.
        for (const char *name : {"lstRecords", "txtTrova", "btnTrova", "btnStampa", "btnChiudi", "lblRigo01", "lblRigo02",
                                 "lblRigo03", "lblMemory"})
            QVERIFY2(screen.findChild<QWidget *>(QString::fromLatin1(name)), name);
        QCOMPARE(screen.findChild<QPushButton *>(QStringLiteral("btnTrova"))->text(), QStringLiteral("Trova"));
        QCOMPARE(screen.findChild<QLabel *>(QStringLiteral("lblRigo03"))->text(),
                 QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic."));
    }

    void findOnEmptyListShowsTheMessage_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("expected");
        // The kind is stored as an int and cast back to MessageKind in the test. The expected
        // string is how the recorder names that kind of message.
        QTest::newRow("record list") << int(MessageKind::Plain) << "plain";
        QTest::newRow("summary") << int(MessageKind::Information) << "information";
    }

    void findOnEmptyListShowsTheMessage()
    {
        QFETCH(int, kind);
        QFETCH(QString, expected);
        ListScreenOptions o = options();
        o.emptyListKind = static_cast<MessageKind>(kind);
        ListScreen screen(QStringLiteral("TfrmSospese"), o);
        // No lines were set, so the list is empty: Trova must produce exactly one message and must
        // not search.
        screen.findChild<QPushButton *>(QStringLiteral("btnTrova"))->click();
        QCOMPARE(m_modal->events().size(), 1);
        QCOMPARE(m_modal->last().kind, expected);
        QCOMPARE(m_modal->last().text, QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
    }

    void trovaMovesTheSelection()
    {
        ListScreen screen(QStringLiteral("TfrmSospese"), options());
        // Two of the three lines match "ROSSI" when case is ignored. The first click selects row
        // 0, the second skips the non-matching row 1 and selects row 2, and the third wraps round
        // to row 0. Each search finds a match, so no message is recorded.
        screen.setLines({QStringLiteral("Rossi"), QStringLiteral("Bianchi"), QStringLiteral("rossi")});
        auto *key = screen.findChild<QLineEdit *>(QStringLiteral("txtTrova"));
        auto *trova = screen.findChild<QPushButton *>(QStringLiteral("btnTrova"));
        key->setText(QStringLiteral("ROSSI"));
        trova->click();
        QCOMPARE(screen.currentRow(), 0);
        trova->click();
        QCOMPARE(screen.currentRow(), 2);
        trova->click();
        QCOMPARE(screen.currentRow(), 0);
        QVERIFY(m_modal->events().isEmpty());
    }

    void enterInTheKeyMovesToTrova()
    {
        ListScreen screen(QStringLiteral("TfrmSospese"), options());
        screen.setLines({QStringLiteral("Rossi"), QStringLiteral("Bianchi")});
        // The window is shown and exposed because focus and key clicks need a real, visible
        // window.
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        auto *key = screen.findChild<QLineEdit *>(QStringLiteral("txtTrova"));
        key->setFocus();
        QTest::keyClicks(key, QStringLiteral("bianchi"));
        QTest::keyClick(key, Qt::Key_Return);
        // Return in the key field only passes the focus to the Trova button.
        QCOMPARE(QApplication::focusWidget(), screen.findChild<QWidget *>(QStringLiteral("btnTrova")));
        QCOMPARE(screen.currentRow(), -1); // Enter only moved the focus
        // Return on the focused Trova button runs the search: "bianchi" matches row 1 when case is
        // ignored.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(screen.currentRow(), 1);
    }

    void printCancelledPrintsNothing()
    {
        ListScreen screen(QStringLiteral("TfrmSospese"), options());
        screen.setLines({QStringLiteral("Rossi")});
        // Nothing tells the recorder to accept the print dialog here. The test therefore expects
        // only the print dialog's event and leaves the list's lines as they were.
        screen.findChild<QPushButton *>(QStringLiteral("btnStampa"))->click();
        QCOMPARE(m_modal->events().size(), 1);
        QCOMPARE(m_modal->last().kind, QStringLiteral("print"));
        QCOMPARE(screen.lines(), QStringList{QStringLiteral("Rossi")});
    }

    void doubleClickHandsTheRow()
    {
        // A local subclass overrides the virtual lineChosen to keep the row it receives, so the
        // test can see what the screen hands over.
        struct Chooser : ListScreen
        {
            using ListScreen::ListScreen;
            int chosen = -1;
            void lineChosen(int row) override { chosen = row; }
        } screen(QStringLiteral("TfrmSospese"), options());
        screen.setLines({QStringLiteral("a"), QStringLiteral("b")});
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QListView *list = screen.list();
        // The double click is emitted as a signal rather than simulated with the mouse. The test
        // checks only that the screen turns the list's doubleClicked into lineChosen with the row
        // of the index, here 1.
        emit list->doubleClicked(list->model()->index(1, 0));
        QCOMPARE(screen.chosen, 1);
    }

    void manyLinesStayQuick()
    {
        QStringList lines;
        lines.reserve(100000);
        // There are 100000 lines, and i % 97 varies the second number so the lines are not all the
        // same length.
        for (int i = 0; i < 100000; ++i)
            lines.append(QStringLiteral("Ric. n. %1  Cliente: Rossi Mario %2").arg(i).arg(i % 97));
        ListScreen screen(QStringLiteral("TfrmTrovaRicevute"), options());
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        // The lines are set after the window is shown, so the model is refilled while the view is
        // live.
        screen.setLines(lines);
        // Selecting the last row and then reading it back shows that all lines are kept, in order.
        screen.setCurrentRow(99999);
        QCOMPARE(screen.lineCount(), 100000);
        QCOMPARE(screen.line(99999), lines.last());
        QVERIFY(screen.list()->horizontalScrollBar()->maximum() > 0); // long lines scroll sideways
    }

    // Every line is as wide as the widest one drawn: a line of the code
    // page's characters, and a shorter one whose characters the font lacks
    // and draws wider (a pasted "→", ideographs) or a control character.
    void linesAreAsWideAsTheWidestLine_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QString>("widest");
        // Sixty ideographs and an arrow make a line with fewer characters that is drawn wider than
        // its length suggests.
        const QString wide = QStringLiteral("Nota: ") + QString(60, QChar(0x6F22)) + QStringLiteral(" → fine");
        // A tab followed by 150 'x' characters gives a line with a control character in it.
        const QString control = QStringLiteral("Nota:\t") + QString(150, QLatin1Char('x'));
        // Every case runs at 96 and 144 dpi, because the drawn width in pixels grows with the
        // device's resolution.
        for (int dpi : {96, 144}) {
            QTest::addRow("receipt line, %d dpi", dpi) << dpi << receiptLine();
            QTest::addRow("ideographs in a shorter line, %d dpi", dpi) << dpi << wide;
            QTest::addRow("a tab in the line, %d dpi", dpi) << dpi << control;
        }
    }

    void linesAreAsWideAsTheWidestLine()
    {
        QFETCH(int, dpi);
        QFETCH(QString, widest);
        // The 1x1 image serves only as a paint device with the chosen resolution. Dots per metre
        // are dpi / 0.0254, so 96 dpi rounds to 3780.
        QImage device(1, 1, QImage::Format_RGB32);
        device.setDotsPerMeterX(qRound(dpi / 0.0254));
        device.setDotsPerMeterY(qRound(dpi / 0.0254));
        const QFontMetricsF metrics(ListLinesModel::lineFont(), &device);
        const QStringList lines = {QStringLiteral("Ric. n. 1"), receiptLine(), widest, QStringLiteral("Ric. n. 3")};
        // drawn is the largest advance among the four lines. It must exceed 1400, or the model
        // would not have to widen and the test would prove nothing.
        qreal drawn = 0;
        for (const QString &line : lines)
            drawn = std::max(drawn, metrics.horizontalAdvance(line));
        QVERIFY2(drawn > 1400, "the line is wider than the width the screen asks for");

        // 1400 is the width the screen asks for. The metrics device is set before the lines, so
        // the model measures with the same resolution as the metrics above.
        ListLinesModel model(1400);
        model.setMetricsDevice(&device);
        model.setLines(lines);
        QVERIFY2(model.itemWidth() >= drawn, qPrintable(QStringLiteral("%1 < %2").arg(model.itemWidth()).arg(drawn)));
        // The size hint of any row, here the last short one, must carry the common item width and
        // not the row's own width.
        QCOMPARE(model.data(model.index(3), Qt::SizeHintRole).toSize().width(), model.itemWidth());

        // Short lines keep the width the screen asks for; one long line added
        // widens them all.
        model.setLines({QStringLiteral("Ric. n. 1")});
        QCOMPARE(model.itemWidth(), 1400);
        // Adding one wide line to a list of short lines must raise itemWidth to at least that
        // line's drawn advance.
        model.addLine(widest);
        QVERIFY(model.itemWidth() >= metrics.horizontalAdvance(widest));
    }

    void scrolledToTheRightEndTheWidestLineIsWhole()
    {
        ListScreen screen(QStringLiteral("TfrmSospese"), options());
        screen.setLines({QStringLiteral("Ric. n. 1"), receiptLine()});
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QListView *list = screen.list();
        // After scrolling fully to the right, the item's left edge is negative. Left edge plus
        // drawn width must not go past the viewport, or the end of the line could never be seen.
        list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum());
        // The line is measured on the viewport, so its width uses the screen's resolution, as the
        // list draws it.
        const qreal drawn = QFontMetricsF(ListLinesModel::lineFont(), list->viewport()).horizontalAdvance(receiptLine());
        const QRect item = list->visualRect(list->model()->index(1, 0));
        QVERIFY2(item.left() + drawn <= list->viewport()->width(),
                 qPrintable(QStringLiteral("the line ends at %1, the list at %2")
                                .arg(item.left() + drawn)
                                .arg(list->viewport()->width())));
    }

private:
    // Points to the recorder installed by init() for the current test.
    RecordingModal *m_modal = nullptr;
};

// QTEST_MAIN builds the QApplication the widgets need. The .moc include is required because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestListScreen)
#include "tst_listscreen.moc"
