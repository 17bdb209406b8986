/*
 * Runs the police-file module through Qt Test data-driven cases. Fixture cards are built field by
 * field with a record builder and wrapped into arrivals that carry an arrival date, a stay length
 * and a register position. The arrivals then go to the checker, the line and file writers, the
 * card reader and the two savers. Before every test the clock is pinned to one fixed moment and
 * afterwards it is released, so date warnings and generated file names do not vary. Each data
 * function fills named columns that its namesake fetches in the same order and type, and verdicts
 * are compared with their guest label, reasons and warnings word for word.
 */
#include "customers/policefile.h"

#include "base/clock.h"
#include "policefixture.h"
#include "storage/recordfile.h"
#include "support/filebytes.h"
#include "text/dates.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using PoliceFile::Arrival;
using Changes = QList<std::pair<QString, QString>>;
// Registers the list of name/text pairs as a metatype so that QTest::addColumn<Changes> and QFETCH
// can carry it through the rows of refuses and warnsWithoutRefusing.
Q_DECLARE_METATYPE(Changes)

namespace {

// Reads the raw card bytes back as a Record under the customer layout, turns them into the card's
// texts and pairs them with the arrival data. The position defaults to 0; tests that check the
// guest label pass the register number instead, so 12 yields the label "Scheda n. 12: …".
Arrival arrivalOf(const QByteArray &card, const QString &arrivalDate, int days, qint64 position = 0)
{
    // The braces fill Arrival in its member order: texts, position, arrival date, days.
    return {PoliceFile::cardTexts(Record(CustomerLayout::layout(), card)), position, arrivalDate, days};
}

// A guest whose line the service accepts: a single guest born in Naples,
// with an identity card issued there. Rows of the tables below change one
// datum of it.
Changes validGuest()
{
    // Every code is paired with a name that agrees with it: the place of birth and the place of
    // issue share one code, and the state of birth and the citizenship share another. A row that
    // clears a name usually clears its code as well, so that only the check under test fails.
    return {{"Cognome", "Esposito"}, {"Nome", "Anna"}, {"Sesso", "2) F"}, {"Tipo", "OSPITE SINGOLO"},
            {"CodTipo", "16"}, {"DataNasc", "21/06/1980"}, {"ComuneNasc", "NAPOLI"}, {"CodComuneNasc", "415063049"},
            {"ProvNasc", "NA"}, {"StatoNasc", "ITALIA"}, {"CodStatoNasc", "100000100"}, {"Cittadinanza", "ITALIA"},
            {"CodCittadinanza", "100000100"}, {"TipoDoc", "CARTA IDENTITA' ELETTRONICA"}, {"CodTipoDoc", "IDELE"},
            {"NumDoc", "CA00000AA"}, {"LuogoRil", "NAPOLI"}, {"CodLuogoRil", "415063049"}};
}

// The base is applied first and the changes after it, so a change overrides the base value of the
// same field. A change with an empty text sets that field to empty instead of leaving the base
// value in place.
QByteArray cardWith(const Changes &changes, const Changes &base = validGuest())
{
    RecordBuilder builder(CustomerLayout::layout());
    for (const auto &[name, text] : base)
        builder.set(name, text);
    for (const auto &[name, text] : changes)
        builder.set(name, text);
    // These are the raw record bytes that arrivalOf reads back through Record.
    return builder.bytes();
}

// A guest of a type, valid on its own, with a name to tell the lines apart.
QByteArray guestOfType(const QString &type, const QString &name)
{
    // Tipo is emptied so the card's type name cannot disagree with the new code, and the distinct
    // first name tells the verdicts apart.
    return cardWith({{"CodTipo", type}, {"Tipo", QString()}, {"Nome", name}});
}

} // namespace

// The police file: lines, checks, spelling and the files written.
class TestPoliceFile : public QObject
{
    Q_OBJECT

private slots:
    // Pinning the clock before each test fixes what counts as today and yesterday in
    // arrivalDateWarning and the moment behind Clock::now() in unwritableFolderWritesNothing;
    // cleanup clears the override afterwards.
    void init() { Clock::setOverride(QDateTime(QDate(2024, 3, 5), QTime(14, 30, 12))); }
    void cleanup() { Clock::setOverride({}); }

    // QTest runs each _data slot before the slot of the same name and runs that slot once per row
    // it adds.
    void writesTheLinesOfTheService_data();
    void writesTheLinesOfTheService();
    void spellsNamesAsTheTables_data();
    void spellsNamesAsTheTables();
    void refuses_data();
    void refuses();
    void listsEveryReasonOfAnEmptyCard();
    void membersFollowTheirHead_data();
    void membersFollowTheirHead();
    void warnsWithoutRefusing_data();
    void warnsWithoutRefusing();
    void arrivalDateWarning_data();
    void arrivalDateWarning();
    void readsCardsOfTheRegister();
    void newFilesNeverReplaceOldOnes();
    void unwritableFolderWritesNothing();
    void saveAsReplacesWhole();
};

// Each row gives one days entry per card, matched by index, and a single arrival date shared by
// all cards. The second row writes the date without leading zeros, which the checker must still
// accept.
void TestPoliceFile::writesTheLinesOfTheService_data()
{
    QTest::addColumn<QList<QByteArray>>("cards");
    QTest::addColumn<QList<int>>("days");
    QTest::addColumn<QString>("arrivalDate");
    QTest::addColumn<QByteArray>("expected");

    // The days 4, 4 and 2 go to the head of family and the two members in that order.
    QTest::newRow("a family: head of family and two members") << familyCards() << QList<int>{4, 4, 2} << "05/03/2024"
                                                               << familyFile();
    QTest::newRow("a single guest born abroad, passport issued abroad")
        << QList<QByteArray>{foreignGuestCard()} << QList<int>{1} << "5/3/2024" << foreignGuestFile();
}

void TestPoliceFile::writesTheLinesOfTheService()
{
    QFETCH(QList<QByteArray>, cards);
    QFETCH(QList<int>, days);
    QFETCH(QString, arrivalDate);
    QFETCH(QByteArray, expected);

    QList<Arrival> arrivals;
    // Positions start at 1, so each arrival's register number is its index plus one.
    for (qsizetype i = 0; i < cards.size(); ++i)
        arrivals.append(arrivalOf(cards.at(i), arrivalDate, days.at(i), i + 1));
    const QList<PoliceFile::Verdict> verdicts = PoliceFile::check(arrivals);
    for (const PoliceFile::Verdict &verdict : verdicts)
        QVERIFY2(verdict.accepted(), qPrintable(verdict.guest + QStringLiteral(": ") + verdict.reasons.join(u' ')));
    QVERIFY(PoliceFile::allAccepted(verdicts));

    // The expected file has lines of exactly 168 characters, not counting the line ending, and no
    // newline after the last line.
    const QByteArray file = PoliceFile::fileBytes(arrivals);
    QCOMPARE(file, expected);
    // Chopping a trailing carriage return lets the width check hold for both CRLF and LF endings.
    // Because the file must not end with a newline, split yields no empty last piece that would
    // fail the 168 check.
    for (const QByteArray &line : file.split('\n'))
        QCOMPARE(line.chopped(line.endsWith('\r') ? 1 : 0).size(), 168);
    QVERIFY(!file.endsWith('\n'));
}

// Each row maps a typed surname to the bytes expected in the surname field. Accented vowels become
// the plain vowel followed by an apostrophe, marks on consonants are dropped, ß becomes SS and the
// œ ligature becomes OE. Typographic apostrophes and dashes become their ASCII forms.
void TestPoliceFile::spellsNamesAsTheTables_data()
{
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("accent at the end") << "Nicolò" << QByteArray("NICOLO'");
    QTest::newRow("acute and grave accents") << "Élise Dupré" << QByteArray("E'LISE DUPRE'");
    QTest::newRow("elision kept") << "D'Alessandro" << QByteArray("D'ALESSANDRO");
    QTest::newRow("typographic apostrophe") << "D’Alessandro" << QByteArray("D'ALESSANDRO");
    QTest::newRow("elision and accent") << "Dell'Acquà" << QByteArray("DELL'ACQUA'");
    QTest::newRow("umlaut on a vowel") << "Müller" << QByteArray("MU'LLER");
    QTest::newRow("marks on consonants") << "Peña Çelik" << QByteArray("PENA CELIK");
    QTest::newRow("sharp s") << "Strauß" << QByteArray("STRAUSS");
    QTest::newRow("hyphen and blank") << "Lo Russo-Bianchi" << QByteArray("LO RUSSO-BIANCHI");
    QTest::newRow("typographic dash") << "Lo Russo–Bianchi" << QByteArray("LO RUSSO-BIANCHI");
    QTest::newRow("ligature") << "Cœur" << QByteArray("COEUR");
    // 48 letters and an à spell to 48 A's plus "A'", exactly the 50 bytes of the field. The
    // too-long row of refuses shows the other side: 46 letters plus "PERU'" make 51.
    QTest::newRow("fills the field once spelt") << QString(48, u'a') + u'à' << QByteArray(48, 'A') + "A'";
}

// Names go in upper case with the tables' characters only, and the whole
// line keeps its width however the name grows.
void TestPoliceFile::spellsNamesAsTheTables()
{
    QFETCH(QString, surname);
    QFETCH(QByteArray, written);

    // Only the surname departs from the valid guest, so any refusal here comes from the spelling.
    const Arrival arrival = arrivalOf(cardWith({{"Cognome", surname}}), "05/03/2024", 3);
    const PoliceFile::Verdict verdict = PoliceFile::check({arrival}).value(0);
    QVERIFY2(verdict.accepted(), qPrintable(verdict.reasons.join(u' ')));
    const QByteArray line = PoliceFile::line(arrival);
    QCOMPARE(line.size(), 168);
    // The surname field spans bytes 14 to 63 and the first name bytes 64 to 93. Checking the first
    // name shows that a surname which grows when spelt does not push later fields along.
    QCOMPARE(line.mid(14, 50), padded(written, 50));
    QCOMPARE(line.mid(64, 30), padded("ANNA", 30));
}

// Each row changes the valid guest, the arrival date or the days, and lists exactly the reasons
// expected in the order given.
void TestPoliceFile::refuses_data()
{
    QTest::addColumn<Changes>("changes");
    QTest::addColumn<QString>("arrivalDate");
    QTest::addColumn<int>("days");
    QTest::addColumn<QStringList>("reasons");

    // A real arrival date, so that in most rows only the changed datum is refused.
    const QString on = QStringLiteral("05/03/2024");
    QTest::newRow("no surname") << Changes{{"Cognome", ""}} << on << 3 << QStringList{"Manca il cognome."};
    QTest::newRow("no first name") << Changes{{"Nome", ""}} << on << 3 << QStringList{"Manca il nome."};
    QTest::newRow("characters the service refuses")
        << Changes{{"Cognome", "Rossi & Figli"}} << on << 3
        << QStringList{"Nel cognome ci sono caratteri che il servizio non accetta: «&»."};
    // The surname has 46 letters plus "Perù", which spells to 46 + 5 = 51 characters, one over the
    // limit. The reason quotes the spelt form.
    QTest::newRow("surname too long once spelt")
        << Changes{{"Cognome", QString(46, u'A') + QStringLiteral("Perù")}} << on << 3
        << QStringList{"Il cognome, scritto come lo legge il servizio («" + QString(46, u'A')
                       + "PERU'»), supera i 50 caratteri ammessi."};
    QTest::newRow("no sex") << Changes{{"Sesso", ""}} << on << 3 << QStringList{"Manca il sesso."};
    QTest::newRow("sex neither M nor F")
        << Changes{{"Sesso", "X"}} << on << 3 << QStringList{"Il sesso «X» non è né «1) M» né «2) F»."};
    QTest::newRow("no date of birth") << Changes{{"DataNasc", ""}} << on << 3
                                      << QStringList{"Manca la data di nascita."};
    QTest::newRow("date of birth that does not exist")
        << Changes{{"DataNasc", "31/02/1980"}} << on << 3
        << QStringList{"La data di nascita «31/02/1980» non è una data valida."};
    // The guest is born the day after the arrival date; a birth on the arrival day itself is not
    // tried here.
    QTest::newRow("born after arriving")
        << Changes{{"DataNasc", "06/03/2024"}} << on << 3
        << QStringList{"La data di nascita 06/03/2024 viene dopo la data di arrivo 05/03/2024."};
    // With every birth field cleared, one combined reason is expected rather than one per field.
    QTest::newRow("no birth place")
        << Changes{{"ComuneNasc", ""}, {"CodComuneNasc", ""}, {"ProvNasc", ""}, {"StatoNasc", ""}, {"CodStatoNasc", ""}}
        << on << 3
        << QStringList{"Manca il luogo di nascita: il comune e la provincia per chi è nato in Italia, lo stato di "
                       "nascita per chi è nato all'estero."};
    // The province and the Italian state are kept, so the only reason is the missing municipality.
    QTest::newRow("born in Italy, no municipality")
        << Changes{{"ComuneNasc", ""}, {"CodComuneNasc", ""}} << on << 3
        << QStringList{"Manca il comune di nascita."};
    // A name typed without its code is refused because the file is written from the code.
    QTest::newRow("municipality typed by hand")
        << Changes{{"ComuneNasc", "Napoli"}, {"CodComuneNasc", ""}} << on << 3
        << QStringList{"Per il comune di nascita «Napoli» manca il codice: va scelto dalla tabella dei codici con il "
                       "pulsante a lato."};
    // A code that is well formed but absent from the tables is refused on its own, with no name
    // present.
    QTest::newRow("municipality not in the tables")
        << Changes{{"ComuneNasc", ""}, {"CodComuneNasc", "415063999"}} << on << 3
        << QStringList{"Il codice «415063999» del comune di nascita non è nella tabella dei codici."};
    QTest::newRow("no province of birth") << Changes{{"ProvNasc", ""}} << on << 3
                                          << QStringList{"Manca la provincia di nascita."};
    QTest::newRow("province of another municipality")
        << Changes{{"ProvNasc", "SA"}} << on << 3
        << QStringList{"La provincia di nascita «SA» non è quella del comune di nascita NAPOLI nella tabella dei "
                       "codici (NA)."};
    QTest::newRow("born abroad, state typed by hand")
        << Changes{{"ComuneNasc", ""}, {"CodComuneNasc", ""}, {"ProvNasc", ""}, {"StatoNasc", "Francia"},
                   {"CodStatoNasc", ""}}
        << on << 3
        << QStringList{"Per lo stato di nascita «Francia» manca il codice: va scelto dalla tabella dei codici con il "
                       "pulsante a lato."};
    QTest::newRow("state of birth not in the tables")
        << Changes{{"ComuneNasc", ""}, {"CodComuneNasc", ""}, {"ProvNasc", ""}, {"StatoNasc", ""},
                   {"CodStatoNasc", "100000997"}}
        << on << 3 << QStringList{"Il codice «100000997» dello stato di nascita non è nella tabella dei codici."};
    QTest::newRow("no citizenship") << Changes{{"Cittadinanza", ""}, {"CodCittadinanza", ""}} << on << 3
                                    << QStringList{"Manca la cittadinanza."};
    QTest::newRow("citizenship not in the tables")
        << Changes{{"Cittadinanza", ""}, {"CodCittadinanza", "412058091"}} << on << 3
        << QStringList{"Il codice «412058091» della cittadinanza non è nella tabella dei codici."};
    QTest::newRow("no guest type") << Changes{{"Tipo", ""}, {"CodTipo", ""}} << on << 3
                                   << QStringList{"Manca il tipo di alloggiato."};
    QTest::newRow("guest type not in the tables")
        << Changes{{"Tipo", ""}, {"CodTipo", "21"}} << on << 3
        << QStringList{"Il codice «21» del tipo di alloggiato non è nella tabella dei codici."};
    QTest::newRow("no document type") << Changes{{"TipoDoc", ""}, {"CodTipoDoc", ""}} << on << 3
                                      << QStringList{"Manca il tipo di documento."};
    QTest::newRow("document type not in the tables")
        << Changes{{"TipoDoc", ""}, {"CodTipoDoc", "IDENX"}} << on << 3
        << QStringList{"Il codice «IDENX» del tipo di documento non è nella tabella dei codici."};
    QTest::newRow("no document number") << Changes{{"NumDoc", ""}} << on << 3
                                        << QStringList{"Manca il numero del documento."};
    QTest::newRow("no place of issue") << Changes{{"LuogoRil", ""}, {"CodLuogoRil", ""}} << on << 3
                                       << QStringList{"Manca il luogo di rilascio del documento."};
    QTest::newRow("place of issue not in the tables")
        << Changes{{"LuogoRil", ""}, {"CodLuogoRil", "499999999"}} << on << 3
        << QStringList{"Il codice «499999999» del luogo di rilascio del documento non è nella tabella dei codici."};
    // The code that stands for the state of Italy is refused as a place of issue: for documents
    // issued in Italy the place must be a municipality.
    QTest::newRow("issued in Italy, given as the state")
        << Changes{{"LuogoRil", "ITALIA"}, {"CodLuogoRil", "100000100"}} << on << 3
        << QStringList{"Per un documento rilasciato in Italia il luogo di rilascio è il comune, non lo stato: va "
                       "scelto dalla tabella dei Comuni."};
    // No change to the card, only an empty arrival date.
    QTest::newRow("no arrival date") << Changes{} << "" << 3 << QStringList{"Manca la data di arrivo."};
    QTest::newRow("arrival date that does not exist")
        << Changes{} << "31/04/2024" << 3 << QStringList{"La data di arrivo «31/04/2024» non è una data valida."};
    // 0 and 31 press on both ends of the accepted range of 1 to 30 days.
    QTest::newRow("no days") << Changes{} << on << 0
                             << QStringList{"I giorni di permanenza vanno da 1 a 30: ne sono indicati 0."};
    QTest::newRow("more than thirty days") << Changes{} << on << 31
                                           << QStringList{"I giorni di permanenza vanno da 1 a 30: ne sono indicati 31."};
}

// Each datum the service needs, missing or wrong, refuses the line with a
// reason of its own and nothing else.
void TestPoliceFile::refuses()
{
    QFETCH(Changes, changes);
    QFETCH(QString, arrivalDate);
    QFETCH(int, days);
    QFETCH(QStringList, reasons);

    // Position 7 is arbitrary; one verdict comes back for each arrival passed in.
    const QList<PoliceFile::Verdict> verdicts = PoliceFile::check({arrivalOf(cardWith(changes), arrivalDate, days, 7)});
    QCOMPARE(verdicts.size(), 1);
    QCOMPARE(verdicts.at(0).reasons, reasons);
    // One refused verdict is enough for allAccepted to report false.
    QVERIFY(!PoliceFile::allAccepted(verdicts));
}

// An empty card with only a surname: every missing datum is listed at once,
// named after the card the user must complete.
void TestPoliceFile::listsEveryReasonOfAnEmptyCard()
{
    // customerCard from the fixture starts from an otherwise empty card, not from the valid guest.
    // The label joins the position and the surname as the user sees them.
    const Arrival arrival = arrivalOf(customerCard({{"Cognome", "Bianchi"}}), "05/03/2024", 2, 12);
    const PoliceFile::Verdict verdict = PoliceFile::check({arrival}).value(0);
    QCOMPARE(verdict.guest, QStringLiteral("Scheda n. 12: Bianchi"));
    // The reasons come in this fixed order, led by the guest type. Reasons about the document are
    // not among those expected for this card.
    QCOMPARE(verdict.reasons,
             QStringList({"Manca il tipo di alloggiato.", "Manca il nome.", "Manca il sesso.",
                          "Manca la data di nascita.",
                          "Manca il luogo di nascita: il comune e la provincia per chi è nato in Italia, lo stato di "
                          "nascita per chi è nato all'estero.",
                          "Manca la cittadinanza."}));
}

// The codes come from the rows and reasons: 16 is a single guest, 17 and 19 a head of family and a
// family member, 18 and 20 a head of group and a group member. refused lists the indices whose
// verdict must carry the reason and nothing else.
void TestPoliceFile::membersFollowTheirHead_data()
{
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QStringList>("arrivalDates");
    QTest::addColumn<QList<int>>("refused");
    QTest::addColumn<QString>("reason");

    const QString family = QStringLiteral("Il familiare non segue il suo capofamiglia: va messo dopo il capofamiglia o "
                                          "dopo gli altri familiari.");
    const QString group = QStringLiteral("Il membro del gruppo non segue il suo capogruppo: va messo dopo il "
                                         "capogruppo o dopo gli altri membri.");
    // Five copies cover the longest row, and each loop reads only as many as it has types.
    const QStringList sameDay(5, QStringLiteral("05/03/2024"));

    QTest::newRow("family in order") << QStringList{"17", "19", "19"} << sameDay << QList<int>{} << QString();
    QTest::newRow("group in order") << QStringList{"18", "20", "20", "20"} << sameDay << QList<int>{} << QString();
    // The single guest between the two families does not break the second family, which has a head
    // of its own.
    QTest::newRow("two families, a single guest between")
        << QStringList{"17", "19", "16", "17", "19"} << sameDay << QList<int>{} << QString();
    QTest::newRow("a family member alone") << QStringList{"19"} << sameDay << QList<int>{0} << family;
    QTest::newRow("a member before its head") << QStringList{"19", "17"} << sameDay << QList<int>{0} << family;
    // Index 3 follows a single guest rather than its head or another member, so only it is
    // refused.
    QTest::newRow("a family member after a single guest")
        << QStringList{"17", "19", "16", "19"} << sameDay << QList<int>{3} << family;
    QTest::newRow("a group member after a head of family")
        << QStringList{"17", "20"} << sameDay << QList<int>{1} << group;
    QTest::newRow("a family member after a group") << QStringList{"18", "20", "19"} << sameDay << QList<int>{2}
                                                   << family;
    // "5/3/2024" is accepted as the head's date, so dates are compared once parsed, not as text.
    // Only the member one day earlier is refused; the message puts its own date first, then the
    // head's, both in two-digit form.
    QTest::newRow("a member arriving another day")
        << QStringList{"17", "19", "19"} << QStringList{"05/03/2024", "5/3/2024", "04/03/2024"} << QList<int>{2}
        << "La data di arrivo 04/03/2024 non è quella del capofamiglia (05/03/2024).";
    QTest::newRow("a group member arriving another day")
        << QStringList{"18", "20"} << QStringList{"04/03/2024", "05/03/2024"} << QList<int>{1}
        << "La data di arrivo 05/03/2024 non è quella del capogruppo (04/03/2024).";
}

void TestPoliceFile::membersFollowTheirHead()
{
    QFETCH(QStringList, types);
    QFETCH(QStringList, arrivalDates);
    QFETCH(QList<int>, refused);
    QFETCH(QString, reason);

    QList<Arrival> arrivals;
    // Guest n is named "Ospite n" and sits at position n.
    for (qsizetype i = 0; i < types.size(); ++i)
        arrivals.append(arrivalOf(guestOfType(types.at(i), QStringLiteral("Ospite %1").arg(i + 1)),
                                  arrivalDates.at(i), 3, i + 1));
    const QList<PoliceFile::Verdict> verdicts = PoliceFile::check(arrivals);
    QCOMPARE(verdicts.size(), types.size());
    for (qsizetype i = 0; i < verdicts.size(); ++i) {
        // Rows not listed in refused must have no reasons at all.
        const QStringList expected = refused.contains(int(i)) ? QStringList{reason} : QStringList{};
        QCOMPARE(verdicts.at(i).reasons, expected);
    }
    QCOMPARE(PoliceFile::allAccepted(verdicts), refused.isEmpty());
}

// Each row must give an accepted verdict with exactly this one warning.
void TestPoliceFile::warnsWithoutRefusing_data()
{
    QTest::addColumn<Changes>("changes");
    QTest::addColumn<QString>("warning");

    QTest::newRow("municipality typed over the picked one")
        << Changes{{"ComuneNasc", "Salerno"}}
        << "Sulla scheda il comune di nascita è «Salerno», ma il codice 415063049 è di NAPOLI: nel file va il codice.";
    QTest::newRow("citizenship typed over the picked one")
        << Changes{{"Cittadinanza", "Francese"}}
        << "Sulla scheda la cittadinanza è «Francese», ma il codice 100000100 è di ITALIA: nel file va il codice.";
    // The state of birth becomes foreign while the municipality and province stay on the card;
    // this is warned about, not refused.
    QTest::newRow("born abroad, municipality left on the card")
        << Changes{{"StatoNasc", "FRANCIA"}, {"CodStatoNasc", "100000215"}}
        << "Il comune e la provincia di nascita della scheda non vanno nel file: lo stato di nascita è estero.";
}

// A name that is not its code's name, or birth data the line leaves out,
// is pointed out; the line is still written from the codes.
void TestPoliceFile::warnsWithoutRefusing()
{
    QFETCH(Changes, changes);
    QFETCH(QString, warning);

    const QList<PoliceFile::Verdict> verdicts =
        PoliceFile::check({arrivalOf(cardWith(changes), "05/03/2024", 3)});
    QVERIFY2(verdicts.at(0).accepted(), qPrintable(verdicts.at(0).reasons.join(u' ')));
    QCOMPARE(verdicts.at(0).warnings, QStringList{warning});
}

// Against the pinned clock, today and yesterday give no warning, while two days before and the day
// after do. "4/3/24" with a two-digit year parses as yesterday. A date that does not exist gives
// an empty warning, since refusing it is the checker's job.
void TestPoliceFile::arrivalDateWarning_data()
{
    QTest::addColumn<QString>("arrivalDate");
    QTest::addColumn<bool>("warned");

    QTest::newRow("today") << "05/03/2024" << false;
    QTest::newRow("yesterday, typed short") << "4/3/24" << false;
    QTest::newRow("the day before yesterday") << "03/03/2024" << true;
    QTest::newRow("tomorrow") << "06/03/2024" << true;
    QTest::newRow("not a date: refused, not warned") << "32/03/2024" << false;
}

void TestPoliceFile::arrivalDateWarning()
{
    QFETCH(QString, arrivalDate);
    QFETCH(bool, warned);
    const QString warning = PoliceFile::arrivalDateWarning(arrivalDate);
    QCOMPARE(!warning.isEmpty(), warned);
    if (warned)
        QVERIFY2(warning.startsWith(QStringLiteral("La data di arrivo %1 non è né oggi né ieri")
                                        .arg(Dates::format(*Dates::parse(arrivalDate)))),
                 qPrintable(warning));
}

// Cards come from the register by position; past the end there is none.
void TestPoliceFile::readsCardsOfTheRegister()
{
    // The register file is the three family cards joined back to back.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Clienti.pro"));
    const QList<QByteArray> cards = familyCards();
    writeFileBytes(path, cards.join());

    // Positions are 1-based: 2 reads the second card, and 0 or 4, beyond the three cards, give no
    // value.
    const std::optional<QStringList> card = PoliceFile::readCard(path, 2);
    QVERIFY(card.has_value());
    // The card comes back as one text per field of the customer layout.
    QCOMPARE(card->size(), int(CustomerLayout::FieldCount));
    QCOMPARE(card->at(CustomerLayout::Nome), QStringLiteral("Giulia"));
    QCOMPARE(card->at(CustomerLayout::CodComuneNasc), QStringLiteral("403015146"));
    QVERIFY(!PoliceFile::readCard(path, 4).has_value());
    QVERIFY(!PoliceFile::readCard(path, 0).has_value());
    // A missing register throws StorageError, and reading it does not create the file.
    QVERIFY_THROWS_EXCEPTION(StorageError, PoliceFile::readCard(dir.filePath(QStringLiteral("Nessuno.pro")), 1));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("Nessuno.pro"))));
}

// The Questura folder is the history of what was sent: a file written in
// the same second as others gets a name of its own, and the others keep
// their bytes.
void TestPoliceFile::newFilesNeverReplaceOldOnes()
{
    QTemporaryDir dir;
    // The folder is "Questura" inside the given directory.
    const QString folder = PoliceFile::folderIn(dir.path());
    QCOMPARE(folder, dir.filePath(QStringLiteral("Questura")));
    const QDateTime moment(QDate(2024, 3, 5), QTime(14, 30, 12));
    const QString first = folder + QStringLiteral("/Schedine_2024-03-05_14-30-12.txt");

    // The name is built from the moment as date and time; the first free name has no suffix.
    QCOMPARE(PoliceFile::freeFileName(folder, moment), first);
    const PoliceFile::Saved saved = PoliceFile::saveNew(folder, moment, familyFile());
    QVERIFY2(saved.ok(), qPrintable(saved.error));
    QCOMPARE(saved.path, first);
    QCOMPARE(readFileBytes(first), familyFile());
    // The written file is readable by neither group nor others.
    QCOMPARE(QFile::permissions(first) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

    // A folder standing where the second name would go is passed over too.
    QVERIFY(QDir(folder).mkdir(QStringLiteral("Schedine_2024-03-05_14-30-12_2.txt")));
    const QString third = folder + QStringLiteral("/Schedine_2024-03-05_14-30-12_3.txt");
    QCOMPARE(PoliceFile::freeFileName(folder, moment), third);
    const PoliceFile::Saved again = PoliceFile::saveNew(folder, moment, foreignGuestFile());
    QCOMPARE(again.path, third);
    QCOMPARE(readFileBytes(third), foreignGuestFile());
    // The first file still holds its bytes after the second save.
    QCOMPARE(readFileBytes(first), familyFile());

    // Nothing but the files written is left in the folder.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"Schedine_2024-03-05_14-30-12.txt", "Schedine_2024-03-05_14-30-12_2.txt",
                          "Schedine_2024-03-05_14-30-12_3.txt"}));
}

// A file standing where the Questura folder should be: nothing is written
// and the user is told why.
void TestPoliceFile::unwritableFolderWritesNothing()
{
    QTemporaryDir dir;
    const QString folder = PoliceFile::folderIn(dir.path());
    // A regular file takes the folder's path, so saveNew cannot write into it.
    writeFileBytes(folder, "not a folder");
    const PoliceFile::Saved saved = PoliceFile::saveNew(folder, Clock::now(), familyFile());
    QVERIFY(!saved.ok());
    QVERIFY2(saved.error.startsWith(QStringLiteral("Attenzione: non è possibile scrivere")), qPrintable(saved.error));
    // The file in the way keeps its bytes, and no other entry appears beside it.
    QCOMPARE(readFileBytes(folder), QByteArray("not a folder"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"Questura"});
}

// The old file is longer than the new bytes, so equality afterwards shows no tail of the 2000 'x'
// survives.
void TestPoliceFile::saveAsReplacesWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("schedine.txt"));
    writeFileBytes(path, QByteArray(2000, 'x'));
    QVERIFY(PoliceFile::saveAs(path, foreignGuestFile()).ok());
    QCOMPARE(readFileBytes(path), foreignGuestFile());
    // Saving onto a directory path fails and gives a non-empty error.
    const PoliceFile::Saved failed = PoliceFile::saveAs(dir.path(), foreignGuestFile());
    QVERIFY(!failed.ok());
    QVERIFY(!failed.error.isEmpty());
}

// Runs the tests without a GUI application; the .moc include is needed because the Q_OBJECT class
// is declared in this source file.
QTEST_GUILESS_MAIN(TestPoliceFile)
#include "tst_policefile.moc"
