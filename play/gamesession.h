#pragma once

#include "gamesettings.h"
#include "keymap.h"
#include "levelsequence.h"
#include "lives.h"
#include "rulebook.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <memory>

class PlaySteering;
class TFigur;
class TMove;
class PlayModel;
namespace demo {
class DemoPlayer;
}
namespace replay {
class Tape;
}

// What the game's window and the headless game play by alike: the kind of
// run and the level it is at, the scores, the rule book, the steering, the
// referee of meetings and taken points, and the order of a tick. It changes
// numbers and figures only; what a player hears and sees of a call (sounds,
// the score labels, messages) is the window's.
class GameSession
{
public:
    GameSession();
    ~GameSession();
    GameSession(const GameSession &) = delete;
    GameSession &operator=(const GameSession &) = delete;

    // The level's figures and their engine, which the session acts on; a
    // session holds its scores and modes before it is attached.
    void attach(PlayModel &model, TMove &move);

    // The run: the level's number in its sequence (the stock levels or a
    // collection) and the sequence's length, one or two players, an own level
    // or the test level. They decide the chasers' targets and where a won
    // level leads.
    levelsequence::Modes &modes() { return m_modes; }
    const levelsequence::Modes &modes() const { return m_modes; }
    levelsequence::AfterWin afterWin() const { return levelsequence::afterWin(m_modes); }

    // The play settings that change rules; the rule book and the chasers'
    // speed follow them, and the lives start anew as they give.
    void setPlaySettings(const PlaySettings &settings);
    const PlaySettings &playSettings() const;
    // A level starts: turns kept from the last one are forgotten.
    void levelStarted();

    // The run's recorder or player, or none; not owned.
    void setTape(replay::Tape *tape) { m_tape = tape; }

    // A player's action while a level runs: taped, then steered. The tape
    // keeps it as the classic key of that action, so a recorded run replays
    // the same whatever keys the players chose.
    void press(const KeyMap::Binding &input);
    // A classic key (arrows and Delete, W A S D and Q), as recordings keep
    // it, for the action it stands for; any other key does nothing.
    void pressClassicKey(int key);

    // The keys a recording played back has due for this tick; the tape's
    // clock moves on to it.
    void takeTapeKeys();
    // The demo player's key for the next tick, if it presses one.
    void takeDemoKey(demo::DemoPlayer &demo);
    // Whether player 1 has run out through a gap in the outer wall.
    bool fieldLeft() const;
    // The rest of a tick, after the keys and the look at the field's gap: the
    // chasers steer, then the engine steps while the level runs.
    void steerChasers();
    void stepEngine();

    // Whose score a meeting or a taken point changed, and the sound that
    // goes with the call.
    struct Call {
        int player = 0;      // 1 or 2; 0 when no score changed
        bool caught = false; // a chaser caught the mouse
        QString sound;       // the sound file to play, empty for none
        bool lifeLost = false;
        bool lifeGained = false;
    };
    // Figures met: the doors, levers and chasers' rules apply, the payer's
    // counters go down and the figures to be sent back go to their start
    // cells. When lives are counted the payer loses one, and a mouse that
    // loses its last leaves the field; a mouse out of the run meets no one.
    Call meeting(TFigur *mover, TFigur *met);
    Call pointTaken(TFigur *collector);

    // The per-level counters of players 1 and 2, which name a two-player
    // level's winner; each level starts them at 0.
    qint32 &levelPoints(int player) { return m_levelPoints[index(player)]; }
    // The running score of a whole game, over its levels.
    qint32 score(int player) const { return m_scores[index(player)]; }
    void addToScore(int player, qint32 change) { m_scores[index(player)] += change; }
    // A run starts: the scores at 0, the lives as the play settings give.
    void clearScores();

    // The lives a mouse has left; 0 when the run counts none.
    int lives(int player) const { return m_lives.left(player); }
    bool livesCounted() const { return m_lives.counted(); }
    bool isOut(int player) const { return m_lives.isOut(player); }
    // Every mouse of the run has lost its last life.
    bool runLost() const;
    // A level has been set up: the mice out of the run leave its field again.
    void keepOutPlayersOff();

private:
    static size_t index(int player) { return player == 2 ? 1 : 0; }
    int number(const TFigur *f) const;
    // The run's players: player 1, and player 2 in two-player mode.
    bool inPlay(int player) const { return player == 1 || m_modes.twoPlayers; }
    void takeOff(int player);
    void applyChaserSpeeds();

    PlayModel *m_model = nullptr;
    TMove *m_move = nullptr;
    // Before the steering, which acts by it.
    RuleBook m_rules;
    std::unique_ptr<PlaySteering> m_steering;
    levelsequence::Modes m_modes;
    replay::Tape *m_tape = nullptr;
    std::array<qint32, 2> m_levelPoints{};
    std::array<qint32, 2> m_scores{};
    lives::Lives m_lives;
};
