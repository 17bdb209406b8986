/*
 * Keeps the one Modal in use in a function-local pointer that instance() fills with a QtModal on
 * first need and install() replaces, deleting the previous one. QtModal runs each call as a modal
 * Qt dialog through exec(), titles its message and confirmation boxes with the program's name, and
 * hands back only what callers use: the Yes answer, the entered text, the chosen file or the print
 * dialog's acceptance.
 */
#include "base/modal.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QAbstractButton>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include <memory>

namespace {

std::unique_ptr<Modal> &installed()
{
    static std::unique_ptr<Modal> value;
    return value;
}

const QString kCaption = QStringLiteral("Ostelio");

} // namespace

Modal &Modal::instance()
{
    // A recorder installed earlier stays in place; after install(nullptr) the next call creates a
    // fresh QtModal.
    if (!installed())
        installed() = std::make_unique<QtModal>();
    return *installed();
}

void Modal::install(Modal *modal)
{
    installed().reset(modal);
}

void QtModal::message(QWidget *parent, MessageKind kind, const QString &text)
{
    QMessageBox box(parent);
    box.setWindowTitle(kCaption);
    box.setText(text);
    // Plain and Confirmation get OK alone, the other kinds add Cancel; exec's result is dropped,
    // so either button only closes the box.
    switch (kind) {
    case MessageKind::Plain:
    case MessageKind::Confirmation:
        box.setIcon(QMessageBox::NoIcon);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageKind::Information:
        box.setIcon(QMessageBox::Information);
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MessageKind::Warning:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MessageKind::Error:
        box.setIcon(QMessageBox::Critical);
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    }
    box.exec();
}

bool QtModal::confirm(QWidget *parent, const QString &text, Preselected ready)
{
    QMessageBox box(QMessageBox::Question, kCaption, text, QMessageBox::Yes | QMessageBox::No, parent);
    // Any value other than No holds Yes ready.
    const QMessageBox::StandardButton held = ready == Preselected::No ? QMessageBox::No : QMessageBox::Yes;
    box.setDefaultButton(held);
    // Enter presses the focused button, so the answer held ready has the focus too.
    box.button(held)->setFocus();
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> QtModal::inputBox(QWidget *parent, const QString &caption, const QString &prompt,
                                         const QString &defaultText)
{
    bool ok = false;
    const QString text = QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, defaultText, &ok);
    // Cancel yields no value, so an empty entry accepted with OK stays distinct from cancelling.
    if (!ok)
        return std::nullopt;
    return text;
}

QString QtModal::openFileName(QWidget *parent, const QString &title, const QString &filter,
                              const QString &defaultSuffix, const QString &folder)
{
    QFileDialog dialog(parent, title, folder, filter);
    // Only a file that already exists can be chosen.
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Names only, as a list: the detailed view writes dates and sizes in the
    // machine's own language.
    dialog.setViewMode(QFileDialog::List);
    dialog.setDefaultSuffix(defaultSuffix);
    // Cancelling, or accepting with nothing selected, gives an empty text.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool QtModal::printDialog(QWidget *parent, QPrinter *printer)
{
    QPrintDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void QtModal::runDialog(QDialog *dialog)
{
    dialog->exec();
}

void QtModal::openInShell(const QUrl &url)
{
    // Qt hands the address to the desktop without a shell command line, so
    // no character of a path can be taken for a command.
    QDesktopServices::openUrl(url);
}
