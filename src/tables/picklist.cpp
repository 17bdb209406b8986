/*
 * Pick lists over the code tables. A chosen line, whether double-clicked (lineChosen) or entered
 * with Enter (eventFilter), goes through pick. pick asks CodePicks for assignments built from the
 * table, the caller token and the line text. writeInto then puts them into the controls of
 * callerScreen, and the list closes. Search keys live in one static hash keyed by screen name: the
 * constructor restores a key and the destructor stores it, so a key only carries over once its
 * list has been destroyed.
 */
#include "tables/picklist.h"

#include "base/screens.h"

#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QShowEvent>
#include <QVariant>

#include <exception>

namespace {

// The size of every pick list: a municipality line (59 characters of the
// list font) fits the box without scrolling sideways.
constexpr int kWidth = 700;
constexpr int kHeight = 560;
// The width of a list line.
constexpr int kItemWidth = 600;

// The last search key of each list that keeps it, by screen name, for the
// whole run of the program.
QHash<QString, QString> &keptSearchKeys()
{
    // Built on first use and kept until the program ends; forgetSearchKeys empties it.
    static QHash<QString, QString> keys;
    return keys;
}

bool keepsSearchKey(CodeTables::Table table)
{
    // The municipalities list neither restores nor stores a key; TfrmCodici_Comuni resets it at
    // every showing instead.
    return table != CodeTables::Table::Municipalities;
}

} // namespace

PickList::PickList(const QString &name, CodeTables::Table table, const QStringList &helpLines, QWidget *parent)
    : ListScreen(name, {title(table), kItemWidth, helpLines}, parent)
    , m_table(table)
{
    fixAndCentre(kWidth, kHeight);
    // The filter sees Enter on the list before the list handles the key itself.
    list()->installEventFilter(this);
    // A name not yet in the hash gives an empty QString, so the first opening starts with an empty
    // key.
    if (keepsSearchKey(table))
        restoreSearchKey(keptSearchKeys().value(name));
}

PickList::~PickList()
{
    if (keepsSearchKey(m_table))
        keptSearchKeys().insert(objectName(), finder().lastKey());
}

QString PickList::title(CodeTables::Table table)
{
    switch (table) {
    case CodeTables::Table::GuestTypes:
        return QStringLiteral("Tabella Codici per Tipo di alloggiato");
    case CodeTables::Table::Documents:
        return QStringLiteral("Tabella Codici per Tipo di documento");
    case CodeTables::Table::States:
        return QStringLiteral("Tabella Codici per Stato");
    case CodeTables::Table::Municipalities:
        return QStringLiteral("Tabella Codici per Comuni d'Italia");
    }
    // Reached only by a value outside the four cases, which gets an empty title.
    return {};
}

QStringList PickList::codeHelpLines()
{
    return {QStringLiteral("Immettere una o più parole consecutive presenti nella voce in elenco da cercare e premere "
                           "il pulsante Trova."),
            QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di nuovo "
                           "clic su Trova."),
            QStringLiteral("Per importare una voce dall'elenco, selezionarla con un doppio clic.")};
}

void PickList::forgetSearchKeys()
{
    keptSearchKeys().clear();
}

QWidget *PickList::callerScreen() const
{
    if (QWidget *caller = parentWidget())
        return caller->window();
    // With no parent, picks go to the TfrmClienti work screen, or to null before Screens exists;
    // writeInto ignores a null screen.
    return Screens::exists() ? Screens::instance().work(QStringLiteral("TfrmClienti")) : nullptr;
}

void PickList::writeInto(QWidget *screen, const QList<CodePicks::Assignment> &assignments)
{
    if (!screen)
        return;
    for (const CodePicks::Assignment &assignment : assignments) {
        // The screen's own control: not one of a dialog open over it.
        QWidget *control = nullptr;
        // findChildren searches the whole tree by object name. A dialog open over the screen is a
        // window of its own, so its same-named controls fail the window test.
        for (QWidget *candidate : screen->findChildren<QWidget *>(assignment.control)) {
            if (candidate->window() == screen) {
                control = candidate;
                break;
            }
        }
        // A name with no match leaves control null and is skipped. Any other widget type gets a
        // "text" property, which Qt adds as a dynamic property if the class has none.
        if (auto *edit = qobject_cast<QLineEdit *>(control))
            edit->setText(assignment.text);
        else if (auto *label = qobject_cast<QLabel *>(control))
            label->setText(assignment.text);
        else if (control)
            control->setProperty("text", assignment.text);
    }
}

void PickList::pick(int row)
{
    // Whatever goes wrong on the way, the list closes all the same.
    try {
        const QString text = line(row);
        // An empty line writes nothing, but the list still closes.
        if (!text.isEmpty())
            writeInto(callerScreen(), CodePicks::assignments(m_table, callerToken(), text));
    } catch (const std::exception &) {
    }
    close();
}

void PickList::lineChosen(int row)
{
    pick(row);
}

void PickList::showEvent(QShowEvent *event)
{
    ListScreen::showEvent(event);
    // Spontaneous shows come from the window system, for example a restore, so only a show from
    // code moves focus to the search field.
    if (!event->spontaneous())
        searchField()->setFocus();
}

bool PickList::eventFilter(QObject *watched, QEvent *event)
{
    // Enter on the selected line picks it, as a double-click does.
    if (watched == list() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // With no line selected, Enter falls through to the base handler.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && currentRow() >= 0) {
            pick(currentRow());
            // Returning true consumes the key, so the list does not act on it as well.
            return true;
        }
    }
    return ListScreen::eventFilter(watched, event);
}

TfrmCodici_Tipo::TfrmCodici_Tipo(QWidget *parent)
    : PickList(QStringLiteral("TfrmCodici_Tipo"), CodeTables::Table::GuestTypes, codeHelpLines(), parent)
{
    // Filled after the base constructor has built the list. The municipalities list fills its
    // lines later, in search.
    setLines(CodeTables::lines(CodeTables::Table::GuestTypes));
}

TfrmCodici_Documenti::TfrmCodici_Documenti(QWidget *parent)
    : PickList(QStringLiteral("TfrmCodici_Documenti"), CodeTables::Table::Documents, codeHelpLines(), parent)
{
    setLines(CodeTables::lines(CodeTables::Table::Documents));
}

TfrmCodici_Stati::TfrmCodici_Stati(QWidget *parent)
    : PickList(QStringLiteral("TfrmCodici_Stati"), CodeTables::Table::States, codeHelpLines(), parent)
{
    setLines(CodeTables::lines(CodeTables::Table::States));
}
