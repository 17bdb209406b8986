/*
 * Tests how the program moves between its screens, using Qt Test. Before each test, init builds a
 * fresh test folder, installs a RecordingModal hook and starts a Screens built from
 * programScreens(). The tests then click named controls or close windows and check which
 * registered work screens are visible. Dialog tests read each dialog through RecordingModal
 * callbacks and its recorded entries. Other tests check the registry's contents, the program's
 * default number format, and that ending the program leaves the event loop.
 */
#include "app/screenfactories.h"
#include "base/screenbase.h"
#include "base/screenregistry.h"
#include "base/screens.h"
#include "receipts/tfrmmenuricevute.h"
#include "support/recordingmodal.h"
#include "support/testfolder.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Walks the registry in order and keeps the names whose work window exists and is visible. Entries
// without a work window are skipped. The result follows registry order, so expected lists must
// follow it too.
QStringList visibleWorkScreens(const Screens &screens)
{
    QStringList out;
    for (const ScreenEntry &entry : screenRegistry()) {
        const QString name = QString::fromLatin1(entry.name);
        if (QWidget *w = screens.work(name); w && w->isVisible())
            out << name;
    }
    return out;
}

// Searches every descendant of the screen by object name. When nothing matches it logs which
// control and screen were involved and returns null, so the caller's check fails with that
// context.
template<class T> T *child(QWidget *screen, const char *name)
{
    T *found = screen->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qWarning("missing control %s in %s", name, qPrintable(screen->objectName()));
    return found;
}

void click(QWidget *screen, const char *name)
{
    // A failing QVERIFY here returns only from this helper, but the failure is still recorded
    // against the running test.
    QWidget *w = child<QWidget>(screen, name);
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton);
}

} // namespace

// Each slot runs between init and cleanup, so every test starts from a newly started set of
// screens showing only the login.
class TstScreenFlow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void registryHoldsTheFortyThreeScreensInOrder();
    void workScreensExistOnceWithTheirCaptions();
    void loginIsShownFirst();
    void transitions_data();
    void transitions();
    void menuReturnTokens_data();
    void menuReturnTokens();
    void receiptEditorReturnsToTheLauncherNotTheMenu();
    void closingTheLauncherEndsTheProgram_data();
    void closingTheLauncherEndsTheProgram();
    void dialogsStartFreshEachTime();
    void programFormatsAreItalianWhateverTheMachine();
    void endingTheProgramLeavesTheEventLoopWhateverWindowIsOpen();

private:
    // The objects are created in init and destroyed in cleanup in reverse order, with the screens
    // released before the folder.
    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<Screens> m_screens;
    RecordingModal *m_modal = nullptr;
};

void TstScreenFlow::init()
{
    m_folder = std::make_unique<TestFolder>();
    // The modal hook is installed before the screens are built, so any dialog or message raised
    // during construction or start is recorded.
    m_modal = RecordingModal::install();
    m_screens = std::make_unique<Screens>(programScreens());
    // Starting shows the login screen, which loginIsShownFirst checks.
    m_screens->start();
}

void TstScreenFlow::cleanup()
{
    m_screens.reset();
    m_folder.reset();
}

void TstScreenFlow::registryHoldsTheFortyThreeScreensInOrder()
{
    const auto registry = screenRegistry();
    // There must be exactly 43 entries. Building a set of their names at 106 and finding 43 proves
    // that no name appears twice.
    QCOMPARE(registry.size(), size_t(43));
    QCOMPARE(QLatin1StringView(registry.front().name), QLatin1StringView("TfrmPassword"));
    QCOMPARE(QLatin1StringView(registry[1].name), QLatin1StringView("TfrmAvvio"));
    QCOMPARE(QLatin1StringView(registry.back().name), QLatin1StringView("TfrmTrovaServizi"));
    QSet<QString> names;
    QStringList work;
    for (const ScreenEntry &entry : registry) {
        names.insert(QString::fromLatin1(entry.name));
        if (entry.kind == ScreenKind::Work)
            work << QString::fromLatin1(entry.name);
    }
    QCOMPARE(names.size(), 43);
    // Exactly these eight entries are work screens, listed in registry order. All other entries
    // are opened as dialogs.
    QCOMPARE(work, QStringList({"TfrmPassword", "TfrmAvvio", "TfrmCambiaPassword", "TfrmClienti", "TfrmMenuRicevute",
                                "TfrmRicevute", "TfrmServizi", "TfrmStatistiche"}));
    QCOMPARE(screenCaption(u"TfrmCodici_Comuni"), QStringLiteral(" Tabella Codici per Comuni d'Italia"));
    QCOMPARE(screenCaption(u"TfrmCodici_Stati"), QStringLiteral("Tabella Codici per Stato"));
}

void TstScreenFlow::workScreensExistOnceWithTheirCaptions()
{
    for (const ScreenEntry &entry : screenRegistry()) {
        QWidget *screen = m_screens->work(QString::fromLatin1(entry.name));
        // work() returns a window exactly when the entry's kind is Work.
        QCOMPARE(screen != nullptr, entry.kind == ScreenKind::Work);
        if (screen) {
            QCOMPARE(screen->objectName(), QString::fromLatin1(entry.name));
            QCOMPARE(screen->windowTitle(), QString::fromUtf8(entry.caption));
        }
    }
    // The launcher's caption keeps its leading space.
    QCOMPARE(m_screens->work(QStringLiteral("TfrmAvvio"))->windowTitle(), QStringLiteral(" Ostelio"));
}

void TstScreenFlow::loginIsShownFirst()
{
    QCOMPARE(visibleWorkScreens(*m_screens), QStringList({"TfrmPassword"}));
}

void TstScreenFlow::transitions_data()
{
    // From the launcher: the command clicked, the screen shown, and the
    // command that closes it again.
    QTest::addColumn<QString>("tile");
    // The value "window" in the closer column means closing the window itself rather than clicking
    // a control.
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("closer");

    QTest::newRow("customers picture") << "imgClienti" << "TfrmClienti" << "cmdEsci";
    QTest::newRow("customers button") << "btnClienti" << "TfrmClienti" << "window";
    QTest::newRow("price list caption") << "infServizi" << "TfrmServizi" << "cmdEsci";
    QTest::newRow("receipts button") << "btnRicevute" << "TfrmMenuRicevute" << "imgEsci";
    QTest::newRow("receipts picture") << "imgRicevute" << "TfrmMenuRicevute" << "window";
}

void TstScreenFlow::transitions()
{
    QFETCH(QString, tile);
    QFETCH(QString, screen);
    QFETCH(QString, closer);

    // The second argument is the screen being left; afterwards only the launcher may be visible,
    // so the login must have been hidden.
    m_screens->showWork(QStringLiteral("TfrmAvvio"), m_screens->work(QStringLiteral("TfrmPassword")));
    QCOMPARE(visibleWorkScreens(*m_screens), QStringList({"TfrmAvvio"}));

    QWidget *launcher = m_screens->work(QStringLiteral("TfrmAvvio"));
    click(launcher, qPrintable(tile));
    QCOMPARE(visibleWorkScreens(*m_screens), QStringList({screen}));
    QWidget *target = m_screens->work(screen);
    // Either check is accepted because the maximised state can show up in the window flag before
    // isMaximized reports it.
    QVERIFY(target->isMaximized() || target->windowState() & Qt::WindowMaximized);

    if (closer == u"window")
        target->close();
    else
        click(target, qPrintable(closer));
    QCOMPARE(visibleWorkScreens(*m_screens), QStringList({"TfrmAvvio"}));
    // Returning to the launcher must not end the program.
    QVERIFY(!m_screens->ended());
}

void TstScreenFlow::menuReturnTokens_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<QStringList>("visible");
    QTest::newRow("avvio") << "avvio" << QStringList({"TfrmAvvio"});
    QTest::newRow("ricevute") << "ricevute" << QStringList({"TfrmRicevute"});
    QTest::newRow("statistiche_ric") << "statistiche_ric" << QStringList({"TfrmStatistiche"});
    // A token the menu does not know hides the menu and shows no other work screen.
    QTest::newRow("unknown token shows nothing") << "altro" << QStringList();
}

void TstScreenFlow::menuReturnTokens()
{
    QFETCH(QString, token);
    QFETCH(QStringList, visible);
    auto *menu = m_screens->work<TfrmMenuRicevute>();
    QVERIFY(menu);
    m_screens->showWork(QStringLiteral("TfrmMenuRicevute"), m_screens->work(QStringLiteral("TfrmPassword")));
    // Every time the menu is shown its token starts as "avvio".
    QCOMPARE(menu->returnToken(), QStringLiteral("avvio"));
    menu->setReturnToken(token);
    menu->close();
    QCOMPARE(visibleWorkScreens(*m_screens), visible);
}

void TstScreenFlow::receiptEditorReturnsToTheLauncherNotTheMenu()
{
    auto *menu = m_screens->work<TfrmMenuRicevute>();
    m_screens->showWork(QStringLiteral("TfrmMenuRicevute"), m_screens->work(QStringLiteral("TfrmPassword")));
    menu->setReturnToken(QStringLiteral("ricevute"));
    menu->close();
    // Closing the editor reached through the menu leads back to the launcher, not to the menu.
    m_screens->work(QStringLiteral("TfrmRicevute"))->close();
    QCOMPARE(visibleWorkScreens(*m_screens), QStringList({"TfrmAvvio"}));

    // Opening receipts again shows the menu with its token reset.
    click(m_screens->work(QStringLiteral("TfrmAvvio")), "btnRicevute");
    QCOMPARE(visibleWorkScreens(*m_screens), QStringList({"TfrmMenuRicevute"}));
    // Reopening the menu from the launcher resets a token left at "ricevute" back to "avvio".
    QCOMPARE(menu->returnToken(), QStringLiteral("avvio"));
}

void TstScreenFlow::closingTheLauncherEndsTheProgram_data()
{
    QTest::addColumn<bool>("byWindowButton");
    QTest::newRow("window close button") << true;
    QTest::newRow("exit picture") << false;
}

void TstScreenFlow::closingTheLauncherEndsTheProgram()
{
    QFETCH(bool, byWindowButton);
    QWidget *launcher = m_screens->work(QStringLiteral("TfrmAvvio"));
    m_screens->showWork(QStringLiteral("TfrmAvvio"), m_screens->work(QStringLiteral("TfrmPassword")));
    if (byWindowButton)
        launcher->close();
    else
        click(launcher, "imgEsci");
    QVERIFY(m_screens->ended());
    QCOMPARE(visibleWorkScreens(*m_screens), QStringList());
    // The program ends without any recorded message, so it asks no confirmation question.
    QVERIFY(m_modal->messages().isEmpty()); // no question asked
}

void TstScreenFlow::dialogsStartFreshEachTime()
{
    QWidget *launcher = m_screens->work(QStringLiteral("TfrmAvvio"));
    // QPointer turns null once the dialog is deleted, so the check at 240 can test for destruction
    // without touching freed memory.
    QPointer<QDialog> first;
    QString firstToken;
    m_modal->onDialog([&](QDialog *dialog) {
        first = dialog;
        firstToken = dialog->findChild<QLabel *>(QStringLiteral("lblMemory"))->text();
        // This marker is set only on the first dialog. The second callback reads false at 250,
        // which proves a new instance was built.
        dialog->setProperty("typed", true);
    });
    // The third argument reaches the dialog's lblMemory label. The second opening omits it, so the
    // label is empty at 251.
    m_screens->openDialog(QStringLiteral("TfrmTrovaRicevute"), launcher, QStringLiteral("ricevute"));
    QCOMPARE(firstToken, QStringLiteral("ricevute"));
    QVERIFY(first.isNull()); // destroyed on closing

    bool typed = true;
    QString secondToken = QStringLiteral("x");
    m_modal->onDialog([&](QDialog *dialog) {
        typed = dialog->property("typed").toBool();
        secondToken = dialog->findChild<QLabel *>(QStringLiteral("lblMemory"))->text();
        // A QCOMPARE failing inside this lambda returns only from the lambda; the failure is still
        // recorded for the test.
        QCOMPARE(dialog->parentWidget(), launcher);
    });
    m_screens->openDialog(QStringLiteral("TfrmTrovaRicevute"), launcher);
    QVERIFY(!typed);
    QCOMPARE(secondToken, QString());
    const auto dialogs = m_modal->ofKind(QStringLiteral("dialog"));
    QCOMPARE(dialogs.size(), 2);
    // Both openings are recorded as "dialog" entries, and the first one's text is the dialog's
    // caption.
    QCOMPARE(dialogs.at(0).text, QStringLiteral(" Trova ricevute in archivio"));
}

void TstScreenFlow::programFormatsAreItalianWhateverTheMachine()
{
    // A US English default is set first, so the comma checked at 263 can only come from rebuilding
    // the screens.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_screens.reset();
    m_screens = std::make_unique<Screens>(programScreens());
    const QLocale locale;
    QCOMPARE(locale.decimalPoint(), QStringLiteral(","));
    // Traced: 1234.5 with 'f' and two decimals becomes "1234,50", with a comma as the decimal
    // point.
    QCOMPARE(locale.toString(1234.5, 'f', 2), QStringLiteral("1234,50"));
}

void TstScreenFlow::endingTheProgramLeavesTheEventLoopWhateverWindowIsOpen()
{
    // A window that will not close (as a window the program does not own may)
    // must not keep the program alive after the exit command.
    class Stubborn : public QWidget
    {
    protected:
        // Ignoring every close request lets this window stay open through endProgram.
        void closeEvent(QCloseEvent *event) override { event->ignore(); }
    };
    Stubborn stubborn;
    stubborn.show();
    // The zero-delay timer runs endProgram only after exec below has started the event loop.
    QTimer::singleShot(0, this, [this] { m_screens->endProgram(); });
    QTimer guard;
    guard.setSingleShot(true);
    // If the loop is still running after 5000 ms, the guard leaves it with code 1, so the test
    // fails instead of hanging.
    connect(&guard, &QTimer::timeout, this, [] { QCoreApplication::exit(1); });
    guard.start(5000);
    const int leftWith = QCoreApplication::exec();
    guard.stop();
    // Code 0 shows that endProgram left the loop, despite the window that refused to close.
    QCOMPARE(leftWith, 0);
    QVERIFY(m_screens->ended());
}

// QTEST_MAIN creates the application object and runs every private slot of the class.
QTEST_MAIN(TstScreenFlow)
#include "tst_screenflow.moc"
