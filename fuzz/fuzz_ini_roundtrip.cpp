// Writing one key into an arbitrary preferences file, then reading it back.
// The write succeeds, the key reads back as written (trimmed, on one line, in
// the file's encoding), every other line of the file stays byte for byte, and
// so every other key keeps its value.

#include "fuzzsupport.h"

#include "storage/ansicodec.h"
#include "storage/inifile.h"
#include "text/texthelpers.h"

#include <QList>

#include <fuzzer/FuzzedDataProvider.h>

namespace {

const QByteArray kBom("\xEF\xBB\xBF");

// How the file's text is read: UTF-8 with a byte-order mark or when it is
// valid UTF-8 holding more than ASCII; the ANSI code page otherwise.
bool readsAsUtf8(const QByteArray &bytes)
{
    if (bytes.startsWith(kBom))
        return true;
    bool ascii = true;
    for (char c : bytes)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    return !ascii && QByteArrayView(bytes).isValidUtf8();
}

QList<QByteArray> linesOf(QByteArray bytes)
{
    if (bytes.startsWith(kBom))
        bytes.remove(0, kBom.size());
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        end = end < 0 ? bytes.size() : end + 1;
        lines.append(bytes.mid(start, end - start));
        start = end;
    }
    return lines;
}

// A name the program could use: one line, no "=" in a key or "]" in a
// section, a key that does not read as a comment or a section, and
// characters the file's encoding holds.
bool usableName(const QString &name, bool isKey, bool utf8)
{
    const QString t = Text::trim(name);
    if (t.isEmpty() || t.contains(QLatin1Char('\n')) || t.contains(QLatin1Char('\r')))
        return false;
    if (isKey && (t.contains(QLatin1Char('=')) || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('['))))
        return false;
    if (!isKey && t.contains(QLatin1Char(']')))
        return false;
    if (utf8)
        return QString::fromUtf8(t.toUtf8()) == t;
    return AnsiCodec::decode(AnsiCodec::encode(t)) == t;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const unsigned way = input.ConsumeIntegral<uint8_t>();
    const QString section = FuzzSupport::textOf(QByteArray::fromStdString(input.ConsumeRandomLengthString(40)), way);
    const QString key = FuzzSupport::textOf(QByteArray::fromStdString(input.ConsumeRandomLengthString(40)), way >> 2);
    const QString value = FuzzSupport::textOf(QByteArray::fromStdString(input.ConsumeRandomLengthString(80)), way >> 4);
    const QByteArray old = QByteArray::fromStdString(input.ConsumeRemainingBytesAsString());

    const QString path = FuzzSupport::scratchFile(QStringLiteral("Ostelio.ini"));
    FuzzSupport::writeFile(path, old);

    // A key of each of the receipts' sections, read before the write.
    const QList<std::pair<QString, QString>> watched = {
        {QStringLiteral("Ditta Emittente"), QStringLiteral("Nome")},
        {QStringLiteral("Numerazione Ricevute"), QStringLiteral("Inizio")},
    };
    QList<QString> before;
    for (const auto &[s, k] : watched)
        before.append(IniFile::readString(path, s, k, QStringLiteral("\x01missing")));

    QString error;
    FUZZ_REQUIRE(IniFile::writeString(path, section, key, value, &error), error);
    const QByteArray written = FuzzSupport::readFile(path);

    // Names with a line break, a "=" in a key, characters the file cannot
    // hold and the like are no names the program uses: such a write must
    // only end normally.
    const bool utf8 = readsAsUtf8(old);
    if (!usableName(section, false, utf8) || !usableName(key, true, utf8))
        return 0;

    // Every other line stays as it was: the lines before and after the one
    // place written differ from the old file by at most the rewritten line,
    // the line given its missing line break, and a new section line.
    FUZZ_REQUIRE(written.startsWith(kBom) == old.startsWith(kBom), QStringLiteral("byte-order mark kept"));
    const QList<QByteArray> oldLines = linesOf(old);
    const QList<QByteArray> newLines = linesOf(written);
    qsizetype head = 0;
    while (head < oldLines.size() && head < newLines.size() && oldLines.at(head) == newLines.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < oldLines.size() - head && tail < newLines.size() - head
           && oldLines.at(oldLines.size() - 1 - tail) == newLines.at(newLines.size() - 1 - tail))
        ++tail;
    FUZZ_REQUIRE(oldLines.size() - head - tail <= 1 && newLines.size() - head - tail <= 3,
                 QString::fromLatin1(old.toPercentEncoding()) + QStringLiteral(" -> ")
                     + QString::fromLatin1(written.toPercentEncoding()));

    // An ANSI file whose bytes happen to form UTF-8 after the write reads in
    // the other encoding: the one case where a text cannot be told apart.
    if (readsAsUtf8(written) != utf8)
        return 0;

    // A value is written on one line, without control characters: a CR LF
    // pair becomes one blank, every other control character a blank.
    QString line = value;
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line = Text::blankControls(line);
    const QString expected = Text::trim(utf8 ? QString::fromUtf8(line.toUtf8()) : AnsiCodec::decode(AnsiCodec::encode(line)));
    const QString readBack = IniFile::readString(path, section, key);
    FUZZ_REQUIRE(readBack == expected, QStringLiteral("[%1] %2 = \"%3\", read \"%4\"").arg(section, key, expected, readBack));

    for (qsizetype i = 0; i < watched.size(); ++i) {
        const auto &[s, k] = watched.at(i);
        if (Text::trim(s).compare(Text::trim(section), Qt::CaseInsensitive) == 0
            && Text::trim(k).compare(Text::trim(key), Qt::CaseInsensitive) == 0)
            continue;
        FUZZ_REQUIRE(IniFile::readString(path, s, k, QStringLiteral("\x01missing")) == before.at(i),
                     QStringLiteral("[%1] %2 kept").arg(s, k));
    }
    return 0;
}
