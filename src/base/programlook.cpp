#include "base/programlook.h"

#include "base/programfolder.h"
#include "base/theme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOption>
#include <QTranslator>

#include <algorithm>

namespace {

// What a window manager usually puts around a window: a title bar and thin
// borders (the invisible resize borders of some desktops included).
const QMargins kUsualFrame(8, 32, 8, 8);

bool isEnter(const QKeyEvent *key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
           && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// A command button; check boxes and radio buttons are choices, not commands.
QAbstractButton *commandButton(QObject *object)
{
    auto *button = qobject_cast<QAbstractButton *>(object);
    if (!button || qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button))
        return nullptr;
    return button;
}

// The rules that hold for every window: Enter on a focused button presses
// it; a window being shown is kept within its screen.
class WindowRules : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto *key = static_cast<QKeyEvent *>(event);
            if (!isEnter(key))
                break;
            QAbstractButton *button = commandButton(watched);
            if (!button || !button->isEnabled() || !button->hasFocus())
                break;
            if (!key->isAutoRepeat()) // holding Enter presses once
                button->click();
            return true;
        }
        case QEvent::Show:
            if (watched->isWidgetType()) {
                auto *widget = static_cast<QWidget *>(watched);
                if (widget->isWindow())
                    ProgramLook::fitToScreen(widget);
            }
            break;
        default:
            break;
        }
        return false;
    }
};

// The few texts of Qt's print and file dialogs that Qt's own Italian
// catalogue leaves in English.
class ItalianSupplement : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *sourceText, const char *disambiguation, int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        struct Text
        {
            const char *context;
            const char *source;
            const char *italian;
        };
        static const Text texts[] = {
            {"QPrintSettingsOutput", "Pages", "Pagine"},
            {"QPrintSettingsOutput", "Double Sided Printing", "Stampa fronte/retro"},
            {"QPrintSettingsOutput", "Off", "No"},
            {"QPrintSettingsOutput", "Long side binding", "Rilegatura sul lato lungo"},
            {"QPrintSettingsOutput", "Short side binding", "Rilegatura sul lato corto"},
            {"QPrintSettingsOutput",
             "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. "
             "E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
             "Indicare le pagine o gli intervalli separati da virgole; un intervallo è dato da due numeri separati "
             "da un trattino. Per esempio 3,5-7,9 stampa le pagine 3, 5, 6, 7 e 9."},
            {"QPrintPropertiesWidget", "Advanced", "Avanzate"},
            {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
             "Alcune opzioni sono in conflitto tra loro: correggerle per proseguire."},
            {"QAbstractFileIconProvider", "Drive", "Unità"},
            {"QAbstractFileIconProvider", "Folder", "Cartella"},
        };
        if (!context || !sourceText)
            return {};
        for (const Text &text : texts) {
            if (qstrcmp(text.context, context) == 0 && qstrcmp(text.source, sourceText) == 0)
                return QString::fromUtf8(text.italian);
        }
        return {};
    }

    bool isEmpty() const override { return false; }
};

} // namespace

namespace ProgramLook {

QStringList translationFolders()
{
    return {QLibraryInfo::path(QLibraryInfo::TranslationsPath), ProgramFolder::file(QStringLiteral("translations"))};
}

bool loadTranslations(QCoreApplication *app, const QStringList &folders)
{
    QCoreApplication::installTranslator(new ItalianSupplement(app));
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    for (const QString &folder : folders) {
        auto *translator = new QTranslator(app);
        if (translator->load(italian, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
        delete translator;
    }
    return false;
}

void installBehaviour(QApplication *app)
{
    QApplication::setStyle(new ProgramStyle);
    app->installEventFilter(new WindowRules(app));
}

void install(QApplication *app)
{
    loadTranslations(app);
    installBehaviour(app);
}

QMargins expectedFrame(const QWidget *window)
{
    if (window->windowFlags() & Qt::FramelessWindowHint)
        return {};
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    const QMargins actual(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                          frame.bottom() - client.bottom());
    // Before its first showing a window has no frame yet: allow for the usual one.
    if (actual.isNull())
        return kUsualFrame;
    return QMargins(std::max(actual.left(), 0), std::max(actual.top(), 0), std::max(actual.right(), 0),
                    std::max(actual.bottom(), 0));
}

void fitToScreen(QWidget *window)
{
    if (!window || !window->isWindow())
        return;
    if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    switch (window->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::Desktop:
        return; // menus, drop-down lists and tips are placed by Qt itself
    default:
        break;
    }
    QScreen *screen = window->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = expectedFrame(window);
    const QRect room = area.marginsRemoved(frame);
    if (room.isEmpty())
        return;

    QRect client = window->geometry();
    if (client.width() > room.width() || client.height() > room.height()) {
        const QSize size = client.size().boundedTo(room.size()).expandedTo(window->minimumSize());
        window->resize(size);
        client.setSize(size);
    }
    // A dialog not placed by the program is centred over its caller by Qt
    // as it is shown, and kept on the screen: its size is what matters.
    if (qobject_cast<QDialog *>(window) && !window->testAttribute(Qt::WA_Moved))
        return;
    client.moveLeft(std::clamp(client.left(), room.left(), std::max(room.left(), room.right() - client.width() + 1)));
    client.moveTop(std::clamp(client.top(), room.top(), std::max(room.top(), room.bottom() - client.height() + 1)));
    if (client != window->geometry())
        window->setGeometry(client);
}

} // namespace ProgramLook

void ProgramStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element != CE_PushButton || !(option->state & State_HasFocus) || !(option->state & State_Enabled))
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The mark of the focused button.
    painter->setPen(QPen(Theme::focusMark, 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(QRectF(option->rect).adjusted(2.5, 2.5, -2.5, -2.5), 3, 3);
    painter->restore();
}

QSize ProgramStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                     const QWidget *widget) const
{
    // A button's caption keeps clear of the mark drawn inside its edge when
    // it has the focus: a caption as wide as the button would run under it.
    constexpr int kMarkRoom = 6;
    if (type == CT_PushButton)
        return QProxyStyle::sizeFromContents(type, option, size + QSize(2 * kMarkRoom, 0), widget);
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}
