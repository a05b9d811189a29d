/*
 * Answers where a figure can go on the field as its doors stand now: by pixel for a single step,
 * by cell for a path search. Both take walls from the level text and doors from the animator's
 * figures. Doors are looked up on each call and nothing is kept, so an answer holds only until a
 * door changes.
 */
#include "doorways.h"

#include "Move.h"
#include "anim.h"
#include "cast.h"

#include <algorithm>
#include <cstdlib>

namespace doorways {

namespace {

// A door is shut while its animation is 0.
bool closedDoor(const TFigur &f)
{
    return f.anzeigen && f.animation == 0;
}

// The shown closed doors of the level.
std::vector<const TFigur *> closedDoors(const Tanim &anim)
{
    std::vector<const TFigur *> doors;
    for (const cast::Figure &f : cast::kFigures)
        if (cast::isDoor(f.number) && closedDoor(*anim.figur(f.number)))
            doors.push_back(anim.figur(f.number));
    return doors;
}

// Whether a step from (x, y) to (tx, ty) comes nearer to the door at (dx, dy)
// and ends on any pixel of it: the meeting that follows would push it back.
bool runsInto(qint64 x, qint64 y, qint64 tx, qint64 ty, const TFigur &door, qint32 grose)
{
    if (!Move::overlaps(tx, ty, door.x(), door.y(), 0, grose))
        return false;
    const qint64 before = std::abs(x - door.x()) + std::abs(y - door.y());
    const qint64 after = std::abs(tx - door.x()) + std::abs(ty - door.y());
    // Only coming nearer counts, so a figure already overlapping a door can still leave it. With
    // the door at x 40 and the figure at 30 in the same row, a step to 35 shrinks the distance
    // from 10 to 5 and is refused; a step to 25 grows it to 15 and passes.
    return after < before;
}

} // namespace

std::vector<paths::Cell> closedDoorCells(const Tanim &anim)
{
    std::vector<paths::Cell> cells;
    const qint32 grose = anim.Hintergrund ? anim.Hintergrund->grose() : 20;
    for (const TFigur *door : closedDoors(anim))
        cells.push_back(paths::cellAt(door->x(), door->y(), grose));
    return cells;
}

// Tests only the position the step ends on, not the pixels between.
bool wayOpen(const TMoveFigur &record, Motion motion)
{
    const TMove &engine = record.engine();
    const Tanim *anim = engine.Animation();
    const TFigur *f = anim ? anim->figur(record.Nummer()) : nullptr;
    if (!f || !anim->Hintergrund || !anim->Hintergrund->DatenMemo || !anim->ImageList)
        return false;
    const qint32 grose = anim->Hintergrund->grose();
    // Widened before adding, so the sum cannot overflow 32 bits.
    const qint64 tx = qint64(f->x()) + motion.x;
    const qint64 ty = qint64(f->y()) + motion.y;
    if (Move::wallTest(anim->Hintergrund->DatenMemo->lines(), engine.Kollisionen(), tx, ty, grose,
                       anim->ImageList->width(), anim->ImageList->height()))
        return false;
    const std::vector<const TFigur *> doors = closedDoors(*anim);
    return std::none_of(doors.begin(), doors.end(),
                        [&](const TFigur *door) { return runsInto(f->x(), f->y(), tx, ty, *door, grose); });
}

paths::Passable passable(const TMove &engine, bool throughClosedDoors)
{
    const Tanim *anim = engine.Animation();
    const qint32 grose = anim && anim->Hintergrund ? anim->Hintergrund->grose() : 0;
    if (!anim || !anim->Hintergrund || !anim->Hintergrund->DatenMemo || grose < 1)
        return [](paths::Cell) { return false; };
    paths::Passable walls = paths::byWallTest(anim->Hintergrund->DatenMemo->lines(), engine.Kollisionen(), grose);
    if (throughClosedDoors)
        return walls;
    // The door cells are collected now; a door that moves later needs a new test.
    return paths::closing(std::move(walls), closedDoorCells(*anim));
}

} // namespace doorways
