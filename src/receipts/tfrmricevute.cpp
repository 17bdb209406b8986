/*
 * The receipt editor: a RecordEditor over ReceiptLayout whose screen is one receipt of a yearly
 * archive. The constructor builds the controls, maps them, wires keys, finds the page stack and
 * then connects the commands, in that order, because each step needs the one before it. The
 * receipt lines are spread over three stacked pages of ten lines each; showPage and reveal keep
 * the focus on the page that holds a line. calculate turns the prices, advances, tax per day and
 * days into the three totals through ReceiptCalc, and checkBeforeSave runs it before every save.
 * prepare loads the issuer block from ReceiptSettings and closing writes it back.
 */
#include "receipts/tfrmricevute.h"

#include "access/guidetopics.h"
#include "access/tfrmguida.h"
#include "base/commandhints.h"
#include "base/modal.h"
#include "base/picture.h"
#include "base/screens.h"
#include "editor/editormessages.h"
#include "editor/recordstore.h"
#include "receipts/receiptcalc.h"
#include "receipts/receiptsettings.h"
#include "receipts/ricevutecontrols.h"
#include "storage/receiptlayout.h"
#include "storage/recordfile.h"
#include "tables/checkdialog.h"
#include "text/dates.h"
#include "text/fieldbehaviour.h"
#include "text/texthelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

using namespace ReceiptLayout;

TfrmRicevute::TfrmRicevute(QWidget *parent)
    : RecordEditor(QStringLiteral("TfrmRicevute"), ReceiptLayout::layout(), parent)
{
    RicevuteControls::build(this);
    // mapControls and wireKeys need the controls that build has just created, so build must come
    // first.
    mapControls();
    RicevuteControls::wireKeys(map());
    // showPage and reveal use m_pages without a null check, so the built controls must include a
    // "stkPagine" stack.
    m_pages = findChild<QStackedWidget *>(QStringLiteral("stkPagine"));
    connectCommands();
    // While the editor is not yet visible, showPage switches the page but moves no focus.
    showPage(1);
}

QLabel *TfrmRicevute::label(const char *name) const
{
    return findChild<QLabel *>(QString::fromLatin1(name));
}

QString TfrmRicevute::recordFilePath() const
{
    // The archive path is the trimmed text of the lblFile label, so whatever sets that label
    // chooses the archive that is read and written.
    return Text::trim(label("lblFile")->text());
}

void TfrmRicevute::connectCommands()
{
    auto onClick = [this](const QString &name, const std::function<void()> &action) { onCommand(name, action); };
    // on only turns the Latin-1 name into a QString, so every command is registered with onCommand
    // under its object name.
    auto on = [&](const char *name, auto &&action) { onClick(QString::fromLatin1(name), action); };

    on("cmdNuovo", [this] { newRecord(); });
    on("cmdSalva", [this] { save(); });
    on("cmdTrova", [this] { openDialog("TfrmTrovaRicevute", QStringLiteral("ricevute")); });
    on("cmdSospese", [this] { openDialog("TfrmSospese"); });
    // The same customer search is opened with "ric_conto" here and with "ric_anagrafica" below.
    // The token lets the dialog tell the two callers apart.
    on("cmdImporta", [this] { openDialog("TfrmTrovaClienti", QStringLiteral("ric_conto")); });
    on("impCliente", [this] { openDialog("TfrmTrovaClienti", QStringLiteral("ric_anagrafica")); });
    on("cmdAnteprima", [this] { openDialog("TfrmAnteprimaRicevuta"); });
    on("cmdStampa", [this] { openDialog("TfrmStampaRicevuta"); });
    on("cmdPDF", [this] { openDialog("TfrmPDF_Ricevuta"); });
    on("cmdPrimo", [this] { first(); });
    on("cmdIndietro", [this] { previous(); });
    on("cmdAvanti", [this] { next(); });
    on("cmdUltimo", [this] { last(); });
    on("cmdNumerazione", [this] { openNumbering(); });
    on("cmdEsporta", [this] { openDialog("TfrmExpRicevute"); });
    on("cmdRiepMensile", [this] { openSummary("TfrmRiepMensile"); });
    on("cmdRiepTrimestrale", [this] { openSummary("TfrmRiepTrimestrale"); });
    on("cmdRiepAnnuale", [this] { openDialog("TfrmRiepAnnuale"); });
    on("cmdGuida", [this] { TfrmGuida::open(this, GuideTopics::receipts()); });
    on("cmdEsci", [this] { close(); });
    on("cmdCalcola", [this] { calculate(); });
    on("btnLogo", [this] { openDialog("TfrmLogo"); });
    on("btnCancDitta", [this] {
        // The loop relies on the issuer fields being consecutive in the layout from Ditta through
        // Libero02. Each cleared field is marked edited, just as putToday marks the field it
        // fills.
        for (int field = Ditta; field <= Libero02; ++field) {
            map().setText(field, QString());
            markEdited(field);
        }
        map().control(Ditta)->setFocus(Qt::OtherFocusReason);
    });
    // The checks receive the block's trimmed text; the tax-code buttons send
    // a tax code of digits only (a company's) to the VAT number check.
    on("btnIvaDitta", [this] { CheckDialogs::open(QStringLiteral("TfrmPartitaIva"), this, Text::trim(map().text(IvaDitta))); });
    on("btnIvaCliente", [this] { CheckDialogs::open(QStringLiteral("TfrmPartitaIva"), this, Text::trim(map().text(IvaCliente))); });
    on("btnCodFiscDitta", [this] { CheckDialogs::openTaxCode(this, Text::trim(map().text(CodFiscDitta))); });
    on("btnCodFiscCliente", [this] { CheckDialogs::openTaxCode(this, Text::trim(map().text(CodFiscCliente))); });
    on("impOggi", [this] { putToday(Data); });
    on("impArrivo", [this] { putToday(Arrivo); });
    on("impPartenza", [this] { putToday(Partenza); });
    on("imgAvanti_A", [this] { showPage(2); });
    on("imgIndietro_B", [this] { showPage(1); });
    on("imgAvanti_B", [this] { showPage(3); });
    on("imgIndietro_C", [this] { showPage(2); });
    // Each line's impMag button opens the services search with the token "ric_" followed by
    // lineName(u"", line), so the dialog receives the line it was opened from.
    for (int line = 1; line <= LineCount; ++line) {
        const QString n = lineName(u"", line);
        onClick(lineName(u"impMag", line), [this, n] { openDialog("TfrmTrovaServizi", QStringLiteral("ric_") + n); });
    }

    // Typing in an input of the calculation empties the totals it affects.
    for (int line = 1; line <= LineCount; ++line)
        connect(FieldBehaviour::of(map().lineControl(u"Prezzo", line)), &FieldBehaviour::keyPressed, this,
                [this] { blankTotals(Prezzo01); });
    for (int input : {int(Acconti), int(Tassa), int(Giorni)})
        connect(FieldBehaviour::of(map().control(input)), &FieldBehaviour::keyPressed, this, [this, input] { blankTotals(input); });

    // The hints of the commands in the status line, emptied over the
    // background and the panels.
    QLabel *info = label("panInfo");
    // The hints appear in panInfo. Every panel named pan* or grp* is added as background so the
    // status line empties over it; panInfo itself is left out.
    auto *hints = new CommandHints(info);
    hints->addMarked(this);
    hints->addBackground(this);
    for (QWidget *w : findChildren<QWidget *>()) {
        if (w != info && (w->objectName().startsWith(u"pan") || w->objectName().startsWith(u"grp")))
            hints->addBackground(w);
    }
}

void TfrmRicevute::putToday(int field)
{
    // Marked edited like the issuer fields cleared by btnCancDitta.
    map().setText(field, Dates::todayText());
    markEdited(field);
}

void TfrmRicevute::blankTotals(int input)
{
    // Any field other than Acconti, Tassa or Giorni counts as a line price.
    const ReceiptCalc::Input which = input == Acconti ? ReceiptCalc::Input::Advances
                                     : input == Tassa ? ReceiptCalc::Input::TaxPerDay
                                     : input == Giorni ? ReceiptCalc::Input::Days
                                                       : ReceiptCalc::Input::Line;
    // ReceiptCalc decides which of the three totals an input affects, and only those totals are
    // emptied.
    const ReceiptCalc::Blanked blanked = ReceiptCalc::blankedBy(which);
    if (blanked.lines)
        map().setText(TotCorrispettivi, QString());
    if (blanked.tax)
        map().setText(TotTassa, QString());
    if (blanked.due)
        map().setText(Totale, QString());
}

void TfrmRicevute::showPage(int page)
{
    // Out-of-range pages are clamped: showPage(0) shows page 1 and showPage(7) shows page 3.
    page = qBound(1, page, 3);
    m_pages->setCurrentIndex(page - 1);
    // The first line of the page takes the focus.
    if (isVisible())
        map().lineControl(u"Desc", (page - 1) * 10 + 1)->setFocus(Qt::OtherFocusReason);
}

void TfrmRicevute::reveal(int field)
{
    // A line on another page brings its page forward first.
    const int line = layout().field(field).line;
    if (line > 0 && m_pages->currentIndex() != (line - 1) / 10)
        showPage((line - 1) / 10 + 1);
}

bool TfrmRicevute::calculate()
{
    ReceiptCalc::Inputs inputs;
    // Inputs go in as raw texts, so unreadable ones can be found before anything is computed.
    inputs.lines = map().lineTexts(u"Prezzo");
    inputs.advances = map().text(Acconti);
    inputs.taxPerDay = map().text(Tassa);
    inputs.days = map().text(Giorni);
    // A typo is never counted as zero: the user is sent back to it.
    if (const std::optional<ReceiptCalc::Unreadable> unreadable = ReceiptCalc::unreadableInput(inputs)) {
        static const int fields[] = {Prezzo01, Acconti, Tassa, Giorni};
        const int field = unreadable->input == ReceiptCalc::Input::Line ? Prezzo01 + unreadable->line - 1
                                                                        : fields[int(unreadable->input)];
        refuseUnreadable(field, QStringLiteral("calcolare i totali"));
        return false;
    }
    const ReceiptCalc::Totals totals = ReceiptCalc::calculate(inputs);
    // A total the receipt cannot hold is never cut to fit: the amounts are
    // sent back to the user and the totals stay as they were.
    const int capacity = layout().field(Totale).capacity;
    if (const std::optional<ReceiptCalc::Total> total = ReceiptCalc::overflowingTotal(totals, capacity)) {
        static const int fields[] = {TotCorrispettivi, TotTassa, Totale};
        // This array follows the order of ReceiptCalc::Total. An overflowing tax total sends the
        // user to Tassa; the others send the user to the first price.
        const int field = fields[int(*total)];
        refuse(field == TotTassa ? int(Tassa) : int(Prezzo01),
               QStringLiteral("Attenzione: il totale calcolato per il campo %1 supera le %2 cifre che la ricevuta può "
                              "contenere.\n\r\n\rControllare gli importi indicati: i totali non sono stati calcolati.")
                   .arg(fieldTitle(field))
                   .arg(capacity));
        return false;
    }
    // Acconti is written back only when the calculation returned a different text for it, and all
    // three totals are always overwritten.
    if (totals.advances != inputs.advances)
        map().setText(Acconti, totals.advances);
    map().setText(TotCorrispettivi, totals.lines);
    map().setText(TotTassa, totals.tax);
    map().setText(Totale, totals.due);
    return true;
}

QString TfrmRicevute::unreadableMessage(int field, const QString &purpose) const
{
    // The days field gets a message about a number of days. Every other field keeps the base
    // editor's message.
    if (field == Giorni)
        return EditorMessages::unreadableNumber(EditorMessages::inField(fieldTitle(field)), purpose,
                                                QStringLiteral("il numero dei giorni"));
    return RecordEditor::unreadableMessage(field, purpose);
}

void TfrmRicevute::clearForNew()
{
    // Everything but the issuer block and the tax per day.
    for (int field = 0; field < FieldCount; ++field) {
        // Saldata is a checkbox and is reset below through setChecked rather than by text.
        if ((field >= Ditta && field <= Libero02) || field == Tassa || field == Saldata)
            continue;
        map().setText(field, QString());
    }
    // The advances and days start as readable values, so calculate does not refuse a new receipt
    // for empty inputs.
    map().setText(Acconti, QStringLiteral("0,00"));
    map().setText(Giorni, QStringLiteral("0"));
    // The first page is set directly rather than through showPage, so the focus is not moved here
    // and ends on Cliente below.
    m_pages->setCurrentIndex(0);
    qobject_cast<QCheckBox *>(map().control(Saldata))->setChecked(false);
    // No province selected in the lists; the texts stay as they are.
    for (int field : {int(ProvDitta), int(ProvCliente)}) {
        // Setting index -1 on an editable combo also clears its edit text, so the text is read
        // first and put back.
        auto *combo = qobject_cast<QComboBox *>(map().control(field));
        const QString text = combo->currentText();
        combo->setCurrentIndex(-1);
        combo->setEditText(text);
    }
    // Position 0 marks a receipt not yet stored, and countsAsEdit reads it.
    setPosition(0);
    map().control(Cliente)->setFocus(Qt::OtherFocusReason);
}

bool TfrmRicevute::countsAsEdit(int field) const
{
    // The totals are computed again by every save. The issuer block and the
    // tax per day of a new receipt are the defaults the settings keep when
    // the editor closes, and New leaves them on screen.
    if (field == TotCorrispettivi || field == TotTassa || field == Totale)
        return false;
    // On an unstored receipt, changes to the issuer block or the tax per day do not make the
    // screen count as edited.
    if (position() == 0 && ((field >= Ditta && field <= Libero02) || field == Tassa))
        return false;
    return true;
}

MessageKind TfrmRicevute::failureKind(Action action) const
{
    // Failures of First and Save are shown as warnings; every other action's failure is shown as
    // an error.
    return action == Action::First || action == Action::Save ? MessageKind::Warning : MessageKind::Error;
}

void TfrmRicevute::prepare()
{
    // An issuer control missing from the hash gets an empty text, and a listed control that is not
    // on the screen is skipped.
    const QHash<QString, QString> issuer = ReceiptSettings::readIssuer();
    for (const ReceiptSettings::IssuerEntry &entry : ReceiptSettings::issuerEntries()) {
        if (QWidget *control = findChild<QWidget *>(entry.control))
            ScreenMap::setControlText(control, issuer.value(entry.control));
    }
    RecordEditor::prepare();
}

bool TfrmRicevute::closing()
{
    QHash<QString, QString> issuer;
    for (const ReceiptSettings::IssuerEntry &entry : ReceiptSettings::issuerEntries()) {
        if (QWidget *control = findChild<QWidget *>(entry.control))
            issuer.insert(entry.control, Text::trim(ScreenMap::controlText(control)));
    }
    QString error;
    if (!ReceiptSettings::writeIssuer(issuer, &error)) {
        // The user is told, and the editor closes all the same: only the
        // defaults for the next receipt are lost, every stored receipt is in
        // its archive.
        Modal::error(this, error
                               + QStringLiteral("\n\r\n\rI dati della Ditta emittente e la tassa di soggiorno non sono stati "
                                                "memorizzati per il prossimo avvio; le ricevute salvate restano in archivio."));
    }
    // Always true: a failed write never keeps the editor open.
    return true;
}

void TfrmRicevute::newRecord()
{
    QLabel *inizio = label("lblInizio");
    QLabel *solare = label("lblSolare");
    // The numbering settings are copied into the labels lblInizio and lblSolare, and the proposed
    // number is computed from those label texts.
    inizio->setText(ReceiptSettings::startNumber());
    solare->setText(Text::yesNo(ReceiptSettings::yearInNumber()));
    if (Text::trim(inizio->text()).isEmpty())
        inizio->setText(QStringLiteral("1"));
    qint64 count = 0;
    try {
        // The count is read before confirmDiscard, so an unreadable archive reports an error and
        // leaves the current receipt untouched.
        count = RecordStore::count(recordFilePath(), RecordSize);
    } catch (const StorageError &) {
        showAccessError(Action::New);
        return;
    }
    if (!confirmDiscard())
        return;
    clearForNew();
    // The screen is marked clean twice: here, so a refused number leaves an empty clean screen,
    // and again after the number and date, so those proposed values count as unedited.
    markClean();
    const std::optional<QString> number =
        ReceiptSettings::proposedNumber(inizio->text(), solare->text(), count, Dates::yearText());
    if (!number) {
        // A starting number that is not a whole number: the screen stays
        // empty, without a number.
        showAccessError(Action::New);
        return;
    }
    map().setText(NumRic, *number);
    map().setText(Data, Dates::todayText());
    markClean();
    map().control(Cliente)->setFocus(Qt::OtherFocusReason);
}

bool TfrmRicevute::checkBeforeSave()
{
    // Calculating first means a receipt is stored with fresh totals. It also means an unreadable
    // amount stops the save before the other checks run.
    if (!calculate())
        return false;
    if (Text::trim(map().text(Cliente)).isEmpty()) {
        refuse(Cliente, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale "
                                       "del Cliente."));
        return false;
    }
    if (Text::trim(map().text(NumRic)).isEmpty()) {
        refuse(NumRic, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero della ricevuta."));
        return false;
    }
    if (Text::trim(map().text(Data)).isEmpty()) {
        refuse(Data, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data della ricevuta."));
        return false;
    }
    // An empty date is refused above with its own message; this catches dates that are filled in
    // but do not exist.
    if (!Dates::isValidDate(map().text(Data))) {
        refuse(Data, QStringLiteral("Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è "
                                    "necessario indicare una data valida nel formato gg/mm/anno."));
        return false;
    }
    return true;
}

void TfrmRicevute::openDialog(const char *name, const QString &token)
{
    Screens::instance().openDialog(QString::fromLatin1(name), this, token);
}

void TfrmRicevute::openSummary(const char *name)
{
    // The summary works on the year of the open archive.
    QDialog *dialog = Screens::instance().createDialog(QString::fromLatin1(name), this);
    // The year is copied only when the summary has an lblAnno label.
    if (auto *anno = dialog->findChild<QLabel *>(QStringLiteral("lblAnno")))
        anno->setText(Text::trim(label("lblAnno")->text()));
    Screens::runDialog(dialog);
}

void TfrmRicevute::openNumbering()
{
    // The "ricevute" token is what lets the numbering dialog read and write the settings.
    QDialog *dialog = Screens::instance().createDialog(QStringLiteral("TfrmNumerazione"), this, QStringLiteral("ricevute"));
    dialog->setWindowTitle(QStringLiteral("Impostazione inizio numerazione ricevute"));
    Screens::runDialog(dialog);
}
