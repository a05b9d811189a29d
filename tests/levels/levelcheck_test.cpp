#include "levelcheck.h"

#include <gtest/gtest.h>

using levelcheck::Cell;

namespace {

struct ReachCase {
    const char *name;
    std::vector<QByteArray> level;
    std::vector<Cell> unreachable;
};

void PrintTo(const ReachCase &c, std::ostream *os)
{
    *os << c.name;
}

const ReachCase kReachCases[] = {
    {"OpenRoom", {"11111", "1S0_1", "1_001", "11111"}, {}},
    {"BehindAWall", {"1111111", "1S01_01", "1111111"}, {{4, 1}}},
    {"OneCellCorridor", {"1111111", "1S11111", "10000_1", "1111111"}, {}},
    {"ClosedDoorWithoutLever", {"111111", "1S0X_1", "111111"}, {{4, 1}}},
    {"ClosedDoorAndItsLever", {"1111111", "1WS0X_1", "1111111"}, {}},
    {"OpenDoorClosesWhenTheLeverIsNeeded",
     // The yellow lever opens "A" but shuts "B"; both chambers can still be
     // emptied one after the other.
     {"111111111", "1_B0S0A_1", "1111Z1111", "111111111"}, {}},
    {"LeverOfTheOtherColour", {"1111111", "1ZS0X_1", "1111111"}, {{5, 1}}},
    {"PathTileAndPiecesTwoToSix", {"1111111", "1S7_2_1", "1111111"}, {{5, 1}}},
    {"NoStart", {"1111", "1__1", "1111"}, {{1, 1}, {2, 1}}},
    {"PointsNumberedColumnByColumn", {"11111", "1S111", "1_1_1", "11111"}, {{3, 2}}},
};

class Reach : public ::testing::TestWithParam<ReachCase> {};

TEST_P(Reach, FindsThePointsPlayerOneCannotCollect)
{
    const ReachCase &c = GetParam();
    EXPECT_EQ(levelcheck::unreachablePoints(toolkit::Lines(c.level)), c.unreachable);
}

INSTANTIATE_TEST_SUITE_P(LevelCheck, Reach, ::testing::ValuesIn(kReachCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(LevelCheck, StartCellIsTheLastInColumnOrder)
{
    const toolkit::Lines level({"0S000", "00000", "S0000", "0S000"});
    EXPECT_EQ(levelcheck::startCell(level, 'S'), (Cell{1, 3}));
    EXPECT_FALSE(levelcheck::startCell(level, 's'));
    EXPECT_FALSE(levelcheck::startCell(level, 'T'));
}

TEST(LevelCheck, BorderGapsAndShortLinesAreFound)
{
    const toolkit::Lines level({"11111", "10001", "0_0_1", "111"});
    const std::vector<Cell> expected = {{0, 2}, {3, 3}, {4, 3}};
    EXPECT_EQ(levelcheck::gapsInBorder(level), expected);
}

} // namespace
