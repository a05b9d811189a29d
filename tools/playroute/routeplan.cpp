#include "routeplan.h"

#include "cast.h"
#include "figurendat.h"
#include "levelgeometry.h"
#include "playmodel.h"

#include <Qt>

#include <algorithm>
#include <limits>
#include <map>
#include <set>

namespace route {

namespace {

using paths::Cell;

// How many of the nearest cheese a careful plan tries as the next goal.
constexpr int kGoalsTried = 8;
// The pauses a careful plan tries before a way that no goal makes safe.
constexpr int kPauses[] = {10, 25, 50};
// How near, in cells, a chaser may be when the mouse has come to its goal:
// a plan keeps them farther first, and nearer when that finds no way.
constexpr int kMargins[] = {2, 1, 0};
// A mouse walks a cell in two ticks; a lever flips again only after ten
// (its hold-off of a second).
constexpr qint64 kTicksPerCell = 2;
constexpr qint64 kLeverHoldOff = 10;
// How many ways a careful plan takes back before it gives up.
constexpr int kTakeBacks = 300;

struct Door {
    Cell at;
    char lever;
    bool closedAtStart;
};

// The level as the walk finds it: where the mouse stands, which cheese is
// left and which doors are shut.
class Walk
{
public:
    explicit Walk(const toolkit::Lines &level) : m_level(&level)
    {
        for (int r = 0; r < level.count(); ++r) {
            for (int c = 0; c < level.at(r).size(); ++c) {
                const char ch = level.at(r).at(c);
                const cast::Figure *figure = cast::byLetter(ch);
                if (ch == level::kPoint)
                    m_cheese.insert(index({c, r}));
                else if (figure && figure->number == 1)
                    m_at = {c, r};
                else if (figure && cast::isDoor(figure->number))
                    m_doors.push_back({{c, r}, cast::figure(figure->lever)->letter,
                                       figure->role == cast::Role::DoorClosed});
            }
        }
    }

    // The nearest cheese the mouse can reach, nearest first, then those
    // farthest from the `chasers` for how near they are to the mouse; the
    // nearest lever when it can reach none.
    std::vector<Cell> goals(int count, const std::vector<Cell> &chasers) const
    {
        const paths::CellPaths ways = paths();
        std::vector<Cell> found;
        std::vector<std::pair<int, Cell>> away;
        std::vector<paths::CellPaths> hunters;
        for (const Cell &c : chasers)
            hunters.emplace_back(columns(), m_level->count(), [this](Cell cell) { return !isWallAt(cell); }, c);
        ways.nearest([&](Cell c) {
            if (m_cheese.count(index(c)) == 0)
                return false;
            if (int(found.size()) < count) {
                found.push_back(c);
                return false;
            }
            int lead = std::numeric_limits<int>::max();
            for (const paths::CellPaths &hunter : hunters)
                if (hunter.reaches(c))
                    lead = std::min(lead, hunter.distance(c) - 2 * ways.distance(c));
            away.push_back({lead, c});
            return false;
        });
        std::stable_sort(away.begin(), away.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
        for (size_t i = 0; i < away.size() && int(i) < count; ++i)
            found.push_back(away[i].second);
        if (found.empty())
            if (const std::optional<Cell> lever = ways.nearest([&](Cell c) { return !(c == m_at) && isLever(c); }))
                found.push_back(*lever);
        return found;
    }

    // Walks the shortest way to `goal`, taking the cheese and flipping the
    // levers on it, up to a door that a lever on the way has shut.
    void walkTo(Cell goal)
    {
        for (const Cell &c : paths().pathTo(goal)) {
            if (!open(c))
                return;
            m_at = c;
            m_path.push_back(c);
            m_ticks += kTicksPerCell;
            m_cheese.erase(index(c));
            // A lever touched again within its hold-off flips nothing.
            if (isLever(c) && m_ticks > m_lastFlip[charAt(c)] + kLeverHoldOff) {
                m_lastFlip[charAt(c)] = m_ticks;
                if (m_flipped.erase(charAt(c)) == 0)
                    m_flipped.insert(charAt(c));
            }
        }
    }

    // The mouse stands still for `ticks`.
    void wait(int ticks) { m_ticks += ticks; }
    bool done() const { return m_cheese.empty(); }
    Cell at() const { return m_at; }
    // The cells walked so far, after the start.
    const std::vector<Cell> &path() const { return m_path; }
    // Steps from the mouse to the nearest of `cells` over the floor, doors not minded.
    int stepsToNearest(const std::vector<Cell> &cells) const
    {
        const paths::CellPaths ways(columns(), m_level->count(), [this](Cell c) { return !isWallAt(c); }, m_at);
        int nearest = paths::CellPaths::kUnreachable;
        for (const Cell &c : cells)
            if (ways.reaches(c) && (nearest == paths::CellPaths::kUnreachable || ways.distance(c) < nearest))
                nearest = ways.distance(c);
        return nearest;
    }

private:
    int columns() const { return m_level->at(0).size(); }
    paths::CellPaths paths() const
    {
        return paths::CellPaths(columns(), m_level->count(), [this](Cell c) { return open(c); }, m_at);
    }
    int index(Cell c) const { return c.line * columns() + c.column; }
    char charAt(Cell c) const
    {
        if (c.line < 0 || c.line >= m_level->count() || c.column < 0 || c.column >= m_level->at(c.line).size())
            return '\0';
        return m_level->at(c.line).at(c.column);
    }
    bool isLever(Cell c) const
    {
        const cast::Figure *figure = cast::byLetter(charAt(c));
        return figure && cast::isLever(figure->number);
    }
    bool isWallAt(Cell c) const { return charAt(c) == '\0' || level::isWall(charAt(c)); }
    bool open(Cell c) const
    {
        if (isWallAt(c))
            return false;
        for (const Door &door : m_doors)
            if (door.at == c && door.closedAtStart != (m_flipped.count(door.lever) > 0))
                return false;
        return true;
    }

    const toolkit::Lines *m_level;
    std::set<int> m_cheese;
    std::vector<Door> m_doors;
    std::set<char> m_flipped;
    // The ticks walked, and when each lever last flipped its doors; a lever
    // counts as flipped at the game's start, whose first second it waits out.
    qint64 m_ticks = 0;
    std::map<char, qint64> m_lastFlip;
    Cell m_at;
    std::vector<Cell> m_path;
};

// The steps that walk `cells` from `from`, the mouse heading as `heading`
// says (0: standing); `heading` follows. The route's first step is pressed at once.
void addSteps(Route &route, Cell from, const std::vector<Cell> &cells, int &heading)
{
    const Route steps = stepsAlong(from, cells, heading, route.empty());
    route.insert(route.end(), steps.begin(), steps.end());
}

// A route planned so far: its steps, the walk they make, where it heads.
struct Leg {
    Walk walk;
    Route route;
    int heading = 0;
    qint64 pauseTicks = 0;
    // Where the chasers stood when the mouse came to the leg's end.
    std::vector<Cell> chasers;
    // Goals and pauses tried from here, so that a way taken back is not tried again.
    int tried = 0;
};

// Whether the leg's route, whose last step leaves the mouse walking to where
// the leg's walk ends, brings it there under every one of `settings` with no
// catch and no chaser near, or wins the level.
bool safe(const HeadlessGame::Level &level, const std::vector<PlaySettings> &settings, Leg &leg, int margin,
          int catches)
{
    const Route &route = leg.route;
    const Walk &walk = leg.walk;
    // A mouse walks a cell in two ticks: one that takes much longer is stuck.
    // After a catch the route is walked again from its start.
    const qint64 budget = (qint64(walk.path().size()) * 2 + leg.pauseTicks) * (catches + 1) + 50;
    for (const PlaySettings &play : settings) {
        bool arrived = false;
        const Outcome end = route::play(level, play, route, budget, nullptr,
                                        [&](const HeadlessGame &game, size_t next, int caught) {
                                            const TFigur &mouse = *game.model().figur(1);
                                            arrived = caught <= catches && next == route.size()
                                                && mouse.x() == paths::pixelOf(walk.at().column)
                                                && mouse.y() == paths::pixelOf(walk.at().line);
                                            if (!arrived)
                                                return caught > catches;
                                            std::vector<Cell> chasers;
                                            for (int n : cast::kChasers)
                                                if (const TFigur *f = game.model().figur(n); f && f->anzeigen)
                                                    chasers.push_back(paths::cellAt(f->x(), f->y()));
                                            const int near = walk.stepsToNearest(chasers);
                                            leg.chasers.insert(leg.chasers.end(), chasers.begin(), chasers.end());
                                            arrived = near == paths::CellPaths::kUnreachable || near >= margin;
                                            return true;
                                        });
        const bool won = end.ending == replay::Ending::Won && end.catches <= catches;
        if (!won && !arrived)
            return false;
    }
    return true;
}

std::optional<Route> blindPlan(const HeadlessGame::Level &level)
{
    Walk walk(level.text);
    int heading = 0;
    Route route;
    while (!walk.done()) {
        const std::vector<Cell> goals = walk.goals(1, {});
        const size_t walked = walk.path().size();
        const Cell from = walk.at();
        if (goals.empty())
            return std::nullopt;
        walk.walkTo(goals.front());
        const std::vector<Cell> leg(walk.path().begin() + qsizetype(walked), walk.path().end());
        if (leg.empty())
            return std::nullopt;
        addSteps(route, from, leg, heading);
    }
    return route;
}

std::optional<Route> carefulPlan(const HeadlessGame::Level &level, const std::vector<PlaySettings> &careful,
                                 int margin, int catches, QString *why)
{
    std::vector<Leg> legs{{Walk(level.text), {}, 0, 0, {}, 0}};
    int takenBack = 0;
    while (!legs.back().walk.done()) {
        Leg &here = legs.back();
        const std::vector<Cell> goals = here.walk.goals(kGoalsTried, here.chasers);
        const int options = int(goals.size()) * (1 + int(std::size(kPauses)));
        bool found = false;
        while (here.tried < options && !found) {
            const int option = here.tried++;
            const Cell goal = goals[size_t(option) % goals.size()];
            const int pause = option < int(goals.size()) ? 0 : kPauses[option / int(goals.size()) - 1];
            Leg next{here.walk, here.route, here.heading, here.pauseTicks + pause, {}, 0};
            if (pause > 0) {
                next.walk.wait(pause);
                next.route.push_back({Qt::Key_Delete, here.walk.at(), 0});
                next.route.push_back({0, std::nullopt, pause});
                next.heading = 0;
            }
            const size_t walked = next.walk.path().size();
            next.walk.walkTo(goal);
            const std::vector<Cell> leg(next.walk.path().begin() + qsizetype(walked), next.walk.path().end());
            if (leg.empty())
                continue;
            addSteps(next.route, here.walk.at(), leg, next.heading);
            if (safe(level, careful, next, margin, catches)) {
                legs.push_back(std::move(next));
                found = true;
            }
        }
        if (found)
            continue;
        if (legs.size() == 1 || ++takenBack > kTakeBacks) {
            if (why)
                *why = QStringLiteral("Kein sicherer Weg nach %1 Schritten (Spalte %2, Zeile %3).")
                           .arg(here.route.size())
                           .arg(here.walk.at().column + 1)
                           .arg(here.walk.at().line + 1);
            return std::nullopt;
        }
        legs.pop_back();
    }
    return legs.back().route;
}

} // namespace

std::optional<Route> plan(const HeadlessGame::Level &level, const std::vector<PlaySettings> &careful, int catches,
                          QString *why)
{
    if (level.text.count() == 0)
        return std::nullopt;
    if (careful.empty()) {
        std::optional<Route> route = blindPlan(level);
        if (!route && why)
            *why = QStringLiteral("Nicht aller Käse ist zu erreichen.");
        return route;
    }
    // A plan that may let catches pass keeps no distance: it is made for the
    // levels where none that keeps one was found.
    for (int margin : kMargins)
        if (catches == 0 || margin == 0)
            if (std::optional<Route> route = carefulPlan(level, careful, margin, catches, why))
                return route;
    return std::nullopt;
}

} // namespace route
