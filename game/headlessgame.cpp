/*
 * Plays one level without drawing it, either from a recording or with the demo player pressing the
 * keys. The constructor builds the tape, the playfield and the steering, ties the engine's events
 * to the scores and starts the level. run() then goes tick by tick until the level is won, the
 * field is left or the ticks run out, and the tape notes the keys, the points and the end on the
 * way. demoReport() turns one such game into a German message.
 */
#include "headlessgame.h"

#include "Ereignis.h"
#include "Move.h"
#include "anim.h"
#include "demoplayer.h"
#include "gamerules.h"
#include "levelgeometry.h"
#include "levelsequence.h"
#include "memo.h"
#include "playfield.h"
#include "playsteering.h"
#include "runtape.h"
#include "tickcount.h"

// With a recording the play settings come from it; without one this plays the classic game.
HeadlessGame::HeadlessGame(const Level &level, std::optional<replay::Recording> replayOf)
    : HeadlessGame(level, std::move(replayOf), PlaySettings())
{
}

HeadlessGame::HeadlessGame(const Level &level, const PlaySettings &play)
    : HeadlessGame(level, std::nullopt, play)
{
}

HeadlessGame::HeadlessGame(const Level &level, std::optional<replay::Recording> replayOf, const PlaySettings &play)
    : m_twoPlayers(level.twoPlayers)
{
    // The tape first: the engine starts on its clock.
    m_tape = replayOf ? std::make_unique<replay::Tape>(std::move(*replayOf)) : std::make_unique<replay::Tape>();
    m_playfield = std::make_unique<Playfield>(new Tanim);
    m_playfield->setUp(SetupFor::Game);
    m_playfield->anim1->setDrawing(false);
    m_steering = std::make_unique<PlaySteering>(*m_playfield->Move1, *m_playfield->anim1);
    m_steering->setSettings(m_tape->isReplaying()
                                ? playSettingsOfRecording(m_tape->recording().settings).value_or(PlaySettings())
                                : play);
    TEreignis &hub = *m_playfield->Ereignis1;
    const Playfield *field = m_playfield.get();
    // The engine's events carry pointers, the rules work with numbers from 1 to kFiguren; 0 means
    // no such figure. The lambda holds a plain pointer by value because it is copied into handlers
    // that live on after the constructor.
    auto number = [field](const TFigur *f) {
        for (int n = 1; n <= Tanim::kFiguren; ++n)
            if (field->anim1->figur(n) == f)
                return n;
        return 0;
    };
    // The handlers are in place before startLevel(), so no event it raises is missed.
    hub.OnFigurenKollision = [this, number](TFigur *m, TFigur *o) { meeting(number(m), number(o)); };
    hub.OnPunkt_gesammelt = [this, number](TFigur *f, qint32) {
        (gamerules::scorer(number(f)) == 1 ? m_score1 : m_score2) += gamerules::kPointValue;
        m_tape->pointTaken();
    };
    // This only sets the flag; run() finishes the tick in progress and sees it before the next
    // one.
    hub.OnAlle_Punkte_gesammelt = [this](TMoveFigur *) { m_won = true; };

    // A stock level is played as the first of the sequence, any other as the
    // command line's test level.
    m_tape->runStarted(level.stock ? replay::RunKind::Sequence : replay::RunKind::TestLevel, level.twoPlayers, false,
                       recordedPlaySettings(m_steering->settings()));
    m_playfield->Memo1->setLines(level.text);
    m_tape->levelStarted(level.text, level.name, level.stock);
    m_playfield->startLevel();
}

HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::meeting(int mover, int met)
{
    Tanim &anim = *m_playfield->anim1;
    const gamerules::Meeting result =
        gamerules::meet(mover, met, [&anim](int n) -> TFigur & { return *anim.figur(n); }, toolkit::tickCount(),
                        m_playfield->Move1->stepOrigin(mover));
    // Player 0 means that the meeting costs nobody anything, so nobody is sent back either.
    if (result.player == 0)
        return;
    (result.player == 1 ? m_score1 : m_score2) -= result.penalty.score;
    for (int n : result.sentBack)
        m_playfield->Move1->FigurMove(n)->Autosetzen();
}

replay::RunEnd HeadlessGame::run(qint64 maxTicks)
{
    TMove &move = *m_playfield->Move1;
    const Tanim &anim = *m_playfield->anim1;
    demo::DemoPlayer player;
    for (qint64 tick = 0; tick < maxTicks && !m_won; ++tick) {
        // The demo player presses between two ticks, as a person does.
        if (!m_tape->isReplaying())
            if (const std::optional<demo::Press> press = player.nextPress(anim, move)) {
                m_tape->keyReached(demo::defaultKey(*press));
                m_steering->keyDown(demo::defaultKey(*press));
            }
        for (int key : m_tape->beginTick())
            m_steering->keyDown(key);
        // Asked after the keys and before anything moves, so a mouse that is already outside ends
        // the run without another step.
        if (m_steering->leftField())
            return m_tape->runEnded(replay::Ending::LeftField, m_score1, m_score2);
        m_steering->moveChasers(m_twoPlayers);
        if (anim.start)
            m_steering->engineStep();
    }
    // A win in the very last tick still counts, since the flag is read again here and not just in
    // the loop.
    return m_tape->runEnded(m_won ? replay::Ending::Won : replay::Ending::Aborted, m_score1, m_score2);
}

const replay::Recording &HeadlessGame::recording() const
{
    return m_tape->recording();
}

std::vector<QPoint> HeadlessGame::pointsLeft() const
{
    std::vector<QPoint> cells;
    const Tanim &anim = *m_playfield->anim1;
    // Points are numbered from 1 and hold pixel positions; dividing by the cell size gives column
    // and row, both from 0.
    for (int i = 1; i <= anim.Punktanzahl; ++i)
        if (anim.GetPunkt(i).Gef == 0)
            cells.push_back({anim.GetPunkt(i).x / level::kCellSize, anim.GetPunkt(i).y / level::kCellSize});
    return cells;
}

QString demoReport(const toolkit::Lines &level, qint64 maxTicks)
{
    QByteArray text;
    for (const QByteArray &line : level.all())
        text += line;
    HeadlessGame game({level, QString(), false, levelsequence::isTwoPlayerLevel(text)});
    const replay::RunEnd end = game.run(maxTicks);
    if (end.ending == replay::Ending::Won) {
        // Ten ticks make a second, rounded to the nearest: 14 ticks give 1, 15 give 2. A win in 3
        // ticks would round to 0 and is raised to 1.
        const qint64 seconds = std::max<qint64>(1, (end.tick + 5) / 10);
        return seconds == 1 ? QStringLiteral("Der Level wurde in 1 Sekunde Spielzeit durchgespielt.")
                            : QStringLiteral("Der Level wurde in %1 Sekunden Spielzeit durchgespielt.").arg(seconds);
    }
    if (end.ending == replay::Ending::LeftField)
        return QStringLiteral("Der Demo-Spieler ist durch eine Lücke im Rand hinausgelaufen.");
    QStringList left;
    for (const QPoint &cell : game.pointsLeft())
        left << QStringLiteral("Zeile %1, Spalte %2").arg(cell.y() + 1).arg(cell.x() + 1);
    // With 11 points left, eight are listed and " und 3 weitere" follows.
    const int shown = std::min<int>(8, int(left.size()));
    QString list = QStringList(left.mid(0, shown)).join(QStringLiteral("; "));
    if (left.size() > shown)
        list += QStringLiteral(" und %1 weitere").arg(left.size() - shown);
    // 600 ticks make a minute: 1200 gives "2 Minuten", while 900 is no whole number of minutes and
    // gives "90 Sekunden".
    const QString playTime = maxTicks % 600 == 0 ? QStringLiteral("%1 Minuten").arg(maxTicks / 600)
                                                 : QStringLiteral("%1 Sekunden").arg(maxTicks / 10);
    return QStringLiteral("Der Demo-Spieler hat den Level in %1 Spielzeit nicht durchgespielt. "
                          "Übrig blieb der Käse in: %2.")
        .arg(playTime, list);
}
