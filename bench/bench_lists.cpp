// Receipt search and annual summary over a generated archive of 100,000
// receipts, next to the time to read the file once; the search also next to
// SQLite's full scan of the same receipts with the same two filters.

#include "base/screens.h"
#include "benchtiming.h"
#include "receipts/periodsummary.h"
#include "receipts/receiptlists.h"
#include "receipts/tfrmricevute.h"
#include "receipts/tfrmriepiloghi.h"
#include "receipts/tfrmtrovaricevute.h"
#include "storage/receiptlayout.h"
#include "storage/recordlayout.h"
#include "storage/recordscanner.h"

#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Receipts are generated with numbers 1/2024 to 100000/2024.
constexpr int kReceipts = 100000;
// This target appears only in the printed lines. main's exit status depends on sink alone.
constexpr double kTargetMs = 500.0;
// The search from Cerca to the filled list against SQLite's scan.
constexpr double kTargetRatio = 1.2;
// Runs of each measure; the median is reported.
constexpr int kRuns = 9;

// 14 surnames, matching rnd(14). The search's "ross" matches "Rossi" in the Cliente field.
const char *const kSurnames[] = {"Rossi", "Bianchi", "Verdi", "Esposito", "Romano", "Colombo", "Ricci",
                                 "Marino", "Greco", "Bruno", "Gallo", "Conti", "De Luca", "Costa"};
// Eight names, matching rnd(8).
const char *const kNames[] = {"Mario", "Anna", "Giulia", "Luca", "Marco", "Sara", "Paolo", "Elena"};
// Eight towns, matching rnd(8).
const char *const kTowns[] = {"Roma", "Milano", "Napoli", "Torino", "Firenze", "Bologna", "Forlì", "Bari"};

QString amount(int cents)
{
    // Cents become an amount with a comma, the cents padded to two digits. 12345 gives "123,45",
    // and 5 gives "0,05".
    return QStringLiteral("%1,%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
}

void generate(const QString &path)
{
    QFile file(path);
    // If the archive cannot be created, the benchmark aborts.
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    Record r(ReceiptLayout::layout());
    QByteArray block;
    // A fixed seed makes every run generate the same archive, so found counts repeat between runs.
    quint32 seed = 12345;
    // An LCG step that wraps modulo 2^32, drops the low 8 bits and takes the remainder, giving a
    // value in 0..n-1.
    auto rnd = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<quint32>(n));
    };
    // These two fields are set once before the loop. Because the record is reused and never clears
    // them, every receipt carries them.
    r.setText(ReceiptLayout::Ditta, QStringLiteral("Albergo Bellavista"));
    r.setText(ReceiptLayout::CittaDitta, QStringLiteral("Rimini"));
    for (int i = 0; i < kReceipts; ++i) {
        const int month = 1 + rnd(12);
        const int day = 1 + rnd(28);
        // Day 1..28 and month 1..12 are padded to two digits. Day 7 of month 3 gives "07/03/2024",
        // which the search's "/03/2024" matches. That is about one receipt in twelve.
        const QString date = QStringLiteral("%1/%2/2024").arg(day, 2, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0'));
        r.setText(ReceiptLayout::NumRic, QStringLiteral("%1/2024").arg(i + 1));
        r.setText(ReceiptLayout::Data, date);
        r.setText(ReceiptLayout::Cliente, QString::fromUtf8(kSurnames[rnd(14)]) + QLatin1Char(' ')
                                              + QString::fromUtf8(kNames[rnd(8)]));
        r.setText(ReceiptLayout::CittaCliente, QString::fromUtf8(kTowns[rnd(8)]));
        r.setText(ReceiptLayout::CodFiscCliente, QStringLiteral("RSSMRA80A01H%1U").arg(rnd(1000), 3, 10, QLatin1Char('0')));
        // Rooms run from 1 to 40.
        r.setText(ReceiptLayout::Camera, QString::number(1 + rnd(40)));
        r.setText(ReceiptLayout::Arrivo, date);
        r.setText(ReceiptLayout::Partenza, date);
        r.setText(ReceiptLayout::Note, QStringLiteral("Soggiorno con colazione, camera vista mare"));
        // corr runs from 1000 to 50999 cents. acconti is 0 or 1000 with equal chance. tassa is a
        // multiple of 150 from 0 to 900.
        const int corr = 1000 + rnd(50000);
        const int acconti = rnd(2) ? 0 : 1000;
        const int tassa = 150 * rnd(7);
        r.setText(ReceiptLayout::Desc01, QStringLiteral("Pernottamento"));
        r.setText(ReceiptLayout::Prezzo01, amount(corr));
        r.setText(ReceiptLayout::TotCorrispettivi, amount(corr));
        r.setText(ReceiptLayout::Acconti, amount(acconti));
        r.setText(ReceiptLayout::TotTassa, amount(tassa));
        // The total is corr + tassa − acconti. For example, 8000 + 300 − 1000 = 7300 cents,
        // printed as "73,00".
        r.setText(ReceiptLayout::Totale, amount(corr + tassa - acconti));
        // Saldata is "No" only when rnd(5) gives 0, about one receipt in five.
        r.setText(ReceiptLayout::Saldata, rnd(5) ? QStringLiteral("Sì") : QStringLiteral("No"));
        block.append(r.bytes());
        // The block is flushed past 8 << 20 bytes, which bounds memory during generation.
        if (block.size() > (8 << 20)) {
            file.write(block);
            block.clear();
        }
    }
    // The last partial block is written after the loop.
    file.write(block);
    file.close();
}

// The same receipts as rows of an SQLite table, one text column per receipt
// field, in a database file beside the archive.
sqlite3 *copyIntoSqlite(const QString &archive, const QString &database)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(QFile::encodeName(database).constData(), &db) != SQLITE_OK)
        std::abort();
    const RecordLayout &layout = ReceiptLayout::layout();
    QStringList columns;
    QStringList marks;
    // One TEXT column and one ? per layout field, in field order, so binding position f + 1 fills
    // field f's column.
    for (int f = 0; f < layout.fieldCount(); ++f) {
        columns << layout.field(f).name + QStringLiteral(" TEXT");
        marks << QStringLiteral("?");
    }
    const QByteArray create = QStringLiteral("CREATE TABLE ricevute (%1)").arg(columns.join(u',')).toUtf8();
    const QByteArray insert = QStringLiteral("INSERT INTO ricevute VALUES (%1)").arg(marks.join(u',')).toUtf8();
    // Every failure in building the copy aborts. BEGIN wraps all inserts in one transaction,
    // committed after the scan.
    if (sqlite3_exec(db, create.constData(), nullptr, nullptr, nullptr) != SQLITE_OK
        || sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
        std::abort();
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, insert.constData(), -1, &statement, nullptr) != SQLITE_OK)
        std::abort();
    // The rows come from reading the generated archive back, not from the generator, so the table
    // holds what the archive stores.
    RecordScanner scan(layout);
    scan.open(archive, false);
    while (scan.next()) {
        for (int f = 0; f < layout.fieldCount(); ++f) {
            const QByteArray text = scan.text(f).toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the text, which is needed because the QByteArray
            // ends with each iteration.
            sqlite3_bind_text(statement, f + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        if (sqlite3_step(statement) != SQLITE_DONE)
            std::abort();
        // Resetting lets the one prepared INSERT run again for the next receipt.
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        std::abort();
    // The caller gets the open database and must close it with sqlite3_close.
    return db;
}

// SQLite's full scan with the search's two filters, every row found read
// with the columns of its list line. Returns the rows found.
qsizetype sqliteSearch(sqlite3 *db, qint64 &sink)
{
    // These are the same two filters as the screen's criteria below, "ross" on the client and
    // "/03/2024" on the date, as LIKE patterns.
    static const char query[] = "SELECT NumRic, Data, Cliente, CodFiscCliente, Arrivo, Partenza, TotCorrispettivi "
                                "FROM ricevute WHERE Cliente LIKE '%ross%' AND Data LIKE '%/03/2024%'";
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, query, -1, &statement, nullptr) != SQLITE_OK)
        std::abort();
    qsizetype rows = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        // There are seven selected columns, hence 7. Adding each column's byte count, plus one for
        // each non-null text, puts the reads into sink, whose value decides main's exit status.
        for (int c = 0; c < 7; ++c)
            sink += sqlite3_column_bytes(statement, c) + (sqlite3_column_text(statement, c) ? 1 : 0);
        ++rows;
    }
    sqlite3_finalize(statement);
    return rows;
}

// The machine's load over the last minute, as the figures depend on it.
QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    // Where /proc/loadavg cannot be opened, the report says "unknown" instead of a figure.
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    // The first space-separated field of the file is the one-minute load average.
    return QString::fromLatin1(file.readLine()).section(u' ', 0, 0);
}

double median(std::vector<double> runs)
{
    // runs is a copy, so the caller's vector stays in run order. With kRuns = 9 this is index 4,
    // the exact middle.
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    // The offscreen platform is set only when the environment names none.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Only the figures: the headless platform's notices would bury them.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // The temporary folder, archive and database included, is removed when dir goes out of scope.
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString archive = dir.filePath(QStringLiteral("2024.ric"));
    generate(archive);

    qint64 sink = 0;
    const double readOnce = readOnceMs(archive);

    // The screens, over the archive the receipt editor has open.
    Screens screens(ScreenFactories().add<TfrmRicevute>().add<TfrmTrovaRicevute>().add<TfrmRiepAnnuale>());
    // The receipt editor is the parent of both dialogs. Its labels give the archive and year they
    // work on.
    QWidget *editor = screens.work(QStringLiteral("TfrmRicevute"));
    // A label is created when the editor has none by that name, so the findChild calls below never
    // return null.
    for (const char *name : {"lblFile", "lblAnno"}) {
        if (!editor->findChild<QLabel *>(QString::fromLatin1(name)))
            (new QLabel(editor))->setObjectName(QString::fromLatin1(name));
    }
    editor->findChild<QLabel *>(QStringLiteral("lblFile"))->setText(archive);
    // The year shown on the editor is the year the summary is asked for, matching the generated
    // dates.
    editor->findChild<QLabel *>(QStringLiteral("lblAnno"))->setText(QStringLiteral("2024"));

    // From Cerca to the filled list, each run next to a run of SQLite's scan
    // of the same receipts, so that both meet the same load of the machine.
    sqlite3 *db = copyIntoSqlite(archive, dir.filePath(QStringLiteral("ricevute.sqlite")));
    qsizetype found = 0;
    qsizetype sqliteFound = 0;
    const auto searchOnce = [&] {
        // Each run opens a fresh search dialog under the editor and deletes it at the end.
        QDialog *dialog = screens.createDialog(QStringLiteral("TfrmTrovaRicevute"), editor, QStringLiteral("ricevute"));
        dialog->show();
        dialog->findChild<QLineEdit *>(QStringLiteral("txtCliente"))->setText(QStringLiteral("ross"));
        dialog->findChild<QLineEdit *>(QStringLiteral("txtData"))->setText(QStringLiteral("/03/2024"));
        // The criteria are typed and their events handled before the timer starts.
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        dialog->findChild<QPushButton *>(QStringLiteral("btnCerca"))->click();
        QApplication::processEvents();
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        // The count is the fifth space-separated word of the lblTrovate label's text, converted to
        // a number.
        found = dialog->findChild<QLabel *>(QStringLiteral("lblTrovate"))->text().section(u' ', 4, 4).toLongLong();
        delete dialog;
        return ms;
    };
    const auto sqliteOnce = [&] {
        QElapsedTimer timer;
        timer.start();
        // The timer covers the query from preparation to the last row read.
        sqliteFound = sqliteSearch(db, sink);
        return static_cast<double>(timer.nsecsElapsed()) / 1e6;
    };
    searchOnce(); // both once before measuring: the files in the page cache
    sqliteOnce();
    std::vector<double> searchRuns;
    std::vector<double> sqliteRuns;
    for (int i = 0; i < kRuns; ++i) {
        searchRuns.push_back(searchOnce());
        sqliteRuns.push_back(sqliteOnce());
    }
    sqlite3_close(db);
    // Each figure is the median of its nine runs. The warm-up runs above are not included.
    const double search = median(searchRuns);
    const double sqlite = median(sqliteRuns);

    // From opening the annual summary to its filled list and totals.
    qsizetype summarised = 0;
    const double summary = medianMs([&] {
        QElapsedTimer timer;
        // The timer starts before the dialog is created, since the summary fills on opening.
        timer.start();
        QDialog *dialog = screens.createDialog(QStringLiteral("TfrmRiepAnnuale"), editor);
        dialog->show();
        QApplication::processEvents();
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        // As with the search, the count is the fifth space-separated word of the panInfo label.
        summarised = dialog->findChild<QLabel *>(QStringLiteral("panInfo"))->text().section(u' ', 4, 4).toLongLong();
        delete dialog;
        return ms;
    });

    // The same work without the screens.
    ReceiptLists::SearchCriteria criteria;
    criteria.set(ReceiptLayout::Cliente, QStringLiteral("ross"));
    criteria.set(ReceiptLayout::Data, QStringLiteral("/03/2024"));
    // The same criteria and archive as the screen's search, so the difference is the screen's own
    // cost.
    const double searchCore = medianMs([&] { ReceiptLists::search(archive, criteria); return -1.0; });
    PeriodSummary::Request annual;
    annual.period = PeriodSummary::Period::Year;
    annual.year = QStringLiteral("2024");
    // A whole-year summary for 2024, the request the summary screen's figures are compared with.
    const double summaryCore = medianMs([&] { PeriodSummary::build(archive, annual); return -1.0; });

    std::printf("search, 2 criteria, %d receipts: %.0f ms (target < %.0f ms; reading the file once: %.0f ms; "
                "%lld found; without the screen %.0f ms)\n",
                kReceipts, search, kTargetMs, readOnce, static_cast<long long>(found), searchCore);
    std::printf("search against SQLite (%s), the same %d receipts, full scan with the same two LIKE filters: "
                "%.1f ms, %lld found; search from Cerca to the filled list %.1f ms: %.2f times SQLite's "
                "(target: at most %.1f; medians of %d runs each, taken in turns; load average %s)\n",
                sqlite3_libversion(), kReceipts, sqlite, static_cast<long long>(sqliteFound), search, search / sqlite,
                kTargetRatio, kRuns, qPrintable(loadAverage()));
    std::printf("annual summary, %d receipts: %.0f ms (target < %.0f ms; reading the file once: %.0f ms; "
                "%lld listed; without the screen %.0f ms)\n",
                kReceipts, summary, kTargetMs, readOnce, static_cast<long long>(summarised), summaryCore);
    // sink gathers only byte counts and ones, so it is never negative unless it overflows. The
    // exit status is 0 in practice.
    return sink < 0 ? 1 : 0;
}
