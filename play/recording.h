#pragma once

#include "lines.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

// A recorded run: everything needed to play it again exactly. A run is
// deterministic given its levels, the settings that change play and the keys
// that reached the game at each tick, because the game's clock during a
// recorded or replayed run is the tick count (see ReplayClock).
//
// The file is plain text, one statement a line, readable in an editor:
//
//   Zoppel-Aufzeichnung 1
//   # a line starting with "#" is a comment; blank lines are skipped
//   Spiel: Folge                  Folge (the five stock levels), Eigener Level,
//                                 Testlevel (the command line's test switch)
//   Spieler: 1                    1 or 2: two-player mode
//   Getauscht: nein               ja: the mice's start places were swapped
//   Einstellung: Name=Wert        zero or more: the settings that change play
//   Level: Vorrat 3fa0c19e5b7d4c21 ein1.lev
//                                 a stock level, found beside the game
//   Level: Text 9b1d6e0f2a3c4d5e mein level.lei
//   | 11111                       a level played from its own file: its text
//   | 1S_01                       follows, each line behind "| "
//   | 11111
//   Taste: 12 Right               tick and key; the key took effect just
//                                 before that tick ran
//   Ende: 523 gewonnen 120 0 45   the tick the run ended in, how it ended
//                                 (gewonnen, verlassen, abgebrochen, beendet,
//                                 vorbei: the last life was lost),
//                                 the two visible scores and the points taken
//
// The sixteen hex digits after the level kind are the level's checksum: the
// first 64 bits of the SHA-256 of its lines, each ended by a line feed. The
// levels stand in the order they were played; ticks never go backwards.
namespace replay {

enum class RunKind { Sequence, OwnLevel, TestLevel };
enum class Ending { Won, LeftField, Aborted, Quit, Lost };

struct RecordedLevel {
    QString name;     // a stock level's file name, or the own file's name as given
    QByteArray checksum;
    // Own and test levels carry their text; stock levels are read from the game's folder.
    std::optional<toolkit::Lines> text;
    bool operator==(const RecordedLevel &) const = default;
};

struct RecordedKey {
    qint64 tick = 0;
    int key = 0; // a Qt::Key
    bool operator==(const RecordedKey &) const = default;
};

struct RunEnd {
    qint64 tick = 0;
    Ending ending = Ending::Won;
    qint32 score1 = 0; // the visible scores at the end
    qint32 score2 = 0;
    qint32 points = 0; // points collected in the whole run
    bool operator==(const RunEnd &) const = default;
};

struct Recording {
    RunKind kind = RunKind::Sequence;
    bool twoPlayers = false;
    bool playersSwapped = false;
    // Name and value of each setting that changes play, in the order written.
    std::vector<std::pair<QString, QString>> settings;
    std::vector<RecordedLevel> levels;
    std::vector<RecordedKey> keys;
    RunEnd end;
    bool operator==(const Recording &) const = default;
};

// The checksum a recording keeps of a level text.
QByteArray levelChecksum(const toolkit::Lines &level);

QByteArray toText(const Recording &recording);
// Understands a recording's text. On failure returns nothing and puts a
// German sentence naming the line into `error`.
std::optional<Recording> parseRecording(const QByteArray &text, QString *error = nullptr);

// Largest recording we read: an hour of play with a key at every tick stays
// well below it.
inline constexpr qint64 kMaxRecordingFileSize = 4 * 1024 * 1024;

// Longest line we read: longer than any statement the game writes (a level
// line, a file name), short enough that a message about it stays quick.
inline constexpr int kMaxRecordingLineLength = 8192;

// Reads and understands a recording file; the error names the file.
std::optional<Recording> readRecordingFile(const QString &path, QString *error = nullptr);
// Writes through a temporary file, so a failed write leaves an old file whole.
// Only a regular file (or none) is replaced.
bool writeRecordingFile(const QString &path, const Recording &recording, QString *error = nullptr);
// Why `path` cannot take a recording of a run that plays the level file
// `levelPath` (empty when none is named), in German; nothing when it can. A
// pipe, a device or a socket is refused, and so is the level's own file,
// under whatever name or link it is reached: the run would write over it.
std::optional<QString> recordingTargetProblem(const QString &path, const QString &levelPath);

// Whether `level` is the text recorded in `recorded`; if not, a German
// sentence in `error` says that the level was changed since the recording.
bool matchesLevel(const RecordedLevel &recorded, const toolkit::Lines &level, QString *error = nullptr);

} // namespace replay
