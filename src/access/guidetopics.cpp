/*
 * Holds the Italian text of each chapter of the user guide and the rule that splits a chapter into
 * paragraphs. Each topic function passes a title and a list of UTF-8 literals to topic(), which
 * joins the literals with a blank line into one text. GuideTopic::paragraphs() later splits that
 * text on runs of line breaks, trims each piece and drops the empty ones, so each literal comes
 * back as one paragraph. all() fixes the order of the chapters, which the manual uses for its
 * table of contents and its chapter numbers.
 */
#include "access/guidetopics.h"

#include <QRegularExpression>

namespace {

// The separator placed between paragraphs: two CRLF line breaks. The pattern in paragraphs()
// matches it as a single break, so joining and then splitting gives back the same list.
const QString kBreak = QStringLiteral("\r\n\r\n");

// Reads the narrow literals as UTF-8, so the accented letters of the Italian text come out right
// only while the source keeps them as UTF-8 bytes. Example: the literals "A" and "B" give the text
// "A\r\n\r\nB", which paragraphs() turns back into "A" and "B". A literal that itself held a blank
// line would come back as two paragraphs.
GuideTopic topic(const char *title, std::initializer_list<const char *> paragraphs)
{
    QStringList texts;
    for (const char *paragraph : paragraphs)
        texts.append(QString::fromUtf8(paragraph));
    return {QString::fromUtf8(title), texts.join(kBreak)};
}

} // namespace

// Splits at each run of two or more line breaks, each one optionally preceded by a carriage
// return, and trims every piece. Example: "\n\nA\r\n\r\n\r\nB " gives an empty piece, "A" and "B
// ". The empty piece is dropped and "B " becomes "B", so an empty text yields an empty list.
QStringList GuideTopic::paragraphs() const
{
    // Compiled once and shared by every call. A single line break does not match, so a paragraph
    // may keep line breaks of its own.
    static const QRegularExpression blankLine(QStringLiteral("(?:\\r?\\n){2,}"));
    QStringList out;
    for (const QString &paragraph : text.split(blankLine)) {
        const QString trimmed = paragraph.trimmed();
        if (!trimmed.isEmpty())
            out.append(trimmed);
    }
    return out;
}

namespace GuideTopics {

// The first chapter, with 21 paragraphs: adjacent literals with no comma between them join into
// one paragraph, and each comma starts the next. It walks through the three applications, the
// customer card and its bill, the price list, the numbered receipts with their totals and
// numbering, the charts, where the data files live, and the access password. Several paragraphs
// nearly repeat ones of later chapters, so a change to how a feature is described may be needed in
// both places.
GuideTopic overview()
{
    return topic(
        "Uno sguardo a Ostelio.",
        {
            "Ostelio è il programma pensato per la gestione quotidiana di alberghi, pensioni, bed and breakfast, "
            "residence, case vacanza e campeggi. Dalla schermata iniziale si accede alle tre applicazioni che lo "
            "compongono: Anagrafica Clienti, Tariffario prodotti e servizi ed Emissione ricevute. Ogni applicazione "
            "dispone di una propria guida, richiamabile in qualsiasi momento con il pulsante del punto interrogativo.",

            "L'Anagrafica Clienti raccoglie le schede degli ospiti: cognome e nome, sesso, data e luogo di nascita, "
            "cittadinanza, residenza, recapiti telefonici e indirizzo e-mail, estremi del documento di identità, "
            "dati di pagamento, preferenze sul soggiorno e note. I dati anagrafici sono quelli richiesti per la "
            "comunicazione degli alloggiati alla Questura.",

            "Ogni scheda contiene anche il conto del Cliente: fino a trenta righe con data, descrizione e importo "
            "dei servizi e delle consumazioni addebitati durante il soggiorno, oltre all'acconto versato. Il totale "
            "del conto viene calcolato automaticamente e, al termine del soggiorno, il conto può essere riportato "
            "in una ricevuta con un solo clic.",

            "Per inserire un nuovo Cliente si preme il pulsante Nuovo, si compila la scheda e la si salva con il "
            "pulsante Salva. Una scheda già presente in archivio si richiama con la ricerca o con le frecce di "
            "scorrimento, si modifica e si salva di nuovo: le modifiche sostituiscono i dati precedenti.",

            "Il tipo di alloggiato, il comune e lo stato di nascita, la cittadinanza, il tipo di documento e il "
            "luogo di rilascio si scelgono dalle tabelle ufficiali dei codici: un doppio clic sulla voce desiderata "
            "riporta nella scheda il codice e la descrizione, senza errori di battitura.",

            "La casella Segnala permette di contrassegnare i Clienti da seguire con particolare attenzione; il "
            "riepilogo dei Clienti segnalati li elenca tutti e consente di riaprirne la scheda.",

            "Accanto ai campi principali si trovano i pulsanti di controllo del codice fiscale, della partita IVA, "
            "del numero di carta di credito e del codice IBAN, che verificano la correttezza formale dei dati "
            "inseriti. Il pulsante della busta apre il programma di posta elettronica già indirizzato al Cliente.",

            "Ogni scheda può avere una propria cartella di documenti, creata automaticamente nella cartella del "
            "programma, e fino a tre file allegati, come la scansione del documento di identità o un contratto, "
            "che si aprono direttamente dalla scheda.",

            "La ricerca trova i Clienti anche indicando solo una parte del cognome, del nome o degli altri dati, "
            "combinando più criteri insieme. La scheda corrente e il conto si possono stampare, e l'intero "
            "archivio dei Clienti o il conto possono essere esportati in un file di Microsoft Excel.",

            "Il Tariffario prodotti e servizi raccoglie le voci che si addebitano ai Clienti: camere, pasti, "
            "bevande, escursioni e ogni altro prodotto o servizio, con prezzo, tipologia, orari, personale, "
            "fornitore, giacenza, costo e valore. Il pulsante Duplica crea una copia della scheda corrente, utile "
            "per registrare tariffe diverse dello stesso servizio in periodi differenti dell'anno.",

            "Per i prodotti si può tenere la giacenza di magazzino, aumentandola o diminuendola con gli appositi "
            "pulsanti, e fissare una soglia di sottoscorta: l'elenco dei materiali in esaurimento mostra le voci "
            "arrivate alla soglia o scese al di sotto e si può stampare.",

            "L'applicazione Emissione ricevute permette di emettere ricevute numerate su carta o in formato PDF, "
            "con il logo personalizzato della propria attività, impostabile dall'apposito pulsante, e con un "
            "numero iniziale a scelta per la numerazione automatica.",

            "In ogni ricevuta si indicano gli acconti già versati, la tassa di soggiorno giornaliera e il numero "
            "dei giorni. Il totale viene calcolato automaticamente: gli importi sono in euro e si possono scrivere "
            "con un massimo di quattro decimali, mentre il totale da pagare è arrotondato al centesimo.",

            "I dati della Ditta emittente e la tassa di soggiorno giornaliera vengono salvati automaticamente alla "
            "chiusura dell'archivio delle ricevute e riproposti alla successiva apertura, così non occorre "
            "riscriverli ogni volta.",

            "Il numero di una nuova ricevuta si ottiene con il pulsante Nuovo e tiene conto delle ricevute già "
            "presenti nell'archivio dell'anno, partendo da 1; con la funzione di impostazione della numerazione "
            "si può far partire la numerazione da un numero più alto. Si può scegliere una semplice numerazione "
            "progressiva annuale oppure il numero seguito dall'anno di emissione, per esempio 13/2024.",

            "Della ricevuta fanno parte anche la partita IVA e il codice fiscale del Cliente; a piè di pagina viene "
            "stampata l'informativa sul trattamento dei dati personali.",

            "La casella Saldata indica le ricevute già pagate; il riepilogo delle ricevute non saldate elenca "
            "quelle ancora da incassare. Le ricevute si ritrovano con la ricerca; i pulsanti M, T e A mostrano i "
            "riepiloghi mensile, trimestrale e annuale delle ricevute emesse, e l'intero archivio si può esportare "
            "in Microsoft Excel.",

            "I grafici statistici mostrano gli incassi di ogni mese di un anno a scelta, come barre "
            "tridimensionali o come grafico a torta, con i totali arrotondati all'euro.",

            "Tutti i dati sono conservati in semplici file nella cartella del programma: Ostelio può quindi essere "
            "usato anche da una chiavetta USB, e per fare una copia di sicurezza basta copiare l'intera cartella "
            "del programma su un altro disco.",

            "All'avvio il programma chiede la password di accesso. La password iniziale è bergamottolino: è "
            "consigliabile sostituirla al più presto con il pulsante Cambia Password della schermata di accesso.",

            "Buon lavoro con Ostelio!",
        });
}

// The second chapter, eight paragraphs on the customer card. They cover the personal, document and
// payment data; the bill of up to thirty lines, with the deposit kept outside its total; saving,
// and the question asked before leaving unsaved changes; picking codes from the official tables;
// the flag for guests to watch; the check buttons; the documents folder and up to three
// attachments; and search, printing and spreadsheet export.
GuideTopic customers()
{
    return topic(
        "Applicazione Anagrafica Clienti.",
        {
            "L'Anagrafica Clienti conserva una scheda per ogni ospite. La scheda raccoglie i dati anagrafici "
            "(cognome, nome, sesso, data, comune e stato di nascita, cittadinanza), la residenza, i recapiti "
            "telefonici e l'indirizzo e-mail, il tipo di alloggiato, gli estremi del documento di identità con il "
            "luogo di rilascio, i dati di pagamento, le preferenze sul soggiorno e le note.",

            "Nella stessa scheda si tiene il conto del Cliente: fino a trenta righe con data, descrizione e importo "
            "dei servizi e delle consumazioni, oltre all'acconto già versato. Le voci del tariffario si possono "
            "importare nelle righe del conto con il pulsante a destra di ogni riga; il pulsante CALCOLA TOTALE "
            "somma gli importi delle righe (l'acconto resta a parte). Al termine del soggiorno il conto si riporta in "
            "una ricevuta e, con CANCELLA CONTO, si può svuotare per il soggiorno successivo.",

            "Per inserire un nuovo Cliente si preme Nuovo, si compilano i campi e si preme Salva. Per modificare "
            "una scheda esistente la si richiama con la ricerca o con le frecce di scorrimento, si apportano le "
            "modifiche e si preme di nuovo Salva: i nuovi dati sostituiscono quelli precedenti. Se si passa ad "
            "un'altra scheda o si chiude la schermata senza aver salvato le modifiche, il programma chiede prima "
            "se si vuole proseguire senza salvarle.",

            "Il tipo di alloggiato, il comune e lo stato di nascita, la cittadinanza, il tipo di documento e il "
            "luogo di rilascio si scelgono dalle tabelle ufficiali dei codici, aperte con i pulsanti accanto ai "
            "campi: un doppio clic sulla voce desiderata riporta nella scheda il codice e la descrizione. I comuni "
            "si cercano per provincia.",

            "La casella Segnala contrassegna i Clienti da seguire con attenzione; il riepilogo dei Clienti "
            "segnalati li elenca tutti e permette di riaprirne la scheda con un doppio clic.",

            "I pulsanti di controllo verificano il codice fiscale, la partita IVA, il numero della carta di credito "
            "e il codice IBAN. Il pulsante della busta apre il programma di posta elettronica con l'indirizzo del "
            "Cliente già inserito.",

            "Ogni scheda può avere una propria cartella di documenti, creata alla prima apertura nella cartella del "
            "programma, e fino a tre file allegati, che si aprono con il programma predefinito del computer.",

            "La ricerca trova i Clienti anche con una sola parte del cognome, del nome o degli altri dati e con più "
            "criteri contemporaneamente; l'elenco dei risultati si può stampare e un doppio clic apre la scheda "
            "trovata. La scheda corrente e il conto si possono stampare, e l'archivio dei Clienti e il conto si "
            "possono esportare in un file di Microsoft Excel.",
        });
}

// The third chapter, five paragraphs. They cover what a price-list card holds, including stock,
// the reorder threshold and the goods' value as cost times stock; creating, saving and duplicating
// a card for seasonal rates; the + and - stock buttons, whose change is kept only after saving;
// the list of items at or below the threshold; and search, attachments, printing and export.
GuideTopic priceList()
{
    return topic(
        "Applicazione Tariffario prodotti e servizi.",
        {
            "Il Tariffario raccoglie i prodotti e i servizi offerti ai propri Clienti. Le sue voci si richiamano "
            "durante la compilazione delle ricevute e si possono importare nel conto di ogni Cliente, senza doverle "
            "riscrivere ogni volta.",

            "Ogni scheda contiene la descrizione e il prezzo del prodotto o servizio, la tipologia, i tempi e gli "
            "orari di erogazione, i supplementi, il personale addetto e le note; per i prodotti di magazzino anche "
            "marca e modello, la collocazione, la giacenza, la soglia di sottoscorta, il costo, il valore della "
            "merce (costo per giacenza), il fornitore e la modalità di ordine.",

            "Per inserire una nuova voce si preme Nuovo, si compila la scheda e si preme Salva. Una scheda già "
            "presente si richiama con la ricerca o con le frecce di scorrimento, si modifica e si salva di nuovo. "
            "Il pulsante Duplica crea una copia della scheda corrente: è utile per registrare più tariffe dello "
            "stesso prodotto o servizio in periodi diversi dell'anno.",

            "I pulsanti + e - accanto alla giacenza aggiungono o sottraggono la quantità indicata; la nuova giacenza "
            "viene registrata premendo Salva. Quando la giacenza raggiunge la soglia di sottoscorta o scende al di "
            "sotto, la voce compare nell'elenco dei materiali in esaurimento, che si apre con il pulsante S e si "
            "può stampare.",

            "La ricerca permette di combinare più filtri contemporaneamente. A ogni scheda si possono allegare fino "
            "a tre file; la scheda corrente si può stampare e l'intero tariffario si può esportare in un file di "
            "Microsoft Excel.",
        });
}

// The fourth chapter, eleven paragraphs on receipts. They cover importing a customer and bill, the
// logo and the starting number, and the CALCOLA button with its three totals, where amounts take
// up to four decimals and the total is rounded to the cent. They also cover the issuer data kept
// between openings, numbering with or without the year, the paid box, search, the M, T and A
// summaries, and the monthly charts.
GuideTopic receipts()
{
    return topic(
        "Applicazione Emissione ricevute.",
        {
            "Questa applicazione permette di emettere ricevute per i propri Clienti, da stampare su carta o da "
            "salvare in formato PDF. I dati del Cliente, insieme ai servizi e alle consumazioni del suo conto, si "
            "importano dall'Anagrafica Clienti con il pulsante della freccia obliqua grigia; con il pulsante a "
            "destra del nome del Cliente si importano i soli dati anagrafici. Le singole voci del tariffario si "
            "aggiungono poi con il pulsante a destra di ogni riga.",

            "Dall'archivio delle ricevute si consultano i riepiloghi delle ricevute emesse e, dal menu delle "
            "ricevute, i grafici statistici tridimensionali degli incassi mensili.",

            "Il logo della propria attività, stampato su ogni ricevuta, si imposta con l'apposito pulsante accanto "
            "ai dati della Ditta emittente; un'altra funzione permette di scegliere il numero iniziale della "
            "numerazione automatica.",

            "In ogni ricevuta si indicano gli acconti già versati, la tassa di soggiorno giornaliera e il numero "
            "dei giorni. Il pulsante CALCOLA determina automaticamente il totale dei corrispettivi, il totale della "
            "tassa di soggiorno e il totale da pagare. Gli importi sono espressi in euro e si possono scrivere con "
            "un massimo di quattro decimali; il totale è arrotondato al centesimo.",

            "I dati della Ditta emittente e la tassa di soggiorno giornaliera vengono salvati automaticamente alla "
            "chiusura dell'archivio e riproposti alla successiva apertura.",

            "Il pulsante Nuovo predispone una nuova ricevuta e ne propone il numero, che tiene conto delle ricevute "
            "già presenti nell'archivio dell'anno partendo da 1. Con la funzione di impostazione della numerazione "
            "si può far partire la numerazione da un numero più alto, per esempio per proseguire quella di un "
            "blocchetto cartaceo.",

            "Si può scegliere una semplice numerazione progressiva annuale (1, 2, 3...) oppure il numero seguito "
            "dall'anno di emissione (1/2024, 2/2024...).",

            "Per i Clienti che ne hanno bisogno si indicano la partita IVA e il codice fiscale, verificabili con i "
            "pulsanti di controllo. A piè di ogni ricevuta viene stampata l'informativa sul trattamento dei dati "
            "personali.",

            "La casella Saldata indica le ricevute già pagate; il riepilogo delle ricevute non saldate elenca "
            "quelle ancora da incassare e permette di riaprirle.",

            "La ricerca ritrova le ricevute in archivio con più criteri contemporaneamente. I pulsanti M, T e A "
            "mostrano i riepiloghi mensile, trimestrale e annuale delle ricevute emesse, e l'intero archivio "
            "dell'anno si può esportare in un file di Microsoft Excel.",

            "I grafici statistici mostrano gli incassi di ogni mese di un anno solare a scelta, come grafico a "
            "torta o a barre tridimensionali, con i totali arrotondati all'euro.",
        });
}

// Sixth in all(), three paragraphs. The reader enters a four-digit year and opens it, then sees
// twelve three-dimensional bars or a pie of each month's takings, with totals rounded to the euro
// and printed on the default printer.
GuideTopic charts()
{
    return topic(
        "Grafici statistici incassi mensili.",
        {
            "Questa schermata mostra gli incassi di ogni mese di un anno solare. Indicare l'anno con quattro cifre "
            "e premere il pulsante Apri: il programma legge l'archivio delle ricevute di quell'anno e somma i "
            "totali delle ricevute di ciascun mese.",

            "Il grafico presenta dodici barre tridimensionali, una per ogni mese: più alta è la barra, maggiore è "
            "l'incasso del mese. Con l'apposito pulsante si passa al grafico a torta, che mostra la parte "
            "dell'incasso annuale di ogni mese, e si torna poi alle barre.",

            "I totali mostrati sono arrotondati all'euro. Il pulsante Stampa grafico stampa il grafico visualizzato "
            "sulla stampante predefinita.",
        });
}

// Fifth in all(), ahead of charts() although defined after it. Its four paragraphs cover the
// monthly, quarterly and yearly summaries opened with M, T and A, the columns of each row, and the
// count and four totals under the list, which include unpaid receipts. They also cover the Trova
// button, which moves to the next matching row on each press.
GuideTopic summaries()
{
    return topic(
        "Riepiloghi ricevute emesse.",
        {
            "I riepiloghi elencano le ricevute emesse in un periodo con i loro totali. Si aprono dall'archivio "
            "delle ricevute con i pulsanti M (riepilogo mensile), T (riepilogo trimestrale) e A (riepilogo "
            "annuale).",

            "Nel riepilogo mensile si sceglie il mese e in quello trimestrale il trimestre, poi si preme il "
            "pulsante Visualizza; il riepilogo annuale considera tutto l'anno dell'archivio aperto e compare "
            "subito. L'elenco ha una riga per ogni ricevuta emessa nel periodo, saldata o no, con il numero, la "
            "data, il Cliente, il codice fiscale, le date di arrivo e di partenza e il totale dei corrispettivi.",

            "Sotto l'elenco sono indicati il numero delle ricevute e quattro totali del periodo: il totale dei "
            "corrispettivi (la somma degli importi dei prodotti e servizi), gli acconti, il totale della tassa di "
            "soggiorno e il totale saldato. Anche le ricevute non ancora saldate rientrano nei totali: per "
            "conoscerle si usa il riepilogo delle ricevute non saldate.",

            "Il pulsante Trova cerca un testo nell'elenco, per esempio un numero di ricevuta o il nome di un "
            "Cliente; premendolo di nuovo si passa alla riga successiva che lo contiene. Il pulsante Stampa "
            "riepilogo stampa l'elenco seguito dai quattro totali.",
        });
}

// The seventh chapter, three paragraphs. The year's receipt archive is exported to an XLS
// worksheet, created in the program's folder by a click on the sheet icon, with an offer to open
// it and save it elsewhere. The two export chapters that follow share its first and last
// paragraphs almost word for word.
GuideTopic receiptsExport()
{
    return topic(
        "Esportazione archivio ricevute in Microsoft Excel.",
        {
            "Questa funzione esporta l'archivio delle ricevute dell'anno in un foglio di lavoro che può essere "
            "aperto da Microsoft Excel e da qualsiasi altro programma in grado di leggere i file in formato XLS.",

            "Un clic sull'icona del foglio di calcolo crea il file nella cartella del programma e propone di "
            "aprirlo subito.",

            "Una volta aperto, il foglio di lavoro può essere salvato con il nome e nella cartella che si "
            "preferiscono.",
        });
}

// The eighth chapter, with the same three-paragraph shape as receiptsExport(), for the customer
// archive. Here the file is made with the Esporta button.
GuideTopic customersExport()
{
    return topic(
        "Esportazione archivio Clienti in Microsoft Excel.",
        {
            "Questa funzione esporta l'archivio dei Clienti in un foglio di lavoro che può essere aperto da "
            "Microsoft Excel e da qualsiasi altro programma in grado di leggere i file in formato XLS.",

            "Premere il pulsante Esporta: il file viene creato nella cartella del programma e il programma "
            "propone di aprirlo subito.",

            "Una volta aperto, il foglio di lavoro può essere salvato con il nome e nella cartella che si "
            "preferiscono.",
        });
}

// The ninth chapter, again three paragraphs, for the price list, started from the Esporta archivio
// command. Its first paragraph is worded slightly differently from those of the other two export
// chapters.
GuideTopic priceListExport()
{
    return topic(
        "Esportazione tariffario prodotti e servizi in Microsoft Excel.",
        {
            "Il comando Esporta archivio scrive il tariffario dei prodotti e dei servizi in un foglio di lavoro "
            "che può essere aperto da Microsoft Excel e da qualsiasi altro programma in grado di leggere i file in "
            "formato XLS.",

            "Un clic sull'icona di Excel crea il file nella cartella del programma e propone di aprirlo subito.",

            "Una volta aperto, il foglio di lavoro può essere salvato con il nome e nella cartella che si "
            "preferiscono.",
        });
}

// The last topic chapter, five paragraphs on the file of guest forms for the police. They cover
// the 24-hour deadline, or 6 hours for stays shorter than a day, and adding guests from the
// archive or from the card on screen. A head of family or group, types 17 and 18, must come before
// its members, types 19 and 20. They also cover the arrival date and a stay of 1 to 30 days, each
// guest's check result, and a new file for every write in the Questura folder.
GuideTopic policeFile()
{
    return topic(
        "Schedine alloggiati per la Questura.",
        {
            "Ogni struttura ricettiva deve comunicare alla Questura gli ospiti arrivati entro 24 ore (entro 6 ore "
            "per i soggiorni più brevi di un giorno). Il servizio Alloggiati Web della Polizia di Stato accetta, "
            "oltre alla compilazione a mano, un file con una schedina per ospite: Ostelio lo scrive con i dati "
            "delle schede dei Clienti.",

            "Dall'Anagrafica Clienti premere il pulsante Questura, l'ultimo della barra dei comandi. Con Aggiungi "
            "da archivio si cerca la scheda dell'ospite e la si aggiunge all'elenco con un doppio clic; Aggiungi "
            "scheda a video aggiunge l'ospite della scheda visualizzata. Il capofamiglia (tipo 17) o il capogruppo "
            "(tipo 18) va messo prima dei suoi familiari (19) o membri (20): Sposta su e Sposta giù cambiano "
            "l'ordine, Rimuovi toglie l'ospite selezionato.",

            "Indicare la data di arrivo (proposta quella di oggi) e i giorni di permanenza, da 1 a 30. Il servizio "
            "accetta solo arrivi di oggi o di ieri: per un'altra data il programma avvisa e chiede se scrivere "
            "comunque il file.",

            "Per ogni ospite l'elenco mostra l'esito del controllo; sotto l'elenco si leggono i motivi per cui il "
            "servizio rifiuterebbe una schedina (dati mancanti, codici non presenti nelle tabelle, documento "
            "mancante, familiare senza capofamiglia...). Il file si scrive solo quando tutte le schedine sono "
            "valide: correggere le schede nell'Anagrafica Clienti, salvarle e aggiungerle di nuovo.",

            "Scrivi il file crea un nuovo file nella cartella Questura, dentro la cartella del programma, con la "
            "data e l'ora nel nome; un file già scritto non viene mai sostituito, così la cartella conserva tutti "
            "gli invii. Il programma propone poi di aprire la cartella e il sito del servizio, dove il file si "
            "carica dalla pagina Invio File.",
        });
}

// Builds every topic anew at each call, in the order the manual numbers them: overview 1,
// customers 2, price list 3, receipts 4, summaries 5, charts 6, the three exports 7 to 9, and the
// police file 10. The support chapter that manualHtml adds therefore becomes 11. Moving an entry
// renumbers each later chapter and its line in the table of contents.
QList<GuideTopic> all()
{
    return {overview(),  customers(), priceList(),       receipts(),         summaries(),
            charts(),    receiptsExport(), customersExport(), priceListExport(), policeFile()};
}

} // namespace GuideTopics
