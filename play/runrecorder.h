#pragma once

#include "recording.h"

#include <QString>
#include <QtGlobal>

#include <optional>

struct PlaySettings;
namespace replay {
class Tape;
}

// A run on tape: the recorder tells the tape of the run's start, of each
// level and of the end. At its end a recorded run is written to its file; a
// replayed one says at which tick it ended, against its recording's.
class RunRecorder
{
public:
    // `tape` (not owned, or none) records into `recordPath`, or plays its
    // recording back. Without a path a recorded run stays on the tape.
    void setTape(replay::Tape *tape, const QString &recordPath = {});
    replay::Tape *tape() const { return m_tape; }
    // A recording is played back in this session, its run under way or over.
    bool isReplaySession() const;
    // A recording is being played back now.
    bool isReplaying() const;

    void runStarted(replay::RunKind kind, bool twoPlayers, bool playersSwapped, const PlaySettings &play);
    void levelStarted(const toolkit::Lines &level, const QString &name, bool stock);

    // What the end of a taped run comes to for whoever watches.
    struct Ended {
        bool replayed = false;
        // A line for whoever started the game from a terminal.
        QString report;
        // A box: the recording could not be written, or a replayed run has
        // come to an end of its own (unless `quietEnd`).
        QString message;
    };
    // The run on tape is over so, at these scores; nothing when no run was
    // on tape. `quietEnd`: a replayed run that ends by itself says so in the
    // report only (the program ends with it).
    std::optional<Ended> runEnded(replay::Ending ending, qint32 score1, qint32 score2, bool quietEnd);

private:
    replay::Tape *m_tape = nullptr;
    QString m_recordPath;
};
