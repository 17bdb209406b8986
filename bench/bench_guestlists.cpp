// The guest search with two criteria and the flagged guests' list over a
// generated register of 100,000 cards, each from the command to the filled
// list, next to reading the file once and to SQLite's full scan of the same
// rows (the same tests, the same columns out) in the same run.

#include "benchtiming.h"

#include "base/programfolder.h"
#include "base/screens.h"
#include "customers/customersearch.h"
#include "customers/tfrmtrovaclienti.h"
#include "customers/tfrmtrovasegnalati.h"
#include "storage/customerlayout.h"
#include "storage/recordlayout.h"

#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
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

// This many cards are generated, both into the register and into the SQLite table.
constexpr int kCards = 100000;
// The target appears only in the printed lines. main returns 0 whatever the ratios are.
constexpr double kTargetRatio = 1.2;

// 14 surnames, matching rnd(14) below. The search looks for "ross", which matches "Rossi".
const char *const kSurnames[] = {"Rossi", "Bianchi", "Verdi", "Esposito", "Romano", "Colombo", "Ricci",
                                 "Marino", "Greco", "Bruno", "Gallo", "Conti", "De Luca", "Costa"};
// Eight names, matching rnd(8) below.
const char *const kNames[] = {"Mario", "Anna", "Giulia", "Luca", "Marco", "Sara", "Paolo", "Elena"};
// Six room types, matching rnd(6). The search's "doppia" can match both "Doppia" and "Doppia uso
// singola".
const char *const kRooms[] = {"Singola", "Doppia", "Matrimoniale", "Tripla", "Quadrupla", "Doppia uso singola"};
// Three boards, matching rnd(3).
const char *const kBoards[] = {"Pernottamento e colazione", "Mezza pensione", "Pensione completa"};

// The cards, written to the register and handed to 'row' as they are made.
void generate(const QString &path, const std::function<void(const Record &)> &row)
{
    QFile file(path);
    // If the register cannot be created, the benchmark aborts, since there would be nothing to
    // measure.
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    using C = CustomerLayout::FieldIndex;
    // One record is reused for every card. Every field set below is set again on each pass, so
    // nothing carries over from the previous card.
    Record r(CustomerLayout::layout());
    QByteArray block;
    // A fixed seed makes every run generate the same 100,000 cards, so the found counts can be
    // compared between runs.
    quint32 seed = 4242;
    // A linear congruential step whose unsigned arithmetic wraps modulo 2^32. The low 8 bits are
    // dropped before taking the remainder, which gives a value in 0..n-1.
    auto rnd = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<quint32>(n));
    };
    for (int i = 0; i < kCards; ++i) {
        r.setText(C::Cognome, QString::fromUtf8(kSurnames[rnd(14)]));
        r.setText(C::Nome, QString::fromUtf8(kNames[rnd(8)]));
        r.setText(C::Cellulare, QStringLiteral("333 %1").arg(rnd(10000000), 7, 10, QLatin1Char('0')));
        r.setText(C::CodFisc, QStringLiteral("RSSMRA80A01H%1U").arg(rnd(1000), 3, 10, QLatin1Char('0')));
        r.setText(C::Via, QStringLiteral("Via Roma %1").arg(1 + rnd(200)));
        r.setText(C::ComuneRes, QStringLiteral("Rimini"));
        r.setText(C::Tipologia, QString::fromUtf8(kRooms[rnd(6)]));
        r.setText(C::Formula, QString::fromUtf8(kBoards[rnd(3)]));
        r.setText(C::Servizi, QStringLiteral("Parcheggio, colazione in camera"));
        r.setText(C::Note, QStringLiteral("Cliente abituale, preferisce il piano alto"));
        // Questioni is empty unless rnd(4) gives 0, so about one card in four has a text.
        r.setText(C::Questioni, rnd(4) ? QString() : QStringLiteral("Richiamare per la fattura"));
        // Segnala is "Sì" only when rnd(10) gives 0, so about one card in ten is flagged. The SQL
        // query for the flagged list tests this same value.
        r.setText(C::Segnala, rnd(10) ? QStringLiteral("No") : QStringLiteral("Sì"));
        // Five description and price fields are filled, counting up from Desc01 and Prezzo01 by
        // field index.
        for (int line = 0; line < 5; ++line) {
            r.setText(C::Desc01 + line, QStringLiteral("Pernottamento"));
            r.setText(C::Prezzo01 + line, QStringLiteral("80,00"));
        }
        block.append(r.bytes());
        // The callback receives each card after its bytes are in the block, so the SQLite row
        // matches the register byte for byte in content.
        row(r);
        // The block is flushed past 8 << 20 bytes, which bounds memory while the cards are
        // generated.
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
    // sqlite3_step reports success as SQLITE_DONE or SQLITE_ROW, so these codes count as success
    // alongside SQLITE_OK. Anything else prints SQLite's message and aborts.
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
    // sqlite3_column_text is called on every column so that each value is fetched as text, as a
    // list line would need it.
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(statement); ++c)
            (void)sqlite3_column_text(statement, c);
        ++rows;
    }
    // After the loop rc should be SQLITE_DONE. Any error code ending the loop aborts here rather
    // than giving a short count.
    check(rc, db);
    sqlite3_finalize(statement);
    return rows;
}

} // namespace

int main(int argc, char *argv[])
{
    // The offscreen platform is chosen only when none is set, so a platform set in the environment
    // is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The empty handler silences every Qt message, so only the figures are printed.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // The temporary folder and everything in it, register and database included, are removed when
    // dir goes out of scope.
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    // The trailing slash lets file names be appended directly.
    const QString folder = dir.path() + QLatin1Char('/');
    const QString path = folder + CustomerLayout::fileName();
    // The screens read the register of the program folder.
    ProgramFolder::setOverride(folder);

    // The same rows in an SQLite table on disk beside the register: every
    // field of the card in a column of its own, named as in the record.
    const RecordLayout &layout = CustomerLayout::layout();
    sqlite3 *db = nullptr;
    check(sqlite3_open(qPrintable(folder + QStringLiteral("clienti.sqlite")), &db), db);
    QStringList names;
    QStringList marks;
    // One TEXT column and one ? placeholder per layout field, in field order, so the INSERT binds
    // field i to column i.
    for (int i = 0; i < layout.fieldCount(); ++i) {
        names.append(layout.field(i).name + QStringLiteral(" TEXT"));
        marks.append(QStringLiteral("?"));
    }
    // BEGIN is run in the same call, so all 100,000 inserts fall in one transaction, committed
    // after generate returns.
    check(sqlite3_exec(db, qPrintable(QStringLiteral("CREATE TABLE clienti (%1); BEGIN;").arg(names.join(u','))),
                       nullptr, nullptr, nullptr),
          db);
    sqlite3_stmt *insert = nullptr;
    check(sqlite3_prepare_v2(db, qPrintable(QStringLiteral("INSERT INTO clienti VALUES (%1)").arg(marks.join(u','))),
                             -1, &insert, nullptr),
          db);
    generate(path, [&](const Record &card) {
        for (int i = 0; i < layout.fieldCount(); ++i) {
            const QByteArray text = card.text(i).toUtf8();
            // Placeholders are numbered from 1, hence i + 1. SQLITE_TRANSIENT makes SQLite copy
            // the text, which is needed because the QByteArray is destroyed at the end of each
            // iteration.
            sqlite3_bind_text(insert, i + 1, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
        check(sqlite3_step(insert), db);
        // Resetting lets the same prepared statement be stepped for the next card. Its bindings
        // are replaced by the next card's.
        sqlite3_reset(insert);
    });
    sqlite3_finalize(insert);
    // The COMMIT writes the whole transaction opened with CREATE TABLE.
    check(sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr), db);

    // The register is complete at this point, so the file-reading baseline sees all 100,000 cards.
    const double readOnce = readOnceMs(path);

    // Only the two screens measured are registered with the factory.
    Screens screens(ScreenFactories().add<TfrmTrovaClienti>().add<TfrmTrovaSegnalati>());
    // The caller widget serves only as the dialogs' parent.
    QWidget caller;

    // The search: surname and room type, from Cerca to the filled list.
    qsizetype found = 0;
    const double search = medianMs([&] {
        QDialog *dialog = screens.createDialog(QStringLiteral("TfrmTrovaClienti"), &caller, QStringLiteral("clienti"));
        dialog->show();
        dialog->findChild<QLineEdit *>(QStringLiteral("txtCognome"))->setText(QStringLiteral("ross"));
        dialog->findChild<QLineEdit *>(QStringLiteral("txtTipologia"))->setText(QStringLiteral("doppia"));
        // The criteria are typed and events processed before the timer starts, so typing is not
        // part of the measure.
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        dialog->findChild<QPushButton *>(QStringLiteral("btnCerca"))->click();
        // This processEvents lets the list be filled and painted, so the time runs from the click
        // to the filled list.
        QApplication::processEvents();
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        // The found count is the row count of the list model after the search.
        found = dialog->findChild<QListView *>(QStringLiteral("lstRecords"))->model()->rowCount();
        // Each run deletes its dialog, so the next run opens a fresh screen.
        delete dialog;
        return ms;
    });
    qsizetype sqlFound = 0;
    const double searchSql = medianMs([&] {
        // These are the same two filters as the screen, as LIKE patterns, which in SQLite ignore
        // ASCII case by default. The search only reads its rows and measures nothing itself.
        sqlFound = scan(db, "SELECT Cognome, Nome, Cellulare, CodFisc, Note FROM clienti "
                            "WHERE Cognome LIKE '%ross%' AND Tipologia LIKE '%doppia%'");
        return -1.0;
    });

    // The flagged list, from opening the screen to its filled list.
    qsizetype flagged = 0;
    const double flaggedList = medianMs([&] {
        // The timer starts before the dialog is created, because this screen fills its list when
        // it opens.
        QElapsedTimer timer;
        timer.start();
        QDialog *dialog = screens.createDialog(QStringLiteral("TfrmTrovaSegnalati"), &caller);
        dialog->show();
        QApplication::processEvents();
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        flagged = dialog->findChild<QListView *>(QStringLiteral("lstRecords"))->model()->rowCount();
        delete dialog;
        return ms;
    });
    qsizetype sqlFlagged = 0;
    const double flaggedSql = medianMs([&] {
        // The same test as the generator's flag. Segnala is compared exactly, not with LIKE.
        sqlFlagged = scan(db, "SELECT Cognome, Nome, Cellulare, CodFisc, Questioni FROM clienti "
                              "WHERE Segnala = 'Sì'");
        return -1.0;
    });
    // The database is closed after both SQL measures and before printing.
    sqlite3_close(db);

    // Each ratio divides the screen's median by the SQL figure. The read-once time is the same
    // baseline for both lines.
    std::printf("guest search, 2 criteria, %d cards: %.0f ms (%lld found; SQLite full scan %.0f ms, %lld rows; "
                "ratio %.2f, target <= %.1f; reading the file once: %.0f ms)\n",
                kCards, search, static_cast<long long>(found), searchSql, static_cast<long long>(sqlFound),
                search / searchSql, kTargetRatio, readOnce);
    std::printf("flagged guests, %d cards: %.0f ms (%lld listed; SQLite full scan %.0f ms, %lld rows; "
                "ratio %.2f, target <= %.1f; reading the file once: %.0f ms)\n",
                kCards, flaggedList, static_cast<long long>(flagged), flaggedSql, static_cast<long long>(sqlFlagged),
                flaggedList / flaggedSql, kTargetRatio, readOnce);
    // The exit status is 0 whatever the figures.
    return 0;
}
