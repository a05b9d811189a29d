#include "builtinlevel.h"
#include "playfieldfixture.h"

namespace {

struct PlacementCase {
    const char *name;
    std::vector<QByteArray> level;
    int figure;
    bool shown;
    qint32 x, y, xAlt, yAlt, xStart, yStart;
};

// Before each level the figure stands at (60, 80), shown, with that start cell.
const PlacementCase kPlacementCases[] = {
    // S in column 1 of line 0 is written first, then overwritten by column 5.
    {"LaterColumnWins", {"1S000000", "00000000", "00000S00"}, 1, true, 100, 40, 20, 0, 100, 40},
    {"LowerLineWinsInAColumn", {"0S0", "000", "0S0"}, 1, true, 20, 40, 20, 0, 20, 40},
    {"FoundOnceIsWrittenOnce", {"0000", "0", "00T"}, 2, true, 40, 40, 60, 80, 40, 40},
    {"DoorLetterOnTheFirstCell", {"A0", "00"}, 9, true, 0, 0, 60, 80, 0, 0},
    {"MissingLetterHidesAndKeepsPlace", {"000", "0T0"}, 1, false, 60, 80, 60, 80, 60, 80},
    {"LowerCasePlacesNothing", {"000", "0s0"}, 1, false, 60, 80, 60, 80, 60, 80},
    {"KeineIsAlwaysHidden", {"S0", "00"}, 13, false, 60, 80, 60, 80, 60, 80},
    {"BeyondTheFirstLinesLengthIsNotLevel", {"00", "000S"}, 1, false, 60, 80, 60, 80, 60, 80},
};

class Placement : public PlayfieldTest, public ::testing::WithParamInterface<PlacementCase>
{
};

TEST_P(Placement, PutsTheFigureOnTheLastCellOfItsLetterInColumnOrder)
{
    const PlacementCase &c = GetParam();
    TFigur &f = fig(c.figure);
    standAt(c.figure, 60, 80);
    f.xStart = 60;
    f.yStart = 80;
    f.anzeigen = true;

    startLevel(c.level);

    EXPECT_EQ(f.anzeigen, c.shown);
    EXPECT_FIGURE(f, c.x, c.y, c.xAlt, c.yAlt);
    EXPECT_EQ(f.xStart, c.xStart);
    EXPECT_EQ(f.yStart, c.yStart);
    EXPECT_TRUE(model1.start);
    EXPECT_EQ(events, Events{});
}

INSTANTIATE_TEST_SUITE_P(Cases, Placement, ::testing::ValuesIn(kPlacementCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PlayfieldTest, BuiltinLevelPlacesTheSixFiguresWithLetters)
{
    for (int n = 1; n <= TMove::kFigureCount; ++n)
        fig(n).anzeigen = true;
    startLevel(builtinLevel().all());

    struct Expected {
        int figure;
        qint32 x, y;
    } placed[] = {{1, 20, 40}, {2, 660, 40}, {3, 580, 460}, {4, 100, 460}, {5, 360, 20}, {6, 320, 460}};
    for (const Expected &e : placed) {
        EXPECT_TRUE(fig(e.figure).anzeigen) << e.figure;
        EXPECT_EQ(fig(e.figure).x(), e.x) << e.figure;
        EXPECT_EQ(fig(e.figure).y(), e.y) << e.figure;
    }
    for (int n = 7; n <= TMove::kFigureCount; ++n)
        EXPECT_FALSE(fig(n).anzeigen) << n;
    EXPECT_EQ(model1.Punktanzahl, 84);
    EXPECT_EQ(memo.lines(), builtinLevel()); // the letters stay in the text
}

TEST_F(PlayfieldTest, PlacementEmptiesThePointTableAndFailsWithoutAMemo)
{
    startLevel({"_S_"});
    ASSERT_EQ(model1.Punktanzahl, 2);

    model1.setLevelText(nullptr);
    model1.start = false;
    move1.los();

    EXPECT_EQ(model1.Punktanzahl, 0);
    EXPECT_FALSE(fig(1).anzeigen);
    EXPECT_FALSE(model1.start);
    EXPECT_EQ(events, Events{"Fehler Fehler beim autosetzten|Move1"});
}

// A very long first line over very many empty lines: only the cells that
// exist are visited, so this is placed at once instead of walking the
// whole rectangle of first-line length times line count.
TEST_F(PlayfieldTest, HugeSparseTextIsPlacedInColumnOrder)
{
    constexpr int kWidth = 128 * 1024;
    constexpr int kLines = 128 * 1024;
    std::vector<QByteArray> lines(kLines);
    lines[0] = QByteArray(kWidth, '0');
    lines[0][kWidth - 1] = 'S';
    lines[1] = "S";
    lines[2] = "0T";

    startLevel(lines);

    EXPECT_TRUE(fig(1).anzeigen);
    EXPECT_FIGURE(fig(1), (kWidth - 1) * 20, 0, 0, 20);
    EXPECT_FIGURE(fig(2), 20, 40, 0, 0);
}

} // namespace
