/*
 * Table tests of BrowseRule::step, which maps a command, the position text shown and the record
 * count to a step kind, a 1-based target position and whether the position label is emptied.
 * Further checks cover needsCount and the empty-archive message. Only the rule is exercised, with
 * no widget.
 */
#include "editor/browserule.h"

#include <QTest>

using Command = BrowseRule::Command;
using Kind = BrowseRule::Step::Kind;

// Registering both enums lets QTest data columns carry Command and Kind values.
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(Kind)

// The rule every editor browses by: from the position shown and the number
// of records in the file to the record shown, the empty-file message or
// nothing at all.
class TstBrowseRule : public QObject
{
    Q_OBJECT
private slots:
    void step_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<qint64>("position");
        QTest::addColumn<bool>("clearPosition");
        // The short names keep each row on one line. Counts and positions are cast to qint64
        // because QFETCH requires the exact type of the column.
        const auto F = Command::First, P = Command::Previous, N = Command::Next, L = Command::Last;
        const auto empty = Kind::EmptyArchive, show = Kind::Show, nothing = Kind::Nothing;
        // Position 0 appears in every row whose kind is not Show; only a Show step carries a
        // target.
        QTest::newRow("first, empty file") << F << "" << qint64(0) << empty << qint64(0) << false;
        QTest::newRow("first") << F << "2" << qint64(3) << show << qint64(1) << false;
        QTest::newRow("last, empty file") << L << "2" << qint64(0) << empty << qint64(0) << false;
        QTest::newRow("last") << L << "" << qint64(3) << show << qint64(3) << false;
        // On an empty file, only Next clears the position. First, Last and Previous leave it as it
        // is, even when it showed a number.
        QTest::newRow("next from a new record, empty file") << N << "" << qint64(0) << empty << qint64(0) << true;
        QTest::newRow("next from a new record") << N << "" << qint64(3) << show << qint64(1) << false;
        QTest::newRow("next, empty file empties the position") << N << "2" << qint64(0) << empty << qint64(0) << true;
        // The shown text is trimmed, so " 1 " reads as 1 and Next goes to 2.
        QTest::newRow("next") << N << " 1 " << qint64(3) << show << qint64(2) << false;
        // At or past the count, Next does nothing. Previous from past the end goes to the last
        // record instead: 9 with 3 records gives 3.
        QTest::newRow("next on the last record") << N << "3" << qint64(3) << nothing << qint64(0) << false;
        QTest::newRow("next beyond the end") << N << "7" << qint64(3) << nothing << qint64(0) << false;
        // Previous on record 1 is Nothing even with a count of 0, which is why it needs no count
        // at all.
        QTest::newRow("previous on the first record") << P << "1" << qint64(3) << nothing << qint64(0) << false;
        QTest::newRow("previous on the first record, empty file") << P << " 1" << qint64(0) << nothing << qint64(0) << false;
        QTest::newRow("previous from a new record, empty file") << P << "" << qint64(0) << empty << qint64(0) << false;
        QTest::newRow("previous from a new record") << P << "" << qint64(3) << show << qint64(1) << false;
        QTest::newRow("previous, empty file") << P << "3" << qint64(0) << empty << qint64(0) << false;
        QTest::newRow("previous") << P << "3" << qint64(3) << show << qint64(2) << false;
        QTest::newRow("previous beyond the end goes to the last") << P << "9" << qint64(3) << show << qint64(3) << false;
        // Text that is not a number is treated like an empty position, so Next goes to record 1.
        QTest::newRow("a position that is none counts as a new record") << N << "x" << qint64(3) << show << qint64(1) << false;
    }
    void step()
    {
        QFETCH(Command, command);
        QFETCH(QString, shown);
        QFETCH(qint64, count);
        QFETCH(Kind, kind);
        QFETCH(qint64, position);
        QFETCH(bool, clearPosition);
        const BrowseRule::Step step = BrowseRule::step(command, shown, count);
        QCOMPARE(step.kind, kind);
        QCOMPARE(step.position, position);
        QCOMPARE(step.clearPosition, clearPosition);
    }

    // Previous on the first record does nothing, so it needs no file; every
    // other step does.
    void onlyPreviousOnTheFirstRecordNeedsNoCount()
    {
        // " 1 " with blanks still counts as the first record. "2" and an empty position both need
        // the count.
        QVERIFY(!BrowseRule::needsCount(Command::Previous, u" 1 "));
        QVERIFY(BrowseRule::needsCount(Command::Previous, u"2"));
        QVERIFY(BrowseRule::needsCount(Command::Previous, u""));
        for (Command c : {Command::First, Command::Next, Command::Last})
            QVERIFY(BrowseRule::needsCount(c, u"1"));
        // The same text is expected when an editor browses an empty register in tst_recordeditor.
        QCOMPARE(BrowseRule::emptyArchiveMessage(), QStringLiteral("L'archivio non contiene nessuna scheda."));
    }
};

// The macro builds no QApplication, since nothing here needs one.
QTEST_APPLESS_MAIN(TstBrowseRule)
#include "tst_browserule.moc"
