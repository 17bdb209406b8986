/*
 * Fills the derived screen's report each time a button is pressed and keeps it in m_report. It
 * then either prints it or writes it as a PDF into the program folder. A ReportError is shown in
 * an error box and leaves the screen open.
 */
#include "output/reportdialog.h"

#include "base/modal.h"
#include "base/programfolder.h"
#include "output/reportoutput.h"

#include <QPushButton>
#include <QUrl>

ReportDialog::ReportDialog(const QString &name, const QString &title, const QStringList &explanation,
                           const QString &pdfFileName, const PdfInfo &pdfInfo, QWidget *parent)
    : OutputDialog(name, title, explanation, QStringLiteral("Stampa"), parent)
    , m_pdfFileName(pdfFileName)
    , m_pdfInfo(pdfInfo)
{
    // The PDF button goes into the button row before Annulla.
    QPushButton *pdf = addButton(QStringLiteral("btnPDF"), QStringLiteral("Crea PDF"));
    pdf->setToolTip(QStringLiteral("Salva la stampa nel file %1 della cartella del programma, "
                                   "per inviarla per posta elettronica.").arg(pdfFileName));
    connect(pdf, &QPushButton::clicked, this, &ReportDialog::writePdf);
}

QStringList ReportDialog::currentCardLines()
{
    return {QStringLiteral("Questa operazione provvederà a"), QStringLiteral("stampare la scheda corrente su carta"),
            QStringLiteral("con i dati immessi dall'utente."), QStringLiteral("Premere il pulsante Stampa per"),
            QStringLiteral("dare avvio alla stampa oppure"), QStringLiteral("premere Annulla per annullare"),
            QStringLiteral("l'operazione.")};
}

void ReportDialog::print()
{
    try {
        // Filling at the press takes the screen's values as they are now.
        m_report = filledReport();
        // The result is ignored, so a cancelled print dialog also reaches close().
        ReportOutput::print(this, m_report);
    } catch (const ReportError &error) {
        Modal::error(this, error.message());
        return;
    }
    close();
}

void ReportDialog::writePdf()
{
    // The target is worked out before the try so that the error message can name it.
    const QString target = ProgramFolder::file(m_pdfFileName);
    try {
        m_report = filledReport();
        ReportRenderer::writePdf(ReportRenderer::prepare(m_report), target, m_pdfInfo);
    } catch (const ReportError &error) {
        Modal::error(this, QStringLiteral("Impossibile creare il file %1.\r\n\r\n%2").arg(target, error.message()));
        return;
    }
    // Only Yes opens the file and closes the screen; No leaves the screen open for another try.
    if (Modal::askYesNo(this, QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                                             "Si vuole aprire il file?"))) {
        Modal::instance().openInShell(QUrl::fromLocalFile(target));
        close();
    }
}
