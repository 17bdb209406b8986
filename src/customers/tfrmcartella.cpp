/*
 * Explains the folder tied to the current card and opens it on request. openFolder builds the
 * folder's path from the program folder and the caller token and creates the folder when needed.
 * It then hands the folder to the desktop and closes the dialog. If the folder cannot be made, it
 * warns and stays open so the user can retry or close.
 */
#include "customers/tfrmcartella.h"

#include "access/openurl.h"
#include "base/controls.h"
#include "base/modal.h"
#include "base/programfolder.h"
#include "customers/cardfolder.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Shown when CardFolder::ensure fails; it points at write permission on the installation folder,
// where the card folders live.
const char kNotMade[] = "Attenzione: il sistema non permette di creare la cartella abbinata alla scheda corrente."
                        "\n\nAccertarsi di possedere i privilegi di scrittura nella cartella di installazione del "
                        "programma.";

} // namespace

TfrmCartella::TfrmCartella(QWidget *parent)
    : DialogScreen(QStringLiteral("TfrmCartella"), parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    auto *title = new QLabel(QStringLiteral("Gestione cartella abbinata alla scheda corrente"), this);
    title->setObjectName(QStringLiteral("titCartella"));
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 3);
    title->setFont(bold);
    layout->addWidget(title);
    layout->addSpacing(8);
    const QStringList texts{
        QStringLiteral("E' possibile utilizzare una cartella abbinata alla scheda corrente in cui conservare "
                       "qualsiasi file\nriferito al Cliente."),
        QStringLiteral("Fare clic sul pulsante sottostante per aprire la cartella associata a questa scheda."),
        QStringLiteral("La cartella è posizionata nella stessa directory in cui è installato il software."),
        QStringLiteral("Per effettuare un backup del programma e di tutti i dati archiviati, basta copiare la "
                       "cartella di\ninstallazione e incollarla su un hard disk esterno o su una chiavetta USB."),
    };
    for (const QString &text : texts) {
        auto *label = new QLabel(text, this);
        layout->addWidget(label);
    }
    layout->addStretch();
    QPushButton *apri = Controls::button(this, QStringLiteral("btnApriCartella"), QStringLiteral("Apri cartella"));
    QPushButton *chiudi = Controls::button(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
    layout->addLayout(Controls::buttonRow({apri, chiudi}));
    connect(apri, &QPushButton::clicked, this, &TfrmCartella::openFolder);
    connect(chiudi, &QPushButton::clicked, this, &QWidget::close);
    // Focus starts on Apri cartella.
    apri->setFocus();
    fixAndCentre(720, 250);
}

void TfrmCartella::openFolder()
{
    // The path is recomputed on each click from the program folder and the caller token, so no
    // folder is made until the user asks for it.
    const QString folder = CardFolder::path(ProgramFolder::path(), callerToken());
    // On failure the dialog stays open after the warning.
    if (!CardFolder::ensure(folder)) {
        Modal::warning(this, QString::fromUtf8(kNotMade));
        return;
    }
    // The dialog closes only after the folder has been handed to the desktop.
    TMisc::openFile(folder);
    close();
}
