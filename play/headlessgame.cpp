/*
 * Plays one level without a window and reports how it ended. The constructors join tape, engine
 * and flow, choose who steers and start the level; run() then ticks the flow until the level is
 * won, an end is noted, the caller stops it or the tick limit is reached. The referee reports back
 * through m_won and m_end, which the loop checks before each tick. demoReport() builds such a game
 * with the demo player and turns its end, or the points left over, into a German sentence.
 */
#include "headlessgame.h"

#include "Move.h"
#include "levelgeometry.h"
#include "levelsequence.h"
#include "memo.h"
#include "playcore.h"
#include "playmodel.h"
#include "runtape.h"

#include <QCoreApplication>

namespace {

// The context of this file's texts in the translations.
struct HeadlessTexts {
    Q_DECLARE_TR_FUNCTIONS(HeadlessTexts)
};

} // namespace

HeadlessGame::HeadlessGame(const Level &level, std::optional<replay::Recording> replayOf)
    : HeadlessGame(level, std::move(replayOf), PlaySettings(), Steering::Demo)
{
}

HeadlessGame::HeadlessGame(const Level &level, const PlaySettings &play, Steering steering)
    : HeadlessGame(level, std::nullopt, play, steering)
{
}

HeadlessGame::HeadlessGame(const Level &level, std::optional<replay::Recording> replayOf, const PlaySettings &play,
                           Steering steering)
{
    // The tape first: the engine starts on its clock.
    m_tape = replayOf ? std::make_unique<replay::Tape>(std::move(*replayOf)) : std::make_unique<replay::Tape>();
    m_play = std::make_unique<PlayCore>();
    m_play->setUp(SetupFor::Game);
    // The members are all built before this body runs, so m_referee can be handed over although it
    // is declared after m_flow.
    m_flow.attach(*m_play->Memo1, *m_play->model, *m_play->Move1, *m_play->Ereignis1, m_referee);
    GameSession &session = m_flow.session();
    // A replay ignores `play` and takes the recording's own settings. This has to come before
    // runStarted(), which reads the settings back from the session to put them on the tape.
    m_flow.setPlayerSettings(m_tape->isReplaying()
                                 ? playSettingsOfRecording(m_tape->recording().settings).value_or(PlaySettings())
                                 : play);
    m_flow.setTape(m_tape.get());
    // The demo player plays unless a recording or the caller's keys do.
    if (!m_tape->isReplaying() && steering == Steering::Demo)
        m_flow.startDemo();
    // A stock level is played as the first of the sequence, any other as the
    // command line's test level.
    levelsequence::Modes &modes = session.modes();
    modes.twoPlayers = level.twoPlayers;
    modes.levelNumber = level.stock ? 1 : 0;
    modes.testLevel = !level.stock;

    m_tape->runStarted(level.stock ? replay::RunKind::Sequence : replay::RunKind::TestLevel, level.twoPlayers, false,
                       recordedPlaySettings(session.playSettings()));
    m_play->Memo1->setLines(level.text);
    m_tape->levelStarted(level.text, level.name, level.stock);
    m_play->startLevel();
}

// Defined here because the unique_ptr members need the full types of Tape and PlayCore, which the
// header only declares.
HeadlessGame::~HeadlessGame() = default;

replay::RunEnd HeadlessGame::run(qint64 maxTicks)
{
    return run(maxTicks, {});
}

replay::RunEnd HeadlessGame::run(qint64 maxTicks, const std::function<bool(qint64)> &goOn)
{
    // A replay that has not ended by its recording's end tick went its own
    // way: it stops there, broken off, as it does in the window.
    for (qint64 tick = 0; tick < maxTicks && !m_end && !m_won; ++tick) {
        // The first call gets 0, before anything is played; a refusal there ends the run without a
        // tick.
        if (goOn && !goOn(tick))
            break;
        if (m_flow.tick() == GameFlow::Halt::ReplayAtEnd)
            break;
    }
    // When the referee has already noted an end, this call changes nothing and the earlier one is
    // returned.
    runEnded(m_won ? replay::Ending::Won : replay::Ending::Aborted);
    return *m_end;
}

void HeadlessGame::runEnded(replay::Ending ending)
{
    // The first ending stands: the Aborted that run() passes after its loop must not replace a
    // LeftField noted during a tick.
    if (!m_end)
        m_end = m_tape->runEnded(ending, m_flow.session().score(1), m_flow.session().score(2));
}

const replay::Recording &HeadlessGame::recording() const
{
    return m_tape->recording();
}

const PlayModel &HeadlessGame::model() const
{
    return *m_play->model;
}

std::vector<QPoint> HeadlessGame::pointsLeft() const
{
    std::vector<QPoint> cells;
    const PlayModel &model = *m_play->model;
    // Points are numbered from 1, and one with Gef 0 counts as still on the field. Dividing by the
    // cell size turns its position into a column and row counted from 0.
    for (int i = 1; i <= model.Punktanzahl; ++i)
        if (model.GetPunkt(i).Gef == 0)
            cells.push_back({model.GetPunkt(i).x / level::kCellSize, model.GetPunkt(i).y / level::kCellSize});
    return cells;
}

QString demoReport(const toolkit::Lines &level, qint64 maxTicks)
{
    // An empty `goOn` can never stop the run, so the optional always holds a report here.
    return *demoReport(level, maxTicks, {});
}

std::optional<QString> demoReport(const toolkit::Lines &level, qint64 maxTicks,
                                  const std::function<bool(qint64)> &goOn)
{
    QByteArray text;
    for (const QByteArray &line : level.all())
        text += line;
    // Passed as a level that is not stock and has no name, so it runs as the test level with
    // number 0.
    HeadlessGame game({level, QString(), false, levelsequence::isTwoPlayerLevel(text)});
    bool stopped = false;
    const replay::RunEnd end = game.run(maxTicks, [&](qint64 tick) {
        stopped = goOn && !goOn(tick);
        return !stopped;
    });
    if (stopped)
        return std::nullopt;
    if (end.ending == replay::Ending::Won) {
        // Ten ticks make a second, rounded to the nearest: 64 ticks give 6, 65 give 7. A win
        // within 4 ticks would round to 0 and is reported as 1.
        const qint64 seconds = std::max<qint64>(1, (end.tick + 5) / 10);
        return seconds == 1 ? HeadlessTexts::tr("Der Level wurde in 1 Sekunde Spielzeit durchgespielt.")
                            : HeadlessTexts::tr("Der Level wurde in %1 Sekunden Spielzeit durchgespielt.").arg(seconds);
    }
    if (end.ending == replay::Ending::LeftField)
        return HeadlessTexts::tr("Der Demo-Spieler ist durch eine Lücke im Rand hinausgelaufen.");
    QStringList left;
    for (const QPoint &cell : game.pointsLeft())
        left << HeadlessTexts::tr("Zeile %1, Spalte %2").arg(cell.y() + 1).arg(cell.x() + 1);
    // At most eight cells are listed; with 11 left, the sentence names 8 and adds that 3 more
    // remain.
    const int shown = std::min<int>(8, int(left.size()));
    QString list = QStringList(left.mid(0, shown)).join(QStringLiteral("; "));
    if (left.size() > shown)
        list += HeadlessTexts::tr(" und %1 weitere").arg(left.size() - shown);
    // Whole minutes are given as minutes, anything else in seconds: 6000 ticks are 10 minutes, 900
    // are 90 seconds.
    const QString playTime = maxTicks % 600 == 0 ? HeadlessTexts::tr("%1 Minuten").arg(maxTicks / 600)
                                                 : HeadlessTexts::tr("%1 Sekunden").arg(maxTicks / 10);
    return HeadlessTexts::tr("Der Demo-Spieler hat den Level in %1 Spielzeit nicht durchgespielt. "
                             "Übrig blieb der Käse in: %2.")
        .arg(playTime, list);
}
