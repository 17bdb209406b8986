/*
 * Builds two launcher dialogs that share one frame: a product picture above a foot row made by
 * linkFoot from a small picture and a LinkLabel. TfrmInfo's link starts a mail to
 * Maker::supportMail() with the subject and body from its two static functions. TfrmSplash's link
 * opens Maker::webSite(). Each constructor makes its pictures, passes them to arrange, then
 * connects the link's clicked signal.
 */
#include "access/tfrminfo.h"

#include "access/linklabel.h"
#include "access/openurl.h"
#include "base/maker.h"
#include "base/picture.h"
#include "base/theme.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The common frame of both dialogs: the picture on top, then the link with
// its picture and the close button.
void arrange(QDialog *dialog, QWidget *product, QWidget *picture, LinkLabel *link)
{
    auto *layout = new QVBoxLayout(dialog);
    layout->addWidget(product, 0, Qt::AlignHCenter);
    layout->addLayout(linkFoot(dialog, picture, link));
    // A fixed size constraint makes the dialog take exactly the size its contents ask for and
    // stops it being resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QPixmap smallPicture(const QString &text)
{
    return Pictures::caption(text, Theme::brand, Qt::white, 44, 30, 11, true);
}

} // namespace

TfrmInfo::TfrmInfo(QWidget *parent)
    : DialogScreen(QStringLiteral("TfrmInfo"), parent)
    , m_link(new LinkLabel(QStringLiteral("lnkWeb"), Maker::supportMail(), this))
{
    auto *product = new Picture(QStringLiteral("imgProdotto"), Pictures::product(480, 292), false, this);
    auto *imgEmail = new Picture(QStringLiteral("imgEmail"), smallPicture(QStringLiteral("@")), false, this);
    arrange(this, product, imgEmail, m_link);
    // The address, subject and body are fetched anew at each click; the dialog is the connection's
    // context, so the connection ends with it.
    connect(m_link, &LinkLabel::clicked, this,
            [] { TMisc::openMail(Maker::supportMail(), mailSubject(), mailBody()); });
}

QString TfrmInfo::mailSubject()
{
    return QStringLiteral("Software Ostelio");
}

QString TfrmInfo::mailBody()
{
    return QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:");
}

TfrmSplash::TfrmSplash(QWidget *parent)
    : DialogScreen(QStringLiteral("TfrmSplash"), parent)
    , m_link(new LinkLabel(QStringLiteral("lnkWeb"), Maker::webSite(), this))
{
    auto *product = new Picture(QStringLiteral("imgProdotto"), Pictures::product(625, 380), false, this);
    auto *imgWeb = new Picture(QStringLiteral("imgWeb"), smallPicture(QStringLiteral("www")), false, this);
    arrange(this, product, imgWeb, m_link);
    connect(m_link, &LinkLabel::clicked, this, [] { TMisc::openWeb(Maker::webSite()); });
}
