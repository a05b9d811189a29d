#pragma once

#include "cellpaths.h"
#include "gamesettings.h"
#include "headlessgame.h"
#include "recording.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

class PlayModel;

// A scripted route through a level: the keys a person presses, each when the
// mouse stands on a cell (turn up at this junction), and the pauses a person
// makes (stop here and wait for the cat to pass). Played by the game's rules
// without a window, it says whether a person who walks that way finishes
// the level, how long it takes and how often a chaser catches the mouse.
// The chasers choose their steps without chance, so a route plays the same
// every time.
//
// The text is a list of steps apart by blanks or line breaks; "#" starts a
// comment to the end of its line:
//   R          press Right at once
//   U@10,13    press Up when the mouse stands on column 10, line 13
//              (counted from 1, as the editor's status bar counts)
//   S@4,2      press Stop there
//   W20        wait 20 ticks (two seconds) before the next step
namespace route {

struct Step {
    // A classic key of player 1 (Qt::Key_Left … Qt::Key_Delete), 0 for a wait.
    int key = 0;
    // Where the mouse must stand for the key to be pressed; none: at once.
    std::optional<paths::Cell> at;
    int waitTicks = 0;
    bool operator==(const Step &) const = default;
};

using Route = std::vector<Step>;

// Understands a route's text; on failure nothing, and the step that could not
// be read in `error`.
std::optional<Route> parse(const QString &text, QString *error = nullptr);
QString toText(const Route &route);

struct Outcome {
    replay::Ending ending = replay::Ending::Aborted;
    qint64 ticks = 0;
    // How often a chaser sent the mouse back: caught by a cat or the snake,
    // or run into the ghost.
    int catches = 0;
    int pointsLeft = 0;
    qint32 score = 0;
    // The lives the mouse has left, when the run counts them.
    int livesLeft = 0;
    // The step the route waited for when the run ended (its length when all
    // were taken): where a route that does not finish went astray.
    size_t nextStep = 0;
};

// The kind of play "Modern" at `difficulty`: kept turns, finding chasers,
// and lives by the difficulty (5 at leicht, 3 at normal).
PlaySettings modern(Difficulty difficulty = Difficulty::Normal);

// Asked before each tick with the game, the step the route waits for and the
// catches so far: true ends the run there (as broken off).
using Watch = std::function<bool(const HeadlessGame &, size_t nextStep, int catches)>;

// Plays `route` on `level` under `play` for at most `maxTicks`. A catch sends
// the mouse back to its start, where it is lined up on its start cell; it
// walks the shortest way (round closed doors, over no lever) back to the
// cell of the last step taken with one, and goes on with the route from that
// step, as a person goes back to where the walk was cut off. `taped`
// receives the run's recording.
Outcome play(const HeadlessGame::Level &level, const PlaySettings &play, const Route &route, qint64 maxTicks,
             replay::Recording *taped = nullptr, const Watch &watch = {});

// The steps that walk the mouse over `cells` from `from`, where it heads as
// `heading` says (0: it stands), and `heading` as it heads afterwards; the
// first step is pressed at once with `firstAtOnce`, else on `from`.
Route stepsAlong(paths::Cell from, const std::vector<paths::Cell> &cells, int &heading, bool firstAtOnce);
// The shortest way from `from` to `to` on the model's level as it stands,
// round the closed doors and over no lever; empty when there is none.
Route wayBack(const PlayModel &model, paths::Cell from, paths::Cell to);

} // namespace route
