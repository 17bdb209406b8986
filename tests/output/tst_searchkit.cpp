// The search kit over layouts other than the receipts': the criteria rule,
// the list line of a layout, the re-find of a line's record, and the search
// screen base driven as a user drives it.

#include "base/programlook.h"
#include "output/listlines.h"
#include "output/searchdescription.h"
#include "output/searchscreen.h"
#include "storage/customerlayout.h"
#include "storage/pricelistlayout.h"
#include "storage/recordfile.h"
#include "support/filebytes.h"
#include "support/listdriver.h"
#include "support/recordbuilder.h"
#include "support/recordingmodal.h"
#include "support/testfolder.h"

#include <QApplication>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include <stdexcept>

namespace {

using Fields = QList<QPair<QString, QString>>;

// The customer search line: name and surname in 30, mobile, tax code, notes.
const LineFormat &cardLine()
{
    static const LineFormat format(CustomerLayout::layout(),
                                   {
                                       {QString(), {QStringLiteral("Cognome"), QStringLiteral("Nome")}, 30},
                                       {QStringLiteral("  Cel. "), {QStringLiteral("Cellulare")}, 20},
                                       {QStringLiteral("  C.F. "), {QStringLiteral("CodFisc")}, 16},
                                       {QStringLiteral("  Note: "), {QStringLiteral("Note")}, LineColumn::Whole},
                                   });
    return format;
}

const SearchDescription &cardSearch()
{
    static const SearchDescription description(CustomerLayout::layout(),
                                               {
                                                   {QStringLiteral("Cognome"), QStringLiteral("Cognome:")},
                                                   {QStringLiteral("Nome"), QStringLiteral("Nome:")},
                                                   {QStringLiteral("Tipologia"), QStringLiteral("Tipologia camera:")},
                                                   {QStringLiteral("Note"), QStringLiteral("Note:")},
                                               },
                                               cardLine());
    return description;
}

// The price-list line: description 35, type 25, price 10, stock 12, notes.
const LineFormat &itemLine()
{
    static const LineFormat format(PriceListLayout::layout(),
                                   {
                                       {QString(), {QStringLiteral("Descrizione")}, 35},
                                       {QStringLiteral("  Tipo: "), {QStringLiteral("Tipologia")}, 25},
                                       {QStringLiteral("  Importo: € "), {QStringLiteral("Prezzo")}, 10},
                                       {QStringLiteral("  Giacenza: "), {QStringLiteral("Giacenza")}, 12},
                                       {QStringLiteral("  Note: "), {QStringLiteral("Note")}, LineColumn::Whole},
                                   });
    return format;
}

const SearchDescription &itemSearch()
{
    static const SearchDescription description(PriceListLayout::layout(),
                                               {
                                                   {QStringLiteral("Descrizione"),
                                                    QStringLiteral("Descrizione prodotto o servizio:")},
                                                   {QStringLiteral("Tipologia"), QStringLiteral("Tipologia:")},
                                               },
                                               itemLine());
    return description;
}

QByteArray records(const RecordLayout &layout, const QList<Fields> &cards)
{
    QByteArray bytes;
    for (const Fields &card : cards) {
        RecordBuilder builder(layout);
        for (const auto &[name, text] : card)
            builder.set(name, text);
        bytes += builder.bytes();
    }
    return bytes;
}

// Five cards: the surnames ross finds (1, 2, 4), two double rooms (1, 4), a
// note with two blanks inside (1) and one that begins with a capital È (5).
QByteArray customerCards()
{
    return records(CustomerLayout::layout(),
                   {
                       {{"Cognome", "Rossi"}, {"Nome", "Mario"}, {"Tipologia", "Doppia"},
                        {"Note", "camera  silenziosa"}},
                       {{"Cognome", "Grossi"}, {"Nome", "Anna"}, {"Tipologia", "Singola"}},
                       {{"Cognome", "Bianchi"}, {"Nome", "Luca"}, {"Tipologia", "Tripla"}},
                       {{"Cognome", "ROSSINI"}, {"Nome", "Paolo"}, {"Tipologia", "doppia uso singola"}},
                       {{"Cognome", "Nuñez"}, {"Nome", "Zoë"}, {"Note", "È allergica alle noci"}},
                   });
}

QByteArray priceListCards()
{
    return records(PriceListLayout::layout(),
                   {
                       {{"Descrizione", "Acqua minerale"}, {"Tipologia", "Bevande"}, {"Prezzo", "1,50"}},
                       {{"Descrizione", "Camera doppia"}, {"Tipologia", "Pernottamento"}, {"Prezzo", "80,00"}},
                       {{"Descrizione", "Birra"}, {"Tipologia", "bevande alcoliche"}, {"Prezzo", "3,00"}},
                   });
}

// A search screen over the customer register of a test folder, as a search
// of the customer application is made; it keeps what a double-click hands it.
class CardSearch : public SearchScreen
{
public:
    explicit CardSearch(const QString &file)
        : SearchScreen(QStringLiteral("TfrmTrovaClienti"), cardSearch(),
                       {{QStringLiteral("Riepilogo Clienti in archivio"), 2600, ListScreen::recordHelpLines()}, true})
        , m_file(file)
    {
    }

    QString chosenToken;
    QString chosenEmail;
    qint64 chosenPosition = 0;

protected:
    QString recordFile() const override { return m_file; }
    void recordChosen(const Record &card, qint64 position) override
    {
        chosenToken = callerToken();
        chosenEmail = card.text(u"Email");
        chosenPosition = position;
    }

private:
    QString m_file;
};

QLineEdit *field(QWidget *screen, const char *name)
{
    return screen->findChild<QLineEdit *>(QString::fromLatin1(name));
}

QWidget *widget(QWidget *screen, const char *name)
{
    return screen->findChild<QWidget *>(QString::fromLatin1(name));
}

QString labelText(QWidget *screen, const char *name)
{
    auto *label = screen->findChild<QLabel *>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<none>");
}

} // namespace

class TestSearchKit : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestFolder> m_folder;
    RecordingModal *m_modal = nullptr;
    QString m_cards;

private slots:
    void initTestCase() { ProgramLook::installBehaviour(qApp); } // as the program runs
    void init()
    {
        m_folder = std::make_unique<TestFolder>();
        m_modal = RecordingModal::install();
        m_cards = m_folder->file(QStringLiteral("Clienti.pro"));
        m_folder->write(QStringLiteral("Clienti.pro"), customerCards());
    }
    void cleanup()
    {
        Modal::install(nullptr);
        m_folder.reset();
    }

    // The rule of every search: only criteria filled once trimmed count (k);
    // each is matched as typed, A to Z folded, anywhere in its field; a
    // record is listed when every counted criterion is found. A criterion of
    // blanks counts neither in k nor among the criteria found, so it never
    // stands in for a real one.
    void criteria_data()
    {
        QTest::addColumn<bool>("priceList");
        QTest::addColumn<Fields>("typed");
        QTest::addColumn<int>("counted");
        QTest::addColumn<QList<qint64>>("found");

        QTest::newRow("nothing typed lists every card") << false << Fields{} << 0 << QList<qint64>{1, 2, 3, 4, 5};
        QTest::newRow("ross anywhere, any case") << false << Fields{{"Cognome", "ross"}} << 1
                                                 << QList<qint64>{1, 2, 4};
        QTest::newRow("two criteria both hold") << false << Fields{{"Cognome", "ROSS"}, {"Tipologia", "doppia"}} << 2
                                                << QList<qint64>{1, 4};
        QTest::newRow("a trailing blank is typed text") << false << Fields{{"Cognome", "rossi "}} << 1
                                                        << QList<qint64>{};
        QTest::newRow("blanks alone are no criterion") << false << Fields{{"Note", "  "}} << 0
                                                       << QList<qint64>{1, 2, 3, 4, 5};
        QTest::newRow("blanks never stand in for a real criterion")
            << false << Fields{{"Cognome", "zzz"}, {"Note", "  "}} << 1 << QList<qint64>{};
        QTest::newRow("blanks beside a real criterion") << false << Fields{{"Nome", "a"}, {"Note", "  "}} << 1
                                                        << QList<qint64>{1, 2, 3, 4};
        QTest::newRow("inner blanks are matched") << false << Fields{{"Note", "a  s"}} << 1 << QList<qint64>{1};
        QTest::newRow("only A to Z are folded") << false << Fields{{"Note", "è allergica"}} << 1 << QList<qint64>{};
        QTest::newRow("capitals of A to Z fold") << false << Fields{{"Note", "È ALLERGICA"}} << 1
                                                 << QList<qint64>{5};
        QTest::newRow("accented letters match") << false << Fields{{"Cognome", "ñez"}, {"Nome", "zoë"}} << 2
                                                << QList<qint64>{5};
        QTest::newRow("a letter the code page lacks finds nothing") << false << Fields{{"Cognome", "ł"}} << 1
                                                                    << QList<qint64>{};
        QTest::newRow("price list: bev in the type") << true << Fields{{"Tipologia", "bev"}} << 1
                                                     << QList<qint64>{1, 3};
        QTest::newRow("price list: one of two criteria is not enough")
            << true << Fields{{"Descrizione", "camera"}, {"Tipologia", "bev"}} << 2 << QList<qint64>{};
        QTest::newRow("price list: blanks beside a real criterion")
            << true << Fields{{"Descrizione", "a"}, {"Tipologia", " "}} << 1 << QList<qint64>{1, 2, 3};
    }

    void criteria()
    {
        QFETCH(bool, priceList);
        QFETCH(Fields, typed);
        QFETCH(int, counted);
        QFETCH(QList<qint64>, found);

        const SearchDescription &description = priceList ? itemSearch() : cardSearch();
        QString path = m_cards;
        if (priceList) {
            path = m_folder->file(QStringLiteral("Magazzino.pro"));
            m_folder->write(QStringLiteral("Magazzino.pro"), priceListCards());
        }
        RecordSearch search = description.newSearch();
        for (const auto &[name, text] : typed)
            QVERIFY(search.set(name, text));
        QCOMPARE(search.filledCount(), counted);
        const RecordListing listing = description.search(path, search);
        QCOMPARE(listing.positions, found);
        QCOMPARE(listing.lines.size(), found.size());
    }

    // A field the search does not take is refused, and so is a description
    // that names a field its layout does not have: a misspelt criterion or
    // column fails at once instead of matching nothing.
    void misdeclaredFieldsAreRefused()
    {
        RecordSearch search = cardSearch().newSearch();
        QVERIFY(!search.set(u"Email", QStringLiteral("x")));
        QVERIFY(!search.set(u"Cognomi", QStringLiteral("x")));
        QVERIFY_THROWS_EXCEPTION(std::logic_error,
                                 SearchDescription(CustomerLayout::layout(),
                                                   {{QStringLiteral("Cognomi"), QStringLiteral("Cognome:")}},
                                                   cardLine()));
        QVERIFY_THROWS_EXCEPTION(std::logic_error,
                                 SearchDescription(CustomerLayout::layout(),
                                                   {{QStringLiteral("Cognome"), QStringLiteral("Cognome:")}},
                                                   itemLine()));
        QVERIFY_THROWS_EXCEPTION(std::logic_error,
                                 LineFormat(PriceListLayout::layout(), {{QString(), {QStringLiteral("Cognome")}, 10}}));
    }

    // The lines of the frozen customer archive, written by hand: surname and
    // name joined and cut to 30, the code page's letters decoded, an empty
    // last value leaving the label at the end.
    void linesOfTheFrozenRegister()
    {
        m_folder->write(QStringLiteral("Clienti.pro"), readFileBytes(fixturePath(QStringLiteral("Clienti.pro"))));
        const RecordListing listing = cardSearch().search(m_cards, cardSearch().newSearch());
        QCOMPARE(listing.lines,
                 QStringList({QStringLiteral("D'Annunzio Della Rovere Sforza  Cel. ")
                                  + QStringLiteral("+39 333 555 1234").leftJustified(20)
                                  + QStringLiteral("  C.F. DNNGBR63C12G482Y  Note: Allergico alle noci."),
                              QStringLiteral("Nuñez Zoë").leftJustified(30) + QStringLiteral("  Cel. ")
                                  + QString(20, u' ') + QStringLiteral("  C.F. ") + QString(16, u' ')
                                  + QStringLiteral("  Note: ")}));
        QCOMPARE(listing.positions, QList<qint64>({1, 2}));
    }

    // Re-find by line over each layout: the later of two records with the
    // same line is the one found, with its position; a line of no record
    // finds nothing, and nothing failed.
    void refindByLine_data()
    {
        QTest::addColumn<bool>("priceList");
        QTest::addColumn<int>("chosen");   // the record whose line is double-clicked, 0-based
        QTest::addColumn<qint64>("position");
        QTest::addColumn<QString>("told");  // the field that tells the records apart, of the record found

        QTest::newRow("customers: the later of equal lines") << false << 0 << qint64(3) << "terza@esempio.it";
        QTest::newRow("customers: a line of its own") << false << 1 << qint64(2) << "seconda@esempio.it";
        QTest::newRow("price list: the later of equal lines") << true << 0 << qint64(3) << "0,90";
        QTest::newRow("price list: a line of its own") << true << 1 << qint64(2) << "0,50";
    }

    void refindByLine()
    {
        QFETCH(bool, priceList);
        QFETCH(int, chosen);
        QFETCH(qint64, position);
        QFETCH(QString, told);

        const RecordLayout &layout = priceList ? PriceListLayout::layout() : CustomerLayout::layout();
        const LineFormat &format = priceList ? itemLine() : cardLine();
        const QString telling = priceList ? QStringLiteral("Costo") : QStringLiteral("Email");
        const QString path = m_folder->file(QStringLiteral("records"));
        const QList<Fields> cards =
            priceList ? QList<Fields>{{{"Descrizione", "Caffè"}, {"Prezzo", "1,20"}, {"Costo", "0,30"}},
                                      {{"Descrizione", "Tè"}, {"Prezzo", "1,20"}, {"Costo", "0,50"}},
                                      {{"Descrizione", "Caffè"}, {"Prezzo", "1,20"}, {"Costo", "0,90"}}}
                      : QList<Fields>{{{"Cognome", "Rossi"}, {"Nome", "Mario"}, {"Email", "prima@esempio.it"}},
                                      {{"Cognome", "Rossi"}, {"Nome", "Maria"}, {"Email", "seconda@esempio.it"}},
                                      {{"Cognome", "Rossi"}, {"Nome", "Mario"}, {"Email", "terza@esempio.it"}}};
        const QByteArray bytes = records(layout, cards);
        m_folder->write(QStringLiteral("records"), bytes);

        const QString line =
            format.line(bytes.constData() + qsizetype(chosen) * layout.recordSize()) + QStringLiteral("   ");
        const RefoundRecord found = ::refindByLine(path, format, line);
        QVERIFY(!found.failed);
        QVERIFY(found.record);
        QCOMPARE(found.position, position);
        QCOMPARE(found.record->text(telling), told);

        const RefoundRecord none = ::refindByLine(path, format, QStringLiteral("Verdi"));
        QVERIFY(!none.record);
        QVERIFY(!none.failed);
    }

    // The criteria panel: the instructions, one field per criterion named by
    // the layout's control, in order, with its label; Enter goes round them.
    void criteriaPanel()
    {
        CardSearch screen(m_cards);
        screen.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        QVERIFY(widget(&screen, "panAvvio")->isVisible());
        QVERIFY(!widget(&screen, "panContainer")->isVisible());
        QVERIFY(!widget(&screen, "lblAttendere")->isVisible());
        QVERIFY(!widget(&screen, "lblConta")->isVisible());
        const QStringList names{"txtCognome", "txtNome", "txtTipologia", "txtNote"};
        const QStringList labels{"Cognome:", "Nome:", "Tipologia camera:", "Note:"};
        auto *form = widget(&screen, "panAvvio")->findChild<QFormLayout *>();
        QVERIFY(form);
        for (int i = 0; i < names.size(); ++i) {
            QLineEdit *edit = screen.findChild<QLineEdit *>(names.at(i));
            QVERIFY2(edit, qPrintable(names.at(i)));
            auto *label = qobject_cast<QLabel *>(form->labelForField(edit));
            QVERIFY(label);
            QCOMPARE(label->text(), labels.at(i));
        }
        QCOMPARE(field(&screen, "txtCognome")->maxLength(), 50);
        QTRY_VERIFY(field(&screen, "txtCognome")->hasFocus());
        for (int i = 1; i <= names.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget()->objectName(), names.at(i % names.size()));
        }
    }

    // Cerca lists the cards found: the count of criteria in lblConta, the
    // count line, the result panel instead of the criteria panel, the focus
    // in an empty txtTrova.
    void cercaShowsTheResults()
    {
        CardSearch screen(m_cards);
        screen.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        field(&screen, "txtCognome")->setText(QStringLiteral("ross"));
        field(&screen, "txtNote")->setText(QStringLiteral("  "));
        screen.searchField()->setText(QStringLiteral("vecchia chiave"));
        QVERIFY(clickButton(&screen, QStringLiteral("btnCerca")));
        QCOMPARE(labelText(&screen, "lblConta"), QStringLiteral("1"));
        QCOMPARE(listLines(&screen).size(), 3);
        QVERIFY(listLines(&screen).at(1).startsWith(QStringLiteral("Grossi Anna").leftJustified(30) + QStringLiteral("  Cel. ")));
        QCOMPARE(labelText(&screen, "lblTrovate"), QStringLiteral("Il presente riepilogo contiene 3 schede."));
        QVERIFY(!widget(&screen, "panAvvio")->isVisible());
        QVERIFY(widget(&screen, "panContainer")->isVisible());
        QCOMPARE(screen.searchField()->text(), QString());
        QTRY_VERIFY(screen.searchField()->hasFocus());
        QVERIFY(m_modal->events().isEmpty());
    }

    // The notice shows as soon as the mouse goes down on Cerca, before the
    // search runs; a search that cannot read the file hides it again, tells
    // why and keeps the criteria as typed.
    void noticeWhileSearching()
    {
        CardSearch screen(m_cards);
        screen.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        QWidget *cerca = widget(&screen, "btnCerca");
        QTest::mousePress(cerca, Qt::LeftButton);
        QVERIFY(widget(&screen, "lblAttendere")->isVisible());
        QCOMPARE(listLines(&screen).size(), 0); // not searched yet
        QTest::mouseRelease(cerca, Qt::LeftButton);
        QCOMPARE(listLines(&screen).size(), 5);
        screen.close();
        QVERIFY(widget(&screen, "lblAttendere")->isHidden());
    }

    void noticeAfterAFailedSearch()
    {
        QDir(m_folder->path()).mkdir(QStringLiteral("Registro.pro")); // a folder where the file should be
        CardSearch screen(m_folder->file(QStringLiteral("Registro.pro")));
        screen.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        field(&screen, "txtCognome")->setText(QStringLiteral("ross"));
        QWidget *cerca = widget(&screen, "btnCerca");
        QTest::mousePress(cerca, Qt::LeftButton);
        QVERIFY(widget(&screen, "lblAttendere")->isVisible());
        QTest::mouseRelease(cerca, Qt::LeftButton);
        QCOMPARE(m_modal->ofKind(QStringLiteral("plain")).size(), 1);
        QCOMPARE(m_modal->last().text, archiveAccessMessage());
        QVERIFY(!widget(&screen, "lblAttendere")->isVisible());
        QVERIFY(widget(&screen, "panAvvio")->isVisible());
        QVERIFY(!widget(&screen, "panContainer")->isVisible());
        QCOMPARE(field(&screen, "txtCognome")->text(), QStringLiteral("ross"));
    }

    // A double-click hands over the later of two cards with the same line,
    // with its position, to the screen that knows the caller's token; the
    // screen then closes and its list is emptied.
    void doubleClickHandsTheLaterCard()
    {
        m_folder->write(QStringLiteral("Clienti.pro"),
                        records(CustomerLayout::layout(),
                                {{{"Cognome", "Rossi"}, {"Nome", "Mario"}, {"Email", "prima@esempio.it"}},
                                 {{"Cognome", "Bianchi"}, {"Email", "seconda@esempio.it"}},
                                 {{"Cognome", "Rossi"}, {"Nome", "Mario"}, {"Email", "terza@esempio.it"}}}));
        CardSearch screen(m_cards);
        screen.memoryLabel()->setText(QStringLiteral("ric_anagrafica"));
        screen.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        QVERIFY(clickButton(&screen, QStringLiteral("btnCerca")));
        QCOMPARE(listLines(&screen).size(), 3);
        doubleClickLine(&screen, 0);
        QCOMPARE(screen.chosenToken, QStringLiteral("ric_anagrafica"));
        QCOMPARE(screen.chosenEmail, QStringLiteral("terza@esempio.it"));
        QCOMPARE(screen.chosenPosition, qint64(3));
        QVERIFY(!screen.isVisible());
        QCOMPARE(screen.lineCount(), 0);
    }

    // However the screen is closed, its list is emptied and the notice hidden.
    void closingEmptiesTheList_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Chiudi") << "btnChiudi";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("window closed") << "close";
    }

    void closingEmptiesTheList()
    {
        QFETCH(QString, how);
        CardSearch screen(m_cards);
        screen.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        QTest::mousePress(widget(&screen, "btnCerca"), Qt::LeftButton);
        QTest::mouseRelease(widget(&screen, "btnCerca"), Qt::LeftButton);
        QCOMPARE(screen.lineCount(), 5);
        if (how == u"escape")
            QTest::keyClick(screen.searchField(), Qt::Key_Escape);
        else if (how == u"close")
            screen.close();
        else
            QVERIFY(clickButton(&screen, how));
        QVERIFY(!screen.isVisible());
        QCOMPARE(screen.lineCount(), 0);
        QVERIFY(widget(&screen, "lblAttendere")->isHidden());
    }
};

QTEST_MAIN(TestSearchKit)
#include "tst_searchkit.moc"
