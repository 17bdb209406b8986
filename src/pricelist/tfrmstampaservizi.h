#pragma once

#include "output/outputdialog.h"
#include "output/report.h"
#include "pricelist/pricelistreport.h"

// The card print screen of the price-list editor: prints the card the editor
// shows, saved or not, on one A4 page after the print dialog (btnStampa), or
// writes it as Tariffa.pdf in the program folder (btnPDF) for sending by
// e-mail. Annulla closes it.
class TfrmStampaServizi : public OutputDialog
{
    Q_OBJECT
public:
    explicit TfrmStampaServizi(QWidget *parent = nullptr);

    // The card's texts as the editor shows them, by the editor's field names.
    static PriceListReport::Values editorValues(const QWidget *editor);

    // btnStampa: the print dialog, then the printer; the screen then closes.
    void print();
    // btnPDF: the card PDF, and the offer to open it.
    void writePdf();

    const Report &report() const { return m_report; }

protected:
    void act() override { print(); }

private:
    const QWidget *editor() const;
    void fill();

    Report m_report;
};
