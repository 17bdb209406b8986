/*
 * Checks guest cards and their arrivals against what the police arrivals service takes, and writes
 * the fixed-width file for it. check runs checkGuest on each arrival, then applies rules across
 * guests: members follow their head with the same arrival date, and no card is listed twice. It
 * returns one Verdict per arrival. line builds one record of fourteen blank-padded columns from
 * table codes and officialText, and fileBytes joins the records with CRLF. saveNew and saveAs put
 * the bytes on disk. officialText is used both to check a free text and to write it, so the text
 * checked is the text written.
 */
#include "customers/policefile.h"

#include "base/clock.h"
#include "storage/customerlayout.h"
#include "storage/recordfile.h"
#include "tables/codetables.h"
#include "text/dates.h"
#include "text/texthelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QSaveFile>

#include <algorithm>

#include <unistd.h>

namespace PoliceFile {

namespace {

using F = CustomerLayout::FieldIndex;
using CodeTables::Table;

// The guest types of the service's table.
enum GuestType { SingleGuest = 16, HeadOfFamily = 17, GroupLeader = 18, FamilyMember = 19, GroupMember = 20 };

// The state code of Italy: the state of birth of a guest born in Italy.
const QString Italy = QStringLiteral("100000100");

// The line's fields, in order, with their widths.
enum Column { Type, ArrivalDate, Days, Surname, Name, Sex, BirthDate, BirthMunicipality, BirthProvince, BirthState,
              // The columns in the order they are written, with ColumnCount as the array bound.
              Citizenship, DocumentType, DocumentNumber, PlaceOfIssue, ColumnCount };
// The widths add up to 168 bytes per line. put pads or cuts every column to its width.
constexpr int Widths[ColumnCount] = {2, 10, 2, 50, 30, 1, 10, 9, 2, 9, 9, 5, 20, 9};

QString field(const Arrival &arrival, int index)
{
    return Text::trim(arrival.card.value(index));
}

// A code as the card holds it, in the tables' letter case.
QString code(const Arrival &arrival, int index)
{
    // Used for every code read from the card, so a code typed in lowercase still matches the
    // tables.
    return Text::upperAZ(field(arrival, index));
}

// Returns 0 when the code is not in the GuestTypes table. Otherwise the code is read as a number;
// for example, "17" gives HeadOfFamily.
int guestType(const Arrival &arrival)
{
    const QString type = code(arrival, F::CodTipo);
    if (!CodeTables::find(Table::GuestTypes, type))
        return 0;
    return type.toInt();
}

// Only single guests, heads of family and group leaders carry a document. For the other types the
// three document columns are left blank and the document is not checked.
bool carriesDocument(int type)
{
    return type == SingleGuest || type == HeadOfFamily || type == GroupLeader;
}

// 1 for a man, 2 for a woman, 0 when the card does not say. The card holds
// the combo's text ("1) M", "2) F"), or what was typed in its place; the
// hidden sex code stands in when the combo is empty.
int sexCode(const Arrival &arrival)
{
    // Blanks are removed so that "1) M" compares as "1)M". For example, "2) f" becomes "2)F" and
    // gives 2. The hidden code is read only when the visible field is empty.
    QString sex = Text::upperAZ(field(arrival, F::Sesso)).remove(QLatin1Char(' '));
    if (sex.isEmpty())
        sex = Text::upperAZ(field(arrival, F::CodSesso));
    static const QStringList men = {QStringLiteral("1)M"), QStringLiteral("1"), QStringLiteral("M"),
                                    QStringLiteral("MASCHIO")};
    static const QStringList women = {QStringLiteral("2)F"), QStringLiteral("2"), QStringLiteral("F"),
                                      QStringLiteral("FEMMINA")};
    if (men.contains(sex))
        return 1;
    if (women.contains(sex))
        return 2;
    return 0;
}

// Born in Italy: the state of birth is Italy, or no state is given (by
// code, or by a name other than ITALIA) and a municipality of birth is.
bool bornInItaly(const Arrival &arrival)
{
    // A state code decides alone: "100000100" means Italy, and any other code means abroad. With
    // no code, the name "Italia" in any case gives Italy and any other name gives abroad. With
    // neither, a municipality code or name means Italy.
    const QString state = code(arrival, F::CodStatoNasc);
    if (!state.isEmpty())
        return state == Italy;
    const QString stateName = officialText(field(arrival, F::StatoNasc));
    if (stateName == u"ITALIA")
        return true;
    if (!stateName.isEmpty())
        return false;
    return !field(arrival, F::CodComuneNasc).isEmpty() || !field(arrival, F::ComuneNasc).isEmpty();
}

// A coded datum of the card: its name shown on the card, its hidden code,
// the table the code comes from and how the messages call it.
struct Coded
{
    // Field indices in CustomerLayout for the visible name and the hidden code.
    int nameField;
    int codeField;
    const char *noun;   // "la cittadinanza"
    const char *ofNoun; // "della cittadinanza"
};

// The messages take the nouns with their articles, which is why each datum carries two forms.
const Coded GuestTypeDatum{F::Tipo, F::CodTipo, "il tipo di alloggiato", "del tipo di alloggiato"};
const Coded BirthMunicipalityDatum{F::ComuneNasc, F::CodComuneNasc, "il comune di nascita", "del comune di nascita"};
const Coded BirthStateDatum{F::StatoNasc, F::CodStatoNasc, "lo stato di nascita", "dello stato di nascita"};
const Coded CitizenshipDatum{F::Cittadinanza, F::CodCittadinanza, "la cittadinanza", "della cittadinanza"};
const Coded DocumentTypeDatum{F::TipoDoc, F::CodTipoDoc, "il tipo di documento", "del tipo di documento"};
const Coded PlaceOfIssueDatum{F::LuogoRil, F::CodLuogoRil, "il luogo di rilascio del documento",
                              "del luogo di rilascio del documento"};

// Only the first character changes. For example, "nel cognome" becomes "Nel cognome", so a message
// can start with it.
QString capitalised(const QString &text)
{
    return text.left(1).toUpper() + text.mid(1);
}

// Checks a coded datum against its tables (the first that holds the code
// wins) and returns its row. A name typed by hand has no code; a name that
// is not its code's name is only a warning, since the file carries the code.
std::optional<CodeTables::Entry> checkCoded(const Arrival &arrival, const Coded &datum,
                                            std::initializer_list<Table> tables, Verdict &verdict)
{
    // An empty code is always a reason. The wording depends on whether a name was typed without a
    // code. The tables are tried in the order given. Names are compared after officialText, so a
    // difference only in case or accents does not warn. A code found in no table is a reason and
    // gives no row.
    const QString noun = QString::fromUtf8(datum.noun);
    const QString name = field(arrival, datum.nameField);
    const QString value = code(arrival, datum.codeField);
    if (value.isEmpty()) {
        if (name.isEmpty())
            verdict.reasons.append(QStringLiteral("Manca %1.").arg(noun));
        else
            verdict.reasons.append(QStringLiteral("Per %1 «%2» manca il codice: va scelto dalla tabella dei codici "
                                                  "con il pulsante a lato.")
                                       .arg(noun, name));
        return std::nullopt;
    }
    for (Table table : tables) {
        if (const auto entry = CodeTables::find(table, value)) {
            if (!name.isEmpty() && officialText(name) != entry->name)
                verdict.warnings.append(QStringLiteral("Sulla scheda %1 è «%2», ma il codice %3 è di %4: nel file "
                                                       "va il codice.")
                                            .arg(noun, name, value, entry->name));
            return entry;
        }
    }
    verdict.reasons.append(
        QStringLiteral("Il codice «%1» %2 non è nella tabella dei codici.").arg(value, QString::fromUtf8(datum.ofNoun)));
    return std::nullopt;
}

// Checks a free text of the card as the service will read it.
void checkText(const Arrival &arrival, int index, int width, const char *noun, const char *inNoun, Verdict &verdict)
{
    // The width is checked on the text after officialText, since that is what line() writes. For
    // example, a 50-letter surname with one accented vowel becomes 51 characters ("È" becomes
    // "E'") and is refused. Each refused character is listed once.
    const QString text = field(arrival, index);
    if (text.isEmpty()) {
        verdict.reasons.append(QStringLiteral("Manca %1.").arg(QString::fromUtf8(noun)));
        return;
    }
    QString refused;
    const QString written = officialText(text, &refused);
    if (!refused.isEmpty())
        verdict.reasons.append(QStringLiteral("%1 ci sono caratteri che il servizio non accetta: «%2».")
                                   .arg(capitalised(QString::fromUtf8(inNoun)), refused));
    if (written.size() > width)
        verdict.reasons.append(QStringLiteral("%1, scritto come lo legge il servizio («%2»), supera i %3 caratteri "
                                              "ammessi.")
                                   .arg(capitalised(QString::fromUtf8(noun)), written)
                                   .arg(width));
}

void checkBirthPlace(const Arrival &arrival, Verdict &verdict)
{
    // Abroad, only the state code is checked. The municipality and province are then only warned
    // about, because line() leaves those columns blank for someone born abroad. In Italy, the
    // state code is checked only when present. The municipality must have a code, and the province
    // must equal that municipality's province in the table.
    const bool anyMunicipality = !field(arrival, F::CodComuneNasc).isEmpty() || !field(arrival, F::ComuneNasc).isEmpty();
    const bool anyState = !field(arrival, F::CodStatoNasc).isEmpty() || !field(arrival, F::StatoNasc).isEmpty();
    if (!anyMunicipality && !anyState) {
        verdict.reasons.append(QStringLiteral("Manca il luogo di nascita: il comune e la provincia per chi è nato in "
                                              "Italia, lo stato di nascita per chi è nato all'estero."));
        return;
    }
    if (!bornInItaly(arrival)) {
        checkCoded(arrival, BirthStateDatum, {Table::States}, verdict);
        if (anyMunicipality || !field(arrival, F::ProvNasc).isEmpty())
            verdict.warnings.append(QStringLiteral("Il comune e la provincia di nascita della scheda non vanno nel "
                                                   "file: lo stato di nascita è estero."));
        return;
    }
    if (!field(arrival, F::CodStatoNasc).isEmpty())
        checkCoded(arrival, BirthStateDatum, {Table::States}, verdict); // Italy: only the name is compared
    const auto municipality = checkCoded(arrival, BirthMunicipalityDatum, {Table::Municipalities}, verdict);
    const QString province = code(arrival, F::ProvNasc);
    if (province.isEmpty())
        verdict.reasons.append(QStringLiteral("Manca la provincia di nascita."));
    else if (municipality && province != municipality->province)
        verdict.reasons.append(QStringLiteral("La provincia di nascita «%1» non è quella del comune di nascita %2 "
                                              "nella tabella dei codici (%3).")
                                   .arg(province, municipality->name, municipality->province));
}

void checkDocument(const Arrival &arrival, Verdict &verdict)
{
    checkCoded(arrival, DocumentTypeDatum, {Table::Documents}, verdict);
    checkText(arrival, F::NumDoc, Widths[DocumentNumber], "il numero del documento", "nel numero del documento",
              verdict);
    // The place of issue may be a municipality or a state, with municipalities tried first. A
    // document issued in Italy must give its municipality, so the state code of Italy is refused
    // here.
    const auto place = checkCoded(arrival, PlaceOfIssueDatum, {Table::Municipalities, Table::States}, verdict);
    if (place && place->code == Italy)
        verdict.reasons.append(QStringLiteral("Per un documento rilasciato in Italia il luogo di rilascio è il comune, "
                                              "non lo stato: va scelto dalla tabella dei Comuni."));
}

// Everything a card and its arrival must hold, without looking at the
// other guests.
void checkGuest(const Arrival &arrival, Verdict &verdict)
{
    // Every check runs and adds its own messages; nothing stops at the first problem. The guest's
    // verdict collects all of them.
    checkCoded(arrival, GuestTypeDatum, {Table::GuestTypes}, verdict);
    checkText(arrival, F::Cognome, Widths[Surname], "il cognome", "nel cognome", verdict);
    checkText(arrival, F::Nome, Widths[Name], "il nome", "nel nome", verdict);

    const QString sex = field(arrival, F::Sesso);
    if (sexCode(arrival) == 0)
        verdict.reasons.append(sex.isEmpty() ? QStringLiteral("Manca il sesso.")
                                             : QStringLiteral("Il sesso «%1» non è né «1) M» né «2) F».").arg(sex));

    const QString arrivalText = Text::trim(arrival.arrivalDate);
    const std::optional<QDate> arrived = Dates::parse(arrivalText);
    if (arrivalText.isEmpty())
        verdict.reasons.append(QStringLiteral("Manca la data di arrivo."));
    else if (!arrived)
        verdict.reasons.append(QStringLiteral("La data di arrivo «%1» non è una data valida.").arg(arrivalText));
    // The Days column is two bytes wide, so a count outside 1 to 30 is a reason. line() zero-pads
    // the count, so 5 is written as "05".
    if (arrival.days < 1 || arrival.days > 30)
        verdict.reasons.append(
            QStringLiteral("I giorni di permanenza vanno da 1 a 30: ne sono indicati %1.").arg(arrival.days));

    const QString birthText = field(arrival, F::DataNasc);
    const std::optional<QDate> born = Dates::parse(birthText);
    if (birthText.isEmpty())
        verdict.reasons.append(QStringLiteral("Manca la data di nascita."));
    else if (!born)
        verdict.reasons.append(QStringLiteral("La data di nascita «%1» non è una data valida.").arg(birthText));
    else if (arrived && *born > *arrived)
        verdict.reasons.append(QStringLiteral("La data di nascita %1 viene dopo la data di arrivo %2.")
                                   .arg(Dates::format(*born), Dates::format(*arrived)));

    checkBirthPlace(arrival, verdict);
    checkCoded(arrival, CitizenshipDatum, {Table::States}, verdict);
    if (carriesDocument(guestType(arrival)))
        checkDocument(arrival, verdict);
}

// For example, a stored card reads "Scheda n. 12: Rossi Mario" followed by the birth date. A card
// with position 0 or less reads "Scheda non salvata: ...".
QString guestLabel(const Arrival &arrival)
{
    QStringList who;
    for (int index : {int(F::Cognome), int(F::Nome)}) {
        if (!field(arrival, index).isEmpty())
            who.append(field(arrival, index));
    }
    QString label = who.isEmpty() ? QStringLiteral("(senza cognome e nome)") : who.join(QLatin1Char(' '));
    if (!field(arrival, F::DataNasc).isEmpty())
        label += QStringLiteral(", ") + field(arrival, F::DataNasc);
    if (arrival.position > 0)
        return QStringLiteral("Scheda n. %1: %2").arg(arrival.position).arg(label);
    return QStringLiteral("Scheda non salvata: %1").arg(label);
}

// The text of a field of the line: left-aligned and padded with blanks.
void put(QByteArray &line, Column column, const QString &text)
{
    // A longer text is cut to the column width. A shorter one is padded with blanks; for example,
    // "ROSSI" fills the surname column as 5 letters and 45 blanks.
    const QByteArray bytes = text.toLatin1().left(Widths[column]);
    line.append(bytes);
    line.append(Widths[column] - bytes.size(), ' ');
}

QString fileName(const QDateTime &moment, int attempt)
{
    // Attempt 1 gets no suffix. Attempt 3 adds "_3" before ".txt".
    QString name = QStringLiteral("Schedine_") + moment.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    if (attempt > 1)
        name += QStringLiteral("_%1").arg(attempt);
    return name + QStringLiteral(".txt");
}

bool taken(const QString &path)
{
    // exists() follows a link and is false for a link whose target is missing. Testing isSymLink
    // as well keeps such a name from being chosen.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QString writeError(const QString &what)
{
    return QStringLiteral("Attenzione: non è possibile scrivere %1.\n\rAccertarsi di possedere i privilegi di "
                          "scrittura nella cartella di installazione del programma.")
        .arg(what);
}

} // namespace

QStringList cardTexts(const Record &record)
{
    QStringList texts;
    texts.reserve(record.layout().fieldCount());
    for (int i = 0; i < record.layout().fieldCount(); ++i)
        texts.append(record.text(i));
    return texts;
}

// Positions run from 1, so the file is positioned at position - 1. A position outside 1 to count()
// gives nullopt after closing the file.
std::optional<QStringList> readCard(const QString &registerPath, qint64 position)
{
    RecordFile file(CustomerLayout::RecordSize);
    file.openForReading(registerPath);
    if (position < 1 || position > file.count()) {
        file.close();
        return std::nullopt;
    }
    file.seek(position - 1);
    const ::Record record(CustomerLayout::layout(), file.read());
    file.close();
    return cardTexts(record);
}

QString officialText(const QString &text, QString *refused)
{
    // Returns the text trimmed and in capitals. Letters with marks become their base letter, and
    // an accented vowel gets an apostrophe after it. For example, "Nicolò D’Amico" becomes
    // "NICOLO' D'AMICO". Characters that have no mapping are dropped and collected once each in
    // 'refused' when it is given. The extra reserve allows for the expansions that produce two
    // letters.
    QString out;
    out.reserve(text.size() + 4);
    auto refuse = [&](QChar c) {
        if (refused && !refused->contains(c))
            refused->append(c);
    };
    for (const QChar c : Text::trim(text)) {
        const char16_t u = c.unicode();
        if ((u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == ' ' || u == '\'' || u == '(' || u == ')'
            || u == '-' || u == '.' || u == '/') {
            out += c;
        } else if (u >= 'a' && u <= 'z') {
            out += QChar(u - 'a' + 'A');
        } else if (c.isSpace()) {
            out += QLatin1Char(' ');
        } else if (u == u'\u2018' || u == u'\u2019' || u == u'\u201B' || u == u'`' || u == u'\u00B4'
                   || u == u'\u02BC') {
            out += QLatin1Char('\'');
        } else if ((u >= u'\u2010' && u <= u'\u2015') || u == u'\u2212') {
            out += QLatin1Char('-');
        } else if (u == u'ß') {
            out += QStringLiteral("SS");
        } else if (u == u'æ' || u == u'Æ') {
            out += QStringLiteral("AE");
        } else if (u == u'œ' || u == u'Œ') {
            out += QStringLiteral("OE");
        } else if (u == u'ø' || u == u'Ø') {
            out += QLatin1Char('O');
        } else if (u == u'ð' || u == u'Ð' || u == u'đ' || u == u'Đ') {
            out += QLatin1Char('D');
        } else if (u == u'þ' || u == u'Þ') {
            out += QStringLiteral("TH");
        } else if (u == u'ł' || u == u'Ł') {
            out += QLatin1Char('L');
        } else if (u == u'ı') {
            out += QLatin1Char('I');
        } else {
            // A letter with marks: its base letter, and for a vowel the
            // apostrophe that stands for the accent.
            const QString decomposed = QString(c).normalized(QString::NormalizationForm_D);
            // Only a character that decomposes into more than one code unit is taken apart. A
            // character that does not decompose, such as '@', gets no base letter and is refused.
            const char16_t base = decomposed.size() > 1 ? decomposed.at(0).unicode() : 0;
            const bool letter = (base >= 'A' && base <= 'Z') || (base >= 'a' && base <= 'z');
            if (!letter) {
                refuse(c);
                continue;
            }
            const QChar upper = QChar(base >= 'a' ? base - 'a' + 'A' : base);
            out += upper;
            if (QStringLiteral("AEIOUY").contains(upper))
                out += QLatin1Char('\'');
        }
    }
    return out;
}

// The arrivals are checked in list order, and the order matters. head holds the type of the last
// head of family or group leader. Members do not change it, so several members can follow one
// head. A single guest, or a type not in the table, clears it. For example, the types 17, 19, 19
// pass; 18, 19 makes the family member a reason. Card numbers map to the index of the guest that
// first gave them. Unsaved cards (position 0 or less) are never compared.
QList<Verdict> check(const QList<Arrival> &arrivals)
{
    QList<Verdict> verdicts;
    verdicts.reserve(arrivals.size());
    // The head of the family or group that members may follow, with its
    // arrival date; none after a single guest.
    int head = 0;
    std::optional<QDate> headArrival;
    QHash<qint64, int> cards; // card number → the guest that first gave it
    for (int i = 0; i < arrivals.size(); ++i) {
        const Arrival &arrival = arrivals.at(i);
        Verdict verdict;
        verdict.guest = guestLabel(arrival);
        checkGuest(arrival, verdict);

        const int type = guestType(arrival);
        const std::optional<QDate> arrived = Dates::parse(arrival.arrivalDate);
        if (type == SingleGuest) {
            head = 0;
        } else if (type == HeadOfFamily || type == GroupLeader) {
            head = type;
            headArrival = arrived;
        } else if (type == FamilyMember || type == GroupMember) {
            const bool family = type == FamilyMember;
            if (head != (family ? HeadOfFamily : GroupLeader))
                verdict.reasons.append(family ? QStringLiteral("Il familiare non segue il suo capofamiglia: va messo "
                                                               "dopo il capofamiglia o dopo gli altri familiari.")
                                              : QStringLiteral("Il membro del gruppo non segue il suo capogruppo: va "
                                                               "messo dopo il capogruppo o dopo gli altri membri."));
            else if (arrived && headArrival && *arrived != *headArrival)
                verdict.reasons.append(QStringLiteral("La data di arrivo %1 non è quella %2 (%3).")
                                           .arg(Dates::format(*arrived),
                                                family ? QStringLiteral("del capofamiglia")
                                                       : QStringLiteral("del capogruppo"),
                                                Dates::format(*headArrival)));
        } else {
            head = 0;
        }

        if (arrival.position > 0) {
            const auto first = cards.constFind(arrival.position);
            if (first != cards.constEnd())
                verdict.reasons.append(QStringLiteral("La scheda n. %1 è già nell'elenco, come ospite %2.")
                                           .arg(arrival.position)
                                           .arg(*first + 1));
            else
                cards.insert(arrival.position, i);
        }
        verdicts.append(verdict);
    }
    return verdicts;
}

// An empty list is not accepted, so no file is made without guests.
bool allAccepted(const QList<Verdict> &verdicts)
{
    return !verdicts.isEmpty()
        && std::all_of(verdicts.begin(), verdicts.end(), [](const Verdict &v) { return v.accepted(); });
}

// The columns are written in their fixed order. An unparsable date leaves its column blank. Born
// in Italy: the municipality code, the province and Italy's code. Born abroad: two blank columns,
// then the state code. Types that carry no document leave the three document columns blank.
QByteArray line(const Arrival &arrival)
{
    QByteArray out;
    out.reserve(LineLength);
    const int type = guestType(arrival);
    put(out, Type, code(arrival, F::CodTipo));
    const std::optional<QDate> arrived = Dates::parse(arrival.arrivalDate);
    put(out, ArrivalDate, arrived ? Dates::format(*arrived) : QString());
    put(out, Days, QStringLiteral("%1").arg(arrival.days, 2, 10, QLatin1Char('0')));
    put(out, Surname, officialText(field(arrival, F::Cognome)));
    put(out, Name, officialText(field(arrival, F::Nome)));
    const int sex = sexCode(arrival);
    put(out, Sex, sex ? QString::number(sex) : QString());
    const std::optional<QDate> born = Dates::parse(field(arrival, F::DataNasc));
    put(out, BirthDate, born ? Dates::format(*born) : QString());
    if (bornInItaly(arrival)) {
        put(out, BirthMunicipality, code(arrival, F::CodComuneNasc));
        put(out, BirthProvince, code(arrival, F::ProvNasc));
        put(out, BirthState, Italy);
    } else {
        put(out, BirthMunicipality, QString());
        put(out, BirthProvince, QString());
        put(out, BirthState, code(arrival, F::CodStatoNasc));
    }
    put(out, Citizenship, code(arrival, F::CodCittadinanza));
    const bool document = carriesDocument(type);
    put(out, DocumentType, document ? code(arrival, F::CodTipoDoc) : QString());
    put(out, DocumentNumber, document ? officialText(field(arrival, F::NumDoc)) : QString());
    put(out, PlaceOfIssue, document ? code(arrival, F::CodLuogoRil) : QString());
    return out;
}

// The lines are separated by CRLF, with none after the last line. An empty list gives an empty
// array.
QByteArray fileBytes(const QList<Arrival> &arrivals)
{
    QByteArray out;
    out.reserve(arrivals.size() * (LineLength + 2));
    for (const Arrival &arrival : arrivals) {
        if (!out.isEmpty())
            out.append("\r\n");
        out.append(line(arrival));
    }
    return out;
}

// Gives an empty text when the date does not parse, since checkGuest reports that case, and when
// the date is today or yesterday.
QString arrivalDateWarning(const QString &arrivalDate)
{
    const std::optional<QDate> arrived = Dates::parse(arrivalDate);
    const QDate today = Clock::today();
    if (!arrived || *arrived == today || *arrived == today.addDays(-1))
        return {};
    return QStringLiteral("La data di arrivo %1 non è né oggi né ieri: il servizio della Questura accetta gli arrivi "
                          "entro 24 ore (entro 6 ore per chi si ferma meno di un giorno).")
        .arg(Dates::format(*arrived));
}

QString folderIn(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("Questura"));
}

// Tries attempt 1, 2, 3 and so on, with no upper bound, and returns the first name that is not
// taken.
QString freeFileName(const QString &folder, const QDateTime &moment)
{
    const QDir dir(folder);
    for (int attempt = 1;; ++attempt) {
        const QString path = dir.filePath(fileName(moment, attempt));
        if (!taken(path))
            return path;
    }
}

// The folder is created if needed. The bytes go into a temporary file created with NewOnly under a
// random 16-hex-digit name, with up to 100 tries. The file is written, flushed and synced with
// fsync, and any failure removes it. It is then renamed to the first free name. QFile::rename does
// not replace an existing file, so a name taken in the meantime moves on to the next attempt. A
// rename that fails while the name is still free ends the loop with the error.
Saved saveNew(const QString &folder, const QDateTime &moment, const QByteArray &bytes)
{
    const QDir dir(folder);
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir())
        return {{}, writeError(QStringLiteral("nella cartella %1").arg(QDir::toNativeSeparators(folder)))};

    // The bytes go first into a hidden file of the same folder, flushed to
    // the disk; only a whole file is then given its name.
    QFile temporary;
    for (int attempt = 0; attempt < 100 && !temporary.isOpen(); ++attempt) {
        temporary.setFileName(dir.filePath(
            QStringLiteral(".Schedine-%1.tmp").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'))));
        temporary.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    }
    const QString error = writeError(QStringLiteral("il file delle schedine nella cartella %1")
                                         .arg(QDir::toNativeSeparators(folder)));
    if (!temporary.isOpen())
        return {{}, error};
    // The guests' identity data are for the owner's eyes only.
    temporary.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const bool written = temporary.write(bytes) == bytes.size() && temporary.flush() && ::fsync(temporary.handle()) == 0;
    temporary.close();
    if (!written || temporary.error() != QFileDevice::NoError) {
        temporary.remove();
        return {{}, error};
    }

    // Renaming never replaces a file: a name taken since it was chosen
    // sends the file to the next one.
    for (int attempt = 1; attempt < 10000; ++attempt) {
        const QString path = dir.filePath(fileName(moment, attempt));
        if (taken(path))
            continue;
        if (QFile::rename(temporary.fileName(), path))
            return {path, {}};
        if (!taken(path))
            break;
    }
    temporary.remove();
    return {{}, error};
}

// QSaveFile writes into a temporary file and replaces 'path' only on commit. A failed open, a
// short write or a failed commit leaves any existing file as it was.
Saved saveAs(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return {{}, writeError(QStringLiteral("il file %1").arg(QDir::toNativeSeparators(path)))};
    return {path, {}};
}

} // namespace PoliceFile
