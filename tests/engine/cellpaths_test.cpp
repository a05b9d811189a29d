/*
 * Checks the search that walks a grid of cells outwards from one origin and then answers questions
 * about distances, ways, first steps and the nearest wanted cell. Mazes are drawn as text and
 * searched with the engine's wall test or with a passability function supplied by the test. The
 * expected values also fix how equal ways are decided and what comes back when nothing is reached.
 * The last test covers the conversion between pixels and cells.
 */
#include "cellpaths.h"

#include "Move.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using paths::Cell;
using paths::CellPaths;

// A level drawn as text: "1" is a wall, anything else floor; "o" marks the
// origin of the search.
struct Maze {
    toolkit::Lines lines;
    // Copied into each maze, so a test can flag letters before it calls search without affecting
    // other mazes.
    TKollAb table = TKollAb::standardWalls();
    Cell origin;

    explicit Maze(std::vector<QByteArray> text)
        : lines(std::move(text))
    {
        for (int line = 0; line < lines.count(); ++line) {
            const int column = int(lines.at(line).indexOf('o'));
            if (column >= 0)
                origin = {column, line};
        }
    }

    // An empty function stands for the wall test on this maze's own lines and table. That test is
    // made at the time of the call, so flags set earlier count.
    CellPaths search(paths::Passable passable = {}) const
    {
        if (!passable)
            passable = paths::byWallTest(lines, table);
        return CellPaths(lines.width(), lines.count(), passable, origin);
    }
};

// Writes cells as "(column,line)" one after another, which lets a whole way be compared as one
// string and shown in failure messages.
std::string text(const std::vector<Cell> &cells)
{
    std::string out;
    for (const Cell c : cells)
        out += "(" + std::to_string(c.column) + "," + std::to_string(c.line) + ")";
    return out;
}

struct DistanceCase {
    const char *name;
    std::vector<QByteArray> maze;
    Cell target;
    int distance;
};

// Steps go to the four direct neighbours. In RoundAWall the way is two down, two right and two up,
// so 6. In ShorterOfTwoWays the direct way takes 3 steps, while the way round by the left takes 9.
const DistanceCase kDistanceCases[] = {
    {"StraightAlongACorridor", {"o0000"}, {4, 0}, 4},
    {"RoundAWall", {"o10", "010", "000"}, {2, 0}, 6},
    {"ShorterOfTwoWays", {"00000", "01110", "0o00x", "01110", "00000"}, {4, 2}, 3},
    {"WalledOff", {"o1000", "11000"}, {3, 0}, CellPaths::kUnreachable},
    {"TheOriginItself", {"0o0"}, {1, 0}, 0},
    {"OutsideTheGrid", {"o00"}, {3, 0}, CellPaths::kUnreachable},
    {"LeftOfTheGrid", {"o00"}, {-1, 0}, CellPaths::kUnreachable},
    // A wall cell is never reached, not even next to the origin.
    {"IntoAWall", {"o1"}, {1, 0}, CellPaths::kUnreachable},
    // Past the end of a short line there is no character, so nothing blocks.
    {"PastAShortLine", {"o1111", "0"}, {4, 1}, 5},
};

class Distances : public ::testing::TestWithParam<DistanceCase>
{
};

TEST_P(Distances, CountStepsOfTheShortestWay)
{
    const DistanceCase &c = GetParam();
    const Maze maze(c.maze);
    const CellPaths found = maze.search();

    EXPECT_EQ(found.distance(c.target), c.distance);
    EXPECT_EQ(found.reaches(c.target), c.distance != CellPaths::kUnreachable);
    // The way has one cell per step, each a neighbour of the one before.
    const std::vector<Cell> way = found.pathTo(c.target);
    // An unreachable target has a negative distance, which max turns into 0: its way must be
    // empty, like the way to the origin itself. The origin is not part of the way.
    EXPECT_EQ(int(way.size()), std::max(c.distance, 0)) << text(way);
    Cell at = maze.origin;
    for (const Cell next : way) {
        EXPECT_EQ(std::abs(next.column - at.column) + std::abs(next.line - at.line), 1) << text(way);
        at = next;
    }
}

INSTANTIATE_TEST_SUITE_P(CellPaths, Distances, ::testing::ValuesIn(kDistanceCases),
                         [](const auto &info) { return std::string(info.param.name); });

// firstStepTo gives the cell beside the origin and towardsOrigin the cell beside the target, both
// on the way that pathTo lists. Neither has an answer for the origin itself, and towardsOrigin has
// none for the wall at 1, 0.
TEST(CellPaths, StepsTowardsTheOriginAndAwayFromItMeetOnOneWay)
{
    const Maze maze({"o10", "010", "000"});
    const CellPaths found = maze.search();

    EXPECT_EQ(found.firstStepTo({2, 0}), (Cell{0, 1}));
    EXPECT_EQ(found.towardsOrigin({2, 0}), (Cell{2, 1}));
    EXPECT_EQ(found.towardsOrigin({0, 1}), maze.origin);
    EXPECT_EQ(text(found.pathTo({2, 0})), "(0,1)(0,2)(1,2)(2,2)(2,1)(2,0)");
    EXPECT_EQ(found.towardsOrigin(maze.origin), std::nullopt);
    EXPECT_EQ(found.firstStepTo(maze.origin), std::nullopt);
    EXPECT_EQ(found.towardsOrigin({1, 0}), std::nullopt);
}

// Equal ways are decided by the order left, right, up, down, so a chaser
// never flickers between two of them.
TEST(CellPaths, EqualWaysGoLeftRightUpDownInThatOrder)
{
    const Maze maze({"000", "0o0", "000"});
    const CellPaths found = maze.search();

    // Up to 1, 0 would be just as short, but left comes first.
    EXPECT_EQ(found.firstStepTo({0, 0}), (Cell{0, 1}));
    EXPECT_EQ(found.firstStepTo({2, 2}), (Cell{2, 1}));
    EXPECT_EQ(found.towardsOrigin({0, 0}), (Cell{0, 1}));
    // The cells above and below the origin are both one step away, and up wins over down.
    EXPECT_EQ(found.nearest([](Cell c) { return c.line != 1; }), (Cell{1, 0}));
}

TEST(CellPaths, ClosedCellsAreWalkedRoundOrLeaveTheTargetUnreached)
{
    const Maze maze({"0000", "o1X0", "0000"});
    const paths::Passable walls = paths::byWallTest(maze.lines, maze.table);

    // The direct way is walled, so the search goes up, two to the right and down again: 4 steps.
    // With that cell closed, 3, 1 is still reached along the top line in 5.
    EXPECT_EQ(maze.search(walls).distance({2, 1}), 4);
    const CellPaths roundTheDoor = maze.search(paths::closing(walls, {{2, 1}}));
    EXPECT_FALSE(roundTheDoor.reaches({2, 1}));
    EXPECT_EQ(roundTheDoor.distance({3, 1}), 5);
    // These are the two open neighbours of the origin; the third is the wall at 1, 1, so closing
    // both shuts the origin in.
    EXPECT_FALSE(maze.search(paths::closing(walls, {{0, 0}, {0, 2}})).reaches({3, 1}));
}

// The search reads the engine's own blocking table: a letter blocks in either
// case once its flag is set.
TEST(CellPaths, LettersBlockAsTheEngineTableSays)
{
    Maze maze({"oX0", "0x0", "0X0"});
    EXPECT_EQ(maze.search().distance({2, 0}), 2);
    // Column 1 holds the letter in every line, in both cases, so flagging it cuts the maze in two.
    maze.table.setBuch('X', true);
    EXPECT_FALSE(maze.search().reaches({2, 0}));
}

TEST(CellPaths, NearestFindsTheClosestWantedCellOrNothing)
{
    const Maze maze({"_00o0000_", "111111111", "_00000000"});
    const CellPaths found = maze.search();
    const toolkit::Lines &lines = maze.lines;
    // Lines::cell takes the line first, whereas Cell names the column first.
    const auto point = [&lines](Cell c) { return lines.cell(c.line, c.column) == '_'; };

    // The point at 0, 0 is 3 steps away and the one at 8, 0 is 5. The third lies behind the wall
    // line and cannot be found. The origin counts as a candidate at distance 0, as the last check
    // shows.
    EXPECT_EQ(found.nearest(point), (Cell{0, 0}));
    EXPECT_EQ(found.nearest([](Cell c) { return c.line == 2; }), std::nullopt);
    EXPECT_EQ(found.nearest([](Cell) { return true; }), maze.origin);
}

// The origin's own passability does not matter: the search starts there with distance 0 and goes
// on to the open cells beside it.
TEST(CellPaths, OriginOnAWallStillReachesItsOpenNeighbours)
{
    const Maze maze({"0o0"});
    const CellPaths found = maze.search([](Cell c) { return c.column != 1; });
    EXPECT_EQ(found.distance({1, 0}), 0);
    EXPECT_EQ(found.distance({0, 0}), 1);
    EXPECT_EQ(found.distance({2, 0}), 1);
}

// The cell 0, 0 is open and right beside this origin, but a search that starts outside the grid
// must not enter it. An empty grid has no valid origin at all.
TEST(CellPaths, AnOriginOutsideTheGridReachesNothing)
{
    const CellPaths found(3, 3, [](Cell) { return true; }, {-1, 0});
    EXPECT_FALSE(found.reaches({0, 0}));
    EXPECT_EQ(found.nearest([](Cell) { return true; }), std::nullopt);
    EXPECT_FALSE(CellPaths(0, 0, [](Cell) { return true; }, {0, 0}).reaches({0, 0}));
}

// Linear in the cells: each cell's passability is asked once at most, however
// many neighbours lead to it.
TEST(CellPaths, AsksEachCellOnceAtMost)
{
    std::vector<int> asked(size_t(40 * 30), 0);
    const CellPaths found(40, 30, [&asked](Cell c) {
        // One counter per cell, line after line. The index is valid only because the search asks
        // about cells inside the 40 by 30 grid.
        ++asked[size_t(c.line * 40 + c.column)];
        // Columns 2, 6, 10 and so on are walls except in every fifth line, so many open cells can
        // be entered from several sides while 0, 0 stays reachable.
        return c.column % 4 != 2 || c.line % 5 == 0; // walls with gaps
    }, {20, 15});
    EXPECT_LE(*std::max_element(asked.begin(), asked.end()), 1);
    EXPECT_TRUE(found.reaches({0, 0}));
}

struct CellAtCase {
    qint64 x, y;
    Cell cell;
};

TEST(CellPaths, AFigureBelongsToTheCellThatHoldsItsCentre)
{
    // The centre lies 10 pixels from the figure's x and y: 9 gives 19 and column 0, 10 gives 20
    // and column 1. The division must round down: -11 gives -1, which belongs to column -1 and
    // would become 0 if it were cut towards zero.
    const CellAtCase cases[] = {
        {0, 0, {0, 0}},   {9, 0, {0, 0}},    {10, 0, {1, 0}},    {29, 45, {1, 2}},
        {30, 50, {2, 3}}, {-1, -10, {0, 0}}, {-11, -30, {-1, -1}},
    };
    for (const CellAtCase &c : cases)
        EXPECT_EQ(paths::cellAt(c.x, c.y), c.cell) << c.x << ", " << c.y;
    EXPECT_EQ(paths::pixelOf(7), 140);
}

} // namespace
