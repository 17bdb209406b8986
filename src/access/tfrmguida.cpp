/*
 * A dialog showing one guide topic: a bold title, a read-only text area with word wrap, and a foot
 * with a PDF picture, a link to the full manual and Chiudi. open() creates the dialog through
 * Screens, fills it with setTopic() and runs it. The link, or the picture beside it, opens
 * Guida.pdf from the program folder in the shell.
 */
#include "access/tfrmguida.h"

#include "access/linklabel.h"
#include "access/openurl.h"
#include "base/controls.h"
#include "base/picture.h"
#include "base/programfolder.h"
#include "base/screens.h"
#include "base/theme.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmGuida::TfrmGuida(QWidget *parent)
    : DialogScreen(QStringLiteral("TfrmGuida"), parent)
    , m_title(new QLabel(QStringLiteral("Argomento della guida."), this))
    , m_text(new QPlainTextEdit(this))
    , m_link(new LinkLabel(QStringLiteral("lnkWeb"), QStringLiteral("Visualizza guida in formato PDF"), this))
{
    m_title->setObjectName(QStringLiteral("lblTitolo"));
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSize(16);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    Controls::setTextColour(m_title, Theme::heading);
    m_title->setWordWrap(true);

    m_text->setObjectName(QStringLiteral("txtGuida"));
    m_text->setReadOnly(true);
    QFont textFont(QStringLiteral("Verdana"));
    textFont.setPointSize(12);
    textFont.setBold(true);
    m_text->setFont(textFont);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    // The PDF picture is a drawn caption, not an image file; linkFoot attaches it to the link, so
    // pressing it acts like the link.
    auto *imgPDF = new Picture(QStringLiteral("imgPDF"),
                               Pictures::caption(QStringLiteral("PDF"), Theme::exit, Qt::white, 44, 30, 10, true),
                               false, this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addWidget(m_text, 1);
    layout->addLayout(linkFoot(this, imgPDF, m_link));

    connect(m_link, &LinkLabel::clicked, this, &TfrmGuida::openManual);
}

void TfrmGuida::open(QWidget *caller, const GuideTopic &topic)
{
    QDialog *dialog = Screens::instance().createDialog(QStringLiteral("TfrmGuida"), caller);
    // If Screens returns a dialog of another type, no topic is set and the dialog runs with its
    // placeholder title and an empty text.
    if (auto *guide = qobject_cast<TfrmGuida *>(dialog))
        guide->setTopic(topic);
    Screens::runDialog(dialog);
}

void TfrmGuida::setTopic(const GuideTopic &topic)
{
    m_title->setText(topic.title);
    // The topics separate paragraphs with CR LF CR LF; the text area wants
    // plain line feeds.
    QString text = topic.text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // CR LF pairs are replaced first so that each becomes a single line feed, and any CR left over
    // becomes one too; for example, CR LF CR LF gives two line feeds, an empty line between
    // paragraphs.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_text->setPlainText(text);
}

QString TfrmGuida::manualPath()
{
    return ProgramFolder::file(QStringLiteral("Guida.pdf"));
}

void TfrmGuida::showEvent(QShowEvent *event)
{
    // Resized on each show, before the base class handles the event.
    resize(676, 598);
    DialogScreen::showEvent(event);
}

void TfrmGuida::openManual()
{
    TMisc::openFile(manualPath());
}
