/*
 * Checks the small text helpers through data-driven rows and direct calls. Case mapping touches
 * only the letters a to z. Trimming removes codes up to 32 at the two ends, in its QString, view
 * and Latin-1 byte forms alike. The yes/no flag must match exactly and survive a write and read
 * back. The left and right parts clamp their count, and the digit test accepts only the ASCII
 * digits.
 */
#include "text/texthelpers.h"

#include <QTest>

// The small text helpers.
class TstTextHelpers : public QObject
{
    Q_OBJECT

private slots:
    void caseAndTrim_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("trimmed");

        // Only ASCII letters change case; "ù" stays as it is.
        QTest::newRow("accented letter keeps its case") << "rmù" << "RMù" << "rmù" << "rmù";
        // Lowering leaves "À" in capitals, while the ASCII letters become "citt".
        QTest::newRow("accented capital") << "CITTÀ e" << "CITTÀ E" << "cittÀ e" << "CITTÀ e";
        QTest::newRow("digits and signs") << "ab-12_z" << "AB-12_Z" << "ab-12_z" << "ab-12_z";
        // Tab, CR, LF, blank and \x01 are all codes up to 32, so trim removes them from both ends.
        QTest::newRow("control characters at ends") << "\t\r\n x \x01" << "\t\r\n X \x01"
                                                    << "\t\r\n x \x01" << "x";
        // U+00A0 is code 160, above 32, so it is kept.
        QTest::newRow("non-breaking space is not trimmed") << "\u00A0a\u00A0" << "\u00A0A\u00A0"
                                                           << "\u00A0a\u00A0" << "\u00A0a\u00A0";
        QTest::newRow("sharp s and ÿ stay") << "ßÿ" << "ßÿ" << "ßÿ" << "ßÿ";
        QTest::newRow("empty") << "" << "" << "" << "";
    }
    void caseAndTrim()
    {
        QFETCH(QString, text);
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        QFETCH(QString, trimmed);
        QCOMPARE(Text::upperAZ(text), upper);
        QCOMPARE(Text::lowerAZ(text), lower);
        QCOMPARE(Text::trim(text), trimmed);
    }

    // The one trim over a screen text, a view of it and the stored bytes in
    // the code page: the three agree, and only codes up to 32 go.
    void trimForms_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("trimmed");

        // Only the ends are trimmed; the blanks inside "Via Roma 1" stay.
        QTest::newRow("blanks and controls at both ends") << QByteArray("\t\r\n Via Roma 1 \x01") << QByteArray("Via Roma 1");
        QTest::newRow("inner blanks and controls stay") << QByteArray(" a \t b ") << QByteArray("a \t b");
        // The explicit length keeps the three NUL bytes, which count as codes up to 32 and so are
        // trimmed.
        QTest::newRow("NUL bytes of a damaged field at the ends") << QByteArray("\0\0x\0", 4) << QByteArray("x");
        QTest::newRow("non-breaking space (0xA0) is a character") << QByteArray("\xA0" "a\xA0") << QByteArray("\xA0" "a\xA0");
        // Bytes in 0x80 to 0x9F are above 32, so trim keeps them.
        QTest::newRow("euro (0x80) and the code page's controls stay") << QByteArray("\x80\x81") << QByteArray("\x80\x81");
        QTest::newRow("accented letter at the end") << QByteArray("Citt\xE0 ") << QByteArray("Citt\xE0");
        QTest::newRow("only blanks") << QByteArray("  \t ") << QByteArray();
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    void trimForms()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, trimmed);
        // trimBytes yields a view, turned here into a QByteArray for the compare.
        QCOMPARE(Text::trimBytes(stored).toByteArray(), trimmed);
        // Bytes 0 to 0x7F and 0xA0 to 0xFF are the characters of the same code.
        const QString text = QString::fromLatin1(stored);
        // The byte rows that survive Latin-1 decoding must trim the same way as a QString and as a
        // view.
        QCOMPARE(Text::trim(text), QString::fromLatin1(trimmed));
        QCOMPARE(Text::trimView(text).toString(), QString::fromLatin1(trimmed));
    }

    void yesNo_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("flag"); // 1 yes, 0 no, -1 neither

        QTest::newRow("yes") << QString::fromUtf8("Sì") << 1;
        QTest::newRow("no") << "No" << 0;
        // Blanks and tabs around the stored flag are trimmed before the word is matched.
        QTest::newRow("blanks around a stored flag") << QString::fromUtf8(" Sì\t") << 1;
        QTest::newRow("no accent is not yes") << "Si" << -1;
        QTest::newRow("capital accent is not yes") << QString::fromUtf8("SÌ") << -1;
        // The match is case-sensitive, so "no" gives no flag at all.
        QTest::newRow("lower case no is not no") << "no" << -1;
        QTest::newRow("empty is neither") << "" << -1;
        // Text that only starts with the flag is refused.
        QTest::newRow("a longer text is neither") << QString::fromUtf8("Sì, saldata") << -1;
    }
    void yesNo()
    {
        QFETCH(QString, text);
        QFETCH(int, flag);
        const std::optional<bool> read = Text::readYesNo(text);
        QCOMPARE(read.has_value(), flag >= 0);
        if (read)
            QCOMPARE(*read, flag == 1);
        // What is written reads back as the same flag.
        QCOMPARE(Text::readYesNo(Text::yesNo(true)), std::optional<bool>(true));
        QCOMPARE(Text::readYesNo(Text::yesNo(false)), std::optional<bool>(false));
    }

    void parts()
    {
        QCOMPARE(Text::leftPart(u"Ostelio", 3), QStringLiteral("Ost"));
        QCOMPARE(Text::rightPart(u"Ostelio", 3), QStringLiteral("lio"));
        // A count past the length returns the whole text instead of failing.
        QCOMPARE(Text::leftPart(u"ab", 5), QStringLiteral("ab"));
        QCOMPARE(Text::rightPart(u"ab", 5), QStringLiteral("ab"));
        // A count of zero, or any negative count, gives an empty string.
        QCOMPARE(Text::leftPart(u"ab", 0), QString());
        QCOMPARE(Text::rightPart(u"ab", -1), QString());
    }

    void allDigits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("digits");
        QTest::newRow("digits") << "0123456789" << true;
        // An empty text counts as all digits.
        QTest::newRow("empty") << "" << true;
        QTest::newRow("blank") << "12 3" << false;
        QTest::newRow("letter") << "12a" << false;
        QTest::newRow("sign") << "-1" << false;
        // Only the ASCII digits 0 to 9 count; other Unicode digits do not.
        QTest::newRow("arabic-indic digit") << "\u0661" << false;
    }
    void allDigits()
    {
        QFETCH(QString, text);
        QFETCH(bool, digits);
        QCOMPARE(Text::allDigits(text), digits);
    }
};

QTEST_GUILESS_MAIN(TstTextHelpers)
#include "tst_texthelpers.moc"
