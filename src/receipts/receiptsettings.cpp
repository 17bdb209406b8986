/*
 * Reads and writes the receipt settings kept in an INI file in the program folder: the issuer's
 * details in one section and the receipt numbering in another. The issuer entries pair each INI
 * key with the name of the screen field that shows it, and reading and writing both go through
 * that one list. proposedNumber adds a count to the starting number, and appends the year when the
 * year option is set.
 */
#include "receipts/receiptsettings.h"

#include "base/programfolder.h"
#include "storage/inifile.h"
#include "text/texthelpers.h"

#include <limits>

namespace {

// These are section and key names as stored in the INI file; renaming one leaves the values
// already saved under the old name unread.
const QString kIssuer = QStringLiteral("Ditta Emittente");
const QString kNumbering = QStringLiteral("Numerazione Ricevute");
const QString kStart = QStringLiteral("Inizio");
const QString kYear = QStringLiteral("Indicazione Anno Solare");

} // namespace

namespace ReceiptSettings {

QString fileName()
{
    return QStringLiteral("Ostelio.ini");
}

QString path()
{
    return ProgramFolder::file(fileName());
}

// This order is the order of reading and writing. writeIssuer stops at the first key that fails,
// so the keys before it are already written.
const QList<IssuerEntry> &issuerEntries()
{
    static const QList<IssuerEntry> entries = {
        {QStringLiteral("Nome"), QStringLiteral("txtDitta")},
        {QStringLiteral("Indirizzo"), QStringLiteral("txtViaDitta")},
        {QStringLiteral("CAP"), QStringLiteral("txtCapDitta")},
        {QStringLiteral("Comune"), QStringLiteral("txtCittaDitta")},
        {QStringLiteral("Provincia"), QStringLiteral("txtProvDitta")},
        {QStringLiteral("Partita IVA"), QStringLiteral("txtIvaDitta")},
        {QStringLiteral("Codice Fiscale"), QStringLiteral("txtCodFiscDitta")},
        {QStringLiteral("Campo Libero 1"), QStringLiteral("txtLibero01")},
        {QStringLiteral("Campo Libero 2"), QStringLiteral("txtLibero02")},
        {QStringLiteral("Tassa"), QStringLiteral("txtTassa")},
    };
    return entries;
}

QHash<QString, QString> readIssuer()
{
    QHash<QString, QString> values;
    const QString file = path();
    for (const IssuerEntry &e : issuerEntries())
        values.insert(e.control, IniFile::readString(file, kIssuer, e.key));
    return values;
}

bool writeIssuer(const QHash<QString, QString> &values, QString *error)
{
    const QString file = path();
    for (const IssuerEntry &e : issuerEntries()) {
        // Each value is trimmed before it is written. A control missing from values is written as
        // an empty string.
        if (!IniFile::writeString(file, kIssuer, e.key, Text::trim(values.value(e.control)), error))
            return false;
    }
    return true;
}

QString startNumber()
{
    return Text::trim(IniFile::readString(path(), kNumbering, kStart));
}

bool yearInNumber()
{
    // Only a text that readYesNo reads as yes turns the year on; any other text counts as no.
    return Text::readYesNo(IniFile::readString(path(), kNumbering, kYear)) == true;
}

bool writeNumbering(const QString &start, bool withYear, QString *error)
{
    const QString file = path();
    // && skips the year write when the start write fails, so error holds the first failure.
    return IniFile::writeString(file, kNumbering, kStart, Text::trim(start), error)
        && IniFile::writeString(file, kNumbering, kYear, Text::yesNo(withYear), error);
}

// An empty start counts as "1". For example, start "" with count 4 gives "5", and with the year
// option set gives "5/" followed by year. A start of "-3" with count 5 gives "2".
std::optional<QString> proposedNumber(const QString &start, const QString &yearOption, qint64 count,
                                      const QString &year)
{
    QString s = Text::trim(start);
    if (s.isEmpty())
        s = QStringLiteral("1");
    // A whole number: an optional sign and digits, small enough to count on.
    QStringView digits(s);
    if (digits.startsWith(u'-') || digits.startsWith(u'+'))
        digits = digits.mid(1);
    // At most nine digits keeps the start below 10^9, far from the qint64 limit before count is
    // added. "+12" passes, while "12a", "+" or "" after the sign return nothing.
    if (digits.isEmpty() || digits.size() > 9 || !Text::allDigits(digits))
        return std::nullopt;
    const qint64 number = s.toLongLong() + count;
    QString text = QString::number(number);
    if (Text::readYesNo(yearOption) == true)
        text += QLatin1Char('/') + year;
    return text;
}

} // namespace ReceiptSettings
