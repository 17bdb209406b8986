/*
 * The price-list card editor. It builds a command bar and two panels of fields, and RecordEditor
 * maps them to the price-list layout. Each command goes to navigation, saving, a dialog, or the
 * stock and value calculations. Field texts are read and written through map(), indexed by layout
 * fields. checkBeforeSave passes them to PriceListCard::prepareForSave and writes back the stock,
 * threshold, cost and value as prepared. The stock dialog changes only Giacenza on screen and
 * marks it edited, so it is stored at the next save. Hidden labels carry the attachments the
 * attachment screen edits.
 */
#include "pricelist/tfrmservizi.h"

#include "access/guidetopics.h"
#include "access/tfrmguida.h"
#include "base/commandhints.h"
#include "base/controls.h"
#include "base/damagewarning.h"
#include "base/modal.h"
#include "base/picture.h"
#include "base/programfolder.h"
#include "base/screens.h"
#include "base/theme.h"
#include "editor/recordstore.h"
#include "pricelist/pricelistcard.h"
#include "pricelist/tfrmgiacenza.h"
#include "storage/pricelistlayout.h"
#include "storage/recordfile.h"
#include "text/texthelpers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace PriceListLayout;

namespace {

// The card's fields in the order Enter moves through them, from the
// description to the ordering method and round to the description again.
const QStringList &enterOrder()
{
    // Controls::chain walks this list with Wrap::ToFirst, so Enter in txtOrdine goes back to
    // txtDescrizione; each name must match a field built by the panels.
    static const QStringList order = {
        QStringLiteral("txtDescrizione"), QStringLiteral("txtPrezzo"),       QStringLiteral("txtTipologia"),
        QStringLiteral("txtTempi"),       QStringLiteral("txtSupplementi"),  QStringLiteral("txtPersonale"),
        QStringLiteral("txtNote"),        QStringLiteral("txtMarca"),        QStringLiteral("txtCollocazione"),
        QStringLiteral("txtGiacenza"),    QStringLiteral("txtSottoscorta"),  QStringLiteral("txtCosto"),
        QStringLiteral("txtValore"),      QStringLiteral("txtFornitore"),    QStringLiteral("txtOrdine"),
    };
    return order;
}

// Captions sit right-aligned in the first column, so each one ends against its field.
constexpr Qt::Alignment kCaption = Qt::AlignRight | Qt::AlignVCenter;

// One command bar entry: the object name that connectCommands looks up, its caption, its colour
// and the hint passed to captionCommand.
struct Command
{
    const char *name;
    const char *caption;
    QColor color;
    const char *hint;
};

// The command bar, lblPosizione between the arrows.
QWidget *commandBar(QWidget *screen)
{
    // The bar shows the commands in the order of this array.
    const Command commands[] = {
        {"cmdNuovo", "Nuovo", Theme::title, "Prepara la schermata per la registrazione di una nuova scheda."},
        {"cmdDuplica", "Duplica", Theme::title,
         "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
        {"cmdSalva", "Salva", Theme::title, "Salva la scheda corrente in archivio."},
        {"cmdTrova", "Trova", Theme::title, "Trova una scheda in archivio."},
        {"cmdFile", "Allegati", Theme::secondary, "Allega file alla scheda corrente."},
        {"cmdStampa", "Stampa", Theme::print, "Stampa la scheda corrente."},
        {"cmdPrimo", "|◀", Theme::title, "Visualizza la prima scheda in archivio."},
        {"cmdIndietro", "◀", Theme::title, "Visualizza la scheda precedente in archivio."},
        {"cmdAvanti", "▶", Theme::title, "Visualizza la scheda successiva in archivio."},
        {"cmdUltimo", "▶|", Theme::title, "Visualizza l'ultima scheda in archivio."},
        {"cmdEsporta", "Excel", Theme::print, "Esporta le schede in archivio in un file di Microsoft Excel."},
        {"cmdSottoscorta", "S", Theme::exit, "Visualizza l'elenco dei prodotti in esaurimento."},
        {"cmdGuida", "?", Theme::title, "Visualizza la guida in linea."},
        {"cmdEsci", "Esci", Theme::exit, "Esci da questa schermata di lavoro."},
    };
    QFrame *bar = Controls::panel(screen, QStringLiteral("panComandi"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(6, 4, 6, 4);
    row->setSpacing(4);
    for (const Command &c : commands) {
        row->addWidget(Controls::captionCommand(bar, QString::fromLatin1(c.name), QString::fromUtf8(c.caption), c.color,
                                                QString::fromUtf8(c.hint)));
        // A gap after Salva, Stampa, Ultimo and Sottoscorta separates the groups, the position
        // label goes right after ◀ so it sits between the arrows, and the stretch after Guida
        // pushes Esci to the right edge.
        const QByteArray name(c.name);
        if (name == "cmdSalva" || name == "cmdStampa" || name == "cmdUltimo" || name == "cmdSottoscorta")
            row->addSpacing(14);
        if (name == "cmdIndietro") {
            QLabel *position = Controls::styledCaption(bar, QStringLiteral("lblPosizione"), QString(), 11, true);
            position->setAlignment(Qt::AlignCenter);
            position->setMinimumWidth(60);
            position->setFrameShape(QFrame::StyledPanel);
            position->setToolTip(QStringLiteral("Numero della scheda in archivio"));
            row->addWidget(position);
        }
        if (name == "cmdGuida")
            row->addStretch();
    }
    return bar;
}

// A field's caption ("tit" and the field's name) in the first column of a
// row; returns the field's name.
QString addCaption(QGridLayout *grid, QWidget *panel, int row, const char *control, const char *caption)
{
    const QString name = QString::fromLatin1(control);
    // The caption's name drops the field's first three characters, so "txtPrezzo" gives
    // "titPrezzo"; every field name is expected to start with a three-letter prefix.
    grid->addWidget(Controls::caption(panel, QStringLiteral("tit") + name.mid(3), QString::fromUtf8(caption), kCaption),
                    row, 0);
    return name;
}

// One caption and field on a row of a grid; returns the field.
QLineEdit *addField(QGridLayout *grid, QWidget *panel, int row, const char *control, const char *caption,
                    Qt::Alignment align = Qt::AlignLeft)
{
    const QString name = addCaption(grid, panel, row, control, caption);
    // layout() here is PriceListLayout::layout through the using-directive, so the field's name
    // must be one of that layout's fields.
    QLineEdit *field = Controls::fieldEdit(panel, layout(), name, align);
    grid->addWidget(Controls::framed(field, panel), row, 1);
    return field;
}

// A pale panel of captions and fields under its heading.
QGridLayout *headedPanel(QWidget *screen, const QString &name, const QString &headingName, const QString &heading)
{
    QFrame *pan = Controls::panel(screen, name);
    auto *grid = new QGridLayout(pan);
    grid->setContentsMargins(10, 8, 10, 8);
    grid->setVerticalSpacing(4);
    // The heading spans both columns of row 0, which is why the fields start at row 1.
    grid->addWidget(Controls::styledCaption(pan, headingName, heading, 0, true, Theme::title), 0, 0, 1, 2);
    return grid;
}

QWidget *servicePanel(QWidget *screen)
{
    QGridLayout *grid = headedPanel(screen, QStringLiteral("panServizio"), QStringLiteral("intServizio"),
                                    QStringLiteral("PRODOTTO O SERVIZIO"));
    // headedPanel returns only the grid, so the panel is taken back as the grid's parent to own
    // the captions and fields.
    QWidget *pan = grid->parentWidget();
    addField(grid, pan, 1, "txtDescrizione", "Descrizione prodotto o servizio:");
    QLineEdit *price = addField(grid, pan, 2, "txtPrezzo", "Importo:", Qt::AlignRight);
    // The frame around the price is narrowed rather than the edit itself, because addField puts
    // the framed box into the grid.
    price->parentWidget()->setMaximumWidth(150);
    addField(grid, pan, 3, "txtTipologia", "Tipologia:");
    addField(grid, pan, 4, "txtTempi", "Tempi e orari di erogazione:");
    addField(grid, pan, 5, "txtSupplementi", "Supplementi:");
    addField(grid, pan, 6, "txtPersonale", "Personale addetto:");
    addField(grid, pan, 7, "txtNote", "Note:");
    grid->setColumnStretch(1, 1);
    // The empty row below the last field takes the spare height, so the fields stay packed at the
    // top.
    grid->setRowStretch(8, 1);
    return pan;
}

QWidget *storePanel(QWidget *screen)
{
    QGridLayout *grid = headedPanel(screen, QStringLiteral("panMagazzino"), QStringLiteral("intMagazzino"),
                                    QStringLiteral("INFORMAZIONI SU PRODOTTO IN MAGAZZINO"));
    QWidget *pan = grid->parentWidget();
    addField(grid, pan, 1, "txtMarca", "Marca e modello:");
    addField(grid, pan, 2, "txtCollocazione", "Collocazione in magazzino:");

    // The stock with its "+" and "-", the threshold with its unit, the cost,
    // and the value with its command: short fields with something beside.
    auto numberRow = [&](int row, const char *control, const char *caption) {
        // Same caption naming as addField, but the framed edit goes into a horizontal line so
        // commands or a unit can follow it in the same cell.
        const QString name = addCaption(grid, pan, row, control, caption);
        auto *line = new QHBoxLayout;
        line->setSpacing(6);
        QWidget *box = Controls::framed(Controls::fieldEdit(pan, layout(), name, Qt::AlignRight), pan);
        // Fixed at 150, the same width the price is limited to, so the number fields line up.
        box->setFixedWidth(150);
        line->addWidget(box);
        grid->addLayout(line, row, 1);
        return line;
    };
    QHBoxLayout *stock = numberRow(3, "txtGiacenza", "Giacenza:");
    // btnAggiungi and btnSottrai are found by these names in connectCommands and open the stock
    // dialog for adding or subtracting.
    stock->addWidget(Controls::captionCommand(pan, QStringLiteral("btnAggiungi"), QStringLiteral("+"), Theme::print,
                                              QStringLiteral("Aggiorna la giacenza aggiungendo una certa quantità."),
                                              28, 12, 34));
    stock->addWidget(Controls::captionCommand(pan, QStringLiteral("btnSottrai"), QStringLiteral("-"), Theme::exit,
                                              QStringLiteral("Aggiorna la giacenza sottraendo una certa quantità."),
                                              28, 12, 34));
    stock->addStretch();
    QHBoxLayout *threshold = numberRow(4, "txtSottoscorta", "Avviso sottoscorta n.");
    threshold->addWidget(Controls::caption(pan, QStringLiteral("titPezzi"), QStringLiteral("pezzi rimasti.")));
    threshold->addStretch();
    numberRow(5, "txtCosto", "Costo:")->addStretch();
    QHBoxLayout *value = numberRow(6, "txtValore", "Valore (costo x giacenza):");
    value->addWidget(Controls::captionCommand(pan, QStringLiteral("btnValore"), QStringLiteral("Calcola valore"),
                                              Theme::title,
                                              QStringLiteral("Calcola il valore totale della merce in magazzino "
                                                             "moltiplicando il costo per la giacenza."),
                                              28));
    value->addStretch();
    addField(grid, pan, 7, "txtFornitore", "Fornitore:");
    addField(grid, pan, 8, "txtOrdine", "Modalità di ordine merce:");
    grid->setColumnStretch(1, 1);
    // Row 9 lies below the last field and takes the spare height, as in the service panel.
    grid->setRowStretch(9, 1);
    return pan;
}

void build(QWidget *screen)
{
    auto *outer = new QVBoxLayout(screen);
    outer->setContentsMargins(8, 8, 8, 4);
    outer->setSpacing(8);
    outer->addWidget(commandBar(screen));
    auto *panels = new QHBoxLayout;
    panels->setSpacing(8);
    panels->addWidget(servicePanel(screen), 1);
    panels->addWidget(storePanel(screen), 1);
    outer->addLayout(panels, 1);
    // The attached files, carried with the card and edited by the
    // attachment screen.
    for (int i = 1; i <= AttachmentCount; ++i) {
        Controls::hiddenLabel(screen, lineName(u"lblFile", i));
        Controls::hiddenLabel(screen, lineName(u"lblDesc", i));
    }
    // panInfo also serves as the label CommandHints writes into, in connectCommands.
    QLabel *info = Controls::caption(screen, QStringLiteral("panInfo"), QStringLiteral("Pronto per salvare una nuova scheda..."));
    info->setFrameShape(QFrame::StyledPanel);
    info->setMinimumHeight(24);
    outer->addWidget(info);
}

} // namespace

TfrmServizi::TfrmServizi(QWidget *parent)
    : RecordEditor(QStringLiteral("TfrmServizi"), PriceListLayout::layout(), parent)
{
    // The widgets must exist before mapControls, the Enter chain and connectCommands look them up
    // by name, so build comes first.
    build(this);
    mapControls();
    // An empty price, cost or value is given "0,00" by the map.
    for (int field : {int(Prezzo), int(Costo), int(Valore)})
        map().setEmptyGives(field, QStringLiteral("0,00"));
    Controls::chain(this, enterOrder(), Controls::Wrap::ToFirst);
    connectCommands();
}

QLabel *TfrmServizi::label(const char *name) const
{
    return findChild<QLabel *>(QString::fromLatin1(name));
}

QString TfrmServizi::recordFilePath() const
{
    return ProgramFolder::file(PriceListLayout::fileName());
}

void TfrmServizi::connectCommands()
{
    // A command missing from the screen throws MissingControls while the screen is being built,
    // rather than leaving a button unconnected.
    auto on = [this](const char *name, auto &&action) {
        auto *command = findChild<Picture *>(QString::fromLatin1(name));
        if (!command)
            throw MissingControls(QStringLiteral("TfrmServizi: no command %1").arg(QString::fromLatin1(name)).toStdString());
        connect(command, &Picture::clicked, this, action);
    };
    on("cmdNuovo", [this] { newRecord(); });
    on("cmdDuplica", [this] { duplicate(); });
    on("cmdSalva", [this] { save(); });
    // The token "servizi" is the one PriceListPick::of maps to the price-list editor, so a card
    // picked in the search comes back here.
    on("cmdTrova", [this] { openDialog("TfrmTrovaServizi", QStringLiteral("servizi")); });
    on("cmdFile", [this] {
        openDialog("TfrmAllegaCartella", QStringLiteral("servizi"));
        // The attachment screen writes into the hidden labels on the user's
        // behalf: changed attachments are asked about before they are dropped.
        for (int i = 0; i < AttachmentCount; ++i) {
            markEdited(File01 + i);
            markEdited(Desc01 + i);
        }
    });
    on("cmdStampa", [this] { openDialog("TfrmStampaServizi"); });
    on("cmdPrimo", [this] { first(); });
    on("cmdIndietro", [this] { previous(); });
    on("cmdAvanti", [this] { next(); });
    on("cmdUltimo", [this] { last(); });
    on("cmdEsporta", [this] { openDialog("TfrmExpServizi"); });
    on("cmdSottoscorta", [this] { openDialog("TfrmSottoscorta"); });
    on("cmdGuida", [this] { TfrmGuida::open(this, GuideTopics::priceList()); });
    on("cmdEsci", [this] { close(); });
    // Both buttons open the same dialog; only the operation tells them apart.
    on("btnAggiungi", [this] { updateStock(StockUpdate::Operation::Add); });
    on("btnSottrai", [this] { updateStock(StockUpdate::Operation::Subtract); });
    on("btnValore", [this] { computeValue(); });

    auto *hints = new CommandHints(label("panInfo"));
    hints->addMarked(this);
    hints->addBackground(this);
    // The panels are found by the names build gave them.
    for (const char *panel : {"panComandi", "panServizio", "panMagazzino"})
        hints->addBackground(findChild<QWidget *>(QString::fromLatin1(panel)));
}

void TfrmServizi::openDialog(const char *name, const QString &token)
{
    Screens::instance().openDialog(QString::fromLatin1(name), this, token);
}

void TfrmServizi::prepare()
{
    // The base preparation runs first, and then the damage warning checks the file this screen
    // reads.
    RecordEditor::prepare();
    // A damaged price list (a partial card at its end, a length beyond a
    // field's capacity) is told once each time the application opens; the
    // work goes on with the cards that can be read.
    DamageWarning::warnIfDamaged(this, recordFilePath(), layout());
}

void TfrmServizi::clearForNew()
{
    // newCard gives one text per field, indexed like the map, and every field is overwritten,
    // attachments included.
    const QStringList card = PriceListCard::newCard();
    for (int field = 0; field < FieldCount; ++field)
        map().setText(field, card.at(field));
    // Focus goes to the description, the first field in the Enter order.
    map().control(Descrizione)->setFocus(Qt::OtherFocusReason);
}

bool TfrmServizi::checkBeforeSave()
{
    QStringList card;
    // Collects all FieldCount texts in field order, the form prepareForSave reads.
    for (int field = 0; field < FieldCount; ++field)
        card.append(map().text(field));
    const PriceListCard::Prepared prepared = PriceListCard::prepareForSave(card);
    using Refusal = PriceListCard::Prepared::Refusal;
    switch (prepared.refusal) {
    case Refusal::None:
        break;
    case Refusal::NoDescription:
        // refuse receives the field that prepareForSave names, so the warning can point at that
        // field.
        refuse(prepared.field, PriceListCard::noDescriptionMessage());
        return false;
    case Refusal::NoPrice:
        refuse(prepared.field, PriceListCard::noPriceMessage());
        return false;
    case Refusal::UnreadableAmount:
    // Both unreadable kinds share one message, naming the field through prepared.field.
    case Refusal::UnreadableNumber:
        refuseUnreadable(prepared.field, QStringLiteral("salvare la scheda"));
        return false;
    case Refusal::ValueTooLarge:
        refuse(prepared.field, PriceListCard::valueTooLargeMessage());
        return false;
    }
    // Only these four fields are copied back from the prepared card; the other fields stay as they
    // are on screen.
    for (int field : {int(Giacenza), int(Sottoscorta), int(Costo), int(Valore)})
        map().setText(field, prepared.card.at(field));
    return true;
}

MessageKind TfrmServizi::failureKind(Action action) const
{
    // A failed save is shown as a warning, a failure in any other action as an error.
    return action == Action::Save ? MessageKind::Warning : MessageKind::Error;
}

bool TfrmServizi::computeValue()
{
    // The cost goes first and the stock second; each unreadable one sends the warning to its own
    // field.
    const PriceListCard::Value value = PriceListCard::value(map().text(Costo), map().text(Giacenza));
    switch (value.problem) {
    case PriceListCard::Value::Problem::None:
        break;
    case PriceListCard::Value::Problem::UnreadableCost:
        refuseUnreadable(Costo, QStringLiteral("calcolare il valore"));
        return false;
    case PriceListCard::Value::Problem::UnreadableStock:
        refuseUnreadable(Giacenza, QStringLiteral("calcolare il valore"));
        return false;
    case PriceListCard::Value::Problem::TooLarge:
        refuse(Valore, PriceListCard::valueTooLargeMessage());
        return false;
    }
    // The cost and the stock are also rewritten, in the form value() returned them, before the
    // value is shown.
    map().setText(Costo, value.cost);
    map().setText(Giacenza, value.stock);
    map().setText(Valore, value.text);
    return true;
}

void TfrmServizi::duplicate()
{
    // Position 0 is a card not yet in the archive, the same state the copy is put into below.
    if (position() == 0) {
        Modal::warning(this, QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che "
                                            "questa è stata inserita in archivio."));
        return;
    }
    try {
        // The price list is opened (created when missing) and closed again,
        // so that one that cannot be reached is told now, not at the save.
        RecordStore::count(recordFilePath(), RecordSize);
    } catch (const StorageError &) {
        Modal::error(this, archiveAccessMessage());
        return;
    }
    // The copy keeps every field except the attachments, which are emptied.
    for (int i = 0; i < AttachmentCount; ++i) {
        map().setText(File01 + i, QString());
        map().setText(Desc01 + i, QString());
    }
    // The copy takes position 0, the state the check above treats as not yet stored.
    setPosition(0);
    // The copy is where edits start from: what the user then changes is
    // asked about before it is dropped.
    markClean();
    map().control(Descrizione)->setFocus(Qt::OtherFocusReason);
    Modal::information(this, QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente."
                                            "\n\r\n\rAl termine premere Salva per inserire la scheda in archivio."));
}

void TfrmServizi::updateStock(StockUpdate::Operation operation)
{
    // An empty stock is set to "0" on the card before the dialog opens, so the dialog and its
    // total start from 0; this change alone is not marked edited.
    if (Text::trim(map().text(Giacenza)).isEmpty())
        map().setText(Giacenza, QStringLiteral("0"));
    auto *dialog = qobject_cast<TfrmGiacenza *>(Screens::instance().createDialog(QStringLiteral("TfrmGiacenza"), this));
    // If createDialog gives no TfrmGiacenza, the command does nothing.
    if (!dialog)
        return;
    dialog->setUp(operation, map().text(Giacenza));
    // The total reaches the card only when the dialog applies it, and markEdited makes it count as
    // the user's edit, to be saved or asked about later.
    connect(dialog, &TfrmGiacenza::applied, this, [this](const QString &total) {
        map().setText(Giacenza, total);
        markEdited(Giacenza);
    });
    Screens::runDialog(dialog);
}
