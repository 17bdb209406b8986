#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QDialog;

// How the screens of a run are made: a factory per screen name. A screen of
// the registry without a factory is an empty window with its caption, so a
// test's table holds only the screens it needs.
//
//     ScreenFactories table;
//     table.add<TfrmMenuRicevute>().add<TfrmRicevute>();
//     Screens screens(table);
class ScreenFactories
{
public:
    using Factory = std::function<QWidget *(QWidget *parent)>;

    // Sets how the screen of that name is made, replacing an earlier factory.
    ScreenFactories &set(const QString &name, Factory factory);
    // The screen class T, under its class name; made with its caller as
    // parent (dialogs) or without one (work screens).
    template<class T> ScreenFactories &add()
    {
        static_assert(QtPrivate::HasQ_OBJECT_Macro<T>::Value, "a screen class names itself through Q_OBJECT");
        return set(QString::fromLatin1(T::staticMetaObject.className()), [](QWidget *parent) { return new T(parent); });
    }

    // The factory of a screen; an empty one when the table has none.
    Factory find(const QString &name) const { return m_factories.value(name); }

private:
    QHash<QString, Factory> m_factories;
};

// The screens of one run and the passing of control between them.
//
// The work screens are created once, in the registry's order, when the set
// is made, and live until it is destroyed; a dialog is created each time its
// command is given, shown modally over its caller and destroyed on closing.
// Passing control is always: show the target, then hide the source.
class Screens
{
public:
    // Makes the work screens of the registry from the table; the table also
    // makes every dialog opened during the run.
    explicit Screens(ScreenFactories factories);
    ~Screens();
    Screens(const Screens &) = delete;
    Screens &operator=(const Screens &) = delete;

    // The set of the running program.
    static Screens &instance();
    static bool exists();

    // Shows the main window, the login screen.
    void start();

    // A work screen by name, and by class.
    QWidget *work(const QString &name) const;
    template<class T> T *work() const { return qobject_cast<T *>(work(QString::fromLatin1(T::staticMetaObject.className()))); }

    // Shows a work screen (maximised for the application screens), then hides
    // the source if one is given.
    void showWork(const QString &target, QWidget *source = nullptr);

    // Creates a dialog over its caller and writes the caller token into its
    // hidden lblMemory. The caller shows it with runDialog().
    QDialog *createDialog(const QString &name, QWidget *caller, const QString &token = QString());
    // Shows a dialog modally through the modal seam and destroys it after.
    static void runDialog(QDialog *dialog);
    // Both steps at once.
    void openDialog(const QString &name, QWidget *caller, const QString &token = QString());

    // Ends the program: every window is hidden and the event loop left.
    void endProgram();
    bool ended() const { return m_ended; }

private:
    QWidget *make(const QString &name, QWidget *parent) const;

    ScreenFactories m_factories;
    QHash<QString, QWidget *> m_work;
    QList<QWidget *> m_order;
    bool m_ended = false;
};
