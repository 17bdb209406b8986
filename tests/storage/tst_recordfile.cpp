/*
 * Exercises RecordFile and RecordScanner on files of fixed receipt records of 2982 bytes each,
 * kept in a temporary folder with one file per test function. RecordFile is driven through
 * openOrCreate, seek, read, write, append and appendBatch. Each result is checked against the raw
 * bytes on disk, read back with readFileBytes, while the records themselves are built through
 * Record and ReceiptLayout. Failure cases expect a StorageError and the shared archive-access
 * message. The scanner tests cover block reads, stray trailing bytes and damaged length bytes, and
 * the last test runs two copies of the command-line tool appending to one file at once.
 */
#include "storage/receiptlayout.h"
#include "support/filebytes.h"
#include "storage/recordfile.h"
#include "storage/recordscanner.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

// Builds one whole receipt record with only the receipt number and the customer set; the customer
// argument lets a test tell otherwise equal records apart.
QByteArray receipt(const QString &number, const QString &customer = QStringLiteral("Rossi Mario"))
{
    Record r(ReceiptLayout::layout());
    r.setText(ReceiptLayout::NumRic, number);
    r.setText(ReceiptLayout::Cliente, customer);
    return r.bytes();
}

} // namespace

class TstRecordFile : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void firstActionCreatesAnEmptyFile();
    void appendGivesTheNextPosition();
    void updateInPlaceTouchesOnlyThatRecord();
    void partialTrailingRecordIsOverwrittenByTheNextAppend();
    void existingFileIsNeverEmptied();
    void batchAppendIsAllOrNothing_data();
    void batchAppendIsAllOrNothing();
    void failures_data();
    void failures();
    void scannerReadsEveryWholeRecordAcrossBlocks();
    void scannerOnDamagedLengthBytes();
    void concurrentAppendsLoseNothing();

private:
    // Lives as long as the test object, so the files of all test functions sit in one folder that
    // is removed when the object goes.
    QTemporaryDir m_dir;
    // Set afresh by init before each test function.
    QString m_path;
};

// QtTest calls this before every test function and every data row. Naming the file after the
// function keeps tests apart, and removing it makes each row start with no file, which the create
// and batch tests rely on.
void TstRecordFile::init()
{
    m_path = m_dir.filePath(QStringLiteral("%1.ric").arg(QTest::currentTestFunction()));
    QFile::remove(m_path);
}

void TstRecordFile::firstActionCreatesAnEmptyFile()
{
    RecordFile file(ReceiptLayout::RecordSize);
    file.openOrCreate(m_path);
    QCOMPARE(file.count(), 0);
    file.close();
    QVERIFY(QFile::exists(m_path));
    QCOMPARE(QFile(m_path).size(), 0);
}

void TstRecordFile::appendGivesTheNextPosition()
{
    RecordFile file(ReceiptLayout::RecordSize);
    file.openOrCreate(m_path);
    // append returns the 0-based position it wrote at and leaves the current index just past it.
    QCOMPARE(file.append(receipt(QStringLiteral("1"))), 0);
    QCOMPARE(file.currentIndex(), 1); // the position shown for the new record
    // Seeking to count() and then writing adds at the end by hand; write advances the index the
    // same way append does.
    file.seek(file.count());
    file.write(receipt(QStringLiteral("2")));
    QCOMPARE(file.currentIndex(), 2);
    file.close();

    // Two records and nothing else: no header and no separator between them.
    QCOMPARE(QFile(m_path).size(), 2 * 2982);
    file.openOrCreate(m_path);
    file.seek(1);
    // read also moves the index past the record it returns, so after reading position 1 the index
    // is 2.
    const Record second(ReceiptLayout::layout(), file.read());
    QCOMPARE(second.text(ReceiptLayout::NumRic), QStringLiteral("2"));
    QCOMPARE(file.currentIndex(), 2);
}

void TstRecordFile::updateInPlaceTouchesOnlyThatRecord()
{
    RecordFile file(ReceiptLayout::RecordSize);
    file.openOrCreate(m_path);
    for (int i = 1; i <= 3; ++i)
        file.append(receipt(QString::number(i)));
    file.close();
    // Snapshot of the three records before the in-place write.
    const QByteArray before = readFileBytes(m_path);

    file.openOrCreate(m_path);
    file.seek(1);
    file.write(receipt(QStringLiteral("2"), QStringLiteral("Bianchi")));
    QCOMPARE(file.currentIndex(), 2);
    file.close();

    const QByteArray after = readFileBytes(m_path);
    QCOMPARE(after.size(), before.size());
    // The first and third 2982-byte slices must be untouched, and the middle one must hold exactly
    // the new record.
    QCOMPARE(after.left(2982), before.left(2982));
    QCOMPARE(after.mid(2 * 2982), before.mid(2 * 2982));
    QCOMPARE(after.mid(2982, 2982), receipt(QStringLiteral("2"), QStringLiteral("Bianchi")));
}

void TstRecordFile::partialTrailingRecordIsOverwrittenByTheNextAppend()
{
    // One record followed by 1000 stray bytes, fewer than a record, so count rounds down to 1 and
    // hasPartialRecord reports the tail.
    QVERIFY(writeFileBytes(m_path, receipt(QStringLiteral("1")) + QByteArray(1000, 'x')));
    RecordFile file(ReceiptLayout::RecordSize);
    file.openOrCreate(m_path);
    QCOMPARE(file.count(), 1);
    QVERIFY(file.hasPartialRecord());
    // The new record goes at position 1, over the stray bytes, and the file then ends exactly
    // after it.
    QCOMPARE(file.append(receipt(QStringLiteral("2"))), 1);
    file.close();
    QCOMPARE(readFileBytes(m_path), receipt(QStringLiteral("1")) + receipt(QStringLiteral("2")));
}

void TstRecordFile::batchAppendIsAllOrNothing_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("batch");       // records appended
    QTest::addColumn<qint64>("sizeLimit"); // the largest file the system allows; 0 for none
    QTest::addColumn<QByteArray>("after"); // what stays before the batch's records, if they are written
    QTest::addColumn<bool>("written");

    const QByteArray one = receipt(QStringLiteral("A"));
    // Rows where written is true expect after plus records numbered 1 to batch; the others expect
    // the file to end as after.
    QTest::newRow("empty file") << QByteArray() << 3 << qint64(0) << QByteArray() << true;
    QTest::newRow("over a partial record") << one + QByteArray(1000, 'x') << 2 << qint64(0) << one << true;
    QTest::newRow("several blocks") << one << 3000 << qint64(0) << one << true;
    // Two records already take 5964 bytes. The limit of 10446 leaves room for a third record and
    // 1500 bytes of a fourth, so the batch of five fails partway through its second record.
    QTest::newRow("disk limit midway") << one + one << 5 << qint64(3 * 2982 + 1500) << one + one << false;
    // One record plus a limit of 2000 records lets 1999 of the 3000 new records fit before a write
    // fails.
    QTest::newRow("disk limit in a later block") << one << 3000 << qint64(2000 * 2982) << one << false;
    // The limit of 5964 bytes fits the first new record exactly, over the 100 stray bytes. After
    // the failure the stray bytes are gone too, since after is one record only.
    QTest::newRow("disk limit over a partial record") << one + QByteArray(100, 'x') << 4 << qint64(2 * 2982) << one
                                                      << false;
}

void TstRecordFile::batchAppendIsAllOrNothing()
{
    QFETCH(QByteArray, before);
    QFETCH(int, batch);
    QFETCH(qint64, sizeLimit);
    QFETCH(QByteArray, after);
    QFETCH(bool, written);
    QVERIFY(writeFileBytes(m_path, before));
    std::vector<QByteArray> records;
    QByteArray expected = after;
    for (int i = 1; i <= batch; ++i) {
        records.push_back(receipt(QString::number(i)));
        expected += records.back();
    }

    // A full disk, for root too: the largest file size a process may write.
    struct rlimit old {};
    // The current limits are saved so they can be put back whatever the row does.
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Ignoring SIGXFSZ makes a write past RLIMIT_FSIZE fail with an error instead of ending the
    // test process, so the failure reaches RecordFile as a failed write.
    const auto oldSignal = ::signal(SIGXFSZ, SIG_IGN);
    // Zero leaves the limit as it was.
    if (sizeLimit > 0) {
        struct rlimit limited = old;
        limited.rlim_cur = rlim_t(sizeLimit);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    }
    RecordFile file(ReceiptLayout::RecordSize);
    file.openOrCreate(m_path);
    bool failed = false;
    // Stays -1 when appendBatch throws.
    qint64 first = -1;
    try {
        first = file.appendBatch(records);
    } catch (const StorageError &) {
        failed = true;
    }
    // Read before close; it is checked only when the batch was written.
    const qint64 next = file.currentIndex();
    file.close();
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, oldSignal);

    // The checks come only after the limit and the signal are restored, because a failing QCOMPARE
    // returns at once and would otherwise leave them in force for later tests.
    QCOMPARE(failed, !written);
    if (written) {
        // The first new record follows the whole records of after: 0 for an empty file, and 1 over
        // one record with a partial tail.
        QCOMPARE(first, after.size() / 2982);
        QCOMPARE(next, first + batch);
    }
    // Every record of the batch, or none and no piece of one.
    QCOMPARE(readFileBytes(m_path), written ? expected : after);
}

void TstRecordFile::existingFileIsNeverEmptied()
{
    // openOrCreate on a file holding a record must leave its bytes as they were.
    QVERIFY(writeFileBytes(m_path, receipt(QStringLiteral("1"))));
    RecordFile file(ReceiptLayout::RecordSize);
    file.openOrCreate(m_path);
    file.close();
    QCOMPARE(readFileBytes(m_path), receipt(QStringLiteral("1")));
}

void TstRecordFile::failures_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("a folder stands where the archive should be") << "folder";
    QTest::newRow("the program folder is missing") << "nofolder";
    QTest::newRow("read at the end") << "readEnd";
    QTest::newRow("negative seek") << "negativeSeek";
}

void TstRecordFile::failures()
{
    QFETCH(QString, what);
    RecordFile file(ReceiptLayout::RecordSize);
    bool failed = false;
    try {
        // A folder at the archive path makes opening fail, and afterwards it must still be a
        // folder.
        if (what == u"folder") {
            QVERIFY(QDir().mkpath(m_path));
            file.openOrCreate(m_path);
        } else if (what == u"nofolder") {
            // Opening a file inside a folder that does not exist must fail.
            file.openOrCreate(m_dir.filePath(QStringLiteral("missing/2024.ric")));
        } else {
            file.openOrCreate(m_path);
            file.append(receipt(QStringLiteral("1")));
            // With one record, seek(1) puts the index at the end, so there is nothing to read.
            if (what == u"readEnd") {
                file.seek(1);
                file.read();
            } else {
                file.seek(-1);
            }
        }
    } catch (const StorageError &) {
        failed = true;
    }
    QVERIFY(failed);
    if (what == u"folder")
        QVERIFY(QFileInfo(m_path).isDir());
    // Every row ends with the same fixed text, which asks for write privileges in the program's
    // installation folder.
    QCOMPARE(archiveAccessMessage(),
             QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                            "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma."));
}

void TstRecordFile::scannerReadsEveryWholeRecordAcrossBlocks()
{
    QByteArray bytes;
    for (int i = 1; i <= 10; ++i)
        bytes += receipt(QString::number(i), i % 2 ? QStringLiteral("Rossi") : QStringLiteral("Verdi"));
    // Ten records plus 7 stray bytes: count is 10 and the tail is never returned.
    QVERIFY(writeFileBytes(m_path, bytes + QByteArray(7, 'x')));

    // With blocks of three, the ten records come in reads of 3, 3, 3 and 1, so records 4, 7 and 10
    // each begin a block.
    RecordScanner scan(ReceiptLayout::layout(), 3); // blocks of three records
    scan.open(m_path, false);
    QCOMPARE(scan.count(), 10);
    QStringList numbers;
    QList<qint64> indexes;
    while (scan.next()) {
        // raw gives the field's stored text bytes, without the length byte, here compared with the
        // plain name.
        if (scan.raw(ReceiptLayout::Cliente) == QByteArrayView("Verdi")) {
            numbers << scan.text(ReceiptLayout::NumRic);
            indexes << scan.index();
            QCOMPARE(scan.record().bytes(), receipt(numbers.constLast(), QStringLiteral("Verdi")));
        }
    }
    // Customers alternate, with odd numbers Rossi and even numbers Verdi, so the Verdi records are
    // numbers 2 to 10 at 0-based indexes 1 to 9.
    QCOMPARE(numbers, QStringList({"2", "4", "6", "8", "10"}));
    QCOMPARE(indexes, QList<qint64>({1, 3, 5, 7, 9}));
}

void TstRecordFile::scannerOnDamagedLengthBytes()
{
    // Every length byte at its largest value: each field reads as its whole
    // capacity and nothing reads outside the record.
    QVERIFY(writeFileBytes(m_path, QByteArray(2982, '\xFF')));
    RecordScanner scan(ReceiptLayout::layout());
    scan.open(m_path);
    // The file is a single record of 2982 bytes, so the second next finds no more. Saldata has
    // capacity 2 and Note has capacity 250.
    QVERIFY(scan.next());
    QCOMPARE(scan.raw(ReceiptLayout::Saldata).size(), 2);
    QCOMPARE(scan.text(ReceiptLayout::Note).size(), 250);
    QVERIFY(!scan.next());
}

void TstRecordFile::concurrentAppendsLoseNothing()
{
    // Two copies of the tool append 500 receipts each at the same time.
    QByteArray input[2];
    // Each line is one receipt in JSON. Its number p-i names the copy and its sequence, and its
    // customer names the copy.
    for (int p = 0; p < 2; ++p) {
        for (int i = 0; i < 500; ++i)
            input[p] += QStringLiteral("{\"NumRic\": \"%1-%2\", \"Cliente\": \"Cliente %1\"}\n").arg(p).arg(i).toUtf8();
    }
    QProcess first, second;
    QProcess *processes[2] = {&first, &second};
    // Both copies are started before either gets its input, so their appends can overlap.
    for (int p = 0; p < 2; ++p) {
        // OSTELIO_TOOL must expand to a string literal, as QStringLiteral needs.
        processes[p]->start(QStringLiteral(OSTELIO_TOOL), {QStringLiteral("append"), m_path});
        QVERIFY(processes[p]->waitForStarted());
    }
    for (int p = 0; p < 2; ++p) {
        processes[p]->write(input[p]);
        // Closing the channel gives the tool the end of its input.
        processes[p]->closeWriteChannel();
    }
    for (QProcess *process : processes) {
        // Up to two minutes for each copy.
        QVERIFY(process->waitForFinished(120000));
        QCOMPARE(process->exitCode(), 0);
    }

    // Exactly 1000 whole records: none lost and none left partial by the overlap.
    QCOMPARE(QFile(m_path).size(), 1000 * 2982);
    RecordScanner scan(ReceiptLayout::layout());
    scan.open(m_path, false);
    QSet<QString> seen;
    QList<int> next = {0, 0};
    while (scan.next()) {
        const QString number = scan.text(ReceiptLayout::NumRic);
        // Splits, for example, 1-37 into copy 1 and sequence 37.
        const int p = number.section(QLatin1Char('-'), 0, 0).toInt();
        const int i = number.section(QLatin1Char('-'), 1).toInt();
        // The customer must match the copy, so no record mixes bytes of the two.
        QCOMPARE(scan.text(ReceiptLayout::Cliente), QStringLiteral("Cliente %1").arg(p));
        QCOMPARE(i, next[p]++); // each copy's receipts stay in its own order
        seen.insert(number);
    }
    // 1000 distinct numbers over 1000 records means none was written twice.
    QCOMPARE(seen.size(), 1000);
}

QTEST_GUILESS_MAIN(TstRecordFile)
#include "tst_recordfile.moc"
