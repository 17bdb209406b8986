/*
 * Builds the widget tree of the customer card screen from tables. cardColumns() lists sections and
 * rows, and Builder turns each row into a caption, an entry field limited to the record field's
 * capacity (or a drop-down) and the buttons beside it. build() assembles the command bar, the
 * card, the hidden account panel sharing the card's grid cell, and the status line. Controls take
 * the record layout's control names so other code reaches them with findChild. cardOrder() and
 * pickMarks() expose the same tables to the screen's logic: the field order, and the arrow marks
 * tied to each pick-list field.
 */
#include "customers/clienticontrols.h"

#include "base/controls.h"
#include "base/picture.h"
#include "base/theme.h"
#include "base/commandhints.h"
#include "storage/customerlayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr QColor kBlue = Theme::title;
constexpr QColor kGrey = Theme::secondary;
constexpr QColor kGreen = Theme::print;
constexpr QColor kRed = Theme::exit;

// The hint for pick-list fields with one button beside them; txtLuogoRil, which has two, gets a
// plural wording in build().
const QString kPickHint = QStringLiteral("Servirsi del pulsante a lato per compilare il campo.");

// A lookup, check or mail button beside a field.
struct Side
{
    // The button's object name. accountColumn passes an empty one and names each of its buttons
    // itself.
    const char *name;
    // UTF-8 text drawn on the round badge, decoded with fromUtf8 in side().
    const char *symbol;
    QColor color;
    const char *hint;
    const char *mark = nullptr; // the arrow mark above it while its field has the focus
};

// One row of a card section: the caption, the field and what stands beside it.
struct Row
{
    // Decoded as UTF-8, since several captions carry accented letters.
    const char *caption;
    // The entry field's control name. Its caption label takes "tit" plus the name from its fourth
    // character on, so txtCognome gives titCognome.
    const char *field;
    // The buttons beside the field, left to right; empty for most rows.
    QList<Side> sides = {};
    const char *province = nullptr; // a province field on the same row ("Prov.")
};

struct Section
{
    const char *title;
    QList<Row> rows;
};

// Every lookup button is a blue down arrow and carries a mark name, so section() wraps it in
// marked(). The one green lookup, impStatoLuogoRil, is spelt out in the table instead.
Side lookup(const char *name, const char *hint, const char *mark)
{
    return {name, "▼", kBlue, hint, mark};
}

// Check buttons carry no mark, so section() places them directly without the mark column.
Side check(const char *name, const char *hint)
{
    return {name, "✓", kGreen, hint};
}

// The card, section by section, in the order of its fields.
QList<QList<Section>> cardColumns()
{
    // Three columns, listed left to right, each holding its sections top to bottom. Within a row
    // the province field comes after the row's field, and cardOrder() reports that same order. The
    // list is built afresh at each call.
    return {
        {
            {"Dati anagrafici",
             {
                 {"Cognome:", "txtCognome"},
                 {"Nome:", "txtNome"},
                 {"Sesso:", "txtSesso"},
                 {"Codice fiscale:", "txtCodFisc", {check("btnCodFisc", "Controlla il codice fiscale.")}},
                 {"Tipo di alloggiato:", "txtTipo",
                  {lookup("impTipo", "Importa i dati dalla Tabella dei Codici nel campo Tipo di alloggiato.", "freTipo")}},
                 {"Data di nascita:", "txtDataNasc"},
                 {"Comune di nascita:", "txtComuneNasc",
                  {lookup("impComuneNasc", "Importa i dati dalla Tabella dei Codici dei Comuni nel campo Comune di nascita.",
                          "freComuneNasc")},
                  "txtProvNasc"},
                 {"Stato di nascita:", "txtStatoNasc",
                  {lookup("impStatoNasc", "Importa i dati dalla Tabella dei Codici degli Stati nel campo Stato di nascita.",
                          "freStatoNasc")}},
                 {"Cittadinanza:", "txtCittadinanza",
                  {lookup("impCittadinanza", "Importa i dati dalla Tabella dei Codici degli Stati nel campo Cittadinanza.",
                          "freCittadinanza")}},
             }},
            {"Residenza",
             {
                 {"Via e numero civico:", "txtVia"},
                 {"CAP:", "txtCap"},
                 {"Comune di residenza:", "txtComuneRes", {}, "txtProvRes"},
                 {"Partita IVA:", "txtIva", {check("btnIva", "Controlla il numero di partita IVA.")}},
             }},
        },
        {
            {"Documento di identità",
             {
                 {"Tipo documento:", "txtTipoDoc",
                  {lookup("impTipoDoc", "Importa i dati dalla Tabella dei Codici nel campo Tipo di documento.", "freTipoDoc")}},
                 {"Numero documento:", "txtNumDoc"},
                 {"Luogo rilascio:", "txtLuogoRil",
                  {lookup("impComuneLuogoRil",
                          "Importa i dati dalla Tabella dei Codici dei Comuni nel campo Luogo di rilascio.",
                          "freComuneLuogoRil"),
                   {"impStatoLuogoRil", "▼", kGreen,
                    "Importa i dati dalla Tabella dei Codici degli Stati nel campo Luogo di rilascio.", "freStatoLuogoRil"}}},
                 {"Data rilascio:", "txtDataRil"},
                 {"Data scadenza:", "txtDataSca"},
             }},
            {"Recapiti",
             {
                 {"Tel. casa:", "txtTelCasa"},
                 {"Tel. ufficio:", "txtTelUff"},
                 {"Cellulare:", "txtCellulare"},
                 {"Fax:", "txtFax"},
                 {"E-mail:", "txtEmail", {{"btnEmail", "✉", kBlue, "Invia una e-mail all'indirizzo indicato."}}},
             }},
            {"Pagamento",
             {
                 {"Carta di credito n.", "txtCarta", {check("btnCarta", "Controlla il numero di carta di credito.")}},
                 {"Scadenza:", "txtScadeCarta"},
                 {"IBAN:", "txtIban", {check("btnIban", "Controlla l'IBAN.")}},
                 {"Intestatario C/C:", "txtIntestatario"},
             }},
        },
        {
            {"Soggiorno",
             {
                 {"Tariffa applicata:", "txtTariffa"},
                 {"Tipologia camera:", "txtTipologia"},
                 {"Formula:", "txtFormula"},
                 {"Supplementi:", "txtSupplementi"},
                 {"Servizi richiesti:", "txtServizi"},
             }},
            {"Note",
             {
                 {"Note:", "txtNote"},
                 {"Questioni in sospeso:", "txtQuestioni"},
             }},
        },
    };
}

// The drop-down lists of the card; free text may be typed in each.
QStringList comboItems(const QString &field)
{
    // Only these three fields become drop-downs. Any other name gives an empty list, which field()
    // takes to mean a plain entry field.
    if (field == u"txtSesso")
        return {QStringLiteral("1) M"), QStringLiteral("2) F")};
    if (field == u"txtTipologia")
        return {QStringLiteral("Singola"),       QStringLiteral("Doppia"),
                QStringLiteral("Matrimoniale"),  QStringLiteral("Tripla"),
                QStringLiteral("Quadrupla"),     QStringLiteral("Singola uso doppia"),
                QStringLiteral("Doppia uso singola")};
    if (field == u"txtFormula")
        return {QStringLiteral("Pernottamento e colazione"), QStringLiteral("Mezza pensione"),
                QStringLiteral("Pensione completa")};
    return {};
}

int capacityOf(const QString &control)
{
    // A drop-down's text limit comes from the same record field as a plain field's. The assert
    // names the control, so a table name that the customer layout lacks shows up in debug builds.
    const int index = CustomerLayout::layout().indexOfControl(control);
    Q_ASSERT_X(index >= 0, "ClientiControls", qPrintable(control));
    return CustomerLayout::layout().field(index).capacity;
}

// Holds the screen being built. Its methods make panels as children of that screen or of the
// parent they are given.
struct Builder
{
    QWidget *screen;

    QLabel *title(QWidget *parent, const QString &text, int pointSize = 0)
    {
        return Controls::styledCaption(parent, QString(), text, pointSize, true, kBlue);
    }

    // An entry field limited to its record field's capacity, in its box
    // with the highlight frame.
    QWidget *field(QWidget *parent, const QString &name, Qt::Alignment align = Qt::AlignLeft)
    {
        const QStringList items = comboItems(name);
        // The framed wrapper is returned, not the control, so callers size and place the wrapper,
        // while the control keeps the field's own name for lookup.
        QWidget *control = items.isEmpty()
                               ? static_cast<QWidget *>(Controls::fieldEdit(parent, CustomerLayout::layout(), name, align))
                               : Controls::codeList(parent, name, items, capacityOf(name));
        return Controls::framed(control, parent);
    }

    Picture *side(QWidget *parent, const Side &s, const QString &name = QString())
    {
        // An explicit name overrides the table's. This lets a single Side describe the tariff
        // button of every account line, each named apart.
        return Controls::badgeCommand(parent, name.isEmpty() ? QString::fromLatin1(s.name) : name,
                                      QString::fromUtf8(s.symbol), s.color, QString::fromUtf8(s.hint), 22);
    }

    // A lookup button with its arrow mark above it, the mark's room kept
    // while it is hidden.
    QWidget *marked(QWidget *parent, const Side &s)
    {
        auto *box = new QWidget(parent);
        auto *column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        // The mark takes the name from Side::mark (freTipo, for instance), so the screen can show
        // it by name while its field has the focus.
        QLabel *mark = Controls::caption(box, QString::fromLatin1(s.mark), QStringLiteral("▾"),
                                         Qt::AlignHCenter | Qt::AlignBottom);
        QFont font = mark->font();
        font.setPointSize(7);
        mark->setFont(font);
        // A fixed 8-pixel height with a 7-point font keeps the mark small above the 22-pixel
        // badge.
        mark->setFixedHeight(8);
        QPalette pal = mark->palette();
        pal.setColor(QPalette::WindowText, Theme::heading);
        mark->setPalette(pal);
        QSizePolicy keep = mark->sizePolicy();
        // With the room kept while the mark is hidden, the button stays at the same height either
        // way and the row does not shift as the focus moves.
        keep.setRetainSizeWhenHidden(true);
        mark->setSizePolicy(keep);
        mark->hide();
        column->addWidget(mark);
        column->addWidget(side(box, s), 0, Qt::AlignHCenter);
        return box;
    }

    QWidget *commandBar();
    QWidget *section(const Section &section, QWidget *parent);
    QWidget *card();
    QWidget *account();
    QWidget *accountColumn(QWidget *parent, int firstLine);
    QWidget *totalBar();
};

QWidget *Builder::commandBar()
{
    // The bar shows the commands in this order. The callback below adds the extras keyed on
    // command names: the card position, the account button, spacing between groups and a stretch.
    const QList<Controls::BarCommand> commands = {
        {"cmdNuovo", "Nuovo", kBlue, "Prepara la schermata per la registrazione di una nuova scheda."},
        {"cmdSalva", "Salva", kBlue, "Salva la scheda corrente in archivio."},
        {"cmdTrova", "Trova", kBlue, "Trova una scheda in archivio."},
        {"cmdCartella", "Cartella", kGrey, "Gestisci la cartella abbinata alla scheda corrente."},
        {"cmdFile", "Allegati", kGrey, "Allega file alla scheda corrente."},
        {"cmdStampa", "Stampa", kGreen, "Stampa la scheda corrente."},
        {"cmdPrimo", "|◀", kBlue, "Visualizza la prima scheda in archivio."},
        {"cmdIndietro", "◀", kBlue, "Visualizza la scheda precedente in archivio."},
        {"cmdAvanti", "▶", kBlue, "Visualizza la scheda successiva in archivio."},
        {"cmdUltimo", "▶|", kBlue, "Visualizza l'ultima scheda in archivio."},
        {"cmdEsporta", "Excel", kGreen, "Esporta le schede in archivio in un file di Microsoft Excel."},
        {"cmdSegnalati", "Segnalati", kRed, "Visualizza il riepilogo dei Clienti segnalati."},
        {"cmdGuida", "?", kBlue, "Visualizza la guida in linea."},
        {"cmdEsci", "Esci", kRed, "Esci da questa schermata di lavoro."},
        {"cmdQuestura", "Questura", kGreen, "Prepara il file delle schedine alloggiati da inviare alla Questura."},
    };
    return Controls::commandBar(screen, commands, [](QHBoxLayout *row, QStringView name) {
        // The row's parent widget is the bar, so the extras become children of the bar.
        QWidget *bar = row->parentWidget();
        if (name == u"cmdIndietro") {
            // The card number between the browse arrows; empty for a new card.
            QLabel *position = Controls::styledCaption(bar, QStringLiteral("lblPosizione"), QString(), 11, true);
            position->setAlignment(Qt::AlignCenter);
            position->setMinimumWidth(64);
            row->addWidget(position);
        }
        // After Stampa the sequence is: a gap, the CONTO CLIENTE button, another gap. The stretch
        // after Segnalati pushes Guida, Esci and Questura to the bar's right end.
        if (name == u"cmdTrova" || name == u"cmdStampa" || name == u"cmdUltimo")
            row->addSpacing(12);
        if (name == u"cmdStampa") {
            QPushButton *conto = Controls::button(bar, QStringLiteral("btnConto"), QStringLiteral("CONTO CLIENTE"), 9);
            conto->setProperty(CommandHints::HintProperty, QStringLiteral("Apri o chiudi la schermata del conto del Cliente."));
            conto->setMinimumHeight(34);
            row->addWidget(conto);
            row->addSpacing(12);
        }
        if (name == u"cmdSegnalati")
            row->addStretch();
    });
}

QWidget *Builder::section(const Section &s, QWidget *parent)
{
    auto *box = Controls::panel(parent, QString());
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(8, 4, 8, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    // The title spans all three grid columns: caption, field line and side buttons.
    grid->addWidget(title(box, QString::fromUtf8(s.title)), 0, 0, 1, 3);
    int r = 1;
    for (const Row &row : s.rows) {
        const QString name = QString::fromLatin1(row.field);
        // For example, txtCodFisc gives the caption label titCodFisc; the three-letter prefix is
        // dropped.
        grid->addWidget(Controls::caption(box, QStringLiteral("tit") + name.mid(3), QString::fromUtf8(row.caption)), r, 0);
        auto *line = new QHBoxLayout;
        line->setSpacing(2);
        // The field takes all the free width of its line, and the province box keeps a fixed 48
        // pixels beside it.
        line->addWidget(field(box, name), 1);
        if (row.province) {
            const QString province = QString::fromLatin1(row.province);
            // The province caption is named the same way, so txtProvNasc gives titProvNasc.
            line->addWidget(Controls::caption(box, QStringLiteral("tit") + province.mid(3), QStringLiteral("Prov.")));
            QWidget *provinceBox = field(box, province, Qt::AlignHCenter);
            provinceBox->setFixedWidth(48);
            line->addWidget(provinceBox);
        }
        grid->addLayout(line, r, 1);
        auto *sides = new QHBoxLayout;
        sides->setSpacing(2);
        for (const Side &side : row.sides)
            sides->addWidget(side.mark ? marked(box, side) : this->side(box, side), 0, Qt::AlignBottom);
        grid->addLayout(sides, r, 2, Qt::AlignLeft);
        ++r;
    }
    // The captions of every section of a column line up.
    grid->setColumnMinimumWidth(0, 130);
    grid->setColumnStretch(1, 1);
    // Column 2 keeps room for the buttons even in rows without any, so every field of a section
    // ends at the same edge.
    grid->setColumnMinimumWidth(2, 48);
    return box;
}

QWidget *Builder::card()
{
    auto *card = new QWidget(screen);
    card->setObjectName(QStringLiteral("panScheda"));
    auto *columns = new QHBoxLayout(card);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(8);
    const QList<QList<Section>> layout = cardColumns();
    for (qsizetype c = 0; c < layout.size(); ++c) {
        auto *column = new QVBoxLayout;
        column->setSpacing(6);
        for (const Section &s : layout.at(c))
            column->addWidget(section(s, card));
        // The flag panel goes only under the last column, after that column's sections.
        if (c == layout.size() - 1) {
            // The follow-up flag and its icon, which toggles it too.
            auto *flag = Controls::panel(card, QString());
            auto *row = new QHBoxLayout(flag);
            row->setContentsMargins(8, 6, 8, 6);
            const QString hint = QStringLiteral("Spunta la casella per aggiungere la scheda al riepilogo dei Clienti segnalati.");
            // The icon and the box share one hint text, so hovering either one says the same
            // thing.
            Picture *icon = Controls::badgeCommand(flag, QStringLiteral("icoSegnala"), QStringLiteral("!"), kRed, hint, 28);
            auto *box = new QCheckBox(QStringLiteral("Segnala"), flag);
            box->setObjectName(QStringLiteral("chkSegnala"));
            box->setProperty(CommandHints::HintProperty, hint);
            QFont font = box->font();
            font.setBold(true);
            box->setFont(font);
            row->addWidget(icon);
            row->addWidget(box);
            row->addStretch();
            column->addWidget(flag);
        }
        // The stretch keeps each column's sections packed at the top.
        column->addStretch();
        // The middle column holds the longest codes (the IBAN).
        columns->addLayout(column, c == 1 ? 11 : 10);
    }
    return card;
}

QWidget *Builder::accountColumn(QWidget *parent, int firstLine)
{
    auto *column = new QWidget(parent);
    auto *grid = new QGridLayout(column);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(0);
    grid->addWidget(Controls::caption(column, QString(), QStringLiteral("Data:")), 0, 0);
    grid->addWidget(Controls::caption(column, QString(), QStringLiteral("Descrizione servizio o consumazione:")), 0, 1);
    grid->addWidget(Controls::caption(column, QString(), QStringLiteral("Importo:")), 0, 2);
    for (int k = 0; k < 15; ++k) {
        const int line = firstLine + k;
        QWidget *date = field(column, lineName(u"txtData", line), Qt::AlignHCenter);
        // Date and amount keep fixed widths of 92 and 88 pixels. Only the description column
        // (stretch 1 below) grows.
        date->setFixedWidth(92);
        QWidget *amount = field(column, lineName(u"txtPrezzo", line), Qt::AlignRight);
        amount->setFixedWidth(88);
        grid->addWidget(date, k + 1, 0);
        grid->addWidget(field(column, lineName(u"txtDesc", line)), k + 1, 1);
        grid->addWidget(amount, k + 1, 2);
        // The Side's empty name is overridden by lineName, so each line's tariff button gets its
        // own impVoce name.
        grid->addWidget(side(column, {"", "€", kGreen, "Importa i dati dal tariffario dei prodotti e servizi."},
                             lineName(u"impVoce", line)),
                        k + 1, 3);
    }
    grid->setColumnStretch(1, 1);
    return column;
}

QWidget *Builder::account()
{
    auto *pan = Controls::panel(screen, QStringLiteral("panConto"));
    auto *layout = new QVBoxLayout(pan);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->setSpacing(4);

    auto *head = new QHBoxLayout;
    // A label rather than an entry field: code writes the guest's account title into it, and the
    // user cannot type there.
    QLabel *cliente = Controls::styledCaption(pan, QStringLiteral("txtCliente"), QString(), 13, true, kBlue);
    // The longest names give a title wider than the screen: it is cut at the
    // panel's edge rather than widening the screen.
    cliente->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    head->addWidget(cliente, 1);
    head->addWidget(Controls::caption(pan, QStringLiteral("titAcconto"), QStringLiteral("Acconto:  €")));
    QWidget *advance = field(pan, QStringLiteral("txtAcconto"), Qt::AlignRight);
    advance->setFixedWidth(100);
    head->addWidget(advance);
    layout->addLayout(head);

    for (const char *text : {"In questo ambiente è possibile registrare i servizi e le consumazioni addebitate al Cliente "
                             "da importare nella ricevuta.",
                             "Nell'ambiente della ricevuta, tutte le voci del conto saranno importate unitamente ai dati "
                             "personali del Cliente."})
        layout->addWidget(new QLabel(QString::fromUtf8(text), pan));

    auto *lines = new QHBoxLayout;
    lines->setSpacing(16);
    lines->addWidget(accountColumn(pan, 1), 1);
    lines->addWidget(accountColumn(pan, 16), 1);
    layout->addLayout(lines);

    auto *foot = new QHBoxLayout;
    auto *clearing = new QLabel(QStringLiteral("Emessa la ricevuta, è possibile cancellare il presente conto per "
                                               "preparare l'ambiente a registrare servizi e consumazioni\n"
                                               "per una nuova permanenza del Cliente presso la propria struttura ricettiva."),
                                pan);
    foot->addWidget(clearing, 1);
    QPushButton *cancella = Controls::button(pan, QStringLiteral("btnCancellaConto"), QStringLiteral("CANCELLA CONTO"), 9);
    cancella->setProperty(CommandHints::HintProperty, QStringLiteral("Cancella tutte le voci del conto."));
    foot->addWidget(cancella);
    struct Command
    {
        const char *name;
        const char *label;
        QColor color;
        const char *hint;
    };
    for (const Command &c : {Command{"cmdStampaConto", "Stampa conto", kGreen, "Stampa il conto del Cliente."},
                             Command{"cmdExpConto", "Excel", kGreen,
                                     "Esporta il conto del Cliente in un file di Microsoft Excel."}}) {
        // The print and spreadsheet commands of the account, as green 30-pixel caption commands.
        foot->addWidget(Controls::captionCommand(pan, QString::fromLatin1(c.name), QString::fromUtf8(c.label), c.color,
                                                 QString::fromUtf8(c.hint), 30));
    }
    QPushButton *chiudi = Controls::button(pan, QStringLiteral("btnChiudiConto"), QStringLiteral("Chiudi"), 9);
    chiudi->setProperty(CommandHints::HintProperty, QStringLiteral("Chiudi la schermata del conto del Cliente."));
    foot->addWidget(chiudi);
    layout->addLayout(foot);
    layout->addStretch();
    for (QPushButton *b : {cancella, chiudi})
        b->setMinimumHeight(30);
    // Built hidden. It shares the card's grid cell, and being added after the card it would
    // otherwise cover the card from the start.
    pan->hide();
    return pan;
}

QWidget *Builder::totalBar()
{
    auto *pan = new QFrame(screen);
    pan->setObjectName(QStringLiteral("panCalcola"));
    auto *row = new QHBoxLayout(pan);
    row->setContentsMargins(0, 0, 0, 0);
    QPushButton *calcola = Controls::button(pan, QStringLiteral("btnCalcola"), QStringLiteral("CALCOLA TOTALE  >>"), 9);
    calcola->setProperty(CommandHints::HintProperty, QStringLiteral("Calcola il totale del conto allo stato attuale."));
    // A click leaves the focus in the amount being typed, so the total sees
    // it as typed: a typo is pointed out rather than first made 0,00.
    calcola->setFocusPolicy(Qt::TabFocus);
    // The total starts as "---", the same text loadCard puts there for a card it has just shown.
    QLabel *totale = Controls::styledCaption(pan, QStringLiteral("txtTotale"), QStringLiteral("---"), 0, true);
    totale->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totale->setFrameShape(QFrame::StyledPanel);
    totale->setMinimumWidth(120);
    calcola->setMinimumHeight(26);
    totale->setMinimumHeight(26);
    row->addWidget(calcola);
    row->addWidget(totale);
    // Hidden at first, like the account panel.
    pan->hide();
    return pan;
}

} // namespace

namespace ClientiControls {

const QStringList &cardOrder()
{
    // Built once on first call and kept for the run. Section by section and column by column, each
    // row's field comes before its province field: the list opens with txtCognome, txtNome, and
    // txtProvNasc follows txtComuneNasc.
    static const QStringList order = [] {
        QStringList names;
        for (const QList<Section> &column : cardColumns()) {
            for (const Section &s : column) {
                for (const Row &row : s.rows) {
                    names.append(QString::fromLatin1(row.field));
                    if (row.province)
                        names.append(QString::fromLatin1(row.province));
                }
            }
        }
        return names;
    }();
    return order;
}

const QList<PickMarks> &pickMarks()
{
    // Each pick-list field with the arrow marks shown while it has the focus. These names must
    // match the marks given in cardColumns(). txtProvNasc shows the same mark as txtComuneNasc,
    // and txtLuogoRil has one mark for each of its two buttons.
    static const QList<PickMarks> marks = {
        {"txtTipo", {QStringLiteral("freTipo")}},
        {"txtComuneNasc", {QStringLiteral("freComuneNasc")}},
        {"txtProvNasc", {QStringLiteral("freComuneNasc")}},
        {"txtStatoNasc", {QStringLiteral("freStatoNasc")}},
        {"txtCittadinanza", {QStringLiteral("freCittadinanza")}},
        {"txtTipoDoc", {QStringLiteral("freTipoDoc")}},
        {"txtLuogoRil", {QStringLiteral("freComuneLuogoRil"), QStringLiteral("freStatoLuogoRil")}},
    };
    return marks;
}

void build(QWidget *screen)
{
    Builder b{screen};

    // The hidden labels that travel with the card: the codes the pick lists
    // set and the attached files.
    const RecordLayout &layout = CustomerLayout::layout();
    // Only HiddenCode and Attachment fields get labels here. Every visible control comes from the
    // tables below.
    for (const Field &f : layout.fields()) {
        if (f.kind != FieldKind::HiddenCode && f.kind != FieldKind::Attachment)
            continue;
        Controls::hiddenLabel(screen, f.control);
    }

    // panInfo is the status text; it opens with the line for a new, unsaved card.
    QLabel *info = Controls::caption(screen, QStringLiteral("panInfo"), QStringLiteral("Pronto per salvare una nuova scheda..."));
    info->setFrameShape(QFrame::StyledPanel);
    info->setMinimumHeight(26);

    // The account panel takes the place of the card's sections while open.
    auto *body = new QGridLayout;
    body->setContentsMargins(0, 0, 0, 0);
    // Card and account sit in the same cell (0,0). The account is added later, which is why it is
    // built hidden.
    body->addWidget(b.card(), 0, 0);
    body->addWidget(b.account(), 0, 0);

    auto *status = new QHBoxLayout;
    status->addWidget(info, 1);
    status->addWidget(b.totalBar());

    auto *main = new QVBoxLayout(screen);
    main->setContentsMargins(8, 6, 8, 4);
    main->setSpacing(6);
    // From top to bottom: the command bar, the body (which takes all the spare height) and the
    // status line.
    main->addWidget(b.commandBar());
    main->addLayout(body, 1);
    main->addLayout(status);

    // The fields filled by pick lists say how.
    for (const PickMarks &m : pickMarks()) {
        // Fields missing from the screen are skipped. txtLuogoRil, with two buttons, gets the
        // plural hint.
        if (auto *w = screen->findChild<QWidget *>(QString::fromLatin1(m.field)))
            w->setProperty(CommandHints::HintProperty, qstrcmp(m.field, "txtLuogoRil") == 0
                                       ? QStringLiteral("Servirsi dei pulsanti a lato per compilare il campo.")
                                       : kPickHint);
    }
}

} // namespace ClientiControls
