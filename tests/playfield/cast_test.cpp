/*
 * Pins down the constant figure table in cast and the character, scan and file name rules in
 * levelgeometry. The cast tests walk the table itself and compare its fields with the lookups by
 * number, letter, lever and chaser, so an edited entry that breaks one of these relations fails
 * here. The level tests feed short texts and paths to free functions. No state is shared, so the
 * tests may run in any order.
 */
#include "cast.h"
#include "levelgeometry.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(Cast, NumbersLettersAndRolesAreOneToOne)
{
    std::set<char> letters;
    std::set<int> paletteSlots;
    for (size_t i = 0; i < cast::kFigures.size(); ++i) {
        const cast::Figure &f = cast::kFigures[i];
        // Numbers start at 1 and follow table order, so index 0 holds number 1.
        EXPECT_EQ(f.number, int(i) + 1);
        EXPECT_TRUE(level::isFigureLetter(f.letter)) << f.what;
        // Compares addresses: the lookup has to return the table's own entry, and a second entry
        // with the same letter would fail here.
        EXPECT_EQ(cast::byLetter(f.letter), &f);
        letters.insert(f.letter);
        paletteSlots.insert(f.paletteSlot);
    }
    // A set drops duplicates, so equal sizes mean that no two figures share a letter or a palette
    // slot.
    EXPECT_EQ(letters.size(), cast::kFigures.size());
    EXPECT_EQ(paletteSlots.size(), cast::kFigures.size());
    // The editor's place memory keeps slot 0 for the point tool and never uses 5.
    EXPECT_FALSE(paletteSlots.count(0));
    EXPECT_FALSE(paletteSlots.count(5));
    EXPECT_EQ(cast::figure(0), nullptr);
    EXPECT_EQ(cast::figure(13), nullptr);
    EXPECT_EQ(cast::byLetter('E'), nullptr);
}

TEST(Cast, EachLeverHasOneClosedAndOneOpenDoor)
{
    for (int lever : cast::kLevers) {
        ASSERT_TRUE(cast::isLever(lever));
        const auto [closed, open] = cast::doorsOf(lever);
        EXPECT_EQ(cast::figure(closed)->role, cast::Role::DoorClosed);
        EXPECT_EQ(cast::figure(open)->role, cast::Role::DoorOpen);
        // Shut shows its picture, open the blank one before it.
        EXPECT_EQ(cast::figure(closed)->game.animation, 0);
        EXPECT_EQ(cast::figure(open)->game.animation, -1);
    }
    // Figure 1 is no lever and gets the pair 0, 0; figure(0) is null, so callers must not
    // dereference that result.
    EXPECT_EQ(cast::doorsOf(1), (std::array<int, 2>{0, 0}));
}

TEST(Cast, ChasersAreTheFiguresThatSteerAndPunish)
{
    EXPECT_EQ(cast::kChasers, (std::array<int, 4>{3, 4, 11, 12}));
    for (const cast::Figure &f : cast::kFigures) {
        const bool chaser = cast::isChaser(f.number);
        EXPECT_EQ(f.game.steering.mode != 0, chaser) << f.what;
        EXPECT_EQ(f.catches.counter != 0, chaser) << f.what;
        // A default Penalty means no penalty, and the ghost alone differs from it.
        EXPECT_EQ(f.runInto != cast::Penalty{}, f.number == cast::kGhost) << f.what;
    }
}

TEST(LevelGeometry, CharacterClasses)
{
    for (char c : QByteArrayLiteral("0123456789_AZaz")) {
        if (c) {
            EXPECT_TRUE(level::inAlphabet(c)) << c;
        }
    }
    for (char c : {' ', '-', '\r', char(0xe4)})
        EXPECT_FALSE(level::inAlphabet(c)) << int(uchar(c));
    EXPECT_FALSE(level::isWall('0'));
    EXPECT_TRUE(level::isWall('1'));
    EXPECT_TRUE(level::isWall('6'));
    EXPECT_FALSE(level::isWall('7'));
}

TEST(LevelGeometry, ScanGoesColumnByColumnWithinTheFirstLinesWidth)
{
    // The third line runs past the first line's width: its extra cell is no cell.
    const toolkit::Lines text({"a_b", "_a", "b_a_"});
    const std::vector<level::Cell> points = level::cellsInScanOrder(text, [](char c) { return c == '_'; });
    EXPECT_EQ(points, (std::vector<level::Cell>{{0, 1}, {1, 0}, {1, 2}}));
    EXPECT_TRUE(level::cellsInScanOrder(toolkit::Lines(), [](char) { return true; }).empty());
}

struct ProtectedCase {
    const char *path;
    bool stock;
};

class ProtectedFile : public ::testing::TestWithParam<ProtectedCase>
{
};

TEST_P(ProtectedFile, OnlyTheExactStockExtensionOfTheNameCounts)
{
    EXPECT_EQ(level::isProtectedFile(QString::fromUtf8(GetParam().path)), GetParam().stock) << GetParam().path;
}

// Case matters, a directory's extension does not count, and only the last extension decides, so
// "my.lev.lei" is not stock.
constexpr ProtectedCase kProtectedCases[] = {
    {"lev1.lev", true},     {"/a/b/ein5.lev", true}, {"LEV1.LEV", false},      {"own.lei", false},
    {"maze.lev/own", false}, {"my.lev.lei", false},  {"noextension", false}, {".lev", true},
};
INSTANTIATE_TEST_SUITE_P(Cases, ProtectedFile, ::testing::ValuesIn(kProtectedCases));

} // namespace
