#pragma once

#include <QWidget>

class QFrame;

// An entry field in a small box that also holds its highlight frame, named
// "eff" and the field's name without its three-letter prefix (txtCognome →
// effCognome). The frame is drawn behind the field and stays hidden until
// the field's behaviour shows it while the field has the focus
// (FieldBehaviour::setHighlight, which the record editors' screen map does
// for every frame named so).
class FieldBox : public QWidget
{
    Q_OBJECT
public:
    FieldBox(QWidget *field, QWidget *parent = nullptr);

    QWidget *field() const { return m_field; }
    QFrame *frame() const { return m_frame; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_field;
    QFrame *m_frame;
};
