/*
 * Base classes for the program's windows, named and titled from the screen registry. WorkScreen is
 * a long-lived window whose close becomes a hand-over. It first asks aboutToClose(), then asks the
 * running Screens set to show the screen that closeTarget() names, passing itself as the source so
 * that it gets hidden. Every non-spontaneous show runs prepare(). DialogScreen keeps its caller
 * token in a hidden label, which Screens::createDialog finds by the name lblMemory. The two
 * placeholder classes fill either kind of window with a notice and a close button.
 */
#include "base/screenbase.h"

#include "base/formats.h"
#include "base/screenregistry.h"
#include "base/screens.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

WorkScreen::WorkScreen(const QString &name, QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    ProgramFormats::apply();
    setObjectName(name);
    setWindowTitle(screenCaption(name));
}

QString WorkScreen::closeTarget() const
{
    // Application screens go back to the launcher, TfrmAvvio. The login screen, the
    // password-change screen and any name outside the registry give an empty target, so closing
    // them shows nothing in their place.
    return isApplicationScreen(objectName()) ? QStringLiteral("TfrmAvvio") : QString();
}

void WorkScreen::closeEvent(QCloseEvent *event)
{
    if (!aboutToClose()) {
        event->ignore();
        return;
    }
    event->accept();
    // With no Screens set (a screen built on its own, as a test may do), the close is only
    // accepted and no other screen is shown.
    if (Screens::exists()) {
        const QString target = closeTarget();
        if (!target.isEmpty())
            Screens::instance().showWork(target, this);
    }
}

void WorkScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimised window. Only
    // the shows the program itself asks for run prepare() again.
    if (!event->spontaneous())
        prepare();
}

DialogScreen::DialogScreen(const QString &name, QWidget *parent)
    : QDialog(parent)
    , m_memory(new QLabel(this))
{
    ProgramFormats::apply();
    setObjectName(name);
    setWindowTitle(screenCaption(name));
    // Screens::runDialog deletes the dialog once it has run, so closing it must not delete it a
    // second time.
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_memory->setObjectName(QStringLiteral("lblMemory"));
    m_memory->hide();
}

QString DialogScreen::callerToken() const
{
    return m_memory->text();
}

void DialogScreen::fixAndCentre(int width, int height)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(width, height);
    // Before the dialog is placed on a screen it falls back to the primary screen. With no screen
    // at all, the size is still fixed but the position is left as it is.
    QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame(QPoint(), size());
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

namespace {

void addPlaceholderContent(QWidget *screen, QWidget *closer)
{
    auto *layout = new QVBoxLayout(screen);
    auto *text = new QLabel(QStringLiteral("Questa funzione sarà disponibile in una prossima versione."), screen);
    text->setAlignment(Qt::AlignCenter);
    auto *close = new QPushButton(QStringLiteral("Chiudi"), screen);
    close->setObjectName(QStringLiteral("cmdEsci"));
    // The close goes to the window itself, so for a work screen the button runs closeEvent and
    // with it the hand-over to the close target.
    QObject::connect(close, &QPushButton::clicked, closer, &QWidget::close);
    layout->addStretch();
    layout->addWidget(text);
    layout->addWidget(close, 0, Qt::AlignCenter);
    layout->addStretch();
}

} // namespace

PlaceholderWorkScreen::PlaceholderWorkScreen(const QString &name, QWidget *parent)
    : WorkScreen(name, parent)
{
    addPlaceholderContent(this, this);
}

PlaceholderDialog::PlaceholderDialog(const QString &name, QWidget *parent)
    : DialogScreen(name, parent)
{
    addPlaceholderContent(this, this);
}
