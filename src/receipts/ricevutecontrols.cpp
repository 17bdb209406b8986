/*
 * Builds the receipt screen's widgets and sets its keyboard order. build places a command bar, a
 * left column with the number, stay and issuer panels, a right column with the customer, three
 * stacked pages of receipt lines and the totals, and an info line at the bottom. Every control
 * gets an object name, and edit fields take their limits from the receipt layout by that name.
 * wireKeys works on a ScreenMap of these controls, so it needs build to have run first; it chains
 * Enter and Tab and sets the empty-field defaults.
 */
#include "receipts/ricevutecontrols.h"

#include "base/commandhints.h"
#include "base/controls.h"
#include "base/picture.h"
#include "base/theme.h"
#include "editor/screenmap.h"
#include "storage/receiptlayout.h"
#include "text/fieldbehaviour.h"
#include "text/texthelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

using Controls::caption;
using Controls::framed;

// Builder holds the screen that the panels are parented to. Each method returns one panel, and
// build() places the panels in its own order.
struct Builder
{
    QWidget *screen;

    // An edit field limited to its receipt field's capacity.
    QLineEdit *edit(QWidget *parent, const QString &name, Qt::Alignment align = Qt::AlignLeft)
    {
        // The name selects the receipt field whose capacity limits the edit's text.
        return Controls::fieldEdit(parent, ReceiptLayout::layout(), name, align);
    }

    // An editable drop-down list of province codes.
    QComboBox *province(QWidget *parent, const QString &name)
    {
        // Fixed at 62 pixels, since the entries are two-letter codes.
        QComboBox *list = Controls::codeList(parent, name, RicevuteControls::provinces(), 2);
        list->setFixedWidth(62);
        return list;
    }

    QWidget *commandBar();
    QWidget *numberAndStay();
    QWidget *issuer();
    QWidget *customer();
    QWidget *lines();
    QWidget *linePage(int page);
    QWidget *totals();
};

QWidget *Builder::commandBar()
{
    // Each entry gives the object name, the caption, the colour and the hint shown for the
    // command.
    const QList<Controls::BarCommand> commands = {
        {"cmdNuovo", "Nuovo", Theme::title, "Predispone la schermata per l'emissione di una nuova ricevuta."},
        {"cmdSalva", "Salva", Theme::title, "Salva o aggiorna la ricevuta corrente."},
        {"cmdTrova", "Trova", Theme::title, "Trova una ricevuta in archivio."},
        {"cmdSospese", "Sospese", Theme::title, "Visualizza il riepilogo delle ricevute non saldate."},
        {"cmdImporta", "↘ Importa", Theme::secondary,
         "Importa dall'archivio dei Clienti i dati anagrafici unitamente ai servizi e alle consumazioni del conto."},
        {"cmdAnteprima", "Anteprima", Theme::print, "Visualizza l'anteprima di stampa della ricevuta corrente."},
        {"cmdStampa", "Stampa", Theme::print, "Stampa la ricevuta corrente."},
        {"cmdPDF", "PDF", Theme::exit, "Esporta la ricevuta corrente in formato PDF."},
        {"cmdPrimo", "|◀", Theme::title, "Visualizza la prima ricevuta in archivio."},
        {"cmdIndietro", "◀", Theme::title, "Visualizza la ricevuta precedente in archivio."},
        {"cmdAvanti", "▶", Theme::title, "Visualizza la ricevuta successiva in archivio."},
        {"cmdUltimo", "▶|", Theme::title, "Visualizza l'ultima ricevuta in archivio."},
        {"cmdNumerazione", "N. iniziale", Theme::secondary, "Imposta il numero iniziale per la numerazione delle ricevute."},
        {"cmdEsporta", "Excel", Theme::print, "Esporta le ricevute in archivio in un file di Microsoft Excel."},
        {"cmdRiepMensile", "M", Theme::title, "Visualizza il riepilogo mensile delle ricevute emesse."},
        {"cmdRiepTrimestrale", "T", Theme::title, "Visualizza il riepilogo trimestrale delle ricevute emesse."},
        {"cmdRiepAnnuale", "A", Theme::title, "Visualizza il riepilogo annuale delle ricevute emesse."},
        {"cmdGuida", "?", Theme::title, "Visualizza la guida in linea."},
        {"cmdEsci", "Esci", Theme::exit, "Esci da questa schermata di lavoro."},
    };
    // Each picture as wide as its caption: the whole bar fits a screen 1280
    // pixels wide.
    return Controls::commandBar(screen, commands, [](QHBoxLayout *row, QStringView name) {
        // The callback runs once per command with the row being built. These names get 12 pixels
        // of spacing, and cmdGuida gets a stretch that takes up the bar's spare width.
        if (name == u"cmdSalva" || name == u"cmdSospese" || name == u"cmdImporta" || name == u"cmdPDF"
            || name == u"cmdUltimo" || name == u"cmdEsporta" || name == u"cmdRiepAnnuale")
            row->addSpacing(12);
        if (name == u"cmdGuida")
            row->addStretch();
    });
}

QWidget *Builder::numberAndStay()
{
    // The number and the date sit on top in a large bold font, the archive position sits at the
    // right across two rows, and the room and stay dates sit beneath.
    auto *pan = Controls::panel(screen, QStringLiteral("panNumRicevuta"));
    auto *grid = new QGridLayout(pan);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setVerticalSpacing(2);

    QFont big(QStringLiteral("Verdana"));
    big.setPointSize(12);
    big.setBold(true);
    auto *titNumRic = caption(pan, QStringLiteral("titNumRic"), QStringLiteral("Ricevuta n."), Qt::AlignCenter);
    titNumRic->setFont(big);
    QLineEdit *numRic = edit(pan, QStringLiteral("txtNumRic"), Qt::AlignHCenter);
    numRic->setFont(big);
    QLineEdit *data = edit(pan, QStringLiteral("txtData"), Qt::AlignHCenter);

    // lblPosizione starts empty and spans rows 0 and 1 of column 3.
    QLabel *posizione = caption(pan, QStringLiteral("lblPosizione"), QString(), Qt::AlignCenter);
    QFont bold = posizione->font();
    bold.setBold(true);
    bold.setPointSize(11);
    posizione->setFont(bold);
    posizione->setMinimumWidth(60);
    posizione->setFrameShape(QFrame::StyledPanel);
    posizione->setToolTip(QStringLiteral("Posizione della ricevuta in archivio"));

    grid->addWidget(titNumRic, 0, 0);
    grid->addWidget(caption(pan, QStringLiteral("titData"), QStringLiteral("Data emissione:"), Qt::AlignCenter), 0, 1, 1, 2);
    grid->addWidget(framed(numRic, pan), 1, 0);
    grid->addWidget(framed(data, pan), 1, 1);
    // The three "•" badges share one hint: each enters the current date into the date field beside
    // it.
    grid->addWidget(Controls::badgeCommand(pan, QStringLiteral("impOggi"), QStringLiteral("•"), Theme::print, QStringLiteral("Inserisci la data corrente.")), 1, 2);
    grid->addWidget(posizione, 0, 3, 2, 1);

    // A nested grid, so the stay row keeps its own column widths apart from the number row; it
    // spans the four columns of row 2.
    auto *stay = new QGridLayout;
    stay->setVerticalSpacing(0);
    stay->addWidget(caption(pan, QStringLiteral("titCamera"), QStringLiteral("Camera n.")), 0, 0);
    stay->addWidget(framed(edit(pan, QStringLiteral("txtCamera")), pan), 1, 0);
    stay->addWidget(caption(pan, QStringLiteral("titArrivo"), QStringLiteral("Data arrivo:")), 0, 1, 1, 2);
    stay->addWidget(framed(edit(pan, QStringLiteral("txtArrivo"), Qt::AlignHCenter), pan), 1, 1);
    stay->addWidget(Controls::badgeCommand(pan, QStringLiteral("impArrivo"), QStringLiteral("•"), Theme::print, QStringLiteral("Inserisci la data corrente.")), 1, 2);
    stay->addWidget(caption(pan, QStringLiteral("titPartenza"), QStringLiteral("Data partenza:")), 0, 3, 1, 2);
    stay->addWidget(framed(edit(pan, QStringLiteral("txtPartenza"), Qt::AlignHCenter), pan), 1, 3);
    stay->addWidget(Controls::badgeCommand(pan, QStringLiteral("impPartenza"), QStringLiteral("•"), Theme::print, QStringLiteral("Inserisci la data corrente.")), 1, 4);
    grid->addLayout(stay, 2, 0, 1, 4);
    return pan;
}

QWidget *Builder::issuer()
{
    auto *pan = Controls::panel(screen, QStringLiteral("panDitta"));
    auto *grid = new QGridLayout(pan);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setVerticalSpacing(0);
    int row = 0;
    // line() names its caption "tit" plus the field name without its three-letter prefix, so
    // "txtViaDitta" gives "titViaDitta". The edit spans two columns unless a trailing control
    // takes column 2. row grows with each call, so rows follow the order of the calls.
    auto line = [&](const char *name, const char *label, QWidget *trailing = nullptr) {
        const QString field = QString::fromLatin1(name);
        grid->addWidget(caption(pan, QStringLiteral("tit") + field.mid(3), QString::fromUtf8(label)), row, 0);
        grid->addWidget(framed(edit(pan, field), pan), row, 1, 1, trailing ? 1 : 2);
        if (trailing)
            grid->addWidget(trailing, row, 2);
        ++row;
    };
    line("txtDitta", "Ditta emittente:");
    line("txtViaDitta", "Via e numero civico:");

    // The CAP row is built by hand because it holds two fields: a postcode edit fixed at 90 pixels
    // and the province list, pushed apart by a stretch.
    auto *place = new QHBoxLayout;
    place->setSpacing(4);
    QLineEdit *capDitta = edit(pan, QStringLiteral("txtCapDitta"), Qt::AlignHCenter);
    capDitta->setFixedWidth(90);
    place->addWidget(framed(capDitta, pan));
    place->addStretch();
    place->addWidget(caption(pan, QStringLiteral("titProvDitta"), QStringLiteral("Prov.")));
    place->addWidget(framed(province(pan, QStringLiteral("txtProvDitta")), pan));
    grid->addWidget(caption(pan, QStringLiteral("titCapDitta"), QStringLiteral("CAP:")), row, 0);
    grid->addLayout(place, row, 1, 1, 2);
    ++row;
    // The town comes after the CAP row, so the rows run name, street, CAP and province, town.
    line("txtCittaDitta", "Città:");

    line("txtIvaDitta", "Partita IVA:", Controls::badgeCommand(pan, QStringLiteral("btnIvaDitta"), QStringLiteral("✓"), Theme::title, QStringLiteral("Controlla il numero di partita IVA.")));
    line("txtCodFiscDitta", "Codice fiscale:", Controls::badgeCommand(pan, QStringLiteral("btnCodFiscDitta"), QStringLiteral("✓"), Theme::title, QStringLiteral("Controlla il codice fiscale.")));
    line("txtLibero01", "Campo libero 1:");
    line("txtLibero02", "Campo libero 2:");

    // The stretch pushes both buttons to the right; the row spans all three columns.
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Controls::command(pan, QStringLiteral("btnLogo"), Pictures::caption(QStringLiteral("Logo"), Theme::title, Qt::white, 54, 26, 9, true),
                               QStringLiteral("Carica il logo della Ditta emittente.")));
    buttons->addWidget(Controls::command(pan, QStringLiteral("btnCancDitta"), Pictures::caption(QStringLiteral("Cancella"), Theme::exit, Qt::white, 70, 26, 9, true),
                               QStringLiteral("Cancella i dati della Ditta emittente.")));
    grid->addLayout(buttons, row, 0, 1, 3);
    // Only column 1, the edits, takes the spare width.
    grid->setColumnStretch(1, 1);
    return pan;
}

QWidget *Builder::customer()
{
    auto *pan = Controls::panel(screen, QStringLiteral("panCliente"));
    auto *grid = new QGridLayout(pan);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setVerticalSpacing(0);

    // Four rows, each a horizontal layout spanning all four grid columns: name, address, tax
    // codes, note.
    auto *name = new QHBoxLayout;
    name->addWidget(caption(pan, QStringLiteral("titCliente"), QStringLiteral("Cognome e nome o ragione sociale Cliente:")));
    QLineEdit *cliente = edit(pan, QStringLiteral("txtCliente"));
    QFont bold = cliente->font();
    bold.setBold(true);
    cliente->setFont(bold);
    // Stretch 1 lets the name edit take the row's spare width.
    name->addWidget(framed(cliente, pan), 1);
    name->addWidget(Controls::badgeCommand(pan, QStringLiteral("impCliente"), QStringLiteral("↘"), Theme::secondary, QStringLiteral("Importa i dati anagrafici dall'archivio dei Clienti.")));
    grid->addLayout(name, 0, 0, 1, 4);

    auto *address = new QHBoxLayout;
    address->setSpacing(4);
    address->addWidget(caption(pan, QStringLiteral("titViaCliente"), QStringLiteral("Via e numero civico:")));
    // Stretch factors 6, 2 and 5 share the address row's spare width among street, postcode and
    // town.
    address->addWidget(framed(edit(pan, QStringLiteral("txtViaCliente")), pan), 6);
    address->addWidget(caption(pan, QStringLiteral("titCapCliente"), QStringLiteral("CAP:")));
    QLineEdit *capCliente = edit(pan, QStringLiteral("txtCapCliente"), Qt::AlignHCenter);
    capCliente->setMinimumWidth(64);
    address->addWidget(framed(capCliente, pan), 2);
    address->addWidget(caption(pan, QStringLiteral("titCittaCliente"), QStringLiteral("Città:")));
    address->addWidget(framed(edit(pan, QStringLiteral("txtCittaCliente")), pan), 5);
    address->addWidget(caption(pan, QStringLiteral("titProvCliente"), QStringLiteral("Prov.")));
    address->addWidget(framed(province(pan, QStringLiteral("txtProvCliente")), pan));
    grid->addLayout(address, 1, 0, 1, 4);

    auto *codes = new QHBoxLayout;
    codes->setSpacing(4);
    codes->addWidget(caption(pan, QStringLiteral("titIvaCliente"), QStringLiteral("Partita IVA:")));
    codes->addWidget(framed(edit(pan, QStringLiteral("txtIvaCliente")), pan), 1);
    codes->addWidget(Controls::badgeCommand(pan, QStringLiteral("btnIvaCliente"), QStringLiteral("✓"), Theme::title, QStringLiteral("Controlla il numero di partita IVA.")));
    codes->addSpacing(16);
    codes->addWidget(caption(pan, QStringLiteral("titCodFiscCliente"), QStringLiteral("Codice fiscale:")));
    codes->addWidget(framed(edit(pan, QStringLiteral("txtCodFiscCliente")), pan), 1);
    codes->addWidget(Controls::badgeCommand(pan, QStringLiteral("btnCodFiscCliente"), QStringLiteral("✓"), Theme::title, QStringLiteral("Controlla il codice fiscale.")));
    grid->addLayout(codes, 2, 0, 1, 4);

    auto *note = new QHBoxLayout;
    note->addWidget(caption(pan, QStringLiteral("titNote"), QStringLiteral("Note:")));
    note->addWidget(framed(edit(pan, QStringLiteral("txtNote")), pan), 1);
    grid->addLayout(note, 3, 0, 1, 4);
    return pan;
}

QWidget *Builder::linePage(int page)
{
    // Built without a parent; QStackedWidget::addWidget in lines() gives the page to the stack.
    auto *grp = Controls::panel(nullptr, lineName(u"grpPage", page));
    auto *grid = new QGridLayout(grp);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setVerticalSpacing(4);
    grid->setHorizontalSpacing(4);
    // Two columns of five lines: number, description, amount, import.
    for (int column = 0; column < 2; ++column) {
        const int base = column * 5;
        grid->addWidget(caption(grp, QStringLiteral("titDescrizione%1").arg(column + 1), QStringLiteral("Descrizione:")), 0, base + 1);
        grid->addWidget(caption(grp, QStringLiteral("titImporto%1").arg(column + 1), QStringLiteral("Importo:"), Qt::AlignRight | Qt::AlignVCenter), 0, base + 2);
        for (int row = 0; row < 5; ++row) {
            // For example, page 2, column 1, row 2 gives 10 + 5 + 2 + 1 = 18, so page p holds
            // lines (p − 1) × 10 + 1 to p × 10, the left half first.
            const int line = (page - 1) * 10 + column * 5 + row + 1;
            grid->addWidget(caption(grp, lineName(u"titRigo", line), QStringLiteral("%1.").arg(line), Qt::AlignRight | Qt::AlignVCenter),
                            row + 1, base);
            grid->addWidget(framed(edit(grp, lineName(u"txtDesc", line)), grp), row + 1, base + 1);
            QLineEdit *amount = edit(grp, lineName(u"txtPrezzo", line), Qt::AlignRight);
            amount->setFixedWidth(96);
            grid->addWidget(framed(amount, grp), row + 1, base + 2);
            grid->addWidget(Controls::badgeCommand(grp, lineName(u"impMag", line), QStringLiteral("↙"), Theme::secondary,
                                  QStringLiteral("Importa i dati dal tariffario dei prodotti e servizi.")),
                            row + 1, base + 3);
        }
        grid->setColumnStretch(base + 1, 1);
        if (column == 0)
            grid->setColumnMinimumWidth(4, 18);
    }
    // The page arrows.
    auto *arrows = new QVBoxLayout;
    arrows->addStretch();
    const QString next = QStringLiteral("Visualizza i prodotti e servizi successivi.");
    const QString previous = QStringLiteral("Visualizza i prodotti e servizi precedenti.");
    // Pages 1, 2 and 3 give the letters A, B and C, the suffix of the arrow names.
    const QString letter = QString(QChar(u'A' + page - 1));
    // Page 1 has no up arrow and page 3 no down arrow; page 2 has both.
    if (page > 1)
        arrows->addWidget(Controls::command(grp, QStringLiteral("imgIndietro_") + letter,
                                  Pictures::caption(QStringLiteral("▲"), Theme::title, Qt::white, 30, 40, 12, true), previous));
    if (page < 3)
        arrows->addWidget(Controls::command(grp, QStringLiteral("imgAvanti_") + letter,
                                  Pictures::caption(QStringLiteral("▼"), Theme::title, Qt::white, 30, 40, 12, true), next));
    arrows->addStretch();
    // The arrows span rows 0 to 5, the header and the five line rows.
    grid->addLayout(arrows, 0, 10, 6, 1);
    return grp;
}

QWidget *Builder::lines()
{
    // Three pages of ten lines each. The stack shows one page at a time, starting with the first
    // page added.
    auto *stack = new QStackedWidget(screen);
    stack->setObjectName(QStringLiteral("stkPagine"));
    // A Maximum vertical policy keeps the stack from growing taller than its size hint.
    stack->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    for (int page = 1; page <= 3; ++page)
        stack->addWidget(linePage(page));
    return stack;
}

QWidget *Builder::totals()
{
    auto *pan = Controls::panel(screen, QStringLiteral("panTotali"));
    auto *grid = new QGridLayout(pan);
    grid->setContentsMargins(8, 4, 8, 4);
    grid->setVerticalSpacing(2);

    // Advances and tax start at "0,00" and days at "0", with a comma as the decimal separator, as
    // the amounts are shown.
    QLineEdit *acconti = edit(pan, QStringLiteral("txtAcconti"), Qt::AlignRight);
    acconti->setText(QStringLiteral("0,00"));
    QLineEdit *tassa = edit(pan, QStringLiteral("txtTassa"), Qt::AlignRight);
    tassa->setText(QStringLiteral("0,00"));
    QLineEdit *giorni = edit(pan, QStringLiteral("txtGiorni"), Qt::AlignHCenter);
    giorni->setText(QStringLiteral("0"));
    giorni->setFixedWidth(52);

    grid->addWidget(caption(pan, QStringLiteral("titAcconti"), QStringLiteral("Acconti:"), Qt::AlignRight | Qt::AlignVCenter), 0, 0);
    grid->addWidget(framed(acconti, pan), 0, 1);
    grid->addWidget(caption(pan, QStringLiteral("titTassa"), QStringLiteral("Tassa soggiorno:"), Qt::AlignRight | Qt::AlignVCenter), 0, 2);
    grid->addWidget(framed(tassa, pan), 0, 3);
    grid->addWidget(caption(pan, QStringLiteral("titGiorni"), QStringLiteral("Giorni:"), Qt::AlignRight | Qt::AlignVCenter), 0, 4);
    grid->addWidget(framed(giorni, pan), 0, 5, Qt::AlignLeft);

    QFont bold = pan->font();
    bold.setBold(true);
    bold.setPointSize(11);
    // total() places a caption and a framed bold label in row 1. The value is a label, not an
    // edit, so it cannot be typed into. The caption is returned, which lets the TOTALE caption be
    // made bold as well.
    auto total = [&](const char *name, const char *label, int column) {
        const QString field = QString::fromLatin1(name);
        auto *cap = caption(pan, QStringLiteral("tit") + field.mid(3), QString::fromUtf8(label), Qt::AlignRight | Qt::AlignVCenter);
        QLabel *value = caption(pan, field, QString(), Qt::AlignRight | Qt::AlignVCenter);
        value->setFont(bold);
        value->setFrameShape(QFrame::StyledPanel);
        value->setMinimumWidth(110);
        value->setMinimumHeight(26);
        grid->addWidget(cap, 1, column);
        grid->addWidget(value, 1, column + 1);
        return cap;
    };
    total("txtTotCorrispettivi", "Tot. corrispettivi:", 0);
    total("txtTotTassa", "Tot. tassa:", 2);
    total("txtTotale", "TOTALE:", 4)->setFont(bold);

    QPushButton *calcola = Controls::button(pan, QStringLiteral("cmdCalcola"), QStringLiteral("<< CALCOLA >>"));
    calcola->setProperty(CommandHints::HintProperty, QStringLiteral("Calcola gli importi totali."));
    calcola->setFont(bold);
    calcola->setMinimumHeight(30);
    // A click leaves the focus in the field being typed, so the calculation
    // sees its text as typed (a typo is reported, not first made 0,00).
    calcola->setFocusPolicy(Qt::TabFocus);
    auto *saldata = new QCheckBox(QStringLiteral("Saldata"), pan);
    saldata->setObjectName(QStringLiteral("chkSaldata"));
    saldata->setFont(bold);
    // Saldata sits in column 6 above the Calcola button.
    grid->addWidget(saldata, 0, 6, Qt::AlignCenter);
    grid->addWidget(calcola, 1, 6);
    // Only columns 1, 3 and 5 stretch; the caption columns keep their width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(5, 1);
    return pan;
}

} // namespace

namespace RicevuteControls {

const QStringList &provinces()
{
    // One string of two-letter codes in alphabetical order, split on single spaces. Each literal
    // ends with a space before the next one, so no entry comes out empty. The list is built once.
    static const QStringList list = QStringLiteral(
        "AG AL AN AO AP AQ AR AT AV BA BG BI BL BN BO BR BS BT BZ CA CB CE CH CI CL CN CO CR CS CT CZ EE EN FC FE FG FI FM "
        "FO FR GE GO GR IM IS KR LC LE LI LO LT LU MB MC MD ME MI MN MO MS MT NA NO NU OG OR OT PA PC PD PE PG PI PN PO PR "
        "PT PU PV PZ RA RC RE RG RI RM RN RO SA SI SO SP SR SS SV TA TE TN TO TP TR TS TV UD VA VB VC VE VI VR VT VV")
                                        .split(QLatin1Char(' '));
    return list;
}

void build(QWidget *screen)
{
    // b holds only the screen pointer; every panel it builds is parented to that screen.
    Builder b{screen};

    // The hidden state labels.
    for (const char *name : {"lblFile", "lblAnno", "lblInizio", "lblSolare"})
        Controls::hiddenLabel(screen, QString::fromLatin1(name));

    // panInfo starts with the "ready for a new receipt" message.
    QLabel *info = caption(screen, QStringLiteral("panInfo"), QStringLiteral("Pronto per archiviare una nuova ricevuta..."));
    info->setFrameShape(QFrame::StyledPanel);
    info->setMinimumHeight(22);

    auto *left = new QVBoxLayout;
    left->setSpacing(6);
    left->addWidget(b.numberAndStay());
    left->addWidget(b.issuer());
    left->addStretch();

    auto *right = new QVBoxLayout;
    right->setSpacing(6);
    right->addWidget(b.customer());
    right->addWidget(b.lines());
    right->addWidget(b.totals());
    right->addStretch();

    auto *body = new QHBoxLayout;
    body->setSpacing(8);
    // Stretch factors 34 and 66 give the left column about a third of the body's width.
    body->addLayout(left, 34);
    body->addLayout(right, 66);

    // Created with screen as its parent, so it becomes the screen's layout and takes in the nested
    // layouts.
    auto *layout = new QVBoxLayout(screen);
    layout->setContentsMargins(8, 6, 8, 4);
    layout->setSpacing(6);
    layout->addWidget(b.commandBar());
    layout->addLayout(body, 1);
    layout->addWidget(info);
}

void wireKeys(ScreenMap &map)
{
    using namespace ReceiptLayout;
    // One order for Enter and Tab: the number and stay, the advances, tax
    // and days, the issuer and the customer blocks, then each line from its
    // description to its amount and on to the next line.
    QList<QWidget *> order;
    // The named fields come first, then map.lineOrder adds every receipt line, each with its
    // description before its amount.
    for (int field : {NumRic, Data, Camera, Arrivo, Partenza, Acconti, Tassa, Giorni, Ditta, ViaDitta, CapDitta,
                      CittaDitta, ProvDitta, IvaDitta, CodFiscDitta, Libero01, Libero02, Cliente, ViaCliente,
                      CapCliente, CittaCliente, ProvCliente, IvaCliente, CodFiscCliente, Note})
        order.append(map.control(field));
    order.append(map.lineOrder({u"Desc", u"Prezzo"}));
    Controls::chain(order, Controls::Wrap::Stay);
    // Enter in the notes goes back to the number; the last line of a page
    // goes on to the advances, the page stays.
    FieldBehaviour::of(map.control(Note))->setSuccessor(map.control(NumRic));
    for (int line = 10; line <= LineCount; line += 10)
        FieldBehaviour::of(map.lineControl(u"Prezzo", line))->setSuccessor(map.control(Acconti));

    // The advances and the tax per day are never left empty.
    map.setEmptyGives(Acconti, QStringLiteral("0,00"));
    map.setEmptyGives(Tassa, QStringLiteral("0,00"));
    // Leaving the customer's province upper-cases it once more.
    FieldBehaviour *provCliente = FieldBehaviour::of(map.control(ProvCliente));
    // This connection is made only for the customer's province; txtProvDitta does not get it.
    QObject::connect(provCliente, &FieldBehaviour::left, provCliente, &FieldBehaviour::upperCase);
}

} // namespace RicevuteControls
