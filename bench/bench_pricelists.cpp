// The price-list search with two criteria and the under-stock list over a
// generated price list of 100,000 cards, each from the command to the
// filled list, next to reading the file once and to SQLite's full scan of
// the same rows (the same tests, the same columns out) in the same run.

#include "benchtiming.h"

#include "base/programfolder.h"
#include "base/screens.h"
#include "pricelist/pricelistlists.h"
#include "pricelist/tfrmsottoscorta.h"
#include "pricelist/tfrmtrovaservizi.h"
#include "pricelist/understock.h"
#include "storage/pricelistlayout.h"
#include "storage/recordlayout.h"

#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <functional>

namespace {

// This many cards go both into the price list and into the SQLite table.
constexpr int kCards = 100000;
// The target appears only in the printed lines. main returns 0 whatever the ratios.
constexpr double kTargetRatio = 1.2;

struct Item
{
    // Both strings are string literals from kItems and live for the whole program.
    const char *description;
    const char *type;
};
// Only the "Acqua" descriptions with type "Bevande" match the search's two criteria.
const Item kItems[] = {
    {"Acqua minerale naturale 0,5 l", "Bevande"}, {"Acqua frizzante 1 l", "Bevande"},
    {"Aranciata in lattina", "Bevande"},           {"Birra artigianale", "Bevande"},
    {"Caffè espresso", "Bar"},                     {"Cappuccino", "Bar"},
    {"Colazione continentale", "Pasti"},           {"Cena a menù fisso", "Pasti"},
    {"Massaggio rilassante 50 minuti", "Benessere"}, {"Ingresso spa", "Benessere"},
    {"Noleggio bicicletta", "Servizi"},            {"Transfer aeroporto", "Servizi"},
    {"Escursione guidata in collina", "Escursioni"}, {"Lavanderia", "Servizi"},
    {"Culla in camera", "Camere"},                 {"Letto aggiunto", "Camere"},
};
// The entry count, 16, is computed from the array, so rnd(kItemCount) always yields a valid index.
constexpr int kItemCount = sizeof(kItems) / sizeof(kItems[0]);
// Five suppliers, matching rnd(5).
const char *const kSuppliers[] = {"Bevande Riviera srl", "Forniture Alberghiere Rossi", "Caseificio Valle",
                                  "Torrefazione Centrale", "Lavanderia Adriatica"};

// The cards, written to the price list and handed to 'row' as they are made.
void generate(const QString &path, const std::function<void(const Record &)> &row)
{
    QFile file(path);
    // If the price list cannot be created, the benchmark aborts.
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    using namespace PriceListLayout;
    // One record is reused. Every field is set again for each card, empty ones included, so
    // nothing carries over.
    Record r(layout());
    QByteArray block;
    // A fixed seed gives the same 100,000 cards, and so the same counts, on every run.
    quint32 seed = 1717;
    // An LCG step that wraps modulo 2^32, drops the low 8 bits and takes the remainder, giving
    // 0..n-1.
    auto rnd = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<quint32>(n));
    };
    for (int i = 0; i < kCards; ++i) {
        const Item &item = kItems[rnd(kItemCount)];
        // Stock runs from −5 to 54, and the threshold from rnd(10) runs from 0 to 9. Cards whose
        // stock is at or below their threshold make the under-stock list.
        const int stock = rnd(60) - 5;
        // The price runs from 50 to 5049 cents. 1234 cents is written "12,34".
        const int cents = 50 + rnd(5000);
        r.setText(Descrizione, QString::fromUtf8(item.description));
        r.setText(Prezzo, QStringLiteral("%1,%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0')));
        r.setText(Tipologia, QString::fromUtf8(item.type));
        r.setText(Tempi, QStringLiteral("Tutti i giorni dalle 8 alle 22"));
        // Supplementi is empty unless rnd(3) gives 0, about one card in three. Note is empty
        // unless rnd(4) gives 0.
        r.setText(Supplementi, rnd(3) ? QString() : QStringLiteral("Servizio in camera 2,00"));
        r.setText(Personale, QStringLiteral("Reception"));
        r.setText(Note, rnd(4) ? QString() : QStringLiteral("Tenere al fresco"));
        r.setText(Marca, QStringLiteral("Marca %1").arg(rnd(40)));
        r.setText(Collocazione, QStringLiteral("Scaffale %1, ripiano %2").arg(1 + rnd(20)).arg(1 + rnd(5)));
        r.setText(Giacenza, QString::number(stock));
        r.setText(Sottoscorta, QString::number(rnd(10)));
        r.setText(Costo, QStringLiteral("1,25"));
        // The value is the stock at 1,25 each, in cents, with truncating division and the
        // remainder's sign dropped. Stock 7 gives 875, "8,75". Stock −3 gives −375: −3 and 75,
        // "-3,75". Stock 0 gives "0,00".
        r.setText(Valore, QStringLiteral("%1,%2").arg(stock * 125 / 100).arg(std::abs(stock * 125 % 100), 2, 10, QLatin1Char('0')));
        r.setText(Fornitore, QString::fromUtf8(kSuppliers[rnd(5)]));
        r.setText(Ordine, QStringLiteral("Ordine settimanale via e-mail"));
        block.append(r.bytes());
        // The callback receives each card after its bytes are in the block, so each SQLite row
        // matches a card in the file.
        row(r);
        // The block is flushed past 8 << 20 bytes, bounding memory while generating.
        if (block.size() > (8 << 20)) {
            file.write(block);
            block.clear();
        }
    }
    // The last partial block is written after the loop.
    file.write(block);
    file.close();
}

void check(int rc, sqlite3 *db)
{
    // SQLITE_DONE and SQLITE_ROW are step's success codes, accepted alongside SQLITE_OK. Any other
    // code prints SQLite's message and aborts.
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
        std::abort();
    }
}

// The rows of a query, each read whole as the list would show it; returns
// the number of rows.
qsizetype scan(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *statement = nullptr;
    check(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), db);
    qsizetype rows = 0;
    int rc;
    // Each column of each row is fetched as text, the work a list line would need.
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(statement); ++c)
            (void)sqlite3_column_text(statement, c);
        ++rows;
    }
    // A loop ending on an error code aborts here instead of returning a short count.
    check(rc, db);
    sqlite3_finalize(statement);
    return rows;
}

} // namespace

int main(int argc, char *argv[])
{
    // The offscreen platform is chosen only when none is set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Every Qt message is discarded, so the output holds only the figures.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // The folder, with the price list and database, is removed when dir goes out of scope.
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString folder = dir.path() + QLatin1Char('/');
    const QString path = folder + PriceListLayout::fileName();
    // The screens read the price list of the program folder.
    ProgramFolder::setOverride(folder);

    // The same rows in an SQLite table on disk beside the price list: every
    // field of the card in a column of its own, named as in the record.
    const RecordLayout &layout = PriceListLayout::layout();
    sqlite3 *db = nullptr;
    check(sqlite3_open(qPrintable(folder + QStringLiteral("magazzino.sqlite")), &db), db);
    QStringList names;
    QStringList marks;
    // One TEXT column and one ? per layout field, in order, so placeholder i + 1 fills field i.
    for (int i = 0; i < layout.fieldCount(); ++i) {
        names.append(layout.field(i).name + QStringLiteral(" TEXT"));
        marks.append(QStringLiteral("?"));
    }
    // BEGIN runs in the same call, putting all 100,000 inserts in one transaction that the COMMIT
    // below closes.
    check(sqlite3_exec(db, qPrintable(QStringLiteral("CREATE TABLE magazzino (%1); BEGIN;").arg(names.join(u','))),
                       nullptr, nullptr, nullptr),
          db);
    sqlite3_stmt *insert = nullptr;
    check(sqlite3_prepare_v2(db, qPrintable(QStringLiteral("INSERT INTO magazzino VALUES (%1)").arg(marks.join(u','))),
                             -1, &insert, nullptr),
          db);
    generate(path, [&](const Record &card) {
        for (int i = 0; i < layout.fieldCount(); ++i) {
            const QByteArray text = card.text(i).toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the text, needed because the QByteArray dies with
            // the iteration.
            sqlite3_bind_text(insert, i + 1, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
        check(sqlite3_step(insert), db);
        // The reset readies the one INSERT for the next card, whose values replace these bindings.
        sqlite3_reset(insert);
    });
    sqlite3_finalize(insert);
    check(sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr), db);

    // The file is complete here, so the baseline reads all 100,000 cards.
    const double readOnce = readOnceMs(path);

    Screens screens(ScreenFactories().add<TfrmTrovaServizi>().add<TfrmSottoscorta>());
    // The caller widget serves only as the dialogs' parent.
    QWidget caller;

    // The search: description and type, from Cerca to the filled list.
    qsizetype found = 0;
    const double search = medianMs([&] {
        QDialog *dialog = screens.createDialog(QStringLiteral("TfrmTrovaServizi"), &caller, QStringLiteral("servizi"));
        dialog->show();
        dialog->findChild<QLineEdit *>(QStringLiteral("txtDescrizione"))->setText(QStringLiteral("acqua"));
        dialog->findChild<QLineEdit *>(QStringLiteral("txtTipologia"))->setText(QStringLiteral("bevande"));
        // The criteria are typed and settled before the timer starts, so only the search and the
        // list are timed.
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        dialog->findChild<QPushButton *>(QStringLiteral("btnCerca"))->click();
        QApplication::processEvents();
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        // The count is the list model's row count once the search has filled it.
        found = dialog->findChild<QListView *>(QStringLiteral("lstRecords"))->model()->rowCount();
        delete dialog;
        return ms;
    });
    qsizetype sqlFound = 0;
    const double searchSql = medianMs([&] {
        sqlFound = scan(db, "SELECT Descrizione, Tipologia, Prezzo, Giacenza, Note FROM magazzino "
                            "WHERE Descrizione LIKE '%acqua%' AND Tipologia LIKE '%bevande%'");
        return -1.0;
    });

    // The under-stock list, from opening the screen to its filled list.
    qsizetype under = 0;
    const double underList = medianMs([&] {
        QElapsedTimer timer;
        // The timer starts before creating the dialog, because this list fills on opening.
        timer.start();
        QDialog *dialog = screens.createDialog(QStringLiteral("TfrmSottoscorta"), &caller);
        dialog->show();
        QApplication::processEvents();
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        under = dialog->findChild<QListView *>(QStringLiteral("lstRecords"))->model()->rowCount();
        delete dialog;
        return ms;
    });
    qsizetype sqlUnder = 0;
    const double underSql = medianMs([&] {
        sqlUnder = scan(db, "SELECT Descrizione, Tipologia, Prezzo, Giacenza, Note FROM magazzino "
                            "WHERE CAST(Giacenza AS INTEGER) <= CAST(Sottoscorta AS INTEGER)");
        return -1.0;
    });
    sqlite3_close(db);

    // The same two lists without the screens: the reading and the lines.
    const double searchCore = medianMs([&] {
        RecordSearch criteria = PriceListLists::searchDescription().newSearch();
        criteria.set(u"Descrizione", QStringLiteral("acqua"));
        criteria.set(u"Tipologia", QStringLiteral("bevande"));
        // found is overwritten here. The count printed below is this screen-less count, which is
        // expected to equal the screen's.
        found = PriceListLists::searchDescription().search(path, criteria).lines.size();
        return -1.0;
    });
    const double underCore = medianMs([&] {
        UnderStock::Listing listing;
        UnderStock::list(listing, path);
        // under is overwritten in the same way, so the printed under-stock count comes from this
        // run.
        under = listing.lines.size();
        return -1.0;
    });

    // Each ratio divides the screen's median by SQLite's. The same read-once time serves as the
    // baseline for both lines.
    std::printf("price-list search, 2 criteria, %d cards: %.0f ms (%lld found; SQLite full scan %.0f ms, %lld rows; "
                "ratio %.2f, target <= %.1f; reading the file once: %.0f ms; without the screen: %.0f ms)\n",
                kCards, search, static_cast<long long>(found), searchSql, static_cast<long long>(sqlFound),
                search / searchSql, kTargetRatio, readOnce, searchCore);
    std::printf("under-stock list, %d cards: %.0f ms (%lld listed; SQLite full scan %.0f ms, %lld rows; "
                "ratio %.2f, target <= %.1f; reading the file once: %.0f ms; without the screen: %.0f ms)\n",
                kCards, underList, static_cast<long long>(under), underSql, static_cast<long long>(sqlUnder),
                underList / underSql, kTargetRatio, readOnce, underCore);
    // The exit status is 0 whatever the figures.
    return 0;
}
