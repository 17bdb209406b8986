/*
 * Builds a printout confirmation screen from top to bottom: a bold 13 pt title, one label per
 * explanation line, a stretch, then a button row with the action button and Annulla at its right
 * end. The action button runs the derived screen's act(), and Annulla closes the screen.
 * addButton() puts further commands into the same row just before Annulla, so it needs the row and
 * m_cancel that the constructor sets up.
 */
#include "output/outputdialog.h"

#include "storage/recordlayout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

OutputDialog::OutputDialog(const QString &name, const QString &title, const QStringList &explanation,
                           const QString &action, QWidget *parent)
    : DialogScreen(name, parent)
{
    // Only a title bar is asked for, which leaves out the default window buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    auto *heading = new QLabel(title, this);
    heading->setObjectName(QStringLiteral("lblTitolo"));
    QFont headingFont = heading->font();
    headingFont.setPointSize(13);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    layout->addWidget(heading);
    layout->addSpacing(8);
    for (int i = 0; i < explanation.size(); ++i) {
        auto *line = new QLabel(explanation.at(i), this);
        // Labels are numbered from 1, so the first explanation line gets number 1.
        line->setObjectName(lineName(u"lblRigo", i + 1));
        layout->addWidget(line);
    }
    // The stretch keeps the buttons at the bottom, however few explanation lines there are.
    layout->addStretch();
    m_buttons = new QHBoxLayout;
    auto *actionButton = new QPushButton(action, this);
    actionButton->setObjectName(QStringLiteral("btnStampa"));
    actionButton->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("Annulla"), this);
    m_cancel->setObjectName(QStringLiteral("btnAnnulla"));
    // With auto-default off, Annulla never takes over Enter when it has the focus, so Enter stays
    // on btnStampa.
    m_cancel->setAutoDefault(false);
    m_buttons->addStretch();
    m_buttons->addWidget(actionButton);
    m_buttons->addWidget(m_cancel);
    layout->addLayout(m_buttons);

    connect(actionButton, &QPushButton::clicked, this, [this] { act(); });
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::close);
}

QPushButton *OutputDialog::addButton(const QString &name, const QString &text)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    // Each new button goes in just left of Annulla, so added buttons appear in the order they were
    // added.
    m_buttons->insertWidget(m_buttons->indexOf(m_cancel), button);
    return button;
}
