/*
 * Each override of the seam appends an Event to m_events and then answers from its own queue. When
 * that queue is empty it falls back to false, nullopt or an empty string. ofKind and messages only
 * filter the recorded list afterwards. The queues are independent, so answers of one kind never
 * shift the answers of another.
 */
#include "support/recordingmodal.h"

#include <QDialog>

RecordingModal *RecordingModal::install()
{
    // The new recorder becomes the seam through Modal::install; the test keeps the returned
    // pointer to queue answers and read events.
    auto *modal = new RecordingModal;
    Modal::install(modal);
    return modal;
}

QList<RecordingModal::Event> RecordingModal::ofKind(const QString &kind) const
{
    QList<Event> out;
    for (const Event &e : m_events) {
        if (e.kind == kind)
            out.append(e);
    }
    return out;
}

QStringList RecordingModal::messages() const
{
    QStringList out;
    for (const Event &e : m_events) {
        // Confirmations count as message boxes here. Input boxes, file choices, print dialogs,
        // program dialogs and shell openings do not.
        if (e.kind == u"plain" || e.kind == u"information" || e.kind == u"warning" || e.kind == u"error"
            || e.kind == u"confirm")
            out.append(e.text);
    }
    return out;
}

void RecordingModal::message(QWidget *, MessageKind kind, const QString &text)
{
    // The kind's integer value indexes this table, so the table's order has to follow
    // MessageKind's order.
    static const char *const names[] = {"plain", "information", "warning", "error", "confirm"};
    m_events.append({QString::fromLatin1(names[static_cast<int>(kind)]), text, {}});
}

bool RecordingModal::confirm(QWidget *, const QString &text, Preselected ready)
{
    // detail records the preselected button: "No" only for Preselected::No, and "Sì" for any other
    // value.
    m_events.append({QStringLiteral("confirm"), text, ready == Preselected::No ? QStringLiteral("No") : QStringLiteral("Sì")});
    return m_confirms.isEmpty() ? false : m_confirms.dequeue();
}

std::optional<QString> RecordingModal::inputBox(QWidget *, const QString &caption, const QString &prompt,
                                                const QString &defaultText)
{
    // Caption and default text are joined with '|'; for example, caption "Cerca" with an empty
    // default gives "Cerca|".
    m_events.append({QStringLiteral("input"), prompt, caption + QLatin1Char('|') + defaultText});
    return m_inputs.isEmpty() ? std::nullopt : m_inputs.dequeue();
}

QString RecordingModal::openFileName(QWidget *, const QString &title, const QString &filter, const QString &,
                                     const QString &)
{
    m_events.append({QStringLiteral("openFile"), title, filter});
    return m_files.isEmpty() ? QString() : m_files.dequeue();
}

bool RecordingModal::printDialog(QWidget *, QPrinter *printer)
{
    m_events.append({QStringLiteral("print"), {}, {}});
    // The print choice runs before the yes-or-no answer is taken, so a test can change the printer
    // even when the dialog is then cancelled.
    if (!m_printChoices.isEmpty())
        m_printChoices.dequeue()(printer);
    return m_prints.isEmpty() ? false : m_prints.dequeue();
}

void RecordingModal::runDialog(QDialog *dialog)
{
    m_events.append({QStringLiteral("dialog"), dialog->windowTitle(), dialog->objectName()});
    // With no handler queued, the dialog is recorded but never shown.
    if (m_dialogs.isEmpty())
        return;
    const auto handler = m_dialogs.dequeue();
    // The dialog is shown without a modal loop, so the handler can click its buttons and return.
    dialog->show();
    handler(dialog);
    if (dialog)
        dialog->hide();
}

void RecordingModal::openInShell(const QUrl &url)
{
    m_events.append({QStringLiteral("shell"), url.toString(QUrl::FullyEncoded), {}});
}
