/*
 * Records a run's setup, levels and keys against tick numbers, or hands recorded keys back at the
 * same ticks. runStarted notes the clock's tick, and the run's times are counted from there.
 * beginTick moves the clock on and runEnded closes the tape for good: m_finished keeps a second
 * run from starting.
 */
#include "runtape.h"

namespace replay {

Tape::Tape() = default;

Tape::Tape(Recording recording)
    : m_recording(std::move(recording))
    , m_replaying(true)
{
}

void Tape::runStarted(RunKind kind, bool twoPlayers, bool playersSwapped,
                      std::vector<std::pair<QString, QString>> settings)
{
    if (m_running || m_finished)
        return;
    m_running = true;
    m_runStart = tick();
    if (m_replaying)
        return;
    m_recording.kind = kind;
    m_recording.twoPlayers = twoPlayers;
    m_recording.playersSwapped = playersSwapped;
    m_recording.settings = std::move(settings);
}

void Tape::levelStarted(const toolkit::Lines &level, const QString &name, bool stock)
{
    if (!m_running || m_replaying)
        return;
    RecordedLevel recorded{name, levelChecksum(level), std::nullopt};
    // A stock level is kept by name and checksum alone; any other needs its whole text.
    if (!stock)
        recorded.text = level;
    m_recording.levels.push_back(std::move(recorded));
}

std::vector<int> Tape::beginTick()
{
    m_clock.beginTick();
    std::vector<int> due;
    if (!m_running || !m_replaying)
        return due;
    const std::vector<RecordedKey> &keys = m_recording.keys;
    // With m_runStart 5 and the clock at 8, keys stamped up to 3 are due. m_nextKey only moves
    // forward, so each key is handed out once.
    while (m_nextKey < keys.size() && keys[m_nextKey].tick <= tick() - m_runStart)
        due.push_back(keys[m_nextKey++].key);
    return due;
}

bool Tape::atRecordedEnd() const
{
    return m_replaying && m_running && tick() - m_runStart >= m_recording.end.tick;
}

void Tape::keyReached(int key)
{
    // Pressed after tick n ran, the key acts before tick n + 1.
    if (m_running && !m_replaying)
        m_recording.keys.push_back({tick() - m_runStart + 1, key});
}

RunEnd Tape::runEnded(Ending ending, qint32 score1, qint32 score2)
{
    // A repeated call returns the end already taped and changes nothing.
    if (!m_running)
        return m_end;
    m_end = {tick() - m_runStart, ending, score1, score2, m_points};
    if (!m_replaying)
        m_recording.end = m_end;
    m_running = false;
    m_finished = true;
    return m_end;
}

} // namespace replay
