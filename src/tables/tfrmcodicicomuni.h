#pragma once

#include "tables/picklist.h"

class QComboBox;
class QLabel;
class QPushButton;

// The municipalities of Italy, one province at a time. The screen opens on
// the province step: the user chooses a province code in txtProv (only the
// listed codes can be chosen) and presses Cerca; the list panel then takes
// its place with the municipalities of that province, to find and pick from
// as in the other pick lists.
class TfrmCodici_Comuni : public PickList
{
    Q_OBJECT
public:
    explicit TfrmCodici_Comuni(QWidget *parent = nullptr);

    QComboBox *provinceSelector() const { return m_province; }

public slots:
    // Cerca: fills the list with the chosen province's municipalities.
    void search();

protected:
    void showEvent(QShowEvent *event) override;
    // Closing also hides the notice.
    void closing() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void provinceChosen(int index);

    QWidget *m_provincePanel;
    QWidget *m_listPanel;
    QComboBox *m_province;
    QLabel *m_chosen;
    QLabel *m_notice;
    QPushButton *m_search;
};
