#include "demoplayer.h"

#include "Move.h"
#include "cast.h"
#include "figurestate.h"
#include "levelgeometry.h"
#include "memo.h"

#include <QPoint>

#include <algorithm>
#include <utility>
#include <vector>

namespace demo {

namespace {

using paths::Cell;
using paths::OpenCells;
using paths::StepField;

constexpr int kCell = level::kCellSize;
constexpr int kStep = level::kPlayerStep;
constexpr int kMeetMargin = level::kMeetingMargin;
// How far ahead the mouse looks for chasers that could cut its way, in a
// chaser's steps; the mouse, twice as fast as the fastest, looks farther.
constexpr int kLookAhead = 8;
constexpr int kMouseLookAhead = 3 * kLookAhead;
// Ticks without a point taken after which the mouse stops minding the
// chasers for as long, and then minds them again.
constexpr int kPatience = 200;

struct Way {
    Press press;
    int dx;
    int dy;
};

constexpr Way kWays[] = {{Press::Left, -1, 0}, {Press::Right, 1, 0}, {Press::Up, 0, -1}, {Press::Down, 0, 1}};

struct Lever {
    int number;
    QPoint at;
};

struct Chaser {
    QPoint at;
    int speed; // pixels per step
};

struct Door {
    int lever; // the lever that flips it
    QPoint at;
    bool closed;
};

// The field as the mouse sees it now: walls, doors, levers and chasers, at
// their pixel positions.
struct Field {
    const toolkit::Lines &lines;
    const TKollAb &walls;
    std::vector<QPoint> closedDoors;
    std::vector<Door> doors;
    std::vector<Lever> levers;
    std::vector<Chaser> chasers;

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

Cell cellOf(QPoint pixels)
{
    return {pixels.x() / kCell, pixels.y() / kCell};
}

// Every cell a figure's box at these places covers: a figure between cells covers two or four.
std::vector<Cell> cellsUnder(const std::vector<QPoint> &places)
{
    std::vector<Cell> cells;
    for (const QPoint &p : places)
        for (const QPoint &corner : {p, p + QPoint(kCell - 1, 0), p + QPoint(0, kCell - 1), p + QPoint(kCell - 1, kCell - 1)})
            cells.push_back(cellOf(corner));
    return cells;
}

Field fieldOf(const PlayModel &model, TMove &move)
{
    Field field{model.lines(), move.Kollisionen(), {}, {}, {}, {}};
    for (const cast::Figure &figure : cast::kFigures) {
        const TFigur &f = *model.figur(figure.number);
        const QPoint at(f.x(), f.y());
        if (!f.anzeigen)
            continue;
        if (cast::isDoor(figure.number)) {
            const bool closed = figurestate::ConstDoor(f).isClosed();
            field.doors.push_back({figure.lever, at, closed});
            if (closed)
                field.closedDoors.push_back(at);
        } else if (cast::isLever(figure.number)) {
            field.levers.push_back({figure.number, at});
        } else if (cast::isChaser(figure.number)) {
            field.chasers.push_back({at, figure.game.steering.speed});
        }
    }
    return field;
}

std::vector<Cell> pointsLeft(const PlayModel &model)
{
    std::vector<Cell> cells;
    for (int i = 1; i <= model.Punktanzahl; ++i) {
        const TPunktEintrag point = model.GetPunkt(i);
        if (point.Gef == 0)
            cells.push_back(cellOf({point.x, point.y}));
    }
    return cells;
}

// The cells the mouse may end in after a half-cell step to p along `way`:
// along the way, the cell ahead; across it, either of the two it lies between.
std::vector<Cell> cellsAfter(QPoint p, const Way &way)
{
    const int x0 = p.x() / kCell - (p.x() < 0 ? 1 : 0);
    const int y0 = p.y() / kCell - (p.y() < 0 ? 1 : 0);
    std::vector<int> xs{x0};
    std::vector<int> ys{y0};
    if (p.x() % kCell != 0)
        xs = way.dx < 0 ? std::vector{x0} : way.dx > 0 ? std::vector{x0 + 1} : std::vector{x0, x0 + 1};
    if (p.y() % kCell != 0)
        ys = way.dy < 0 ? std::vector{y0} : way.dy > 0 ? std::vector{y0 + 1} : std::vector{y0, y0 + 1};
    std::vector<Cell> cells;
    for (int cx : xs)
        for (int cy : ys)
            cells.push_back({cx, cy});
    return cells;
}

bool sideways(QPoint p, const Way &way)
{
    return way.dx != 0 ? p.y() % kCell != 0 : p.x() % kCell != 0;
}

// Where the mouse may go in one tick: each free way, with the cells it may end in.
struct Step {
    const Way &way;
    QPoint to;
    std::vector<Cell> cells;
};

std::vector<Step> movesFrom(const Field &field, QPoint at)
{
    std::vector<Step> moves;
    for (const Way &way : kWays) {
        const QPoint next = at + QPoint(way.dx, way.dy) * kStep;
        if (field.free(next))
            moves.push_back({way, next, cellsAfter(next, way)});
    }
    return moves;
}

std::vector<Cell> allCells(const std::vector<Step> &moves)
{
    std::vector<Cell> cells;
    for (const Step &m : moves)
        cells.insert(cells.end(), m.cells.begin(), m.cells.end());
    return cells;
}

// How many steps a move leaves to the field's nearest source, -1 for none;
// one more step for a sideways misalignment.
int stepsAfter(const StepField &field, const Step &move)
{
    int best = -1;
    for (const Cell c : move.cells) {
        const int s = field.steps(c);
        if (s >= 0 && (best < 0 || s < best))
            best = s;
    }
    return best < 0 ? -1 : best + (sideways(move.to, move.way) ? 1 : 0);
}

// The move that brings the mouse nearest to a target in one tick (or, when
// `away`, farthest from the field's sources); the way it already runs wins a
// tie, so it does not turn for nothing.
std::optional<Press> bestMove(const StepField &field, const std::vector<Step> &moves, std::optional<Press> running,
                              bool away = false)
{
    std::optional<Press> best;
    int bestSteps = -1;
    for (const Step &move : moves) {
        const int s = stepsAfter(field, move);
        if (s < 0)
            continue;
        const bool better = away ? s > bestSteps : (bestSteps < 0 || s < bestSteps);
        if (better || (s == bestSteps && move.way.press == running)) {
            best = move.way.press;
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

// The walls' open cells with the doors shut that stand closed, or that
// would after `flipped` is used.
OpenCells withDoors(const OpenCells &walls, const Field &field, int flipped = 0)
{
    OpenCells open = walls;
    for (const Door &door : field.doors)
        if (door.closed != (door.lever == flipped))
            open.close(cellOf(door.at));
    return open;
}

// The levers worth walking to: those from which a point can be reached once
// their doors have flipped.
std::vector<Cell> leversThatOpen(const Field &field, const OpenCells &walls, const std::vector<Cell> &points)
{
    std::vector<Cell> levers;
    for (const Lever &lever : field.levers) {
        const Cell at = cellOf(lever.at);
        if (StepField(withDoors(walls, field, lever.number), points, {at}).steps(at) >= 0)
            levers.push_back(at);
    }
    return levers;
}

// `open` without the cells a chaser could reach as soon as the mouse or
// sooner, counted in ticks along the shortest ways: a person at the keys
// takes another way, or walks round, rather than run into a cat.
OpenCells clearOfChasers(const OpenCells &open, const Field &field, QPoint at)
{
    const StepField mouse(open, cellsUnder({at}), {}, kMouseLookAhead);
    OpenCells clear = open;
    for (const Chaser &chaser : field.chasers) {
        const StepField reach(open, cellsUnder({chaser.at}), {}, kLookAhead);
        for (const Cell c : reach.reached()) {
            // The mouse makes half a cell per tick; one tick to spare.
            const int mouseTicks = mouse.steps(c) < 0 ? kMouseLookAhead * 2 : mouse.steps(c) * kCell / kStep;
            if (reach.steps(c) * kCell <= (mouseTicks + 1) * std::max(chaser.speed, 1))
                clear.close(c);
        }
    }
    return clear;
}

std::vector<Cell> chaserCells(const Field &field)
{
    std::vector<QPoint> places;
    for (const Chaser &chaser : field.chasers)
        places.push_back(chaser.at);
    return cellsUnder(places);
}

// `open` without the cells within a step of a chaser.
OpenCells nearChasers(const OpenCells &open, const Field &field)
{
    OpenCells clear = open;
    for (const Cell c : StepField(open, chaserCells(field), {}, 1).reached())
        clear.close(c);
    return clear;
}

struct Goal {
    std::vector<Cell> targets;
    bool aroundLevers; // walking over a lever flips its doors
};

// What the mouse heads for, in this order: the points, around the levers if
// there is a way and then through them; with every point shut off, a lever
// whose doors open a way to one, then any lever. A lever the mouse stands on
// counts last, since only a move onto it flips its doors again.
std::vector<Goal> goals(const Field &field, const OpenCells &walls, QPoint at, const std::vector<Cell> &points)
{
    std::vector<Goal> order{{points, true}, {points, false}};
    if (points.empty())
        return order;
    std::vector<Cell> others;
    for (const Lever &lever : field.levers)
        if (!Move::overlaps(at.x(), at.y(), lever.at.x(), lever.at.y(), kMeetMargin))
            others.push_back(cellOf(lever.at));
    const std::vector<Cell> useful = leversThatOpen(field, walls, points);
    std::vector<Cell> usefulOthers;
    for (const Cell c : useful)
        if (std::find(others.begin(), others.end(), c) != others.end())
            usefulOthers.push_back(c);
    order.push_back({usefulOthers, false});
    order.push_back({useful, false});
    return order;
}

// Levers to try when no lever opens a way at once: one more flip may.
std::vector<Goal> anyLever(const Field &field, QPoint at)
{
    std::vector<Cell> others;
    std::vector<Cell> all;
    for (const Lever &lever : field.levers) {
        all.push_back(cellOf(lever.at));
        if (!Move::overlaps(at.x(), at.y(), lever.at.x(), lever.at.y(), kMeetMargin))
            others.push_back(cellOf(lever.at));
    }
    return {{others, false}, {all, false}};
}

// The move that takes the mouse farthest from a chaser next to it, if one is.
std::optional<Press> away(const OpenCells &open, const Field &field, QPoint at, const std::vector<Step> &moves,
                          std::optional<Press> running)
{
    const StepField fromChasers(open, chaserCells(field));
    for (const Cell c : cellsUnder({at}))
        if (fromChasers.steps(c) >= 0 && fromChasers.steps(c) <= 1)
            return bestMove(fromChasers, moves, running, true);
    return std::nullopt;
}

// How a plan reckons with the chasers, from the most careful to not at all.
enum class Care { Ahead, Near, Flee, None };

// The way to the first goal the mouse can reach: clear of where a chaser
// could be as soon, else a cell clear of them, else away from one next to
// it, else on regardless. A bold mouse goes on regardless at once.
std::optional<Press> towardsGoals(const Field &field, const OpenCells &walls, const std::vector<Step> &moves,
                                  QPoint at, const std::vector<Cell> &points, std::optional<Press> running, bool bold)
{
    if (points.empty())
        return std::nullopt;
    const OpenCells open = withDoors(walls, field);
    const OpenCells ahead = clearOfChasers(open, field, at);
    const OpenCells near = nearChasers(open, field);
    const std::vector<Cell> asked = allCells(moves);
    const std::vector<Care> careful{Care::Ahead, Care::Near, Care::Flee, Care::None};
    for (const std::vector<Goal> &goalList : {goals(field, walls, at, points), anyLever(field, at)})
        for (const Care care : bold ? std::vector<Care>{Care::None} : careful) {
            if (care == Care::Flee) {
                if (const std::optional<Press> press = away(open, field, at, moves, running))
                    return press;
                continue;
            }
            for (const Goal &goal : goalList) {
                OpenCells cells = care == Care::Ahead ? ahead : care == Care::Near ? near : open;
                if (goal.aroundLevers)
                    for (const Lever &lever : field.levers)
                        cells.close(cellOf(lever.at));
                if (const std::optional<Press> press = bestMove(StepField(cells, goal.targets, asked), moves, running))
                    return press;
            }
        }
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

const OpenCells &DemoPlayer::wallsOf(const toolkit::Lines &lines, const TKollAb &table)
{
    if (m_walls.columns() == 0 || !(m_wallsLevel == lines)) {
        m_wallsLevel = lines;
        m_walls = OpenCells(lines.width(), lines.count(), paths::byWallTest(lines, table));
    }
    return m_walls;
}

std::optional<Press> DemoPlayer::nextPress(const PlayModel &model, TMove &move)
{
    const TFigur &mouse = *model.figur(1);
    if (!model.start || !mouse.anzeigen || !model.hasLevel())
        return std::nullopt;
    const Field field = fieldOf(model, move);
    const QPoint at(mouse.x(), mouse.y());
    const std::optional<Press> running = runningWay(*move.FigurMove(1));
    const std::vector<Step> moves = movesFrom(field, at);
    const std::vector<Cell> points = pointsLeft(model);

    if (points.size() != m_pointsLeft) {
        m_pointsLeft = points.size();
        m_ticksWithoutPoint = 0;
    }
    // Kept from the points too long, by chasers that never leave the way or
    // by its own care, it goes on regardless for a while, then carefully
    // again: a catch sends both back to their starts, which breaks a standoff,
    // but a chaser met on the same way again and again needs the care.
    const bool bold = (++m_ticksWithoutPoint / kPatience) % 2 == 1;
    const std::optional<Press> want =
        towardsGoals(field, wallsOf(field.lines, field.walls), moves, at, points, running, bold);
    const Press press = want.value_or(Press::Stop);
    const bool standing = move.FigurMove(1)->xBewegung == 0 && move.FigurMove(1)->yBewegung == 0;
    if (press == running || (press == Press::Stop && standing))
        return std::nullopt;
    return press;
}

} // namespace demo
