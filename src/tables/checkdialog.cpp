/*
 * Builds the shared check screen: an instruction label, a single-line field in a large monospace
 * font, and the "Controlla" and "Chiudi" buttons, with the typing rules taken from the subclass's
 * Options. setCheckText() may raise the length limit so that a longer handed-over text is shown
 * whole, and a textChanged handler lowers it again once the text fits. "Controlla" calls the
 * subclass's check(), which ends in refuse() to keep the screen open or in verdict() to close it.
 * The free functions create a named screen through Screens, hand it the caller's text and run it.
 */
#include "tables/checkdialog.h"

#include "base/screens.h"
#include "tables/validators.h"
#include "text/fieldbehaviour.h"
#include "text/texthelpers.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CheckDialog::CheckDialog(const QString &name, const Options &options, QWidget *parent)
    : DialogScreen(name, parent)
    , m_field(new QLineEdit(this))
    , m_check(new QPushButton(QStringLiteral("Controlla"), this))
    , m_maxLength(options.maxLength)
{
    // Fixed size, a title and no window buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto *instruction = new QLabel(QString::fromUtf8(options.instruction), this);
    instruction->setObjectName(QStringLiteral("lblIstruzioni"));

    m_field->setObjectName(QString::fromLatin1(options.fieldName));
    m_field->setMaxLength(m_maxLength);
    QFont mono(QStringLiteral("Courier New"), 20, QFont::Bold);
    mono.setStyleHint(QFont::Monospace);
    m_field->setFont(mono);
    // Wide enough for the longest text that can be typed plus one, capped at 28 characters:
    // maxLength 16 measures 17 'W's, and maxLength 34 measures 28.
    m_field->setMinimumWidth(QFontMetrics(mono).horizontalAdvance(QString(qMin(m_maxLength, 27) + 1, QChar(u'W'))));
    // Enter moves on to "Controlla"; the field's filter and upper case hold
    // for typed, pasted and dropped text alike.
    FieldBehaviour *keys = FieldBehaviour::successor(m_field, m_check);
    if (options.digitsOnly)
        keys->setFilter(FieldBehaviour::Filter::Digits);
    keys->setUpperCaseOnKeyRelease(options.tidyOnKeyRelease);

    m_check->setObjectName(QStringLiteral("btnControlla"));
    auto *close = new QPushButton(QStringLiteral("Chiudi"), this);
    close->setObjectName(QStringLiteral("btnChiudi"));
    for (QPushButton *button : {m_check, close})
        button->setMinimumWidth(110);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_check);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(12);
    layout->addWidget(instruction);
    layout->addWidget(m_field);
    layout->addLayout(buttons);
    // With a fixed size constraint the dialog takes its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_check, &QPushButton::clicked, this, [this] { check(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // A text handed over by the caller may be longer than what can be
    // typed; once it is short enough the typing limit holds again.
    connect(m_field, &QLineEdit::textChanged, this, [this](const QString &text) {
        // The second test keeps the limit from being reset on every keystroke; with maxLength 16
        // and a handed-over text of 20, deleting down to 16 characters restores the limit once.
        if (text.size() <= m_maxLength && m_field->maxLength() != m_maxLength)
            m_field->setMaxLength(m_maxLength);
    });
}

void CheckDialog::setCheckText(const QString &text)
{
    const QString trimmed = Text::trim(text);
    // The limit is raised before the text is set because QLineEdit cuts a text to its maxLength;
    // otherwise a 20-character text under a 16 limit would be checked as its first 16.
    m_field->setMaxLength(qMax<int>(m_maxLength, trimmed.size()));
    m_field->setText(trimmed);
}

QString CheckDialog::checkText() const
{
    return m_field->text();
}

void CheckDialog::refuse(const QString &text)
{
    Modal::warning(this, text);
    // Focus is set after the warning call, so the user is back in the field to correct the text.
    m_field->setFocus();
}

void CheckDialog::verdict(MessageKind kind, const QString &text)
{
    Modal::instance().message(this, kind, text);
    // accept() follows every verdict, so the screen closes with an accepted result whatever the
    // message's kind.
    accept();
}

void CheckDialog::showEvent(QShowEvent *event)
{
    DialogScreen::showEvent(event);
    // Focus is set after the base class has handled the show, so the cursor is in the field each
    // time the screen appears.
    m_field->setFocus();
}

namespace CheckDialogs {

void open(const QString &screen, QWidget *caller, const QString &fieldText, const QString &token)
{
    QDialog *dialog = Screens::instance().createDialog(screen, caller, token);
    // A screen that is not a CheckDialog still runs, only without the caller's text.
    if (auto *check = qobject_cast<CheckDialog *>(dialog))
        check->setCheckText(fieldText);
    Screens::runDialog(dialog);
}

QString taxCodeScreenFor(const QString &fieldText)
{
    // The text is trimmed before the test, so blanks around a VAT number do not send it to the
    // tax-code screen.
    return Validators::belongsToVatCheck(Text::trim(fieldText)) ? QStringLiteral("TfrmPartitaIva")
                                                                 : QStringLiteral("TfrmCodFisc");
}

void openTaxCode(QWidget *caller, const QString &fieldText, const QString &token)
{
    open(taxCodeScreenFor(fieldText), caller, fieldText, token);
}

} // namespace CheckDialogs
