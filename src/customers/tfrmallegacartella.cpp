/*
 * Mirrors the attachment slots of the card that opened the dialog and writes them back. On its
 * first show, takeFromCaller copies the caller's hidden file and description labels into the three
 * slots. browse lets the user pick a file, and refusal rejects any path the register could not
 * store unchanged. apply writes every slot back and closes, while Annulla only closes. The caller
 * is found again through CardLinks::attachmentOwner(callerToken()) on every read and write, and
 * with no caller nothing is read or written.
 */
#include "customers/tfrmallegacartella.h"

#include "access/openurl.h"
#include "base/controls.h"
#include "base/modal.h"
#include "base/picture.h"
#include "base/theme.h"
#include "customers/cardlinks.h"
#include "storage/customerlayout.h"
#include "storage/ansicodec.h"
#include "storage/fieldcodec.h"
#include "storage/recordlayout.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// The ordinal of a slot as the labels write it: "1°".
QString ordinal(int slot)
{
    return QString::number(slot) + QStringLiteral("°");
}

// Null when there is no caller or it has no label of that name; the readers and writers then skip
// that half of the slot.
QLabel *callerLabel(QWidget *caller, QStringView prefix, int slot)
{
    return caller ? caller->findChild<QLabel *>(lineName(prefix, slot)) : nullptr;
}

// Why the register could not keep a chosen path as it is, or nothing when
// it can: a path is stored in the code page of the archives, trimmed and cut
// to the field's capacity, and a path changed by that names another file.
QString refusal(const QString &path, int capacity)
{
    // Collects every character the code page has no byte for, each once, in the order it first
    // appears in the path.
    QString foreign;
    AnsiCodec::forEachCodePoint(path, [&foreign](char32_t c) {
        const QString shown = QString::fromUcs4(&c, 1);
        if (AnsiCodec::byteFor(c) < 0 && !foreign.contains(shown))
            foreign += shown;
    });
    // Unencodable characters, or blanks that trimming would remove, are reported first. The
    // message names the characters, or the blanks when every character can be encoded.
    if (!foreign.isEmpty() || FieldCodec::trimmed(path).size() != path.size()) {
        const QString which = foreign.isEmpty() ? QStringLiteral("spazi all'inizio o alla fine")
                                                : QStringLiteral("\"%1\"").arg(foreign);
        return QStringLiteral("Attenzione: il percorso del file scelto contiene caratteri che l'archivio non può "
                              "conservare (%1): il file non potrebbe più essere aperto dalla scheda.\n\n"
                              "Rinominare il file o la cartella che lo contiene, quindi sceglierlo di nuovo.")
            .arg(which);
    }
    // Length is counted in encoded bytes, and only once every character has a byte. With a
    // capacity of 100, a 101-byte path is refused.
    if (AnsiCodec::encode(path).size() > capacity)
        return QStringLiteral("Attenzione: il percorso del file scelto supera i %1 caratteri che l'archivio può "
                              "conservare: il file non potrebbe più essere aperto dalla scheda.\n\n"
                              "Spostare il file in una cartella con un percorso più breve, quindi sceglierlo di nuovo.")
            .arg(capacity);
    // Empty means the path can be kept as chosen.
    return QString();
}

} // namespace

TfrmAllegaCartella::TfrmAllegaCartella(QWidget *parent)
    : DialogScreen(QStringLiteral("TfrmAllegaCartella"), parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 14);
    for (const QString &text :
         {QStringLiteral("Selezionare i file da allegare alla scheda corrente servendosi del pulsante Sfoglia."),
          QStringLiteral("Quindi fare clic su Applica e chiudi e poi sul pulsante Salva per salvare le modifiche."),
          QStringLiteral("Per aprire un file è sufficiente premere il pulsante Apri.")}) {
        layout->addWidget(new QLabel(text, this));
    }
    layout->addSpacing(6);

    // The File01 capacity bounds both the path and the description of every slot; browse later
    // reads it back through maxLength as refusal's limit.
    const int capacity = CustomerLayout::layout().field(CustomerLayout::File01).capacity;
    auto *grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    for (int i = 0; i < SlotCount; ++i) {
        const int slot = i + 1;
        Slot &s = m_slots[static_cast<size_t>(i)];
        // Each slot takes three grid rows: path, description, and a spacer row that the last slot
        // does not get.
        const int row = i * 3;

        grid->addWidget(new QLabel(QStringLiteral("Percorso %1 file allegato:").arg(ordinal(slot)), this), row, 0);
        s.path = new QLineEdit(this);
        s.path->setObjectName(lineName(u"txtFile", slot));
        // Read-only, so a path only changes through Sfoglia, the clear icon or the caller's label.
        s.path->setReadOnly(true);
        s.path->setMaxLength(capacity);
        grid->addWidget(s.path, row, 1);
        auto *clear = new Picture(lineName(u"imgCancella", slot),
                                  Pictures::badge(QStringLiteral("×"), Theme::exit, 20), true, this);
        clear->setToolTip(QStringLiteral("Elimina il percorso del file allegato."));
        grid->addWidget(clear, row, 2);
        auto *sfoglia = new QPushButton(QStringLiteral("Sfoglia..."), this);
        sfoglia->setObjectName(lineName(u"btnSfoglia", slot));
        grid->addWidget(sfoglia, row, 3);
        s.open = new QPushButton(QStringLiteral("Apri"), this);
        s.open->setObjectName(lineName(u"btnApri", slot));
        s.open->setEnabled(false);
        grid->addWidget(s.open, row, 4);

        grid->addWidget(new QLabel(QStringLiteral("Descrizione %1 file allegato:").arg(ordinal(slot)), this), row + 1,
                        0);
        s.description = new QLineEdit(this);
        s.description->setObjectName(lineName(u"txtDesc", slot));
        s.description->setMaxLength(capacity);
        grid->addWidget(s.description, row + 1, 1, 1, 4);
        if (i + 1 < SlotCount)
            grid->setRowMinimumHeight(row + 2, 14);

        // The slot is captured by value and is 1-based; the slot methods subtract 1 to index
        // m_slots.
        connect(sfoglia, &QPushButton::clicked, this, [this, slot] { browse(slot); });
        connect(clear, &Picture::clicked, this, [this, slot] { clearPath(slot); });
        connect(s.open, &QPushButton::clicked, this, [this, slot] { openFile(slot); });
        // Apri only while there is a path to open.
        QPushButton *open = s.open;
        // textChanged also fires for setText in takeFromCaller and for clear, so Apri follows
        // every change to the path, whatever its source.
        connect(s.path, &QLineEdit::textChanged, this,
                [open](const QString &text) { open->setEnabled(!text.trimmed().isEmpty()); });
    }
    layout->addLayout(grid);
    layout->addStretch();

    QPushButton *applica = Controls::button(this, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"));
    QPushButton *annulla = Controls::button(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    layout->addLayout(Controls::buttonRow({applica, annulla}));
    // Enter in a description presses no button: only a focused button takes it.
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setAutoDefault(false);
    connect(applica, &QPushButton::clicked, this, &TfrmAllegaCartella::apply);
    connect(annulla, &QPushButton::clicked, this, &QWidget::close);

    fixAndCentre(900, 400);
}

void TfrmAllegaCartella::showEvent(QShowEvent *event)
{
    DialogScreen::showEvent(event);
    // showEvent runs on every show, and the flag limits the copy from the caller to the first one.
    // A later show would otherwise overwrite edits that have not been applied.
    if (!m_taken) {
        m_taken = true;
        takeFromCaller();
        // Focus goes to a description because the path fields are read-only.
        m_slots[0].description->setFocus();
    }
}

void TfrmAllegaCartella::takeFromCaller()
{
    QWidget *caller = CardLinks::attachmentOwner(callerToken());
    for (int slot = 1; slot <= SlotCount; ++slot) {
        Slot &s = m_slots[static_cast<size_t>(slot - 1)];
        if (QLabel *file = callerLabel(caller, u"lblFile", slot))
            s.path->setText(file->text().trimmed());
        if (QLabel *desc = callerLabel(caller, u"lblDesc", slot))
            s.description->setText(desc->text().trimmed());
    }
}

void TfrmAllegaCartella::browse(int slot)
{
    Slot &s = m_slots[static_cast<size_t>(slot - 1)];
    // The dialog starts in the folder of the file already chosen, if any.
    const QString current = s.path->text().trimmed();
    // Starts in the home folder when the slot is empty, otherwise in the folder holding the
    // current file.
    const QString folder = current.isEmpty() ? QDir::homePath() : QFileInfo(current).absolutePath();
    // "*" lists every file, also those whose names have no extension.
    const QString chosen = Modal::instance().openFileName(this, QStringLiteral("Selezionare il file da allegare:"),
                                                          QStringLiteral("Tutti i file (*)"), QString(), folder);
    // A cancelled dialog returns an empty name and leaves the slot untouched.
    if (chosen.isEmpty())
        return;
    // A path the card cannot keep whole is refused, the slot left as it was.
    const QString path = QDir::toNativeSeparators(chosen);
    const QString refused = refusal(path, s.path->maxLength());
    if (!refused.isEmpty()) {
        Modal::warning(this, refused);
        return;
    }
    s.path->setText(path);
}

void TfrmAllegaCartella::clearPath(int slot)
{
    // Clearing fires textChanged, which disables Apri.
    m_slots[static_cast<size_t>(slot - 1)].path->clear();
}

void TfrmAllegaCartella::openFile(int slot)
{
    const QString path = m_slots[static_cast<size_t>(slot - 1)].path->text().trimmed();
    // An empty path does nothing.
    if (!path.isEmpty())
        TMisc::openFile(path);
}

void TfrmAllegaCartella::apply()
{
    QWidget *caller = CardLinks::attachmentOwner(callerToken());
    // Empty slots are written too, so a cleared path also empties the caller's label.
    for (int slot = 1; slot <= SlotCount; ++slot) {
        const Slot &s = m_slots[static_cast<size_t>(slot - 1)];
        if (QLabel *file = callerLabel(caller, u"lblFile", slot))
            file->setText(s.path->text().trimmed());
        if (QLabel *desc = callerLabel(caller, u"lblDesc", slot))
            desc->setText(s.description->text().trimmed());
    }
    // The caller keeps the values only in its labels until the user saves the card.
    close();
}
