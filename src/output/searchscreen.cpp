/*
 * Builds a search screen's two panels on top of the list screen and runs the search between them.
 * The constructor makes the criteria panel, with one edit field per criterion of the description
 * in its order, and turns the list into the result panel, which starts hidden. runSearch reads the
 * edit fields by position into a new RecordSearch, searches the record file, hands the lines to
 * the list and swaps the panels. The index of an edit field in m_fields is the index of its
 * criterion in the description, and criterionField relies on that too.
 */
#include "output/searchscreen.h"

#include "base/controls.h"
#include "base/modal.h"
#include "storage/recordfile.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

SearchScreen::SearchScreen(const QString &name, const SearchDescription &description,
                           const SearchScreenOptions &options, QWidget *parent)
    : RecordListScreen(name, description.line(), options.list, parent)
    , m_description(description)
{
    m_resultPanel = gatherIntoPanel(QStringLiteral("panContainer"));
    m_found = new QLabel(QStringLiteral("Il presente elenco contiene 0 schede."), m_resultPanel);
    m_found->setObjectName(QStringLiteral("lblTrovate"));
    // The count sits first in the list's command row; runSearch replaces this text with countLine
    // once results are listed.
    commandRow()->insertWidget(0, m_found);

    m_searchPanel = new QWidget(this);
    m_searchPanel->setObjectName(QStringLiteral("panAvvio"));
    // The frame that shows which field has the focus.
    m_searchPanel->setStyleSheet(QStringLiteral("QLineEdit:focus { border: 2px solid #1E90FF; padding: 1px; }"));
    auto *panel = new QVBoxLayout(m_searchPanel);
    for (const QString &text :
         {QStringLiteral("Immettere nei campi prescelti una o più parole consecutive presenti nelle schede da trovare "
                         "e premere il pulsante Cerca."),
          QStringLiteral("Lasciare in bianco tutti gli altri campi."),
          QStringLiteral("Per ogni ricerca è possibile utilizzare uno o più campi contemporaneamente.")}) {
        auto *line = new QLabel(text, m_searchPanel);
        line->setWordWrap(true);
        panel->addWidget(line);
    }
    auto *form = new QFormLayout;
    const RecordLayout &layout = description.layout();
    for (const SearchCriterion &criterion : description.criteria()) {
        // The description's constructor already refused a field the layout lacks or one without a
        // control, so indexOf finds the field here and the edit gets a real control name.
        const Field &field = layout.field(layout.indexOf(criterion.field));
        auto *edit = new QLineEdit(m_searchPanel);
        edit->setObjectName(field.control);
        // No criterion can be typed longer than the field it is matched in.
        edit->setMaxLength(field.capacity);
        form->addRow(criterion.label, edit);
        m_fields.append(edit);
    }
    panel->addLayout(form);
    panel->addStretch();
    m_count = Controls::hiddenLabel(m_searchPanel, QStringLiteral("lblConta"));
    if (options.waitNotice) {
        m_notice = Controls::waitNotice(m_searchPanel, QStringLiteral("Ricerca schede in corso. Attendere..."));
        panel->addWidget(m_notice);
    }
    QPushButton *cerca = Controls::button(m_searchPanel, QStringLiteral("btnCerca"), QStringLiteral("Cerca"));
    QPushButton *annulla = Controls::button(m_searchPanel, QStringLiteral("btnAnnulla"), QStringLiteral("Chiudi"));
    panel->addLayout(Controls::buttonRow({cerca, annulla}));
    // Index 0 puts the criteria panel above whatever the list screen placed in its main layout,
    // and stretch 1 lets it take the spare height.
    mainLayout()->insertWidget(0, m_searchPanel, 1);
    m_resultPanel->hide();

    if (m_notice) {
        // pressed comes on mouse down, before clicked runs the search; repaint draws the notice at
        // once, since runSearch works through the file without returning to the event loop.
        connect(cerca, &QPushButton::pressed, this, [this] {
            m_notice->show();
            m_notice->repaint();
        });
    }
    connect(cerca, &QPushButton::clicked, this, &SearchScreen::runSearch);
    connect(annulla, &QPushButton::clicked, this, &QWidget::close);
    // Enter moves to the next criterion, from the last back to the first;
    // Tab goes the same way.
    Controls::chain(QList<QWidget *>(m_fields.cbegin(), m_fields.cend()), Controls::Wrap::ToFirst);
}

QLineEdit *SearchScreen::criterionField(const QString &field) const
{
    for (qsizetype i = 0; i < m_fields.size(); ++i) {
        // m_fields was filled in the criteria's order, so the same index gives the criterion and
        // its edit.
        if (m_description.criteria().at(i).field == field)
            return m_fields.at(i);
    }
    return nullptr;
}

void SearchScreen::showEvent(QShowEvent *event)
{
    RecordListScreen::showEvent(event);
    resetSearchKey();
    // The first criterion takes the focus only while the criteria panel is up; after a search it
    // stays hidden.
    if (m_searchPanel->isVisible() && !m_fields.isEmpty())
        m_fields.constFirst()->setFocus();
}

void SearchScreen::runSearch()
{
    RecordSearch criteria = m_description.newSearch();
    for (qsizetype i = 0; i < m_fields.size(); ++i)
        criteria.set(m_description.criteria().at(i).field, m_fields.at(i)->text());
    // lblConta stays hidden; it holds how many criteria count after trimming, for example "2" when
    // two fields have text besides blanks.
    m_count->setText(QString::number(criteria.filledCount()));
    RecordListing listing;
    try {
        listing = m_description.search(recordFile(), criteria);
    } catch (const StorageError &) {
        clearLines();
        if (m_notice)
            m_notice->hide();
        Modal::plain(this, archiveAccessMessage());
        return;
    }
    setLines(listing.lines);
    m_found->setText(SearchDescription::countLine(lineCount()));
    // The notice is a child of the criteria panel, so hiding the panel hides it too.
    m_searchPanel->hide();
    m_resultPanel->show();
    // The focus moves to the list's own search field, emptied for the new lines.
    searchField()->clear();
    searchField()->setFocus();
}

void SearchScreen::closing()
{
    RecordListScreen::closing();
    if (m_notice)
        m_notice->hide();
}
