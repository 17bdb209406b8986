/*
 * Checks how a text becomes a fixed-size record field and back. FieldCodec::storedBytes trims
 * blanks and control characters at both ends, turns each character into one code-page byte (a
 * similar letter, or '?' where none exists) and then cuts to the capacity. FieldCodec::write lays
 * those bytes after a length byte and pads with zeros, and FieldCodec::read takes as many bytes as
 * the length byte says, at most the capacity, and trims them. AnsiCodec is checked to decode each
 * byte from 0x21 up to a character that encodes back to that byte, and its encodeExactly refuses
 * any text it could store only approximately.
 */
#include "storage/ansicodec.h"
#include "storage/fieldcodec.h"

#include <QTest>

class TstFieldCodec : public QObject
{
    Q_OBJECT
private slots:
    void store_data();
    void store();
    void read_data();
    void read();
    void everyByteSurvivesReadAndWrite();
    void encodeExactly_data();
    void encodeExactly();
};

void TstFieldCodec::store_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("plain") << "Rossi" << 10 << QByteArray("Rossi");
    QTest::newRow("blanks at both ends go, inner blanks stay") << "  Via  Roma 1 \t" << 20 << QByteArray("Via  Roma 1");
    QTest::newRow("control characters at the ends go") << "\r\nNote\x01" << 10 << QByteArray("Note");
    QTest::newRow("cut to capacity") << "abcdefghij" << 4 << QByteArray("abcd");
    // Trimming comes before cutting: "   abcdef" first loses its three blanks, so capacity 3 keeps
    // "abc" and not three blanks.
    QTest::newRow("cut after trimming") << "   abcdef" << 3 << QByteArray("abc");
    QTest::newRow("yes flag in one byte") << QString::fromUtf8("Sì") << 2 << QByteArray("S\xEC");
    QTest::newRow("euro and quotes") << QString::fromUtf8("€ “x”") << 10 << QByteArray("\x80 \x93x\x94");
    QTest::newRow("accented letters of the code page") << QString::fromUtf8("àèéìòù ÀÉ") << 20 << QByteArray("\xE0\xE8\xE9\xEC\xF2\xF9 \xC0\xC9");
    QTest::newRow("similar letter by removing the accent") << QString::fromUtf8("Āčō") << 10 << QByteArray("Aco");
    QTest::newRow("similar letter from the table") << QString::fromUtf8("Łódź") << 10 << QByteArray("L\xF3" "dz");
    QTest::newRow("ideograph becomes ?") << QString::fromUtf8("東京") << 10 << QByteArray("??");
    // The emoji is two UTF-16 units but one character, so it gives a single '?' and the field
    // holds three bytes.
    QTest::newRow("a character beyond 16 bits is one ?") << QString::fromUtf8("a😀b") << 10 << QByteArray("a?b");
    QTest::newRow("empty") << QString() << 5 << QByteArray();
    QTest::newRow("only blanks") << "     " << 5 << QByteArray();
}

void TstFieldCodec::store()
{
    QFETCH(QString, text);
    QFETCH(int, capacity);
    QFETCH(QByteArray, bytes);
    QCOMPARE(FieldCodec::storedBytes(text, capacity), bytes);

    // The field on disk: length byte, text, zeros to the capacity.
    QByteArray field(capacity + 1, '\x55');
    // The buffer was filled with 0x55, so the zero padding checked below must have been written by
    // write() and not left over; it has capacity plus one bytes to make room for the length byte.
    FieldCodec::write(field.data(), capacity, text);
    // Example: "abcdefghij" at capacity 4 gives length byte 4, then "abcd", then no padding;
    // "Rossi" at capacity 10 gives 5, "Rossi" and five zeros.
    QCOMPARE(static_cast<unsigned char>(field.at(0)), bytes.size());
    QCOMPARE(field.mid(1, bytes.size()), bytes);
    QCOMPARE(field.mid(1 + bytes.size()), QByteArray(capacity - bytes.size(), '\0'));
}

void TstFieldCodec::read_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QString>("text");

    // Only the first three of the six bytes after the length byte count.
    QTest::newRow("length byte bounds the text") << QByteArray("\x03" "abcdef") << 6 << "abc";
    QTest::newRow("stored blanks are trimmed") << QByteArray("\x06  ab  ") << 6 << "ab";
    QTest::newRow("yes flag") << QByteArray("\x02S\xEC") << 2 << QString::fromUtf8("Sì");
    // The length byte 0xFF is larger than capacity 4, so exactly four bytes are read and nothing
    // past the field.
    QTest::newRow("length beyond capacity reads the capacity") << QByteArray("\xFF" "abcd") << 4 << "abcd";
    // The size is given because the data starts with a NUL; length 0 means the leftover "xyz" is
    // ignored.
    QTest::newRow("empty") << QByteArray("\x00xyz", 4) << 3 << "";
    QTest::newRow("euro sign") << QByteArray("\x04\x80 10") << 4 << QString::fromUtf8("€ 10");
}

void TstFieldCodec::read()
{
    QFETCH(QByteArray, field);
    QFETCH(int, capacity);
    QFETCH(QString, text);
    QCOMPARE(FieldCodec::read(field.constData(), capacity), text);
}

void TstFieldCodec::everyByteSurvivesReadAndWrite()
{
    // Any byte another program stored reads as a character that is stored
    // back as the same byte, the five bytes the code page leaves undefined
    // included.
    for (int b = 0x21; b <= 0xFF; ++b) {
        const QByteArray one(1, static_cast<char>(b));
        // For each of the 223 values from 0x21 to 0xFF, decoding one byte and encoding the result
        // must give that same byte back.
        QCOMPARE(AnsiCodec::encode(AnsiCodec::decode(one)), one);
    }
}


// The exact conversion a search text goes through: a text with a character
// the code page has no byte for is not representable, never a similar
// letter or "?" that would match other records.
void TstFieldCodec::encodeExactly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("representable");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("plain") << "Rossi" << true << QByteArray("Rossi");
    QTest::newRow("letters, euro and quotes of the code page") << QString::fromUtf8("Città € “x”") << true
                                                              << QByteArray("Citt\xE0 \x80 \x93x\x94");
    QTest::newRow("an undefined byte's control character") << QString(QChar(0x81)) << true << QByteArray("\x81");
    QTest::newRow("empty") << QString() << true << QByteArray();
    // Łódź only has a lossy stored form ("L\xF3dz" above), so the exact conversion refuses it.
    QTest::newRow("a letter stored as a similar one") << QString::fromUtf8("Łódź") << false << QByteArray();
    QTest::newRow("an ideograph") << QString::fromUtf8("東") << false << QByteArray();
    QTest::newRow("a character beyond 16 bits") << QString::fromUtf8("a😀") << false << QByteArray();
    QTest::newRow("a lone surrogate") << QString(QChar(0xD800)) << false << QByteArray();
    // A typed '?' is kept, unlike the '?' that stands in for a character with no byte, which is
    // refused.
    QTest::newRow("a question mark itself") << "?" << true << QByteArray("?");
}

void TstFieldCodec::encodeExactly()
{
    QFETCH(QString, text);
    QFETCH(bool, representable);
    QFETCH(QByteArray, bytes);
    const std::optional<QByteArray> got = AnsiCodec::encodeExactly(text);
    QCOMPARE(got.has_value(), representable);
    if (got) {
        QCOMPARE(*got, bytes);
        // A present result must decode to the very same text, so no two different texts can give
        // the same bytes.
        QCOMPARE(AnsiCodec::decode(*got), text);
    }
}

// The .moc include below is needed because the Q_OBJECT class is declared in this file.
QTEST_GUILESS_MAIN(TstFieldCodec)
#include "tst_fieldcodec.moc"
