/*
 * Tests the RecordEditor base through LayoutEditor, a screen built from a layout's control names,
 * and through the receipt editor itself. Each field of the receipt, customer and price-list
 * layouts is put in its control, saved, found in the file as a length byte followed by
 * Windows-1252 text at the field's offset, and shown again. Other tests queue answers in a
 * RecordingModal to check which commands ask before unsaved edits are dropped, what counts as an
 * edit, and the warning and focus for an unreadable amount. init gives each test a fresh folder
 * and a fixed clock.
 */
#include "layouteditor.h"

#include "base/clock.h"
#include "receipts/tfrmricevute.h"
#include "storage/customerlayout.h"
#include "storage/receiptlayout.h"
#include "storage/recordfile.h"
#include "support/filebytes.h"
#include "support/recordbuilder.h"
#include "support/recordingmodal.h"
#include "support/testfolder.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <memory>

namespace {

// Expected word for word after a new record is saved.
const QString kInserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
// The line breaks are \n\r pairs, and the text is compared exactly.
const QString kUnsaved = QStringLiteral("Attenzione: le modifiche apportate alla scheda corrente non sono state salvate "
                                        "e andranno perdute.\n\r\n\rSi vuole proseguire senza salvarle?");

// Windows-1252 bytes of the few characters beyond ASCII the samples use,
// written apart from the program's codec so that the two check each other.
QByteArray ansi(const QString &text)
{
    // Any other character beyond ASCII becomes '?', so a sample that used an unlisted character
    // would fail the byte comparison.
    static const QHash<QChar, char> beyond{{u'à', '\xE0'}, {u'è', '\xE8'}, {u'é', '\xE9'}, {u'ì', '\xEC'},
                                           {u'ò', '\xF2'}, {u'ù', '\xF9'}, {u'€', '\x80'}, {u'È', '\xC8'}};
    QByteArray out;
    for (QChar c : text)
        out += c.unicode() < 0x80 ? char(c.unicode()) : beyond.value(c, '?');
    return out;
}

// A text of a field's kind that fills the field: accented letters and the
// euro sign in free text, codes and digits at capacity (leading zero
// included), a date, an amount, "Sì".
QString sample(const Field &field)
{
    // Repeats the letters until the text fills the capacity exactly. For example, capacity 12 with
    // the digits gives 012345678901, leading zero included.
    auto cycle = [&](const QString &letters) {
        QString text;
        while (text.size() < field.capacity)
            text += letters.at(text.size() % letters.size());
        // A trailing blank would not be stored, so it is replaced with x and the round trip still
        // holds.
        if (text.endsWith(u' '))
            text.back() = u'x';
        return text;
    };
    switch (field.kind) {
    case FieldKind::Amount:
        return QStringLiteral("%1,25").arg(field.line > 0 ? field.line : field.offset % 1000);
    case FieldKind::WholeNumber:
        return QStringLiteral("%1").arg(field.offset % 100);
    case FieldKind::Digits:
        return cycle(QStringLiteral("0123456789"));
    case FieldKind::Date:
        return QStringLiteral("05/03/2024");
    case FieldKind::YesNo:
        return QStringLiteral("Sì");
    case FieldKind::UpperCaseCode:
        return cycle(QStringLiteral("QWERTYUIOPASDFGHJKLZXCVBNM0123456789"));
    case FieldKind::Email:
        // The name part is cut short to leave room for the 11 characters of "@esempio.it", so the
        // address exactly fills the capacity.
        return cycle(QStringLiteral("mario.rossi")).left(field.capacity - 11) + QStringLiteral("@esempio.it");
    default:
        // Never a blank at either end: those are not stored.
        return cycle(field.name + QStringLiteral("àèé ìòù€È"));
    }
}

// What a control shows, read from the widget itself.
QString shown(const QWidget *control)
{
    // Each control is read the way the user sees it; a check box reads as Sì or No, matching what
    // put accepts.
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    if (auto *combo = qobject_cast<const QComboBox *>(control))
        return combo->currentText();
    if (auto *check = qobject_cast<const QCheckBox *>(control))
        return check->isChecked() ? QStringLiteral("Sì") : QStringLiteral("No");
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    // Marks a control of an unhandled kind, so a comparison fails with a readable value.
    return QStringLiteral("<no text>");
}

// The counterpart of shown: a check box is ticked only by exactly "Sì". A control of any other
// kind, or a null one, is left as it is.
void put(QWidget *control, const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        edit->setText(text);
    else if (auto *combo = qobject_cast<QComboBox *>(control))
        combo->setEditText(text);
    else if (auto *check = qobject_cast<QCheckBox *>(control))
        check->setChecked(text == u"Sì");
    else if (auto *label = qobject_cast<QLabel *>(control))
        label->setText(text);
}

} // namespace

// The editor base: every field of every record kind saved and shown again
// byte for byte, and the question before unsaved edits are dropped.
class TstRecordEditor : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestFolder> m_folder;
    // Installed anew by init. Messages are read, and confirm answers queued, through it.
    RecordingModal *m_modal = nullptr;

    // The customer register inside the test folder; editorOnCard2 creates it.
    QString cards() const { return m_folder->file(QStringLiteral("Clienti.pro")); }

    // A register of three cards, the second one on screen.
    std::unique_ptr<LayoutEditor> editorOnCard2()
    {
        // Uses the customer record size. Each card has only Cognome set, "Scheda 1" to "Scheda 3",
        // and Nome is empty on every card.
        RecordFile file(CustomerLayout::RecordSize);
        file.openOrCreate(cards());
        for (int n = 1; n <= 3; ++n)
            file.append(RecordBuilder(CustomerLayout::layout()).set(u"Cognome", QStringLiteral("Scheda %1").arg(n)).bytes());
        file.close();
        auto editor = std::make_unique<LayoutEditor>(CustomerLayout::layout(), cards());
        // Shown so that isVisible can tell a closed editor from one that stayed open.
        editor->show();
        editor->load(2);
        return editor;
    }
    // The 1-based record number shown on screen, or an empty text on a new record.
    static QString position(const RecordEditor &editor)
    {
        return editor.findChild<QLabel *>(QStringLiteral("lblPosizione"))->text();
    }

private slots:
    void init()
    {
        // The clock is fixed for each test and released in cleanup.
        Clock::setOverride(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
        m_folder = std::make_unique<TestFolder>();
        m_modal = RecordingModal::install();
    }
    void cleanup()
    {
        m_folder.reset();
        Clock::setOverride(QDateTime());
    }

    // Every field of each layout goes from its control into the file at
    // its offset and comes back into the same control. Receipts go through
    // the receipt editor itself; the customer card and the price list
    // through a screen made from their layouts' control names.
    void everyFieldRoundTrips_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::newRow("receipt") << "receipt";
        QTest::newRow("customer") << "customer";
        QTest::newRow("price list") << "pricelist";
    }
    void everyFieldRoundTrips()
    {
        QFETCH(QString, layout);
        // layoutNamed throws for an unknown kind.
        const RecordLayout &records = layoutNamed(layout);
        const QString path = m_folder->file(QStringLiteral("Prova.pro"));
        std::unique_ptr<RecordEditor> editor;
        QHash<int, QString> texts;
        for (int field = 0; field < records.fieldCount(); ++field)
            texts.insert(field, sample(records.field(field)));
        // The receipt editor finds its file through lblFile's text; LayoutEditor takes the path in
        // its constructor.
        if (layout == u"receipt") {
            auto *receipts = new TfrmRicevute;
            receipts->findChild<QLabel *>(QStringLiteral("lblFile"))->setText(path);
            editor.reset(receipts);
            // Saving calculates the totals again: these are the totals of
            // the sample lines (1,25 + 2,25 + ... + 30,25), an advance of
            // 10,00 and a tax of 1,50 for 3 days.
            using namespace ReceiptLayout;
            texts[ProvDitta] = QStringLiteral("BG");
            texts[ProvCliente] = QStringLiteral("MI");
            texts[Acconti] = QStringLiteral("10,00");
            texts[Tassa] = QStringLiteral("1,50");
            texts[Giorni] = QStringLiteral("3");
            texts[TotCorrispettivi] = QStringLiteral("472,50");
            texts[TotTassa] = QStringLiteral("4,50");
            texts[Totale] = QStringLiteral("467,00");
        } else {
            editor = std::make_unique<LayoutEditor>(records, path);
        }
        for (int field = 0; field < records.fieldCount(); ++field)
            put(editor->findChild<QWidget *>(records.field(field).control), texts.value(field));

        // The file is empty before saving, so the save leaves exactly one record's bytes.
        editor->save();
        QCOMPARE(m_modal->messages(), QStringList{kInserted});
        const QByteArray bytes = readFileBytes(path);
        QCOMPARE(bytes.size(), records.recordSize());
        for (int field = 0; field < records.fieldCount(); ++field) {
            const Field &f = records.field(field);
            const QByteArray expected = ansi(texts.value(field));
            // Each field is one length byte followed by its bytes. A 2-letter text at offset k
            // gives the byte 2 at k and the letters at k+1 and k+2.
            QVERIFY2(quint8(bytes.at(f.offset)) == expected.size() && bytes.mid(f.offset + 1, expected.size()) == expected,
                     qPrintable(QStringLiteral("%1 at %2").arg(f.name).arg(f.offset)));
        }

        editor->newRecord();
        QCOMPARE(shown(editor->map().lineControl(u"Desc", 1)), QString());
        QVERIFY(editor->load(1));
        QCOMPARE(position(*editor), QStringLiteral("1"));
        for (int field = 0; field < records.fieldCount(); ++field)
            QCOMPARE(shown(editor->findChild<QWidget *>(records.field(field).control)), texts.value(field));
    }

    // Edits not saved yet: every command that would drop them asks first;
    // No keeps the card on screen as it is, Yes goes on.
    void unsavedEditsAreAskedAbout_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("after"); // the position after Yes; "closed" for closing
        // Each command runs with No and with Yes; "after" is read only after a Yes.
        for (bool yes : {false, true}) {
            const char *answer = yes ? "yes" : "no";
            // From card 2 of 3, previous and first go to 1, next and last go to 3, and new empties
            // the position.
            QTest::addRow("first, %s", answer) << "first" << yes << "1";
            QTest::addRow("previous, %s", answer) << "previous" << yes << "1";
            QTest::addRow("next, %s", answer) << "next" << yes << "3";
            QTest::addRow("last, %s", answer) << "last" << yes << "3";
            QTest::addRow("new, %s", answer) << "new" << yes << "";
            // The search result is card 3, so a Yes shows position 3.
            QTest::addRow("found by a search, %s", answer) << "found" << yes << "3";
            QTest::addRow("close, %s", answer) << "close" << yes << "closed";
        }
    }
    void unsavedEditsAreAskedAbout()
    {
        QFETCH(QString, command);
        QFETCH(bool, yes);
        QFETCH(QString, after);
        std::unique_ptr<LayoutEditor> editor = editorOnCard2();
        auto *nome = editor->findChild<QLineEdit *>(QStringLiteral("txtNome"));
        // The keys are typed rather than set, so the change counts as the user's edit.
        QTest::keyClicks(nome, QStringLiteral("Mario"));
        QVERIFY(editor->hasUnsavedEdits());
        // Events from loading are cleared so that only the question is counted, and one answer is
        // queued for it.
        m_modal->clear();
        m_modal->answerConfirm(yes);

        if (command == u"first")
            editor->first();
        else if (command == u"previous")
            editor->previous();
        else if (command == u"next")
            editor->next();
        else if (command == u"last")
            editor->last();
        else if (command == u"new")
            editor->newRecord();
        else if (command == u"found")
            QCOMPARE(editor->showFound(Record(CustomerLayout::layout(), RecordBuilder(CustomerLayout::layout())
                                                                            .set(u"Cognome", QStringLiteral("Scheda 3"))
                                                                            .bytes()),
                                       3),
                     yes);
        else
            editor->close();

        QCOMPARE(m_modal->messages(), QStringList{kUnsaved});
        QCOMPARE(m_modal->last().kind, QStringLiteral("confirm"));
        QCOMPARE(m_modal->last().detail, QStringLiteral("No")); // Enter alone keeps the edits
        // After No, nothing moved: the typed name and the edited state remain, and the window
        // stays open.
        if (!yes) {
            QCOMPARE(position(*editor), QStringLiteral("2"));
            QCOMPARE(nome->text(), QStringLiteral("Mario"));
            QVERIFY(editor->isVisible());
            QVERIFY(editor->hasUnsavedEdits());
        } else if (after == u"closed") {
            QVERIFY(!editor->isVisible());
        } else {
            QCOMPARE(position(*editor), after);
            // After Yes, Nome is empty because the cards hold only Cognome.
            QCOMPARE(nome->text(), QString());
            QVERIFY(!editor->hasUnsavedEdits());
        }
    }

    // Only what the user changed and did not save is asked about.
    void whatCountsAsAnEdit_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("asked");
        QTest::newRow("typed") << "typed" << true;
        QTest::newRow("typed and typed back") << "typed back" << false;
        QTest::newRow("box ticked") << "ticked" << true;
        QTest::newRow("set by the program") << "program" << false;
        QTest::newRow("set by a command for the user") << "command" << true;
        QTest::newRow("typed, then another field set by the program") << "typed back, program" << false;
        QTest::newRow("typed and saved") << "saved" << false;
        QTest::newRow("nothing") << "" << false;
    }
    void whatCountsAsAnEdit()
    {
        QFETCH(QString, change);
        QFETCH(bool, asked);
        std::unique_ptr<LayoutEditor> editor = editorOnCard2();
        auto *nome = editor->findChild<QLineEdit *>(QStringLiteral("txtNome"));
        // "typed", "typed back" and "saved" all begin by typing Mario. "typed back" then erases
        // the five letters, returning the text to what was loaded, which is not counted as an
        // edit.
        if (change.startsWith(u"typed") || change == u"saved")
            QTest::keyClicks(nome, QStringLiteral("Mario"));
        if (change.startsWith(u"typed back")) {
            for (int i = 0; i < 5; ++i)
                QTest::keyClick(nome, Qt::Key_Backspace);
        }
        if (change == u"ticked")
            QTest::mouseClick(editor->findChild<QCheckBox *>(QStringLiteral("chkSegnala")), Qt::LeftButton, {}, QPoint(4, 4));
        if (change.contains(u"program") || change == u"command")
            editor->map().setText(CustomerLayout::CodTipo, QStringLiteral("16"));
        if (change == u"command")
            editor->markEdited(CustomerLayout::CodTipo);
        if (change == u"saved")
            editor->save();
        m_modal->clear();
        // No answer is queued, so when the question comes the card stays at 2; otherwise Next
        // reaches 3.
        editor->next();
        QCOMPARE(m_modal->messages(), asked ? QStringList{kUnsaved} : QStringList{});
        QCOMPARE(position(*editor), asked ? QStringLiteral("2") : QStringLiteral("3"));
    }

    // A command that leaves the card where it is asks nothing.
    void noQuestionWhenTheCardStays()
    {
        std::unique_ptr<LayoutEditor> editor = editorOnCard2();
        // Next on the last card is a Nothing step, so it asks nothing and records no event.
        editor->last();
        QTest::keyClicks(editor->findChild<QLineEdit *>(QStringLiteral("txtNome")), QStringLiteral("Mario"));
        m_modal->clear();
        editor->next(); // on the last card
        QCOMPARE(m_modal->events().size(), 0);
        // With the file gone, First meets an empty register. The empty-archive message comes
        // without the unsaved question, and the typed name stays on screen.
        QVERIFY(QFile::remove(cards()));
        editor->first(); // an empty register
        QCOMPARE(m_modal->messages(), QStringList{QStringLiteral("L'archivio non contiene nessuna scheda.")});
        QCOMPARE(editor->findChild<QLineEdit *>(QStringLiteral("txtNome"))->text(), QStringLiteral("Mario"));
    }

    // An amount that cannot be read is named, with what it is needed for,
    // and the focus goes back to it.
    void unreadableAmountsAreNamed_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // Both amount messages end with this same second part.
        const QString amount = QStringLiteral("\n\r\n\rPer poter salvare la scheda è necessario indicare l'importo in cifre, "
                                              "con la virgola prima dei decimali (ad esempio 12,50).");
        QTest::newRow("a line of the account")
            << "customer" << "txtPrezzo07" << "12.50"
            << QStringLiteral("Attenzione: l'importo indicato alla riga 7 non è valido.") + amount;
        QTest::newRow("the advance") << "customer" << "txtAcconto" << "1,2,3"
                                     << QStringLiteral("Attenzione: l'importo indicato nel campo Acconto non è valido.") + amount;
        QTest::newRow("a whole number")
            << "pricelist" << "txtGiacenza" << "3x"
            << QStringLiteral("Attenzione: il numero indicato nel campo Giacenza non è valido.\n\r\n\rPer poter salvare la "
                              "scheda è necessario indicare il numero in cifre (ad esempio 3).");
        // Blanks around the value and a single decimal digit are both accepted, so there is no
        // message and the result is true.
        QTest::newRow("readable or empty") << "pricelist" << "txtCosto" << " 12,5 " << "";
    }
    void unreadableAmountsAreNamed()
    {
        QFETCH(QString, layout);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        const RecordLayout &records = layoutNamed(layout);
        LayoutEditor editor(records, QString());
        editor.show();
        // The window must be active for the focus check to see where focus goes.
        QApplication::setActiveWindow(&editor);
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        // All amount and whole-number fields of the layout are passed, so the check must single
        // out the one bad field.
        QList<int> amounts;
        for (int f = 0; f < records.fieldCount(); ++f) {
            if (records.field(f).kind == FieldKind::Amount || records.field(f).kind == FieldKind::WholeNumber)
                amounts.append(f);
        }
        auto *edit = editor.findChild<QLineEdit *>(field);
        edit->setText(text);
        // The phrase passed is placed inside the message, as in "Per poter salvare la scheda".
        QCOMPARE(editor.acceptsAmounts(amounts, QStringLiteral("salvare la scheda")), message.isEmpty());
        QCOMPARE(m_modal->messages(), message.isEmpty() ? QStringList{} : QStringList{message});
        if (!message.isEmpty()) {
            QCOMPARE(m_modal->last().kind, QStringLiteral("warning"));
            // Retried until the focus reaches the bad field or the time runs out.
            QTRY_COMPARE(QApplication::focusWidget(), edit);
            QCOMPARE(edit->text(), text); // as it was, for the user to correct
        }
    }
};

QTEST_MAIN(TstRecordEditor)
#include "tst_recordeditor.moc"
