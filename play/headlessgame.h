#pragma once

#include "gameflow.h"
#include "gamesettings.h"
#include "recording.h"

#include <QPoint>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class PlayCore;
class PlayModel;

namespace replay {
class Tape;
}

// One level played by the game's rules without a window, tick after tick as
// fast as the machine goes: player 1 steered by the demo player, by the keys
// of a recording, or by keys pressed between the ticks (a scripted route).
// The run is taped, so a demo run can be kept and played again.
class HeadlessGame
{
public:
    struct Level {
        toolkit::Lines text;
        QString name;       // a stock level's file name, or the own file's name
        bool stock = false;
        bool twoPlayers = false;
    };

    // `replayOf` plays that recording's keys under its play settings (ones
    // the game cannot read play as the classic game: the window refuses such
    // a recording before it comes here); without it the demo player plays
    // the classic game.
    explicit HeadlessGame(const Level &level, std::optional<replay::Recording> replayOf = {});
    // Who steers player 1 when no recording plays: the demo player, or
    // whoever presses keys through session() between the ticks.
    enum class Steering { Demo, Keys };
    // The demo player, or the keys pressed, play under the options `play`.
    HeadlessGame(const Level &level, const PlaySettings &play, Steering steering = Steering::Demo);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame &) = delete;
    HeadlessGame &operator=(const HeadlessGame &) = delete;

    // Plays until the level is won, player 1 leaves the field or `maxTicks`
    // have passed (then the run counts as broken off).
    replay::RunEnd run(qint64 maxTicks);
    // The same, asking `goOn` before each tick with the ticks played so far:
    // when it says no, the run ends there as broken off.
    replay::RunEnd run(qint64 maxTicks, const std::function<bool(qint64)> &goOn);

    // The run as recorded: the demo player's keys, or the replayed recording.
    const replay::Recording &recording() const;
    // The cells of the points still on the field.
    std::vector<QPoint> pointsLeft() const;

    // Where a key pressed between two ticks goes, as a player's key does.
    GameSession &session() { return m_flow.session(); }
    // The figures as they stand after the last tick.
    const PlayModel &model() const;

private:
    HeadlessGame(const Level &level, std::optional<replay::Recording> replayOf, const PlaySettings &play,
                 Steering steering);

    // Keeps score and notes the end; no one watches.
    class Referee : public FlowView
    {
    public:
        explicit Referee(HeadlessGame &game) : m_game(game) {}
        void callMade(const GameSession::Call &) override {}
        // Player 1 has left the field: the run ends at once.
        void runTaped(replay::Ending ending) override { m_game.runEnded(ending); }
        void levelWon() override { m_game.m_won = true; }

    private:
        HeadlessGame &m_game;
    };
    // Leaving the field ends the run at once; a won level at the end of its
    // tick, whose rest still counts.
    void runEnded(replay::Ending ending);

    std::unique_ptr<replay::Tape> m_tape;
    std::unique_ptr<PlayCore> m_play;
    GameFlow m_flow;
    Referee m_referee{*this};
    bool m_won = false;
    std::optional<replay::RunEnd> m_end;
};

// The longest demo run "Level prüfen" and the level checks allow: ten minutes of play.
inline constexpr qint64 kDemoTickLimit = 6000;

// What the demo player made of a level in at most `maxTicks`, in German for
// the designer: the play time when it finished, or the points it left.
QString demoReport(const toolkit::Lines &level, qint64 maxTicks = kDemoTickLimit);
// The same, asking `goOn` before each tick; nothing when it said no.
std::optional<QString> demoReport(const toolkit::Lines &level, qint64 maxTicks,
                                  const std::function<bool(qint64)> &goOn);
