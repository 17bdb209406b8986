/*
 * Checks the behaviour ProgramLook installs on the whole application: Qt's own texts in Italian
 * once the catalogues load, Return pressing the focused button and giving a question's ready
 * answer, a coloured focus mark that keeps off the caption, and windows kept within the screen's
 * free area. initTestCase installs the behaviour once on qApp before any test runs. Qt Test runs
 * slots in the order they are declared. withoutTranslationsTheProgramStillRuns is declared first,
 * so its check for English texts runs before qtTextsAreItalian loads the Italian catalogue. The
 * Enter tests build real program screens through Screens, over a temporary folder and with a
 * recording modal.
 */
#include "base/programlook.h"
#include "base/screens.h"
#include "receipts/tfrmmenuricevute.h"
#include "receipts/tfrmricevute.h"
#include "receipts/tfrmstatistiche.h"
#include "support/recordingmodal.h"
#include "support/testfolder.h"

#include <QAbstractFileIconProvider>
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// A text as shown: the "&" that marks the access key is not drawn.
QString shown(const QString &text)
{
    // Copies the text, then removes every '&'. For example "&Annulla" becomes "Annulla".
    return QString(text).remove(QLatin1Char('&'));
}

QStringList actionTexts(const QMenu *menu)
{
    QStringList out;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            out << shown(action->text().section(QLatin1Char('\t'), 0, 0));
    }
    return out;
}

// The pixels of an image close to the focus mark's colour.
int markPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The test counts a pixel when its red is within 40 of 0xFF, its green is within 40 of
            // 0x8F and its blue is under 60. For example, (240, 150, 20) counts, but (200, 150,
            // 20) does not, because its red is 55 away.
            if (qAbs(c.red() - 0xFF) < 40 && qAbs(c.green() - 0x8F) < 40 && c.blue() < 60)
                ++count;
        }
    }
    return count;
}

} // namespace

// The rules every window of the program shares: Qt's texts in Italian,
// Enter on a focused button, the focus mark, windows within the screen.
class TestProgramLook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Declared before qtTextsAreItalian so it runs while no Italian catalogue has been loaded yet.
    void withoutTranslationsTheProgramStillRuns();
    void qtTextsAreItalian();

    void enterOnAFocusedButtonPressesIt_data();
    void enterOnAFocusedButtonPressesIt();
    void focusedButtonIsMarked();
    void enterInAQuestionGivesTheAnswerHeldReady_data();
    void enterInAQuestionGivesTheAnswerHeldReady();
    void theMarkLeavesTheCaptionClear();

    void windowsOpenWithinTheScreen_data();
    void windowsOpenWithinTheScreen();
    void dialogsOpenCentredOverTheirCaller();
};

void TestProgramLook::initTestCase()
{
    // Installed once for the whole run; every test below relies on this application-wide
    // behaviour.
    ProgramLook::installBehaviour(qApp);
}

void TestProgramLook::withoutTranslationsTheProgramStillRuns()
{
    // A folder with no catalogues makes loadTranslations return false, and the box still builds
    // with Qt's English captions.
    QVERIFY(!ProgramLook::loadTranslations(qApp, {QStringLiteral("/nonexistent/translations")}));
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Ostelio"), QStringLiteral("Attenzione"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancel"));
}

void TestProgramLook::qtTextsAreItalian()
{
    // Default folders this time; every comparison below depends on this load succeeding.
    QVERIFY2(ProgramLook::loadTranslations(qApp), "Qt's Italian translations are installed with the program");

    // The message boxes of every kind.
    QMessageBox warning(QMessageBox::Warning, QStringLiteral("Ostelio"), QStringLiteral("Attenzione"),
                        QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(shown(warning.button(QMessageBox::Ok)->text()), QStringLiteral("OK"));
    QCOMPARE(shown(warning.button(QMessageBox::Cancel)->text()), QStringLiteral("Annulla"));
    QMessageBox question(QMessageBox::Question, QStringLiteral("Ostelio"), QStringLiteral("Si vuole?"),
                         QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(shown(question.button(QMessageBox::Yes)->text()), QStringLiteral("Sì"));
    QCOMPARE(shown(question.button(QMessageBox::No)->text()), QStringLiteral("No"));

    // The context menu of every edit field.
    QLineEdit edit(QStringLiteral("Rossi"));
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    const QStringList menuTexts = actionTexts(menu.get());
    for (const QString &expected : {QStringLiteral("Taglia"), QStringLiteral("Copia"), QStringLiteral("Incolla")})
        QVERIFY2(menuTexts.contains(expected), qPrintable(menuTexts.join(QLatin1String(", "))));

    // The file-open dialog of the logo and the print dialog.
    QFileDialog files(nullptr, QStringLiteral("Selezionare il logo"));
    // Asks for Qt's own dialog instead of the platform's, so labelText reads widgets that Qt's
    // catalogue translates.
    files.setOption(QFileDialog::DontUseNativeDialog);
    QCOMPARE(shown(files.labelText(QFileDialog::LookIn)), QStringLiteral("Cerca in:"));
    QCOMPARE(shown(files.labelText(QFileDialog::Reject)), QStringLiteral("Annulla"));
    QPrinter printer;
    QPrintDialog print(&printer);
    QCOMPARE(print.windowTitle(), QStringLiteral("Stampa"));
    QTemporaryDir folder;
    // QTemporaryDir provides a real folder, so the icon provider reports a translated type name
    // for it.
    QCOMPARE(QAbstractFileIconProvider().type(QFileInfo(folder.path())), QStringLiteral("Cartella"));

    // The texts of the print dialog that Qt's catalogue leaves in English.
    QStringList texts;
    // Gathers the print dialog's texts from button captions and tooltips, labels, group titles and
    // tab names, to look for English leftovers among them.
    for (const QWidget *w : print.findChildren<QWidget *>()) {
        if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            texts << shown(button->text()) << button->toolTip();
        else if (const auto *label = qobject_cast<const QLabel *>(w))
            texts << shown(label->text());
        else if (const auto *group = qobject_cast<const QGroupBox *>(w))
            texts << group->title();
        else if (const auto *tabs = qobject_cast<const QTabWidget *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts << shown(tabs->tabText(i));
        }
    }
    for (const char *english : {"Pages", "Off", "Double Sided Printing", "Long side binding", "Short side binding"})
        QVERIFY2(!texts.contains(QString::fromLatin1(english)), english);
    // Confirms that the double-sided text is present in Italian and has not simply vanished.
    QVERIFY(texts.contains(QStringLiteral("Stampa fronte/retro")));
}

void TestProgramLook::enterOnAFocusedButtonPressesIt_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("shown"); // a screen, or a panel of the same screen

    // In the receipts menu the second Return opens the receipts screen; in the charts screen it
    // shows a panel of the same window.
    QTest::newRow("receipts menu") << "TfrmMenuRicevute" << "btnApriFatture" << "TfrmRicevute";
    QTest::newRow("charts' year panel") << "TfrmStatistiche" << "btnApri" << "panContainer";
}

// Enter in the year field moves the focus to "Apri"; a second Enter presses it.
void TestProgramLook::enterOnAFocusedButtonPressesIt()
{
    QFETCH(QString, screen);
    QFETCH(QString, button);
    QFETCH(QString, shown);

    TestFolder folder;
    // The recording modal is installed so that no real box blocks the run; the last line of the
    // test installs nullptr again.
    RecordingModal::install();
    Screens screens(ScreenFactories().add<TfrmMenuRicevute>().add<TfrmRicevute>().add<TfrmStatistiche>());
    screens.showWork(screen);
    QWidget *window = screens.work(screen);
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The screen is expected to open with the focus already in its year field.
    QWidget *year = QApplication::focusWidget();
    QVERIFY(qobject_cast<QLineEdit *>(year));

    QTest::keyClick(year, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget()->objectName(), button);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    // The shown name is looked up first as a screen and, failing that, as a child of the calling
    // window.
    QWidget *target = screens.work(shown) ? screens.work(shown) : window->findChild<QWidget *>(shown);
    QVERIFY(target);
    QVERIFY(target->isVisible());
    Modal::install(nullptr);
}

void TestProgramLook::enterInAQuestionGivesTheAnswerHeldReady_data()
{
    QTest::addColumn<bool>("noReady");
    QTest::addColumn<bool>("answer");
    QTest::newRow("Yes held ready") << false << true;
    QTest::newRow("No held ready (edits not saved)") << true << false;
}

// The real question box: Enter, pressed as the user would on whatever button
// has the focus, gives the answer held ready and nothing else.
void TestProgramLook::enterInAQuestionGivesTheAnswerHeldReady()
{
    QFETCH(bool, noReady);
    QFETCH(bool, answer);
    // noReady true asks for No to be held ready, and the row then expects confirm to return false.
    const Preselected ready = noReady ? Preselected::No : Preselected::Yes;
    QWidget caller;
    caller.show();
    bool readyHasTheFocus = false;
    // confirm runs its own modal loop and returns only when the box is answered, so the key press
    // is queued in advance. The zero timer fires inside that loop, finds the box, records whether
    // the ready button holds the focus, and presses Return on whatever has it.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        QApplication::setActiveWindow(box);
        QWidget *focus = box->focusWidget();
        QVERIFY(focus);
        readyHasTheFocus = focus == box->button(noReady ? QMessageBox::No : QMessageBox::Yes);
        QTest::keyClick(focus, Qt::Key_Return);
    });
    QtModal modal;
    QCOMPARE(modal.confirm(&caller, QStringLiteral("Si vuole proseguire senza salvarle?"), ready), answer);
    // A QVERIFY inside the lambda returns only from the lambda, so the focus result is checked
    // again here, after confirm has returned.
    QVERIFY(readyHasTheFocus);
}

void TestProgramLook::focusedButtonIsMarked()
{
    QWidget window;
    auto *first = new QPushButton(QStringLiteral("Apri"), &window);
    auto *second = new QPushButton(QStringLiteral("Esci"), &window);
    auto *row = new QHBoxLayout(&window);
    row->addWidget(first);
    row->addWidget(second);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // The focus put there by the program, not by Tab, as Enter in a field does.
    second->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(second->hasFocus());
    // Grabbed while the other button has the focus, this image is the unmarked baseline.
    const QImage plain = first->grab().toImage();
    first->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(first->hasFocus());
    const QImage marked = first->grab().toImage();

    QCOMPARE(markPixels(plain), 0);
    // The threshold is the button's width in pixels, so a few stray orange pixels are not enough
    // to pass.
    QVERIFY2(markPixels(marked) > first->width(), "the focused button shows its mark");
}

// A caption that fills its button ("Esporta e stampa") is not run over by
// the mark of the focused button: no mark where the caption is drawn.
void TestProgramLook::theMarkLeavesTheCaptionClear()
{
    QWidget window;
    auto *button = new QPushButton(QStringLiteral("Esporta e stampa"), &window);
    auto *other = new QPushButton(QStringLiteral("Annulla"), &window);
    auto *row = new QHBoxLayout(&window);
    row->addWidget(button);
    row->addWidget(other);
    row->addStretch();
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The trailing stretch keeps the button at its size hint, so the caption fills it and leaves
    // no spare room.
    QCOMPARE(button->width(), button->sizeHint().width());

    other->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(other->hasFocus());
    const QImage plain = button->grab().toImage();
    button->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(button->hasFocus());
    const QImage marked = button->grab().toImage();

    // Where the caption is drawn: its dark pixels on the unfocused button.
    QRect caption;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            // Pixels darker than grey 100 on the unfocused image trace the caption; uniting them
            // gives the smallest rectangle that holds them all.
            if (qGray(plain.pixel(x, y)) < 100)
                caption |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY(!caption.isEmpty());
    QVERIFY(markPixels(marked) > 0);
    // The caption's area is widened by two pixels on the left and two on the right; no mark pixel
    // may fall inside it.
    const QRect room = caption.adjusted(-2, 0, 2, 0);
    QCOMPARE(markPixels(marked.copy(room)), 0);
}

void TestProgramLook::windowsOpenWithinTheScreen_data()
{
    QTest::addColumn<QSize>("overSize"); // added to the screen's free area
    QTest::addColumn<QPointF>("place");  // the top left corner, in parts of the free area

    // (300, 200) makes the dialog larger than the free area. At 0.8 of a 1920-wide area, the
    // corner is at x 1536 and the width is 1620, so the right edge reaches 3156. At -0.1 the
    // corner starts above and left of the area.
    QTest::newRow("taller and wider than the screen") << QSize(300, 200) << QPointF(0, 0);
    QTest::newRow("off the bottom right corner") << QSize(-300, -300) << QPointF(0.8, 0.8);
    QTest::newRow("off the top left corner") << QSize(-300, -300) << QPointF(-0.1, -0.1);
}

void TestProgramLook::windowsOpenWithinTheScreen()
{
    QFETCH(QSize, overSize);
    QFETCH(QPointF, place);

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QDialog dialog;
    auto *layout = new QHBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Anteprima di stampa"), &dialog));
    // The fractions become pixels: -0.1 on a 1080-high area gives y = -108.
    const QPoint corner(qRound(place.x() * area.width()), qRound(place.y() * area.height()));
    dialog.setGeometry(QRect(area.topLeft() + corner, area.size() + overSize));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // The frame margins are added so that the whole decorated window, and not only its client
    // area, must fit.
    const QMargins frame = ProgramLook::expectedFrame(&dialog);
    QVERIFY2(area.contains(dialog.geometry().marginsAdded(frame)),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(dialog.x())
                            .arg(dialog.y())
                            .arg(dialog.width())
                            .arg(dialog.height())));
}

// A message box or a dialog of the program is centred over the screen that
// opened it, as Qt places it; a too tall one is shrunk first.
void TestProgramLook::dialogsOpenCentredOverTheirCaller()
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget caller;
    caller.setGeometry(area.adjusted(100, 100, -100, -100));
    caller.show();
    QVERIFY(QTest::qWaitForWindowExposed(&caller));
    // Two sizes: one that fits, and one 100 pixels taller than the free area, which must be
    // shrunk.
    for (const QSize &size : {QSize(300, 120), area.size() + QSize(0, 100)}) {
        QDialog dialog(&caller);
        auto *layout = new QHBoxLayout(&dialog);
        layout->addWidget(new QLabel(QStringLiteral("Si vuole esportare i dati adesso?"), &dialog));
        dialog.resize(size);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(area.contains(dialog.geometry().marginsAdded(ProgramLook::expectedFrame(&dialog))));
        // Only the size that fits is checked for centring, within a Manhattan distance of 20
        // pixels between the two centres; the shrunk one only has to stay within the area.
        if (size.height() < area.height()) {
            QVERIFY2((dialog.geometry().center() - caller.geometry().center()).manhattanLength() < 20,
                     qPrintable(QStringLiteral("the dialog at %1,%2").arg(dialog.x()).arg(dialog.y())));
        }
    }
}

QTEST_MAIN(TestProgramLook)
#include "tst_programlook.moc"
