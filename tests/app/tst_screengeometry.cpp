#include "app/screenfactories.h"
#include "base/programlook.h"
#include "base/screenregistry.h"
#include "base/screens.h"
#include "support/recordingmodal.h"
#include "support/testfolder.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Every screen of the registry, built as the program builds it, on the
// smallest desktop the program is made for: 1280 × 720 at 96 dpi. Each
// screen must be whole and usable there: the window within the desktop,
// every visible control inside the window and not cut by its panel, every
// text and command at its full size, and every command uncovered where the
// mouse would press it. The screens not built yet are in the registry too,
// so each new screen is checked as soon as it is registered.
namespace {

const QSize kDesktop(1280, 720);
// What a window keeps of that desktop once a taskbar (40 pixels) and its
// own title bar (30 pixels) have their share: a maximised screen must fit.
const QSize kMaximisedClient(1280, 650);
// What a window manager usually puts around a window that is not maximised:
// its size must leave room for it.
const QMargins kFrame(8, 32, 8, 8);
const QRect kFreeDesktop(0, 0, 1280, 680); // the desktop less the taskbar

// The commands to press, in order, to reach a screen's later panels; every
// panel reached is checked as well.
const QHash<QString, QStringList> &laterPanels()
{
    static const QHash<QString, QStringList> panels = {
        {QStringLiteral("TfrmRiepMensile"), {QStringLiteral("btnVisualizza")}},
        {QStringLiteral("TfrmRiepTrimestrale"), {QStringLiteral("btnVisualizza")}},
        {QStringLiteral("TfrmTrovaRicevute"), {QStringLiteral("btnCerca")}},
        {QStringLiteral("TfrmTrovaServizi"), {QStringLiteral("btnCerca")}},
        {QStringLiteral("TfrmStatistiche"), {QStringLiteral("btnApri")}},
    };
    return panels;
}

QString nameOf(const QWidget *w)
{
    if (!w)
        return QStringLiteral("nothing");
    QString name = w->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(w->metaObject()->className());
    if (const auto *button = qobject_cast<const QAbstractButton *>(w); button && !button->text().isEmpty())
        name += QStringLiteral(" \"%1\"").arg(button->text());
    else if (const auto *label = qobject_cast<const QLabel *>(w); label && !label->text().isEmpty())
        name += QStringLiteral(" \"%1\"").arg(label->text().left(40));
    return name;
}

QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A control the user works with: it must be uncovered where it is pressed.
bool isControl(const QWidget *w)
{
    if (qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w)
        || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractScrollArea *>(w))
        return true;
    static const QStringList prefixes = {"cmd", "btn", "img", "imp", "ico", "lnk", "txt", "lst", "chk", "cbo"};
    const QString name = w->objectName();
    for (const QString &prefix : prefixes) {
        if (name.startsWith(prefix) && name.size() > prefix.size() && name.at(prefix.size()).isUpper())
            return true;
    }
    return false;
}

// A widget whose content is cut when it is smaller than its least size:
// one-line texts and buttons.
bool cutWhenSqueezed(const QWidget *w)
{
    if (qobject_cast<const QAbstractButton *>(w))
        return true;
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return !label->wordWrap() && (!label->text().isEmpty() || !label->pixmap().isNull());
    return false;
}

// Widgets laid out by a scroll area inside its viewport are reached by
// scrolling; the scroll area itself is checked.
bool insideScrollArea(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (const auto *area = qobject_cast<const QAbstractScrollArea *>(p->parentWidget()); area && area->viewport() == p)
            return true;
    }
    return false;
}

QStringList faultsOfControls(QWidget *window)
{
    QStringList faults;
    const QRect inside = window->rect();
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->isWindow() || !w->isVisibleTo(window) || insideScrollArea(w, window))
            continue;
        const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
        if (r.isEmpty()) {
            if (isControl(w))
                faults << QStringLiteral("%1 has no size").arg(nameOf(w));
            continue;
        }
        if (!inside.contains(r)) {
            faults << QStringLiteral("%1 at %2 lies outside the window %3").arg(nameOf(w), rectText(r), rectText(inside));
            continue;
        }
        bool cut = false;
        for (QWidget *p = w->parentWidget(); p && p != window && !cut; p = p->parentWidget()) {
            const QRect pr(p->mapTo(window, QPoint(0, 0)), p->size());
            if (!pr.contains(r)) {
                faults << QStringLiteral("%1 at %2 is cut by %3 at %4").arg(nameOf(w), rectText(r), nameOf(p), rectText(pr));
                cut = true;
            }
        }
        if (cut)
            continue;
        if (cutWhenSqueezed(w) && w->sizePolicy().horizontalPolicy() != QSizePolicy::Ignored) {
            const QSize least = w->minimumSizeHint();
            if (least.isValid() && (w->width() < least.width() || w->height() < least.height()))
                faults << QStringLiteral("%1 is %2×%3, its text needs %4×%5")
                              .arg(nameOf(w))
                              .arg(w->width())
                              .arg(w->height())
                              .arg(least.width())
                              .arg(least.height());
        }
        if (isControl(w)) {
            QWidget *hit = window->childAt(r.center());
            if (hit != w && !w->isAncestorOf(hit) && !(hit && hit->isAncestorOf(w) && w->testAttribute(Qt::WA_TransparentForMouseEvents)))
                faults << QStringLiteral("%1 is covered by %2").arg(nameOf(w), nameOf(hit));
        }
    }
    return faults;
}

// The window on the desktop: a maximised one fits what a maximised window
// keeps, any other lies with its frame within the desktop.
QStringList faultsOfWindow(QWidget *window, bool maximised)
{
    QStringList faults;
    if (maximised) {
        window->resize(kMaximisedClient);
        QCoreApplication::processEvents();
        if (window->size() != kMaximisedClient)
            faults << QStringLiteral("maximised, it needs %1×%2 where %3×%4 is what it has")
                          .arg(window->width())
                          .arg(window->height())
                          .arg(kMaximisedClient.width())
                          .arg(kMaximisedClient.height());
    } else {
        const QRect framed = window->frameGeometry();
        const QSize room = kFreeDesktop.size().shrunkBy(kFrame);
        if (window->width() > room.width() || window->height() > room.height())
            faults << QStringLiteral("the window is %1×%2, the desktop has room for %3×%4")
                          .arg(window->width())
                          .arg(window->height())
                          .arg(room.width())
                          .arg(room.height());
        else if (!QRect(QPoint(0, 0), kDesktop).contains(framed))
            faults << QStringLiteral("the window and its frame at %1 leave the desktop").arg(rectText(framed));
    }
    return faults;
}

// The window, then every page of its page stacks.
QStringList faultsOfState(QWidget *window, bool maximised, const QString &state)
{
    QStringList faults = faultsOfWindow(window, maximised) + faultsOfControls(window);
    for (QStackedWidget *stack : window->findChildren<QStackedWidget *>()) {
        if (!stack->isVisibleTo(window))
            continue;
        const int shown = stack->currentIndex();
        for (int page = 0; page < stack->count(); ++page) {
            if (page == shown)
                continue;
            stack->setCurrentIndex(page);
            QCoreApplication::processEvents();
            for (const QString &fault : faultsOfControls(window))
                faults << QStringLiteral("page %1 of %2: %3").arg(page + 1).arg(nameOf(stack), fault);
        }
        stack->setCurrentIndex(shown);
        QCoreApplication::processEvents();
    }
    for (QString &fault : faults)
        fault.prepend(state + QStringLiteral(": "));
    return faults;
}

QStringList faultsOfScreen(QWidget *window)
{
    QCoreApplication::processEvents();
    const bool maximised = window->windowState() & Qt::WindowMaximized;
    QStringList faults = faultsOfState(window, maximised, QStringLiteral("as opened"));
    for (const QString &command : laterPanels().value(window->objectName())) {
        auto *button = window->findChild<QAbstractButton *>(command);
        if (!button) {
            faults << QStringLiteral("no command %1").arg(command);
            break;
        }
        button->click();
        QCoreApplication::processEvents();
        faults += faultsOfState(window, maximised, QStringLiteral("after %1").arg(command));
    }
    return faults;
}

} // namespace

class TestScreenGeometry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void screenIsWholeAt1280x720_data();
    void screenIsWholeAt1280x720();

private:
    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<Screens> m_screens;
    RecordingModal *m_modal = nullptr;
};

void TestScreenGeometry::initTestCase()
{
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), kDesktop);
    // As the program starts: Qt's texts in Italian, the program's style and
    // the placement of its windows.
    ProgramLook::install(qApp);
}

void TestScreenGeometry::init()
{
    m_folder = std::make_unique<TestFolder>();
    m_modal = RecordingModal::install();
    m_screens = std::make_unique<Screens>(programScreens());
    // The receipts menu opens the archive of 2024 in the editor, the caller
    // of the receipts' dialogs.
    m_screens->showWork(QStringLiteral("TfrmMenuRicevute"));
    QWidget *menu = m_screens->work(QStringLiteral("TfrmMenuRicevute"));
    menu->findChild<QLineEdit *>(QStringLiteral("txtAnnoFatture"))->setText(QStringLiteral("2024"));
    menu->findChild<QAbstractButton *>(QStringLiteral("btnApriFatture"))->click();
}

void TestScreenGeometry::cleanup()
{
    m_screens.reset();
    Modal::install(nullptr);
    m_folder.reset();
}

void TestScreenGeometry::screenIsWholeAt1280x720_data()
{
    QTest::addColumn<QString>("screen");
    for (const ScreenEntry &entry : screenRegistry())
        QTest::newRow(entry.name) << QString::fromLatin1(entry.name);
}

void TestScreenGeometry::screenIsWholeAt1280x720()
{
    QFETCH(QString, screen);
    QStringList faults;
    const ScreenEntry *entry = findScreen(screen);
    QVERIFY(entry);
    if (entry->kind == ScreenKind::Work) {
        m_screens->showWork(screen);
        QWidget *window = m_screens->work(screen);
        QVERIFY(window->isVisible());
        faults = faultsOfScreen(window);
    } else {
        QWidget *caller = m_screens->work(QStringLiteral("TfrmRicevute"));
        bool shown = false;
        m_modal->onDialog([&](QDialog *dialog) {
            shown = dialog->isVisible();
            faults = faultsOfScreen(dialog);
        });
        m_screens->openDialog(screen, caller);
        QVERIFY(shown);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("\n  ") + faults.join(QStringLiteral("\n  "))));
}

int main(int argc, char *argv[])
{
    // The offscreen desktop of the test: one screen of 1280 × 720 at 96 dpi.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("desktop.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"windowFrameMargins": true, "screens": [{"name": "desktop", "x": 0, "y": 0,
               "width": 1280, "height": 720, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication app(argc, argv);
    TestScreenGeometry test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screengeometry.moc"
