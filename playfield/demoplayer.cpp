#include "demoplayer.h"

#include "Move.h"
#include "anim.h"
#include "hinter.h"
#include "memo.h"

#include <QPoint>

#include <deque>
#include <vector>

namespace demo {

namespace {

constexpr int kCell = 20;
constexpr int kStep = 10;     // a player moves half a cell per tick
constexpr int kMeetMargin = 10;
constexpr int kDoors[] = {6, 7, 9, 10};
constexpr int kLevers[] = {5, 8};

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
    bool inside(QPoint cell) const
    {
        return cell.x() >= 0 && cell.y() >= 0 && cell.x() < columns() && cell.y() < rows();
    }
    int index(QPoint cell) const { return cell.y() * columns() + cell.x(); }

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
    bool onLever(QPoint p) const
    {
        for (const QPoint &lever : levers)
            if (Move::overlaps(p.x(), p.y(), lever.x(), lever.y(), kMeetMargin))
                return true;
        return false;
    }
};

QPoint cellOf(QPoint pixels)
{
    return {pixels.x() / kCell, pixels.y() / kCell};
}

// Steps from every cell to the nearest target, through cells the mouse can
// stand on; -1 where no target can be reached. Lever cells may be kept out,
// since walking over a lever flips doors on the way.
std::vector<int> stepsToTargets(const Field &field, const std::vector<QPoint> &targets, bool avoidLevers)
{
    std::vector<int> steps(size_t(field.columns() * field.rows()), -1);
    std::deque<QPoint> queue;
    auto enter = [&](QPoint cell, int distance) {
        const QPoint at = cell * kCell;
        if (!field.inside(cell) || steps[size_t(field.index(cell))] >= 0 || !field.free(at))
            return;
        if (avoidLevers && distance > 0 && field.onLever(at))
            return;
        steps[size_t(field.index(cell))] = distance;
        queue.push_back(cell);
    };
    for (const QPoint &target : targets)
        enter(target, 0);
    while (!queue.empty()) {
        const QPoint cell = queue.front();
        queue.pop_front();
        for (const Way &way : kWays)
            enter(cell + QPoint(way.dx, way.dy), steps[size_t(field.index(cell))] + 1);
    }
    return steps;
}

Field fieldOf(const Tanim &anim, TMove &move)
{
    Field field{anim.Hintergrund->DatenMemo->lines(), move.Kollisionen(), {}, {}};
    for (int n : kDoors) {
        const TFigur &door = *anim.figur(n);
        if (door.anzeigen && door.animation == 0)
            field.closedDoors.push_back({door.x(), door.y()});
    }
    for (int n : kLevers)
        if (anim.figur(n)->anzeigen)
            field.levers.push_back({anim.figur(n)->x(), anim.figur(n)->y()});
    return field;
}

std::vector<QPoint> pointsLeft(const Tanim &anim)
{
    std::vector<QPoint> cells;
    for (int i = 1; i <= anim.Punktanzahl; ++i) {
        const TPunktEintrag point = anim.GetPunkt(i);
        if (point.Gef == 0)
            cells.push_back(cellOf({point.x, point.y}));
    }
    return cells;
}

// How far the mouse would still be from a target after a half-cell step to
// p: the cells it is moving into, one more step for a sideways misalignment.
int stepsAfter(const Field &field, const std::vector<int> &steps, QPoint p, const Way &way)
{
    const int x0 = p.x() / kCell - (p.x() < 0 ? 1 : 0);
    const int y0 = p.y() / kCell - (p.y() < 0 ? 1 : 0);
    const bool alignedX = p.x() % kCell == 0;
    const bool alignedY = p.y() % kCell == 0;
    std::vector<QPoint> cells;
    const int xs[] = {x0, alignedX ? x0 : x0 + 1};
    const int ys[] = {y0, alignedY ? y0 : y0 + 1};
    for (int cx : xs)
        for (int cy : ys)
            // Along the way it moves, the mouse ends in the cell ahead.
            if ((way.dx == 0 || cx == (way.dx > 0 ? xs[1] : xs[0]))
                && (way.dy == 0 || cy == (way.dy > 0 ? ys[1] : ys[0])))
                cells.push_back({cx, cy});
    int best = -1;
    for (const QPoint &cell : cells)
        if (field.inside(cell) && steps[size_t(field.index(cell))] >= 0
            && (best < 0 || steps[size_t(field.index(cell))] < best))
            best = steps[size_t(field.index(cell))];
    const bool sideways = way.dx != 0 ? !alignedY : !alignedX;
    return best < 0 ? -1 : best + (sideways ? 1 : 0);
}

// The way that brings the mouse nearest to a target in one tick; the way it
// already runs wins a tie, so it does not turn for nothing.
std::optional<Press> bestWay(const Field &field, const std::vector<int> &steps, QPoint at,
                             std::optional<Press> running)
{
    std::optional<Press> best;
    int bestSteps = -1;
    for (const Way &way : kWays) {
        const QPoint next = at + QPoint(way.dx, way.dy) * kStep;
        if (!field.free(next))
            continue;
        const int s = stepsAfter(field, steps, next, way);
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
    const std::vector<QPoint> points = pointsLeft(anim);
    std::optional<Press> want;
    for (bool avoidLevers : {true, false})
        if (!want)
            want = bestWay(field, stepsToTargets(field, points, avoidLevers), at, running);
    // Every point shut off: to a lever, another one than the mouse stands on
    // if there is one. On the only lever it steps off and back on, since
    // only a move meets the lever and flips its doors again.
    if (!want && !points.empty()) {
        std::vector<QPoint> others;
        std::vector<QPoint> all;
        for (const QPoint &lever : field.levers) {
            all.push_back(cellOf(lever));
            if (!Move::overlaps(at.x(), at.y(), lever.x(), lever.y(), kMeetMargin))
                others.push_back(cellOf(lever));
        }
        for (const std::vector<QPoint> *levers : {&others, &all})
            if (!want)
                want = bestWay(field, stepsToTargets(field, *levers, false), at, running);
    }
    const Press press = want.value_or(Press::Stop);
    const bool standing = move.FigurMove(1)->xBewegung == 0 && move.FigurMove(1)->yBewegung == 0;
    if (press == running || (press == Press::Stop && standing))
        return std::nullopt;
    return press;
}

} // namespace demo
