/*
 * Exercises the append, dump and check verbs of ostelio-tool as a child process on files of
 * fixed-size records; a receipt record here is 2982 bytes, as ReceiptLayout lays it out. tool()
 * feeds the given bytes to the program's stdin and returns -1 instead of an exit code when the
 * process did not end normally, so the tests can tell a crash from a refusal. Expected files are
 * built with Record and compared byte for byte through readFileBytes. Several tests round-trip
 * their data: whatever dump prints, append must store back as identical bytes.
 */
#include "storage/receiptlayout.h"
#include "support/filebytes.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Result
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Result tool(const QStringList &arguments, const QByteArray &input = QByteArray())
{
    QProcess process;
    process.start(QStringLiteral(OSTELIO_TOOL), arguments);
    process.waitForStarted();
    process.write(input);
    // Closing stdin marks the end of input; without it, a verb that reads stdin to the end would
    // wait until the timeout.
    process.closeWriteChannel();
    process.waitForFinished(60000);
    // A crash or kill gives -1, a code the refusal tests explicitly reject.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

} // namespace

class TstOstelioTool : public QObject
{
    Q_OBJECT
private slots:
    void appendStoresAsAScreenDoes();
    void dumpPrintsOneObjectPerRecordInLayoutOrder();
    void badInputWritesNothing_data();
    void badInputWritesNothing();
    void checkReportsDamage();
    void archivesWrittenElsewhereComeBackByteForByte_data();
    void archivesWrittenElsewhereComeBackByteForByte();
    void appendOfABatchThatDoesNotFitWritesNothing();
    void randomBytesNeverCrash();

private:
    // Shared by all slots. Each slot uses its own file name, so no slot sees another's records.
    QTemporaryDir m_dir;
};

void TstOstelioTool::appendStoresAsAScreenDoes()
{
    const QString path = m_dir.filePath(QStringLiteral("2024.ric"));
    // The input checks how append normalizes. Spaces around NumRic are trimmed. The 300-character
    // Note is cut to its 250-byte capacity. The blank line is skipped. The "position" key, 7 here,
    // is ignored, so Cliente still lands in the second record.
    const Result r = tool({QStringLiteral("append"), path},
                          QStringLiteral("{\"NumRic\": \" 12/2024 \", \"Saldata\": \"Sì\", \"Note\": \"%1\"}\n\n"
                                         "{\"position\": 7, \"Cliente\": \"Zoë 東\"}\n")
                              .arg(QString(300, QLatin1Char('n')))
                              .toUtf8());
    QCOMPARE(r.exitCode, 0);

    Record first(ReceiptLayout::layout());
    first.setText(ReceiptLayout::NumRic, u"12/2024");
    first.setText(ReceiptLayout::Saldata, QString::fromUtf8("Sì"));
    first.setText(ReceiptLayout::Note, QString(250, QLatin1Char('n')));
    Record second(ReceiptLayout::layout());
    // The expected record holds '?' where the input had 東. The stored text is single-byte, so that
    // character becomes '?'.
    second.setText(ReceiptLayout::Cliente, QString::fromUtf8("Zoë ?"));
    const QByteArray bytes = readFileBytes(path);
    // Two records of 2982 bytes each.
    QCOMPARE(bytes.size(), 2 * 2982);
    QCOMPARE(bytes.left(2982), first.bytes());
    QCOMPARE(bytes.mid(2982), second.bytes());
    // Saldata closes the record: a length byte of 2, then 'S' and ì as the single byte 0xEC, as in
    // Latin-1.
    QCOMPARE(bytes.mid(2979, 3), QByteArray("\x02S\xEC"));
}

void TstOstelioTool::dumpPrintsOneObjectPerRecordInLayoutOrder()
{
    const QString path = m_dir.filePath(QStringLiteral("2023.ric"));
    Record r(ReceiptLayout::layout());
    r.setText(ReceiptLayout::NumRic, u"5");
    r.setText(ReceiptLayout::Note, QString::fromUtf8("riga \"uno\"\\ è"));
    QVERIFY(writeFileBytes(path, r.bytes() + r.bytes()));

    const Result result = tool({QStringLiteral("dump"), path});
    QCOMPARE(result.exitCode, 0);
    const QList<QByteArray> lines = result.out.trimmed().split('\n');
    QCOMPARE(lines.size(), 2);
    // Keys follow the layout order, led by "position", which counts from 1.
    QVERIFY(lines.at(0).startsWith("{\"position\": 1, \"NumRic\": \"5\", \"Data\": \"\""));
    QVERIFY(lines.at(1).startsWith("{\"position\": 2, "));
    QVERIFY(lines.at(0).endsWith("\"Totale\": \"\", \"Saldata\": \"\"}"));
    const QJsonObject object = QJsonDocument::fromJson(lines.at(0)).object();
    // The key count is "position" plus one key per field of the layout.
    QCOMPARE(object.size(), 90);
    // Quotes, a backslash and è must all survive JSON escaping and decoding.
    QCOMPARE(object.value(QStringLiteral("Note")).toString(), QString::fromUtf8("riga \"uno\"\\ è"));

    // What dump prints, append takes back: the same bytes.
    const QString copy = m_dir.filePath(QStringLiteral("copy.ric"));
    // dump's output, position keys included, is fed back to append unchanged.
    QCOMPARE(tool({QStringLiteral("append"), copy}, result.out).exitCode, 0);
    QCOMPARE(readFileBytes(copy), readFileBytes(path));
}

void TstOstelioTool::badInputWritesNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");

    // The first line is valid and the second is not, yet the whole batch is refused and nothing is
    // written.
    QTest::newRow("not JSON") << QStringList{"append", "x.ric"} << QByteArray("{\"NumRic\": \"1\"}\nnot json\n");
    QTest::newRow("unknown field") << QStringList{"append", "x.ric"} << QByteArray("{\"Numero\": \"1\"}\n");
    QTest::newRow("a number, not a text") << QStringList{"append", "x.ric"} << QByteArray("{\"NumRic\": 1}\n");
    QTest::newRow("unknown kind of file") << QStringList{"append", "x.dat"} << QByteArray("{}\n");
    QTest::newRow("missing file") << QStringList{"dump", "missing.ric"} << QByteArray();
    QTest::newRow("unknown verb") << QStringList{"erase", "x.ric"} << QByteArray();
    QTest::newRow("no file") << QStringList{"dump"} << QByteArray();
}

void TstOstelioTool::badInputWritesNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    // A fresh directory for each row, so the file listing at the end sees only what this run
    // created.
    QTemporaryDir dir;
    if (arguments.size() > 1)
        arguments[1] = dir.filePath(arguments[1]);
    const Result r = tool(arguments, input);
    QVERIFY(r.exitCode != 0);
    // A nonzero code that is not -1 means a refusal rather than a crash.
    QVERIFY(r.exitCode != -1);
    QVERIFY(!r.err.isEmpty());
    QVERIFY(r.out.isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

void TstOstelioTool::checkReportsDamage()
{
    const QString path = m_dir.filePath(QStringLiteral("2022.ric"));
    Record r(ReceiptLayout::layout());
    r.setText(ReceiptLayout::NumRic, u"1");
    QVERIFY(writeFileBytes(path, r.bytes()));
    Result result = tool({QStringLiteral("check"), path});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, QByteArray("records: 1\nok\n"));

    QByteArray damaged = r.bytes() + r.bytes();
    // In the second record, byte 659 is the length byte of Note and byte 2979 that of Saldata.
    // Each is set one above its field's capacity.
    damaged[2982 + 659] = char(251); // Note, capacity 250
    damaged[2982 + 2979] = char(3); // Saldata, capacity 2
    // The 100 trailing bytes cannot make a whole record, so check reports them as a partial
    // record.
    QVERIFY(writeFileBytes(path, damaged + QByteArray(100, 'x')));
    result = tool({QStringLiteral("check"), path});
    QCOMPARE(result.exitCode, 1);
    // The report order is: record count, partial tail, each overlong field by position, then the
    // verdict. The exit code is 1.
    QCOMPARE(result.out, QByteArray("records: 2\n"
                                    "partial record: 100 bytes after record 2\n"
                                    "position 2, field Note: length 251 exceeds capacity 250\n"
                                    "position 2, field Saldata: length 3 exceeds capacity 2\n"
                                    "damaged\n"));
}

void TstOstelioTool::archivesWrittenElsewhereComeBackByteForByte_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("field");
    // The first record's value of that field. The three values hold non-ASCII characters (à, ì, an
    // en dash) that must decode correctly.
    QTest::addColumn<QString>("text"); // of the field in the first record

    QTest::newRow("receipts") << "2024.ric" << 3 << "CittaDitta" << QString::fromUtf8("Città di Castello");
    QTest::newRow("customers") << "Clienti.pro" << 2 << "Segnala" << QString::fromUtf8("Sì");
    QTest::newRow("price list") << "Magazzino.pro" << 2 << "Descrizione"
                                << QString::fromUtf8("Camera doppia – alta stagione (luglio e agosto) a notte");
}

void TstOstelioTool::archivesWrittenElsewhereComeBackByteForByte()
{
    QFETCH(QString, file);
    QFETCH(int, records);
    QFETCH(QString, field);
    QFETCH(QString, text);
    const QString original = fixturePath(file);

    const Result check = tool({QStringLiteral("check"), original});
    QCOMPARE(check.exitCode, 0);
    QCOMPARE(check.out, QStringLiteral("records: %1\nok\n").arg(records).toUtf8());

    const Result dump = tool({QStringLiteral("dump"), original});
    QCOMPARE(dump.exitCode, 0);
    const QList<QByteArray> lines = dump.out.trimmed().split('\n');
    QCOMPARE(lines.size(), records);
    QCOMPARE(QJsonDocument::fromJson(lines.first()).object().value(field).toString(), text);

    // What dump prints, append stores again as the same bytes.
    QTemporaryDir dir;
    // The copy keeps the fixture's file name, because append tells the kind of file by its name
    // (x.dat is refused above).
    const QString copy = dir.filePath(file);
    const Result append = tool({QStringLiteral("append"), copy}, dump.out);
    QCOMPARE(append.exitCode, 0);
    QCOMPARE(readFileBytes(copy), readFileBytes(original));
}

void TstOstelioTool::appendOfABatchThatDoesNotFitWritesNothing()
{
    // Room for four receipts only (12 KB, a full disk for root too): the
    // batch of six fails, says so, and leaves the archive as it was.
    const QString path = m_dir.filePath(QStringLiteral("2021.ric"));
    Record r(ReceiptLayout::layout());
    r.setText(ReceiptLayout::NumRic, u"1");
    QVERIFY(writeFileBytes(path, r.bytes()));
    QByteArray input;
    for (int i = 2; i <= 7; ++i)
        input += QStringLiteral("{\"NumRic\": \"%1\"}\n").arg(i).toUtf8();
    QProcess shell;
    // ulimit -f 12 caps written files at 12 × 1024 = 12288 bytes, room for four 2982-byte records.
    // With one record present, six more would need 7 × 2982 = 20874 bytes. The trap ignores
    // SIGXFSZ, so the failing write returns an error instead of killing the tool. exec runs the
    // tool as $0, with the archive as $1.
    shell.start(QStringLiteral("bash"),
                {QStringLiteral("-c"), QStringLiteral("trap '' XFSZ; ulimit -f 12; exec \"$0\" append \"$1\""),
                 QStringLiteral(OSTELIO_TOOL), path});
    QVERIFY(shell.waitForStarted());
    shell.write(input);
    shell.closeWriteChannel();
    QVERIFY(shell.waitForFinished(60000));
    QCOMPARE(shell.exitStatus(), QProcess::NormalExit);
    QCOMPARE(shell.exitCode(), 2);
    QVERIFY(shell.readAllStandardError().contains("cannot write"));
    // The refused batch leaves no partial records behind: the file still holds only the first one.
    QCOMPARE(readFileBytes(path), r.bytes());

    // With room, the same batch is stored whole.
    QCOMPARE(tool({QStringLiteral("append"), path}, input).exitCode, 0);
    // 1 existing record + 6 appended = 7.
    QCOMPARE(readFileBytes(path).size(), 7 * 2982);
}

void TstOstelioTool::randomBytesNeverCrash()
{
    // A fixed seed makes every round reproducible.
    QRandomGenerator random(20241211);
    const QString path = m_dir.filePath(QStringLiteral("1999.ric"));
    for (int round = 0; round < 12; ++round) {
        // Sizes run from 0 to just under three records, so most files end in a partial record.
        QByteArray bytes(static_cast<int>(random.bounded(3 * 2982)), Qt::Uninitialized);
        for (char &b : bytes)
            b = static_cast<char>(random.bounded(256));
        QVERIFY(writeFileBytes(path, bytes));
        const Result dump = tool({QStringLiteral("dump"), path});
        QCOMPARE(dump.exitCode, 0);
        // dump prints one line per whole record and none for a trailing fragment, and it exits 0
        // even on random bytes.
        QCOMPARE(dump.out.count('\n'), bytes.size() / 2982);
        for (const QByteArray &line : dump.out.split('\n')) {
            if (!line.isEmpty())
                QVERIFY(QJsonDocument::fromJson(line).isObject());
        }
        const Result check = tool({QStringLiteral("check"), path});
        // check may call the file damaged (1), but it must not refuse (2) or crash (-1).
        QVERIFY(check.exitCode == 0 || check.exitCode == 1);
        // Neither verb may change the file it reads.
        QCOMPARE(readFileBytes(path), bytes);
    }
}

QTEST_GUILESS_MAIN(TstOstelioTool)
#include "tst_ostelio_tool.moc"
