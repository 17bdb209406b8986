#pragma once

#include "output/outputdialog.h"
#include "output/report.h"
#include "output/reportrenderer.h"

// A printout confirmation screen with a PDF besides the printer: btnStampa
// fills the report from the screen it prints from, prints it after the
// print dialog and closes; btnPDF ("Crea PDF") writes the same report as a
// PDF into the program folder, for sending by e-mail, and offers to open it.
//
//     class TfrmStampaClienti : public ReportDialog
//     {
//         TfrmStampaClienti(QWidget *parent)
//             : ReportDialog("TfrmStampaClienti", "Stampa scheda corrente", lines,
//                            "Scheda_Cliente.pdf", info, parent) {}
//     protected:
//         Report filledReport() const override { ... the card on screen, now ... }
//     };
class ReportDialog : public OutputDialog
{
    Q_OBJECT
public:
    // btnStampa: the print dialog, then the printer; the screen then closes.
    // A cancelled print dialog prints nothing and closes it all the same.
    void print();
    // btnPDF: the PDF in the program folder, and the offer to open it (Yes
    // opens it and closes the screen).
    void writePdf();

    // The report as last filled.
    const Report &report() const { return m_report; }

    // What the printouts of the card on screen say (the guest's card and
    // account, the price-list card).
    static QStringList currentCardLines();

protected:
    // pdfFileName: the PDF's name in the program folder.
    ReportDialog(const QString &name, const QString &title, const QStringList &explanation,
                 const QString &pdfFileName, const PdfInfo &pdfInfo, QWidget *parent);

    // The report filled from the screen it prints from, at this moment.
    virtual Report filledReport() const = 0;

    void act() override { print(); }

private:
    QString m_pdfFileName;
    PdfInfo m_pdfInfo;
    Report m_report;
};
