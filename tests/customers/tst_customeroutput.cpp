/*
 * Drives the customer card screen through its command buttons with a RecordingModal installed.
 * Each dialog a command opens is handed to a callback, and the confirm, print, shell and message
 * requests are recorded and answered from queued replies. init builds a fresh test folder, fixes
 * the clock, creates the program's screens and shows the card; cleanup removes them and clears the
 * modal and clock overrides. The tests compare the printed reports, PDF text, dialog texts and
 * exported files, and check that the screens' exports are the same bytes the export tool writes
 * from the stored register.
 */
#include "cardfixture.h"
#include "../receipts/pdftext.h"

#include "app/screenfactories.h"
#include "base/clock.h"
#include "base/screens.h"
#include "customers/tfrmclienti.h"
#include "customers/tfrmexpclienti.h"
#include "customers/tfrmexpconto.h"
#include "customers/tfrmstampaclienti.h"
#include "customers/tfrmstampaconto.h"
#include "support/hintchecker.h"
#include "support/recordingmodal.h"
#include "support/testfolder.h"
#include "support/toolrun.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <memory>

// The printouts and exports over the customer card, opened from its
// commands as the user opens them.
class TestCustomerOutput : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestFolder> m_folder;
    // Owns every screen, including the card; it is rebuilt in init so no state carries over
    // between tests.
    std::unique_ptr<Screens> m_screens;
    // The recorder installed in init; it queues confirm answers and keeps each request by kind
    // until clear() is called.
    RecordingModal *m_modal = nullptr;
    // The card screen taken from m_screens; it is valid only while m_screens lives.
    TfrmClienti *m_card = nullptr;

    // The register in the test folder: cards appended here are what m_card->load(1) reads and what
    // the tool exports.
    QString registerPath() const { return m_folder->file(QStringLiteral("Clienti.pro")); }
    // Fills a line edit or, failing that, an editable combo box with that object name; if neither
    // exists, the test fails with the name.
    void setText(const QString &name, const QString &text) const
    {
        if (auto *e = m_card->findChild<QLineEdit *>(name))
            e->setText(text);
        else if (auto *c = m_card->findChild<QComboBox *>(name))
            c->setEditText(text);
        else
            QFAIL(qPrintable(name));
    }
    // If no child has that name, the QVERIFY2 returns from this helper before the click.
    void click(QWidget *screen, const QString &name) const
    {
        QWidget *w = screen->findChild<QWidget *>(name);
        QVERIFY2(w, qPrintable(name));
        QTest::mouseClick(w, Qt::LeftButton);
    }
    // Runs the command of the card and, in the dialog it opens, 'act'.
    QString openFromCard(const QString &command, const std::function<void(QDialog *)> &act)
    {
        QString opened;
        m_modal->onDialog([&](QDialog *dialog) {
            opened = dialog->objectName();
            act(dialog);
        });
        click(m_card, command);
        return opened;
    }

private slots:
    // The modal goes in before the screens are built, and the clock is fixed, so the printout
    // footer's date and time are known in advance.
    void init()
    {
        m_folder = std::make_unique<TestFolder>();
        m_modal = RecordingModal::install();
        Clock::setOverride(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)));
        m_screens = std::make_unique<Screens>(programScreens());
        m_card = m_screens->work<TfrmClienti>();
        QVERIFY(m_card);
        m_screens->showWork(QStringLiteral("TfrmClienti"));
    }

    // The screens are dropped before the folder they work in; then the recorder and the clock
    // override are cleared.
    void cleanup()
    {
        m_screens.reset();
        m_folder.reset();
        Modal::install(nullptr);
        Clock::setOverride(QDateTime());
    }

    // The card as typed, not saved: printed after the print dialog, or
    // written as a PDF and offered for opening.
    void cardPrintoutOfTheCardOnScreen()
    {
        // The surrounding blanks are there to show the printout trims the surname. The card number
        // set below must not appear in the PDF.
        setText(QStringLiteral("txtCognome"), QStringLiteral("  Rossi  "));
        setText(QStringLiteral("txtNome"), QStringLiteral("Mario"));
        setText(QStringLiteral("txtTipologia"), QStringLiteral("Doppia uso singola"));
        setText(QStringLiteral("txtCarta"), QStringLiteral("4111111111111111"));

        QStringList texts;
        Report printed;
        const QString opened = openFromCard(QStringLiteral("cmdStampa"), [&](QDialog *dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral(" Stampa scheda corrente"));
            // Collects the label texts in child order, leaving out lblMemory.
            for (const QLabel *label : dialog->findChildren<QLabel *>()) {
                if (label->objectName() != u"lblMemory")
                    texts.append(label->text());
            }
            QCOMPARE(dialog->findChild<QPushButton *>(QStringLiteral("btnStampa"))->text(), QStringLiteral("Stampa"));
            QCOMPARE(dialog->findChild<QPushButton *>(QStringLiteral("btnAnnulla"))->text(), QStringLiteral("Annulla"));
            // The recorder cancels the print dialog, yet the report the dialog built is still
            // readable, and the print request is recorded.
            click(dialog, QStringLiteral("btnStampa")); // the print dialog, cancelled: nothing printed
            printed = static_cast<TfrmStampaClienti *>(dialog)->report();
            QVERIFY(!dialog->isVisible());
        });
        QCOMPARE(opened, QStringLiteral("TfrmStampaClienti"));
        QCOMPARE(texts, (QStringList{"Stampa scheda corrente", "Questa operazione provvederà a",
                                     "stampare la scheda corrente su carta", "con i dati immessi dall'utente.",
                                     "Premere il pulsante Stampa per", "dare avvio alla stampa oppure",
                                     "premere Annulla per annullare", "l'operazione."}));
        // Exactly one print request was made by the Stampa click.
        QCOMPARE(m_modal->ofKind(QStringLiteral("print")).size(), 1);
        QCOMPARE(printed.object(QStringLiteral("txtCognome")).text, QStringLiteral("Rossi"));
        QCOMPARE(printed.object(QStringLiteral("txtTipologia")).text, QStringLiteral("Doppia uso singola"));
        QCOMPARE(printed.object(QStringLiteral("txtCalce")).text,
                 QStringLiteral("Stampa eseguita in data 05/03/2024 alle ore 09:07:03"));

        // The PDF, opened when the user says so.
        m_modal->clear();
        // The queued yes answers the "open the file?" question, so a shell request for the written
        // PDF is recorded.
        m_modal->answerConfirm(true);
        openFromCard(QStringLiteral("cmdStampa"), [&](QDialog *dialog) {
            click(dialog, QStringLiteral("btnPDF"));
            QVERIFY(!dialog->isVisible());
        });
        const QString pdf = m_folder->file(QStringLiteral("Scheda_Cliente.pdf"));
        QCOMPARE(m_modal->ofKind(QStringLiteral("confirm")).value(0).text,
                 QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                                "Si vuole aprire il file?"));
        // The shell request carries the PDF as a URL; it is turned back into a local path to
        // compare with the file written.
        QCOMPARE(QUrl(m_modal->ofKind(QStringLiteral("shell")).value(0).text).toLocalFile(), pdf);
        const QString text = pdfText(pdf);
        QVERIFY(text.contains(QStringLiteral("Rossi")));
        QVERIFY(text.contains(QStringLiteral("Doppia uso singola")));
        QVERIFY(!text.contains(QStringLiteral("4111")));

        // Annulla: nothing printed, nothing written.
        m_modal->clear();
        // The PDF is deleted so the Annulla run can show that no new file is written.
        QFile::remove(pdf);
        openFromCard(QStringLiteral("cmdStampa"), [&](QDialog *dialog) {
            click(dialog, QStringLiteral("btnAnnulla"));
            QVERIFY(!dialog->isVisible());
        });
        QVERIFY(m_modal->ofKind(QStringLiteral("print")).isEmpty());
        QVERIFY(!QFile::exists(pdf));
    }

    // The account printout prints the total computed by the print command.
    void accountPrintoutWithItsTotal()
    {
        setText(QStringLiteral("txtCognome"), QStringLiteral("Rossi"));
        setText(QStringLiteral("txtNome"), QStringLiteral("Mario"));
        // Clicked before the account fields are set, in the order a user reaches them.
        click(m_card, QStringLiteral("btnConto"));
        setText(QStringLiteral("txtDesc01"), QStringLiteral("Cena"));
        setText(QStringLiteral("txtPrezzo01"), QStringLiteral("25,00"));
        setText(QStringLiteral("txtDesc03"), QStringLiteral("Minibar"));
        setText(QStringLiteral("txtPrezzo03"), QStringLiteral("2,5"));
        setText(QStringLiteral("txtAcconto"), QStringLiteral("100,00"));

        Report printed;
        const QString opened = openFromCard(QStringLiteral("cmdStampaConto"), [&](QDialog *dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral(" Stampa conto Cliente"));
            QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("lblTitolo"))->text(), QStringLiteral("Stampa conto Cliente"));
            click(dialog, QStringLiteral("btnStampa"));
            printed = static_cast<TfrmStampaConto *>(dialog)->report();
        });
        QCOMPARE(opened, QStringLiteral("TfrmStampaConto"));
        QCOMPARE(printed.object(QStringLiteral("txtCliente")).text, QStringLiteral("Conto del Cliente Mario Rossi"));
        QCOMPARE(printed.object(QStringLiteral("txtTotale")).text, QStringLiteral("27,50"));
        QCOMPARE(printed.object(QStringLiteral("txtDesc02")).text, QString());
        QCOMPARE(printed.object(QStringLiteral("txtPrezzo03")).text, QStringLiteral("2,5"));

        m_modal->clear();
        openFromCard(QStringLiteral("cmdStampaConto"), [&](QDialog *dialog) { click(dialog, QStringLiteral("btnPDF")); });
        const QString text = pdfText(m_folder->file(QStringLiteral("Conto_Cliente.pdf")));
        QVERIFY(text.contains(QStringLiteral("Conto del Cliente Mario Rossi")));
        QVERIFY(text.contains(QStringLiteral("27,50")));
        // The advance stays out of the PDF, just as it does on paper.
        QVERIFY(!text.contains(QStringLiteral("100,00")));
    }

    // The account export writes the account on screen; the tool writes the
    // same bytes from the stored card.
    void accountExportAsTheTool()
    {
        // Stored lines total 12,50 + 3,00 = 15,50, which the screen's export must contain. Desc05
        // starts with "=" to exercise text escaping.
        appendCards(registerPath(), {card({{"Cognome", "Rossi"}, {"Nome", "Mario"}, {"Data02", "05/03/2024"},
                                           {"Desc02", "Cena & <vino>"}, {"Prezzo02", "12,50"}, {"Desc05", "=007"},
                                           {"Prezzo05", "3,00"}, {"Acconto", "50,00"}})});
        QVERIFY(m_card->load(1));
        click(m_card, QStringLiteral("btnConto"));

        QStringList texts;
        // Queued answers are used in order: the first confirms the export, the second declines
        // opening the file.
        m_modal->answerConfirm(true);  // export
        m_modal->answerConfirm(false); // do not open
        const QString opened = openFromCard(QStringLiteral("cmdExpConto"), [&](QDialog *dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral(" Esporta e stampa dati in Microsoft Excel"));
            for (const QLabel *label : dialog->findChildren<QLabel *>()) {
                if (!label->text().isEmpty() && label->objectName() != u"lblMemory")
                    texts.append(label->text());
            }
            QCOMPARE(dialog->findChild<QPushButton *>(QStringLiteral("btnStampa"))->text(), QStringLiteral("Esporta e stampa"));
            click(dialog, QStringLiteral("btnStampa"));
            // When the user declines to open the file, the export screen stays open.
            QVERIFY(dialog->isVisible()); // not opened: the screen stays
        });
        QCOMPARE(opened, QStringLiteral("TfrmExpConto"));
        // Drops the first non-empty label, the title, which this check does not cover.
        QCOMPARE(texts.mid(1), (QStringList{"Fare clic sul pulsante in calce", "per esportare i dati in", "formato XLS.",
                                            "Il foglio di Excel potrà quindi essere", "personalizzato prima di procedere",
                                            "alla stampa su carta."}));
        QCOMPARE(m_modal->ofKind(QStringLiteral("confirm")).value(0).text,
                 QStringLiteral("Questa operazione esporterà in un foglio di Excel i servizi e le consumazioni presenti "
                                "nel conto del Cliente.\r\n\r\nSi conferma l'esportazione dei dati?"));
        QCOMPARE(m_modal->ofKind(QStringLiteral("confirm")).value(1).text,
                 QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il "
                                "file di Excel?"));
        const QByteArray written = m_folder->read(QStringLiteral("Conto.xls"));
        QVERIFY(written.contains("15,50"));

        const QString byTool = m_folder->file(QStringLiteral("strumento.xls"));
        // The tool, run on the same stored card, must write the same bytes as the screen.
        QCOMPARE(runTool({QStringLiteral("export"), registerPath(), QStringLiteral("--account"), QStringLiteral("1"),
                          QStringLiteral("-o"), byTool}).code, 0);
        QCOMPARE(m_folder->read(QStringLiteral("strumento.xls")), written);

        // Opened: the screen closes.
        m_modal->clear();
        // Both answers are yes this time: export, then open, after which the screen closes and a
        // shell request for Conto.xls is recorded.
        m_modal->answerConfirm(true);
        m_modal->answerConfirm(true);
        openFromCard(QStringLiteral("cmdExpConto"), [&](QDialog *dialog) {
            click(dialog, QStringLiteral("btnStampa"));
            QVERIFY(!dialog->isVisible());
        });
        QCOMPARE(QUrl(m_modal->ofKind(QStringLiteral("shell")).value(0).text).toLocalFile(),
                 m_folder->file(QStringLiteral("Conto.xls")));
    }

    void accountExportThatCannotBeWritten()
    {
        // A folder where Conto.xls should go makes the write fail. Only the first confirm is
        // queued, because no "open?" question follows a failure.
        QVERIFY(QDir().mkpath(m_folder->file(QStringLiteral("Conto.xls")))); // a folder in the file's place
        click(m_card, QStringLiteral("btnConto"));
        m_modal->answerConfirm(true);
        openFromCard(QStringLiteral("cmdExpConto"), [&](QDialog *dialog) {
            click(dialog, QStringLiteral("btnStampa"));
            QVERIFY(dialog->isVisible());
        });
        // The failure is reported as a plain message, and the screen stays open.
        QCOMPARE(m_modal->ofKind(QStringLiteral("plain")).value(0).text,
                 QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file "
                                "di Excel non sia già aperto."));
    }

    // The register export: its grid, hints and file, as the tool writes it.
    void registerExportAsTheTool()
    {
        // Two cards; the second keeps a leading "=" that the grid must show as text.
        appendCards(registerPath(), {card({{"Cognome", "Rossi"}, {"Cap", "00184"}, {"ComuneRes", "Roma"}}),
                                     card({{"Cognome", "Bianchi"}, {"Questioni", "=saldo"}})});
        // The export is confirmed, then opening the file is declined.
        m_modal->answerConfirm(true);
        m_modal->answerConfirm(false);
        QList<QPair<QString, int>> headings;
        QStringList names;
        QStringList secondRow;
        const QString opened = openFromCard(QStringLiteral("cmdEsporta"), [&](QDialog *dialog) {
            auto *screen = static_cast<TfrmExpClienti *>(dialog);
            QCOMPARE(screen->windowTitle(), QStringLiteral(" Esporta archivio Clienti in Microsoft Excel"));
            names = screen->gridColumnNames();
            const QTableView *grid = screen->grid();
            // Each grid heading is taken with its section width. The grid has 26 columns, one more
            // than the file: a leading "N." column numbering the cards.
            for (int c = 0; c < grid->model()->columnCount(); ++c)
                headings.append({grid->model()->headerData(c, Qt::Horizontal).toString(), grid->horizontalHeader()->sectionSize(c)});
            QCOMPARE(grid->model()->rowCount(), 2);
            for (int c = 0; c < grid->model()->columnCount(); ++c)
                secondRow.append(grid->model()->index(1, c).data().toString());
            QVERIFY(checkHints(screen, {{"cmdEsporta", "Esporta l'archivio in formato Microsoft Excel."},
                                        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
                                        {"cmdEsci", "Esci da questo ambiente di lavoro."}}));
            click(screen, QStringLiteral("cmdEsporta"));
        });
        QCOMPARE(opened, QStringLiteral("TfrmExpClienti"));
        QCOMPARE(names, (QStringList{"colNum", "colCognome", "colNome", "colTipo", "colCodFisc", "colDataNasc",
                                     "colComuneNasc", "colStatoNasc", "colCittadinanza", "colVia", "colCap",
                                     "colComuneRes", "colProvRes", "colIva", "colTelCasa", "colTelUff", "colCellulare",
                                     "colFax", "colEmail", "colTariffa", "colTipologia", "colFormula", "colSupplementi",
                                     "colServizi", "colNote", "colQuestioni"}));
        const QList<QPair<QString, int>> expected{
            {"N.", 60}, {"Cognome", 200}, {"Nome", 200}, {"Tipo di alloggiato", 200}, {"Codice fiscale", 180},
            {"Data nascita", 150}, {"Comune nascita", 250}, {"Stato nascita", 250}, {"Cittadinanza", 250},
            {"Via e numero civico", 250}, {"CAP", 100}, {"Comune residenza", 250}, {"Prov.", 80}, {"Partita IVA", 100},
            {"Tel. casa", 100}, {"Tel. ufficio", 100}, {"Cellulare", 100}, {"Fax", 100}, {"E-mail", 200},
            {"Tariffa applicata", 250}, {"Tipologia camera", 250}, {"Formula", 250}, {"Supplementi", 280},
            {"Servizi richiesti", 300}, {"Note", 300}, {"Questioni in sospeso", 300}};
        QCOMPARE(headings, expected);
        // The number column counts cards from 1, and the last column shows "=saldo" unevaluated.
        QCOMPARE(secondRow.first(), QStringLiteral("2"));
        QCOMPARE(secondRow.at(1), QStringLiteral("Bianchi"));
        QCOMPARE(secondRow.last(), QStringLiteral("=saldo"));

        const QByteArray written = m_folder->read(QStringLiteral("Clienti.xls"));
        // The tool's register export with -o must equal the screen's Clienti.xls byte for byte.
        QCOMPARE(runTool({QStringLiteral("export"), registerPath(), QStringLiteral("-o"),
                          m_folder->file(QStringLiteral("strumento.xls"))}).code, 0);
        QCOMPARE(m_folder->read(QStringLiteral("strumento.xls")), written);
    }
};

QTEST_MAIN(TestCustomerOutput)
#include "tst_customeroutput.moc"
