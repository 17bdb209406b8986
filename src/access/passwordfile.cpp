/*
 * Reads, checks and rewrites the enciphered access password kept under one INI section and key.
 * readStored() deciphers and trims, store() normalises and enciphers before writing, and
 * checkLogin() and change() compare normalised typed text against the stored value. Because every
 * comparison goes through normalise(), the typed form and the stored form meet in the same
 * upper-cased, trimmed shape.
 */
#include "access/passwordfile.h"

#include "access/crypt.h"
#include "base/programfolder.h"
#include "storage/inifile.h"
#include "text/texthelpers.h"

#include <QFileInfo>

namespace PasswordFile {

namespace {

const QString kSection = QStringLiteral("Accesso");
const QString kKey = QStringLiteral("Valore");

} // namespace

QString fileName()
{
    return QStringLiteral("unins000.dll");
}

QString path()
{
    return ProgramFolder::file(fileName());
}

QString initialPassword()
{
    return QStringLiteral("bergamottolino");
}

QString normalise(const QString &typed)
{
    return Text::trim(Text::upperAZ(typed));
}

bool isStorable(const QString &normalised)
{
    // size() counts UTF-16 code units, so 255 units is the limit; any unit above 0xFF, including
    // each half of a surrogate pair, also fails.
    if (normalised.size() > 255)
        return false;
    for (QChar c : normalised) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}

std::optional<QString> readStored(const QString &file)
{
    const auto plain = Crypt::Decipher(IniFile::readString(file, kSection, kKey));
    // A value that cannot be deciphered yields nothing, which callers report as a read error
    // rather than as a wrong password.
    if (!plain)
        return std::nullopt;
    return Text::trim(*plain);
}

bool store(const QString &file, const QString &password, QString *error)
{
    // Normalising here is harmless for a value change() has already normalised, since upper-casing
    // and trimming a second time change nothing.
    return IniFile::writeString(file, kSection, kKey, Crypt::Encipher(normalise(password)).trimmed(), error);
}

bool createInitial(const QString &file, QString *error)
{
    // An existing file counts as success and keeps its password, even when its value cannot be
    // deciphered.
    if (QFileInfo::exists(file))
        return true;
    return store(file, initialPassword(), error);
}

LoginResult checkLogin(const QString &file, const QString &typed)
{
    const auto stored = readStored(file);
    if (!stored)
        return LoginResult::ReadError;
    const QString password = normalise(typed);
    // An empty password is never accepted, not even against a missing file.
    if (password.isEmpty() || *stored != password)
        return LoginResult::Refused;
    return LoginResult::Accepted;
}

ChangeResult change(const QString &file, const QString &oldPassword, const QString &newPassword,
                    const QString &confirmation)
{
    const auto stored = readStored(file);
    if (!stored)
        return ChangeResult::Failed;
    // The old password is compared in normalised form, so its letter case does not matter.
    if (*stored != normalise(oldPassword))
        return ChangeResult::OldPasswordWrong;
    // The confirmation must be typed exactly as the new password, letter
    // case included, although both would be stored alike.
    if (Text::trim(newPassword) != Text::trim(confirmation))
        return ChangeResult::NotConfirmed;
    const QString password = normalise(newPassword);
    // The check runs on the normalised form because that is what gets stored; for example, a new
    // password of only blanks trims to empty and is refused here.
    if (password.isEmpty() || !isStorable(password))
        return ChangeResult::NotStorable;
    // store() gets no error pointer, so the reason for a write failure is dropped and only Failed
    // comes back.
    return store(file, password) ? ChangeResult::Changed : ChangeResult::Failed;
}

} // namespace PasswordFile
