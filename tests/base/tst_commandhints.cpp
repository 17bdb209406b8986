#include "base/commandhints.h"
#include "base/controls.h"
#include "base/picture.h"
#include "base/theme.h"

#include "support/hintchecker.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

void send(QWidget *widget, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

// The hint line of a screen: commands built with their hint, one added by
// hand, the background and a panel that empty the line.
class TstCommandHints : public QObject
{
    Q_OBJECT

    QWidget *m_window = nullptr; // holds the screen, so the screen itself can be named as background
    QWidget *m_screen = nullptr;
    QLabel *m_line = nullptr;
    QFrame *m_panel = nullptr;
    QLineEdit *m_field = nullptr;

private slots:
    void init()
    {
        m_window = new QWidget;
        m_screen = new QWidget(m_window);
        m_screen->setObjectName(QStringLiteral("TfrmProva"));
        m_panel = Controls::panel(m_screen, QStringLiteral("panDati"));
        Controls::captionCommand(m_panel, QStringLiteral("cmdSalva"), QStringLiteral("Salva"), Theme::title,
                                 QStringLiteral("Salva la scheda corrente."));
        Controls::badgeCommand(m_panel, QStringLiteral("btnIva"), QStringLiteral("✓"), Theme::title,
                               QStringLiteral("Controlla il numero di partita IVA."));
        m_field = Controls::edit(m_panel, QStringLiteral("txtNome"), 40);
        m_line = Controls::caption(m_screen, QStringLiteral("panInfo"), QString());
        auto *esci = new Picture(QStringLiteral("cmdEsci"), Pictures::badge(QStringLiteral("×"), Theme::exit, 24), true, m_screen);

        auto *hints = new CommandHints(m_line);
        hints->addMarked(m_screen);
        hints->add(esci, QStringLiteral("Esci da questa schermata."));
        hints->addBackground(m_screen);
        hints->addBackground(m_panel);
    }
    void cleanup() { delete m_window; }

    void commandsShowTheirHintAndTheBackgroundEmptiesTheLine_data()
    {
        QTest::addColumn<QString>("background");
        QTest::newRow("screen") << "TfrmProva";
        QTest::newRow("panel") << "panDati";
    }
    void commandsShowTheirHintAndTheBackgroundEmptiesTheLine()
    {
        QFETCH(QString, background);
        checkHints(m_window,
                   {{"cmdSalva", "Salva la scheda corrente."},
                    {"btnIva", "Controlla il numero di partita IVA."},
                    {"cmdEsci", "Esci da questa schermata."}},
                   background);
    }

    // A control that is neither a command nor background (an edit field,
    // the line itself) leaves the line as it is.
    void otherControlsLeaveTheLineAlone()
    {
        QWidget *salva = m_screen->findChild<QWidget *>(QStringLiteral("cmdSalva"));
        send(salva, QEvent::Enter);
        send(m_field, QEvent::Enter);
        QCOMPARE(m_line->text(), QStringLiteral("Salva la scheda corrente."));
        send(m_line, QEvent::Enter);
        QCOMPARE(m_line->text(), QStringLiteral("Salva la scheda corrente."));
        send(m_field, QEvent::Leave);
        QCOMPARE(m_line->text(), QStringLiteral("Salva la scheda corrente."));
    }

    // Leaving the background (into a command or out of the window) keeps a
    // hint shown meanwhile.
    void leavingTheBackgroundKeepsTheHint()
    {
        QWidget *salva = m_screen->findChild<QWidget *>(QStringLiteral("cmdSalva"));
        send(salva, QEvent::Enter);
        send(m_panel, QEvent::Leave);
        QCOMPARE(m_line->text(), QStringLiteral("Salva la scheda corrente."));
    }
};

QTEST_MAIN(TstCommandHints)
#include "tst_commandhints.moc"
