/*
 * Wraps a field in a box whose layout holds only the field, while a frame outside the layout fills
 * the whole box behind it; resizeEvent keeps that frame matched to the box.
 */
#include "base/fieldbox.h"

#include "base/theme.h"

#include <QFrame>
#include <QHBoxLayout>

FieldBox::FieldBox(QWidget *field, QWidget *parent)
    : QWidget(parent)
    , m_field(field)
    , m_frame(new QFrame(this))
{
    // The name drops the field's first three characters, so txtCliente gives effCliente.
    m_frame->setObjectName(QStringLiteral("eff") + field->objectName().mid(3));
    m_frame->setStyleSheet(QStringLiteral("QFrame { background: %1; border: none; border-radius: 3px; }")
                               .arg(Theme::css(Theme::focusGround)));
    m_frame->hide();
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(field);
    m_frame->lower();
}

void FieldBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_frame->setGeometry(rect());
}
