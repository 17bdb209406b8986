// The export kit over layouts other than the receipts': the description's
// columns with their grid and sheet headings, the file and worksheet names,
// the cells written for the price list and the customer register, and the
// export-grid screen base.

#include "output/exportgridscreen.h"
#include "output/recordexport.h"
#include "storage/customerlayout.h"
#include "storage/pricelistlayout.h"
#include "support/filebytes.h"
#include "support/recordingmodal.h"
#include "support/testfolder.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

#include <stdexcept>

namespace {

// The cells as the file carries them: a text cell, a number cell, a heading.
QByteArray text(const QByteArray &value)
{
    return "<td style=\"text-align: left; mso-number-format:\\@;\" sdnum=\"1040;0;@\">" + value + "</td>";
}

QByteArray number(const QByteArray &value)
{
    return "<td style=\"text-align: left;\">" + value + "</td>";
}

QByteArray heading(const QByteArray &title, int width)
{
    return "<td style=\"text-align: left; font-weight: bold; mso-number-format:\\@;\" sdnum=\"1040;0;@\" width="
        + QByteArray::number(width) + ">" + title + "</td>";
}

// Some columns of the price-list export: a heading and a width that differ between
// the grid and the file, an amount and a whole number among texts.
const ExportDescription &priceListExport()
{
    static const ExportDescription description(
        PriceListLayout::layout(),
        {
            {QStringLiteral("Descrizione"), QStringLiteral("Descrizione prodotto o servizio"), 300,
             QStringLiteral("Descrizione prodotto o servizio"), 300},
            {QStringLiteral("Prezzo"), QStringLiteral("Prezzo"), 120, QStringLiteral("Importo"), 200},
            {QStringLiteral("Tempi"), QStringLiteral("Tempi e orari di erogazione"), 300,
             QStringLiteral("Tempi e orari di erogazione:"), 300},
            {QStringLiteral("Giacenza"), QStringLiteral("Giacenza"), 180, QStringLiteral("Giacenza"), 200},
            {QStringLiteral("Note"), QStringLiteral("Note"), 300, QStringLiteral("Note"), 300},
        },
        QStringLiteral("Magazzino.xls"), QStringLiteral("Tariffario Prodotti e Servizi"));
    return description;
}

// Some columns of the register export.
const ExportDescription &registerExport()
{
    static const ExportDescription description(
        CustomerLayout::layout(),
        {
            {QStringLiteral("Cognome"), QStringLiteral("Cognome"), 200, QStringLiteral("Cognome"), 250},
            {QStringLiteral("Nome"), QStringLiteral("Nome"), 200, QStringLiteral("Nome"), 250},
            {QStringLiteral("Cap"), QStringLiteral("CAP"), 100, QStringLiteral("CAP"), 80},
            {QStringLiteral("ComuneRes"), QStringLiteral("Comune residenza"), 250,
             QStringLiteral("Comune di residenza"), 250},
        },
        QStringLiteral("Clienti.xls"), QStringLiteral("Anagrafica Clienti"));
    return description;
}

// An export screen of the register, as the customer application makes it.
class RegisterExport : public ExportGridScreen
{
public:
    explicit RegisterExport(const QString &file)
        : ExportGridScreen(QStringLiteral("TfrmExpClienti"), registerExport(),
                           {QStringLiteral("Lettura dell'anagrafica in corso..."), QStringLiteral("schede")})
    {
        setArchivePath(file);
    }

    int guides = 0;

protected:
    void openGuide() override { ++guides; }
};

QString cellOf(const QTableView *grid, int row, int column)
{
    return grid->model()->index(row, column).data().toString();
}

} // namespace

class TestExportKit : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Modal::install(nullptr); }

    // The frozen price list as a worksheet: the file's headings and widths
    // (not the grid's), the worksheet name, the code page's single bytes,
    // amounts and whole numbers as number cells and every other field as
    // text.
    void priceListSheet()
    {
        TestFolder folder;
        folder.write(QStringLiteral("Magazzino.pro"), readFileBytes(fixturePath(QStringLiteral("Magazzino.pro"))));
        QList<QStringList> rows;
        QVERIFY(priceListExport().readRows(folder.file(QStringLiteral("Magazzino.pro")), rows));
        QCOMPARE(rows.size(), 2);
        const QByteArray bytes = Spreadsheet::document(priceListExport().sheet(rows));

        QVERIFY(bytes.contains("<x:Name>Tariffario Prodotti e Servizi</x:Name>"));
        QVERIFY(bytes.contains("<tr>" + heading("Descrizione prodotto o servizio", 300) + heading("Importo", 200)
                               + heading("Tempi e orari di erogazione:", 300) + heading("Giacenza", 200)
                               + heading("Note", 300) + "</tr>"));
        QVERIFY(!bytes.contains("Prezzo"));
        QVERIFY(bytes.contains("<tr>" + text("Camera doppia \x96 alta stagione (luglio e agosto) a notte")
                               + number("120,00") + text("Check-in dalle 14:00, check-out entro le 10:30")
                               + number("0") + text("Tassa di soggiorno esclusa.") + "</tr>"));
        QVERIFY(bytes.contains("<tr>" + text("Acqua minerale 0,5 l") + number("1,50") + text("") + number("-3")
                               + text("Cliente abituale: preferisce la camera al piano alto").chopped(5)));
        QVERIFY(bytes.contains("caff\xe8 d'orzo"));
        QCOMPARE(bytes.count("<tr>"), 3);
    }

    // An empty register still gives the heading row and ten rows of empty
    // cells, and the missing file is created as the screens do.
    void emptyRegisterGivesTenEmptyRows()
    {
        TestFolder folder;
        QList<QStringList> rows;
        QVERIFY(registerExport().readRows(folder.file(QStringLiteral("Clienti.pro")), rows));
        QVERIFY(rows.isEmpty());
        QVERIFY(QFile::exists(folder.file(QStringLiteral("Clienti.pro"))));
        const Spreadsheet::Sheet sheet = registerExport().sheet(rows);
        QCOMPARE(sheet.worksheetName, QStringLiteral("Anagrafica Clienti"));
        QCOMPARE(sheet.rows.size(), 10);
        const QByteArray bytes = Spreadsheet::document(sheet);
        QCOMPARE(bytes.count("<tr>"), 11);
        QCOMPARE(bytes.count(text("")), 40);
    }

    void misspeltColumnIsRefused()
    {
        QVERIFY_THROWS_EXCEPTION(std::logic_error,
                                 ExportDescription(CustomerLayout::layout(),
                                                   {{QStringLiteral("Comune"), QStringLiteral("Comune"), 100,
                                                     QStringLiteral("Comune"), 100}},
                                                   QStringLiteral("Clienti.xls"), QStringLiteral("Anagrafica Clienti")));
    }

    // The export screen over the frozen register: the grid's columns named
    // "col" + field with the grid's headings and widths after the running
    // number; the export writes the file's headings, no running number, and
    // the texts of the code page; a postcode stays text.
    void registerScreen()
    {
        TestFolder folder;
        auto *modal = RecordingModal::install();
        folder.write(QStringLiteral("Clienti.pro"), readFileBytes(fixturePath(QStringLiteral("Clienti.pro"))));
        RegisterExport screen(folder.file(QStringLiteral("Clienti.pro")));
        screen.show();
        QCOMPARE(screen.gridColumnNames(),
                 QStringList({"colNum", "colCognome", "colNome", "colCap", "colComuneRes"}));
        const QTableView *grid = screen.grid();
        const QList<QPair<QString, int>> columns = {
            {"N.", 60}, {"Cognome", 200}, {"Nome", 200}, {"CAP", 100}, {"Comune residenza", 250}};
        QCOMPARE(grid->model()->columnCount(), columns.size());
        for (int c = 0; c < columns.size(); ++c) {
            QCOMPARE(grid->model()->headerData(c, Qt::Horizontal).toString(), columns.at(c).first);
            QCOMPARE(grid->horizontalHeader()->sectionSize(c), columns.at(c).second);
        }
        QCOMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(cellOf(grid, 0, 0), QStringLiteral("1"));
        QCOMPARE(cellOf(grid, 0, 1), QStringLiteral("D'Annunzio Della Rovere Sforza Malatesta dè Medici"));
        QCOMPARE(cellOf(grid, 0, 3), QStringLiteral("35122"));
        QCOMPARE(cellOf(grid, 1, 0), QStringLiteral("2"));
        QCOMPARE(cellOf(grid, 1, 2), QStringLiteral("Zoë"));
        QCOMPARE(cellOf(grid, 1, 4), QString());

        modal->answerConfirm(true);
        modal->answerConfirm(false);
        QCOMPARE(screen.exportGrid(), ExportDialogue::Outcome::Written);
        const QByteArray bytes = folder.read(QStringLiteral("Clienti.xls"));
        QVERIFY(bytes.contains("<x:Name>Anagrafica Clienti</x:Name>"));
        QVERIFY(bytes.contains("<tr>" + heading("Cognome", 250) + heading("Nome", 250) + heading("CAP", 80)
                               + heading("Comune di residenza", 250) + "</tr>"));
        QVERIFY(bytes.contains("</tr><tr>" + text("D'Annunzio Della Rovere Sforza Malatesta d\xe8 Medici")
                               + text("Gabriele") + text("35122") + text("Padova") + "</tr>"));
        QVERIFY(bytes.contains("<tr>" + text("Nu\xf1" "ez") + text("Zo\xeb") + text("") + text("") + "</tr>"));
        QCOMPARE(bytes.count("<tr>"), 3);
        QVERIFY(screen.isVisible()); // the export leaves its screen open

        QTest::mouseClick(screen.findChild<QWidget *>(QStringLiteral("cmdGuida")), Qt::LeftButton);
        QCOMPARE(screen.guides, 1);
    }
};

QTEST_MAIN(TestExportKit)
#include "tst_exportkit.moc"
