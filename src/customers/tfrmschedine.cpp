/*
 * Collects arriving guests and writes them as one police registration file. Guests come from the
 * register search, from the card under the dialog, or through addCard and addRecord, and are kept
 * in m_guests as field texts plus a register position. Every change runs refresh, which pairs each
 * guest with the shared arrival date and stay length through arrivals(), checks them with
 * PoliceFile::check and redraws the list, the reasons box and the date warning. writeFile repeats
 * the check and writes a new file in the folder under the program folder only when every guest is
 * accepted.
 */
#include "customers/tfrmschedine.h"

#include "access/guidetopics.h"
#include "access/tfrmguida.h"
#include "base/clock.h"
#include "base/commandhints.h"
#include "base/controls.h"
#include "base/modal.h"
#include "base/programfolder.h"
#include "base/screens.h"
#include "base/theme.h"
#include "editor/recordeditor.h"
#include "editor/screenmap.h"
#include "storage/customerlayout.h"
#include "text/dates.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The police's online guest-registration service, where the file is uploaded.
const QString kServiceAddress = QStringLiteral("https://alloggiatiweb.poliziadistato.it");

// Joins the guest type's code and name with a space, falling back to whichever one is present:
// code "C" with name "Group" gives "C Group", code alone gives "C", and both empty give an empty
// text.
QString guestTypeText(const QStringList &card)
{
    const QString code = card.value(CustomerLayout::CodTipo).trimmed();
    const QString name = card.value(CustomerLayout::Tipo).trimmed();
    if (code.isEmpty())
        return name;
    return name.isEmpty() ? code : code + QStringLiteral(" ") + name;
}

} // namespace

TfrmSchedine::TfrmSchedine(QWidget *parent)
    : DialogScreen(QStringLiteral("TfrmSchedine"), parent)
{
    setWindowTitle(QStringLiteral(" Schedine alloggiati per la Questura"));
    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(12, 10, 12, 10);
    main->setSpacing(8);

    main->addWidget(Controls::styledCaption(this, QStringLiteral("lblTitolo"),
                                            QStringLiteral("Schedine alloggiati per la Questura"), 14, true, Theme::title));
    auto *intro = Controls::caption(
        this, QStringLiteral("lblIstruzioni"),
        QStringLiteral("Aggiungi gli ospiti arrivati, ciascuno con la sua scheda: il capofamiglia o il capogruppo prima "
                       "dei suoi familiari o membri. Il file si scrive quando tutte le schedine sono valide."));
    intro->setWordWrap(true);
    main->addWidget(intro);

    auto *dates = new QHBoxLayout;
    dates->addWidget(Controls::caption(this, QStringLiteral("titArrivo"), QStringLiteral("Data di arrivo:")));
    // The arrival date starts as today's date, in the format Dates uses, and is shared by every
    // guest in the list.
    m_arrival = Controls::edit(this, QStringLiteral("txtArrivo"), 10);
    m_arrival->setFixedWidth(110);
    m_arrival->setText(Dates::format(Clock::today()));
    dates->addWidget(m_arrival);
    dates->addSpacing(20);
    dates->addWidget(Controls::caption(this, QStringLiteral("titGiorni"), QStringLiteral("Giorni di permanenza:")));
    m_days = new QSpinBox(this);
    m_days->setObjectName(QStringLiteral("spnGiorni"));
    // The stay length is kept between 1 and 30 days, starts at 1, and is also shared by every
    // guest.
    m_days->setRange(1, 30);
    m_days->setValue(1);
    m_days->setFixedWidth(70);
    dates->addWidget(m_days);
    dates->addSpacing(20);
    // Filled by refresh with PoliceFile::arrivalDateWarning; the stretch factor 1 lets it take the
    // row's leftover width and wrap.
    m_dateWarning = Controls::styledCaption(this, QStringLiteral("lblAvvisoData"), QString(), 0, true, Theme::exit);
    m_dateWarning->setWordWrap(true);
    dates->addWidget(m_dateWarning, 1);
    main->addLayout(dates);

    auto *middle = new QHBoxLayout;
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lstOspiti"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    // Columns: row number, the card's register position (or "nuova"), guest type, the guest's name
    // as the check reports it, and the outcome.
    m_list->setHeaderLabels({QStringLiteral("N."), QStringLiteral("Scheda"), QStringLiteral("Tipo di alloggiato"),
                             QStringLiteral("Ospite"), QStringLiteral("Esito")});
    m_list->header()->setStretchLastSection(true);
    m_list->setColumnWidth(0, 40);
    m_list->setColumnWidth(1, 60);
    m_list->setColumnWidth(2, 190);
    m_list->setColumnWidth(3, 330);
    middle->addWidget(m_list, 1);

    auto *side = new QVBoxLayout;
    struct Command
    {
        const char *name;
        const char *text;
        const char *hint;
    };
    // Each command's hint is set as a property of its button, from which the hint line shows it.
    const Command commands[] = {
        {"cmdAggiungi", "Aggiungi da archivio...", "Cerca una scheda in archivio e aggiungi l'ospite all'elenco."},
        {"cmdSchedaVideo", "Aggiungi scheda a video", "Aggiungi all'elenco l'ospite della scheda visualizzata."},
        {"cmdSu", "Sposta su", "Sposta l'ospite selezionato un posto più in alto."},
        {"cmdGiu", "Sposta giù", "Sposta l'ospite selezionato un posto più in basso."},
        {"cmdRimuovi", "Rimuovi", "Togli l'ospite selezionato dall'elenco."},
        {"cmdScrivi", "Scrivi il file", "Scrivi il file delle schedine nella cartella Questura."},
        {"cmdGuida", "Guida", "Visualizza la guida in linea."},
        {"cmdEsci", "Chiudi", "Chiudi questa finestra."},
    };
    QHash<QString, QPushButton *> buttons;
    for (const Command &c : commands) {
        auto *b = Controls::button(this, QString::fromLatin1(c.name), QString::fromUtf8(c.text));
        b->setProperty(CommandHints::HintProperty, QString::fromUtf8(c.hint));
        b->setMinimumWidth(190);
        // Without auto-default, pressing Enter in the date field cannot click one of these
        // commands.
        b->setAutoDefault(false);
        buttons.insert(b->objectName(), b);
        // The spacing sets the write command, and the guide and close pair, apart from the list
        // commands.
        if (b->objectName() == u"cmdScrivi" || b->objectName() == u"cmdGuida")
            side->addSpacing(16);
        side->addWidget(b);
    }
    side->addStretch();
    middle->addLayout(side);
    main->addLayout(middle, 3);

    main->addWidget(Controls::caption(this, QStringLiteral("titMotivi"),
                                      QStringLiteral("Motivi per cui il servizio rifiuterebbe le schedine:")));
    // Read-only; refresh rewrites it with every guest's reasons and warnings.
    m_reasons = new QPlainTextEdit(this);
    m_reasons->setObjectName(QStringLiteral("txtMotivi"));
    m_reasons->setReadOnly(true);
    main->addWidget(m_reasons, 2);

    auto *info = Controls::caption(this, QStringLiteral("panInfo"), QString());
    info->setMinimumHeight(22);
    main->addWidget(info);
    // The hint line under the window shows the hint of the command the mouse is over.
    auto *hints = new CommandHints(info);
    hints->addMarked(this);
    hints->addBackground(this);

    connect(buttons.value(QStringLiteral("cmdAggiungi")), &QPushButton::clicked, this, [this] {
        // The search opens over this dialog with the token "questura"; nothing opens when the
        // screen registry does not exist.
        if (Screens::exists())
            Screens::instance().openDialog(QStringLiteral("TfrmTrovaClienti"), this, QStringLiteral("questura"));
    });
    connect(buttons.value(QStringLiteral("cmdSchedaVideo")), &QPushButton::clicked, this, [this] { addCardOnScreen(); });
    connect(buttons.value(QStringLiteral("cmdSu")), &QPushButton::clicked, this, [this] { moveChosen(-1); });
    connect(buttons.value(QStringLiteral("cmdGiu")), &QPushButton::clicked, this, [this] { moveChosen(1); });
    connect(buttons.value(QStringLiteral("cmdRimuovi")), &QPushButton::clicked, this, [this] { removeChosen(); });
    connect(buttons.value(QStringLiteral("cmdScrivi")), &QPushButton::clicked, this, [this] { writeFile(); });
    connect(buttons.value(QStringLiteral("cmdGuida")), &QPushButton::clicked, this,
            [this] { TfrmGuida::open(this, GuideTopics::policeFile()); });
    // Close rejects the dialog, so the list is dropped unless a file has been written.
    connect(buttons.value(QStringLiteral("cmdEsci")), &QPushButton::clicked, this, &QDialog::reject);
    // The date and the stay length apply to every guest, so any change to either runs all the
    // checks again.
    connect(m_arrival, &QLineEdit::textChanged, this, [this] { refresh(); });
    connect(m_days, &QSpinBox::valueChanged, this, [this] { refresh(); });

    fixAndCentre(1040, 640);
    // The first refresh shows an empty list and any warning for today's date.
    refresh();
}

// A card already in the list is appended again as another row; after the redraw, the new last row
// is selected.
void TfrmSchedine::addCard(const QStringList &card, qint64 position)
{
    m_guests.append({card, position});
    refresh();
    m_list->setCurrentItem(m_list->topLevelItem(m_list->topLevelItemCount() - 1));
}

void TfrmSchedine::addRecord(const Record &card, qint64 position)
{
    // The record is turned into the field texts that the checks and the file read.
    addCard(PoliceFile::cardTexts(card), position);
}

// Works only when the parent is a record editor; with any other parent nothing happens.
void TfrmSchedine::addCardOnScreen()
{
    auto *editor = qobject_cast<RecordEditor *>(parentWidget());
    if (!editor)
        return;
    const Record card = editor->map().record();
    // A card with an empty surname counts as empty and is refused with a warning.
    if (PoliceFile::cardTexts(card).value(CustomerLayout::Cognome).trimmed().isEmpty()) {
        Modal::warning(this, QStringLiteral("La scheda visualizzata è vuota: non c'è nessun ospite da aggiungere."));
        return;
    }
    // The editor's position goes with the card; a position of 0 or less is listed as "nuova".
    addRecord(card, editor->position());
}

int TfrmSchedine::chosenRow() const
{
    // -1 when no row is selected.
    return m_list->currentItem() ? m_list->indexOfTopLevelItem(m_list->currentItem()) : -1;
}

// A step of -1 moves up and +1 moves down; a move past either end does nothing, for example step
// -1 on row 0 gives target -1.
void TfrmSchedine::moveChosen(int step)
{
    const int row = chosenRow();
    const int target = row + step;
    if (row < 0 || target < 0 || target >= m_guests.size())
        return;
    m_guests.swapItemsAt(row, target);
    refresh();
    // The selection follows the guest that was moved.
    m_list->setCurrentItem(m_list->topLevelItem(target));
}

// Does nothing when no row is selected.
void TfrmSchedine::removeChosen()
{
    const int row = chosenRow();
    if (row < 0)
        return;
    m_guests.removeAt(row);
    refresh();
    // The selection stays on the same row, or on the new last row when the last one was removed:
    // with three guests, removing row 2 selects min(2, 1) = 1.
    if (!m_guests.isEmpty())
        m_list->setCurrentItem(m_list->topLevelItem(std::min<int>(row, m_guests.size() - 1)));
}

QList<PoliceFile::Arrival> TfrmSchedine::arrivals() const
{
    QList<PoliceFile::Arrival> result;
    // Every arrival gets the same trimmed date and stay length; list order is the order the guests
    // were arranged in.
    for (const Guest &g : m_guests)
        result.append({g.card, g.position, m_arrival->text().trimmed(), m_days->value()});
    return result;
}

void TfrmSchedine::refresh()
{
    const QList<PoliceFile::Arrival> list = arrivals();
    // verdicts.at(i) reads them by index, so check must return one verdict per arrival, in the
    // same order.
    const QList<PoliceFile::Verdict> verdicts = PoliceFile::check(list);
    // The list is drawn again for every change: the guest chosen stays chosen.
    const int chosen = chosenRow();
    m_list->clear();
    QStringList reasons;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const PoliceFile::Verdict &v = verdicts.at(i);
        const QStringList &card = list.at(i).card;
        auto *item = new QTreeWidgetItem(m_list);
        item->setText(0, QString::number(i + 1));
        item->setText(1, list.at(i).position > 0 ? QString::number(list.at(i).position) : QStringLiteral("nuova"));
        item->setText(2, guestTypeText(card));
        item->setText(3, v.guest);
        // A guest with warnings but no reasons still counts as valid.
        if (v.accepted()) {
            item->setText(4, v.warnings.isEmpty() ? QStringLiteral("Valida")
                                                  : QStringLiteral("Valida (vedi avvisi)"));
            item->setForeground(4, Theme::print);
        } else {
            // Chooses the singular or plural wording: 1 gives "1 motivo", 3 gives "3 motivi".
            item->setText(4, v.reasons.size() == 1 ? QStringLiteral("Da correggere: 1 motivo")
                                                   : QStringLiteral("Da correggere: %1 motivi").arg(v.reasons.size()));
            item->setForeground(4, Theme::exit);
        }
        // The tooltip lists the reasons first, then the warnings, one per line.
        item->setToolTip(4, (v.reasons + v.warnings).join(QLatin1Char('\n')));
        // Only guests with a reason or a warning appear in the reasons box, numbered as in the
        // list.
        if (!v.reasons.isEmpty() || !v.warnings.isEmpty()) {
            reasons.append(QStringLiteral("%1. %2").arg(i + 1).arg(v.guest));
            for (const QString &r : v.reasons)
                reasons.append(QStringLiteral("    - ") + r);
            for (const QString &w : v.warnings)
                reasons.append(QStringLiteral("    - Avviso: ") + w);
        }
    }
    // The previous row is selected again only if it still exists after the redraw.
    if (chosen >= 0 && chosen < m_list->topLevelItemCount())
        m_list->setCurrentItem(m_list->topLevelItem(chosen));
    m_reasons->setPlainText(reasons.join(QLatin1Char('\n')));
    m_dateWarning->setText(PoliceFile::arrivalDateWarning(m_arrival->text().trimmed()));
}

bool TfrmSchedine::writeFile()
{
    // Refreshing first makes the checks below use the current date and stay length.
    refresh();
    const QList<PoliceFile::Arrival> list = arrivals();
    if (list.isEmpty()) {
        Modal::warning(this, QStringLiteral("Aggiungi almeno un ospite prima di scrivere il file."));
        return false;
    }
    const QList<PoliceFile::Verdict> verdicts = PoliceFile::check(list);
    // Nothing is written while any guest is refused; the warning lists each refused guest with its
    // reasons.
    if (!PoliceFile::allAccepted(verdicts)) {
        QStringList refused;
        for (const PoliceFile::Verdict &v : verdicts)
            if (!v.accepted())
                refused.append(v.guest + QStringLiteral(":\n- ") + v.reasons.join(QStringLiteral("\n- ")));
        Modal::warning(this, QStringLiteral("Il file non è stato scritto: il servizio rifiuterebbe queste "
                                            "schedine.\n\n")
                                 + refused.join(QStringLiteral("\n\n"))
                                 + QStringLiteral("\n\nCorreggi le schede e aggiungile di nuovo, oppure toglile "
                                                  "dall'elenco."));
        return false;
    }
    // All guests share one date, so only the first arrival's date is checked; the user may still
    // go ahead despite the warning.
    const QString dateWarning = PoliceFile::arrivalDateWarning(list.constFirst().arrivalDate);
    if (!dateWarning.isEmpty()
        && !Modal::askYesNo(this, dateWarning + QStringLiteral("\n\nVuoi scrivere comunque il file?")))
        return false;

    const QString folder = PoliceFile::folderIn(ProgramFolder::path());
    // The file gets the current time and the bytes for the whole list; on failure the save's error
    // text is shown and false returned.
    const PoliceFile::Saved saved = PoliceFile::saveNew(folder, Clock::now(), PoliceFile::fileBytes(list));
    if (!saved.ok()) {
        Modal::error(this, saved.error);
        return false;
    }
    // Chooses the singular or plural count for the message.
    const QString count = list.size() == 1 ? QStringLiteral("1 schedina")
                                           : QStringLiteral("%1 schedine").arg(list.size());
    // Both offers, the folder and the online service, are independent yes/no questions asked after
    // a successful write.
    if (Modal::askYesNo(this, QStringLiteral("Il file %1 (%2) è stato scritto nella cartella Questura.\n\n"
                                             "Vuoi aprire la cartella?")
                                  .arg(QFileInfo(saved.path).fileName(), count)))
        Modal::instance().openInShell(QUrl::fromLocalFile(folder));
    if (Modal::askYesNo(this, QStringLiteral("Vuoi aprire il servizio Alloggiati Web della Polizia di Stato "
                                             "per inviare il file?\n(%1)")
                                  .arg(kServiceAddress)))
        Modal::instance().openInShell(QUrl(kServiceAddress));
    // True once the file is written, whatever the answers to the two offers.
    return true;
}
