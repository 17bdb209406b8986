#pragma once

#include "storage/recordlayout.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <stdexcept>

class QWidget;

// A control the record layout names is not on the screen, or is of a kind
// that cannot hold a field's text. Thrown when the screen is built, so a
// screen that would drop a field on saving never reaches the user: every
// test that builds the screen fails at once, whatever the build type.
class MissingControls : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

// The record on screen: every field of a record layout shown in the control
// the layout names for it, found by name among the screen's children. Edit
// fields and drop-down lists hold the field's text, labels a computed total
// or a hidden code, a check box a yes/no flag ("Sì" ticked, "No" unticked).
//
// The map also gives each edit field the keys of its field kind: amounts
// take digits and "," (a "." typed becomes ",") and are put in their normal
// form on leaving; whole numbers take digits and lose leading zeros on
// leaving; digit fields take digits only; codes are upper-cased and e-mail
// addresses trimmed after every key; and a field's highlight frame ("eff"
// and the field's name without "txt") shows while it has the focus. Enter
// and Tab order are the screen's own (FieldBehaviour::successor, and
// lineOrder() for the lines of a numbered group).
//
//     m_map = new ScreenMap(CustomerLayout::layout(), this); // throws MissingControls
//     m_map->setEmptyGives(CustomerLayout::Acconto, QString());
//     const Record card = m_map->record();
//     m_map->show(card);
//     const QStringList amounts = m_map->lineTexts(u"Prezzo");
class ScreenMap : public QObject
{
    Q_OBJECT
public:
    ScreenMap(const RecordLayout &layout, QWidget *screen);

    const RecordLayout &layout() const { return *m_layout; }

    QWidget *control(int field) const { return m_controls.value(field); }
    // The control of line 'line' of a numbered group ("Prezzo", 7 gives
    // txtPrezzo07); nullptr when there is none.
    QWidget *lineControl(QStringView prefix, int line) const;
    // The controls of line groups line by line: {"Desc", "Prezzo"} gives
    // txtDesc01, txtPrezzo01, txtDesc02, txtPrezzo02, ... (an Enter chain).
    QList<QWidget *> lineOrder(std::initializer_list<QStringView> prefixes) const;

    QString text(int field) const;
    void setText(int field, const QString &text) const;
    // The texts of a numbered group, line 1 first.
    QStringList lineTexts(QStringView prefix) const;

    // The record the screen shows (each text trimmed, converted and cut to
    // its field's capacity, as it is stored).
    Record record() const;
    // Puts a record on screen. A yes/no flag other than "Sì" or "No" leaves
    // the box as it is.
    void show(const Record &record) const;

    // What an amount or whole-number field becomes when it is left empty:
    // amounts stay empty and whole numbers become "0" unless set here
    // ("0,00" for an advance).
    void setEmptyGives(int field, const QString &text);

    // The text a mapped control holds, and how it is put in.
    static QString controlText(const QWidget *control);
    static void setControlText(QWidget *control, const QString &text);

signals:
    // The user changed a field: typed, pasted, dropped or chose in it, or
    // clicked its box. Changes made by the program are not edits.
    void edited(int field);

private:
    void giveKeys(QWidget *screen, int field);
    void watchEdits(int field);

    const RecordLayout *m_layout;
    QList<QWidget *> m_controls; // by field index
};
