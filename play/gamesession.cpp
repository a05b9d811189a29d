#include "gamesession.h"

#include "Move.h"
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
}

void GameSession::setPlaySettings(const PlaySettings &settings)
{
    m_rules.setSettings(settings);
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
    const gamerules::Meeting result =
        gamerules::meet(moverNumber, number(met), [this](int n) -> TFigur & { return *m_model->figur(n); },
                        toolkit::tickCount(), m_move->stepOrigin(moverNumber));
    if (result.player == 0)
        return {};
    levelPoints(result.player) -= result.penalty.counter;
    addToScore(result.player, -result.penalty.score);
    for (int n : result.sentBack)
        if (TMoveFigur *record = m_move->FigurMove(n))
            record->Autosetzen();
    return {result.player, result.caught, result.caught ? gamerules::kCaughtSound : QString()};
}

GameSession::Call GameSession::pointTaken(TFigur *collector)
{
    const int player = gamerules::scorer(number(collector));
    levelPoints(player) += gamerules::kPointValue;
    addToScore(player, gamerules::kPointValue);
    if (m_tape)
        m_tape->pointTaken();
    return {player, false, gamerules::kPointSound};
}

int GameSession::number(const TFigur *f) const
{
    for (int n = 1; n <= PlayModel::kFigureCount; ++n)
        if (m_model->figur(n) == f)
            return n;
    return 0;
}
