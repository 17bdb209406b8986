// The preferences files read from arbitrary bytes: the Settings file as the
// receipts read it, the Password file as the login reads it, and a key
// named by the input. Reading never fails; a value is one trimmed line.

#include "fuzzsupport.h"

#include "access/passwordfile.h"
#include "storage/inifile.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

void checkValue(const QString &value)
{
    FUZZ_REQUIRE(!value.contains(QLatin1Char('\n')), value);
    FUZZ_REQUIRE(value.isEmpty() || (value.front().unicode() > 32 && value.back().unicode() > 32), value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const unsigned way = input.ConsumeIntegral<uint8_t>();
    const QString section = FuzzSupport::textOf(QByteArray::fromStdString(input.ConsumeRandomLengthString(40)), way);
    const QString key = FuzzSupport::textOf(QByteArray::fromStdString(input.ConsumeRandomLengthString(40)), way >> 2);
    const std::string rest = input.ConsumeRemainingBytesAsString();
    const QByteArray file = QByteArray::fromStdString(rest);

    const QString path = FuzzSupport::scratchFile(QStringLiteral("Ostelio.ini"));
    FuzzSupport::writeFile(path, file);

    const QString missing = QStringLiteral("\x01missing");
    const QString value = IniFile::readString(path, section, key, missing);
    if (value != missing)
        checkValue(value);
    FUZZ_REQUIRE(IniFile::readString(path, section, key, missing) == value, QStringLiteral("a second read agrees"));

    checkValue(IniFile::readString(path, QStringLiteral("Ditta Emittente"), QStringLiteral("Nome")));
    checkValue(IniFile::readString(path, QStringLiteral("Numerazione Ricevute"), QStringLiteral("Inizio")));

    // The same bytes as the Password file: the login deciphers whatever is stored.
    const auto stored = PasswordFile::readStored(path);
    const PasswordFile::LoginResult login = PasswordFile::checkLogin(path, PasswordFile::initialPassword());
    FUZZ_REQUIRE(stored.has_value() == (login != PasswordFile::LoginResult::ReadError), QStringLiteral("login"));
    return 0;
}
