/*
 * Runs the dialog that chooses the issuer's logo. The constructor builds a framed preview, buttons
 * for a picture file, for no logo and for the default logo, and the apply and cancel buttons.
 * Every choice goes through setPicture, which keeps m_picture at full size and shows a copy fitted
 * into the preview. Each non-spontaneous show reloads the stored logo, so reopening the dialog
 * drops a choice that was never applied. Apply hands m_picture to Logo::save and closes the dialog
 * as accepted, even when saving fails.
 */
#include "receipts/tfrmlogo.h"

#include "base/modal.h"
#include "base/picture.h"
#include "receipts/logo.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// kTitle is both the title property of dlgFile and the caption of the real open-file dialog in
// browse.
const QString kTitle = QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap.");
// The filter as the dialog knows it, and in the form the file dialog reads.
const QString kFilter =
    QStringLiteral("Immagine JPEG (*.jpg; *.jpeg)|*.jpg;*.jpeg|Immagine Bitmap (*.bmp)|*.bmp");
// This is the filter handed to Modal::openFileName, in Qt's own syntax: groups are split by ";;"
// and patterns by spaces, where kFilter uses "|" and ";".
const QString kDialogFilter = QStringLiteral("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)");
const QString kDefaultExt = QStringLiteral("JPG,JPEG,BMP");

// A picture scaled into a frame, keeping its proportions.
QPixmap fitted(const QImage &image, const QSize &frame)
{
    // Starting from a white pixmap of the frame's size means a null image gives a plain white box,
    // and the margins around a scaled picture stay white.
    QPixmap pixmap(frame);
    pixmap.fill(Qt::white);
    if (image.isNull())
        return pixmap;
    // Centering example: a 594×184 image put into a 297×184 frame scales to 297×92 and is drawn at
    // (0, 46).
    const QImage scaled = image.scaled(frame, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter p(&pixmap);
    p.drawImage((frame.width() - scaled.width()) / 2, (frame.height() - scaled.height()) / 2, scaled);
    return pixmap;
}

// The small picture of the "no logo" button: an empty frame crossed out.
QPixmap noLogoPicture(int size)
{
    // The transparent fill lets the button show through around the drawing. With size 40 the frame
    // spans (3,6) to (37,34) and the cross runs from 8 to 32.
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(3, 6, size - 6, size - 12), 3, 3);
    p.setPen(QPen(QColor(0xC0, 0x20, 0x20), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 8), QPointF(size - 8, size - 8));
    p.drawLine(QPointF(size - 8, 8), QPointF(8, size - 8));
    return pixmap;
}

} // namespace

TfrmLogo::TfrmLogo(QWidget *parent)
    : DialogScreen(QStringLiteral("TfrmLogo"), parent)
    , m_logo(new QLabel(this))
{
    // CustomizeWindowHint together with only WindowTitleHint gives a title bar with no close,
    // minimise or maximise buttons, so the dialog is left through its own buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Impostazione logo Ditta"));

    m_logo->setObjectName(QStringLiteral("imgLogo"));
    // The preview box has the logo's own size. fitted() then uses the area inside the box's
    // border, so the whole picture shows.
    m_logo->setFixedSize(Logo::Width, Logo::Height);
    m_logo->setFrameShape(QFrame::Box);
    m_logo->setAlignment(Qt::AlignCenter);

    auto *line1 = new QLabel(QStringLiteral("Caricare il logo della Ditta in formato Jpeg o Bitmap"), this);
    line1->setObjectName(QStringLiteral("lblIstruzioni01"));
    auto *line2 = new QLabel(QStringLiteral("con dimensioni uguali a 297x184 pixel."), this);
    line2->setObjectName(QStringLiteral("lblIstruzioni02"));

    auto *browse = new QPushButton(QStringLiteral("Sfoglia..."), this);
    browse->setObjectName(QStringLiteral("btnSfoglia"));
    auto *noLogo = new Picture(QStringLiteral("btnCancLogo"), noLogoPicture(40), true, this);
    noLogo->setToolTip(QStringLiteral("Nessun logo"));
    // The default logo is shrunk, keeping its proportions, into at most 64×40 to serve as the
    // button's picture.
    const QImage euro = Logo::defaultLogo().scaled(64, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    auto *defaultLogo = new Picture(QStringLiteral("imgEuro"), QPixmap::fromImage(euro), true, this);
    defaultLogo->setToolTip(QStringLiteral("Logo predefinito"));

    auto *apply = new QPushButton(QStringLiteral("Applica e chiudi"), this);
    apply->setObjectName(QStringLiteral("btnApplica"));
    auto *cancel = new QPushButton(QStringLiteral("Annulla"), this);
    cancel->setObjectName(QStringLiteral("btnAnnulla"));
    for (QPushButton *b : {browse, apply, cancel}) {
        b->setMinimumWidth(120);
    }

    // The file-open dialog's settings, kept with the dialog as its
    // designed component.
    auto *fileDialog = new QObject(this);
    fileDialog->setObjectName(QStringLiteral("dlgFile"));
    fileDialog->setProperty("title", kTitle);
    fileDialog->setProperty("filter", kFilter);
    fileDialog->setProperty("defaultExt", kDefaultExt);

    // Hidden holders of the default logo and of the blank picture.
    auto *temp = new QLabel(this);
    temp->setObjectName(QStringLiteral("imgTemp"));
    temp->setPixmap(QPixmap::fromImage(Logo::defaultLogo()));
    temp->hide();
    auto *white = new QLabel(this);
    white->setObjectName(QStringLiteral("imgBianco"));
    white->setPixmap(QPixmap::fromImage(Logo::blank()));
    white->hide();

    auto *side = new QVBoxLayout;
    side->addWidget(browse);
    auto *pictures = new QHBoxLayout;
    pictures->addWidget(noLogo);
    pictures->addStretch();
    pictures->addWidget(defaultLogo);
    side->addLayout(pictures);
    side->addStretch();
    side->addWidget(apply);
    side->addWidget(cancel);

    auto *top = new QHBoxLayout;
    top->addWidget(m_logo);
    top->addSpacing(12);
    top->addLayout(side);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addWidget(line1);
    layout->addWidget(line2);
    // With SetFixedSize the dialog takes exactly the size its layout needs and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(browse, &QPushButton::clicked, this, &TfrmLogo::browse);
    // Both picture buttons go through setPicture, so the preview and m_picture never disagree.
    connect(noLogo, &Picture::clicked, this, [this] { setPicture(Logo::blank()); });
    connect(defaultLogo, &Picture::clicked, this, [this] { setPicture(Logo::defaultLogo()); });
    connect(apply, &QPushButton::clicked, this, &TfrmLogo::apply);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The default logo is shown until the first show, when showEvent replaces it with the stored
    // logo.
    setPicture(Logo::defaultLogo());
}

void TfrmLogo::setPicture(const QImage &picture)
{
    // A null picture, meaning nothing was loaded, is replaced by the default logo. This keeps
    // m_picture showing something before it is saved.
    m_picture = picture.isNull() ? Logo::defaultLogo() : picture;
    m_logo->setPixmap(fitted(m_picture, m_logo->contentsRect().size())); // whole, inside the box's border
}

void TfrmLogo::showEvent(QShowEvent *event)
{
    DialogScreen::showEvent(event);
    // Spontaneous show events come from the window system, for example when restoring from
    // minimised. Only the application's own show reloads, so restoring keeps an unapplied choice.
    if (!event->spontaneous())
        setPicture(Logo::load());
}

void TfrmLogo::browse()
{
    // An empty name means the user cancelled, and the current picture stays. "jpg" is the default
    // suffix for a name typed without one.
    const QString file = Modal::instance().openFileName(this, kTitle, kDialogFilter, QStringLiteral("jpg"), QString());
    if (file.isEmpty())
        return;
    setPicture(Logo::loadPicture(file));
}

void TfrmLogo::apply()
{
    // If saving fails, the preview and m_picture switch to the default logo. The dialog is still
    // accepted and no message is shown.
    if (!Logo::save(m_picture))
        setPicture(Logo::defaultLogo());
    accept();
}
