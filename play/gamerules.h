#pragma once

#include "cast.h"

#include <QPoint>
#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>
#include <optional>

class TFigur;

// The rules of a running level, apart from any window: what a meeting of two
// figures does, what a collected point is worth, and how a level ends. The
// main window asks them and applies the answer to its labels, sounds and
// movement records.
namespace gamerules {

// The figures the rules look at and change, by number from 1.
using FigureAt = std::function<TFigur &(int n)>;

// The sounds of the rules, by file name.
inline const QString kCaughtSound = QStringLiteral("katzt.wav");
inline const QString kPointSound = QStringLiteral("kase.wav");
inline const QString kWonSound = QStringLiteral("gew.wav");
inline const QString kAfterWinnerSound = QStringLiteral("ges3.wav");

// A lever acts again only this long after its last use.
inline constexpr quint32 kLeverHoldOff = 1000;
inline constexpr qint32 kPointValue = 10;

// What a meeting does beyond the figures' own records.
struct Meeting {
    bool pushedBack = false; // the mover was put back from a closed door
    int lever = 0;           // the lever whose doors were flipped
    int player = 0;          // the player who pays, 1 or 2; 0 when nobody does
    cast::Penalty penalty;   // taken from that player's counter and visible score
    bool caught = false;     // a chaser caught the player: the caught sound plays
    // The figures to put back on their start cells, in this order; 0 for none.
    std::array<int, 2> sentBack{};
    bool operator==(const Meeting &) const = default;
};

// Decides the meeting of `mover`, which has just moved, with `met`, and makes
// the changes that belong to the figures: the push-back from a closed door,
// the flipped doors and the lever's time of use. `now` is the tick count.
// `from` is where the mover stood before its step (TMove::stepOrigin): a
// figure that a door closed on walks out of it; without it every meeting
// with a closed door pushes back.
Meeting meet(int mover, int met, const FigureAt &figures, quint32 now, std::optional<QPoint> from = std::nullopt);

// Which player a collected point scores for: player 1's figure scores for
// player 1, any other collecting figure for player 2.
int scorer(int collector);

// Shuts and opens the doors as a level starts.
void resetDoors(const FigureAt &figures);

} // namespace gamerules
