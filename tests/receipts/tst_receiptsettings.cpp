/*
 * Tests the receipts' settings and logo against a fresh temporary folder set as program folder for
 * each test. Issuer fields go to the "[Ditta Emittente]" section of Ostelio.ini and numbering to
 * "[Numerazione Ricevute]". Both are compared byte for byte: CRLF line ends, Latin-1 accents,
 * values trimmed. Reading also takes "Sì" written in UTF-8. proposedNumber derives the next number
 * from the start setting, the receipt count and the year option, or refuses. The logo falls back
 * to a built-in picture and is saved as BMP.
 */
#include "base/programfolder.h"
#include "receipts/logo.h"
#include "receipts/receiptsettings.h"
#include "support/filebytes.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

// The receipts' preferences in the Settings file, the number proposed for a
// new receipt, and the logo file.
class TstReceiptSettings : public QObject
{
    Q_OBJECT

private:
    // Created in init and deleted in cleanup, after the override is cleared; its path is the
    // program folder during each test.
    QTemporaryDir *m_dir = nullptr;

    // Raw file contents, so tests see encoding and line ends exactly.
    QByteArray settingsBytes() const { return readFileBytes(ReceiptSettings::path()); }
    void putSettings(const QByteArray &bytes) { writeFileBytes(ReceiptSettings::path(), bytes); }

private slots:
    void init()
    {
        m_dir = new QTemporaryDir;
        ProgramFolder::setOverride(m_dir->path());
    }
    void cleanup()
    {
        ProgramFolder::setOverride(QString());
        delete m_dir;
    }

    // The settings file lives directly in the program folder as Ostelio.ini.
    void issuerRoundTrip()
    {
        QCOMPARE(ReceiptSettings::path(), m_dir->path() + "/Ostelio.ini");
        // Nothing stored: every field empty.
        const auto empty = ReceiptSettings::readIssuer();
        // Ten issuer entries, each keyed by its editor control name.
        QCOMPARE(empty.size(), 10);
        for (const auto &e : ReceiptSettings::issuerEntries())
            QCOMPARE(empty.value(e.control), QString());

        QHash<QString, QString> values{{"txtDitta", "  Albergo Città  "}, {"txtViaDitta", "Via Roma 1"},
                                       {"txtCapDitta", "24100"},          {"txtCittaDitta", "Bergamo"},
                                       {"txtProvDitta", "BG"},            {"txtIvaDitta", "01234567890"},
                                       {"txtCodFiscDitta", "RSSMRA80A01H501U"}, {"txtLibero01", "Tel. 035"},
                                       {"txtTassa", "1,50"}};
        // Keys are written in a fixed order whatever the hash order, the name trimmed, "à" as the
        // single Latin-1 byte E0, and the missing txtLibero02 as an empty key.
        QVERIFY(ReceiptSettings::writeIssuer(values));
        QCOMPARE(settingsBytes(), QByteArray("[Ditta Emittente]\r\n"
                                             "Nome=Albergo Citt\xE0\r\n"
                                             "Indirizzo=Via Roma 1\r\n"
                                             "CAP=24100\r\n"
                                             "Comune=Bergamo\r\n"
                                             "Provincia=BG\r\n"
                                             "Partita IVA=01234567890\r\n"
                                             "Codice Fiscale=RSSMRA80A01H501U\r\n"
                                             "Campo Libero 1=Tel. 035\r\n"
                                             "Campo Libero 2=\r\n"
                                             "Tassa=1,50\r\n"));
        const auto back = ReceiptSettings::readIssuer();
        QCOMPARE(back.value("txtDitta"), QStringLiteral("Albergo Città"));
        QCOMPARE(back.value("txtTassa"), QStringLiteral("1,50"));
        QCOMPARE(back.value("txtLibero02"), QString());
    }

    // A directory named Ostelio.ini makes the write fail, and the error text names the file with
    // native separators.
    void issuerWriteFailureNamesTheFile()
    {
        QVERIFY(QDir(m_dir->path()).mkdir("Ostelio.ini"));
        QString error;
        QVERIFY(!ReceiptSettings::writeIssuer({{"txtDitta", "x"}}, &error));
        QVERIFY(error.contains(QDir::toNativeSeparators(ReceiptSettings::path())));
    }

    // Start is read trimmed; only "Sì" turns the year on, in Latin-1 or UTF-8, while "Si" without
    // the accent and "No" leave it off.
    void numberingKeys_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("withYear");
        QTest::newRow("no file") << QByteArray() << "" << false;
        QTest::newRow("both set") << QByteArray("[Numerazione Ricevute]\r\nInizio= 100 \r\n"
                                                "Indicazione Anno Solare=S\xEC\r\n")
                                  << "100" << true;
        QTest::newRow("no means no") << QByteArray("[numerazione ricevute]\r\nindicazione anno solare=No\r\n")
                                     << "" << false;
        QTest::newRow("other text means no") << QByteArray("[Numerazione Ricevute]\r\nIndicazione Anno Solare=Si\r\n")
                                             << "" << false;
        QTest::newRow("UTF-8 yes") << QByteArray("[Numerazione Ricevute]\r\nIndicazione Anno Solare=S\xC3\xAC\r\n")
                                   << "" << true;
    }
    void numberingKeys()
    {
        QFETCH(QByteArray, file);
        if (!file.isEmpty())
            putSettings(file);
        // QTEST compares with the data column of that name.
        QTEST(ReceiptSettings::startNumber(), "start");
        QTEST(ReceiptSettings::yearInNumber(), "withYear");
    }

    // The start is trimmed on write and the yes value stored as Latin-1 "Sì"; a second call
    // replaces both keys rather than adding new ones.
    void writeNumberingCreatesTwoKeys()
    {
        QVERIFY(ReceiptSettings::writeNumbering(" 12 ", true));
        QCOMPARE(settingsBytes(),
                 QByteArray("[Numerazione Ricevute]\r\nInizio=12\r\nIndicazione Anno Solare=S\xEC\r\n"));
        QVERIFY(ReceiptSettings::writeNumbering("3", false));
        QCOMPARE(settingsBytes(), QByteArray("[Numerazione Ricevute]\r\nInizio=3\r\nIndicazione Anno Solare=No\r\n"));
    }

    // The number is start plus receipt count: 100 + 12 = 112, "007" + 1 = 8, an empty start counts
    // as 1; "Sì" (trimmed) appends "/" and the year.
    void proposedNumber_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("year");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("number"); // empty when refused

        QTest::newRow("defaults, empty archive") << "" << "" << qint64(0) << "1";
        QTest::newRow("twelve receipts") << "1" << "No" << qint64(12) << "13";
        QTest::newRow("with the year") << "1" << "Sì" << qint64(12) << "13/2024";
        QTest::newRow("year option trimmed") << "1" << " Sì " << qint64(0) << "1/2024";
        QTest::newRow("starting at 100") << "100" << "" << qint64(12) << "112";
        QTest::newRow("starting at 0") << "0" << "" << qint64(0) << "0";
        QTest::newRow("leading zeros") << "007" << "" << qint64(1) << "8";
        QTest::newRow("blanks") << "  5 " << "" << qint64(0) << "5";
        // Refused when the start is not a whole number or, with 20 digits, too large for qint64.
        QTest::newRow("not a number") << "abc" << "" << qint64(0) << "";
        QTest::newRow("decimals") << "1,5" << "" << qint64(0) << "";
        QTest::newRow("too large") << "99999999999999999999" << "" << qint64(0) << "";
    }
    void proposedNumber()
    {
        QFETCH(QString, start);
        QFETCH(QString, year);
        QFETCH(qint64, count);
        QFETCH(QString, number);
        const auto proposed = ReceiptSettings::proposedNumber(start, year, count, QStringLiteral("2024"));
        // A refusal compares as an empty string.
        QCOMPARE(proposed.value_or(QString()), number);
    }

    // The logo file: the default logo when missing or unreadable, saved in
    // the bitmap format at the picture's own size.
    void logoFile()
    {
        const QImage fallback = Logo::defaultLogo();
        QCOMPARE(fallback.size(), QSize(297, 184));
        // Blue dominates the drawing: the sign is there.
        int blue = 0;
        // Counts strongly blue, low-red pixels; more than 2000 of the 297 × 184 = 54648 must
        // qualify.
        for (int y = 0; y < fallback.height(); ++y)
            for (int x = 0; x < fallback.width(); ++x) {
                const QColor c = fallback.pixelColor(x, y);
                if (c.blue() > 150 && c.red() < 100)
                    ++blue;
            }
        QVERIFY(blue > 2000);

        QCOMPARE(Logo::load(), fallback);
        QFile text(Logo::path());
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("questo non è un bitmap\r\n");
        text.close();
        QCOMPARE(Logo::load(), fallback);

        // The blank logo is 2×2 with a white pixel at (1,1); the reader decides the format from
        // the content, so the check confirms a real BMP.
        QVERIFY(Logo::save(Logo::blank()));
        QImageReader reader(Logo::path());
        reader.setDecideFormatFromContent(true);
        QCOMPARE(reader.format(), QByteArray("bmp"));
        QCOMPARE(reader.size(), QSize(2, 2));
        QCOMPARE(Logo::load().pixelColor(1, 1), QColor(Qt::white));

        QVERIFY(QFile::remove(Logo::path()));
        // A directory in place of Logo.bmp makes saving fail and loading fall back to the default.
        QVERIFY(QDir(m_dir->path()).mkdir("Logo.bmp"));
        QVERIFY(!Logo::save(Logo::blank()));
        QCOMPARE(Logo::load(), fallback);
    }
};

// Runs the slots under a core application, without widgets.
QTEST_GUILESS_MAIN(TstReceiptSettings)
#include "tst_receiptsettings.moc"
