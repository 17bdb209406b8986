/*
 * Exercises IniFile::readString and IniFile::writeString on files put byte by byte into a
 * temporary folder. Reads find the first section and the first key that match without regard to
 * case, trim the blanks around key and value, and give the fallback when the file, section or key
 * is missing. Writes change one value in place, or add a key after its section's last line, or add
 * a new section at the end. They keep the file's encoding, BOM, line breaks and the bytes of the
 * other lines. init() removes the file before each slot, so each row starts either from nothing or
 * from the bytes it puts.
 */
#include "storage/inifile.h"
#include "support/filebytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The preferences file: finding keys as the Windows facility does, writing
// one key without disturbing the rest of the file, encodings, and failures.
class TstIniFile : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so all slots share one folder; QTemporaryDir deletes it
    // and its contents at the end.
    QTemporaryDir m_dir;
    QString m_path;

    // Both helpers handle the whole file as raw bytes, so the expected data is compared byte for
    // byte, line breaks and encoding included.
    void put(const QByteArray &bytes) { writeFileBytes(m_path, bytes); }
    QByteArray bytes() const { return readFileBytes(m_path); }

private slots:
    // QtTest calls this before each test function and each data row; removing the file makes a row
    // that puts nothing test the creation of a new file.
    void init()
    {
        m_path = m_dir.filePath(QStringLiteral("Ostelio.ini"));
        QFile::remove(m_path);
    }

    void read_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");

        // Mixes CRLF lines, a comment, a blank line and blanks around '=', so each row below
        // probes one rule on the same file.
        const QByteArray sample = "; comment\r\n"
                                  "[Ditta Emittente]\r\n"
                                  "Nome=Hotel Sole\r\n"
                                  "  CAP  =  24100  \r\n"
                                  "Tassa=1,50\r\n"
                                  "\r\n"
                                  "[Numerazione Ricevute]\r\n"
                                  "Inizio=7\r\n"
                                  "Vuoto=\r\n";
        QTest::newRow("plain key") << sample << "Ditta Emittente" << "Nome" << "Hotel Sole";
        QTest::newRow("blanks around key and value") << sample << "Ditta Emittente" << "CAP" << "24100";
        // Section and key both match without regard to case: "DITTA EMITTENTE" finds [Ditta
        // Emittente] and "tassa" finds Tassa.
        QTest::newRow("section in other case") << sample << "DITTA EMITTENTE" << "tassa" << "1,50";
        QTest::newRow("second section") << sample << "numerazione ricevute" << "INIZIO" << "7";
        // An empty value comes back as "" and not as the fallback "fb", which tells a present key
        // from a missing one.
        QTest::newRow("empty value is not missing") << sample << "Numerazione Ricevute" << "Vuoto" << "";
        // Nome exists only in [Ditta Emittente], so the search stays inside the named section.
        QTest::newRow("key of another section") << sample << "Numerazione Ricevute" << "Nome" << "fb";
        QTest::newRow("missing section") << sample << "Accesso" << "Valore" << "fb";
        QTest::newRow("missing key") << sample << "Ditta Emittente" << "Comune" << "fb";
        QTest::newRow("comment is no key") << QByteArray("[A]\n;k=1\nk=2\n") << "A" << ";k" << "fb";
        QTest::newRow("first of repeated keys") << QByteArray("[A]\nk=1\nK=2\n") << "A" << "k" << "1";
        // Only the first [A] is searched: it has x but no k, so the k=2 under the later [a] is
        // never reached and the fallback comes back.
        QTest::newRow("first of repeated sections")
            << QByteArray("[A]\nx=1\n[B]\nk=b\n[a]\nk=2\n") << "A" << "k" << "fb";
        // The value is everything after the first '=', so "a=b" is kept whole.
        QTest::newRow("value keeps its equals signs") << QByteArray("[A]\nk=a=b\n") << "A" << "k" << "a=b";
        QTest::newRow("last line without break") << QByteArray("[A]\nk=1") << "A" << "k" << "1";
        QTest::newRow("lone LF breaks") << QByteArray("[A]\nk=v\n") << "A" << "k" << "v";
        QTest::newRow("ANSI file") << QByteArray("[Numerazione Ricevute]\r\nIndicazione Anno Solare=S\xEC\r\n")
                                   << "Numerazione Ricevute" << "Indicazione Anno Solare" << "Sì";
        QTest::newRow("UTF-8 file") << QByteArray("[A]\r\nk=S\xC3\xAC\r\n") << "A" << "k" << "Sì";
        QTest::newRow("UTF-8 file with BOM") << QByteArray("\xEF\xBB\xBF[A]\r\nk=Citt\xC3\xA0\r\n") << "A" << "k"
                                             << "Città";
        // Case folding covers accented letters: the ANSI section name decodes to "Città" and
        // matches "CITTÀ".
        QTest::newRow("accented section name in ANSI") << QByteArray("[Citt\xE0]\nk=1\n") << "CITTÀ" << "k" << "1";
        // The explicit size keeps the leading NUL; bytes that form no usable section or key line
        // give the fallback.
        QTest::newRow("garbage file") << QByteArray("\x00\xFF\x01[[[==]\n\x80\x81", 13) << "A" << "k" << "fb";
    }
    void read()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        put(file);
        QCOMPARE(IniFile::readString(m_path, section, key, QStringLiteral("fb")), expected);
    }

    void readMissingFileGivesFallback()
    {
        // With no fallback given, a missing file reads as an empty string.
        QCOMPARE(IniFile::readString(m_path, "A", "k"), QString());
        QCOMPARE(IniFile::readString(m_path, "A", "k", "1"), QStringLiteral("1"));
        // A folder standing where the file should be reads as missing.
        QVERIFY(QDir(m_dir.path()).mkdir("Cartella.ini"));
        // A folder carries the file's name, so the read meets a directory and still returns the
        // fallback.
        QCOMPARE(IniFile::readString(m_dir.filePath("Cartella.ini"), "A", "k", "x"), QStringLiteral("x"));
    }

    void write_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");

        // A new file is written in the code page with CRLF breaks, so "ì" takes one byte.
        QTest::newRow("new file in ANSI")
            << QByteArray() << "Numerazione Ricevute" << "Indicazione Anno Solare" << "Sì"
            << QByteArray("[Numerazione Ricevute]\r\nIndicazione Anno Solare=S\xEC\r\n");
        // Everything before the '=' is kept as it stands, blanks and case included; only the text
        // after it is replaced, with no blank added, so "  NOME = vecchio" becomes "  NOME
        // =Nuovo".
        QTest::newRow("replace keeps the key's spelling and the other lines")
            << QByteArray("; intestazione\r\n[ditta emittente]\r\n  NOME = vecchio\r\nCAP=1\r\n")
            << "Ditta Emittente" << "Nome" << "Nuovo"
            << QByteArray("; intestazione\r\n[ditta emittente]\r\n  NOME =Nuovo\r\nCAP=1\r\n");
        // The key goes after the section's last non-blank line, so the blank line that separates
        // [A] from [B] stays in front of [B]; the section "a" matches [A] without regard to case.
        QTest::newRow("new key goes after the section's last line")
            << QByteArray("[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n") << "a" << "k" << "v"
            << QByteArray("[A]\r\nx=1\r\nk=v\r\n\r\n[B]\r\ny=2\r\n");
        // The missing final break is added before the new key, and the new line ends with CRLF.
        QTest::newRow("new key in the last section without final break")
            << QByteArray("[A]\r\nx=1") << "A" << "k" << "v" << QByteArray("[A]\r\nx=1\r\nk=v\r\n");
        QTest::newRow("new section at the end")
            << QByteArray("[Altro]\r\nz=9") << "Nuova" << "k" << "v"
            << QByteArray("[Altro]\r\nz=9\r\n[Nuova]\r\nk=v\r\n");
        // The file's own break style is reused: an LF file gets LF lines.
        QTest::newRow("LF file keeps LF")
            << QByteArray("[A]\nx=1\n") << "B" << "k" << "v" << QByteArray("[A]\nx=1\n[B]\nk=v\n");
        // Replacing the value on a last line that has no break leaves it without one.
        QTest::newRow("replace in last line without break")
            << QByteArray("[A]\r\nk=1") << "A" << "k" << "2" << QByteArray("[A]\r\nk=2");
        QTest::newRow("UTF-8 file stays UTF-8")
            << QByteArray("[A]\r\nc=Citt\xC3\xA0\r\n") << "A" << "k" << "Sì"
            << QByteArray("[A]\r\nc=Citt\xC3\xA0\r\nk=S\xC3\xAC\r\n");
        QTest::newRow("UTF-8 BOM is kept")
            << QByteArray("\xEF\xBB\xBF[A]\r\nk=1\r\n") << "A" << "k" << "Sì"
            << QByteArray("\xEF\xBB\xBF[A]\r\nk=S\xC3\xAC\r\n");
        // Other lines are copied as bytes, so the undefined bytes 0x81 and 0x8D come out
        // unchanged.
        QTest::newRow("ANSI file keeps undefined bytes of other lines")
            << QByteArray("[A]\r\nz=\x81\x8D\xE0\r\nk=1\r\n") << "A" << "k" << "Sì"
            << QByteArray("[A]\r\nz=\x81\x8D\xE0\r\nk=S\xEC\r\n");
        // A value can't split its line or start a section: the CR LF pair becomes one blank and
        // the lone LF another, giving "uno [B] x=1".
        QTest::newRow("line breaks in a value stay on one line")
            << QByteArray() << "A" << "k" << "uno\r\n[B]\nx=1"
            << QByteArray("[A]\r\nk=uno [B] x=1\r\n");
        // The size 22 keeps the embedded NUL; NUL, ESC, tab, U+0085 and DEL each become one blank,
        // so each of the two adjacent pairs gives two blanks.
        QTest::newRow("NUL and other control characters become blanks")
            << QByteArray() << "A" << "Nome" << QString::fromUtf8("Albergo\0Sole\x1b\tMare\u0085\x7f!", 22)
            << QByteArray("[A]\r\nNome=Albergo Sole  Mare  !\r\n");
        // "K" matches the first "k" without regard to case, that line keeps its spelling, and the
        // later k=2 is left alone.
        QTest::newRow("only the first of repeated keys changes")
            << QByteArray("[A]\r\nk=1\r\nk=2\r\n") << "A" << "K" << "3" << QByteArray("[A]\r\nk=3\r\nk=2\r\n");
    }
    void write()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        // When no bytes are given, no file is put, so the write has to create it.
        if (!before.isEmpty())
            put(before);
        QString error;
        QVERIFY(IniFile::writeString(m_path, section, key, value, &error));
        QVERIFY(error.isEmpty());
        QCOMPARE(bytes(), after);
    }

    // Foreign sections, comments and unknown keys survive a series of
    // writes, and every key reads back as written.
    void roundTripKeepsForeignContent()
    {
        // Holds a line with no '=', a key the program never writes, and sections before and after
        // the one being written.
        const QByteArray foreign = "; file di prova\r\n"
                                   "[Finestra]\r\n"
                                   "Larghezza=800\r\n"
                                   "# nota libera senza uguale\r\n"
                                   "\r\n"
                                   "[Ditta Emittente]\r\n"
                                   "Sconosciuta=resta\r\n"
                                   "Nome=Vecchio\r\n"
                                   "\r\n"
                                   "[Coda]\r\n"
                                   "Ultima=1\r\n";
        put(foreign);
        // Only Nome exists already; the other five keys are appended in this order after the
        // section's last line, as the expected bytes show.
        const QStringList keys = {"Nome", "Indirizzo", "CAP", "Comune", "Provincia", "Tassa"};
        for (const QString &k : keys)
            QVERIFY(IniFile::writeString(m_path, "Ditta Emittente", k, k + QStringLiteral(" è")));
        // This section is missing, so it is appended after [Coda] at the end of the file.
        QVERIFY(IniFile::writeString(m_path, "Numerazione Ricevute", "Inizio", "5"));

        for (const QString &k : keys)
            QCOMPARE(IniFile::readString(m_path, "ditta emittente", k), k + QStringLiteral(" è"));
        QCOMPARE(IniFile::readString(m_path, "Numerazione Ricevute", "Inizio"), QStringLiteral("5"));
        QCOMPARE(IniFile::readString(m_path, "Ditta Emittente", "Sconosciuta"), QStringLiteral("resta"));
        QCOMPARE(IniFile::readString(m_path, "Finestra", "Larghezza"), QStringLiteral("800"));
        QCOMPARE(IniFile::readString(m_path, "Coda", "Ultima"), QStringLiteral("1"));

        const QByteArray expected = "; file di prova\r\n"
                                    "[Finestra]\r\n"
                                    "Larghezza=800\r\n"
                                    "# nota libera senza uguale\r\n"
                                    "\r\n"
                                    "[Ditta Emittente]\r\n"
                                    "Sconosciuta=resta\r\n"
                                    "Nome=Nome \xE8\r\n"
                                    "Indirizzo=Indirizzo \xE8\r\n"
                                    "CAP=CAP \xE8\r\n"
                                    "Comune=Comune \xE8\r\n"
                                    "Provincia=Provincia \xE8\r\n"
                                    "Tassa=Tassa \xE8\r\n"
                                    "\r\n"
                                    "[Coda]\r\n"
                                    "Ultima=1\r\n"
                                    "[Numerazione Ricevute]\r\n"
                                    "Inizio=5\r\n";
        // A plain ASCII file stays in the code page, so each "è" is written as one byte.
        QCOMPARE(bytes(), expected);
    }

    // A write that cannot be done says so, names the file, and leaves what
    // stands there untouched (these fail for root too).
    void writeFailures()
    {
        QString error;
        const QString folderInTheWay = m_dir.filePath("Cartella.ini");
        QVERIFY(QDir(m_dir.path()).mkpath("Cartella.ini"));
        // A failed write returns false and puts the file's native path into the error text.
        QVERIFY(!IniFile::writeString(folderInTheWay, "A", "k", "v", &error));
        QVERIFY(error.contains(QDir::toNativeSeparators(folderInTheWay)));
        // The folder in the way is still a folder after the failed write.
        QVERIFY(QFileInfo(folderInTheWay).isDir());

        error.clear();
        const QString missingFolder = m_dir.filePath("manca/Ostelio.ini");
        QVERIFY(!IniFile::writeString(missingFolder, "A", "k", "v", &error));
        QVERIFY(error.contains(QDir::toNativeSeparators(missingFolder)));

        // A file standing where the folder should be.
        put("[A]\r\nk=1\r\n");
        // The parent of this path is a regular file, so no folder can hold the new file.
        const QString underFile = m_path + "/Ostelio.ini";
        QVERIFY(!IniFile::writeString(underFile, "A", "k", "v", &error));
        // The file that blocks the path keeps its bytes.
        QCOMPARE(bytes(), QByteArray("[A]\r\nk=1\r\n"));
    }

    // The old file is replaced in one step: no scratch file is left beside
    // it after a write.
    void writeLeavesNoScratchFiles()
    {
        put("[A]\r\nk=1\r\n");
        QVERIFY(IniFile::writeString(m_path, "A", "k", "2"));
        // Only the preferences file is left, so any temporary file used for the replacement is
        // gone.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"Ostelio.ini"});
    }
};

QTEST_GUILESS_MAIN(TstIniFile)
#include "tst_inifile.moc"
