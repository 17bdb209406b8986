/*
 * The municipality pick list, in two steps. A province panel, built here, is inserted above the
 * list panel that gatherIntoPanel collects, and the list panel stays hidden. search loads the
 * chosen province's municipalities, swaps the panels and fills the list. The wait notice appears
 * on pressing Cerca, before search runs, and sits inside the province panel, so hiding that panel
 * also hides it.
 */
#include "tables/tfrmcodicicomuni.h"

#include "base/controls.h"
#include "base/theme.h"
#include "output/report.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <exception>

namespace {

QStringList municipalityHelpLines()
{
    return {QStringLiteral("Immettere una o più lettere consecutive presenti nel nome del Comune in elenco da cercare "
                           "e premere il pulsante Trova."),
            QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di nuovo "
                           "clic su Trova."),
            QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic.")};
}

const QString kNoProvince = QStringLiteral("Nessuna provincia selezionata.");

} // namespace

TfrmCodici_Comuni::TfrmCodici_Comuni(QWidget *parent)
    : PickList(QStringLiteral("TfrmCodici_Comuni"), CodeTables::Table::Municipalities, municipalityHelpLines(), parent)
{
    // The list and its commands make the second panel; the province step
    // comes first.
    m_listPanel = gatherIntoPanel(QStringLiteral("panElenco"));
    m_listPanel->hide();

    m_provincePanel = new QWidget(this);
    m_provincePanel->setObjectName(QStringLiteral("panProvincia"));

    auto *heading = new QLabel(QStringLiteral("CODICI PER COMUNI D'ITALIA"), m_provincePanel);
    heading->setObjectName(QStringLiteral("titProvincia"));
    QFont headingFont = heading->font();
    headingFont.setPointSize(16);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    heading->setAlignment(Qt::AlignCenter);

    auto *instruction1 = new QLabel(QStringLiteral("Selezionare la sigla di provincia del Comune di interesse"),
                                    m_provincePanel);
    instruction1->setObjectName(QStringLiteral("lblIstruzioni1"));
    auto *instruction2 = new QLabel(QStringLiteral("e fare clic sul pulsante Cerca."), m_provincePanel);
    instruction2->setObjectName(QStringLiteral("lblIstruzioni2"));
    for (QLabel *label : {instruction1, instruction2})
        label->setAlignment(Qt::AlignCenter);

    // Only the listed codes can be chosen: the selector takes no typed
    // text; a key typed selects the first code that starts with it.
    m_province = new QComboBox(m_provincePanel);
    m_province->setObjectName(QStringLiteral("txtProv"));
    m_province->setEditable(false);
    QFont codeFont(reportFontFamily(QStringLiteral("Courier New")));
    codeFont.setPointSize(20);
    codeFont.setStyleHint(QFont::TypeWriter);
    m_province->setFont(codeFont);
    m_province->view()->setFont(codeFont);
    for (const CodeTables::Province &province : CodeTables::provinces())
        m_province->addItem(province.code);
    // No province starts selected, so the label shows kNoProvince and Cerca warns. The signal is
    // connected only later, so this reset calls no slot.
    m_province->setCurrentIndex(-1);
    m_province->setMaxVisibleItems(12);
    // Wide enough for four W's of the code font, plus 40 pixels for the arrow and margins.
    m_province->setMinimumWidth(QFontMetrics(codeFont).horizontalAdvance(QStringLiteral("WWWW")) + 40);

    m_chosen = new QLabel(kNoProvince, m_provincePanel);
    m_chosen->setObjectName(QStringLiteral("lblProvincia"));
    m_chosen->setAlignment(Qt::AlignCenter);
    QFont chosenFont = m_chosen->font();
    chosenFont.setBold(true);
    m_chosen->setFont(chosenFont);

    m_notice = Controls::waitNotice(m_provincePanel, QStringLiteral("Ricerca Comuni italiani in corso. Attendere..."));
    Controls::setTextColour(m_notice, Theme::heading);

    auto *close = new QPushButton(QStringLiteral("Chiudi"), m_provincePanel);
    close->setObjectName(QStringLiteral("btnEsci"));
    m_search = new QPushButton(QStringLiteral("Cerca"), m_provincePanel);
    m_search->setObjectName(QStringLiteral("btnCerca"));
    for (QPushButton *button : {close, m_search}) {
        // Not auto-default, so Enter on the screen does not press a button by itself; Enter on the
        // selector is handled in eventFilter.
        button->setAutoDefault(false);
        button->setMinimumWidth(110);
    }

    auto *selectorRow = new QHBoxLayout;
    selectorRow->addStretch();
    selectorRow->addWidget(m_province);
    selectorRow->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    buttons->addWidget(m_search);
    buttons->addStretch();

    auto *panel = new QVBoxLayout(m_provincePanel);
    panel->setContentsMargins(24, 24, 24, 24);
    panel->setSpacing(14);
    panel->addStretch(1);
    panel->addWidget(heading);
    panel->addSpacing(8);
    panel->addWidget(instruction1);
    panel->addWidget(instruction2);
    panel->addSpacing(8);
    panel->addLayout(selectorRow);
    panel->addWidget(m_chosen);
    panel->addSpacing(8);
    panel->addLayout(buttons);
    panel->addWidget(m_notice);
    panel->addStretch(2);
    // Index 0 with stretch 1 puts the province panel above the hidden list panel and lets it fill
    // the box.
    mainLayout()->insertWidget(0, m_provincePanel, 1);

    // Connected only after m_chosen exists, since provinceChosen writes to it.
    connect(m_province, &QComboBox::currentIndexChanged, this, &TfrmCodici_Comuni::provinceChosen);
    // pressed comes before clicked. repaint paints the notice at once because search runs
    // synchronously and the event loop does not paint until it returns.
    connect(m_search, &QPushButton::pressed, this, [this] {
        m_notice->show();
        m_notice->repaint();
    });
    connect(m_search, &QPushButton::clicked, this, &TfrmCodici_Comuni::search);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    m_province->installEventFilter(this);
    setTabOrder(m_province, m_search);
    setTabOrder(m_search, close);
}

void TfrmCodici_Comuni::provinceChosen(int index)
{
    // provinceLabel turns a code into its display text. An empty result, or no selection, falls
    // back to kNoProvince.
    const QString label = index < 0 ? QString() : CodeTables::provinceLabel(m_province->itemText(index));
    m_chosen->setText(label.isEmpty() ? kNoProvince : QStringLiteral("Provincia selezionata:  ") + label);
}

void TfrmCodici_Comuni::search()
{
    if (m_province->currentIndex() < 0) {
        Modal::warning(this, QStringLiteral("Ricerca non applicabile: non è stata selezionata nessuna provincia."));
        m_notice->hide();
        m_province->setFocus();
        return;
    }
    try {
        // Loaded before the panels swap, so if loading throws, the screen stays on the province
        // step.
        const QStringList lines = CodeTables::municipalityLines(m_province->currentText());
        m_provincePanel->hide();
        m_listPanel->show();
        // Clears any key from an earlier search before the new lines go in.
        resetSearchKey();
        setLines(lines); // replaces the lines, with none selected
        searchField()->setFocus();
    } catch (const std::exception &) {
        Modal::plain(this, QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                                          "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                                          "installazione del programma."));
    }
}

void TfrmCodici_Comuni::showEvent(QShowEvent *event)
{
    PickList::showEvent(event);
    // A window-system show, such as a restore, keeps the current key and focus.
    if (event->spontaneous())
        return;
    // Every showing starts with an empty key, the province step in front.
    resetSearchKey();
    // After a search the province panel is hidden, and the base showEvent has already put focus on
    // the search field.
    if (!m_provincePanel->isHidden())
        m_province->setFocus();
}

bool TfrmCodici_Comuni::eventFilter(QObject *watched, QEvent *event)
{
    // Enter on the chosen province moves on to Cerca.
    if (watched == m_province && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Focus moves to Cerca without running the search; the user still presses the button.
            m_search->setFocus();
            return true;
        }
    }
    return PickList::eventFilter(watched, event);
}

void TfrmCodici_Comuni::closing()
{
    // The base closing runs first, then the notice is hidden for the next opening.
    PickList::closing();
    m_notice->hide();
}
