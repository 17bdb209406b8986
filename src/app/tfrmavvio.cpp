/*
 * Builds the launcher window: four corner badges, a web-site caption and a centred panel with a
 * logo, a title, a subtitle and one column per entry of kTiles. Clicking any picture of a column
 * calls openApplication with that tile's screen name. The corner pictures open the info or splash
 * dialog, open the guide with its overview topic, or end the program, and the caption opens the
 * web site. The background is painted by Theme, and closing the window ends the program.
 */
#include "app/tfrmavvio.h"

#include "access/guidetopics.h"
#include "access/openurl.h"
#include "access/tfrmguida.h"
#include "base/maker.h"
#include "base/modal.h"
#include "base/picture.h"
#include "base/screens.h"
#include "base/theme.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// One launcher column: key forms the object names img, btn and inf followed by key, title is the
// caption under the picture, emblem picks the tile picture and screen names the screen opened.
struct Tile
{
    const char *key; // Clienti, Servizi, Ricevute
    const char *title;
    Pictures::Emblem emblem;
    const char *screen;
};

// Three tiles, laid out left to right in this order.
constexpr Tile kTiles[] = {
    {"Clienti", "Anagrafica Clienti", Pictures::Emblem::Customers, "TfrmClienti"},
    {"Servizi", "Tariffario prodotti e servizi", Pictures::Emblem::PriceList, "TfrmServizi"},
    {"Ricevute", "Emissione ricevute", Pictures::Emblem::Receipts, "TfrmMenuRicevute"},
};

} // namespace

TfrmAvvio::TfrmAvvio(QWidget *parent)
    : WorkScreen(QStringLiteral("TfrmAvvio"), parent)
{
    const QColor blue = Theme::title;

    auto *imgInfo = new Picture(QStringLiteral("imgInfo"), Pictures::badge(QStringLiteral("i"), blue, 40), true, this);
    auto *imgGuida = new Picture(QStringLiteral("imgGuida"), Pictures::badge(QStringLiteral("?"), blue, 40), true, this);
    auto *imgSplash = new Picture(QStringLiteral("imgSplash"), Pictures::badge(QStringLiteral("O"), Theme::brand, 40), true, this);
    auto *imgEsci = new Picture(QStringLiteral("imgEsci"), Pictures::badge(QStringLiteral("×"), Theme::exit, 40), true, this);
    // A ground with alpha 0 lets the painted background show behind the site text.
    auto *imgSito = new Picture(QStringLiteral("imgSito"),
                                Pictures::caption(Maker::webSite(), QColor(255, 255, 255, 0), blue, 420, 28, 11, false),
                                true, this);
    imgInfo->setToolTip(QStringLiteral("Informazioni su Ostelio"));
    imgGuida->setToolTip(QStringLiteral("Guida all'utilizzo del software"));
    imgEsci->setToolTip(QStringLiteral("Esci dal programma"));

    // The centred panel with the title and the three tiles.
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panAvvio"));
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setSpacing(18);
    // A fixed size policy keeps the panel at its natural size, so the grid centres it instead of
    // stretching it.
    panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    panelLayout->addWidget(new Picture(QStringLiteral("imgLogo"), Pictures::badge(QStringLiteral("O"), blue, 72), false, panel), 0, Qt::AlignHCenter);
    panelLayout->addWidget(new Picture(QStringLiteral("imgTitolo"),
                                       Pictures::caption(QStringLiteral("Ostelio"), Qt::transparent, blue, 420, 56, 32, true), false, panel),
                           0, Qt::AlignHCenter);
    panelLayout->addWidget(new Picture(QStringLiteral("imgSottotitolo"),
                                       Pictures::caption(QStringLiteral("Gestionale per alberghi, B&B, case vacanza e campeggi"),
                                                         Qt::transparent, blue.darker(120), 560, 28, 13, false),
                                       false, panel),
                           0, Qt::AlignHCenter);
    auto *tiles = new QHBoxLayout;
    tiles->setSpacing(48);
    for (const Tile &tile : kTiles) {
        const QString key = QString::fromLatin1(tile.key);
        // Both strings are built per tile and screen is captured by value below, so each lambda
        // keeps its own screen name after the loop moves on.
        const QString screen = QString::fromLatin1(tile.screen);
        auto *column = new QVBoxLayout;
        column->setSpacing(10);
        auto *img = new Picture(QStringLiteral("img") + key, Pictures::tile(tile.emblem, 150), true, panel);
        auto *btn = new Picture(QStringLiteral("btn") + key,
                                Pictures::caption(QStringLiteral("Apri"), blue, Qt::white, 120, 34, 12, true), true, panel);
        auto *inf = new Picture(QStringLiteral("inf") + key,
                                Pictures::caption(QString::fromUtf8(tile.title), Qt::transparent, blue.darker(130), 220, 48, 13, true),
                                true, panel);
        // All three pictures of a column open the same screen, so a click on the picture, the
        // button caption or the title has the same effect.
        for (Picture *picture : {img, btn, inf}) {
            connect(picture, &Picture::clicked, this, [this, screen] { openApplication(screen); });
            column->addWidget(picture, 0, Qt::AlignHCenter);
        }
        tiles->addLayout(column);
    }
    panelLayout->addLayout(tiles);

    // Rows: 0 holds info left and guide right, 1 the panel over all three columns, 2 the site
    // caption, 3 splash left and exit right; only row 1 stretches, pushing the bottom rows down.
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->addWidget(imgInfo, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(imgGuida, 0, 2, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(panel, 1, 0, 1, 3, Qt::AlignCenter);
    grid->addWidget(imgSito, 2, 0, 1, 3, Qt::AlignHCenter | Qt::AlignBottom);
    grid->addWidget(imgSplash, 3, 0, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(imgEsci, 3, 2, Qt::AlignRight | Qt::AlignBottom);
    grid->setRowStretch(1, 1);

    connect(imgInfo, &Picture::clicked, this, [this] { Screens::instance().openDialog(QStringLiteral("TfrmInfo"), this); });
    connect(imgGuida, &Picture::clicked, this, [this] { TfrmGuida::open(this, GuideTopics::overview()); });
    connect(imgSplash, &Picture::clicked, this, [this] { Screens::instance().openDialog(QStringLiteral("TfrmSplash"), this); });
    connect(imgSito, &Picture::clicked, this, [] { TMisc::openWeb(Maker::webSite()); });
    // The exit badge ends the program directly, with no question, just as closing the window does.
    connect(imgEsci, &Picture::clicked, this, [] { Screens::instance().endProgram(); });
}

void TfrmAvvio::openApplication(const QString &screen)
{
    // The launcher passes itself as the caller of the screen it opens.
    Screens::instance().showWork(screen, this);
}

void TfrmAvvio::closeEvent(QCloseEvent *event)
{
    // Closing the launcher ends the program at once, without a question.
    event->accept();
    // endProgram is called only while a Screens instance exists.
    if (Screens::exists())
        Screens::instance().endProgram();
}

void TfrmAvvio::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    Theme::paintBackground(p, rect());
}
