/*
 * Checks ReceiptLayout's Record, a fixed block of bytes in which each field is a length byte
 * followed by its capacity in code-page bytes. setText trims, converts and cuts a text into its
 * field, and text() decodes it back.
 */
#include "storage/receiptlayout.h"

#include <QTest>

using namespace ReceiptLayout;

class TstReceiptRecord : public QObject
{
    Q_OBJECT
private slots:
    void bytesOfOneReceipt();
    void fullReceiptReadsBackUnchanged();
    void totalLongerThanItsFieldIsCut();
};

void TstReceiptRecord::bytesOfOneReceipt()
{
    Record r(layout());
    r.setText(NumRic, u"12/2024");
    r.setText(Data, u"05/03/2024");
    r.setText(Cliente, QString::fromUtf8("  Nguyễn 東 "));
    r.setText(Prezzo01, u"12,50");
    r.setText(Saldata, QString::fromUtf8("Sì"));

    // The record is 2982 bytes long: Saldata's length byte at 2979 plus its two bytes end it.
    QByteArray expected(2982, '\0');
    auto put = [&expected](int offset, const QByteArray &field) { expected.replace(offset, field.size(), field); };
    put(0, QByteArray("\x07" "12/2024"));
    put(31, QByteArray("\x0A" "05/03/2024"));
    put(2590, QByteArray("\x05" "12,50"));
    put(2979, QByteArray("\x02S\xEC"));

    // "ễ" decomposes to e + circumflex + tilde: the code page has "ê", so
    // it is stored as that similar letter.
    put(385, QByteArray("\x08" "Nguy\xEAn ?"));
    QCOMPARE(r.bytes(), expected);
    QCOMPARE(r.text(Cliente), QString::fromUtf8("Nguyên ?"));
    QCOMPARE(r.text(Saldata), QString::fromUtf8("Sì"));
}

void TstReceiptRecord::fullReceiptReadsBackUnchanged()
{
    Record r(layout());
    QStringList texts;
    for (int i = 0; i < layout().fieldCount(); ++i) {
        const int capacity = layout().field(i).capacity;
        QString text;
        for (int k = 0; k < capacity; ++k)
            text += QChar(u"abcdefghijklmnopqrstuvwxyzàèìòù€ ,0123456789"[(i + k) % 45]);
        // Stored texts never begin or end with a blank.
        text[0] = QLatin1Char('X');
        text[capacity - 1] = QLatin1Char('Y');
        texts << text;
        r.setText(i, text);
    }
    const Record back(layout(), r.bytes());
    for (int i = 0; i < layout().fieldCount(); ++i)
        QCOMPARE(back.text(i), texts.at(i));
}

void TstReceiptRecord::totalLongerThanItsFieldIsCut()
{
    Record r(layout());
    // Totale holds 10 characters, so the 11-character total loses its last digit.
    r.setText(Totale, u"12345678,90");
    QCOMPARE(r.text(Totale), QStringLiteral("12345678,9"));
}

QTEST_GUILESS_MAIN(TstReceiptRecord)
#include "tst_receiptrecord.moc"
