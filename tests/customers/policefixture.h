#pragma once

#include "storage/customerlayout.h"
#include "support/recordbuilder.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <initializer_list>
#include <utility>

// The line of the police file written by hand from the record's
// description, field by field, to compare the program's file with: each
// text left-aligned and padded with blanks to its width, no separators.
struct PoliceLine
{
    QByteArray type, arrival, days, surname, name, sex, birthDate, birthMunicipality, birthProvince, birthState,
        citizenship, documentType, documentNumber, placeOfIssue;
};

inline QByteArray padded(const QByteArray &text, int width)
{
    return text + QByteArray(width - text.size(), ' ');
}

inline QByteArray encodePoliceLine(const PoliceLine &l)
{
    // Columns 1-2, 3-12, 13-14, 15-64, 65-94, 95, 96-105, 106-114, 115-116,
    // 117-125, 126-134, 135-139, 140-159, 160-168.
    return padded(l.type, 2) + padded(l.arrival, 10) + padded(l.days, 2) + padded(l.surname, 50) + padded(l.name, 30)
        + padded(l.sex, 1) + padded(l.birthDate, 10) + padded(l.birthMunicipality, 9) + padded(l.birthProvince, 2)
        + padded(l.birthState, 9) + padded(l.citizenship, 9) + padded(l.documentType, 5)
        + padded(l.documentNumber, 20) + padded(l.placeOfIssue, 9);
}

// The file: lines joined by CR LF, nothing after the last.
inline QByteArray encodePoliceFile(const QList<PoliceLine> &lines)
{
    QList<QByteArray> encoded;
    for (const PoliceLine &l : lines)
        encoded.append(encodePoliceLine(l));
    return encoded.join("\r\n");
}

using CardFields = std::initializer_list<std::pair<const char *, QString>>;

inline QByteArray customerCard(CardFields fields)
{
    return buildRecord(CustomerLayout::layout(), fields);
}

// A family arriving together: the head of the family, born in Rome (no
// state of birth on the card: born in Italy), with an identity card; his
// daughter, born in Milan, whose card still holds a document the line must
// not carry; his son, born in Forlì, with the birth date typed short.
inline QList<QByteArray> familyCards()
{
    return {
        customerCard({{"Cognome", "Rossi"}, {"Nome", "Mario"}, {"Sesso", "1) M"}, {"Tipo", "CAPOFAMIGLIA"},
                      {"CodTipo", "17"}, {"DataNasc", "12/05/1975"}, {"ComuneNasc", "ROMA"},
                      {"CodComuneNasc", "412058091"}, {"ProvNasc", "RM"}, {"Cittadinanza", "ITALIA"},
                      {"CodCittadinanza", "100000100"}, {"TipoDoc", "CARTA DI IDENTITA'"}, {"CodTipoDoc", "IDENT"},
                      {"NumDoc", "CA12345AB"}, {"LuogoRil", "ROMA"}, {"CodLuogoRil", "412058091"},
                      {"Via", "Via Appia 1"}, {"Cellulare", "333 1234567"}}),
        customerCard({{"Cognome", "Rossi"}, {"Nome", "Giulia"}, {"Sesso", "2) F"}, {"Tipo", "FAMILIARE"},
                      {"CodTipo", "19"}, {"DataNasc", "03/08/2010"}, {"ComuneNasc", "MILANO"},
                      {"CodComuneNasc", "403015146"}, {"ProvNasc", "MI"}, {"StatoNasc", "ITALIA"},
                      {"CodStatoNasc", "100000100"}, {"Cittadinanza", "ITALIA"}, {"CodCittadinanza", "100000100"},
                      {"TipoDoc", "PASSAPORTO ORDINARIO"}, {"CodTipoDoc", "PASOR"}, {"NumDoc", "YA0000001"},
                      {"LuogoRil", "MILANO"}, {"CodLuogoRil", "403015146"}}),
        customerCard({{"Cognome", "Rossi"}, {"Nome", "Luca"}, {"Sesso", "1) M"}, {"Tipo", "FAMILIARE"},
                      {"CodTipo", "19"}, {"DataNasc", "9/2/2012"}, {"ComuneNasc", "FORLI'"},
                      {"CodComuneNasc", "408040012"}, {"ProvNasc", "FO"}, {"Cittadinanza", "ITALIA"},
                      {"CodCittadinanza", "100000100"}}),
    };
}

// The family's lines for an arrival on 05/03/2024, with each one's days of
// stay.
inline QList<PoliceLine> familyLines(const QList<QByteArray> &days)
{
    return {
        {"17", "05/03/2024", days.at(0), "ROSSI", "MARIO", "1", "12/05/1975", "412058091", "RM", "100000100",
         "100000100", "IDENT", "CA12345AB", "412058091"},
        {"19", "05/03/2024", days.at(1), "ROSSI", "GIULIA", "2", "03/08/2010", "403015146", "MI", "100000100",
         "100000100", "", "", ""},
        {"19", "05/03/2024", days.at(2), "ROSSI", "LUCA", "1", "09/02/2012", "408040012", "FO", "100000100",
         "100000100", "", "", ""},
    };
}

// The family's file: four days for the parents' line, the son's shorter stay
// of two days.
inline QByteArray familyFile()
{
    return encodePoliceFile(familyLines({"04", "04", "02"}));
}

// A single guest from abroad: born in the United Kingdom, British, with a
// passport issued there.
inline QByteArray foreignGuestCard()
{
    return customerCard({{"Cognome", "O'Neill"}, {"Nome", "Mary Ann"}, {"Sesso", "2) F"}, {"Tipo", "OSPITE SINGOLO"},
                         {"CodTipo", "16"}, {"DataNasc", "30/11/1988"}, {"StatoNasc", "REGNO UNITO"},
                         {"CodStatoNasc", "100000219"}, {"Cittadinanza", "REGNO UNITO"},
                         {"CodCittadinanza", "100000219"}, {"TipoDoc", "PASSAPORTO ORDINARIO"}, {"CodTipoDoc", "PASOR"},
                         {"NumDoc", "123456789"}, {"LuogoRil", "REGNO UNITO"}, {"CodLuogoRil", "100000219"}});
}

// Her file for an arrival on 05/03/2024 for one day.
inline QByteArray foreignGuestFile()
{
    return encodePoliceFile({{"16", "05/03/2024", "01", "O'NEILL", "MARY ANN", "2", "30/11/1988", "", "",
                              "100000219", "100000219", "PASOR", "123456789", "100000219"}});
}
