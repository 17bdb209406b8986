#include "storage/pricelistlayout.h"

namespace {

using K = FieldKind;

// The price-list record field by field, in stored order.
std::vector<FieldSpec> priceListFields()
{
    return {
        {"Descrizione", 55, "txtDescrizione"},
        {"Prezzo", 10, "txtPrezzo", K::Amount},
        // Service details.
        {"Tipologia", 50, "txtTipologia"},
        {"Tempi", 250, "txtTempi"},
        {"Supplementi", 250, "txtSupplementi"},
        {"Personale", 250, "txtPersonale"},
        {"Note", 250, "txtNote"},
        // Store room: stock in pieces, unit cost and the stock's value.
        {"Marca", 50, "txtMarca"},
        {"Collocazione", 120, "txtCollocazione"},
        {"Giacenza", 15, "txtGiacenza", K::WholeNumber},
        {"Sottoscorta", 15, "txtSottoscorta", K::WholeNumber},
        {"Costo", 15, "txtCosto", K::Amount},
        {"Valore", 15, "txtValore", K::Amount},
        {"Fornitore", 250, "txtFornitore"},
        {"Ordine", 250, "txtOrdine"},
        // The attached files: the three paths, then their descriptions.
        {"File", 250, "lblFile", K::Attachment, PriceListLayout::AttachmentCount},
        {"Desc", 250, "lblDesc", K::Attachment, PriceListLayout::AttachmentCount},
    };
}

} // namespace

namespace PriceListLayout {

const RecordLayout &layout()
{
    static const RecordLayout instance(QStringLiteral("pricelist"), priceListFields());
    return instance;
}

QString fileName()
{
    return QStringLiteral("Magazzino.pro");
}

} // namespace PriceListLayout
