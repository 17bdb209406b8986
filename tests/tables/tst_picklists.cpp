/*
 * Drives the pick lists for guest types, documents, states and municipalities through their named
 * child widgets, as a user would, and checks their designed state, finding, choosing a province,
 * picking into a card and printing. init installs a RecordingModal before each test and clears
 * remembered search keys, and cleanup uninstalls it, so warnings, dialogs and print requests are
 * recorded for the checks and no test inherits another's keys. CardStandIn is the parent card
 * holding the controls that picks write into, and its written() sums up what changed as sorted
 * control=text pairs. PdfModal extends the recorder so a confirmed print goes to a PDF file whose
 * text is read back.
 */
#include "../receipts/pdftext.h"
#include "base/screens.h"
#include "support/recordingmodal.h"
#include "tables/codepicks.h"
#include "tables/codetables.h"
#include "tables/picklist.h"
#include "tables/tfrmcodicicomuni.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The recorder, printing to a PDF file when the print dialog is confirmed.
class PdfModal : public RecordingModal
{
public:
    // Output path for the PDF, to be set before the recorder is installed.
    QString pdf;
    // Records the call through the base class, then sends the printer's output to pdf in PDF
    // format and returns true, so printing goes ahead with no dialog shown.
    bool printDialog(QWidget *parent, QPrinter *printer) override
    {
        RecordingModal::printDialog(parent, printer);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return true;
    }
};

// Builds a list from its object name; any name other than the first three gives the municipalities
// list.
std::unique_ptr<PickList> makeList(const QString &name, QWidget *parent = nullptr)
{
    if (name == u"TfrmCodici_Tipo")
        return std::make_unique<TfrmCodici_Tipo>(parent);
    if (name == u"TfrmCodici_Documenti")
        return std::make_unique<TfrmCodici_Documenti>(parent);
    if (name == u"TfrmCodici_Stati")
        return std::make_unique<TfrmCodici_Stati>(parent);
    return std::make_unique<TfrmCodici_Comuni>(parent);
}

// Looks up a descendant by object name and type, searching recursively; the result is null if none
// matches.
template<class T = QWidget> T *child(QWidget *screen, const char *name)
{
    return screen->findChild<T *>(QString::fromLatin1(name));
}

// Chooses a province in the municipalities list and presses Cerca.
void searchProvince(QWidget *screen, const QString &province)
{
    auto *selector = child<QComboBox>(screen, "txtProv");
    QVERIFY(selector);
    // findText gives -1 for a code not in the selector, which the next check catches before Cerca
    // is pressed.
    selector->setCurrentIndex(selector->findText(province));
    QVERIFY(selector->currentIndex() >= 0);
    child<QPushButton>(screen, "btnCerca")->click();
}

void find(QWidget *screen, const QString &key)
{
    child<QLineEdit>(screen, "txtTrova")->setText(key);
    child<QPushButton>(screen, "btnTrova")->click();
}

void doubleClickSelected(PickList *list)
{
    // Clicks, then double-clicks, at the centre of the current row's rectangle, sending the events
    // to the viewport, the widget that takes a list view's mouse input.
    QListView *view = list->list();
    const QPoint at = view->visualRect(view->currentIndex()).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// A stand-in for the customer card: the controls the picks fill, by name,
// each holding "-" until something is written into it.
class CardStandIn : public QWidget
{
public:
    // Name controls are line edits; txtProvNasc has no code partner, so this array is one longer
    // than kCodes.
    static inline const char *const kFields[] = {"txtTipo",     "txtTipoDoc",    "txtStatoNasc", "txtCittadinanza",
                                                 "txtComuneNasc", "txtProvNasc", "txtLuogoRil"};
    // Code controls are hidden labels, the QLabel type that everyLookupButtonFillsItsFields looks
    // up by code control.
    static inline const char *const kCodes[] = {"txtCodTipo",         "txtCodTipoDoc",    "txtCodStatoNasc",
                                                "txtCodCittadinanza", "txtCodComuneNasc", "txtCodLuogoRil"};

    CardStandIn()
    {
        setObjectName(QStringLiteral("TfrmClienti"));
        for (const char *name : kFields) {
            auto *edit = new QLineEdit(QStringLiteral("-"), this);
            edit->setObjectName(QString::fromLatin1(name));
        }
        for (const char *name : kCodes) {
            auto *label = new QLabel(QStringLiteral("-"), this);
            label->setObjectName(QString::fromLatin1(name));
            label->hide();
        }
    }

    // "control=text" for every control no longer holding "-".
    QString written() const
    {
        QStringList out;
        // Direct children only, edits first and labels second; the final sort makes the result
        // independent of that order, e.g. txtCittadinanza=PERU' comes before
        // txtCodCittadinanza=100000615.
        for (const QLineEdit *edit : findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (edit->text() != u"-")
                out.append(edit->objectName() + QLatin1Char('=') + edit->text());
        }
        for (const QLabel *label : findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (label->text() != u"-")
                out.append(label->objectName() + QLatin1Char('=') + label->text());
        }
        out.sort();
        return out.join(QLatin1Char('|'));
    }
};

} // namespace

class TestPickLists : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // install returns the recorder, kept so each test can read its messages and events.
        m_modal = RecordingModal::install();
        // Remembered search keys are cleared so one test's finds don't carry into the next;
        // searchKeyAfterReopening depends on starting without one.
        PickList::forgetSearchKeys();
    }
    // Installing null removes the recorder, including a PdfModal that a print test put in its
    // place.
    void cleanup() { Modal::install(nullptr); }

    void designedState_data();
    void designedState();
    void findItalInStates();
    void searchKeyAfterReopening_data();
    void searchKeyAfterReopening();
    void picks_data();
    void picks();
    void everyLookupButtonFillsItsFields();
    void provinceChoice_data();
    void provinceChoice();
    void cercaWithoutProvince();
    void closingEmptiesTheMunicipalities();
    void printsWithTheTableTitle_data();
    void printsWithTheTableTitle();

private:
    RecordingModal *m_modal = nullptr;
};

void TestPickLists::designedState_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("firstHelp");
    QTest::addColumn<QString>("thirdHelp");

    const QString words = QStringLiteral("Immettere una o più parole consecutive presenti nella voce in elenco da "
                                         "cercare e premere il pulsante Trova.");
    const QString import = QStringLiteral("Per importare una voce dall'elenco, selezionarla con un doppio clic.");
    QTest::newRow("guest types") << "TfrmCodici_Tipo" << "Tabella Codici per Tipo di alloggiato" << 5 << words
                                 << import;
    QTest::newRow("documents") << "TfrmCodici_Documenti" << "Tabella Codici per Tipo di documento" << 95 << words
                               << import;
    QTest::newRow("states") << "TfrmCodici_Stati" << "Tabella Codici per Stato" << 287 << words << import;
    // The municipalities caption starts with a blank, and its list is empty until a province is
    // searched, hence 0 lines and its own first and third help lines.
    QTest::newRow("municipalities")
        << "TfrmCodici_Comuni" << " Tabella Codici per Comuni d'Italia" << 0
        << "Immettere una o più lettere consecutive presenti nel nome del Comune in elenco da cercare e premere il "
           "pulsante Trova."
        << "Per richiamare i dati di una scheda, selezionarla con un doppio clic.";
}

void TestPickLists::designedState()
{
    QFETCH(QString, screen);
    QFETCH(QString, caption);
    QFETCH(int, lines);
    QFETCH(QString, firstHelp);
    QFETCH(QString, thirdHelp);

    auto list = makeList(screen);
    QCOMPARE(list->objectName(), screen);
    QCOMPARE(list->windowTitle(), caption);
    QCOMPARE(list->lineCount(), lines);
    QCOMPARE(child<QLabel>(list.get(), "lblRigo01")->text(), firstHelp);
    QCOMPARE(child<QLabel>(list.get(), "lblRigo02")->text(),
             QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di "
                            "nuovo clic su Trova."));
    QCOMPARE(child<QLabel>(list.get(), "lblRigo03")->text(), thirdHelp);
    QVERIFY(child<QLabel>(list.get(), "lblMemory"));

    // Fixed size, no window buttons, centred on the screen.
    QCOMPARE(list->minimumSize(), list->maximumSize());
    const Qt::WindowFlags flags = list->windowFlags();
    QVERIFY(flags & Qt::CustomizeWindowHint);
    // CustomizeWindowHint with none of the button hints leaves the frame without close, minimise
    // or maximise buttons.
    QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    list->show();
    const QPoint centre = list->screen()->availableGeometry().center();
    // (within the width of the window frame)
    QVERIFY(qAbs(list->frameGeometry().center().x() - centre.x()) <= 4);
    QVERIFY(qAbs(list->frameGeometry().center().y() - centre.y()) <= 4);

    // The lists of fixed tables open ready to find; the municipalities on
    // the province step.
    if (lines > 0) {
        QCOMPARE(list->focusWidget(), child(list.get(), "txtTrova"));
        // A current row of -1 means nothing is selected yet.
        QCOMPARE(list->currentRow(), -1);
    } else {
        QCOMPARE(list->focusWidget(), child(list.get(), "txtProv"));
        QVERIFY(child(list.get(), "panProvincia")->isVisible());
        QVERIFY(!child(list.get(), "panElenco")->isVisible());
    }
}

void TestPickLists::findItalInStates()
{
    TfrmCodici_Stati list;
    list.show();
    // ital matches ITALIA, the first state line; a second find with the same key leaves the row at
    // 0 and raises no message.
    find(&list, QStringLiteral("ital"));
    QCOMPARE(list.currentRow(), 0);
    QCOMPARE(list.line(0), QStringLiteral("100000100  -  ITALIA                                  "));
    find(&list, QStringLiteral("ital"));
    QCOMPARE(list.currentRow(), 0);
    QVERIFY(m_modal->messages().isEmpty());
}

void TestPickLists::searchKeyAfterReopening_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("province");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("afterReopening");

    // The remembered key carries a repeated find on past the first match.
    QTest::newRow("guest types") << "TfrmCodici_Tipo" << "" << "o" << 0 << 1;
    QTest::newRow("documents") << "TfrmCodici_Documenti" << "" << "CUSTODIA" << 0 << 1;
    QTest::newRow("states") << "TfrmCodici_Stati" << "" << "ia" << 0 << 1;
    // The municipalities list forgets it: the same find selects the same line.
    QTest::newRow("municipalities") << "TfrmCodici_Comuni" << "PO" << "o" << 0 << 0;
}

void TestPickLists::searchKeyAfterReopening()
{
    QFETCH(QString, screen);
    QFETCH(QString, province);
    QFETCH(QString, key);
    QFETCH(int, first);
    QFETCH(int, afterReopening);

    // Each pass builds a new list, so only a key remembered across instances can carry the second
    // find past the first match; the find field still opens empty.
    for (const int expected : {first, afterReopening}) {
        auto list = makeList(screen);
        list->show();
        if (!province.isEmpty())
            searchProvince(list.get(), province);
        QCOMPARE(child<QLineEdit>(list.get(), "txtTrova")->text(), QString());
        find(list.get(), key);
        QCOMPARE(list->currentRow(), expected);
        // The selected line must contain the key, ignoring case.
        QVERIFY(list->line(expected).contains(key, Qt::CaseInsensitive));
        list->close();
    }
}

void TestPickLists::picks_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("province");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("written");

    QTest::newRow("guest type") << "TfrmCodici_Tipo" << "clienti_tipo" << "" << "ospite" << "double-click"
                                << "txtCodTipo=16|txtTipo=OSPITE SINGOLO";
    QTest::newRow("document with apostrophes") << "TfrmCodici_Documenti" << "clienti_tipodoc" << "" << "cerid"
                                               << "double-click"
                                               << "txtCodTipoDoc=CERID|txtTipoDoc=CERTIFICATO D'IDENTITA'";
    // Enter on the list picks as a double-click does; the key peru' includes the apostrophe of the
    // state's name.
    QTest::newRow("citizenship with Enter") << "TfrmCodici_Stati" << "clienti_cittadinanza" << "" << "peru'" << "enter"
                                            << "txtCittadinanza=PERU'|txtCodCittadinanza=100000615";
    QTest::newRow("place of issue abroad") << "TfrmCodici_Stati" << "clienti_luogoril" << "" << "stati uniti"
                                           << "double-click"
                                           << "txtCodLuogoRil=100000536|txtLuogoRil=STATI UNITI D'AMERICA";
    QTest::newRow("municipality of birth")
        << "TfrmCodici_Comuni" << "clienti_comunenasc" << "OT" << "budoni" << "double-click"
        << "txtCodComuneNasc=420091014|txtComuneNasc=BUDONI|txtProvNasc=NU";
    QTest::newRow("place of issue in Italy leaves the province of birth")
        << "TfrmCodici_Comuni" << "clienti_luogoril" << "OT" << "budoni" << "double-click"
        << "txtCodLuogoRil=420091014|txtLuogoRil=BUDONI";
    QTest::newRow("name of 38 characters copied whole")
        << "TfrmCodici_Comuni" << "clienti_comunenasc" << "AO" << "challant saint anselme" << "double-click"
        << "txtCodComuneNasc=402007501|txtComuneNasc=CHALLANT SAINT ANSELME ET CHALLANT SAI|txtProvNasc=AO";
    // PU finds URBINO among PS's rows, so the province written is PS.
    QTest::newRow("PU picks a PS municipality")
        << "TfrmCodici_Comuni" << "clienti_comunenasc" << "PU" << "urbino" << "double-click"
        << "txtCodComuneNasc=411041067|txtComuneNasc=URBINO|txtProvNasc=PS";
    QTest::newRow("token of another list writes nothing")
        << "TfrmCodici_Stati" << "clienti_tipo" << "" << "francia" << "double-click" << "";
    QTest::newRow("Chiudi writes nothing") << "TfrmCodici_Tipo" << "clienti_tipo" << "" << "ospite" << "chiudi" << "";
}

void TestPickLists::picks()
{
    QFETCH(QString, screen);
    QFETCH(QString, token);
    QFETCH(QString, province);
    QFETCH(QString, key);
    QFETCH(QString, action);
    QFETCH(QString, written);

    CardStandIn card;
    // The card is the list's parent, which is where the pick's assignments land.
    auto list = makeList(screen, &card);
    // The token in the memory label decides which card controls a pick fills, as
    // CodePicks::assignments maps tokens to controls.
    list->memoryLabel()->setText(token);
    list->show();
    if (!province.isEmpty())
        searchProvince(list.get(), province);
    find(list.get(), key);
    // The find must have selected a line containing the key before the action is taken.
    QVERIFY(list->currentRow() >= 0);
    QVERIFY(list->line(list->currentRow()).contains(key, Qt::CaseInsensitive));

    if (action == u"double-click")
        doubleClickSelected(list.get());
    else if (action == u"enter")
        QTest::keyClick(list->list(), Qt::Key_Return);
    else
        child<QPushButton>(list.get(), "btnChiudi")->click();

    // Every action closes the list, whether or not it wrote anything.
    QVERIFY(!list->isVisible());
    QCOMPARE(card.written(), written);
}

// Each lookup button's list and token, opened as the card opens them, fill
// that button's code and name.
void TestPickLists::everyLookupButtonFillsItsFields()
{
    // A Screens registry that can open each of the four lists by name, the way the card opens
    // them.
    Screens screens(ScreenFactories()
                        .add<TfrmCodici_Tipo>()
                        .add<TfrmCodici_Documenti>()
                        .add<TfrmCodici_Stati>()
                        .add<TfrmCodici_Comuni>());
    // CodePicks::targets gives, for each lookup button, the list's screen and table, the token,
    // and the code, name and optional province controls.
    for (const CodePicks::Target &target : CodePicks::targets()) {
        CardStandIn card;
        QString line;
        // The hook runs once the list opens: municipalities first need a province, then the last
        // line is selected, kept and double-clicked.
        m_modal->onDialog([&](QDialog *dialog) {
            auto *list = qobject_cast<PickList *>(dialog);
            QVERIFY(list);
            if (list->table() == CodeTables::Table::Municipalities)
                searchProvince(list, QStringLiteral("RM"));
            list->setCurrentRow(list->lineCount() - 1);
            line = list->line(list->currentRow());
            doubleClickSelected(list);
        });
        // openDialog is given the list's screen name, the card and the token; the hook above does
        // the picking.
        screens.openDialog(QString::fromLatin1(target.screen), &card, QString::fromLatin1(target.token));

        // An empty line means the hook never ran, and the target's command names the failing
        // button.
        QVERIFY2(!line.isEmpty(), target.command);
        const CodeTables::Picked picked = CodeTables::split(target.table, line);
        QCOMPARE(card.findChild<QLabel *>(QString::fromLatin1(target.codeControl))->text(), picked.code);
        QCOMPARE(card.findChild<QLineEdit *>(QString::fromLatin1(target.nameControl))->text(), picked.name);
        // Three assignments when the target has a province control, two otherwise, so nothing else
        // on the card was touched.
        QCOMPARE(card.written().count(QLatin1Char('=')), target.provinceControl ? 3 : 2);
    }
}

void TestPickLists::provinceChoice_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("count");

    // pu and ps give the same 92 municipalities under different labels.
    QTest::newRow("pu") << "pu" << "PU" << "Provincia selezionata:  Pesaro-Urbino (Marche)." << 92;
    QTest::newRow("ps") << "ps" << "PS" << "Provincia selezionata:  Pesaro (Marche)." << 92;
    QTest::newRow("ag") << "ag" << "AG" << "Provincia selezionata:  Agrigento (Sicilia)." << 43;
    QTest::newRow("fo") << "fo" << "FO" << "Provincia selezionata:  Forlì (Emilia-Romagna)." << 55;
    QTest::newRow("mi") << "mi" << "MI" << "Provincia selezionata:  Milano (Lombardia)." << 447;
}

// Codes typed in lower case choose a listed code; typing adds no text; Cerca
// shows the notice while it is pressed, then the list of that province.
void TestPickLists::provinceChoice()
{
    QFETCH(QString, typed);
    QFETCH(QString, code);
    QFETCH(QString, label);
    QFETCH(int, count);

    TfrmCodici_Comuni list;
    list.show();
    auto *selector = child<QComboBox>(&list, "txtProv");
    auto *chosen = child<QLabel>(&list, "lblProvincia");
    QCOMPARE(selector->count(), 115);
    QVERIFY(!selector->isEditable());
    QCOMPARE(selector->font().pointSize(), 20);
    QCOMPARE(chosen->text(), QStringLiteral("Nessuna provincia selezionata."));

    QTest::keyClicks(selector, typed);
    QCOMPARE(selector->currentText(), code);
    QCOMPARE(selector->findText(typed), -1);
    QCOMPARE(chosen->text(), label);

    auto *notice = child<QLabel>(&list, "lblAttendere");
    auto *cerca = child<QPushButton>(&list, "btnCerca");
    QVERIFY(!notice->isVisible());
    // Press and release are sent apart so the notice can be checked while the button is held down.
    QTest::mousePress(cerca, Qt::LeftButton);
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->text(), QStringLiteral("Ricerca Comuni italiani in corso. Attendere..."));
    QTest::mouseRelease(cerca, Qt::LeftButton);

    QVERIFY(!child(&list, "panProvincia")->isVisible());
    QVERIFY(child(&list, "panElenco")->isVisible());
    // After Cerca the province panel gives way to the list, which holds exactly that code's lines,
    // has nothing selected and leaves focus in the find field.
    QCOMPARE(list.lines(), CodeTables::municipalityLines(code));
    QCOMPARE(list.lineCount(), count);
    QCOMPARE(list.currentRow(), -1);
    QCOMPARE(list.focusWidget(), child(&list, "txtTrova"));
    QVERIFY(m_modal->messages().isEmpty());
}

void TestPickLists::cercaWithoutProvince()
{
    TfrmCodici_Comuni list;
    list.show();
    auto *cerca = child<QPushButton>(&list, "btnCerca");
    // Focus is put on Cerca first, so the focus check below shows that the warning returns focus
    // to the selector.
    cerca->setFocus();
    QTest::mouseClick(cerca, Qt::LeftButton);

    // Exactly one recorded event, a warning; the waiting notice stays hidden and the province step
    // stays on screen with no lines.
    QCOMPARE(m_modal->events().size(), 1);
    QCOMPARE(m_modal->last().kind, QStringLiteral("warning"));
    QCOMPARE(m_modal->last().text,
             QStringLiteral("Ricerca non applicabile: non è stata selezionata nessuna provincia."));
    QVERIFY(!child(&list, "lblAttendere")->isVisible());
    QVERIFY(child(&list, "panProvincia")->isVisible());
    QCOMPARE(list.focusWidget(), child(&list, "txtProv"));
    QCOMPARE(list.lineCount(), 0);
}

void TestPickLists::closingEmptiesTheMunicipalities()
{
    CardStandIn card;
    TfrmCodici_Comuni list(&card);
    list.show();
    searchProvince(&list, QStringLiteral("MI"));
    QCOMPARE(list.lineCount(), 447);
    // Chiudi hides the list and empties it, leaves the notice hidden and writes nothing to the
    // card.
    child<QPushButton>(&list, "btnChiudi")->click();
    QVERIFY(!list.isVisible());
    QCOMPARE(list.lineCount(), 0);
    QVERIFY(child(&list, "lblAttendere")->isHidden());
    QCOMPARE(card.written(), QString());
}

void TestPickLists::printsWithTheTableTitle_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("lastLine");

    // The expected lines have their blanks collapsed, as the printed text is below, so the
    // separator appears as a single " - ".
    QTest::newRow("guest types") << "TfrmCodici_Tipo" << "Tabella Codici per Tipo di alloggiato"
                                 << "20 - MEMBRO GRUPPO";
    QTest::newRow("documents") << "TfrmCodici_Documenti" << "Tabella Codici per Tipo di documento"
                               << "VVUFF - TESS. UFFICIALI VV.FF.";
    QTest::newRow("states") << "TfrmCodici_Stati" << "Tabella Codici per Stato"
                            << "110000011 - NAZ. BRITANNICO(OLTREMARE)-HONG KONG";
    // After searching ZA, ZARA's line is expected in the printed text.
    QTest::newRow("municipalities") << "TfrmCodici_Comuni" << "Tabella Codici per Comuni d'Italia"
                                    << "450502502 - ZARA - ZA";
}

void TestPickLists::printsWithTheTableTitle()
{
    QFETCH(QString, screen);
    QFETCH(QString, title);
    QFETCH(QString, lastLine);

    // The temporary directory and the PDF in it are removed when dir goes out of scope.
    QTemporaryDir dir;
    auto *modal = new PdfModal;
    modal->pdf = dir.filePath(QStringLiteral("list.pdf"));
    // Replaces the recorder installed by init with one that prints to the PDF.
    Modal::install(modal);

    auto list = makeList(screen);
    list->show();
    if (screen == u"TfrmCodici_Comuni")
        searchProvince(list.get(), QStringLiteral("ZA"));
    // Printing must leave the list open with the same lines.
    const QStringList before = list->lines();
    child<QPushButton>(list.get(), "btnStampa")->click();
    // Exactly one print dialog was recorded.
    QCOMPARE(modal->ofKind(QStringLiteral("print")).size(), 1);
    QVERIFY(list->isVisible());
    QCOMPARE(list->lines(), before);

    // The text as laid out, runs of blanks made one.
    QString text = pdfText(modal->pdf);
    text.replace(QRegularExpression(QStringLiteral("[ ]+")), QStringLiteral(" "));
    const QStringList printed = text.split(QLatin1Char('\n'));
    // The first printed line, trimmed, is the table's title.
    QCOMPARE(printed.first().trimmed(), title);
    QVERIFY2(text.contains(lastLine), qPrintable(text));
    // The printout must also carry the line beginning "Stampa eseguita in data".
    QVERIFY(text.contains(QStringLiteral("Stampa eseguita in data")));
}

// QTEST_MAIN supplies main with an application object, which the widgets need.
QTEST_MAIN(TestPickLists)
#include "tst_picklists.moc"
