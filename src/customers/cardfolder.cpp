/*
 * Works out and creates a guest card's document folder from the program folder and the position
 * text.
 */
#include "customers/cardfolder.h"

#include <QDir>
#include <QFileInfo>

namespace CardFolder {

QString path(const QString &programFolder, const QString &position)
{
    const QString number = position.trimmed();
    bool ok = false;
    const qlonglong value = number.toLongLong(&ok);
    // Only canonical positive numbers pass the round trip: "12" gives Cliente_12, while "012",
    // "+12", "0" and "1.5" give an empty path.
    if (!ok || value < 1 || number != QString::number(value))
        return QString();
    QString folder = programFolder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + QStringLiteral("Cliente_") + number;
}

bool ensure(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    if (QFileInfo(folder).isDir())
        return true;
    return QDir().mkpath(folder) && QFileInfo(folder).isDir();
}

} // namespace CardFolder
