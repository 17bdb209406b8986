/*
 * Drives the launcher, guide, information and presentation screens through a recording modal hook,
 * and checks what they show and which shell requests their links send. Each test starts from a
 * fresh test folder, a newly installed RecordingModal and a Screens registry built from
 * programScreens() with the launcher shown. Cleanup tears these down in reverse order. A dialog
 * opened by a click is reached through a handler registered with onDialog before the click. Most
 * checks then read the hook's record of dialog, shell and message events.
 */
#include "access/guidetopics.h"
#include "access/linklabel.h"
#include "access/tfrmguida.h"
#include "app/screenfactories.h"
#include "base/maker.h"
#include "base/programfolder.h"
#include "base/screens.h"
#include "receipts/periodsummary.h"
#include "support/recordingmodal.h"
#include "support/testfolder.h"

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

// The guide, information and presentation screens and their links.
class TestGuide : public QObject
{
    Q_OBJECT

    RecordingModal *m_modal = nullptr;
    // Owns the screen registry for one test; it is reset in cleanup before the modal hook is
    // removed.
    std::unique_ptr<Screens> m_screens;
    std::unique_ptr<TestFolder> m_folder;

    // Looks the launcher up on every call, so a pointer from an earlier test's registry is never
    // kept.
    QWidget *launcher() const { return Screens::instance().work(QStringLiteral("TfrmAvvio")); }

    // Clicks a picture of the launcher and runs the handler on the dialog it
    // opens; returns the dialog's class.
    QString clickAndInspect(const char *picture, std::function<void(QDialog *)> handler)
    {
        // The handler is registered before the click because the dialog opens from within
        // mouseClick.
        m_modal->onDialog(std::move(handler));
        auto *target = launcher()->findChild<QWidget *>(QString::fromLatin1(picture));
        // A missing picture gives an empty class name, so the caller's QCOMPARE fails instead of
        // the test crashing on a null widget.
        if (!target)
            return QString();
        QTest::mouseClick(target, Qt::LeftButton);
        const auto dialogs = m_modal->ofKind(QStringLiteral("dialog"));
        // The last recorded dialog is the one this click opened; an empty string means no dialog
        // was recorded.
        return dialogs.isEmpty() ? QString() : dialogs.constLast().detail;
    }

private slots:
    // The folder and the modal hook must exist before the screens are built and the launcher
    // shown.
    void init()
    {
        m_folder = std::make_unique<TestFolder>();
        m_modal = RecordingModal::install();
        m_screens = std::make_unique<Screens>(programScreens());
        Screens::instance().showWork(QStringLiteral("TfrmAvvio"));
    }
    // Tears down in the reverse order of init.
    void cleanup()
    {
        m_screens.reset();
        Modal::install(nullptr);
        m_folder.reset();
    }

    void launcherOpensTheOverview()
    {
        QString title, text;
        QSize size;
        // The dialog can only be reached inside the handler, so its title, text and size are
        // copied out there and compared after the click.
        const QString opened = clickAndInspect("imgGuida", [&](QDialog *dialog) {
            title = dialog->findChild<QLabel *>(QStringLiteral("lblTitolo"))->text();
            text = dialog->findChild<QPlainTextEdit *>(QStringLiteral("txtGuida"))->toPlainText();
            size = dialog->size();
            QVERIFY(dialog->findChild<QPlainTextEdit *>(QStringLiteral("txtGuida"))->isReadOnly());
        });
        QCOMPARE(opened, QStringLiteral("TfrmGuida"));
        QCOMPARE(title, QStringLiteral("Uno sguardo a Ostelio."));
        // The dialog's fixed size is pinned to exact pixels.
        QCOMPARE(size, QSize(676, 598));
        // Many paragraphs, each separated from the next by one empty line.
        const QStringList paragraphs = text.split(QStringLiteral("\n\n"));
        // Splitting on blank lines must give back exactly the topic's paragraphs, so no paragraph
        // may itself contain an empty line.
        QCOMPARE(paragraphs, GuideTopics::overview().paragraphs());
        // The overview names the first-access password that the login screen announces.
        QVERIFY(text.contains(QStringLiteral("bergamottolino")));
    }

    void freshGuideEachTime()
    {
        QString title;
        // The guide is opened first with the price-list topic, then through the generic openDialog
        // with no topic; seeing the default title proves the earlier topic did not carry over.
        TfrmGuida::open(launcher(), GuideTopics::priceList());
        m_modal->onDialog([&](QDialog *dialog) { title = dialog->findChild<QLabel *>(QStringLiteral("lblTitolo"))->text(); });
        Screens::instance().openDialog(QStringLiteral("TfrmGuida"), launcher());
        QCOMPARE(title, QStringLiteral("Argomento della guida."));
    }

    // The summaries' topic tells of the four totals the summary screens show.
    void summariesTopicNamesTheTotalsShown()
    {
        const QString text = GuideTopics::summaries().text.toLower();
        for (const QString &caption : PeriodSummary::totalCaptions()) {
            // Keeps the caption's last word, lower-cased and without its colon: a caption "Totale
            // ricavi:" would give "ricavi", which the lower-cased topic text must then contain.
            const QString total = caption.toLower().remove(QLatin1Char(':')).section(QLatin1Char(' '), -1);
            QVERIFY2(text.contains(total), qPrintable(caption));
        }
    }

    void manualLinkOpensTheManualEvenInAFolderWithBlanks()
    {
        QTemporaryDir dir;
        // The blanks, double quotes and ampersand in the path check that the shell request is
        // URL-encoded.
        const QString folder = dir.path() + QStringLiteral("/Programmi \"Ostelio\" & co");
        QVERIFY(QDir().mkpath(folder));
        ProgramFolder::setOverride(folder);
        m_modal->onDialog([](QDialog *dialog) {
            QTest::mouseClick(dialog->findChild<QWidget *>(QStringLiteral("lnkWeb")), Qt::LeftButton);
            QTest::mouseClick(dialog->findChild<QWidget *>(QStringLiteral("imgPDF")), Qt::LeftButton);
        });
        TfrmGuida::open(launcher(), GuideTopics::receipts());
        const auto shells = m_modal->ofKind(QStringLiteral("shell"));
        // The link and the picture each send one request.
        QCOMPARE(shells.size(), 2);
        for (const auto &shell : shells) {
            QVERIFY2(!shell.text.contains(QLatin1Char(' ')) && !shell.text.contains(QLatin1Char('"')), qPrintable(shell.text));
            // Decoding the encoded URL must give back the exact local path of the manual in the
            // overridden folder.
            QCOMPARE(QUrl::fromEncoded(shell.text.toUtf8()).toLocalFile(), folder + QStringLiteral("/Guida.pdf"));
        }
        // No error message may be shown for the unusual folder name.
        QVERIFY(m_modal->messages().isEmpty());
    }

    void informationStartsAMailToSupport()
    {
        const QString opened = clickAndInspect("imgInfo", [](QDialog *dialog) {
            auto *link = dialog->findChild<QLabel *>(QStringLiteral("lnkWeb"));
            QCOMPARE(link->text(), Maker::supportMail());
            QTest::mouseClick(link, Qt::LeftButton);
            QTest::mouseClick(dialog->findChild<QWidget *>(QStringLiteral("imgEmail")), Qt::LeftButton);
        });
        QCOMPARE(opened, QStringLiteral("TfrmInfo"));
        const auto shells = m_modal->ofKind(QStringLiteral("shell"));
        QCOMPARE(shells.size(), 2);
        // The link and the picture must send the identical mailto address, with its subject and
        // body percent-encoded.
        const QString expected = QStringLiteral("mailto:") + Maker::supportMail()
                                 + QStringLiteral("?subject=Software%20Ostelio&body=Salve%2C%20desidererei%20avere%20le%20"
                                                  "seguenti%20informazioni%20sul%20software%20in%20oggetto%3A");
        QCOMPARE(shells.at(0).text, expected);
        QCOMPARE(shells.at(1).text, expected);
    }

    void presentationOpensTheWebSite()
    {
        const QString opened = clickAndInspect("imgSplash", [](QDialog *dialog) {
            QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("lnkWeb"))->text(), Maker::webSite());
            QTest::mouseClick(dialog->findChild<QWidget *>(QStringLiteral("imgWeb")), Qt::LeftButton);
        });
        QCOMPARE(opened, QStringLiteral("TfrmSplash"));
        // The picture opens the site directly, so a shell request is the last recorded event.
        QCOMPARE(m_modal->last().kind, QStringLiteral("shell"));
        QCOMPARE(m_modal->last().text, Maker::webSite());
    }

    void linkIsOrangeWhileHeldDown()
    {
        m_modal->onDialog([](QDialog *dialog) {
            auto *link = dialog->findChild<LinkLabel *>(QStringLiteral("lnkWeb"));
            auto *picture = dialog->findChild<QWidget *>(QStringLiteral("imgWeb"));
            // This is the link's resting colour before any press.
            QCOMPARE(link->currentColor(), QColor::fromRgba(0xFF00008B));
            // Pressing the picture must change the link's colour just as pressing the link does:
            // the held colour on press, then back to the resting one on release.
            for (QWidget *target : {static_cast<QWidget *>(link), picture}) {
                QTest::mousePress(target, Qt::LeftButton);
                QCOMPARE(link->currentColor(), QColor::fromRgba(0xFFFFA500));
                QTest::mouseRelease(target, Qt::LeftButton);
                QCOMPARE(link->currentColor(), QColor::fromRgba(0xFF00008B));
            }
        });
        // The handler registered above runs during this call.
        Screens::instance().openDialog(QStringLiteral("TfrmSplash"), launcher());
    }

    void launcherSiteStripOpensTheWebSite()
    {
        // The strip sits on the launcher itself, so no dialog is involved.
        QTest::mouseClick(launcher()->findChild<QWidget *>(QStringLiteral("imgSito")), Qt::LeftButton);
        QCOMPARE(m_modal->last().kind, QStringLiteral("shell"));
        QCOMPARE(m_modal->last().text, Maker::webSite());
    }
};

QTEST_MAIN(TestGuide)
#include "tst_guide.moc"
