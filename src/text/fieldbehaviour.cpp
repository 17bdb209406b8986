#include "text/fieldbehaviour.h"

#include "text/amounts.h"
#include "text/texthelpers.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The paste command of a line's standard context menu: the action its
// paste() slot hangs on, or failing that the one that names the paste keys.
bool isPasteAction(QAction *action, QLineEdit *line)
{
    if (QObject::disconnect(action, SIGNAL(triggered(bool)), line, SLOT(paste())))
        return true;
    if (QObject::disconnect(action, &QAction::triggered, line, &QLineEdit::paste))
        return true;
    const QString keys = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    return !keys.isEmpty() && action->text().endsWith(QLatin1Char('\t') + keys);
}

} // namespace

FieldBehaviour::FieldBehaviour(QWidget *field)
    : QObject(field)
    , m_field(field)
{
    setObjectName(QStringLiteral("fieldBehaviour"));
    field->installEventFilter(this);
    // A combo box's line receives the mouse and drops itself.
    if (QLineEdit *edit = line(); edit && edit != field)
        edit->installEventFilter(this);
}

FieldBehaviour *FieldBehaviour::of(QWidget *field)
{
    if (auto *existing = field->findChild<FieldBehaviour *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new FieldBehaviour(field);
}

FieldBehaviour *FieldBehaviour::amount(QLineEdit *field, QWidget *next, const QString &emptyGives,
                                       const QString &invalidGives)
{
    FieldBehaviour *b = of(field);
    b->setFilter(Filter::Amount);
    b->setSuccessor(next);
    b->setAmountNormalisation(emptyGives, invalidGives);
    return b;
}

FieldBehaviour *FieldBehaviour::wholeNumber(QLineEdit *field, QWidget *next, const QString &fallback)
{
    FieldBehaviour *b = of(field);
    b->setFilter(Filter::Digits);
    b->setSuccessor(next);
    b->setWholeNormalisation(fallback, fallback);
    return b;
}

FieldBehaviour *FieldBehaviour::successor(QWidget *field, QWidget *next)
{
    FieldBehaviour *b = of(field);
    b->setSuccessor(next);
    return b;
}

void FieldBehaviour::setSuccessor(QWidget *next)
{
    m_next = next;
}

void FieldBehaviour::setFilter(Filter filter)
{
    m_filter = filter;
}

void FieldBehaviour::setAmountNormalisation(const QString &emptyGives, const QString &invalidGives)
{
    m_normal = Normal::Amount;
    m_emptyGives = emptyGives;
    m_invalidGives = invalidGives;
}

void FieldBehaviour::setWholeNormalisation(const QString &emptyGives, const QString &invalidGives)
{
    m_normal = Normal::Whole;
    m_emptyGives = emptyGives;
    m_invalidGives = invalidGives;
}

void FieldBehaviour::setHighlight(QWidget *frame)
{
    m_highlight = frame;
    if (frame)
        frame->setVisible(m_field->hasFocus());
}

void FieldBehaviour::setUpperCaseOnKeyRelease(bool on)
{
    m_upper = on;
}

void FieldBehaviour::setTrimOnKeyRelease(bool on)
{
    m_trim = on;
}

QLineEdit *FieldBehaviour::line() const
{
    if (auto *edit = qobject_cast<QLineEdit *>(m_field))
        return edit;
    if (auto *combo = qobject_cast<QComboBox *>(m_field))
        return combo->lineEdit();
    return nullptr;
}

void FieldBehaviour::upperCase()
{
    tidy(true);
}

void FieldBehaviour::tidy(bool upper)
{
    QLineEdit *edit = line();
    if (!edit)
        return;
    const QString text = edit->text();
    const QString tidied = upper ? Text::upperAZ(Text::trim(text)) : Text::trim(text);
    if (tidied == text)
        return;
    // Keep the cursor where it was, less the blanks trimmed before it.
    const qsizetype leading = Text::trimView(text).data() - text.constData();
    const int cursor = int(qBound<qsizetype>(0, edit->cursorPosition() - leading, tidied.size()));
    edit->setText(tidied);
    edit->setCursorPosition(cursor);
}

bool FieldBehaviour::passes(Filter filter, const QKeyEvent *event)
{
    if (filter == Filter::None)
        return true;
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    default:
        break;
    }
    // Shortcuts (Ctrl+C and the like) are keys too, and are swallowed.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event->text();
    return text.size() == 1 && admitted(filter, false, text).size() == 1;
}

QString FieldBehaviour::admitted(Filter filter, bool upper, QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        // Amounts take a decimal comma; the dot of the keyboards is one.
        if (filter == Filter::Amount && c == QLatin1Char('.'))
            c = QLatin1Char(',');
        if (filter != Filter::None && !isDigit(c) && !(filter == Filter::Amount && c == QLatin1Char(',')))
            continue;
        if (upper && c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
        out += c;
    }
    return out;
}

QString FieldBehaviour::taken(const QString &text) const
{
    // A field that holds a number takes a number whole, with its sign and
    // decimal comma: dropping them one by one would change its value ("-4"
    // would become 4, "2,5" 25). Leaving the field then brings it to its
    // normal form.
    if (m_normal != Normal::None) {
        QString number = Text::trim(text);
        if (m_filter == Filter::Amount)
            number.replace(QLatin1Char('.'), QLatin1Char(','));
        if (!number.contains(QLatin1Char('e'), Qt::CaseInsensitive) && Amounts::parse(number))
            return number;
    }
    // Codes are pasted without the blanks copied around them.
    return admitted(m_filter, m_upper, m_upper ? Text::trim(text) : QStringView(text));
}

void FieldBehaviour::insertText(const QString &text)
{
    QLineEdit *edit = line();
    if (!edit || edit->isReadOnly())
        return;
    const QString taken = this->taken(text);
    if (taken.isEmpty())
        return;
    edit->insert(taken);
    if (m_upper)
        upperCase();
}

void FieldBehaviour::paste(QClipboard::Mode mode)
{
    insertText(QGuiApplication::clipboard()->text(mode));
}

void FieldBehaviour::normalise()
{
    auto *edit = qobject_cast<QLineEdit *>(m_field);
    if (!edit || m_normal == Normal::None)
        return;
    const QString text = edit->text();
    const QString normal = m_normal == Normal::Amount ? Amounts::normaliseAmount(text, m_emptyGives, m_invalidGives)
                                                      : Amounts::normaliseWhole(text, m_emptyGives, m_invalidGives);
    if (normal != text)
        edit->setText(normal);
}

bool FieldBehaviour::eventFilter(QObject *watched, QEvent *event)
{
    // A key or text sent again through the rule passes as it is.
    if (m_retyping)
        return false;
    if (watched == m_field && fieldEvent(event))
        return true;
    return watched == line() && lineEvent(event);
}

bool FieldBehaviour::fieldEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        emit keyPressed(key);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (m_next) {
                m_next->setFocus(Qt::OtherFocusReason);
                return true;
            }
            return m_filter != Filter::None;
        }
        if (rules() && key->matches(QKeySequence::Paste)) {
            paste();
            return true;
        }
        if (!passes(m_filter, key))
            return true;
        // A character the rule changes ("." in amounts, a to z in codes) is
        // typed as the character it becomes, so that the field and its
        // completion see only that one.
        const QString typed = key->text();
        if (rules() && typed.size() == 1) {
            const QString taken = admitted(m_filter, m_upper, typed);
            if (taken != typed) {
                QKeyEvent retyped(QEvent::KeyPress, taken == u"," ? int(Qt::Key_Comma) : key->key(), key->modifiers(),
                                  taken, key->isAutoRepeat(), key->count());
                m_retyping = true;
                QCoreApplication::sendEvent(m_field, &retyped);
                m_retyping = false;
                key->setAccepted(retyped.isAccepted());
                return true;
            }
        }
        return false;
    }
    case QEvent::KeyRelease:
        if (m_upper || m_trim)
            tidy(m_upper);
        return false;
    case QEvent::InputMethod: {
        // Text composed by an input method obeys the rule as typed text does.
        auto *input = static_cast<QInputMethodEvent *>(event);
        if (!rules() || input->commitString().isEmpty())
            return false;
        const QString taken = admitted(m_filter, m_upper, input->commitString());
        if (taken == input->commitString())
            return false;
        QInputMethodEvent retyped(input->preeditString(), input->attributes());
        retyped.setCommitString(taken, input->replacementStart(), input->replacementLength());
        m_retyping = true;
        QCoreApplication::sendEvent(m_field, &retyped);
        m_retyping = false;
        return true;
    }
    case QEvent::ShortcutOverride:
        // Keep window shortcuts from taking keys the filter swallows.
        if (m_filter != Filter::None) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() != Qt::Key_Escape) {
                event->accept();
                return true;
            }
        }
        return false;
    case QEvent::FocusIn:
        if (m_highlight)
            m_highlight->show();
        return false;
    case QEvent::FocusOut: {
        if (m_highlight)
            m_highlight->hide();
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // A context menu opening is not leaving the field. Neither is the
        // window giving way to a message box or another program: a text
        // that is no amount stays as typed, for the user to see and correct
        // when the window comes back.
        if (reason == Qt::PopupFocusReason)
            return false;
        if (reason == Qt::ActiveWindowFocusReason && m_normal != Normal::None) {
            QLineEdit *edit = line();
            if (edit && !Text::trim(edit->text()).isEmpty() && !Amounts::parse(edit->text()))
                return false;
        }
        normalise();
        emit left();
        return false;
    }
    default:
        return false;
    }
}

bool FieldBehaviour::lineEvent(QEvent *event)
{
    QLineEdit *edit = line();
    if (!rules() || edit->isReadOnly())
        return false;
    switch (event->type()) {
    case QEvent::ContextMenu: {
        if (edit->contextMenuPolicy() != Qt::DefaultContextMenu)
            return false;
        // The line's own menu, with its paste command going through the rule.
        QMenu *menu = edit->createStandardContextMenu();
        for (QAction *action : menu->actions()) {
            if (isPasteAction(action, edit)) {
                QObject::disconnect(action, nullptr, edit, nullptr);
                connect(action, &QAction::triggered, this, [this] { paste(); });
            }
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        if (!drop->mimeData() || !drop->mimeData()->hasText())
            return false;
        const QString text = drop->mimeData()->text();
        const QString taken = this->taken(text);
        if (taken.isEmpty()) {
            // Nothing the field takes: the drop is refused, so that a moved
            // text stays where it came from.
            drop->ignore();
            return true;
        }
        if (taken == text)
            return false;
        QMimeData data;
        data.setText(taken);
        QDropEvent retyped(drop->position(), drop->possibleActions(), &data, drop->buttons(), drop->modifiers(),
                           QEvent::Drop);
        // Straight to the line, which is already the drag's target.
        edit->event(&retyped);
        drop->setDropAction(retyped.dropAction());
        drop->setAccepted(retyped.isAccepted());
        if (m_upper)
            upperCase();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        // The middle button pastes the mouse selection where it is released.
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection())
            return false;
        edit->deselect();
        edit->setCursorPosition(edit->cursorPositionAt(mouse->position().toPoint()));
        paste(QClipboard::Selection);
        return true;
    }
    default:
        return false;
    }
}
