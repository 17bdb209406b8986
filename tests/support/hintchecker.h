#pragma once

#include <QList>
#include <QString>

#include <source_location>

class QWidget;

// A command of a screen and the hint its status line shows while the mouse
// is over it.
struct CommandHint
{
    QString command;
    QString hint;
};

// Checks a screen's hint line against a table of its commands' hints: the
// mouse entering each command shows its hint in the line, leaving it empties
// the line and, when a background control is named (an editor's panel),
// moving from the command onto it empties the line too. Every mismatch and
// every missing control is listed in one failure of the running test, at
// the line that asked; returns whether all agreed.
//
//     checkHints(editor, {{"cmdSalva", "Salva o aggiorna la ricevuta corrente."}, ...}, "panCliente");
bool checkHints(QWidget *screen, const QList<CommandHint> &table, const QString &background = QString(),
                const QString &line = QStringLiteral("panInfo"),
                std::source_location where = std::source_location::current());
