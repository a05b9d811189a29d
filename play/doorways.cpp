/*
 * Works out where a figure can go, by pixels for one step and by cells for a path search. Both
 * answers ask the wall test first and then take away the closed doors, which come from one shared
 * list, so step and path agree on which doors count. Nothing is kept between calls: after a door
 * flips, ask again.
 */
#include "doorways.h"

#include "Move.h"
#include "cast.h"
#include "figurestate.h"

#include <algorithm>
#include <cstdlib>

namespace doorways {

namespace {

bool closedDoor(const TFigur &f)
{
    return f.anzeigen && figurestate::ConstDoor(f).isClosed();
}

// The shown closed doors of the level.
std::vector<const TFigur *> closedDoors(const PlayModel &model)
{
    std::vector<const TFigur *> doors;
    for (const cast::Figure &f : cast::kFigures)
        if (cast::isDoor(f.number) && closedDoor(*model.figur(f.number)))
            doors.push_back(model.figur(f.number));
    return doors;
}

// Whether a step from (x, y) to (tx, ty) comes nearer to the door at (dx, dy)
// and ends on any pixel of it: the meeting that follows would push it back.
bool runsInto(qint64 x, qint64 y, qint64 tx, qint64 ty, const TFigur &door, qint32 cellSize)
{
    if (!Move::overlaps(tx, ty, door.x(), door.y(), 0, cellSize))
        return false;
    // Distance is the sum of both axes. With a door at x 40 and cells of 20, a step from 24 to 28
    // shrinks 16 to 12 and is barred; from 30 to 26 it grows from 10 to 14, so a figure already
    // overlapping a door can walk out.
    const qint64 before = std::abs(x - door.x()) + std::abs(y - door.y());
    const qint64 after = std::abs(tx - door.x()) + std::abs(ty - door.y());
    return after < before;
}

} // namespace

std::vector<paths::Cell> closedDoorCells(const PlayModel &model)
{
    std::vector<paths::Cell> cells;
    const qint32 cellSize = model.cellSize();
    for (const TFigur *door : closedDoors(model))
        cells.push_back(paths::cellAt(door->x(), door->y(), cellSize));
    return cells;
}

bool wayOpen(const TMoveFigur &record, Motion motion)
{
    const TMove &engine = record.engine();
    const PlayModel *model = engine.model();
    const TFigur *f = model ? model->figur(record.Nummer()) : nullptr;
    if (!f || !model->hasLevel())
        return false;
    const qint32 cellSize = model->cellSize();
    // Widened before adding, so a coordinate near the qint32 limit cannot overflow.
    const qint64 tx = qint64(f->x()) + motion.x;
    const qint64 ty = qint64(f->y()) + motion.y;
    if (Move::wallTest(model->lines(), engine.Kollisionen(), tx, ty, cellSize,
                       model->figureBox().width(), model->figureBox().height()))
        return false;
    const std::vector<const TFigur *> doors = closedDoors(*model);
    return std::none_of(doors.begin(), doors.end(),
                        [&](const TFigur *door) { return runsInto(f->x(), f->y(), tx, ty, *door, cellSize); });
}

paths::Passable passable(const TMove &engine, bool throughClosedDoors)
{
    const PlayModel *model = engine.model();
    const qint32 cellSize = model ? model->cellSize() : 0;
    // Without a usable level every cell is refused, so a search finds no way instead of failing.
    if (!model || !model->hasLevel() || cellSize < 1)
        return [](paths::Cell) { return false; };
    paths::Passable walls = paths::byWallTest(model->lines(), engine.Kollisionen(), cellSize);
    if (throughClosedDoors)
        return walls;
    return paths::closing(std::move(walls), closedDoorCells(*model));
}

} // namespace doorways
