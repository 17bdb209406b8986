/*
 * A fixed-size dialog that sets the starting number of the automatic receipt numbering and whether
 * the calendar year follows the number. It reads and writes ReceiptSettings only when the caller
 * token, trimmed, is "ricevute". With any other token it still shows, fills in 1 and accepts, but
 * stores nothing. A non-spontaneous show loads the two values, puts 1 in an empty start field and
 * gives it the focus. Apply writes both values together and closes; a failed write shows the error
 * and keeps the dialog open. Cancel rejects and writes nothing.
 */
#include "receipts/tfrmnumerazione.h"

#include "base/modal.h"
#include "base/theme.h"
#include "receipts/receiptsettings.h"
#include "storage/recordlayout.h"
#include "text/fieldbehaviour.h"
#include "text/texthelpers.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// The six guidance lines at the top of the dialog. The loop below draws the last three in the
// warning colour and adds extra space before them.
const char *const kLines[] = {
    "Utilizzare la presente funzione se si vuole",
    "far partire la numerazione automatica dei",
    "documenti da un numero superiore a 1.",
    "Attenzione: per sfruttare la numerazione",
    "automatica bisogna premere il pulsante",
    "Nuovo prima di compilare il documento.",
};

} // namespace

TfrmNumerazione::TfrmNumerazione(QWidget *parent)
    : DialogScreen(QStringLiteral("TfrmNumerazione"), parent)
    , m_start(new QLineEdit(this))
    , m_withYear(new QCheckBox(QStringLiteral("Indica l'anno solare dopo il numero progressivo del documento"), this))
    , m_apply(new QPushButton(QStringLiteral("Applica e chiudi"), this))
{
    // Fixed size, a title and no window buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(2);
    // The bound of 6 is the number of entries in kLines; a line added there also needs this bound
    // raised.
    for (int i = 0; i < 6; ++i) {
        auto *line = new QLabel(QString::fromUtf8(kLines[i]), this);
        // Object names are numbered from 1, so the first line gets lineName(u"lblRigo", 1).
        line->setObjectName(lineName(u"lblRigo", i + 1));
        if (i >= 3)
            line->setStyleSheet(QStringLiteral("color: %1;").arg(Theme::css(Theme::warning)));
        if (i == 3)
            layout->addSpacing(10);
        layout->addWidget(line);
    }

    auto *group = new QGroupBox(QStringLiteral(" Inizia numerazione da: "), this);
    group->setObjectName(QStringLiteral("grpNumerazione"));
    m_start->setObjectName(QStringLiteral("txtInizio"));
    m_start->setParent(group);
    // Five characters at most, so a start typed as digits stays within five figures.
    m_start->setMaxLength(5);
    m_start->setAlignment(Qt::AlignCenter);
    m_start->setFixedWidth(90);
    auto *groupLayout = new QHBoxLayout(group);
    groupLayout->addStretch();
    groupLayout->addWidget(m_start);
    groupLayout->addStretch();
    layout->addSpacing(12);
    layout->addWidget(group);

    m_withYear->setObjectName(QStringLiteral("chkTipo"));
    layout->addSpacing(8);
    layout->addWidget(m_withYear);

    m_apply->setObjectName(QStringLiteral("btnApplica"));
    auto *cancel = new QPushButton(QStringLiteral("Annulla"), this);
    cancel->setObjectName(QStringLiteral("btnAnnulla"));
    for (QPushButton *b : {m_apply, cancel}) {
        b->setMinimumWidth(120);
    }
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_apply);
    buttons->addWidget(cancel);
    layout->addSpacing(14);
    layout->addLayout(buttons);
    // The dialog keeps the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // apply later reaches this behaviour through FieldBehaviour::of(m_start), so the field must
    // have it before the dialog is used.
    FieldBehaviour::wholeNumber(m_start, m_apply, QStringLiteral("1"));

    connect(m_apply, &QPushButton::clicked, this, &TfrmNumerazione::apply);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool TfrmNumerazione::fromReceipts() const
{
    // The token is trimmed, so padding around "ricevute" still counts. An empty or different token
    // disables every read and write of the settings.
    return Text::trim(callerToken()) == u"ricevute";
}

void TfrmNumerazione::showEvent(QShowEvent *event)
{
    DialogScreen::showEvent(event);
    // A spontaneous show, such as a restore by the window system, keeps whatever the user has
    // already typed.
    if (event->spontaneous())
        return;
    if (fromReceipts()) {
        m_start->setText(ReceiptSettings::startNumber());
        m_withYear->setChecked(ReceiptSettings::yearInNumber());
    }
    // Covers both a setting with no start number and a caller other than the receipt editor.
    if (Text::trim(m_start->text()).isEmpty())
        m_start->setText(QStringLiteral("1"));
    m_start->setFocus();
}

void TfrmNumerazione::apply()
{
    if (fromReceipts()) {
        // The field is normally left, and so normalised, before the button
        // acts; make sure of it when it was not.
        FieldBehaviour::of(m_start)->normalise();
        QString error;
        // The start number and the year flag are written in one call. On failure that call fills
        // error with the text shown to the user.
        if (!ReceiptSettings::writeNumbering(Text::trim(m_start->text()), m_withYear->isChecked(), &error)) {
            Modal::error(this, error);
            return;
        }
    }
    // Reached for callers other than the receipt editor too, so the dialog closes as accepted even
    // when nothing was written.
    accept();
}
