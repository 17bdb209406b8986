#include "editor/recordstore.h"
#include "storage/recordfile.h"
#include "support/filebytes.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray record(char fill, int size = 8)
{
    return QByteArray(size, fill);
}

} // namespace

// The editors' file actions: a new record goes after the last one, a stored
// one is rewritten in place and nowhere else, and a failure leaves the file
// as it was.
class TstRecordStore : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path() const { return m_dir.filePath(QStringLiteral("Prova.pro")); }

private slots:
    void init() { QFile::remove(path()); }

    void newRecordsAreAppendedStoredOnesRewritten()
    {
        QCOMPARE(RecordStore::count(path(), 8), 0); // the first action creates the file
        QVERIFY(QFileInfo::exists(path()));

        const RecordStore::Saved first = RecordStore::save(path(), record('a'), 0);
        QCOMPARE(first.position, 1);
        QVERIFY(first.appended);
        QCOMPARE(RecordStore::savedMessage(first), QStringLiteral("La scheda corrente è stata inserita in archivio."));
        RecordStore::save(path(), record('b'), 0);
        RecordStore::save(path(), record('c'), 0);

        const RecordStore::Saved rewritten = RecordStore::save(path(), record('B'), 2);
        QCOMPARE(rewritten.position, 2);
        QVERIFY(!rewritten.appended);
        QCOMPARE(RecordStore::savedMessage(rewritten),
                 QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
        QCOMPARE(readFileBytes(path()), record('a') + record('B') + record('c'));
        QCOMPARE(RecordStore::read(path(), 8, 3), record('c'));
    }

    // A trailing piece of a record is no record: the next new record is
    // written over it.
    void aPartialRecordAtTheEndIsWrittenOver()
    {
        QVERIFY(writeFileBytes(path(), record('a') + "xyz"));
        QCOMPARE(RecordStore::count(path(), 8), 1);
        QCOMPARE(RecordStore::save(path(), record('b'), 0).position, 2);
        QCOMPARE(readFileBytes(path()), record('a') + record('b'));
    }

    void failuresLeaveTheFileAsItWas_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("rewrite past the end") << "save 3";
        QTest::newRow("read past the end") << "read 3";
        QTest::newRow("read position 0") << "read 0";
    }
    void failuresLeaveTheFileAsItWas()
    {
        QFETCH(QString, action);
        QVERIFY(writeFileBytes(path(), record('a') + record('b')));
        const qint64 at = action.section(u' ', 1).toLongLong();
        if (action.startsWith(u"save"))
            QVERIFY_THROWS_EXCEPTION(StorageError, RecordStore::save(path(), record('z'), at));
        else
            QVERIFY_THROWS_EXCEPTION(StorageError, RecordStore::read(path(), 8, at));
        QCOMPARE(readFileBytes(path()), record('a') + record('b'));
    }

    // A folder standing where the file should be fails for root too.
    void aFileThatCannotBeOpenedFailsEveryAction()
    {
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("Prova.pro")));
        QVERIFY_THROWS_EXCEPTION(StorageError, RecordStore::count(path(), 8));
        QVERIFY_THROWS_EXCEPTION(StorageError, RecordStore::read(path(), 8, 1));
        QVERIFY_THROWS_EXCEPTION(StorageError, RecordStore::save(path(), record('a'), 0));
        QVERIFY(QDir(m_dir.path()).rmdir(QStringLiteral("Prova.pro")));
    }
};

QTEST_APPLESS_MAIN(TstRecordStore)
#include "tst_recordstore.moc"
