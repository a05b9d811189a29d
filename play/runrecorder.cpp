/*
 * Passes a run's events on to the tape, if there is one, and turns the run's end into texts for
 * the terminal and a message box. A run goes through runStarted, levelStarted for its levels and
 * then runEnded, which does nothing unless the tape is running. Without a tape every call is
 * harmless and both queries answer false.
 */
#include "runrecorder.h"

#include "gamesettings.h"
#include "runtape.h"

#include <QCoreApplication>

void RunRecorder::setTape(replay::Tape *tape, const QString &recordPath)
{
    m_tape = tape;
    m_recordPath = recordPath;
}

bool RunRecorder::isReplaySession() const
{
    return m_tape && m_tape->isReplaying();
}

// Turns false once the run is over, while isReplaySession() stays true for as long as the tape is
// set.
bool RunRecorder::isReplaying() const
{
    return isReplaySession() && m_tape->isRunning();
}

void RunRecorder::runStarted(replay::RunKind kind, bool twoPlayers, bool playersSwapped, const PlaySettings &play)
{
    if (m_tape)
        m_tape->runStarted(kind, twoPlayers, playersSwapped, recordedPlaySettings(play));
}

void RunRecorder::levelStarted(const toolkit::Lines &level, const QString &name, bool stock)
{
    if (m_tape)
        m_tape->levelStarted(level, name, stock);
}

std::optional<RunRecorder::Ended> RunRecorder::runEnded(
    replay::Ending ending, qint32 score1, qint32 score2, bool quietEnd)
{
    if (!m_tape || !m_tape->isRunning())
        return std::nullopt;
    Ended ended;
    ended.replayed = m_tape->isReplaying();
    // The tape is closed first: the file below is written from its recording, and the report needs
    // the tick the run ended at.
    const replay::RunEnd end = m_tape->runEnded(ending, score1, score2);
    if (ended.replayed) {
        ended.report
            = QCoreApplication::translate("RunRecorder", "Wiedergabe zu Ende bei Tick %1, aufgenommen bei Tick %2.")
                  .arg(end.tick)
                  .arg(m_tape->recording().end.tick);
        // A run that ended by itself is named in a box too, after the game's own message.
        if ((ending == replay::Ending::Won || ending == replay::Ending::LeftField || ending == replay::Ending::Lost)
            && !quietEnd)
            ended.message = QCoreApplication::translate("RunRecorder", "Wiedergabe zu Ende bei Tick %1.").arg(end.tick);
        return ended;
    }
    // A recorded run without a path still yields an Ended, with both texts empty, unlike the
    // nullopt for no run.
    if (m_recordPath.isEmpty())
        return ended;
    QString error;
    if (!replay::writeRecordingFile(m_recordPath, m_tape->recording(), &error))
        ended.message = error;
    else
        ended.report = QCoreApplication::translate("RunRecorder", "Aufzeichnung zu Ende bei Tick %1.").arg(end.tick);
    return ended;
}
