/*
 * Checks the password file functions: creating the initial file, normalising typed text, checking
 * a login and changing the password. Each test works on a file in a fresh temporary folder. The
 * file is INI-style text with an [Accesso] section whose Valore key holds the enciphered,
 * normalised password as hex digits. Tests either write such bytes directly or let createInitial
 * write the initial password. Data-driven rows pin the outcomes: which typed texts are accepted,
 * which stored values are read errors, and which new passwords are refused with the file left as
 * it was.
 */
#include "access/passwordfile.h"
#include "storage/inifile.h"
#include "support/filebytes.h"

#include <QTemporaryDir>
#include <QTest>

using PasswordFile::ChangeResult;
using PasswordFile::LoginResult;

namespace {

// "BERGAMOTTOLINO" enciphered, worked out by hand from the cipher's rule.
const QString kInitialStored = QStringLiteral("55869ECF99C707045E48E85B5618");

} // namespace

// Each *_data slot feeds rows to its namesake, and init gives every row an empty folder.
class TestPasswordFile : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void initialFile();
    void initialFileNeverReplaced();
    void normalise_data();
    void normalise();
    void login_data();
    void login();
    void change_data();
    void change();
    void afterChangeOldRefused();
    void writeFailureReported();

private:
    // Recreated by init before every test and row, so the file at m_file never exists at the
    // start.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_file;
};

void TestPasswordFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Only the path is set here; no file is created.
    m_file = m_dir->filePath(QStringLiteral("unins000.dll"));
}

void TestPasswordFile::initialFile()
{
    // The result is checked twice, through the INI reader and on raw bytes, so the section header
    // and key line are pinned on disk as well.
    QVERIFY(PasswordFile::createInitial(m_file));
    QCOMPARE(IniFile::readString(m_file, QStringLiteral("Accesso"), QStringLiteral("Valore")), kInitialStored);
    const QByteArray bytes = readFileBytes(m_file);
    QVERIFY2(bytes.contains("[Accesso]"), bytes.constData());
    QVERIFY2(bytes.contains("Valore=" + kInitialStored.toLatin1()), bytes.constData());
}

void TestPasswordFile::initialFileNeverReplaced()
{
    // An existing file already holds another password.
    writeFileBytes(m_file, "[Accesso]\r\nValore=479D97E469B0F23D\r\n");
    const QByteArray before = readFileBytes(m_file);
    // createInitial still reports success, yet it must leave every byte as it was.
    QVERIFY(PasswordFile::createInitial(m_file));
    QCOMPARE(readFileBytes(m_file), before);
    // The kept file reads back as the password asserted here, not the initial one.
    QCOMPARE(PasswordFile::readStored(m_file).value_or(QString()), QStringLiteral("PASSWORD"));
}

void TestPasswordFile::normalise_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("normalised");

    QTest::newRow("lower case") << "bergamottolino" << "BERGAMOTTOLINO";
    QTest::newRow("blanks at both ends") << "  Bergamotto lino \t" << "BERGAMOTTO LINO";
    // Only a to z change: other letters keep their case.
    QTest::newRow("accented letters") << QString::fromUtf8("àéîõü") << QString::fromUtf8("àéîõü");
    // The dotless i stays as it is, although Unicode upper-casing would map it to I.
    QTest::newRow("dotless i") << QString::fromUtf8("bergamottolıno") << QString::fromUtf8("BERGAMOTTOLıNO");
    // Both letters are in Latin-1 but their Unicode capitals are not, and they stay unchanged.
    QTest::newRow("y diaeresis and micro") << QString::fromUtf8("ÿµ") << QString::fromUtf8("ÿµ");
    // The ß stays one character instead of becoming two.
    QTest::newRow("sharp s keeps its length") << QString::fromUtf8("straße") << QString::fromUtf8("STRAßE");
}

void TestPasswordFile::normalise()
{
    QFETCH(QString, typed);
    QFETCH(QString, normalised);
    QCOMPARE(PasswordFile::normalise(typed), normalised);
}

void TestPasswordFile::login_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: no Password file
    QTest::addColumn<QString>("typed");
    QTest::addColumn<LoginResult>("result");

    const QByteArray initial = "[Accesso]\r\nValore=" + kInitialStored.toLatin1() + "\r\n";
    QTest::newRow("upper case") << initial << "BERGAMOTTOLINO" << LoginResult::Accepted;
    QTest::newRow("lower case") << initial << "bergamottolino" << LoginResult::Accepted;
    QTest::newRow("blanks around") << initial << "  bergamottolino  " << LoginResult::Accepted;
    QTest::newRow("one letter less") << initial << "bergamottolin" << LoginResult::Refused;
    QTest::newRow("blank inside") << initial << "bergamotto lino" << LoginResult::Refused;
    QTest::newRow("blanks only") << initial << "   " << LoginResult::Refused;
    // Hex digits are read in either case, and bare LF line endings are accepted.
    QTest::newRow("lower-case hex digits") << QByteArray("[Accesso]\nValore=55869ecf99c707045e48e85b5618\n")
                                           << "bergamottolino" << LoginResult::Accepted;
    // A trailing unpaired hex digit is ignored, and the value still deciphers to the initial
    // password.
    QTest::newRow("odd number of hex digits") << "[Accesso]\r\nValore=" + kInitialStored.toLatin1() + "F\r\n"
                                              << "bergamottolino" << LoginResult::Accepted;
    // Section and key names match regardless of letter case.
    QTest::newRow("section and key in other case") << "[ACCESSO]\r\nvalore=" + kInitialStored.toLatin1() + "\r\n"
                                                   << "bergamottolino" << LoginResult::Accepted;
    // A typed ı is not capitalised, so it cannot match the stored I.
    QTest::newRow("dotless i is no I") << initial << QString::fromUtf8("bergamottolıno") << LoginResult::Refused;
    // "CAFFè", as a Password file holds a password typed "caffè".
    const QByteArray accented = "[Accesso]\r\nValore=54965F74A1\r\n";
    QTest::newRow("stored accented letter, typed alike") << accented << QString::fromUtf8("caffè") << LoginResult::Accepted;
    // Normalising raises only a to z, so a typed È stays È and differs from the stored è.
    QTest::newRow("stored accented letter, typed in capital") << accented << QString::fromUtf8("CAFFÈ")
                                                              << LoginResult::Refused;
    // A missing file or key is a plain refusal; only a stored value that is not hex gives
    // ReadError.
    QTest::newRow("no file") << QByteArray() << "bergamottolino" << LoginResult::Refused;
    QTest::newRow("no key") << QByteArray("[Accesso]\r\n") << "bergamottolino" << LoginResult::Refused;
    QTest::newRow("stored value not hex") << QByteArray("[Accesso]\r\nValore=BERGAMOTTOLINO\r\n") << "bergamottolino"
                                          << LoginResult::ReadError;
}

void TestPasswordFile::login()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, typed);
    QFETCH(LoginResult, result);
    // An empty row leaves the fresh folder without a file.
    if (!file.isEmpty())
        writeFileBytes(m_file, file);
    QCOMPARE(PasswordFile::checkLogin(m_file, typed), result);
}

void TestPasswordFile::change_data()
{
    QTest::addColumn<QString>("oldPassword");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<ChangeResult>("result");
    QTest::addColumn<QString>("stored"); // the password the file holds afterwards

    QTest::newRow("changed") << "bergamottolino" << "Nuova" << "Nuova" << ChangeResult::Changed << "NUOVA";
    // The old password is normalised before it is checked, and the new one matches its
    // confirmation once both are trimmed.
    QTest::newRow("old typed in upper case with blanks") << " BERGAMOTTOLINO " << " nuova" << "nuova  "
                                                         << ChangeResult::Changed << "NUOVA";
    QTest::newRow("old wrong") << "bergamotto" << "nuova" << "nuova" << ChangeResult::OldPasswordWrong
                               << "BERGAMOTTOLINO";
    // The confirmation check heeds letter case even though it ignores blanks, so "nuova" and
    // "NUOVA" differ.
    QTest::newRow("confirmation differs in case only") << "bergamottolino" << "nuova" << "NUOVA"
                                                       << ChangeResult::NotConfirmed << "BERGAMOTTOLINO";
    QTest::newRow("confirmation differs") << "bergamottolino" << "nuova" << "nuovo" << ChangeResult::NotConfirmed
                                          << "BERGAMOTTOLINO";
    // Only a to z are capitalised in the stored text; à and ÿ keep their case.
    QTest::newRow("Latin-1 letters") << "bergamottolino" << QString::fromUtf8("città ÿ") << QString::fromUtf8("città ÿ")
                                     << ChangeResult::Changed << QString::fromUtf8("CITTà ÿ");
    // 255 characters is the longest password that can be stored; at 256 the result is NotStorable
    // and the file keeps the initial password.
    QTest::newRow("255 characters") << "bergamottolino" << QString(255, u'x') << QString(255, u'x')
                                    << ChangeResult::Changed << QString(255, u'X');
    QTest::newRow("256 characters") << "bergamottolino" << QString(256, u'x') << QString(256, u'x')
                                    << ChangeResult::NotStorable << "BERGAMOTTOLINO";
    // A character outside Latin-1 cannot be stored either.
    QTest::newRow("euro sign") << "bergamottolino" << QString::fromUtf8("€uro") << QString::fromUtf8("€uro")
                               << ChangeResult::NotStorable << "BERGAMOTTOLINO";
}

void TestPasswordFile::change()
{
    QFETCH(QString, oldPassword);
    QFETCH(QString, newPassword);
    QFETCH(QString, confirmation);
    QFETCH(ChangeResult, result);
    QFETCH(QString, stored);

    // Every row starts from the initial password file.
    QVERIFY(PasswordFile::createInitial(m_file));
    QCOMPARE(PasswordFile::change(m_file, oldPassword, newPassword, confirmation), result);
    // The fallback differs from every row's value, so an unreadable file fails the comparison.
    QCOMPARE(PasswordFile::readStored(m_file).value_or(QStringLiteral("<error>")), stored);
    // Every password stored can be typed back, in any letter case.
    QCOMPARE(PasswordFile::checkLogin(m_file, stored.toLower()), LoginResult::Accepted);
}

void TestPasswordFile::afterChangeOldRefused()
{
    QVERIFY(PasswordFile::createInitial(m_file));
    QCOMPARE(PasswordFile::change(m_file, QStringLiteral("bergamottolino"), QStringLiteral("Mirtillo"),
                                  QStringLiteral("Mirtillo")),
             ChangeResult::Changed);
    QCOMPARE(PasswordFile::checkLogin(m_file, QStringLiteral("bergamottolino")), LoginResult::Refused);
    QCOMPARE(PasswordFile::checkLogin(m_file, QStringLiteral("mirtillo")), LoginResult::Accepted);
    QCOMPARE(PasswordFile::checkLogin(m_file, QStringLiteral("MIRTILLO")), LoginResult::Accepted);
    // Stored as the cipher of the upper-case text.
    QCOMPARE(IniFile::readString(m_file, QStringLiteral("Accesso"), QStringLiteral("Valore")),
             QStringLiteral("5A169D9DACEC233B"));
}

void TestPasswordFile::writeFailureReported()
{
    // A stored value that cannot be deciphered stops the change.
    writeFileBytes(m_file, "[Accesso]\r\nValore=XYZ1\r\n");
    // Deciphering fails before any comparison, so the result is Failed, not OldPasswordWrong.
    QCOMPARE(PasswordFile::change(m_file, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("b")),
             ChangeResult::Failed);
    // The undecipherable file is left byte for byte.
    QCOMPARE(readFileBytes(m_file), QByteArray("[Accesso]\r\nValore=XYZ1\r\n"));

    // A file standing where the program folder should be: the empty stored
    // password matches an empty old one, and the write fails.
    writeFileBytes(m_dir->filePath(QStringLiteral("folder")), "not a folder");
    // This path passes through a regular file, so its folder cannot be created.
    const QString inside = m_dir->filePath(QStringLiteral("folder/unins000.dll"));
    QCOMPARE(PasswordFile::change(inside, QString(), QStringLiteral("b"), QStringLiteral("b")), ChangeResult::Failed);
    QString error;
    // createInitial reports the same failure and fills in the error text.
    QVERIFY(!PasswordFile::createInitial(inside, &error));
    QVERIFY(!error.isEmpty());
}

// No widgets are used, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestPasswordFile)
#include "tst_passwordfile.moc"
