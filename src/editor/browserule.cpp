/*
 * Pure functions that turn a browse command, the position text and the record count into a Step,
 * with no file or screen access.
 */
#include "editor/browserule.h"

#include "text/texthelpers.h"

namespace BrowseRule {

qint64 shownPosition(QStringView positionText)
{
    bool ok = false;
    const qint64 position = Text::trim(positionText).toLongLong(&ok);
    // Example: " 12 " gives 12; "0", "-3" or "abc" give 0, the new-record position.
    return ok && position > 0 ? position : 0;
}

bool needsCount(Command command, QStringView positionText)
{
    // Only Previous on exactly "1" after trimming skips the count; "01" still needs it and then
    // shows record 1.
    return !(command == Command::Previous && Text::trim(positionText) == u"1");
}

Step step(Command command, QStringView positionText, qint64 count)
{
    using Kind = Step::Kind;
    if (!needsCount(command, positionText))
        return {};
    const qint64 p = shownPosition(positionText);
    if (count <= 0)
        return {Kind::EmptyArchive, 0, command == Command::Next};
    switch (command) {
    case Command::First:
        return {Kind::Show, 1};
    case Command::Last:
        return {Kind::Show, count};
    case Command::Next:
        // With count 5: from 0 gives 1, from 3 gives 4, from 5 or beyond gives Nothing.
        return p < count ? Step{Kind::Show, p + 1} : Step{};
    case Command::Previous:
        // A position beyond the end (a file shorter than when the record was
        // shown) goes back to the last record.
        return {Kind::Show, p >= 2 ? qMin(p - 1, count) : 1};
    }
    return {};
}

QString emptyArchiveMessage()
{
    return QStringLiteral("L'archivio non contiene nessuna scheda.");
}

} // namespace BrowseRule
