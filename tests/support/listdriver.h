#pragma once

#include <QAbstractItemModel>
#include <QListView>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QWidget>

// Drives a list screen as a user does: reads the lines of its list
// lstRecords, double-clicks a line, presses a button by name. A control
// that is missing fails the running test.

// The lines of the screen's lstRecords, in list order.
inline QStringList listLines(QWidget *screen)
{
    QStringList out;
    auto *list = screen->findChild<QListView *>(QStringLiteral("lstRecords"));
    if (!list) {
        QTest::qFail("the screen has no lstRecords", __FILE__, __LINE__);
        return out;
    }
    for (int r = 0; r < list->model()->rowCount(); ++r)
        out << list->model()->index(r, 0).data().toString();
    return out;
}

// A double-click on a line of lstRecords, after a click that selects it.
inline void doubleClickLine(QWidget *screen, int row)
{
    auto *list = screen->findChild<QListView *>(QStringLiteral("lstRecords"));
    if (!list) {
        QTest::qFail("the screen has no lstRecords", __FILE__, __LINE__);
        return;
    }
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    const QPoint at = list->visualRect(index).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// A click on a button of the screen by name ("btnCerca").
inline bool clickButton(QWidget *screen, const QString &name)
{
    auto *button = screen->findChild<QPushButton *>(name);
    if (!button) {
        QTest::qFail(qPrintable(QStringLiteral("the screen has no button %1").arg(name)), __FILE__, __LINE__);
        return false;
    }
    button->click();
    return true;
}
