/*
 * Runs small hand-drawn levels, and a few generated ones, through the functions of levelcheck and
 * compares the answers with fixed expectations. Three table-driven suites cover the points player
 * 1 cannot reach, the problems and the hints; single tests cover start cells, border gaps,
 * shortened lists and very large levels. A Cell holds column, then line, both counted from 0,
 * while the German messages count both from 1, so the cell {4, 1} reads as "Zeile 2, Spalte 5".
 * Problems and hints are compared as ordered lists, so an extra message fails a case as surely as
 * a missing one.
 */
#include "levelbounds.h"
#include "levelcheck.h"

#include <gtest/gtest.h>

using levelcheck::Cell;

namespace {

struct ReachCase {
    const char *name;
    std::vector<QByteArray> level;
    // The expected cells in the order the check returns them; an empty list means that player 1
    // can collect every point.
    std::vector<Cell> unreachable;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of ReachCase. Without
// it a failure would show the case as raw bytes.
void PrintTo(const ReachCase &c, std::ostream *os)
{
    *os << c.name;
}

// In "1S01_01" the wall at column 3 cuts off the point at column 4, hence {4, 1}. In "1S7_2_1" the
// mouse walks over the 7 and takes the point at column 3, but the 2 stops it like a wall, so {5,
// 1} is left. With no "S" at all, every point counts as unreachable.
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
    // Half-way between cells the mouse touches the points on both sides.
    {"PointBesideTheGapInTheBorder", {"1111", "1S0_", "1111"}, {}},
    {"PointsAtTheCornersOfALongCorridor", {"1111111111", "1S0000000_", "1_11111111"}, {}},
};

class Reach : public ::testing::TestWithParam<ReachCase> {};

TEST_P(Reach, FindsThePointsPlayerOneCannotCollect)
{
    const ReachCase &c = GetParam();
    EXPECT_EQ(levelcheck::unreachablePoints(toolkit::Lines(c.level)), c.unreachable);
}

// The case names become part of the test names, so they must be unique within the table and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(LevelCheck, Reach, ::testing::ValuesIn(kReachCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(LevelCheck, StartCellIsTheLastInColumnOrder)
{
    const toolkit::Lines level({"0S000", "00000", "S0000", "0S000"});
    // "S" stands at {1, 0}, {0, 2} and {1, 3}. Going down column 0 and then column 1, the last one
    // met is {1, 3}.
    EXPECT_EQ(levelcheck::startCell(level, 'S'), (Cell{1, 3}));
    // The letter's case matters, and a letter that is not in the level gives an empty result
    // instead of some default cell.
    EXPECT_FALSE(levelcheck::startCell(level, 's'));
    EXPECT_FALSE(levelcheck::startCell(level, 'T'));
}

TEST(LevelCheck, BorderGapsAndShortLinesAreFound)
{
    const toolkit::Lines level({"11111", "10001", "0_0_1", "111"});
    const std::vector<Cell> expected = {{0, 2}, {3, 3}, {4, 3}};
    EXPECT_EQ(levelcheck::gapsInBorder(level), expected);
}

TEST(LevelCheck, AGapInTheBorderIsAHintNotAProblem)
{
    std::vector<QByteArray> lines(26, '1' + QByteArray(33, '0') + '1');
    lines.front() = lines.back() = QByteArray(35, '1');
    // The level needs a start and a reachable point, or problems() would not be empty at the end
    // of this test.
    lines[1][1] = 'S';
    lines[1][2] = '_';
    EXPECT_TRUE(levelcheck::hints(toolkit::Lines(lines)).isEmpty());

    lines.front()[11] = '0';
    const toolkit::Lines gap(lines);
    EXPECT_EQ(levelcheck::hints(gap),
              QStringList{QStringLiteral("Lücke im Rand bei Spalte 12, Zeile 1: wer hier hinausläuft, beendet das Spiel.")});
    EXPECT_TRUE(levelcheck::problems(gap).isEmpty());
}

TEST(LevelCheck, ManyGapsAreCutShort)
{
    // A field without any border: 16 gaps round a 5 × 5 floor.
    const QStringList hints = levelcheck::hints(toolkit::Lines(std::vector<QByteArray>(5, "00000")));
    // Eight gaps are named one by one and a ninth entry sums up the rest: 16 - 8 = 8.
    ASSERT_EQ(hints.size(), 9);
    EXPECT_TRUE(hints[0].startsWith(QStringLiteral("Lücke im Rand bei Spalte 1, Zeile 1:")));
    EXPECT_EQ(hints[8], QStringLiteral("… und 8 weitere dieser Art."));
}

} // namespace

namespace {

struct ProblemCase {
    const char *name;
    std::vector<QByteArray> level;
    QStringList problems;
};

void PrintTo(const ProblemCase &c, std::ostream *os)
{
    *os << c.name;
}

// Each level breaks one rule and satisfies the others, since the whole list is compared. "NoStart"
// expects the missing start alone, without a further message for its unreachable point. An odd
// character is quoted if it is plain ASCII, like the space, while the byte \xe4 is given by its
// number, 228.
const ProblemCase kProblemCases[] = {
    {"AllWell", {"11111", "1S_01", "11111"}, {}},
    {"NoStart", {"1111", "1_01", "1111"}, {"Es gibt keinen Start „S“ für Spieler 1."}},
    {"StartTwice",
     {"11111", "1S_S1", "11111"},
     {"Der Buchstabe „S“ steht 2-mal im Level; die Figur steht nur auf dem letzten."}},
    {"LineLength",
     {"11111", "1S_1", "11111"},
     {"Zeile 2 ist 4 Zeichen lang, die erste Zeile 5."}},
    {"StrangeByte",
     {"11111", "1S_ 1", "1111\xe4"},
     {"Zeile 2, Spalte 4: „ “ gehört nicht zu einem Level.",
      "Zeile 3, Spalte 5: Byte 228 gehört nicht zu einem Level."}},
    {"DoorWithoutLever",
     {"1111111", "1S_0X01", "1111111"},
     {"Die Tür „X“ hat keinen Hebel „W“."}},
    {"NoPoint", {"1111", "1S01", "1111"}, {"Es gibt keinen Käse „_“: der Level kann nie gewonnen werden."}},
    {"Unreachable",
     {"111111", "1S01_1", "111111"},
     {"Spieler 1 kann den Käse in Zeile 2, Spalte 5 nicht erreichen."}},
};

class Problems : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(Problems, NamesEachProblemInGerman)
{
    EXPECT_EQ(levelcheck::problems(toolkit::Lines(GetParam().level)), GetParam().problems);
}

INSTANTIATE_TEST_SUITE_P(LevelCheck, Problems, ::testing::ValuesIn(kProblemCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(LevelCheck, LongListsOfOneKindAreCut)
{
    std::vector<QByteArray> level(12, "1S1");
    // The first line sets the expected length of 4, so the other eleven lines are wrong: eight are
    // named and three summed up. The level has other problems as well, such as its many starts, so
    // the test only looks for this one entry.
    level[0] = "1S11";
    const QStringList found = levelcheck::problems(toolkit::Lines(level));
    EXPECT_TRUE(found.contains("… und 3 weitere dieser Art.")) << found.join('\n').toStdString();
}

// The game counts the first 1000 points column by column; the check names
// how many do not count and where the first of them lies.
TEST(LevelCheck, CheeseBeyondThePointTableIsNamed)
{
    // Column 1 holds 37 points beside "S", the next 25 columns 38 each: 987
    // points, so the 14th point of column 27 is the 1001st.
    std::vector<QByteArray> level(40, "1" + QByteArray(40, '_') + "1");
    level.front() = level.back() = QByteArray(42, '1');
    level[1][1] = 'S';
    const int points = 38 * 40 - 1;
    const QStringList found = levelcheck::problems(toolkit::Lines(level));
    const QString expected = QStringLiteral("Der Level hat %1 Käse, das Spiel zählt nur die ersten 1000 (Spalte für "
                                            "Spalte von links): %2 Käse zählen nicht, der erste davon in Zeile 15, Spalte 28.")
                                 .arg(points)
                                 .arg(points - 1000);
    EXPECT_TRUE(found.contains(expected)) << found.join('\n').toStdString();
    // A level below the limit must not mention the limit at all.
    EXPECT_FALSE(levelcheck::problems(toolkit::Lines({"1111", "1S_1", "1111"})).join(' ').contains(QStringLiteral("zählt nur")));
}

} // namespace

namespace {

// The largest level the programs take, full of points, with a wall down the
// middle: the check must still say exactly which half the mouse cannot reach.
TEST(LevelCheck, ALevelAtTheSizeBoundIsCheckedWhole)
{
    const int columns = toolkit::kMaxLevelColumns;
    const int lines = toolkit::kMaxLevelLines;
    const int middle = columns / 2;
    std::vector<QByteArray> text(size_t(lines), QByteArray(columns, '_'));
    for (int line = 0; line < lines; ++line) {
        QByteArray &row = text[size_t(line)];
        if (line == 0 || line == lines - 1)
            row.fill('1');
        // Every line gets the left border, the dividing wall and the right border, so no gap leads
        // round the wall into the other half.
        row[0] = row[middle] = row[columns - 1] = '1';
    }
    text[1][1] = 'S';

    const std::vector<Cell> missed = levelcheck::unreachablePoints(toolkit::Lines(text));

    // The right half runs from column middle + 1 to columns - 2, which is columns - middle - 2
    // columns. With 10 columns, middle is 5 and columns 6 to 8 remain: 10 - 5 - 2 = 3.
    ASSERT_EQ(missed.size(), size_t((columns - middle - 2) * (lines - 2)));
    EXPECT_EQ(missed.front(), (Cell{middle + 1, 1}));
    EXPECT_EQ(missed.back(), (Cell{columns - 2, lines - 2}));
}

} // namespace

namespace {

struct HintCase {
    const char *name;
    std::vector<QByteArray> level;
    QStringList hints;
};

// A door counts as held with walls above and below it, or left and right of it. One door is enough
// to give a lever a purpose. A chaser is reported when it touches a mouse, even diagonally, but
// not two cells away. The second mouse stands in the border column, so its case expects the gap
// first and then the chaser.
const HintCase kHintCases[] = {
    {"DoorInOpenFloor", {"1111111", "1S0X0_1", "1000001", "1W00001", "1111111"},
     {QStringLiteral("Die Tür „X“ in Zeile 2, Spalte 4 steht frei: keine Wand hält sie, man geht um sie herum.")}},
    {"DoorBetweenWallsAboveAndBelow", {"1111111", "1S01001", "100X0_1", "1W01001", "1111111"}, {}},
    {"DoorBetweenWallsLeftAndRight", {"1111111", "1S01001", "1001001", "11Y1_W1", "1111111"}, {}},
    {"DoorWithAWallOnOneSideOnly", {"1111111", "1S01001", "10A0_01", "1Z00001", "1111111"},
     {QStringLiteral("Die Tür „A“ in Zeile 3, Spalte 3 steht frei: keine Wand hält sie, man geht um sie herum.")}},
    {"LeverWithoutItsDoors", {"1111111", "1S00Z01", "1000001", "100_001", "1111111"},
     {QStringLiteral("Der Hebel „Z“ hat keine Tür „A“ oder „B“: er schaltet nichts.")}},
    {"LeverWithOneOfItsDoors", {"1111111", "1S01Z01", "100B0_1", "1001001", "1111111"}, {}},
    {"ChaserBesideTheMouse", {"1111111", "1SU0001", "1000001", "100_001", "1111111"},
     {QStringLiteral("Der Verfolger „U“ in Zeile 2, Spalte 3 startet neben der Maus „S“: er fängt sie sofort.")}},
    {"GhostDiagonallyBesideTheSecondMouse", {"1111111", "1S0000T", "10000D1", "100_001", "1111111"},
     {QStringLiteral("Lücke im Rand bei Spalte 7, Zeile 2: wer hier hinausläuft, beendet das Spiel."),
      QStringLiteral("Der Verfolger „D“ in Zeile 3, Spalte 6 startet neben der Maus „T“: er fängt sie sofort.")}},
    {"ChaserTwoCellsAway", {"1111111", "1S0C001", "1000001", "100_001", "1111111"}, {}},
};

void PrintTo(const HintCase &c, std::ostream *os)
{
    *os << c.name;
}

class Hints : public ::testing::TestWithParam<HintCase>
{
};

TEST_P(Hints, NameTheFaultAndOnlyIt)
{
    const HintCase &c = GetParam();
    // Comparing the whole list also proves that the cases with an empty list raise no false hint.
    EXPECT_EQ(levelcheck::hints(toolkit::Lines(c.level)), c.hints);
}

INSTANTIATE_TEST_SUITE_P(LevelCheck, Hints, ::testing::ValuesIn(kHintCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
