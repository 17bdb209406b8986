/*
 * Data-driven Qt tests check each validator against identifiers worked out by hand. Each _data
 * slot fills a table with QTest::addColumn and newRow, and the slot of the same name runs once per
 * row: it pulls the columns out with QFETCH and compares a single call with the expected column.
 * Where possible a known good value sits next to copies with one character changed, two swapped,
 * or one character too many or too few, so each check is shown to reject the smallest errors. Only
 * the check-letter bounds slot calls its function directly, without a table.
 */
#include "tables/validators.h"

#include <QTest>

using namespace Validators;

// Reference values worked out by hand from the published rules of each
// identifier, not by these functions.
class TestValidators : public QObject
{
    Q_OBJECT

private slots:
    void taxCode_data();
    void taxCode();
    void taxCodeCheckLetterBounds();
    void vatNumber_data();
    void vatNumber();
    void vatOffices_data();
    void vatOffices();
    void taxCodeButtonRouting_data();
    void taxCodeButtonRouting();
    void cardCheck_data();
    void cardCheck();
    void cardType_data();
    void cardType();
    void iban_data();
    void iban();
    void remainderPiecewise_data();
    void remainderPiecewise();
};

void TestValidators::taxCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("valid");

    QTest::newRow("known good") << "RSSMRA85T10A562S" << true;
    // These rows put the check letter at both ends of the alphabet. Their names tie A to a sum
    // that is a multiple of 26 and Z to a remainder of 25, so the letter is A plus the remainder.
    // Moving either letter to its neighbour, as the rows further down do, must fail.
    QTest::newRow("sum multiple of 26: A") << "BNCLRA70A01H006A" << true;
    QTest::newRow("remainder 25: Z") << "BNCLRA70A01H015Z" << true;
    QTest::newRow("digits replaced by letters, right letter") << "MRTMTT25D09F205Z" << true;
    QTest::newRow("last letter changed") << "RSSMRA85T10A562T" << false;
    QTest::newRow("A changed to B") << "BNCLRA70A01H006B" << false;
    QTest::newRow("Z changed to Y") << "BNCLRA70A01H015Y" << false;
    QTest::newRow("one body character changed") << "RSSMRA85T11A562S" << false;
    QTest::newRow("two characters swapped") << "RSSMRA58T10A562S" << false;
    // There is no case folding: a lower-case copy of the known good code is rejected, so any
    // upper-casing has to happen before the call.
    QTest::newRow("lower case is not upper-cased here") << "rssmra85t10a562s" << false;
    QTest::newRow("character outside 0-9 A-Z") << "RSSMRA85T10A5-2S" << false;
    // Only 16 characters pass. Fifteen, seventeen and none are all rejected, as is a character
    // outside 0-9 and A-Z.
    QTest::newRow("15 characters") << "RSSMRA85T10A562" << false;
    QTest::newRow("17 characters") << "RSSMRA85T10A562SX" << false;
    QTest::newRow("empty") << "" << false;
}

void TestValidators::taxCode()
{
    QFETCH(QString, code);
    QFETCH(bool, valid);
    QCOMPARE(isValidTaxCode(code), valid);
}

void TestValidators::taxCodeCheckLetterBounds()
{
    // The letter is computed from the first 15 characters alone, and these two calls reach the A
    // and Z ends of its range.
    QCOMPARE(taxCodeCheckLetter(u"BNCLRA70A01H006"), QChar(u'A'));
    QCOMPARE(taxCodeCheckLetter(u"BNCLRA70A01H015"), QChar(u'Z'));
    // When no letter can be computed, a null QChar comes back rather than a letter. That happens
    // for 14 characters, or for 15 whose last character is È, outside 0-9 and A-Z.
    QVERIFY(taxCodeCheckLetter(u"BNCLRA70A01H00").isNull());
    QVERIFY(taxCodeCheckLetter(u"BNCLRA70A01H00\u00c8").isNull());
}

void TestValidators::vatNumber_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("valid");

    QTest::newRow("known good") << "00743110157" << true;
    // An all-zero number passes, so no rule here rejects a zero body or office code.
    QTest::newRow("all zeros") << "00000000000" << true;
    // The office rows carry 096 and 120 as the eighth to tenth digits (1234567, 096, 7), the same
    // codes that vatOffices looks up.
    QTest::newRow("office 096") << "12345670967" << true;
    QTest::newRow("office 120") << "01234561205" << true;
    QTest::newRow("check digit changed") << "00743110158" << false;
    // A change at an odd position, a change at an even position and a swap of neighbours are each
    // tested separately, and each must break the check.
    QTest::newRow("odd position changed") << "10743110157" << false;
    QTest::newRow("even position changed") << "01743110157" << false;
    QTest::newRow("adjacent digits swapped") << "00734110157" << false;
    QTest::newRow("10 digits") << "0074311015" << false;
    QTest::newRow("12 digits") << "007431101570" << false;
    // A letter O in place of a zero, and a blank, are rejected even though the length is 11, so no
    // character is skipped or mapped to a digit.
    QTest::newRow("a letter among 11") << "0074311O157" << false;
    QTest::newRow("a blank among 11") << "0074311 157" << false;
}

void TestValidators::vatNumber()
{
    QFETCH(QString, number);
    QFETCH(bool, valid);
    QCOMPARE(isValidVatNumber(number), valid);
}

void TestValidators::vatOffices_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("office");

    // vatOfficeName maps a three-character office code to a name, or to a null QString when the
    // code is absent. 103 to 119 are absent while 102 and 121 share a name, so the table has gaps
    // and its names repeat.
    QTest::newRow("001") << "001" << "Torino";
    QTest::newRow("015") << "015" << "Milano 1";
    // The expected name holds a non-ASCII letter, so it is built with QString::fromUtf8.
    QTest::newRow("040") << "040" << QString::fromUtf8("Forlì");
    QTest::newRow("096") << "096" << "Monza (Milano 2)";
    QTest::newRow("102") << "102" << "Napoli 2";
    QTest::newRow("120") << "120" << "Bologna 2";
    QTest::newRow("121") << "121" << "Napoli 2";
    QTest::newRow("000 not in the table") << "000" << QString();
    QTest::newRow("103 not in the table") << "103" << QString();
    QTest::newRow("119 not in the table") << "119" << QString();
    QTest::newRow("122 not in the table") << "122" << QString();
    QTest::newRow("999 not in the table") << "999" << QString();
}

void TestValidators::vatOffices()
{
    QFETCH(QString, code);
    QFETCH(QString, office);
    QCOMPARE(vatOfficeName(code), office);
}

void TestValidators::taxCodeButtonRouting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("vat");

    // belongsToVatCheck is expected true for any non-empty run of digits, whatever its length.
    // Text with a blank among the digits, any letter, or no text at all goes the other way.
    QTest::newRow("digits only") << "00743110157" << true;
    QTest::newRow("a few digits") << "123" << true;
    QTest::newRow("tax code") << "RSSMRA85T10A562S" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("digits with a blank") << "0074 3110157" << false;
}

void TestValidators::taxCodeButtonRouting()
{
    QFETCH(QString, text);
    QFETCH(bool, vat);
    QCOMPARE(belongsToVatCheck(text), vat);
}

void TestValidators::cardCheck_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");

    // CardCheck returns an int code. The rows expect 0 for every checksum failure, for text
    // without digits and for empty text. A passing number gets a code set by its leading digit: 1
    // for the three numbers starting with 3, 2 for 4, 3 for 5, 4 for 6, 5 for 7, and -2 for the
    // all-zero number.
    QTest::newRow("Visa") << "4111111111111111" << 2;
    // Blanks and dashes between groups are dropped before the check, giving the same code as the
    // bare number.
    QTest::newRow("Visa with blanks between groups") << "4111 1111 1111 1111" << 2;
    QTest::newRow("Visa with dashes") << "4111-1111-1111-1111" << 2;
    QTest::newRow("MasterCard") << "5555555555554444" << 3;
    QTest::newRow("Discover") << "6011111111111117" << 4;
    QTest::newRow("American Express") << "378282246310005" << 1;
    QTest::newRow("JCB") << "3530111333300000" << 1;
    QTest::newRow("Diners") << "30569309025904" << 1;
    // Only the first 20 digits take part. The first row passes on its leading 20 digits alone,
    // while the second passes only when all 25 are summed and so gets 0.
    QTest::newRow("25 digits, first 20 right") << "4111111111111111111512345" << 2;
    QTest::newRow("25 digits, right only as a whole") << "4111111111111111111122225" << 0;
    QTest::newRow("last digit changed") << "4111111111111112" << 0;
    QTest::newRow("middle digit changed") << "4111111121111111" << 0;
    // A leading 2 gives 0 even for a number that is otherwise well formed.
    QTest::newRow("starts with 2") << "2000000000000006" << 0;
    QTest::newRow("starts with 7") << "7000000000000005" << 5;
    QTest::newRow("starts with 0") << "0000000000000000" << -2;
    QTest::newRow("no digits") << "abcd" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestValidators::cardCheck()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    QCOMPARE(CardCheck(text), code);
}

void TestValidators::cardType_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("type");

    // cardTypeName decides on the second digit when the first is 3: 30, 36 and 38 share one name,
    // 34 and 37 another, and 31, 33 and 35 a third. A first digit of 4, 5 or 6 decides alone, and
    // 32, 39 and 7 give a null QString.
    QTest::newRow("30") << "30569309025904" << "Diner's Club / Carte Blanche";
    QTest::newRow("36") << "3600000000000008" << "Diner's Club / Carte Blanche";
    QTest::newRow("38") << "3800000000000006" << "Diner's Club / Carte Blanche";
    QTest::newRow("34") << "3400000000000000" << "American Express";
    QTest::newRow("37") << "378282246310005" << "American Express";
    QTest::newRow("31") << "3100000000000003" << "JCB";
    QTest::newRow("33") << "3300000000000001" << "JCB";
    QTest::newRow("35") << "3530111333300000" << "JCB";
    QTest::newRow("32") << "3200000000000002" << QString();
    QTest::newRow("39") << "3900000000000005" << QString();
    QTest::newRow("4") << "4111111111111111" << "Visa";
    QTest::newRow("5") << "5555555555554444" << "MasterCard";
    QTest::newRow("6") << "6011111111111117" << "Discover";
    QTest::newRow("7") << "7000000000000005" << QString();
}

void TestValidators::cardType()
{
    QFETCH(QString, digits);
    QFETCH(QString, type);
    QCOMPARE(cardTypeName(digits), type);
}

void TestValidators::iban_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");

    QTest::newRow("known good") << "IT60X0542811101000000123456" << true;
    // IbanCheck accepts lower case, blanks anywhere and a leading word IBAN.
    QTest::newRow("lower case") << "it60x0542811101000000123456" << true;
    QTest::newRow("with blanks") << "IT60 X054 2811 1010 0000 0123 456" << true;
    // This row fails because the blank replaces a digit: once blanks are removed only 26 of the 27
    // characters remain.
    QTest::newRow("27 characters with a blank") << "IT60X054281110 000000123456" << false;
    QTest::newRow("with the word IBAN") << "IBAN IT60X0542811101000000123456" << true;
    // The word is removed only in front: an account number may hold it.
    QTest::newRow("IBAN inside the account number") << "IT30X0542811101IBAN00001234" << true;
    // With the word both in front and inside, only the front copy is removed. The account keeps
    // its letters I, B, A, N and still checks out.
    QTest::newRow("IBAN in front and inside") << "IBAN IT30X0542811101IBAN00001234" << true;
    // Unicode upper-cases the dotless ı to I, yet this row expects rejection. Letters outside a-z
    // and A-Z are refused rather than brought into range by upper-casing.
    QTest::newRow("dotless i is no I") << QString::fromUtf8("IT30X0542811101ıBAN00001234") << false;
    QTest::newRow("last digit changed") << "IT60X0542811101000000123457" << false;
    // Changing the two check digits, or the letter right after them, must each fail.
    QTest::newRow("check digits changed") << "IT61X0542811101000000123456" << false;
    QTest::newRow("CIN letter changed") << "IT60Y0542811101000000123456" << false;
    QTest::newRow("a character neither digit nor letter") << "IT60X054281110100000012345-" << false;
    QTest::newRow("an accented letter") << QString::fromUtf8("IT60X054281110100000012345È") << false;
    // A 22-character German IBAN passes alongside the 27-character Italian ones, so no single
    // fixed length is enforced.
    QTest::newRow("German") << "DE89370400440532013000" << true;
    QTest::newRow("empty") << "" << false;
}

void TestValidators::iban()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(IbanCheck(text), valid);
}

void TestValidators::remainderPiecewise_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<int>("remainder");

    // Remainders of the whole numbers, worked out with arbitrary precision.
    QTest::newRow("one digit") << "7" << 7;
    QTest::newRow("nine digits") << "999999999" << 999999999 % 97;
    QTest::newRow("ten digits") << "1000000000" << 1000000000LL % 97;
    // 97000000001 is 97 × 1000000000 plus 1, so the remainder of 1 has to survive across the
    // pieces.
    QTest::newRow("carry of one digit") << "97000000001" << 1;
    QTest::newRow("leading zeros") << "000000000000000000097" << 0;
    // This is IT60X0542811101000000123456 with its first four characters moved to the end and
    // letters written as numbers (X=33, I=18, T=29): 33, 0542811101000000123456, 18, 29, 60. A
    // remainder of 1 is the IBAN validity rule.
    QTest::newRow("Italian IBAN rearranged") << "330542811101000000123456182960" << 1;
    QTest::newRow("40 digits") << "1234567890123456789012345678901234567890" << 28;
    QTest::newRow("not digits") << "12a4" << -1;
}

void TestValidators::remainderPiecewise()
{
    QFETCH(QString, digits);
    QFETCH(int, remainder);
    QCOMPARE(remainder97(digits), remainder);
}

QTEST_GUILESS_MAIN(TestValidators)
#include "tst_validators.moc"
