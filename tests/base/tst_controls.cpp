/*
 * Tests the shared control builders on a window holding three fields from a small record layout
 * and one field outside it, each wrapped in a frame. init builds and shows the window and waits
 * until it is active, because focus moves and key clicks need an active window. cleanup deletes
 * it, so each test starts from a fresh window. The tests check that lengths and alignment come
 * from the layout, that a field's frame shows only while the field has the focus, and that chain
 * makes Return, Enter and Tab follow one order, whether it is given widgets or names.
 */
#include "base/controls.h"

#include "storage/recordlayout.h"
#include "text/fieldbehaviour.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <stdexcept>

// The shared control builders and the keyboard order of a screen's fields,
// on a small window of real fields.
class TstControls : public QObject
{
    Q_OBJECT

    QWidget *m_window = nullptr;
    // The three chained fields in keyboard order; the field outside the layout is left out of this
    // list.
    QList<QWidget *> m_fields;

    QWidget *focused() const { return QApplication::focusWidget(); }

    static const RecordLayout &layout()
    {
        // A function-local static, built on the first call and shared by every test. The widths 40
        // and 60 are the maxLength values fieldsTakeTheirLimitsFromTheLayout expects for txtNome
        // and txtNota.
        static const RecordLayout l(QStringLiteral("prova"),
                                    {{QStringLiteral("Nome"), 40, QStringLiteral("txtNome")},
                                     {QStringLiteral("Prov"), 2, QStringLiteral("txtProv")},
                                     {QStringLiteral("Nota"), 60, QStringLiteral("txtNota")}});
        return l;
    }

private slots:
    void init()
    {
        m_window = new QWidget;
        auto *column = new QVBoxLayout(m_window);
        QLineEdit *nome = Controls::fieldEdit(m_window, layout(), QStringLiteral("txtNome"));
        // The province list is built apart from the layout, with its own length of 2.
        QComboBox *prov = Controls::codeList(m_window, QStringLiteral("txtProv"), {QStringLiteral("AG"), QStringLiteral("RM")}, 2);
        QLineEdit *nota = Controls::fieldEdit(m_window, layout(), QStringLiteral("txtNota"), Qt::AlignRight);
        auto *outside = Controls::edit(m_window, QStringLiteral("txtFuori"), 10);
        m_fields = {nome, prov, nota};
        // Every field, the outside one included, goes into the column wrapped by framed; the
        // highlight test finds these frames by name (effNome, effNota).
        for (QWidget *field : {static_cast<QWidget *>(nome), static_cast<QWidget *>(prov), static_cast<QWidget *>(nota), static_cast<QWidget *>(outside)})
            column->addWidget(Controls::framed(field, m_window));
        m_window->show();
        // Without an active window, setFocus and keyClick would not reach the fields, so init
        // stops here if activation never comes.
        QVERIFY(QTest::qWaitForWindowActive(m_window));
    }
    void cleanup() { delete m_window; }

    void fieldsTakeTheirLimitsFromTheLayout()
    {
        auto *nome = m_window->findChild<QLineEdit *>(QStringLiteral("txtNome"));
        auto *nota = m_window->findChild<QLineEdit *>(QStringLiteral("txtNota"));
        QCOMPARE(nome->maxLength(), 40);
        QCOMPARE(nota->maxLength(), 60);
        QVERIFY(nota->alignment() & Qt::AlignRight);
        auto *prov = m_window->findChild<QComboBox *>(QStringLiteral("txtProv"));
        QVERIFY(prov->isEditable());
        // -1: the editable list starts with no code chosen.
        QCOMPARE(prov->currentIndex(), -1);
        QCOMPARE(prov->lineEdit()->maxLength(), 2);
        // A name the layout does not hold makes fieldEdit throw std::logic_error instead of
        // building a field.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, Controls::fieldEdit(m_window, layout(), QStringLiteral("txtNessuno")));
    }

    // The frame of a field is named after it and shows only while it has
    // the focus.
    void highlightFrameFollowsTheFocus()
    {
        auto *frameNome = m_window->findChild<QFrame *>(QStringLiteral("effNome"));
        auto *frameNota = m_window->findChild<QFrame *>(QStringLiteral("effNota"));
        QVERIFY(frameNome && frameNota);
        m_fields.at(0)->setFocus();
        // The focus change arrives through events, so QTRY_ retries until the frame shows or the
        // wait times out.
        QTRY_VERIFY(frameNome->isVisible());
        QVERIFY(!frameNota->isVisible());
        m_fields.at(2)->setFocus();
        QTRY_VERIFY(frameNota->isVisible());
        QVERIFY(!frameNome->isVisible());
    }

    void enterAndTabFollowOneOrder_data()
    {
        QTest::addColumn<bool>("wrap");
        QTest::newRow("last goes back to the first") << true;
        QTest::newRow("last stays") << false;
    }
    void enterAndTabFollowOneOrder()
    {
        QFETCH(bool, wrap);
        // Set before any key: ToFirst sends Return on the last field back to the first; Stay keeps
        // the focus there.
        Controls::chain(m_fields, wrap ? Controls::Wrap::ToFirst : Controls::Wrap::Stay);

        m_fields.first()->setFocus();
        QTRY_COMPARE(focused(), m_fields.at(0));
        QTest::keyClick(focused(), Qt::Key_Return);
        // The drop-down may pass its focus to its own line through a focus proxy, so the proxy is
        // expected when one is set.
        QCOMPARE(focused(), m_fields.at(1)->focusProxy() ? m_fields.at(1)->focusProxy() : m_fields.at(1));
        QTest::keyClick(focused(), Qt::Key_Enter); // the keypad's Enter too
        QCOMPARE(focused(), m_fields.at(2));
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(focused(), wrap ? m_fields.at(0) : m_fields.at(2));

        // Tab visits the same fields in the same order.
        QCOMPARE(m_fields.at(0)->nextInFocusChain(), m_fields.at(1));
        QWidget *afterProv = m_fields.at(1)->nextInFocusChain();
        // The editable list's own line edit follows it in the Tab chain; those children are
        // skipped to reach the next chained field.
        while (afterProv && afterProv->parentWidget() == m_fields.at(1)) // the drop-down's own line
            afterProv = afterProv->nextInFocusChain();
        QCOMPARE(afterProv, m_fields.at(2));
    }

    void chainByNameReportsWhatIsMissing()
    {
        // Names not found are returned rather than thrown; txtCognome is missing, so Return on
        // txtNome goes straight to txtNota, as the steps below show.
        const QStringList missing = Controls::chain(m_window, {QStringLiteral("txtNome"), QStringLiteral("txtCognome"),
                                                               QStringLiteral("txtNota")},
                                                    Controls::Wrap::Stay);
        QCOMPARE(missing, QStringList{QStringLiteral("txtCognome")});
        m_fields.first()->setFocus();
        QTRY_COMPARE(focused(), m_fields.at(0));
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(focused(), m_fields.at(2));
    }
};

QTEST_MAIN(TstControls)
#include "tst_controls.moc"
