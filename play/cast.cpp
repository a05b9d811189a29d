/*
 * Answers questions about roles, doors and speeds from the constant table kFigures. The role
 * checks and speedAt go through figure(), whose null for an unknown number they turn into false or
 * 0.
 */
#include "cast.h"

#include <algorithm>

namespace cast {

const Figure *figure(int n)
{
    return n >= 1 && n <= kCount ? &kFigures[size_t(n - 1)] : nullptr;
}

const Figure *byLetter(char letter)
{
    const auto it = std::find_if(kFigures.begin(), kFigures.end(),
                                 [letter](const Figure &f) { return f.letter == letter; });
    return it == kFigures.end() ? nullptr : &*it;
}

namespace {

bool hasRole(int n, std::initializer_list<Role> roles)
{
    const Figure *f = figure(n);
    return f && std::find(roles.begin(), roles.end(), f->role) != roles.end();
}

} // namespace

bool isPlayer(int n)
{
    return hasRole(n, {Role::Player});
}

bool isChaser(int n)
{
    return hasRole(n, {Role::Chaser});
}

bool isLever(int n)
{
    return hasRole(n, {Role::Lever});
}

bool isDoor(int n)
{
    return hasRole(n, {Role::DoorClosed, Role::DoorOpen});
}

std::array<int, 2> doorsOf(int lever)
{
    std::array<int, 2> doors{};
    // Figures without a lever carry 0, so without the test for 0 doorsOf(0) would match them and
    // return {0, 12}. Lever 5 gives {6, 7}; a number that is no lever gives {0, 0}.
    for (const Figure &f : kFigures)
        if (f.lever == lever && lever != 0)
            doors[f.role == Role::DoorClosed ? 0 : 1] = f.number;
    return doors;
}

qint32 speedAt(int n, Difficulty difficulty)
{
    const Figure *f = figure(n);
    const qint32 normal = f ? f->game.steering.speed : 0;
    const auto it = std::find_if(kChaserSpeeds.begin(), kChaserSpeeds.end(),
                                 [n](const ChaserSpeeds &s) { return s.number == n; });
    // Only chasers have a row here, and Normal falls through to the steering speed: figure 11
    // steps 5, 7 or 10 from easy to hard.
    if (it == kChaserSpeeds.end())
        return normal;
    switch (difficulty) {
    case Difficulty::Easy:
        return it->easy;
    case Difficulty::Hard:
        return it->hard;
    case Difficulty::Normal:
        break;
    }
    return normal;
}

} // namespace cast
