#include "demoplayer.h"

#include "Move.h"
#include "anim.h"
#include "cast.h"
#include "cellpaths.h"
#include "levelgeometry.h"
#include "hinter.h"
#include "memo.h"

#include <QPoint>

#include <algorithm>
#include <memory>
#include <vector>

namespace demo {

namespace {

constexpr int kCell = level::kCellSize;
constexpr int kStep = level::kPlayerStep;
constexpr int kMeetMargin = level::kMeetingMargin;

struct Way {
    Press press;
    int dx;
    int dy;
};

constexpr Way kWays[] = {{Press::Left, -1, 0}, {Press::Right, 1, 0}, {Press::Up, 0, -1}, {Press::Down, 0, 1}};

// The field as the mouse sees it now: walls, closed doors and levers.
struct Field {
    const toolkit::Lines &lines;
    const TKollAb &walls;
    std::vector<QPoint> closedDoors; // pixel positions
    std::vector<QPoint> levers;

    int columns() const { return lines.width(); }
    int rows() const { return lines.count(); }

    // Whether the mouse may stand at pixel position p: the engine's wall
    // test, and no closed door close enough to push it back.
    bool free(QPoint p) const
    {
        if (Move::wallTest(lines, walls, p.x(), p.y()))
            return false;
        for (const QPoint &door : closedDoors)
            if (Move::overlaps(p.x(), p.y(), door.x(), door.y(), kMeetMargin))
                return false;
        return true;
    }
};

paths::Cell cellOf(QPoint pixels)
{
    return {pixels.x() / kCell, pixels.y() / kCell};
}

// The cells the mouse may stand on, asked once for the whole field: closed
// doors shut, and lever cells as well when they are to be walked round,
// since walking over a lever flips its doors.
paths::Passable passable(const Field &field, bool avoidLevers)
{
    std::vector<paths::Cell> closed;
    for (const QPoint &door : field.closedDoors)
        closed.push_back(cellOf(door));
    if (avoidLevers)
        for (const QPoint &lever : field.levers)
            closed.push_back(cellOf(lever));
    const paths::Passable test = paths::closing(paths::byWallTest(field.lines, field.walls), closed);
    const int columns = field.columns();
    auto open = std::make_shared<std::vector<bool>>(size_t(columns * field.rows()));
    for (int line = 0; line < field.rows(); ++line)
        for (int column = 0; column < columns; ++column)
            (*open)[size_t(line * columns + column)] = test({column, line});
    return [open, columns](paths::Cell c) { return (*open)[size_t(c.line * columns + c.column)]; };
}

// What the mouse is heading for, and through which cells it may go.
struct Goal {
    const Field &field;
    paths::Passable passable;
    const std::vector<paths::Cell> &targets;

    // Steps from `from` to the nearest target; -1 when none can be reached.
    int stepsFrom(paths::Cell from) const
    {
        // The search would start even on a closed cell.
        const bool inside = from.column >= 0 && from.line >= 0 && from.column < field.columns()
            && from.line < field.rows();
        if (!inside || !passable(from))
            return -1;
        const paths::CellPaths search(field.columns(), field.rows(), passable, from);
        const std::optional<paths::Cell> target = search.nearest([this](paths::Cell c) {
            return std::find(targets.begin(), targets.end(), c) != targets.end();
        });
        return target ? search.distance(*target) : -1;
    }
};

Field fieldOf(const Tanim &anim, TMove &move)
{
    Field field{anim.Hintergrund->DatenMemo->lines(), move.Kollisionen(), {}, {}};
    for (const cast::Figure &figure : cast::kFigures) {
        const TFigur &door = *anim.figur(figure.number);
        if (cast::isDoor(figure.number) && door.anzeigen && door.animation == 0)
            field.closedDoors.push_back({door.x(), door.y()});
    }
    for (int n : cast::kLevers)
        if (anim.figur(n)->anzeigen)
            field.levers.push_back({anim.figur(n)->x(), anim.figur(n)->y()});
    return field;
}

std::vector<paths::Cell> pointsLeft(const Tanim &anim)
{
    std::vector<paths::Cell> cells;
    for (int i = 1; i <= anim.Punktanzahl; ++i) {
        const TPunktEintrag point = anim.GetPunkt(i);
        if (point.Gef == 0)
            cells.push_back(cellOf({point.x, point.y}));
    }
    return cells;
}

// How far the mouse would still be from a target after a half-cell step to
// p: from the cell it is moving into, one more step for a sideways misalignment.
int stepsAfter(const Goal &goal, QPoint p, const Way &way)
{
    const bool alignedX = p.x() % kCell == 0;
    const bool alignedY = p.y() % kCell == 0;
    const int x0 = p.x() / kCell - (p.x() < 0 ? 1 : 0);
    const int y0 = p.y() / kCell - (p.y() < 0 ? 1 : 0);
    // Along the way it moves, the mouse ends in the cell ahead; across it,
    // in either of the two it lies between.
    std::vector<int> xs{x0};
    std::vector<int> ys{y0};
    if (!alignedX)
        xs = way.dx < 0 ? std::vector{x0} : way.dx > 0 ? std::vector{x0 + 1} : std::vector{x0, x0 + 1};
    if (!alignedY)
        ys = way.dy < 0 ? std::vector{y0} : way.dy > 0 ? std::vector{y0 + 1} : std::vector{y0, y0 + 1};
    int best = -1;
    for (int cx : xs)
        for (int cy : ys) {
            const int s = goal.stepsFrom({cx, cy});
            if (s >= 0 && (best < 0 || s < best))
                best = s;
        }
    const bool sideways = way.dx != 0 ? !alignedY : !alignedX;
    return best < 0 ? -1 : best + (sideways ? 1 : 0);
}

// The way that brings the mouse nearest to a target in one tick; the way it
// already runs wins a tie, so it does not turn for nothing.
std::optional<Press> bestWay(const Goal &goal, QPoint at, std::optional<Press> running)
{
    std::optional<Press> best;
    int bestSteps = -1;
    for (const Way &way : kWays) {
        const QPoint next = at + QPoint(way.dx, way.dy) * kStep;
        if (!goal.field.free(next))
            continue;
        const int s = stepsAfter(goal, next, way);
        if (s < 0)
            continue;
        if (bestSteps < 0 || s < bestSteps || (s == bestSteps && way.press == running)) {
            best = way.press;
            bestSteps = s;
        }
    }
    return best;
}

std::optional<Press> runningWay(const TMoveFigur &record)
{
    for (const Way &way : kWays)
        if (record.xBewegung == way.dx * kStep && record.yBewegung == way.dy * kStep)
            return way.press;
    return std::nullopt;
}

} // namespace

int defaultKey(Press press)
{
    switch (press) {
    case Press::Left:
        return Qt::Key_Left;
    case Press::Right:
        return Qt::Key_Right;
    case Press::Up:
        return Qt::Key_Up;
    case Press::Down:
        return Qt::Key_Down;
    case Press::Stop:
        break;
    }
    return Qt::Key_Delete;
}

std::optional<Press> DemoPlayer::nextPress(const Tanim &anim, TMove &move) const
{
    const TFigur &mouse = *anim.figur(1);
    if (!anim.start || !mouse.anzeigen || !anim.Hintergrund || !anim.Hintergrund->DatenMemo)
        return std::nullopt;
    const Field field = fieldOf(anim, move);
    const QPoint at(mouse.x(), mouse.y());
    const std::optional<Press> running = runningWay(*move.FigurMove(1));

    // Points first, around the levers if there is a way; then through them.
    const std::vector<paths::Cell> points = pointsLeft(anim);
    std::optional<Press> want;
    for (bool avoidLevers : {true, false})
        if (!want)
            want = bestWay(Goal{field, passable(field, avoidLevers), points}, at, running);
    // Every point shut off: to a lever, another one than the mouse stands on
    // if there is one. On the only lever it steps off and back on, since
    // only a move meets the lever and flips its doors again.
    if (!want && !points.empty()) {
        std::vector<paths::Cell> others;
        std::vector<paths::Cell> all;
        for (const QPoint &lever : field.levers) {
            all.push_back(cellOf(lever));
            if (!Move::overlaps(at.x(), at.y(), lever.x(), lever.y(), kMeetMargin))
                others.push_back(cellOf(lever));
        }
        for (const std::vector<paths::Cell> *levers : {&others, &all})
            if (!want)
                want = bestWay(Goal{field, passable(field, false), *levers}, at, running);
    }
    const Press press = want.value_or(Press::Stop);
    const bool standing = move.FigurMove(1)->xBewegung == 0 && move.FigurMove(1)->yBewegung == 0;
    if (press == running || (press == Press::Stop && standing))
        return std::nullopt;
    return press;
}

} // namespace demo
