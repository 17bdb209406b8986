/*
 * Keeps a hash of command hints and a set of background widgets, and filters events on both to
 * write or empty the hint label.
 */
#include "base/commandhints.h"

#include <QEvent>
#include <QLabel>
#include <QVariant>
#include <QWidget>

CommandHints::CommandHints(QLabel *line)
    : QObject(line)
    , m_line(line)
{
}

void CommandHints::add(QWidget *command, const QString &hint)
{
    m_hints.insert(command, hint);
    command->installEventFilter(this);
}

void CommandHints::addMarked(QWidget *screen)
{
    const QVariant own = screen->property(HintProperty);
    if (own.isValid())
        add(screen, own.toString());
    const QList<QWidget *> children = screen->findChildren<QWidget *>();
    for (QWidget *child : children) {
        const QVariant hint = child->property(HintProperty);
        if (hint.isValid())
            add(child, hint.toString());
    }
}

void CommandHints::addBackground(QWidget *background)
{
    m_backgrounds.insert(background);
    background->installEventFilter(this);
}

QString CommandHints::hint(const QWidget *command) const
{
    return m_hints.value(command);
}

bool CommandHints::eventFilter(QObject *watched, QEvent *event)
{
    // Once the label is gone the QPointer is null and events pass through untouched.
    if (!m_line)
        return QObject::eventFilter(watched, event);
    const auto hint = m_hints.constFind(watched);
    // Entering a command shows its hint and leaving it empties the line; entering a background
    // empties it, while leaving one changes nothing. Every event goes on to its widget.
    switch (event->type()) {
    case QEvent::Enter:
        if (hint != m_hints.constEnd())
            m_line->setText(*hint);
        else if (m_backgrounds.contains(watched))
            m_line->clear();
        break;
    case QEvent::Leave:
        if (hint != m_hints.constEnd())
            m_line->clear();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
