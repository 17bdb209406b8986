#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

class QLabel;
class QWidget;

// The hint line of a screen (an editor's status line panInfo): while the
// mouse is over a command its hint is shown in the line; leaving the command
// empties the line again, and so does the mouse coming onto the background
// (the screen itself or a panel), where no command is.
//
//     auto *hints = new CommandHints(panInfo);
//     hints->addMarked(this);           // commands built with a hint
//     hints->addBackground(this);
//     hints->addBackground(panCliente);
class CommandHints : public QObject
{
    Q_OBJECT
public:
    // The property a control builder sets on a command to carry its hint.
    static constexpr const char *HintProperty = "hint";

    explicit CommandHints(QLabel *line);

    void add(QWidget *command, const QString &hint);
    // Every widget inside 'screen' (and 'screen' itself) that carries a hint
    // in the property HintProperty.
    void addMarked(QWidget *screen);
    // A widget whose ground empties the line when the mouse comes onto it.
    void addBackground(QWidget *background);

    QString hint(const QWidget *command) const;
    QLabel *line() const { return m_line; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QLabel> m_line;
    QHash<const QObject *, QString> m_hints;
    QSet<const QObject *> m_backgrounds;
};
