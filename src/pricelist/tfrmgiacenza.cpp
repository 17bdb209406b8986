#include "pricelist/tfrmgiacenza.h"

#include "base/controls.h"
#include "base/modal.h"
#include "base/theme.h"
#include "text/fieldbehaviour.h"
#include "text/texthelpers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// A count of pieces, right-aligned.
QLineEdit *numberEdit(QWidget *parent, const char *name)
{
    return Controls::edit(parent, QString::fromLatin1(name), 32767, Qt::AlignRight);
}

// A button that only its own click or Enter on it presses: Enter in a field
// moves on to the next step instead.
QPushButton *button(QWidget *parent, const char *name, const QString &text)
{
    QPushButton *b = Controls::button(parent, QString::fromLatin1(name), text);
    b->setAutoDefault(false);
    return b;
}

} // namespace

TfrmGiacenza::TfrmGiacenza(QWidget *parent)
    : DialogScreen(QStringLiteral("TfrmGiacenza"), parent)
    , m_stock(numberEdit(this, "txtGiacenza"))
    , m_operation(new QLabel(StockUpdate::quantityLabel(StockUpdate::Operation::Add), this))
    , m_quantity(numberEdit(this, "txtAggiunta"))
    , m_total(numberEdit(this, "txtTotale"))
    , m_compute(button(this, "btnTotale", QStringLiteral("Calcola totale")))
{
    m_operation->setObjectName(QStringLiteral("lblAggiunta"));
    QLabel *stockCaption = Controls::caption(this, QStringLiteral("lblGiacenza"), QStringLiteral("Giacenza attuale:"));
    m_total->setReadOnly(true);
    m_total->setFocusPolicy(Qt::NoFocus);
    QPalette crimson = m_total->palette();
    crimson.setColor(QPalette::Text, Theme::heading);
    m_total->setPalette(crimson);
    QFont bold = m_total->font();
    bold.setBold(true);
    m_total->setFont(bold);

    auto *grid = new QGridLayout;
    grid->addWidget(stockCaption, 0, 0);
    grid->addWidget(m_stock, 0, 1);
    grid->addWidget(m_operation, 1, 0);
    grid->addWidget(m_quantity, 1, 1);
    grid->addWidget(m_compute, 2, 0);
    grid->addWidget(m_total, 2, 1);
    grid->setColumnStretch(1, 1);

    auto *applyButton = button(this, "btnAggiorna", QStringLiteral("Applica e chiudi"));
    auto *cancel = button(this, "btnChiudi", QStringLiteral("Annulla"));
    auto *commands = new QHBoxLayout;
    commands->addStretch();
    commands->addWidget(applyButton);
    commands->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(commands);

    // Counts of pieces: digits only, Enter to the next step, and on leaving
    // the whole-number form ("0" for an empty field or one that is no number).
    FieldBehaviour::wholeNumber(m_stock, m_quantity, QStringLiteral("0"));
    FieldBehaviour::wholeNumber(m_quantity, m_compute, QStringLiteral("0"));
    watchLength(m_stock);
    watchLength(m_quantity);

    connect(m_compute, &QPushButton::clicked, this, &TfrmGiacenza::computeTotal);
    connect(applyButton, &QPushButton::clicked, this, &TfrmGiacenza::apply);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    setUp(StockUpdate::Operation::Add, QStringLiteral("0"));
    fixAndCentre(420, 190);
}

void TfrmGiacenza::watchLength(QLineEdit *field)
{
    // A field that already holds more than the limit starts afresh with the
    // next character typed, so a mistyped long number is replaced rather
    // than added to.
    connect(FieldBehaviour::of(field), &FieldBehaviour::keyPressed, this, [field](QKeyEvent *event) {
        if (!event->text().isEmpty() && event->text().at(0).isPrint() && StockUpdate::startsAfresh(field->text()))
            field->clear();
    });
}

void TfrmGiacenza::showEvent(QShowEvent *event)
{
    DialogScreen::showEvent(event);
    // The quantity is what the user came to type: its "0" is selected, so
    // the first digit replaces it.
    m_quantity->setFocus(Qt::OtherFocusReason);
    m_quantity->selectAll();
}

void TfrmGiacenza::setUp(StockUpdate::Operation operation, const QString &stock)
{
    m_operation->setText(StockUpdate::quantityLabel(operation));
    m_stock->setText(Text::trim(stock));
    m_total->setText(Text::trim(stock));
    m_quantity->setText(QStringLiteral("0"));
}

bool TfrmGiacenza::computeTotal()
{
    const StockUpdate::Total total =
        StockUpdate::total(m_stock->text(), m_quantity->text(), StockUpdate::operationOf(m_operation->text()));
    auto refuse = [this](QLineEdit *field, const QString &warning) {
        Modal::warning(this, warning);
        field->setFocus(Qt::OtherFocusReason);
        return false;
    };
    switch (total.problem) {
    case StockUpdate::Total::Problem::UnreadableStock:
        return refuse(m_stock, StockUpdate::unreadableStockMessage());
    case StockUpdate::Total::Problem::UnreadableQuantity:
        return refuse(m_quantity, StockUpdate::unreadableQuantityMessage(StockUpdate::operationOf(m_operation->text())));
    case StockUpdate::Total::Problem::TooLarge:
        return refuse(m_quantity, StockUpdate::tooLargeMessage());
    case StockUpdate::Total::Problem::None:
        break;
    }
    m_stock->setText(total.stock);
    m_quantity->setText(total.quantity);
    m_total->setText(total.total);
    return true;
}

void TfrmGiacenza::apply()
{
    if (!computeTotal())
        return;
    emit applied(Text::trim(m_total->text()));
    accept();
}
