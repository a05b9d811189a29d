/*
 * Carries player actions to the steering and turns meetings and taken points into changes of
 * score, lives and figures. Taped keys and demo presses end in press() like a direct action, and
 * it drops them while no level runs. gamerules::meet() decides a meeting, and the session then
 * applies what the payer loses. attach() has to come before any call that steers, steps or judges
 * figures, because those use the model, the engine and the steering without a null check.
 */
#include "gamesession.h"

#include "Move.h"
#include "cast.h"
#include "playmodel.h"
#include "demoplayer.h"
#include "gamerules.h"
#include "playsteering.h"
#include "runtape.h"
#include "tickcount.h"

namespace {

// Recordings keep the classic keys.
const KeyMap &classicKeys()
{
    static const KeyMap keys = KeyMap::classic();
    return keys;
}

KeyMap::Action actionOf(demo::Press press)
{
    switch (press) {
    case demo::Press::Left:
        return KeyMap::Action::Left;
    case demo::Press::Right:
        return KeyMap::Action::Right;
    case demo::Press::Up:
        return KeyMap::Action::Up;
    case demo::Press::Down:
        return KeyMap::Action::Down;
    case demo::Press::Stop:
        break;
    }
    return KeyMap::Action::Stop;
}

} // namespace

GameSession::GameSession() = default;
GameSession::~GameSession() = default;

void GameSession::attach(PlayModel &model, TMove &move)
{
    m_model = &model;
    m_move = &move;
    m_steering = std::make_unique<PlaySteering>(move, model, m_rules);
    m_steering->setLives(&m_lives);
    // Settings given before attach() found no engine to apply speeds to, so they are applied here.
    applyChaserSpeeds();
}

void GameSession::setPlaySettings(const PlaySettings &settings)
{
    // The rule book must hold the new settings first, since applyChaserSpeeds() reads the
    // difficulty back from it.
    m_rules.setSettings(settings);
    m_lives.start(livesAtStart(settings));
    applyChaserSpeeds();
}

void GameSession::applyChaserSpeeds()
{
    if (!m_move)
        return;
    for (int n : cast::kChasers)
        m_move->FigurMove(n)->Geschwindigkeit = cast::speedAt(n, m_rules.settings().difficulty);
}

void GameSession::clearScores()
{
    m_scores = {};
    m_lives.start(livesAtStart(m_rules.settings()));
}

bool GameSession::runLost() const
{
    return m_lives.isOut(1) && (!m_modes.twoPlayers || m_lives.isOut(2));
}

void GameSession::takeOff(int player)
{
    m_model->figur(player)->anzeigen = false;
    TMoveFigur &record = *m_move->FigurMove(player);
    record.xBewegung = 0;
    record.yBewegung = 0;
}

void GameSession::keepOutPlayersOff()
{
    for (int player : {1, 2})
        if (m_lives.isOut(player))
            takeOff(player);
}

const PlaySettings &GameSession::playSettings() const
{
    return m_rules.settings();
}

void GameSession::levelStarted()
{
    if (m_steering)
        m_steering->levelStarted();
}

void GameSession::press(const KeyMap::Binding &input)
{
    if (!m_model->start)
        return;
    // Taped before it is steered. Keys played back from the tape also come through here, so
    // keyReached() is called during playback too.
    if (m_tape)
        m_tape->keyReached(classicKeys().key(input.player, input.action));
    m_steering->act(input);
}

void GameSession::pressClassicKey(int key)
{
    if (const std::optional<KeyMap::Binding> input = classicKeys().find(key))
        press(*input);
}

void GameSession::takeTapeKeys()
{
    if (!m_tape)
        return;
    for (int key : m_tape->beginTick())
        pressClassicKey(key);
}

void GameSession::takeDemoKey(demo::DemoPlayer &demo)
{
    if (const std::optional<demo::Press> next = demo.nextPress(*m_model, *m_move))
        press({1, actionOf(*next)});
}

bool GameSession::fieldLeft() const
{
    return m_steering->leftField();
}

void GameSession::steerChasers()
{
    m_steering->moveChasers(m_modes.twoPlayers);
}

void GameSession::stepEngine()
{
    // Every level of a sequence steps, however long the sequence is.
    if (m_model->start)
        m_steering->engineStep();
}

GameSession::Call GameSession::meeting(TFigur *mover, TFigur *met)
{
    const int moverNumber = number(mover);
    const int metNumber = number(met);
    // Checked before meet(), so a mouse out of the run flips no lever and costs nobody points.
    for (int n : {moverNumber, metNumber})
        if (cast::isPlayer(n) && m_lives.isOut(n))
            return {};
    const gamerules::Meeting result =
        gamerules::meet(moverNumber, metNumber, [this](int n) -> TFigur & { return *m_model->figur(n); },
                        toolkit::tickCount(), m_move->stepOrigin(moverNumber));
    // An empty call does not mean that nothing happened: meet() has already flipped doors or
    // pushed the mover back.
    if (result.player == 0)
        return {};
    // Neither number is held at 0: a penalty of 5 on a counter of 0 leaves -5.
    levelPoints(result.player) -= result.penalty.counter;
    addToScore(result.player, -result.penalty.score);
    for (int n : result.sentBack)
        if (TMoveFigur *record = m_move->FigurMove(n))
            record->Autosetzen();
    Call call{result.player, result.caught, result.caught ? gamerules::kCaughtSound : QString()};
    // In a one-player run figure 2 can still pay points, but it has no life to lose. takeOff()
    // comes after Autosetzen(), so its cleared motion is the last write to the record.
    if (m_lives.counted() && inPlay(result.player)) {
        call.lifeLost = true;
        if (m_lives.lose(result.player))
            takeOff(result.player);
    }
    return call;
}

GameSession::Call GameSession::pointTaken(TFigur *collector)
{
    // Any collector but figure 1 scores for player 2, even one that number() does not find and
    // reports as 0.
    const int player = gamerules::scorer(number(collector));
    levelPoints(player) += gamerules::kPointValue;
    addToScore(player, gamerules::kPointValue);
    if (m_tape)
        m_tape->pointTaken();
    Call call{player, false, gamerules::kPointSound};
    // The points are already added, so the lives are judged by the new total: at 90 points, this
    // one asks about 100.
    call.lifeGained = inPlay(player) && m_lives.scoreReached(player, score(player));
    return call;
}

int GameSession::number(const TFigur *f) const
{
    for (int n = 1; n <= PlayModel::kFigureCount; ++n)
        if (m_model->figur(n) == f)
            return n;
    return 0;
}
