/*
 * Builds the receipt report from the texts in the receipt editor's controls and from the logo,
 * then prints it, previews it or writes it as a PDF in the program folder. Each action calls fill,
 * which reads the editor's controls by the control names in the receipt layout and rebuilds the
 * report for the dialog's variant. Print and preview go through fillAndClose, which closes the
 * dialog only when filling and output both succeed. The PDF path closes only if the user chooses
 * to open the file. Any std::exception from filling or output is shown in an error box.
 */
#include "receipts/tfrmstamparicevuta.h"

#include "base/modal.h"
#include "base/programfolder.h"
#include "base/screens.h"
#include "output/reportoutput.h"
#include "storage/receiptlayout.h"
#include "storage/recordlayout.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

#include <exception>

// A null editor gives an empty map. A field whose control is missing gets no entry: findChild
// returns null, so every cast fails. The same happens when the control is of any other kind.
ReceiptReport::Values ReceiptOutputDialog::editorValues(const QWidget *editor)
{
    ReceiptReport::Values values;
    if (!editor)
        return values;
    for (const Field &field : ReceiptLayout::layout().fields()) {
        const QWidget *control = editor->findChild<QWidget *>(field.control);
        QString text;
        if (const auto *edit = qobject_cast<const QLineEdit *>(control))
            text = edit->text();
        else if (const auto *label = qobject_cast<const QLabel *>(control))
            text = label->text();
        else if (const auto *combo = qobject_cast<const QComboBox *>(control))
            text = combo->currentText();
        else if (const auto *plain = qobject_cast<const QPlainTextEdit *>(control))
            text = plain->toPlainText();
        else if (const auto *rich = qobject_cast<const QTextEdit *>(control))
            text = rich->toPlainText();
        else
            continue; // the paid box is not printed
        values.insert(field.name, text);
    }
    return values;
}

// m_report starts as the unfilled layout of the variant, and fill later replaces it. The hidden
// imgTemp holds the built-in logo from construction on, while imgLogo gets a pixmap only in
// loadLogo.
ReceiptOutputDialog::ReceiptOutputDialog(const QString &name, ReceiptReport::Variant variant, const QString &title,
                                         const QStringList &explanation, const QString &action, QWidget *parent)
    : OutputDialog(name, title, explanation, action, parent)
    , m_report(ReceiptReport::layout(variant))
    , m_variant(variant)
    , m_imgLogo(new QLabel(this))
    , m_imgTemp(new QLabel(this))
{
    m_imgLogo->setObjectName(QStringLiteral("imgLogo"));
    m_imgLogo->hide();
    m_imgTemp->setObjectName(QStringLiteral("imgTemp"));
    m_imgTemp->setPixmap(QPixmap::fromImage(ReceiptReport::defaultLogo()));
    m_imgTemp->hide();
    setFixedSize(360, 290);
}

// Takes the parent when it is the receipt editor itself. Otherwise it asks the screen registry for
// the work screen of that name, if the registry exists. If neither is found it returns null, and
// editorValues turns that into an empty value map.
const QWidget *ReceiptOutputDialog::editor() const
{
    if (parentWidget() && parentWidget()->objectName() == u"TfrmRicevute")
        return parentWidget();
    if (Screens::exists())
        return Screens::instance().work(QStringLiteral("TfrmRicevute"));
    return nullptr;
}

void ReceiptOutputDialog::showEvent(QShowEvent *event)
{
    DialogScreen::showEvent(event);
    // The logo is read again on each showing, so each time the dialog opens it takes the logo as
    // it is then.
    loadLogo();
}

void ReceiptOutputDialog::loadLogo()
{
    // Logo.bmp of the program folder; whatever keeps it from loading, the
    // built-in logo takes its place, without a message.
    m_logo = ReceiptReport::logo();
    m_imgLogo->setPixmap(QPixmap::fromImage(m_logo));
}

void ReceiptOutputDialog::fill()
{
    // A dialog that was never shown has not loaded a logo yet, so the logo is loaded here first.
    if (m_logo.isNull())
        loadLogo();
    // The report is rebuilt on every fill from the editor's current texts. A second action after
    // further edits therefore prints those edits.
    m_report = ReceiptReport::filled(m_variant, editorValues(editor()), m_logo);
}

namespace {

QString errorText(const std::exception &error)
{
    // A ReportError supplies its own message; for any other exception, what() is taken as local
    // 8-bit text.
    if (const auto *report = dynamic_cast<const ReportError *>(&error))
        return report->message();
    return QString::fromLocal8Bit(error.what());
}

} // namespace

void ReceiptOutputDialog::fillAndClose(const std::function<void(const Report &)> &output)
{
    // Filling and output share one try block, so a failure in either shows the error and leaves
    // the dialog open for another attempt. close runs only after output returns.
    try {
        fill();
        output(m_report);
    } catch (const std::exception &error) {
        Modal::error(this, errorText(error));
        return;
    }
    close();
}

TfrmStampaRicevuta::TfrmStampaRicevuta(QWidget *parent)
    : ReceiptOutputDialog(QStringLiteral("TfrmStampaRicevuta"), ReceiptReport::Variant::Print,
                          QStringLiteral("Stampa ricevuta corrente"),
                          {QStringLiteral("Questa operazione provvederà a"),
                           QStringLiteral("stampare la ricevuta corrente su carta"),
                           QStringLiteral("con i dati immessi dall'utente."), QStringLiteral("Premere il pulsante Stampa per"),
                           QStringLiteral("dare avvio alla stampa oppure"), QStringLiteral("premere Annulla per annullare"),
                           QStringLiteral("l'operazione.")},
                          QStringLiteral("Stampa"), parent)
{
}

void TfrmStampaRicevuta::act()
{
    // A cancelled print dialog prints nothing.
    fillAndClose([this](const Report &report) { ReportOutput::print(this, report); });
}

TfrmAnteprimaRicevuta::TfrmAnteprimaRicevuta(QWidget *parent)
    : ReceiptOutputDialog(QStringLiteral("TfrmAnteprimaRicevuta"), ReceiptReport::Variant::Preview,
                          QStringLiteral("Anteprima di stampa"),
                          {QStringLiteral("Questa operazione consente di"),
                           QStringLiteral("visualizzare in anteprima i dati che"), QStringLiteral("appariranno in stampa."),
                           QStringLiteral("Fare clic su Mostra anteprima"), QStringLiteral("per visualizzare il documento"),
                           QStringLiteral("sullo schermo prima di eseguire"), QStringLiteral("la stampa su carta.")},
                          QStringLiteral("Mostra anteprima"), parent)
{
}

void TfrmAnteprimaRicevuta::act()
{
    fillAndClose([this](const Report &report) { ReportOutput::preview(this, report); });
}

TfrmPDF_Ricevuta::TfrmPDF_Ricevuta(QWidget *parent)
    : ReceiptOutputDialog(QStringLiteral("TfrmPDF_Ricevuta"), ReceiptReport::Variant::Pdf,
                          QStringLiteral("Esporta in PDF"),
                          {QStringLiteral("Questa operazione provvederà a"),
                           QStringLiteral("esportare in formato PDF il documento"),
                           QStringLiteral("con i dati immessi nei campi di testo."),
                           QStringLiteral("Premere il pulsante Crea PDF"), QStringLiteral("per esportare il documento in"),
                           QStringLiteral("un file PDF oppure fare clic su"),
                           QStringLiteral("Annulla se si desidera annullare"), QStringLiteral("l'operazione.")},
                          QStringLiteral("Crea PDF"), parent)
{
}

void TfrmPDF_Ricevuta::act()
{
    // Every export writes to the same fixed path in the program folder.
    const QString target = ProgramFolder::file(QStringLiteral("Ricevuta.pdf"));
    try {
        fill();
        // The filled report is first prepared by the renderer, then written to the target together
        // with the receipt's PDF document info.
        ReportRenderer::writePdf(ReportRenderer::prepare(m_report), target, ReceiptReport::pdfInfo());
    } catch (const std::exception &error) {
        // The message names the target file, then gives the exception's text after a blank line.
        Modal::error(this, QStringLiteral("Impossibile creare il file %1.\r\n\r\n%2").arg(target, errorText(error)));
        return;
    }
    // Answering no after a successful export leaves the dialog open. Answering yes hands the
    // file's URL to the shell and closes the dialog.
    if (Modal::askYesNo(this, QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                                             "Si vuole aprire il file?"))) {
        Modal::instance().openInShell(QUrl::fromLocalFile(target));
        close();
    }
}
