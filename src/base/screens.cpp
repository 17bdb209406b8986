/*
 * Owns the windows of one run. ScreenFactories maps screen names to constructors. Screens uses
 * that table to build every Work screen of the registry once, keeping them by name and in creation
 * order, and builds dialogs on demand. One file-level pointer, set by the constructor, makes the
 * set reachable through instance(); screens use it to hand control over with showWork() and to
 * open dialogs. A dialog goes through createDialog() and then runDialog(), which runs it through
 * Modal and deletes it. endProgram() hides every work screen and leaves the event loop.
 */
#include "base/screens.h"

#include "base/modal.h"
#include "base/screenbase.h"
#include "base/screenregistry.h"

#include <QApplication>
#include <QGuiApplication>
#include <QDialog>
#include <QLabel>
#include <QScreen>

namespace {

// Set by the most recently constructed set and cleared only by that same object's destructor;
// instance() asserts that it is set.
Screens *g_current = nullptr;

} // namespace

ScreenFactories &ScreenFactories::set(const QString &name, Factory factory)
{
    // QHash::insert replaces a factory already stored under the name, so the last set() for a name
    // wins.
    m_factories.insert(name, std::move(factory));
    return *this;
}

Screens::Screens(ScreenFactories factories)
    : m_factories(std::move(factories))
{
    // Set before any screen is made, so that screen constructors can already reach instance().
    g_current = this;
    for (const ScreenEntry &entry : screenRegistry()) {
        if (entry.kind != ScreenKind::Work)
            continue;
        const QString name = QString::fromLatin1(entry.name);
        // A Work entry with no factory becomes a PlaceholderWorkScreen, so every Work name of the
        // registry has a window in m_work.
        QWidget *screen = make(name, nullptr);
        screen->hide();
        m_work.insert(name, screen);
        m_order.append(screen);
    }
}

Screens::~Screens()
{
    // Destroy in the reverse order of creation.
    for (auto it = m_order.rbegin(); it != m_order.rend(); ++it)
        delete *it;
    // The pointer is cleared only when no newer set has taken its place.
    if (g_current == this)
        g_current = nullptr;
}

Screens &Screens::instance()
{
    Q_ASSERT(g_current);
    return *g_current;
}

bool Screens::exists()
{
    return g_current != nullptr;
}

void Screens::start()
{
    m_ended = false;
    showWork(QStringLiteral("TfrmPassword"));
}

QWidget *Screens::work(const QString &name) const
{
    return m_work.value(name, nullptr);
}

QWidget *Screens::make(const QString &name, QWidget *parent) const
{
    // An empty std::function tests false, so a name with no factory falls through to a
    // placeholder. A name outside the registry also gets a PlaceholderDialog.
    if (const ScreenFactories::Factory factory = m_factories.find(name))
        return factory(parent);
    const ScreenEntry *entry = findScreen(name);
    if (entry && entry->kind == ScreenKind::Work)
        return new PlaceholderWorkScreen(name, parent);
    return new PlaceholderDialog(name, parent);
}

void Screens::showWork(const QString &target, QWidget *source)
{
    if (QWidget *screen = work(target)) {
        // A window that is not yet on any screen gives an invalid rectangle, and then no geometry
        // is set before showing it.
        const QRect desktop = screen->screen() ? screen->screen()->availableGeometry() : QRect();
        if (isApplicationScreen(target)) {
            // Fill the desktop even where no window manager maximises.
            if (desktop.isValid())
                screen->setGeometry(desktop);
            screen->showMaximized();
        } else {
            // The login and password-change screens are sized to their content and centred on the
            // available area instead of being maximised.
            if (desktop.isValid()) {
                screen->adjustSize();
                QRect frame(QPoint(), screen->size());
                frame.moveCenter(desktop.center());
                screen->move(frame.topLeft());
            }
            screen->show();
        }
        if (QGuiApplication::platformName() != u"offscreen") { // the headless platform has no stacking
            screen->raise();
            screen->activateWindow();
        }
    }
    // The target is shown before the source is hidden. If the target is the source itself, the
    // source stays shown. An unknown target shows nothing but still hides the source.
    if (source && source != work(target))
        source->hide();
}

QDialog *Screens::createDialog(const QString &name, QWidget *caller, const QString &token)
{
    // The caller becomes the dialog's parent. The assert catches a factory that makes something
    // other than a QDialog for this name.
    auto *dialog = qobject_cast<QDialog *>(make(name, caller));
    Q_ASSERT(dialog);
    dialog->setWindowModality(Qt::ApplicationModal);
    // DialogScreen and its subclasses create lblMemory. A dialog without that label simply
    // receives no token.
    if (auto *memory = dialog->findChild<QLabel *>(QStringLiteral("lblMemory")))
        memory->setText(token);
    return dialog;
}

void Screens::runDialog(QDialog *dialog)
{
    // The guard turns null if the dialog was destroyed while it ran, and deleting a null pointer
    // does nothing.
    QPointer<QDialog> guard(dialog);
    Modal::instance().runDialog(dialog);
    delete guard.data();
}

void Screens::openDialog(const QString &name, QWidget *caller, const QString &token)
{
    runDialog(createDialog(name, caller, token));
}

void Screens::endProgram()
{
    // Set before the windows are hidden; ended() reports it until start() clears it again.
    m_ended = true;
    for (QWidget *screen : std::as_const(m_order))
        screen->hide();
    // Leave the event loop at once: a plain quit first asks every window to
    // close, and one window refusing (a dialog of the desktop's, a screen
    // with its own close rule) would keep the program running unseen.
    QCoreApplication::exit(0);
}
