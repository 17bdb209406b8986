/*
 * Gives a label link behaviour: press() turns it to the pressed colour on a left-button press, and
 * release() restores the rest colour and emits clicked() only when the button comes up inside the
 * widget that was pressed. The label's own mouse handlers and the event filter on an attached
 * picture both go through these two helpers, so picture and text look and act alike. linkFoot()
 * builds the dialog foot that uses them.
 */
#include "access/linklabel.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>

LinkLabel::LinkLabel(const QString &name, const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setObjectName(name);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(14);
    font.setUnderline(true);
    setFont(font);
    setCursor(Qt::PointingHandCursor);
    // Goes through setColor so that m_color and the palette start out in step.
    setColor(restColor());
}

QColor LinkLabel::restColor()
{
    return QColor::fromRgba(0xFF00008B);
}

QColor LinkLabel::pressedColor()
{
    return QColor::fromRgba(0xFFFFA500);
}

void LinkLabel::attachPicture(QWidget *picture)
{
    picture->setCursor(Qt::PointingHandCursor);
    // The label becomes the picture's event filter, so eventFilter below receives the picture's
    // presses and releases.
    picture->installEventFilter(this);
}

void LinkLabel::setColor(const QColor &color)
{
    m_color = color;
    QPalette palette = this->palette();
    // WindowText is the palette role a QLabel paints its text with.
    palette.setColor(QPalette::WindowText, color);
    setPalette(palette);
}

bool LinkLabel::press(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    setColor(pressedColor());
    return true;
}

bool LinkLabel::release(QWidget *source, QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    setColor(restColor());
    // A release dragged off the pressed widget still restores the colour but emits nothing; the
    // position is in the source's own coordinates, which is why it is tested against
    // source->rect().
    if (source->rect().contains(event->position().toPoint()))
        emit clicked();
    return true;
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    if (!press(event))
        QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (!release(this, event))
        QLabel::mouseReleaseEvent(event);
}

bool LinkLabel::eventFilter(QObject *watched, QEvent *event)
{
    auto *picture = qobject_cast<QWidget *>(watched);
    // A left-button press or release on the picture is consumed (true); other buttons make
    // press/release return false, so the event goes on to the picture.
    if (picture && event->type() == QEvent::MouseButtonPress)
        return press(static_cast<QMouseEvent *>(event));
    if (picture && event->type() == QEvent::MouseButtonRelease)
        return release(picture, static_cast<QMouseEvent *>(event));
    return QLabel::eventFilter(watched, event);
}

QHBoxLayout *linkFoot(QDialog *dialog, QWidget *picture, LinkLabel *link)
{
    auto *chiudi = new QPushButton(QStringLiteral("Chiudi"), dialog);
    chiudi->setObjectName(QStringLiteral("btnChiudi"));
    // Chiudi rejects the dialog, so the dialog always ends as rejected.
    QObject::connect(chiudi, &QPushButton::clicked, dialog, &QDialog::reject);
    link->attachPicture(picture);

    auto *row = new QHBoxLayout;
    row->addWidget(picture);
    row->addWidget(link);
    row->addStretch();
    row->addWidget(chiudi);
    return row;
}
