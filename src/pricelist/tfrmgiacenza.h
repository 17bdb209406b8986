#pragma once

#include "base/screenbase.h"
#include "pricelist/stockupdate.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The stock dialog of the price-list card: the current stock plus or minus
// a quantity. "Applica e chiudi" hands the total to the card, which stores
// it only when the user saves; "Annulla" leaves the card as it was.
//
//     auto *dialog = qobject_cast<TfrmGiacenza *>(Screens::instance().createDialog("TfrmGiacenza", this));
//     dialog->setUp(StockUpdate::Operation::Subtract, stockOnCard);
//     connect(dialog, &TfrmGiacenza::applied, this, [](const QString &total) { ... });
//     Screens::runDialog(dialog);
class TfrmGiacenza : public DialogScreen
{
    Q_OBJECT
public:
    explicit TfrmGiacenza(QWidget *parent = nullptr);

    // The operation, named by the quantity's caption, and the card's stock,
    // which is also the total until one is computed; the quantity is "0".
    void setUp(StockUpdate::Operation operation, const QString &stock);

    // Calcola totale; false, with a warning naming the field and the focus
    // in it, when a field is not a number or the total would not fit the
    // card (the fields then stay as they are).
    bool computeTotal();
    // Applica e chiudi: computes the total, hands it to the card and closes.
    void apply();

signals:
    void applied(const QString &total);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void watchLength(QLineEdit *field);

    QLineEdit *m_stock;
    QLabel *m_operation;
    QLineEdit *m_quantity;
    QLineEdit *m_total;
    QPushButton *m_compute;
};
