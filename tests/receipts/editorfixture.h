/*
 * Sets up a receipt editor to test against. start fixes the clock, makes a temporary program
 * folder, installs a recording modal and starts a run whose screens come from a factory table,
 * with the launcher shown. openYear then clicks through the launcher and the receipts menu, so the
 * editor opens on a year's archive the way a user opens it. The small accessors find editor
 * controls by object name. stop undoes start: it drops the screens before the folder they work
 * over, then clears the clock override.
 */
#pragma once

#include "app/screenfactories.h"
#include "base/clock.h"
#include "receipts/tfrmricevute.h"
#include "support/recordingmodal.h"
#include "support/testfolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

// The receipt editor of a fresh run of the program, opened on an archive
// through the receipts menu, over a temporary program folder.
struct EditorFixture
{
    std::unique_ptr<TestFolder> folder;
    std::unique_ptr<Screens> screens;
    // Set by RecordingModal::install in start; the fixture never deletes it.
    RecordingModal *modal = nullptr;
    // Taken again from the screens on every startRun, so it always points to the current run's
    // editor.
    TfrmRicevute *editor = nullptr;

    void start()
    {
        // Gives the program the same time through Clock on every run, so date-dependent values
        // never change between runs.
        Clock::setOverride(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
        folder = std::make_unique<TestFolder>();
        modal = RecordingModal::install();
        startRun();
    }
    // A new run of the program over the same folder, its screens made by
    // the table given.
    void startRun(const ScreenFactories &factories = programScreens())
    {
        // The old run is destroyed before the new one is built, so two runs never exist at once
        // over the same folder.
        screens.reset();
        screens = std::make_unique<Screens>(factories);
        // Kept before the launcher shows, so tests can reach the editor's controls even while it
        // is hidden.
        editor = screens->work<TfrmRicevute>();
        screens->showWork(QStringLiteral("TfrmAvvio"));
    }
    void stop()
    {
        screens.reset();
        folder.reset();
        // Sets the override back to an empty QDateTime, which undoes the fixed time from start.
        Clock::setOverride(QDateTime());
    }

    // Launcher → receipts menu → the archive of a year in the editor.
    void openYear(const QString &year)
    {
        QWidget *launcher = screens->work(QStringLiteral("TfrmAvvio"));
        // Real mouse clicks fire the same slots a user would.
        QTest::mouseClick(launcher->findChild<QWidget *>(QStringLiteral("btnRicevute")), Qt::LeftButton);
        QWidget *menu = screens->work(QStringLiteral("TfrmMenuRicevute"));
        menu->findChild<QLineEdit *>(QStringLiteral("txtAnnoFatture"))->setText(year);
        QTest::mouseClick(menu->findChild<QWidget *>(QStringLiteral("btnApriFatture")), Qt::LeftButton);
    }

    // Path of a year's archive in the temporary folder; for example, "2024" gives the folder's
    // file 2024.ric.
    QString archive(const QString &year = QStringLiteral("2024")) const { return folder->file(year + QStringLiteral(".ric")); }

    QLineEdit *edit(const QString &name) const { return editor->findChild<QLineEdit *>(name); }
    QComboBox *combo(const QString &name) const { return editor->findChild<QComboBox *>(name); }
    QLabel *label(const QString &name) const { return editor->findChild<QLabel *>(name); }
    QCheckBox *paid() const { return editor->findChild<QCheckBox *>(QStringLiteral("chkSaldata")); }
    // Tries a line edit, then a combo box, then a label. A name that matches none returns a
    // "<missing name>" marker, so a comparison fails and shows the name instead of dereferencing
    // null.
    QString text(const QString &name) const
    {
        if (auto *e = edit(name))
            return e->text();
        if (auto *c = combo(name))
            return c->currentText();
        if (auto *l = label(name))
            return l->text();
        return QStringLiteral("<missing %1>").arg(name);
    }
    // A combo box gets edit text rather than a chosen item. A name that matches neither control is
    // ignored without a failure.
    void set(const QString &name, const QString &value) const
    {
        if (auto *e = edit(name))
            e->setText(value);
        else if (auto *c = combo(name))
            c->setEditText(value);
    }
    void click(const QString &name) const
    {
        QWidget *w = editor->findChild<QWidget *>(name);
        // When the control is absent, the test fails with its name and QVERIFY2 returns from
        // click.
        QVERIFY2(w, qPrintable(name));
        QTest::mouseClick(w, Qt::LeftButton);
    }
};
