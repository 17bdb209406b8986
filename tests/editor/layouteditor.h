#pragma once

#include "editor/recordeditor.h"
#include "storage/layouts.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <stdexcept>

// The record layout of a kind ("receipt", "customer", "pricelist").
inline const RecordLayout &layoutNamed(const QString &kind)
{
    for (const RecordLayout *layout : recordLayouts()) {
        if (layout->kind() == kind)
            return *layout;
    }
    throw std::invalid_argument("no record layout of kind " + kind.toStdString());
}

// A record editor over any record layout whose screen is made from the
// layout's control names alone: an edit field limited to its capacity with
// its caption ("tit" and the field's name) and highlight frame for each
// field, a check box for a yes/no flag, a hidden label for a code or an
// attachment, and lblPosizione. It stands in for an editor not built yet,
// and can leave controls out to show what a missing one does.
class LayoutEditor : public RecordEditor
{
public:
    LayoutEditor(const RecordLayout &layout, const QString &path, const QStringList &leaveOut = {},
                 const QStringList &asButtons = {})
        : RecordEditor(QStringLiteral("TfrmProva"), layout, nullptr)
        , m_path(path)
    {
        auto *column = new QVBoxLayout(this);
        for (const Field &field : layout.fields()) {
            if (leaveOut.contains(field.control))
                continue;
            QWidget *control = nullptr;
            if (asButtons.contains(field.control)) {
                control = new QFrame(this);
            } else if (field.kind == FieldKind::YesNo) {
                control = new QCheckBox(this);
            } else if (field.kind == FieldKind::HiddenCode || field.kind == FieldKind::Attachment) {
                control = new QLabel(this);
                control->hide();
            } else {
                auto *edit = new QLineEdit(this);
                edit->setMaxLength(field.capacity);
                auto *caption = new QLabel(field.name + QStringLiteral(":"), this);
                caption->setObjectName(QStringLiteral("tit") + field.control.mid(3));
                auto *frame = new QFrame(this);
                frame->setObjectName(QStringLiteral("eff") + field.control.mid(3));
                column->addWidget(caption);
                column->addWidget(frame);
                control = edit;
            }
            control->setObjectName(field.control);
            column->addWidget(control);
        }
        if (!leaveOut.contains(QStringLiteral("lblPosizione"))) {
            auto *position = new QLabel(this);
            position->setObjectName(QStringLiteral("lblPosizione"));
            column->addWidget(position);
        }
        mapControls();
    }

    QString recordFilePath() const override { return m_path; }

    // Opens up what the editors reach from inside.
    using RecordEditor::acceptsAmounts;
    using RecordEditor::markClean;

    int shownCount = 0;

protected:
    void clearForNew() override
    {
        for (int field = 0; field < layout().fieldCount(); ++field)
            map().setText(field, layout().field(field).kind == FieldKind::YesNo ? QStringLiteral("No") : QString());
    }
    void recordShown() override { ++shownCount; }

private:
    QString m_path;
};
