// Browsing and saving single cards of a guest register of 100,000 cards
// (584 MB): each reads or writes one record, whatever the register's size.
#include "customers/customercard.h"
#include "customers/customerregister.h"
#include "storage/customerlayout.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The register is generated with this many cards, and positions are drawn in 1..kCards.
constexpr int kCards = 100000;
constexpr int kRounds = 200;

// Every card gets the same text except its surname number. Every seventh card (i % 7 == 0) is
// flagged.
Record sampleCard(int i)
{
    Record card(CustomerLayout::layout());
    card.setText(CustomerLayout::Cognome, QStringLiteral("Cognome numero %1").arg(i));
    card.setText(CustomerLayout::Nome, QStringLiteral("Nome"));
    card.setText(CustomerLayout::CodFisc, QStringLiteral("RSSMRA80A01H501U"));
    card.setText(CustomerLayout::Note, QStringLiteral("Preferisce la camera al piano alto, lontano dall'ascensore."));
    CustomerCard::setFlagged(card, i % 7 == 0);
    for (int line = 1; line <= 10; ++line)
        CustomerCard::setAccountLine(card, line, {QStringLiteral("05/03/2024"), QStringLiteral("Consumazione al bar"),
                                                  QStringLiteral("%1,50").arg(line)});
    return card;
}

void generate(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    QByteArray block;
    for (int i = 0; i < kCards; ++i) {
        // Cards are appended to an in-memory block. It is written out whenever it passes 8 << 20 =
        // 8,388,608 bytes, which bounds memory for the 100,000 cards.
        block += sampleCard(i).bytes();
        if (block.size() > (8 << 20)) {
            file.write(block);
            block.clear();
        }
    }
    // The last partial block still needs writing after the loop.
    file.write(block);
}

// The median of the times, in milliseconds.
double median(std::vector<double> ms)
{
    // ms is taken by value, so sorting leaves the caller's vector untouched. With an even count
    // such as 200 this takes the upper middle element, index 100.
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Clienti.pro"));
    generate(path);
    const double megabytes = QFile(path).size() / 1e6;

    // Browsing: count the cards, read one and take its 141 texts, as the
    // card on screen does for each arrow.
    std::vector<double> browse, overwrite, append;
    qint64 checksum = 0;
    for (int round = 0; round < kRounds; ++round) {
        // 7919 spreads the positions over the register. Round 13 gives 1 + 102947 % 100000 = 2948.
        // The 1 + keeps positions in 1..100000.
        const qint64 position = 1 + (qint64(round) * 7919) % kCards;
        QElapsedTimer timer;
        timer.start();
        const qint64 count = CustomerRegister::count(path);
        // Clamping to the count read just before keeps the position within the register, even if
        // the count came out smaller.
        const Record card = CustomerRegister::read(std::min(position, count), path);
        for (int field = 0; field < CustomerLayout::FieldCount; ++field)
            checksum += card.text(field).size();
        // The time includes counting, reading and taking every field's text.
        browse.push_back(timer.nsecsElapsed() / 1e6);

        timer.restart();
        // The card read is saved back at its own position, so the register's size and contents
        // stay the same over the 200 rounds.
        CustomerRegister::save(card, position, path);
        overwrite.push_back(timer.nsecsElapsed() / 1e6);
    }
    for (int round = 0; round < 20; ++round) {
        const Record card = sampleCard(kCards + round);
        QElapsedTimer timer;
        timer.start();
        // Position 0 is the case the report calls saving a new card. Each of the 20 rounds saves a
        // fresh card numbered past kCards.
        CustomerRegister::save(card, 0, path);
        append.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("guest register of %d cards (%.0f MB), median of %d: browse to a card %.3f ms, save a stored card "
                "%.3f ms, save a new card %.3f ms (target < 5 ms each; a save includes its flush to disk)\n",
                kCards, megabytes, kRounds, median(browse), median(overwrite), median(append));
    // checksum sums the lengths of all texts read, so the exit status is 1 only if every card read
    // came back with empty texts.
    return checksum > 0 ? 0 : 1;
}
