#pragma once

#include "editor/recordeditor.h"
#include "pricelist/stockupdate.h"

class QLabel;

// The price list "Tariffario prodotti e servizi": one card of Magazzino.pro
// at a time. Its commands create, duplicate, save and browse cards, update
// the stock with the stock dialog, compute the stock's value, and open the
// under-stock list, the search, the card print, the export, the attachments
// and the guide. There is no delete: a stored card stays in the file.
class TfrmServizi : public RecordEditor
{
    Q_OBJECT
public:
    explicit TfrmServizi(QWidget *parent = nullptr);

    // The commands of the card's own, as its controls run them.
    void duplicate();
    // Calcola valore: cost × stock into the value; false, with a warning
    // naming the field and the focus in it, when the cost or the stock
    // cannot be read (nothing on the card changes then).
    bool computeValue();
    // "+" and "-": the stock dialog over the card's stock.
    void updateStock(StockUpdate::Operation operation);

    QString recordFilePath() const override;

protected:
    void prepare() override;
    void clearForNew() override;
    bool checkBeforeSave() override;
    MessageKind failureKind(Action action) const override;

private:
    QLabel *label(const char *name) const;
    void connectCommands();
    void openDialog(const char *name, const QString &token = QString());
};
