/*
 * Checks the receipt editor's widgets through the shared EditorFixture: each field's caption,
 * length limit, alignment and focus frame, then Enter-key order, typing filters and normal forms,
 * totals, clearing, page arrows, status hints and the dialogs opened by commands. Before each
 * test, init starts the fixture and opens year 2024, and cleanup stops it, so every test begins
 * with a fresh editor. Many tests move focus by hand, so they first make the editor the active
 * window. Dialog tests register an onDialog callback before the click that opens the dialog, then
 * read what the fixture's modal recorder logged.
 */
#include "editorfixture.h"

#include "base/screenbase.h"
#include "storage/recordlayout.h"
#include "support/hintchecker.h"

#include <QDialog>
#include <QPushButton>
#include <QStackedWidget>

// The controls of the receipt editor: captions, limits and alignments, the
// keys of every field, the hints, the line pages and the dialogs its
// commands open.
class TestRicevuteControls : public QObject
{
    Q_OBJECT

    EditorFixture f;

private slots:
    // Runs before each test function and each data row, so no typed text or page change carries
    // over to the next case.
    void init()
    {
        f.start();
        f.openYear(QStringLiteral("2024"));
    }
    void cleanup() { f.stop(); }

    void fieldsHaveTheirCaptionLimitAndAlignment_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("align");
        // These flag values are compared against the edit's alignment after its vertical bits are
        // masked off, so only the horizontal flag decides each row.
        const int L = Qt::AlignLeft, R = Qt::AlignRight, C = Qt::AlignHCenter;
        QTest::newRow("txtDitta") << "txtDitta" << "Ditta emittente:" << 50 << L;
        QTest::newRow("txtViaDitta") << "txtViaDitta" << "Via e numero civico:" << 50 << L;
        QTest::newRow("txtCapDitta") << "txtCapDitta" << "CAP:" << 12 << C;
        QTest::newRow("txtCittaDitta") << "txtCittaDitta" << "Città:" << 50 << L;
        QTest::newRow("txtIvaDitta") << "txtIvaDitta" << "Partita IVA:" << 30 << L;
        QTest::newRow("txtCodFiscDitta") << "txtCodFiscDitta" << "Codice fiscale:" << 30 << L;
        QTest::newRow("txtLibero01") << "txtLibero01" << "Campo libero 1:" << 50 << L;
        QTest::newRow("txtLibero02") << "txtLibero02" << "Campo libero 2:" << 50 << L;
        QTest::newRow("txtCliente") << "txtCliente" << "Cognome e nome o ragione sociale Cliente:" << 50 << L;
        QTest::newRow("txtViaCliente") << "txtViaCliente" << "Via e numero civico:" << 50 << L;
        QTest::newRow("txtCapCliente") << "txtCapCliente" << "CAP:" << 12 << C;
        QTest::newRow("txtCittaCliente") << "txtCittaCliente" << "Città:" << 50 << L;
        QTest::newRow("txtIvaCliente") << "txtIvaCliente" << "Partita IVA:" << 30 << L;
        QTest::newRow("txtCodFiscCliente") << "txtCodFiscCliente" << "Codice fiscale:" << 30 << L;
        QTest::newRow("txtNote") << "txtNote" << "Note:" << 250 << L;
        QTest::newRow("txtNumRic") << "txtNumRic" << "Ricevuta n." << 30 << C;
        QTest::newRow("txtData") << "txtData" << "Data emissione:" << 20 << C;
        QTest::newRow("txtCamera") << "txtCamera" << "Camera n." << 20 << L;
        QTest::newRow("txtArrivo") << "txtArrivo" << "Data arrivo:" << 10 << C;
        QTest::newRow("txtPartenza") << "txtPartenza" << "Data partenza:" << 10 << C;
        QTest::newRow("txtAcconti") << "txtAcconti" << "Acconti:" << 10 << R;
        QTest::newRow("txtTassa") << "txtTassa" << "Tassa soggiorno:" << 10 << R;
        QTest::newRow("txtGiorni") << "txtGiorni" << "Giorni:" << 3 << C;
        // Samples the first and last line of each ten-line page (1 and 10, 11 and 20, 21 and 30)
        // instead of all thirty lines. Description and price cells have no caption of their own.
        for (int line : {1, 10, 11, 20, 21, 30}) {
            // Pads the line number to two digits, e.g. 1 becomes "01", giving txtDesc01 and
            // txtPrezzo01.
            const QString n = QStringLiteral("%1").arg(line, 2, 10, QLatin1Char('0'));
            QTest::newRow(qPrintable("txtDesc" + n)) << "txtDesc" + n << "" << 55 << L;
            QTest::newRow(qPrintable("txtPrezzo" + n)) << "txtPrezzo" + n << "" << 10 << R;
        }
    }
    void fieldsHaveTheirCaptionLimitAndAlignment()
    {
        QFETCH(QString, field);
        QFETCH(QString, caption);
        QFETCH(int, max);
        QFETCH(int, align);
        QLineEdit *edit = f.edit(field);
        QVERIFY(edit);
        QCOMPARE(edit->maxLength(), max);
        // Masking with AlignHorizontal_Mask drops vertical flags such as AlignVCenter, so
        // AlignRight|AlignVCenter still matches R.
        QCOMPARE(int(edit->alignment() & Qt::AlignHorizontal_Mask), align);
        // Line cells carry an empty caption and skip the label check. Other fields have a label
        // whose name swaps the "txt" prefix for "tit", e.g. txtCapDitta → titCapDitta.
        if (!caption.isEmpty())
            QCOMPARE(f.label(QStringLiteral("tit") + field.mid(3))->text(), caption);
        // Its highlight frame shows only while it has the focus.
        QWidget *frame = f.editor->findChild<QWidget *>(QStringLiteral("eff") + field.mid(3));
        QVERIFY(frame);
        // Focus must first rest on a different field. txtNote cannot take focus away from itself,
        // so its row uses txtCliente instead.
        QWidget *other = field == u"txtNote" ? f.edit(QStringLiteral("txtCliente")) : f.edit(QStringLiteral("txtNote"));
        // Focus changes only take effect in the active window, so without this the setFocus calls
        // below would leave the frame state unchanged.
        QApplication::setActiveWindow(f.editor);
        other->setFocus();
        QVERIFY(frame->isHidden());
        if (field.startsWith(u"txtDesc2") || field.startsWith(u"txtPrezzo2") || field == u"txtDesc30" || field == u"txtPrezzo30")
            f.editor->showPage(3);
        else if (field.startsWith(u"txtDesc1") && field != u"txtDesc10")
            f.editor->showPage(2);
        else if (field.startsWith(u"txtPrezzo1") && field != u"txtPrezzo10")
            f.editor->showPage(2);
        edit->setFocus();
        QVERIFY(!frame->isHidden());
    }

    void otherCaptionsAndControls()
    {
        // Captions and the status panel's starting text. titRigo01 and titRigo30 sample the first
        // and last line numbers.
        const QHash<QString, QString> captions{
            {"titProvDitta", "Prov."},           {"titProvCliente", "Prov."},
            {"titTotCorrispettivi", "Tot. corrispettivi:"}, {"titTotTassa", "Tot. tassa:"},
            {"titTotale", "TOTALE:"},            {"titDescrizione1", "Descrizione:"},
            {"titImporto2", "Importo:"},         {"titRigo01", "1."},
            {"titRigo30", "30."},                {"panInfo", "Pronto per archiviare una nuova ricevuta..."},
        };
        for (auto it = captions.begin(); it != captions.end(); ++it)
            QCOMPARE(f.label(it.key())->text(), it.value());
        QCOMPARE(f.editor->findChild<QPushButton *>(QStringLiteral("cmdCalcola"))->text(), QStringLiteral("<< CALCOLA >>"));
        QCOMPARE(f.paid()->text(), QStringLiteral("Saldata"));
        // The three totals are labels, not edits, and must be right-aligned like the amount
        // fields.
        for (const char *name : {"txtTotCorrispettivi", "txtTotTassa", "txtTotale"})
            QVERIFY(f.label(QString::fromLatin1(name))->alignment() & Qt::AlignRight);
        for (const char *name : {"lblFile", "lblAnno", "lblInizio", "lblSolare"})
            QVERIFY(f.label(QString::fromLatin1(name))->isHidden());
        QVERIFY(!f.label(QStringLiteral("lblPosizione"))->isHidden());
        // Both province lists must hold the same 112 entries from AG to VV, be editable, and take
        // at most two characters.
        for (const char *name : {"txtProvDitta", "txtProvCliente"}) {
            QComboBox *combo = f.combo(QString::fromLatin1(name));
            QVERIFY(combo->isEditable());
            QCOMPARE(combo->count(), 112);
            QCOMPARE(combo->itemText(0), QStringLiteral("AG"));
            QCOMPARE(combo->itemText(111), QStringLiteral("VV"));
            QCOMPARE(combo->lineEdit()->maxLength(), 2);
        }
    }

    void enterMovesToTheSuccessor_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("successor");
        // Enter order for the header fields. txtNumRic is repeated at the end so that the row for
        // txtNote checks the wrap back to the first field.
        const QStringList chain = {"txtNumRic", "txtData", "txtCamera", "txtArrivo", "txtPartenza", "txtAcconti", "txtTassa",
                                   "txtGiorni", "txtDitta", "txtViaDitta", "txtCapDitta", "txtCittaDitta", "txtProvDitta",
                                   "txtIvaDitta", "txtCodFiscDitta", "txtLibero01", "txtLibero02", "txtCliente",
                                   "txtViaCliente", "txtCapCliente", "txtCittaCliente", "txtProvCliente", "txtIvaCliente",
                                   "txtCodFiscCliente", "txtNote", "txtNumRic"};
        // Stops one short of the end, so 26 names give 25 successor pairs.
        for (int i = 0; i + 1 < chain.size(); ++i)
            QTest::newRow(qPrintable(chain.at(i))) << chain.at(i) << chain.at(i + 1);
        for (int line = 1; line <= 30; ++line) {
            const QString n = QStringLiteral("%1").arg(line, 2, 10, QLatin1Char('0'));
            // The last line of each page (10, 20, 30) hands over to txtAcconti rather than the
            // next description. For example, txtPrezzo09 leads to txtDesc10, but txtPrezzo10 leads
            // to txtAcconti.
            const QString next = line % 10 == 0 ? QStringLiteral("txtAcconti")
                                                : QStringLiteral("txtDesc%1").arg(line + 1, 2, 10, QLatin1Char('0'));
            // Within a line, Enter always goes from the description to the price of the same line.
            QTest::newRow(qPrintable("txtDesc" + n)) << "txtDesc" + n << "txtPrezzo" + n;
            QTest::newRow(qPrintable("txtPrezzo" + n)) << "txtPrezzo" + n << next;
        }
    }
    void enterMovesToTheSuccessor()
    {
        QFETCH(QString, field);
        QFETCH(QString, successor);
        QWidget *from = f.editor->findChild<QWidget *>(field);
        QWidget *to = f.editor->findChild<QWidget *>(successor);
        // The page index is read before the key press, so the comparison below proves that Enter
        // changed focus without turning the page.
        const int page = f.editor->findChild<QStackedWidget *>(QStringLiteral("stkPagine"))->currentIndex();
        QTest::keyClick(from, Qt::Key_Return);
        // The focused widget may be a child of the successor. For a province combo the focus lands
        // on its inner line edit.
        QCOMPARE(f.editor->focusWidget() == to || to->isAncestorOf(f.editor->focusWidget()), true);
        // The page shown does not change.
        QCOMPARE(f.editor->findChild<QStackedWidget *>(QStringLiteral("stkPagine"))->currentIndex(), page);
    }

    void amountAndDigitFiltersAndNormalForms()
    {
        QLineEdit *amount = f.edit(QStringLiteral("txtPrezzo05"));
        // Letters and the minus sign are dropped in an amount field while digits and the comma
        // pass, so "1a2,5-0x" leaves "12,50".
        QTest::keyClicks(amount, QStringLiteral("1a2,5-0x"));
        QCOMPARE(amount->text(), QStringLiteral("12,50"));
        QLineEdit *days = f.edit(QStringLiteral("txtGiorni"));
        days->clear();
        // The days field accepts digits only, so the comma and letter are dropped and the leading
        // zero stays while typing.
        QTest::keyClicks(days, QStringLiteral("0,7x"));
        QCOMPARE(days->text(), QStringLiteral("07"));
        // Leaving the fields puts them in their normal forms.
        amount->setText(QStringLiteral("12"));
        // Leaving a field triggers its normal form, which needs real focus changes in the active
        // window.
        QApplication::setActiveWindow(f.editor);
        amount->setFocus();
        days->setFocus();
        // Focus left the amount field, so "12" was padded to two decimals.
        QCOMPARE(amount->text(), QStringLiteral("12,00"));
        f.edit(QStringLiteral("txtAcconti"))->setFocus();
        // Leaving the days field drops the leading zero, so "07" becomes "7".
        QCOMPARE(days->text(), QStringLiteral("7"));
        f.edit(QStringLiteral("txtAcconti"))->clear();
        f.edit(QStringLiteral("txtCliente"))->setFocus();
        // An empty advances field is filled with zero in amount form when it loses focus.
        QCOMPARE(f.text(QStringLiteral("txtAcconti")), QStringLiteral("0,00"));
    }

    void codesAndProvincesUpperCaseWhileTyping()
    {
        QTest::keyClicks(f.edit(QStringLiteral("txtCodFiscCliente")), QStringLiteral("rssmra"));
        QCOMPARE(f.text(QStringLiteral("txtCodFiscCliente")), QStringLiteral("RSSMRA"));
        QTest::keyClicks(f.edit(QStringLiteral("txtCodFiscDitta")), QStringLiteral("abc"));
        QCOMPARE(f.text(QStringLiteral("txtCodFiscDitta")), QStringLiteral("ABC"));
        for (const char *name : {"txtProvDitta", "txtProvCliente"}) {
            QComboBox *combo = f.combo(QString::fromLatin1(name));
            // The list is emptied first so the typed letters are not appended to an existing
            // province.
            combo->setEditText(QString());
            QTest::keyClicks(combo, QStringLiteral("bg"));
            QCOMPARE(combo->currentText(), QStringLiteral("BG"));
        }
        // Other fields keep what is typed.
        QTest::keyClicks(f.edit(QStringLiteral("txtCliente")), QStringLiteral("rossi"));
        QCOMPARE(f.text(QStringLiteral("txtCliente")), QStringLiteral("rossi"));
    }

    // Every amount field of the editor takes the dot of the keyboard, main
    // or keypad, as the decimal comma.
    void amountFieldsTakeTheDotAsComma_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("keypad");
        QTest::newRow("line 1") << "txtPrezzo01" << false;
        QTest::newRow("line 30, keypad") << "txtPrezzo30" << true;
        QTest::newRow("advances") << "txtAcconti" << false;
        QTest::newRow("tax per day, keypad") << "txtTassa" << true;
    }
    void amountFieldsTakeTheDotAsComma()
    {
        QFETCH(QString, field);
        QFETCH(bool, keypad);
        QLineEdit *amount = f.edit(field);
        amount->clear();
        // Each character is sent as a separate key event, with the dot sent as Key_Period and the
        // digits under their own key codes.
        for (QChar c : QStringLiteral("55.333")) {
            const bool dot = c == u'.';
            // For the characters '0' to '9', Qt's key codes equal their Unicode values, so the
            // character converts straight to a Qt::Key.
            QTest::sendKeyEvent(QTest::KeyAction::Click, amount, dot ? Qt::Key_Period : Qt::Key(c.unicode()), QString(c),
                                keypad ? Qt::KeypadModifier : Qt::NoModifier);
        }
        // Three decimals survive because rounding to the normal form only happens on leaving the
        // field.
        QCOMPARE(amount->text(), QStringLiteral("55,333"));
    }

    // The province keys typed in either case give the province typed, in
    // both drop-down lists, although the list offers another province for
    // the first letter.
    void provincesKeepWhatIsTyped_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("typed");
        for (const char *list : {"txtProvDitta", "txtProvCliente"}) {
            for (const char *key : {"si", "mi", "to", "rm", "fi", "bo"}) {
                const QString lower = QString::fromLatin1(key);
                // Each key is added twice, in lower and upper case, so the upper-case result is
                // checked for both inputs.
                QTest::addRow("%s %s", list, key) << QString::fromLatin1(list) << lower;
                QTest::addRow("%s %s", list, qPrintable(lower.toUpper())) << QString::fromLatin1(list) << lower.toUpper();
            }
        }
    }
    void provincesKeepWhatIsTyped()
    {
        QFETCH(QString, list);
        QFETCH(QString, typed);
        QComboBox *combo = f.combo(list);
        combo->setEditText(QString());
        // Typed as a user does, with the list focused in the active window,
        // so that the list's completion takes part.
        QApplication::setActiveWindow(f.editor);
        combo->setFocus();
        // QTRY_VERIFY polls because window activation and focus may arrive through queued events
        // rather than at once.
        QTRY_VERIFY(combo->hasFocus());
        QTest::keyClicks(combo, typed);
        // Completion could offer another province with the same first letter, but the text must
        // stay the two typed letters, upper-cased.
        QCOMPARE(combo->currentText(), typed.toUpper());
        // Leaving the list keeps it.
        f.edit(QStringLiteral("txtNote"))->setFocus();
        QCOMPARE(combo->currentText(), typed.toUpper());
    }

    void calculationAndBlankingOfTotals()
    {
        f.set(QStringLiteral("txtPrezzo01"), QStringLiteral("10,00"));
        f.set(QStringLiteral("txtPrezzo17"), QStringLiteral("5,50"));
        f.set(QStringLiteral("txtAcconti"), QStringLiteral("5,00"));
        f.set(QStringLiteral("txtTassa"), QStringLiteral("1,50"));
        f.set(QStringLiteral("txtGiorni"), QStringLiteral("3"));
        f.click(QStringLiteral("cmdCalcola"));
        // Traced values: charges 10,00 + 5,50 = 15,50, tax 1,50 × 3 days = 4,50, and total 15,50 −
        // 5,00 + 4,50 = 15,00.
        QCOMPARE(f.text("txtTotCorrispettivi"), QStringLiteral("15,50"));
        QCOMPARE(f.text("txtTotTassa"), QStringLiteral("4,50"));
        QCOMPARE(f.text("txtTotale"), QStringLiteral("15,00"));

        // A key typed into a price blanks the charges total and the grand total, but leaves the
        // tax total, which does not depend on prices.
        QTest::keyClick(f.edit(QStringLiteral("txtPrezzo02")), Qt::Key_1);
        QCOMPARE(f.text("txtTotCorrispettivi"), QString());
        QCOMPARE(f.text("txtTotTassa"), QStringLiteral("4,50"));
        QCOMPARE(f.text("txtTotale"), QString());
        f.click(QStringLiteral("cmdCalcola"));
        // A refused letter still counts as an edit of the days field, so the tax and grand totals
        // are blanked. The charges total of 10 + 1 + 5,50 = 16,50 from the recalculation stays.
        QTest::keyClick(f.edit(QStringLiteral("txtGiorni")), Qt::Key_A); // swallowed, still blanks
        QCOMPARE(f.text("txtTotCorrispettivi"), QStringLiteral("16,50"));
        QCOMPARE(f.text("txtTotTassa"), QString());
        QCOMPARE(f.text("txtTotale"), QString());
        f.click(QStringLiteral("cmdCalcola"));
        // Enter in the advances field blanks only the grand total, since advances do not enter the
        // tax total.
        QTest::keyClick(f.edit(QStringLiteral("txtAcconti")), Qt::Key_Return);
        QCOMPARE(f.text("txtTotTassa"), QStringLiteral("4,50"));
        QCOMPARE(f.text("txtTotale"), QString());
    }

    void clearingKeepsTheIssuerAndTheTax()
    {
        f.set(QStringLiteral("txtDitta"), QStringLiteral("Hotel Sole"));
        f.set(QStringLiteral("txtTassa"), QStringLiteral("2,00"));
        f.set(QStringLiteral("txtProvCliente"), QStringLiteral("MI"));
        f.set(QStringLiteral("txtDesc25"), QStringLiteral("Cena"));
        f.set(QStringLiteral("txtTotale"), QStringLiteral("9,00"));
        f.set(QStringLiteral("txtGiorni"), QStringLiteral("4"));
        f.paid()->setChecked(true);
        f.label(QStringLiteral("lblPosizione"))->setText(QStringLiteral("3"));
        f.editor->showPage(3);
        // Starts a new receipt. The issuer and the tax rate survive, while customer data, lines,
        // totals, position and the paid flag are reset, and the days field becomes "0".
        f.editor->clearForNew();
        QCOMPARE(f.text("txtDitta"), QStringLiteral("Hotel Sole"));
        QCOMPARE(f.text("txtTassa"), QStringLiteral("2,00"));
        QCOMPARE(f.text("txtProvCliente"), QString());
        QCOMPARE(f.text("txtDesc25"), QString());
        QCOMPARE(f.text("txtTotale"), QString());
        QCOMPARE(f.text("txtGiorni"), QStringLiteral("0"));
        QCOMPARE(f.text("lblPosizione"), QString());
        QVERIFY(!f.paid()->isChecked());
        // Clearing also returns the editor to page one even though page three was shown before.
        QVERIFY(!f.editor->findChild<QWidget *>(QStringLiteral("grpPage01"))->isHidden());
        // An index of −1 means the issuer province list has no selected entry after clearing.
        QCOMPARE(f.combo(QStringLiteral("txtProvDitta"))->currentIndex(), -1);
    }

    void issuerClearAndTodayButtons()
    {
        f.set(QStringLiteral("txtDitta"), QStringLiteral("Hotel Sole"));
        f.set(QStringLiteral("txtLibero02"), QStringLiteral("REA 123"));
        f.set(QStringLiteral("txtTassa"), QStringLiteral("2,00"));
        // The clear button empties the issuer fields, free field 2 included, leaves the tax rate,
        // and puts focus on the issuer name.
        f.click(QStringLiteral("btnCancDitta"));
        QCOMPARE(f.text("txtDitta"), QString());
        QCOMPARE(f.text("txtLibero02"), QString());
        QCOMPARE(f.text("txtTassa"), QStringLiteral("2,00"));
        QCOMPARE(f.editor->focusWidget(), f.edit(QStringLiteral("txtDitta")));
        // All three date buttons must write the same day in dd/MM/yyyy form with zero padding.
        for (const auto &[button, field] : {std::pair{"impOggi", "txtData"}, {"impArrivo", "txtArrivo"}, {"impPartenza", "txtPartenza"}}) {
            f.click(QString::fromLatin1(button));
            QCOMPARE(f.text(QString::fromLatin1(field)), QStringLiteral("15/06/2024"));
        }
    }

    void pageArrows_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("arrow");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("focus");
        QTest::newRow("imgAvanti_A") << 1 << "imgAvanti_A" << 2 << "txtDesc11";
        QTest::newRow("imgAvanti_B") << 2 << "imgAvanti_B" << 3 << "txtDesc21";
        QTest::newRow("imgIndietro_B") << 2 << "imgIndietro_B" << 1 << "txtDesc01";
        QTest::newRow("imgIndietro_C") << 3 << "imgIndietro_C" << 2 << "txtDesc11";
    }
    void pageArrows()
    {
        QFETCH(int, from);
        QFETCH(QString, arrow);
        QFETCH(int, to);
        QFETCH(QString, focus);
        // Starts from the given page so each arrow is tried only where it is shown.
        f.editor->showPage(from);
        f.click(arrow);
        // Exactly one page group stays visible after the click, the one for the target page.
        for (int page = 1; page <= 3; ++page)
            QCOMPARE(f.editor->findChild<QWidget *>(QStringLiteral("grpPage0%1").arg(page))->isHidden(), page != to);
        // The first description of the target page takes focus, e.g. going back to page one
        // focuses txtDesc01.
        QCOMPARE(f.editor->focusWidget(), f.edit(focus));
    }

    void hintsInTheStatusLine()
    {
        QList<CommandHint> hints = {
            {"cmdNuovo", "Predispone la schermata per l'emissione di una nuova ricevuta."},
            {"cmdSalva", "Salva o aggiorna la ricevuta corrente."},
            {"cmdTrova", "Trova una ricevuta in archivio."},
            {"cmdSospese", "Visualizza il riepilogo delle ricevute non saldate."},
            {"cmdImporta", "Importa dall'archivio dei Clienti i dati anagrafici unitamente ai servizi e alle consumazioni del conto."},
            {"cmdAnteprima", "Visualizza l'anteprima di stampa della ricevuta corrente."},
            {"cmdStampa", "Stampa la ricevuta corrente."},
            {"cmdPDF", "Esporta la ricevuta corrente in formato PDF."},
            {"cmdPrimo", "Visualizza la prima ricevuta in archivio."},
            {"cmdIndietro", "Visualizza la ricevuta precedente in archivio."},
            {"cmdAvanti", "Visualizza la ricevuta successiva in archivio."},
            {"cmdUltimo", "Visualizza l'ultima ricevuta in archivio."},
            {"cmdNumerazione", "Imposta il numero iniziale per la numerazione delle ricevute."},
            {"cmdEsporta", "Esporta le ricevute in archivio in un file di Microsoft Excel."},
            {"cmdRiepMensile", "Visualizza il riepilogo mensile delle ricevute emesse."},
            {"cmdRiepTrimestrale", "Visualizza il riepilogo trimestrale delle ricevute emesse."},
            {"cmdRiepAnnuale", "Visualizza il riepilogo annuale delle ricevute emesse."},
            {"cmdGuida", "Visualizza la guida in linea."},
            {"cmdEsci", "Esci da questa schermata di lavoro."},
            {"btnCancDitta", "Cancella i dati della Ditta emittente."},
            {"btnLogo", "Carica il logo della Ditta emittente."},
            {"btnIvaDitta", "Controlla il numero di partita IVA."},
            {"btnIvaCliente", "Controlla il numero di partita IVA."},
            {"btnCodFiscDitta", "Controlla il codice fiscale."},
            {"btnCodFiscCliente", "Controlla il codice fiscale."},
            {"impOggi", "Inserisci la data corrente."},
            {"impArrivo", "Inserisci la data corrente."},
            {"impPartenza", "Inserisci la data corrente."},
            {"impCliente", "Importa i dati anagrafici dall'archivio dei Clienti."},
            {"imgAvanti_A", "Visualizza i prodotti e servizi successivi."},
            {"imgAvanti_B", "Visualizza i prodotti e servizi successivi."},
            {"imgIndietro_B", "Visualizza i prodotti e servizi precedenti."},
            {"imgIndietro_C", "Visualizza i prodotti e servizi precedenti."},
            {"cmdCalcola", "Calcola gli importi totali."},
        };
        // The 30 per-line import buttons all share one hint. Their names are built by lineName.
        for (int line = 1; line <= 30; ++line)
            hints.append({lineName(u"impMag", line), QStringLiteral("Importa i dati dal tariffario dei prodotti e servizi.")});
        // The full list of object names and hint texts goes to checkHints, together with the name
        // panCliente.
        checkHints(f.editor, hints, QStringLiteral("panCliente"));
    }

    void commandsOpenTheirDialogs_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("token");
        QTest::newRow("cmdTrova") << "cmdTrova" << "TfrmTrovaRicevute" << "ricevute";
        QTest::newRow("cmdSospese") << "cmdSospese" << "TfrmSospese" << "";
        QTest::newRow("cmdImporta") << "cmdImporta" << "TfrmTrovaClienti" << "ric_conto";
        QTest::newRow("impCliente") << "impCliente" << "TfrmTrovaClienti" << "ric_anagrafica";
        QTest::newRow("impMag01") << "impMag01" << "TfrmTrovaServizi" << "ric_01";
        QTest::newRow("impMag17") << "impMag17" << "TfrmTrovaServizi" << "ric_17";
        QTest::newRow("impMag30") << "impMag30" << "TfrmTrovaServizi" << "ric_30";
        QTest::newRow("cmdAnteprima") << "cmdAnteprima" << "TfrmAnteprimaRicevuta" << "";
        QTest::newRow("cmdStampa") << "cmdStampa" << "TfrmStampaRicevuta" << "";
        QTest::newRow("cmdPDF") << "cmdPDF" << "TfrmPDF_Ricevuta" << "";
        QTest::newRow("cmdNumerazione") << "cmdNumerazione" << "TfrmNumerazione" << "ricevute";
        QTest::newRow("cmdEsporta") << "cmdEsporta" << "TfrmExpRicevute" << "";
        QTest::newRow("cmdRiepMensile") << "cmdRiepMensile" << "TfrmRiepMensile" << "";
        QTest::newRow("cmdRiepTrimestrale") << "cmdRiepTrimestrale" << "TfrmRiepTrimestrale" << "";
        QTest::newRow("cmdRiepAnnuale") << "cmdRiepAnnuale" << "TfrmRiepAnnuale" << "";
        QTest::newRow("cmdGuida") << "cmdGuida" << "TfrmGuida" << "";
        QTest::newRow("btnLogo") << "btnLogo" << "TfrmLogo" << "";
        QTest::newRow("btnIvaDitta") << "btnIvaDitta" << "TfrmPartitaIva" << "";
        QTest::newRow("btnCodFiscCliente") << "btnCodFiscCliente" << "TfrmCodFisc" << "";
    }
    void commandsOpenTheirDialogs()
    {
        QFETCH(QString, command);
        QFETCH(QString, dialog);
        QFETCH(QString, token);
        QString memory = QStringLiteral("<none>");
        QString title;
        f.modal->onDialog([&](QDialog *d) {
            if (auto *l = d->findChild<QLabel *>(QStringLiteral("lblMemory")))
                memory = l->text();
            if (auto *l = d->findChild<QLabel *>(QStringLiteral("lblTitolo")))
                title = l->text();
            // Every opened dialog must be parented to the editor.
            QCOMPARE(d->parentWidget(), f.editor);
        });
        f.click(command);
        const auto dialogs = f.modal->ofKind(QStringLiteral("dialog"));
        // Each click must open exactly one dialog. Its recorded detail is compared with the
        // expected screen name.
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.at(0).detail, dialog);
        QCOMPARE(memory, token);
        if (command == u"cmdNumerazione")
            QCOMPARE(dialogs.at(0).text, QStringLiteral("Impostazione inizio numerazione ricevute"));
        if (command == u"cmdGuida")
            QCOMPARE(title, QStringLiteral("Applicazione Emissione ricevute."));
    }

    void summariesReceiveTheYear_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("monthly") << "cmdRiepMensile" << "TfrmRiepMensile";
        QTest::newRow("quarterly") << "cmdRiepTrimestrale" << "TfrmRiepTrimestrale";
    }
    void summariesReceiveTheYear()
    {
        QFETCH(QString, command);
        QFETCH(QString, dialog);
        // A run whose summary screen is a stand-in with its year label.
        f.startRun(programScreens().set(dialog, [dialog](QWidget *parent) {
            auto *screen = new PlaceholderDialog(dialog, parent);
            (new QLabel(screen))->setObjectName(QStringLiteral("lblAnno"));
            return screen;
        }));
        // The new run must have its year opened again, as init does for the first run.
        f.openYear(QStringLiteral("2024"));
        // The spaces around the year test that the dialog receives the trimmed text "2024".
        f.label(QStringLiteral("lblAnno"))->setText(QStringLiteral(" 2024 "));
        QString year;
        f.modal->onDialog([&](QDialog *d) { year = d->findChild<QLabel *>(QStringLiteral("lblAnno"))->text(); });
        f.click(command);
        QCOMPARE(year, QStringLiteral("2024"));
    }

    void checksReceiveTheTrimmedText_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("issuer VAT") << "btnIvaDitta" << "txtIvaDitta" << " 01234567890 " << "TfrmPartitaIva";
        QTest::newRow("customer VAT") << "btnIvaCliente" << "txtIvaCliente" << "12345678901" << "TfrmPartitaIva";
        // A tax code made only of digits is handled like a VAT number and opens the VAT check
        // screen, not the tax-code one.
        QTest::newRow("issuer tax code of digits") << "btnCodFiscDitta" << "txtCodFiscDitta" << "01234567890" << "TfrmPartitaIva";
        QTest::newRow("customer tax code") << "btnCodFiscCliente" << "txtCodFiscCliente" << "RSSMRA80A01H501U" << "TfrmCodFisc";
        QTest::newRow("empty tax code") << "btnCodFiscCliente" << "txtCodFiscCliente" << "" << "TfrmCodFisc";
    }
    void checksReceiveTheTrimmedText()
    {
        QFETCH(QString, button);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, dialog);
        f.set(field, text);
        QString received = QStringLiteral("<none>");
        f.modal->onDialog([&](QDialog *d) {
            // Which edit to read depends on the screen: txtCodFisc for the tax-code screen,
            // txtPartitaIva for the VAT screen.
            if (auto *e = d->findChild<QLineEdit *>(dialog == u"TfrmCodFisc" ? QStringLiteral("txtCodFisc") : QStringLiteral("txtPartitaIva")))
                received = e->text();
        });
        f.click(button);
        // The last recorded dialog is the one opened by this click.
        QCOMPARE(f.modal->ofKind(QStringLiteral("dialog")).constLast().detail, dialog);
        QCOMPARE(received, text.trimmed());
    }
};

// Builds the test executable's main function around this class.
QTEST_MAIN(TestRicevuteControls)
#include "tst_ricevutecontrols.moc"
