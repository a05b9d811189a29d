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

namespace replay {
class Tape;
}

// One level played by the game's rules without a window, tick after tick as
// fast as the machine goes: player 1 steered by the demo player, or by the
// keys of a recording. The run is taped, so a demo run can be kept and
// played again.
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
    // The demo player plays under the options `play`.
    HeadlessGame(const Level &level, const PlaySettings &play);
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

private:
    HeadlessGame(const Level &level, std::optional<replay::Recording> replayOf, const PlaySettings &play);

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
