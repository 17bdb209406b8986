/*
 * Checks a screen's hint line by sending Enter and Leave events straight to its controls, with no
 * real mouse involved. Every disagreement goes into one list of faults, and that list becomes a
 * single test failure at the caller's location, headed by the screen's object name.
 */
#include "support/hintchecker.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QTest>

namespace {

// sendEvent delivers the event synchronously, so the hint line has already changed when the call
// returns.
void send(QWidget *widget, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(widget, &event);
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

bool checkHints(QWidget *screen, const QList<CommandHint> &table, const QString &background, const QString &line,
                std::source_location where)
{
    QStringList faults;
    auto *info = screen->findChild<QLabel *>(line);
    // An empty background name turns the background step off: ground stays null and each row then
    // makes only the enter and leave checks.
    QWidget *ground = background.isEmpty() ? nullptr : screen->findChild<QWidget *>(background);
    if (!info)
        faults << QStringLiteral("no hint line %1").arg(line);
    if (!background.isEmpty() && !ground)
        faults << QStringLiteral("no background control %1").arg(background);
    for (const CommandHint &row : table) {
        // Without the hint line nothing can be compared, so the loop stops at once and only the
        // missing line is reported.
        if (!info)
            break;
        QWidget *command = screen->findChild<QWidget *>(row.command);
        if (!command) {
            faults << QStringLiteral("%1: no such control").arg(row.command);
            continue;
        }
        send(command, QEvent::Enter);
        if (info->text() != row.hint)
            faults << QStringLiteral("%1: shows %2, expected %3").arg(row.command, quoted(info->text()), quoted(row.hint));
        send(command, QEvent::Leave);
        if (!info->text().isEmpty())
            faults << QStringLiteral("%1: leaving it leaves %2").arg(row.command, quoted(info->text()));
        if (ground) {
            // The command gets no Leave before the background's Enter: the mouse moves straight
            // from the command onto the background, and that move alone must empty the line.
            send(command, QEvent::Enter);
            send(ground, QEvent::Enter);
            if (!info->text().isEmpty())
                faults << QStringLiteral("%1: the background keeps %2").arg(row.command, quoted(info->text()));
            send(ground, QEvent::Leave);
        }
    }
    if (faults.isEmpty())
        return true;
    // The faults are listed one per indented line under the screen's object name.
    QTest::qFail(qPrintable(QStringLiteral("hints of %1:\n   ").arg(screen->objectName()) + faults.join(QStringLiteral("\n   "))),
                 where.file_name(), static_cast<int>(where.line()));
    return false;
}
