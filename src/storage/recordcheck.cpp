/*
 * Inspects a record file for a partial record at its end and for fields whose length byte exceeds
 * their capacity, and writes the warning that describes such a Report. inspect reads the file once
 * through RecordScanner, opened without creating a missing file, so the scanner's StorageError
 * passes through. warning only formats a report already made.
 */
#include "storage/recordcheck.h"

#include "storage/recordscanner.h"

#include <QDir>
#include <QFileInfo>

namespace RecordCheck {

Report inspect(const QString &path, const RecordLayout &layout)
{
    Report report;
    RecordScanner scan(layout);
    scan.open(path, false);
    report.records = scan.count();
    // The size is taken after the scanner fixed its count. Bytes added since then, even a whole
    // record, therefore show up as partial bytes. A file that shrank would give a negative value,
    // which is cleared below.
    report.partialBytes = QFileInfo(path).size() - report.records * layout.recordSize();
    if (report.partialBytes < 0)
        report.partialBytes = 0; // the file shrank while it was read
    while (scan.next()) {
        for (int i = 0; i < layout.fieldCount(); ++i) {
            const Field &field = layout.field(i);
            // Only the length byte is tested, read unsigned so values up to 255 compare correctly.
            // The position is stored 1-based from the scanner's 0-based index.
            const int length = static_cast<unsigned char>(scan.data()[field.offset]);
            if (length > field.capacity)
                report.overlong.append({scan.index() + 1, i, length});
        }
    }
    return report;
}

QString warning(const QString &path, const Report &report, const RecordLayout &layout)
{
    const QString native = QDir::toNativeSeparators(path);
    QString text = QStringLiteral("Attenzione: l'archivio \"%1\" è danneggiato.\n\n").arg(native);
    if (report.partialBytes != 0) {
        text += QStringLiteral("- Termina con una scheda incompleta (%1 byte dopo la scheda %2): non viene letta, e "
                               "la prossima scheda inserita in archivio prenderà il suo posto.\n")
                    .arg(report.partialBytes)
                    .arg(report.records);
    }
    if (!report.overlong.isEmpty()) {
        // Only the first overlong field is named; when there are more, their count is given too.
        const Overlong &first = report.overlong.constFirst();
        const QString where = QStringLiteral("scheda in posizione %1, campo %2")
                                  .arg(first.position)
                                  .arg(layout.field(first.field).name);
        if (report.overlong.size() == 1)
            text += QStringLiteral("- Un campo indica una lunghezza oltre la sua capienza (%1)").arg(where);
        else
            text += QStringLiteral("- %1 campi indicano una lunghezza oltre la loro capienza (il primo: %2)")
                        .arg(report.overlong.size())
                        .arg(where);
        text += QStringLiteral(": se ne legge solo la parte che vi rientra.\n");
    }
    text += QStringLiteral("\nIl programma continua a lavorare con le schede leggibili. Si consiglia di conservare "
                           "una copia dell'archivio così com'è. Il comando\n\nostelio-tool check \"%1\"\n\n"
                           "indica ogni punto danneggiato.")
                .arg(native);
    return text;
}

} // namespace RecordCheck
