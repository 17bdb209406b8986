/*
 * Drives the police verb of ostelio-tool through runTool, with the temporary directory as working
 * directory, against a five-card Clienti.pro register written once by initTestCase. Expected
 * output comes from the customer fixtures (encodePoliceFile, familyLines, foreignGuestFile), and
 * each test compares the whole file byte for byte. Exit 0 prints the written path. Exit 1 means
 * cards failed validation, and exit 2 means bad arguments. After either failure the tests check
 * that neither the -o file nor the Questura folder was created. addsToTheQuesturaFolder deletes
 * that folder at its end, because the later slots expect it absent.
 */
#include "../customers/policefixture.h"
#include "support/filebytes.h"
#include "support/toolrun.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// ostelio-tool police, run as a separate program on a register built card by
// card: the file of the cards asked for, in their order, or the reasons and
// no file.
class TestPoliceVerb : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_register;

    ToolRun tool(const QStringList &arguments)
    {
        // The verb name comes first, and the working directory is m_dir, so a relative
        // "Clienti.pro" is the register.
        return runTool(QStringList{QStringLiteral("police")} + arguments, m_dir.path());
    }

    QString questura() const { return m_dir.filePath(QStringLiteral("Questura")); }

    // Hidden files count too, and the sort by name makes the list order stable for the comparison
    // in addsToTheQuesturaFolder.
    QStringList sent() const { return QDir(questura()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

private slots:
    // Cards 1-3: the family; 4: the guest from abroad; 5: a card with a
    // surname only.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_register = m_dir.filePath(QStringLiteral("Clienti.pro"));
        writeFileBytes(m_register,
                       familyCards().join() + foreignGuestCard() + customerCard({{"Cognome", "Bianchi"}}));
    }

    void writesTheCardsInTheOrderGiven_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("expected");

        const QList<PoliceLine> family = familyLines({"04", "04", "04"});
        QTest::newRow("the family") << QStringList{"--arrival", "05/03/2024", "--days", "4", "1", "2", "3"}
                                    << encodePoliceFile(family);
        // Options may follow the positions, --days may carry a leading zero, and the date may lack
        // zero padding. The cards come out in the order the positions are given: 1, 3, 2.
        QTest::newRow("members in another order, options after the positions")
            << QStringList{"1", "3", "2", "--days", "04", "--arrival", "5/3/2024"}
            << encodePoliceFile({family.at(0), family.at(2), family.at(1)});
        QTest::newRow("the guest from abroad") << QStringList{"--arrival", "05/03/2024", "--days", "1", "4"}
                                               << foreignGuestFile();
    }

    void writesTheCardsInTheOrderGiven()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, expected);
        const QString out = m_dir.filePath(QStringLiteral("schedine.txt"));
        const ToolRun r = tool(QStringList{m_register} + arguments + QStringList{"-o", out});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        // On success, stdout is exactly the written path followed by a newline.
        QCOMPARE(r.out, out + u'\n');
        QCOMPARE(readFileBytes(out), expected);
    }

    // Without -o each run adds a new file to the Questura folder next to the
    // register and prints its name.
    void addsToTheQuesturaFolder()
    {
        const QStringList arguments{QStringLiteral("Clienti.pro"), "--arrival", "05/03/2024", "--days", "1", "4"};
        const ToolRun first = tool(arguments);
        QVERIFY2(first.code == 0, qPrintable(first.err));
        // Both runs target the same folder, possibly within the same second, and each must get its
        // own file. The optional _N in the pattern covers that case.
        const ToolRun second = tool(arguments);
        QVERIFY2(second.code == 0, qPrintable(second.err));

        const QStringList files = sent();
        QCOMPARE(files.size(), 2);
        for (const QString &name : files) {
            QVERIFY2(QRegularExpression(QStringLiteral("^Schedine_\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d(_\\d+)?\\.txt$"))
                         .match(name)
                         .hasMatch(),
                     qPrintable(name));
            QCOMPARE(readFileBytes(questura() + u'/' + name), foreignGuestFile());
        }
        QStringList printed{first.out.trimmed(), second.out.trimmed()};
        printed.sort();
        // Each run printed a different one of the two files. Sorting the printed paths pairs them
        // with the sorted listing, whichever run made which file.
        QCOMPARE(printed, QStringList({questura() + u'/' + files.at(0), questura() + u'/' + files.at(1)}));
        // Later slots require the Questura folder not to exist.
        QVERIFY(QDir(questura()).removeRecursively());
    }

    void refusesWithReasons_data()
    {
        QTest::addColumn<QStringList>("positions");
        QTest::addColumn<QString>("days");
        QTest::addColumn<QStringList>("reasons");

        // Card 4 is valid, but card 5 fails three checks. All three reasons are reported, and no
        // file is written even for the valid card.
        QTest::newRow("an incomplete card")
            << QStringList{"4", "5"} << "2"
            << QStringList{"Scheda n. 5: Bianchi: Manca il tipo di alloggiato.", "Scheda n. 5: Bianchi: Manca il nome.",
                           "Scheda n. 5: Bianchi: Manca la cittadinanza."};
        // Order matters: a family member listed before the head of the family is refused.
        QTest::newRow("a member before its head")
            << QStringList{"2", "1"} << "2"
            << QStringList{"Scheda n. 2: Rossi Giulia, 03/08/2010: Il familiare non segue il suo capofamiglia"};
        QTest::newRow("too many days") << QStringList{"4"} << "45"
                                       << QStringList{"Scheda n. 4: O'Neill Mary Ann, 30/11/1988: I giorni di "
                                                      "permanenza vanno da 1 a 30: ne sono indicati 45."};
    }

    // A file the service would refuse in part is not written at all.
    void refusesWithReasons()
    {
        QFETCH(QStringList, positions);
        QFETCH(QString, days);
        QFETCH(QStringList, reasons);
        const QString out = m_dir.filePath(QStringLiteral("rifiutato.txt"));
        // Each row runs twice, once with -o and once with the default Questura target; neither may
        // write anything.
        for (const QStringList &target : {QStringList{"-o", out}, QStringList{}}) {
            const ToolRun r = tool(QStringList{m_register, "--arrival", "05/03/2024", "--days", days} + positions + target);
            QCOMPARE(r.code, 1);
            QVERIFY(r.out.isEmpty());
            for (const QString &reason : reasons)
                QVERIFY2(r.err.contains(reason), qPrintable(r.err));
            QVERIFY(r.err.contains(QStringLiteral("no file written")));
            QVERIFY(!QFile::exists(out));
            QVERIFY(!QFile::exists(questura()));
        }
    }

    void refusesBadArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");

        QTest::newRow("no position") << QStringList{"REGISTER", "--arrival", "05/03/2024", "--days", "2"} << "usage:";
        QTest::newRow("no arrival date") << QStringList{"REGISTER", "--days", "2", "1"} << "usage:";
        QTest::newRow("no days") << QStringList{"REGISTER", "--arrival", "05/03/2024", "1"} << "usage:";
        QTest::newRow("days not a number") << QStringList{"REGISTER", "--arrival", "05/03/2024", "--days", "tre", "1"}
                                           << "--days tre";
        QTest::newRow("position past the end")
            << QStringList{"REGISTER", "--arrival", "05/03/2024", "--days", "2", "4", "6"} << "no card at position 6";
        QTest::newRow("position zero") << QStringList{"REGISTER", "--arrival", "05/03/2024", "--days", "2", "0"}
                                       << "0: a position is a whole number from 1";
        QTest::newRow("option given twice")
            << QStringList{"REGISTER", "--arrival", "05/03/2024", "--days", "2", "--days", "3", "4"} << "given twice";
        QTest::newRow("not a guest register")
            << QStringList{"2024.ric", "--arrival", "05/03/2024", "--days", "2", "1"} << "not a guest register";
        QTest::newRow("no register")
            << QStringList{"altrove/Clienti.pro", "--arrival", "05/03/2024", "--days", "2", "1"} << "Clienti.pro";
    }

    void refusesBadArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        // Only the REGISTER placeholder becomes an absolute path. Other names, such as "2024.ric"
        // and "altrove/Clienti.pro", resolve inside m_dir, where they do not exist.
        arguments.replaceInStrings(QStringLiteral("REGISTER"), m_register);
        const ToolRun r = tool(arguments);
        // Exit 2, for argument errors, is distinct from the 1 given for refused cards.
        QCOMPARE(r.code, 2);
        QVERIFY(r.out.isEmpty());
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QVERIFY(!QFile::exists(questura()));
        // A missing register's folder must not be created as a side effect.
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("altrove"))));
    }
};

QTEST_GUILESS_MAIN(TestPoliceVerb)
#include "tst_policeverb.moc"
