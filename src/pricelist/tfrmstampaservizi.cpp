#include "pricelist/tfrmstampaservizi.h"

#include "base/clock.h"
#include "base/modal.h"
#include "base/programfolder.h"
#include "base/screens.h"
#include "output/reportoutput.h"
#include "storage/pricelistlayout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

TfrmStampaServizi::TfrmStampaServizi(QWidget *parent)
    : OutputDialog(QStringLiteral("TfrmStampaServizi"), QStringLiteral("Stampa scheda corrente"),
                   {QStringLiteral("Questa operazione provvederà a"), QStringLiteral("stampare la scheda corrente su carta"),
                    QStringLiteral("con i dati immessi dall'utente."), QStringLiteral("Premere il pulsante Stampa per"),
                    QStringLiteral("dare avvio alla stampa oppure"), QStringLiteral("premere Annulla per annullare"),
                    QStringLiteral("l'operazione.")},
                   QStringLiteral("Stampa"), parent)
    , m_report(PriceListReport::layout())
{
    // Besides the printer, the card as a PDF file, to send by e-mail.
    QPushButton *pdf = addButton(QStringLiteral("btnPDF"), QStringLiteral("Crea PDF"));
    pdf->setToolTip(QStringLiteral("Salva la scheda corrente nel file Tariffa.pdf della cartella del programma."));
    connect(pdf, &QPushButton::clicked, this, &TfrmStampaServizi::writePdf);
    fixAndCentre(380, 290);
}

PriceListReport::Values TfrmStampaServizi::editorValues(const QWidget *editor)
{
    PriceListReport::Values values;
    if (!editor)
        return values;
    for (const Field &field : PriceListLayout::layout().fields()) {
        if (const auto *edit = editor->findChild<const QLineEdit *>(field.control))
            values.insert(field.control, edit->text());
    }
    return values;
}

const QWidget *TfrmStampaServizi::editor() const
{
    for (const QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        if (w->objectName() == u"TfrmServizi")
            return w;
    }
    return Screens::exists() ? Screens::instance().work(QStringLiteral("TfrmServizi")) : nullptr;
}

void TfrmStampaServizi::fill()
{
    m_report = PriceListReport::filled(editorValues(editor()), Clock::now());
}

void TfrmStampaServizi::print()
{
    try {
        fill();
        ReportOutput::print(this, m_report); // a cancelled print dialog prints nothing
    } catch (const ReportError &error) {
        Modal::error(this, error.message());
        return;
    }
    close();
}

void TfrmStampaServizi::writePdf()
{
    const QString target = ProgramFolder::file(PriceListReport::pdfFileName());
    try {
        fill();
        ReportRenderer::writePdf(ReportRenderer::prepare(m_report), target, PriceListReport::pdfInfo());
    } catch (const ReportError &error) {
        Modal::error(this, QStringLiteral("Impossibile creare il file %1.\r\n\r\n%2").arg(target, error.message()));
        return;
    }
    if (Modal::askYesNo(this, QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                                             "Si vuole aprire il file?"))) {
        Modal::instance().openInShell(QUrl::fromLocalFile(target));
        close();
    }
}
