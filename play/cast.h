#pragma once

#include "difficulty.h"

#include <QtGlobal>

#include <array>
#include <optional>

// The twelve figures of a level, named once. Every rule, palette and check
// that needs to know who is a player, a chaser, a lever or a door reads it
// here; figures 13 to 20 exist in the model and the engine but play no
// part.
namespace cast {

enum class Role {
    Player,
    Chaser,
    Lever,
    DoorClosed, // shut when a level starts; its lever opens it
    DoorOpen,   // open when a level starts; its lever shuts it
};

// How a movement record steers towards its target, and how far one step goes.
struct Steering {
    qint32 mode = 0;
    qint32 speed = 0;
};

// What a meeting costs a player: the per-level counter and the visible score
// may differ.
struct Penalty {
    qint32 counter = 0;
    qint32 score = 0;
    bool operator==(const Penalty &) const = default;
};

// How a program's window layout sets a figure and its movement record up.
struct Layout {
    int bild;             // base picture in that program's sprite set
    int animation;        // offset at start: an open door shows the blank before it
    bool shown;           // before the first level is set up
    bool collectsPoints;
    bool reportsMeetings;
    Steering steering;
};

struct Figure {
    int number;        // figure and movement record number, from 1
    char letter;       // its start place in the level text
    Role role;
    const char *what;  // a short English name, for messages in tests and tools
    Layout game;
    Layout editor;     // the editor shows the ghost and steers only the cats
    int paletteSprite; // picture of its tool in the editor's figure palette
    int paletteSlot;   // the editor's place memory for it (slot 5 is unused)
    Penalty catches;   // a player caught by this chaser's own move
    Penalty runInto;   // a player who runs into this figure (the ghost only)
    int lever;         // a door's lever; 0 for all others
};

inline constexpr int kCount = 12;

namespace detail {
inline constexpr Penalty kNone{};
inline constexpr Steering kStill{};
inline constexpr Steering kCat{2, 5};
} // namespace detail

// In number order, figure n at index n - 1.
inline constexpr std::array<Figure, kCount> kFigures = {{
    // clang-format off
    {1, 'S', Role::Player, "black mouse", {0, 0, true, true, true, detail::kStill},
     {0, 0, true, true, true, detail::kStill}, 0, 1, detail::kNone, detail::kNone, 0},
    {2, 'T', Role::Player, "grey mouse", {6, 0, true, true, true, detail::kStill},
     {6, 0, true, true, true, detail::kStill}, 6, 2, detail::kNone, detail::kNone, 0},
    {3, 'U', Role::Chaser, "cat", {12, 0, true, false, false, detail::kCat},
     {11, 0, true, false, false, detail::kCat}, 11, 3, {100, 100}, detail::kNone, 0},
    {4, 'V', Role::Chaser, "cat", {12, 0, true, false, false, detail::kCat},
     {12, 0, true, false, false, detail::kCat}, 12, 4, {100, 100}, detail::kNone, 0},
    {5, 'W', Role::Lever, "blue lever", {0, 16, true, false, false, detail::kStill},
     {0, 16, true, false, false, detail::kStill}, 16, 6, detail::kNone, detail::kNone, 0},
    {6, 'X', Role::DoorClosed, "blue door", {15, 0, true, false, false, detail::kStill},
     {15, 0, true, false, false, detail::kStill}, 15, 7, detail::kNone, detail::kNone, 5},
    {7, 'Y', Role::DoorOpen, "blue door", {15, -1, false, false, false, detail::kStill},
     {15, -1, false, false, false, detail::kStill}, 14, 8, detail::kNone, detail::kNone, 5},
    {8, 'Z', Role::Lever, "yellow lever", {19, 0, false, false, false, detail::kStill},
     {19, 0, false, false, false, detail::kStill}, 19, 9, detail::kNone, detail::kNone, 0},
    {9, 'A', Role::DoorClosed, "yellow door", {18, 0, false, false, false, detail::kStill},
     {18, 0, false, false, false, detail::kStill}, 18, 10, detail::kNone, detail::kNone, 8},
    {10, 'B', Role::DoorOpen, "yellow door", {18, -1, false, false, false, detail::kStill},
     {18, -1, false, false, false, detail::kStill}, 17, 11, detail::kNone, detail::kNone, 8},
    {11, 'C', Role::Chaser, "snake", {20, 0, false, false, true, {2, 7}},
     {20, 0, false, false, false, detail::kStill}, 20, 12, {200, 200}, detail::kNone, 0},
    {12, 'D', Role::Chaser, "ghost", {21, 0, false, false, true, {2, 9}},
     {21, 0, true, false, false, detail::kStill}, 21, 13, {260, 260}, {250, 100}, 0},
    // clang-format on
}};

// Figure n (1 … 12), or nothing for any other number.
const Figure *figure(int n);
// The figure whose start place is `letter`, or nothing.
const Figure *byLetter(char letter);

bool isPlayer(int n);
bool isChaser(int n);
bool isLever(int n);
bool isDoor(int n);

namespace detail {
template <size_t N>
constexpr std::array<int, N> numbersWith(Role role)
{
    std::array<int, N> numbers{};
    size_t i = 0;
    for (const Figure &f : kFigures)
        if (f.role == role && i < N)
            numbers[i++] = f.number;
    return numbers;
}
} // namespace detail

// The chasers in number order, the order the tick steers them.
inline constexpr std::array<int, 4> kChasers = detail::numbersWith<4>(Role::Chaser);
// The two doors a lever flips, the one shut at start first.
std::array<int, 2> doorsOf(int lever);
// The levers in number order.
inline constexpr std::array<int, 2> kLevers = detail::numbersWith<2>(Role::Lever);
// The ghost: a player who runs into it pays, and closed doors let it pass.
inline constexpr int kGhost = 12;

// How far a chaser's steering step goes at each difficulty: normal is the
// classic speed of its steering. Easy and hard keep to steps that divide a
// cell, where they can, so that a chaser still lines up with the corridors.
struct ChaserSpeeds {
    int number;
    qint32 easy;
    qint32 hard;
};
inline constexpr std::array<ChaserSpeeds, 4> kChaserSpeeds = {{{3, 4, 10}, {4, 4, 10}, {11, 5, 10}, {12, 5, 10}}};
// Chaser n's step at `difficulty`; any other figure's steering speed.
qint32 speedAt(int n, Difficulty difficulty);

// The start letters of all twelve figures, in number order.
constexpr std::array<char, kCount> letters()
{
    std::array<char, kCount> out{};
    for (size_t i = 0; i < kFigures.size(); ++i)
        out[i] = kFigures[i].letter;
    return out;
}

} // namespace cast
