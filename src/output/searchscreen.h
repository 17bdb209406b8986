#pragma once

#include "output/listscreen.h"
#include "output/searchdescription.h"

#include <QList>

class QLabel;
class QLineEdit;

// What distinguishes one search screen from another besides its
// description: the list's options, and the notice shown while searching.
struct SearchScreenOptions
{
    ListScreenOptions list;
    // lblAttendere, "Ricerca schede in corso. Attendere...", shown as soon
    // as the mouse button goes down on Cerca and hidden on closing.
    bool waitNotice = false;
};

// The base of the searches by pieces of text: two panels, one shown at a
// time. The criteria panel panAvvio comes first: the instructions, one edit
// field per criterion of the description (named by the field's control,
// Enter moving through them and from the last back to the first), the
// hidden count lblConta, and btnCerca and btnAnnulla ("Chiudi"). Cerca
// searches the record file and shows the found records' lines in the result
// panel panContainer (the list screen, with the count lblTrovate); the
// criteria panel does not come back. A double-click re-finds the record of
// a line (RecordListScreen) and hands it to recordChosen().
//
// A search screen gives its description, its record file and what a chosen
// record does:
//
//     class TfrmTrovaServizi : public SearchScreen
//     {
//     public:
//         explicit TfrmTrovaServizi(QWidget *parent = nullptr)
//             : SearchScreen(QStringLiteral("TfrmTrovaServizi"), PriceListLists::searchDescription(),
//                            {{QStringLiteral("Riepilogo prodotti e servizi in tariffario"), 1400,
//                              recordHelpLines()}, true},
//                            parent)
//         {}
//     protected:
//         QString recordFile() const override { return ProgramFolder::file(PriceListLayout::fileName()); }
//         void recordChosen(const Record &card, qint64 position) override
//         { ... by callerToken(): load the card into the editor, or copy it into a receipt line ... }
//     };
class SearchScreen : public RecordListScreen
{
    Q_OBJECT
public:
    SearchScreen(const QString &name, const SearchDescription &description, const SearchScreenOptions &options,
                 QWidget *parent = nullptr);

    const SearchDescription &description() const { return m_description; }
    // The edit field of a criterion, by the record field's name.
    QLineEdit *criterionField(const QString &field) const;
    QWidget *searchPanel() const { return m_searchPanel; }
    QWidget *resultPanel() const { return m_resultPanel; }

    // btnCerca: lists the records that match the criteria typed. A file that
    // cannot be read shows the access message and keeps the criteria panel.
    void runSearch();

protected:
    void showEvent(QShowEvent *event) override;
    void closing() override;

private:
    SearchDescription m_description;
    QWidget *m_searchPanel;
    QWidget *m_resultPanel;
    QList<QLineEdit *> m_fields; // in the order Enter moves through them
    QLabel *m_count;             // lblConta
    QLabel *m_found;             // lblTrovate
    QLabel *m_notice = nullptr;  // lblAttendere
};
