#pragma once

#include <QString>
#include <QStringView>

// How the four browse commands of every record editor (first, previous,
// next, last) move through a record file, decided from the position shown
// in lblPosizione and the file's record count alone, so that every editor
// browses alike and the rule is tested without a screen.
namespace BrowseRule {

enum class Command { First, Previous, Next, Last };

struct Step
{
    enum class Kind {
        Nothing,      // the screen stays as it is, without a message
        EmptyArchive, // the file holds no record: tell the user, keep the screen
        Show,         // show the record at 'position'
    };
    Kind kind = Kind::Nothing;
    qint64 position = 0;        // 1-based, for Show
    bool clearPosition = false; // for EmptyArchive: lblPosizione is emptied (Next)

    bool operator==(const Step &) const = default;
};

// The position lblPosizione shows: 0 for a new record (empty); a text that
// is no position counts as a new record too.
qint64 shownPosition(QStringView positionText);

// Whether the command needs the record count at all: Previous on the first
// record does nothing and does not even open the file.
bool needsCount(Command command, QStringView positionText);

// The step a command takes with 'count' records in the file:
//  - First: position 1; Last: position count;
//  - Next: position p + 1 (1 from a new record), nothing on the last record;
//    an empty file empties lblPosizione;
//  - Previous: nothing on record 1; position 1 from a new record,
//    otherwise p - 1.
// An empty file gives EmptyArchive wherever a record would be shown.
Step step(Command command, QStringView positionText, qint64 count);

// "L'archivio non contiene nessuna scheda."
QString emptyArchiveMessage();

} // namespace BrowseRule
