#include "customers/tfrmclienti.h"

#include "access/guidetopics.h"
#include "access/openurl.h"
#include "access/tfrmguida.h"
#include "base/commandhints.h"
#include "base/controls.h"
#include "base/damagewarning.h"
#include "base/modal.h"
#include "base/picture.h"
#include "base/screens.h"
#include "customers/clienticontrols.h"
#include "customers/tfrmschedine.h"
#include "customers/customercard.h"
#include "customers/customerregister.h"
#include "storage/customerlayout.h"
#include "tables/checkdialog.h"
#include "tables/codepicks.h"
#include "text/fieldbehaviour.h"
#include "text/texthelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace CustomerLayout;

namespace {

const QString kTotalUnknown = QStringLiteral("---");
const QString kTotalPurpose = QStringLiteral("calcolare il totale del conto");
const QString kSavePurpose = QStringLiteral("salvare la scheda");

QList<int> accountFields()
{
    QList<int> fields{Acconto};
    for (int line = 0; line < LineCount; ++line)
        fields << Data01 + line << Desc01 + line << Prezzo01 + line;
    return fields;
}

// The amounts of the card, in the order a warning points them out: the
// lines, then the advance.
QList<int> amountFields()
{
    QList<int> fields;
    for (int line = 0; line < LineCount; ++line)
        fields << Prezzo01 + line;
    fields << Acconto;
    return fields;
}

// Puts in place of a drop-down list's text the item it names in other
// letters, as the list itself does when it is left.
void takeNamedItem(QComboBox *list)
{
    const QString typed = list->currentText();
    if (typed.isEmpty() || list->itemText(list->currentIndex()) == typed)
        return;
    const QCompleter *completer = list->lineEdit() ? list->lineEdit()->completer() : nullptr;
    Qt::MatchFlags flags = Qt::MatchFixedString;
    if (!completer || completer->caseSensitivity() == Qt::CaseSensitive)
        flags |= Qt::MatchCaseSensitive;
    const int item = list->findText(typed, flags);
    if (item >= 0)
        list->setCurrentIndex(item);
}

} // namespace

TfrmClienti::TfrmClienti(QWidget *parent)
    : RecordEditor(QStringLiteral("TfrmClienti"), CustomerLayout::layout(), parent)
{
    ClientiControls::build(this);
    mapControls();
    m_total = findChild<QLabel *>(QStringLiteral("txtTotale"));
    m_title = findChild<QLabel *>(QStringLiteral("txtCliente"));
    m_card = findChild<QWidget *>(QStringLiteral("panScheda"));
    m_account = findChild<QWidget *>(QStringLiteral("panConto"));
    m_totalBar = findChild<QWidget *>(QStringLiteral("panCalcola"));
    wireKeys();
    connectCommands();
    m_focusWatch =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { showPickMarks(now); });
}

TfrmClienti::~TfrmClienti()
{
    // Closing the window while it is taken down moves the focus; the card's
    // own members are gone by then, so the watch is ended first.
    disconnect(m_focusWatch);
}

QString TfrmClienti::recordFilePath() const
{
    return CustomerRegister::path();
}

void TfrmClienti::wireKeys()
{
    // The card: Enter moves along the fields and from the last back to the
    // first; Tab follows the same order.
    QList<QWidget *> card;
    for (const QString &name : ClientiControls::cardOrder())
        card.append(map().control(layout().indexOfControl(name)));
    Controls::chain(card, Controls::Wrap::ToFirst);

    // The account: along each line, then to the next line; after the last
    // amount the advance, after the advance the first date.
    QList<QWidget *> account = map().lineOrder({u"Data", u"Desc", u"Prezzo"});
    account.append(map().control(Acconto));
    Controls::chain(account, Controls::Wrap::ToFirst);

    // A key in a line amount, or any change of one, makes the shown total
    // unknown; the advance is not part of the total.
    for (int line = 0; line < LineCount; ++line) {
        QWidget *amount = map().control(Prezzo01 + line);
        connect(FieldBehaviour::of(amount), &FieldBehaviour::keyPressed, this, &TfrmClienti::blankTotal);
        connect(qobject_cast<QLineEdit *>(amount), &QLineEdit::textChanged, this, &TfrmClienti::blankTotal);
    }
}

void TfrmClienti::connectCommands()
{
    auto on = [this](const QString &name, const std::function<void()> &action) { onCommand(name, action); };

    on(QStringLiteral("cmdNuovo"), [this] { newRecord(); });
    on(QStringLiteral("cmdSalva"), [this] { save(); });
    on(QStringLiteral("cmdTrova"), [this] { openDialog(QStringLiteral("TfrmTrovaClienti"), QStringLiteral("clienti")); });
    on(QStringLiteral("cmdCartella"), [this] { openFolder(); });
    on(QStringLiteral("cmdFile"), [this] {
        openDialog(QStringLiteral("TfrmAllegaCartella"), QStringLiteral("clienti"));
        QList<int> attachments;
        for (int slot = 0; slot < AttachmentCount; ++slot)
            attachments << File01 + slot << DescFile01 + slot;
        markFilled(attachments);
    });
    on(QStringLiteral("cmdStampa"), [this] { openDialog(QStringLiteral("TfrmStampaClienti")); });
    on(QStringLiteral("btnConto"), [this] { showAccount(!accountShown()); });
    on(QStringLiteral("cmdPrimo"), [this] { first(); });
    on(QStringLiteral("cmdIndietro"), [this] { previous(); });
    on(QStringLiteral("cmdAvanti"), [this] { next(); });
    on(QStringLiteral("cmdUltimo"), [this] { last(); });
    on(QStringLiteral("cmdEsporta"), [this] { openDialog(QStringLiteral("TfrmExpClienti")); });
    on(QStringLiteral("cmdSegnalati"), [this] { openDialog(QStringLiteral("TfrmTrovaSegnalati")); });
    on(QStringLiteral("cmdGuida"), [this] { TfrmGuida::open(this, GuideTopics::customers()); });
    on(QStringLiteral("cmdEsci"), [this] { close(); });
    on(QStringLiteral("cmdQuestura"), [this] {
        auto *arrivals = new TfrmSchedine(this);
        arrivals->setWindowModality(Qt::ApplicationModal);
        Screens::runDialog(arrivals);
    });

    // The checks receive the field's trimmed text; a tax code of digits
    // only (a company's) goes to the VAT number check.
    on(QStringLiteral("btnCodFisc"), [this] { CheckDialogs::openTaxCode(this, Text::trim(map().text(CodFisc))); });
    on(QStringLiteral("btnIva"), [this] {
        CheckDialogs::open(QStringLiteral("TfrmPartitaIva"), this, Text::trim(map().text(Iva)));
    });
    on(QStringLiteral("btnCarta"), [this] {
        CheckDialogs::open(QStringLiteral("TfrmCarta"), this, Text::trim(map().text(Carta)));
    });
    on(QStringLiteral("btnIban"), [this] { CheckDialogs::open(QStringLiteral("TfrmIban"), this, Text::trim(map().text(Iban))); });
    on(QStringLiteral("btnEmail"), [this] { TMisc::openMail(Text::trim(map().text(Email)), QString(), QString()); });

    // The lookup buttons open their pick lists, which write the picked code
    // and name (and the province of birth) into the card.
    for (const CodePicks::Target &target : CodePicks::targets()) {
        on(QString::fromLatin1(target.command), [this, &target] {
            openDialog(QString::fromLatin1(target.screen), QString::fromLatin1(target.token));
            QList<int> filled;
            for (const char *control : {target.codeControl, target.nameControl, target.provinceControl}) {
                if (control)
                    filled << layout().indexOfControl(QString::fromLatin1(control));
            }
            markFilled(filled);
        });
    }

    // The flag's icon ticks and unticks the box too.
    auto *flag = findChild<QCheckBox *>(QStringLiteral("chkSegnala"));
    on(QStringLiteral("icoSegnala"), [this, flag] {
        flag->toggle();
        markEdited(Segnala);
    });

    // The account.
    on(QStringLiteral("btnChiudiConto"), [this] { showAccount(false); });
    on(QStringLiteral("btnCalcola"), [this] { calculateTotal(); });
    on(QStringLiteral("btnCancellaConto"), [this] { clearAccount(); });
    on(QStringLiteral("cmdStampaConto"), [this] {
        if (calculateTotal())
            openDialog(QStringLiteral("TfrmStampaConto"));
    });
    on(QStringLiteral("cmdExpConto"), [this] {
        if (calculateTotal())
            openDialog(QStringLiteral("TfrmExpConto"));
    });
    for (int line = 1; line <= LineCount; ++line) {
        on(lineName(u"impVoce", line), [this, line] {
            openDialog(QStringLiteral("TfrmTrovaServizi"), lineName(u"clienti_", line));
            markFilled({Desc01 + line - 1, Prezzo01 + line - 1});
        });
    }

    // The hints of the commands and of the fields filled by pick lists.
    m_hints = new CommandHints(findChild<QLabel *>(QStringLiteral("panInfo")));
    // Leaving a command empties the line again; the greeting stays until
    // the mouse first goes over one.
    m_hints->addMarked(this);
}

void TfrmClienti::openDialog(const QString &screen, const QString &token)
{
    Screens::instance().openDialog(screen, this, token);
}

void TfrmClienti::openFolder()
{
    if (position() == 0) {
        Modal::warning(this, QStringLiteral("Attenzione: l'abbinamento di una cartella ad un Cliente può avvenire soltanto "
                                            "dopo che la scheda è stata inserita in archivio."));
        return;
    }
    openDialog(QStringLiteral("TfrmCartella"), QString::number(position()));
}

void TfrmClienti::markFilled(const QList<int> &fields)
{
    for (int field : fields)
        markEdited(field);
}

void TfrmClienti::blankTotal()
{
    m_total->setText(kTotalUnknown);
}

void TfrmClienti::showPickMarks(QWidget *focused)
{
    const QString name = focused && focused->window() == this ? focused->objectName() : QString();
    for (const ClientiControls::PickMarks &pick : ClientiControls::pickMarks()) {
        for (const QString &mark : pick.marks) {
            if (auto *w = findChild<QWidget *>(mark))
                w->setVisible(false);
        }
    }
    for (const ClientiControls::PickMarks &pick : ClientiControls::pickMarks()) {
        if (name != QLatin1String(pick.field))
            continue;
        for (const QString &mark : pick.marks) {
            if (auto *w = findChild<QWidget *>(mark))
                w->setVisible(true);
        }
    }
}

bool TfrmClienti::accountShown() const
{
    return m_account->isVisibleTo(this);
}

void TfrmClienti::showAccount(bool shown)
{
    if (shown) {
        m_title->setText(CustomerCard::accountTitle(map().text(Nome), map().text(Cognome)));
        m_card->hide();
        m_account->show();
        m_totalBar->show();
        map().control(Data01)->setFocus(Qt::OtherFocusReason);
    } else {
        m_account->hide();
        m_totalBar->hide();
        m_card->show();
        map().control(Cognome)->setFocus(Qt::OtherFocusReason);
    }
}

bool TfrmClienti::calculateTotal()
{
    const CustomerCard::AccountTotal total = CustomerCard::accountTotal(map().lineTexts(u"Prezzo"));
    if (!total.ok()) {
        // A typo is never counted as zero: the user is sent back to it.
        blankTotal();
        refuseUnreadable(Prezzo01 + total.unreadableLine - 1, kTotalPurpose);
        return false;
    }
    m_total->setText(total.text);
    return true;
}

void TfrmClienti::clearAccount()
{
    if (!Modal::askYesNo(this, QStringLiteral("Attenzione: i dati cancellati non potranno essere recuperati.\r\n\r\n"
                                              "Si vuole proprio eliminare tutte le voci del conto?")))
        return;
    const QList<int> fields = accountFields();
    for (int field : fields)
        map().setText(field, QString());
    markFilled(fields);
    Modal::information(this, QStringLiteral("Cancellazione del conto terminata.\n\r\n\rPer rendere effettive le modifiche "
                                            "apportate alla scheda, premere il pulsante Salva."));
    map().control(Data01)->setFocus(Qt::OtherFocusReason);
}

void TfrmClienti::prepare()
{
    RecordEditor::prepare();
    // A damaged register (a partial card at its end, a length beyond a
    // field's capacity) is told once each time the application opens,
    // before a new card takes the partial one's place; the work goes on with
    // the cards that can be read.
    DamageWarning::warnIfDamaged(this, recordFilePath(), layout());
}

void TfrmClienti::clearForNew()
{
    m_total->setText(kTotalUnknown);
    for (int field = 0; field < FieldCount; ++field)
        map().setText(field, QString());
    map().setText(Segnala, Text::yesNo(false));
    for (const char *name : {"txtSesso", "txtTipologia", "txtFormula"}) {
        if (auto *combo = findChild<QComboBox *>(QString::fromLatin1(name))) {
            combo->setCurrentIndex(-1);
            combo->setEditText(QString());
        }
    }
    m_title->clear();
    showAccount(false);
}

bool TfrmClienti::checkBeforeSave()
{
    if (const auto missing = CustomerCard::missingName(map().text(Cognome), map().text(Nome))) {
        refuse(missing->field, missing->warning);
        return false;
    }
    // An amount typed wrong is pointed out rather than stored as it is,
    // where the receipt that takes the account could not count it.
    if (!acceptsAmounts(amountFields(), kSavePurpose))
        return false;
    // The amount still being typed is stored in its normal form, as leaving
    // it would give.
    if (auto *focused = qobject_cast<QLineEdit *>(QApplication::focusWidget())) {
        const int field = layout().indexOfControl(focused->objectName());
        if (focused->window() == this && field >= 0 && layout().field(field).kind == FieldKind::Amount)
            FieldBehaviour::of(focused)->normalise();
    }
    // So is the drop-down list still being typed in: a text that names one
    // of its items in other letters ("doppia") becomes that item, as leaving
    // the list makes it, and the register holds what the screen shows.
    QWidget *focus = QApplication::focusWidget();
    if (focus && qobject_cast<QComboBox *>(focus->parentWidget()))
        focus = focus->parentWidget();
    if (auto *list = qobject_cast<QComboBox *>(focus); list && list->window() == this && list->isEditable())
        takeNamedItem(list);
    return true;
}

void TfrmClienti::recordShown()
{
    m_total->setText(kTotalUnknown);
    m_title->setText(CustomerCard::accountTitle(map().text(Nome), map().text(Cognome)));
}
