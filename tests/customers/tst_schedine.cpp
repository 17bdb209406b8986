// The guest-registration dialog over the customer card: guests gathered
// from the card on screen and the guest search, put in order, checked, and
// written into the Questura folder only when every line is valid.
#include "cardfixture.h"
#include "policefixture.h"
#include "base/clock.h"
#include "base/screens.h"
#include "customers/policefile.h"
#include "customers/tfrmclienti.h"
#include "customers/tfrmschedine.h"
#include "customers/tfrmtrovaclienti.h"
#include "storage/customerlayout.h"
#include "support/listdriver.h"
#include "support/recordingmodal.h"
#include "support/testfolder.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

#include <memory>

namespace {

// Finds a control by object name among all descendants of the parent, not only direct children.
// When none is found, the failure is recorded with that name, so the report says which control the
// dialog lacks.
template<class T> T *child(QWidget *parent, const QString &name)
{
    T *w = parent->findChild<T *>(name);
    if (!w)
        QTest::qFail(qPrintable(QStringLiteral("no control %1").arg(name)), __FILE__, __LINE__);
    return w;
}

// Reads column 4 of each top-level line of the guest list, in the order shown, giving one verdict
// text per guest. The tests compare each against "Valida" or check that it starts with "Da
// correggere".
QStringList verdictColumn(QWidget *dlg)
{
    QStringList out;
    auto *list = child<QTreeWidget>(dlg, QStringLiteral("lstOspiti"));
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(4);
    return out;
}

} // namespace

class TestSchedine : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestFolder> m_folder;
    // Set by RecordingModal::install in init. It records the warnings, confirms and shell opens
    // the code under test asks for, and answers confirms from answers that the tests queue before
    // the action.
    RecordingModal *m_modal = nullptr;
    std::unique_ptr<Screens> m_screens;
    // Obtained from m_screens in init and used only while m_screens is alive, which cleanup ends
    // first.
    TfrmClienti *m_card = nullptr;

    // The Questura folder inside the test folder, as PoliceFile places it. Both the written files
    // and the folder the shell is asked to open are compared against this path.
    QString questura() const { return PoliceFile::folderIn(m_folder->path()); }
    // Lists only files, not subfolders. A folder that does not exist gives an empty list, which
    // the cases that write nothing rely on.
    QStringList filesWritten() const { return QDir(questura()).entryList(QDir::Files); }

    // Queues a search for a guest by first name and a double-click on the
    // one line found.
    void chooseBySearch(const QString &name)
    {
        m_modal->onDialog([name](QDialog *search) {
            QCOMPARE(search->objectName(), QStringLiteral("TfrmTrovaClienti"));
            child<QLineEdit>(search, QStringLiteral("txtNome"))->setText(name);
            clickButton(search, QStringLiteral("btnCerca"));
            QCOMPARE(listLines(search).size(), 1);
            doubleClickLine(search, 0);
        });
    }

private slots:
    // Every test function and every data row gets a fresh folder, modal recorder, clock and
    // screens. The customer file is filled after the card exists, with the family cards first so
    // that card 1 is the head loaded later, and the foreign guest appended last.
    void init()
    {
        m_folder = std::make_unique<TestFolder>();
        m_modal = RecordingModal::install();
        // The fixed time gives the expected file-name stamp and the day against which the arrival
        // date is judged.
        Clock::setOverride(QDateTime(QDate(2024, 3, 5), QTime(10, 30)));
        ScreenFactories table;
        // The card and the guest search are the screens registered here. The guest dialog itself
        // is built directly in two of the tests.
        table.add<TfrmClienti>().add<TfrmTrovaClienti>();
        m_screens = std::make_unique<Screens>(table);
        m_card = m_screens->work<TfrmClienti>();
        QVERIFY(m_card);
        QList<QByteArray> cards = familyCards();
        cards.append(foreignGuestCard());
        appendCards(m_folder->file(CustomerLayout::fileName()), cards);
    }

    // Undoes init. Modal::install(nullptr) removes the recorder, and an empty QDateTime ends the
    // clock override; the folder and its files go last.
    void cleanup()
    {
        m_screens.reset();
        Modal::install(nullptr);
        Clock::setOverride(QDateTime());
        m_folder.reset();
    }

    // The head of the family from the card on screen, his children from the
    // search (the son first, then the daughter moved above him), four days:
    // the file holds the three lines in that order, and the folder and the
    // service are offered.
    void familyWrittenFromTheCard()
    {
        // Card 1 is the head of the family. The handler below and the two search handlers are
        // queued before the click on cmdQuestura, and they run in the order the dialogs open: the
        // guest dialog, then the two searches opened from inside it.
        QVERIFY(m_card->load(1));
        m_modal->onDialog([this](QDialog *dlg) {
            QCOMPARE(dlg->objectName(), QStringLiteral("TfrmSchedine"));
            // By default the arrival date is the fixed clock's day, so the label beside it stays
            // empty.
            QCOMPARE(child<QLineEdit>(dlg, QStringLiteral("txtArrivo"))->text(), QStringLiteral("05/03/2024"));
            QVERIFY(child<QLabel>(dlg, QStringLiteral("lblAvvisoData"))->text().isEmpty());
            // cmdSchedaVideo adds the card on screen. Each cmdAggiungi opens the search and takes
            // the next queued handler: first Luca, then Giulia.
            clickButton(dlg, QStringLiteral("cmdSchedaVideo"));
            clickButton(dlg, QStringLiteral("cmdAggiungi"));
            clickButton(dlg, QStringLiteral("cmdAggiungi"));
            // Luca before Giulia: both members follow their head, all valid.
            QCOMPARE(verdictColumn(dlg), QStringList(3, QStringLiteral("Valida")));
            auto *list = child<QTreeWidget>(dlg, QStringLiteral("lstOspiti"));
            QVERIFY(list->topLevelItem(1)->text(3).contains(QStringLiteral("Luca")));
            list->setCurrentItem(list->topLevelItem(2));
            clickButton(dlg, QStringLiteral("cmdSu"));
            QVERIFY(list->topLevelItem(1)->text(3).contains(QStringLiteral("Giulia")));
            QCOMPARE(list->currentItem(), list->topLevelItem(1));
            child<QSpinBox>(dlg, QStringLiteral("spnGiorni"))->setValue(4);
            // Two yes answers are queued for the two offers made after a successful write: first
            // the folder, then the service.
            m_modal->answerConfirm(true);
            m_modal->answerConfirm(true);
            clickButton(dlg, QStringLiteral("cmdScrivi"));
        });
        chooseBySearch(QStringLiteral("luca"));
        chooseBySearch(QStringLiteral("giulia"));
        QTest::mouseClick(child<QWidget>(m_card, QStringLiteral("cmdQuestura")), Qt::LeftButton);

        // Exactly one file is written, its name stamped with the fixed clock's date and time.
        QCOMPARE(filesWritten(), QStringList{QStringLiteral("Schedine_2024-03-05_10-30-00.txt")});
        QCOMPARE(m_folder->read(QStringLiteral("Questura/Schedine_2024-03-05_10-30-00.txt")),
                 encodePoliceFile(familyLines({"04", "04", "04"})));
        QVERIFY(m_modal->ofKind(QStringLiteral("warning")).isEmpty());
        // Both confirms were answered yes, so there are two shell opens: the Questura folder as a
        // local-file URL, then an https address.
        const QList<RecordingModal::Event> opened = m_modal->ofKind(QStringLiteral("shell"));
        QCOMPARE(opened.size(), 2);
        QCOMPARE(QUrl(opened.at(0).text).toLocalFile(), questura());
        QCOMPARE(QUrl(opened.at(1).text).scheme(), QStringLiteral("https"));
    }

    // A guest the service would refuse stops the whole file, with the
    // reasons on screen and in the warning; removing that guest lets the
    // others be written, into a new file beside the earlier one.
    void refusedGuestBlocksWriting_data()
    {
        // Each row gives a guest card that fails the check, and a word that its reasons must
        // contain (compared case-insensitively).
        QTest::addColumn<QByteArray>("refused");
        QTest::addColumn<QString>("reason");
        // A card that is complete except for Nome, so the reasons must mention the first name.
        QTest::newRow("no first name") << customerCard({{"Cognome", "Bianchi"}, {"Sesso", "1) M"}, {"CodTipo", "16"},
                                                       {"DataNasc", "01/01/1980"}, {"CodComuneNasc", "412058091"},
                                                       {"ProvNasc", "RM"}, {"CodCittadinanza", "100000100"},
                                                       {"CodTipoDoc", "IDENT"}, {"NumDoc", "AB1"},
                                                       {"CodLuogoRil", "412058091"}})
                                       << QStringLiteral("nome");
        // Family card 2 added without its head, so the reasons must mention the capofamiglia.
        QTest::newRow("member without head") << familyCards().at(2) << QStringLiteral("capofamiglia");
    }

    void refusedGuestBlocksWriting()
    {
        QFETCH(QByteArray, refused);
        QFETCH(QString, reason);
        // An earlier file with the same stamped name is placed first, so a later write must choose
        // another name and leave this one as it is.
        QVERIFY(QDir().mkpath(questura()));
        m_folder->write(QStringLiteral("Questura/Schedine_2024-03-05_10-30-00.txt"), "sent before");
        TfrmSchedine dlg(m_card);
        dlg.addRecord(Record(CustomerLayout::layout(), foreignGuestCard()), 4);
        dlg.addRecord(Record(CustomerLayout::layout(), refused), 5);

        QCOMPARE(verdictColumn(&dlg).at(0), QStringLiteral("Valida"));
        QVERIFY(verdictColumn(&dlg).at(1).startsWith(QStringLiteral("Da correggere")));
        const QList<PoliceFile::Verdict> verdicts = PoliceFile::check(dlg.arrivals());
        QVERIFY(!verdicts.at(1).reasons.isEmpty());
        QVERIFY(verdicts.at(1).reasons.join(u' ').contains(reason, Qt::CaseInsensitive));
        const QString shown = child<QPlainTextEdit>(&dlg, QStringLiteral("txtMotivi"))->toPlainText();
        for (const QString &r : verdicts.at(1).reasons)
            QVERIFY2(shown.contains(r), qPrintable(shown));

        // The refused guest chosen before writing stays chosen after it.
        auto *list = child<QTreeWidget>(&dlg, QStringLiteral("lstOspiti"));
        list->setCurrentItem(list->topLevelItem(1));
        // With one refused line, nothing is written: the folder still holds only the earlier file,
        // and a single warning names the first reason.
        clickButton(&dlg, QStringLiteral("cmdScrivi"));
        QCOMPARE(filesWritten().size(), 1);
        QCOMPARE(m_modal->ofKind(QStringLiteral("warning")).size(), 1);
        QVERIFY(m_modal->last().text.startsWith(QStringLiteral("Il file non è stato scritto")));
        QVERIFY(m_modal->last().text.contains(verdicts.at(1).reasons.constFirst()));

        // cmdRimuovi drops the selected line, which is the refused guest still chosen after the
        // failed write. That leaves one valid line and an empty reasons box.
        clickButton(&dlg, QStringLiteral("cmdRimuovi"));
        QCOMPARE(verdictColumn(&dlg), QStringList{QStringLiteral("Valida")});
        QVERIFY(child<QPlainTextEdit>(&dlg, QStringLiteral("txtMotivi"))->toPlainText().isEmpty());
        // Now writeFile succeeds. The earlier file keeps its bytes, and the new one takes the same
        // stamp with the suffix _2.
        QVERIFY(dlg.writeFile());
        QCOMPARE(m_folder->read(QStringLiteral("Questura/Schedine_2024-03-05_10-30-00.txt")), QByteArray("sent before"));
        QCOMPARE(m_folder->read(QStringLiteral("Questura/Schedine_2024-03-05_10-30-00_2.txt")), foreignGuestFile());
    }

    // An arrival neither today nor yesterday is said beside the date and
    // asked about before writing; the user may still write the file.
    void arrivalDateWarning_data()
    {
        // warned says whether the label beside the date shows a warning; answer is the reply
        // queued for the date question; written says whether writeFile succeeds.
        QTest::addColumn<QString>("arrival");
        QTest::addColumn<bool>("warned");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("written");
        // Today and yesterday pass with no question. Three days back and one day ahead both warn,
        // and then only a yes lets the file be written.
        QTest::newRow("today") << QStringLiteral("05/03/2024") << false << false << true;
        QTest::newRow("yesterday") << QStringLiteral("04/03/2024") << false << false << true;
        QTest::newRow("three days ago, kept") << QStringLiteral("02/03/2024") << true << true << true;
        QTest::newRow("three days ago, dropped") << QStringLiteral("02/03/2024") << true << false << false;
        QTest::newRow("tomorrow, kept") << QStringLiteral("06/03/2024") << true << true << true;
    }

    void arrivalDateWarning()
    {
        QFETCH(QString, arrival);
        QFETCH(bool, warned);
        QFETCH(bool, answer);
        QFETCH(bool, written);
        TfrmSchedine dlg(m_card);
        dlg.addRecord(Record(CustomerLayout::layout(), foreignGuestCard()), 4);
        // Setting the text updates the label at once, before any write is tried.
        child<QLineEdit>(&dlg, QStringLiteral("txtArrivo"))->setText(arrival);
        const QString beside = child<QLabel>(&dlg, QStringLiteral("lblAvvisoData"))->text();
        QCOMPARE(!beside.isEmpty(), warned);
        // An answer is queued only for the rows that expect the date question.
        if (warned)
            m_modal->answerConfirm(answer);
        QCOMPARE(dlg.writeFile(), written);
        QCOMPARE(filesWritten().size(), written ? 1 : 0);
        const QList<RecordingModal::Event> asked = m_modal->ofKind(QStringLiteral("confirm"));
        // Then the two offers (folder, service) when the file was written.
        QCOMPARE(asked.size(), (warned ? 1 : 0) + (written ? 2 : 0));
        if (warned)
            QVERIFY(asked.constFirst().text.startsWith(beside));
    }
};

QTEST_MAIN(TestSchedine)
#include "tst_schedine.moc"
