/*
 * Drives the receipts menu of a fresh program run with clicks and keys, then checks which of four
 * main screens is visible. init fixes the clock at 14 March 2025, makes a temporary folder,
 * installs the recording modal, builds the screens and clicks the launcher's receipts button, so
 * each test starts with the menu shown. cleanup drops the screens before the folder and clears the
 * clock. The tests cover the menu's texts, the year field's filter and its four-digit rule,
 * handing the year to the receipt editor, the charts, the ways back to the launcher and the guide
 * dialog.
 */
#include "app/screenfactories.h"
#include "base/clock.h"
#include "receipts/tfrmmenuricevute.h"
#include "support/recordingmodal.h"
#include "support/testfolder.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

// The receipts menu: the year of the archive handed to the receipt editor,
// the charts, the return token and the guide.
class TestMenuRicevute : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<Screens> m_screens;
    RecordingModal *m_modal = nullptr;
    // Looked up once in init and used for the whole test as screens come and go.
    TfrmMenuRicevute *m_menu = nullptr;
    QLineEdit *m_year = nullptr;

    // Names of those four screens that are visible right now; most checks expect exactly one.
    QStringList visible() const
    {
        QStringList out;
        for (const char *name : {"TfrmAvvio", "TfrmMenuRicevute", "TfrmRicevute", "TfrmStatistiche"}) {
            if (m_screens->work(QString::fromLatin1(name))->isVisible())
                out << QString::fromLatin1(name);
        }
        return out;
    }
    QWidget *editor() const { return m_screens->work(QStringLiteral("TfrmRicevute")); }
    // A missing label gives a "<missing name>" marker, so a comparison fails and shows the name.
    QString editorLabel(const char *name) const
    {
        auto *label = editor()->findChild<QLabel *>(QString::fromLatin1(name));
        return label ? label->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
    }
    void click(const char *name) { QTest::mouseClick(m_menu->findChild<QWidget *>(QString::fromLatin1(name)), Qt::LeftButton); }

private slots:
    void init()
    {
        // The year field takes its default from this clock, which gives 2025.
        Clock::setOverride(QDateTime(QDate(2025, 3, 14), QTime(10, 0)));
        m_folder = std::make_unique<TestFolder>();
        m_modal = RecordingModal::install();
        m_screens = std::make_unique<Screens>(programScreens());
        m_menu = m_screens->work<TfrmMenuRicevute>();
        m_year = m_menu->findChild<QLineEdit *>(QStringLiteral("txtAnnoFatture"));
        // The launcher is shown and its button clicked, so the menu opens the way a user reaches
        // it.
        m_screens->showWork(QStringLiteral("TfrmAvvio"));
        QTest::mouseClick(m_screens->work(QStringLiteral("TfrmAvvio"))->findChild<QWidget *>(QStringLiteral("btnRicevute")),
                          Qt::LeftButton);
    }
    void cleanup()
    {
        m_screens.reset();
        m_folder.reset();
        Clock::setOverride(QDateTime());
    }

    void controlsAndTexts()
    {
        // The title starts with a blank, which is part of the expected text.
        QCOMPARE(m_menu->windowTitle(), QStringLiteral(" Ostelio - Emissione ricevute"));
        const QHash<QString, QString> texts{
            {"lblInformazioni", "In questo ambiente è possibile emettere ricevute per i propri Clienti e visualizzare "
                                "grafici statistici degli incassi mensili."},
            {"intAnnoFatture", "Archivio ricevute:"},
            {"titAnnoFatture", "Anno:"},
            {"intAnnoRiepStats", "Grafici statistici incassi mensili:"},
        };
        for (auto it = texts.begin(); it != texts.end(); ++it)
            QCOMPARE(m_menu->findChild<QLabel *>(it.key())->text(), it.value());
        QCOMPARE(m_menu->findChild<QPushButton *>(QStringLiteral("btnApriFatture"))->text(), QStringLiteral("Apri"));
        QCOMPARE(m_menu->findChild<QPushButton *>(QStringLiteral("btnApriRiepStats"))->text(), QStringLiteral("Apri"));
        QCOMPARE(m_year->maxLength(), 4);
        QVERIFY(!m_menu->findChild<QLabel *>(QStringLiteral("lblMemory"))->isVisible());
    }

    void showingPutsTheYearAndTheToken()
    {
        QCOMPARE(visible(), QStringList({"TfrmMenuRicevute"}));
        // The year comes from the fixed clock, and the token "avvio" is what a menu opened from
        // the launcher holds.
        QCOMPARE(m_year->text(), QStringLiteral("2025"));
        QCOMPARE(m_menu->returnToken(), QStringLiteral("avvio"));
    }

    void yearFieldTakesDigitsOnlyAndEnterMovesToApri()
    {
        m_year->clear();
        m_year->setFocus();
        // Letters, the dash, the dot and the blank are dropped as they are typed; only 2, 0, 2 and
        // 4 stay.
        QTest::keyClicks(m_year, QStringLiteral("2a0-2. 4"));
        QCOMPARE(m_year->text(), QStringLiteral("2024"));
        // Backspace leaves 202. Then 3 fills the fourth place and 9 finds the field full.
        QTest::keyClick(m_year, Qt::Key_Backspace);
        QTest::keyClicks(m_year, QStringLiteral("39"));
        QCOMPARE(m_year->text(), QStringLiteral("2023")); // at most four characters
        m_menu->activateWindow();
        QTest::keyClick(m_year, Qt::Key_Return);
        QCOMPARE(m_menu->focusWidget(), m_menu->findChild<QWidget *>(QStringLiteral("btnApriFatture")));
    }

    void openingTheArchiveHandsTheYearToTheEditor()
    {
        click("btnApriFatture");
        QCOMPARE(visible(), QStringList({"TfrmRicevute"}));
        // The title, lblFile and lblAnno all carry 2025 from the field, and the archive lies in
        // the program folder.
        QCOMPARE(editor()->windowTitle(), QStringLiteral(" Ostelio - Archivio ricevute anno 2025"));
        QCOMPARE(editorLabel("lblFile"), m_folder->file(QStringLiteral("2025.ric")));
        QCOMPARE(editorLabel("lblAnno"), QStringLiteral("2025"));
        QVERIFY(m_modal->messages().isEmpty());

        // Closing the editor goes back to the launcher, not to the menu; the
        // menu shown again starts over with the current year and "avvio".
        editor()->close();
        QCOMPARE(visible(), QStringList({"TfrmAvvio"}));
        // A stray value left in the field must be replaced when the menu shows again.
        m_year->setText(QStringLiteral("19"));
        // imgRicevute is a second way into the menu besides btnRicevute.
        QTest::mouseClick(m_screens->work(QStringLiteral("TfrmAvvio"))->findChild<QWidget *>(QStringLiteral("imgRicevute")),
                          Qt::LeftButton);
        QCOMPARE(visible(), QStringList({"TfrmMenuRicevute"}));
        QCOMPARE(m_year->text(), QStringLiteral("2025"));
        QCOMPARE(m_menu->returnToken(), QStringLiteral("avvio"));
    }

    // No archive is named by anything but four digits, however the text
    // got into the field.
    void yearOfOtherThanFourDigitsIsRefused_data()
    {
        QTest::addColumn<QString>("year");
        QTest::newRow("three digits") << "202";
        QTest::newRow("empty") << "";
        QTest::newRow("blank and two digits") << " 20";
        QTest::newRow("a path") << "../x";
        QTest::newRow("blank inside") << "20 4";
        // Full-width digits are digits in Unicode, but not the four plain digits the rule asks
        // for.
        QTest::newRow("other digits") << QString::fromUtf8("２０２４");
        QTest::newRow("letters") << "anno";
    }
    void yearOfOtherThanFourDigitsIsRefused()
    {
        QFETCH(QString, year);
        // Set directly rather than typed, so the refusal on opening is tested apart from the key
        // filter.
        m_year->setText(year);
        click("btnApriFatture");
        QCOMPARE(m_modal->last().kind, QStringLiteral("warning"));
        QCOMPARE(m_modal->last().text, QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
        QCOMPARE(visible(), QStringList({"TfrmMenuRicevute"}));
        QCOMPARE(m_menu->returnToken(), QStringLiteral("avvio"));
        // Focus goes back to the year field, ready for a new entry.
        QCOMPARE(m_menu->focusWidget(), m_year);
        // lblFile stays empty, so no archive was handed to the editor.
        QCOMPARE(editorLabel("lblFile"), QString());
    }

    // Pasted text goes through the digit filter: a path leaves the field
    // empty, a year copied with blanks around it opens that year.
    void pastedYearGoesThroughTheFilter()
    {
        m_year->clear();
        // The menu is made the active window so the paste shortcut reaches the field.
        QApplication::setActiveWindow(m_menu);
        m_year->setFocus();
        QGuiApplication::clipboard()->setText(QStringLiteral("../x"));
        // "../x" holds no digit, so nothing is left after the filter.
        QTest::keyClick(m_year, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(m_year->text(), QString());
        QGuiApplication::clipboard()->setText(QStringLiteral(" 2023\n"));
        // The blanks and line break around 2023 are dropped, leaving four digits.
        QTest::keyClick(m_year, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(m_year->text(), QStringLiteral("2023"));
        click("btnApriFatture");
        // The archive opened is the one for the pasted year.
        QCOMPARE(editorLabel("lblFile"), m_folder->file(QStringLiteral("2023.ric")));
    }

    void chartsOpenWhateverTheYear()
    {
        // An empty year does not stop the charts and raises no message.
        m_year->clear();
        click("btnApriRiepStats");
        QCOMPARE(visible(), QStringList({"TfrmStatistiche"}));
        QVERIFY(m_modal->messages().isEmpty());
    }

    void exitAndWindowCloseReturnToTheLauncher_data()
    {
        QTest::addColumn<bool>("byWindow");
        QTest::newRow("imgEsci") << false;
        QTest::newRow("window close button") << true;
    }
    void exitAndWindowCloseReturnToTheLauncher()
    {
        QFETCH(bool, byWindow);
        if (byWindow)
            m_menu->close();
        else
            click("imgEsci");
        // Either way out leaves only the launcher visible.
        QCOMPARE(visible(), QStringList({"TfrmAvvio"}));
    }

    void guideShowsTheReceiptsTopic()
    {
        QString title;
        // The recording modal calls this with the dialog the guide opens; it reads the dialog's
        // title label.
        m_modal->onDialog([&](QDialog *dialog) { title = dialog->findChild<QLabel *>(QStringLiteral("lblTitolo"))->text(); });
        click("imgGuida");
        QCOMPARE(title, QStringLiteral("Applicazione Emissione ricevute."));
    }
};

QTEST_MAIN(TestMenuRicevute)
#include "tst_menuricevute.moc"
