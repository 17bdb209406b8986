#pragma once

#include "storage/recordlayout.h"

// The customer record of the guest register Clienti.pro: 141 fields, 5844
// bytes. It holds the guest's card, the running account (an advance and
// thirty lines of date, description and amount, stored by kind: the thirty
// dates, then the descriptions, then the amounts) and three attached files.
namespace CustomerLayout {

const RecordLayout &layout();

// Field indexes used by code that works on customer cards.
enum FieldIndex {
    Cognome = 0, Nome, Sesso, CodSesso, CodFisc, Tipo, CodTipo, DataNasc, ComuneNasc, CodComuneNasc, ProvNasc,
    StatoNasc, CodStatoNasc, Cittadinanza, CodCittadinanza, Via, Cap, ComuneRes, ProvRes, Iva, TipoDoc, CodTipoDoc,
    NumDoc, LuogoRil, CodLuogoRil, DataRil, DataSca, TelCasa, TelUff, Cellulare, Fax, Email, Carta, ScadeCarta, Iban,
    Intestatario, Tariffa, Tipologia, Formula, Supplementi, Servizi, Note, Questioni, Acconto, Segnala,
    Data01, // Data01 + i for account line i + 1, up to Data30
    Desc01 = Data01 + 30, // Desc01 + i for account line i + 1, up to Desc30
    Prezzo01 = Desc01 + 30, // Prezzo01 + i for account line i + 1, up to Prezzo30
    File01 = Prezzo01 + 30, // File01 + i for attachment i + 1, up to File03
    DescFile01 = File01 + 3, // DescFile01 + i for attachment i + 1, up to DescFile03
    FieldCount = DescFile01 + 3
};

constexpr int LineCount = 30;
constexpr int AttachmentCount = 3;
constexpr int RecordSize = 5844;

// "Clienti.pro", in the program folder.
QString fileName();

} // namespace CustomerLayout
