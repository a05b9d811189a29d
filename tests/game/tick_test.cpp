// The tick and the players' keys.
#include "gametest.h"

#include "Ereignis.h"
#include "Move.h"
#include "anim.h"

#include <QLabel>
#include <QTimer>

namespace {

using Rows = std::vector<QByteArray>;

// Both players and a cat on an open floor.
const Rows kOpenFloor = {
    "11111111111",
    "1S0000000T1",
    "10000U00001",
    "11111111111",
};

class TickTest : public GameTest
{
};

// The order shows in the position: S is in column 3, so the start is x = 60, and a step of 10 to
// the left ends at 50. With the engine step first, the catch would leave the player at 60.
TEST_F(TickTest, ChasersSteerBeforeTheEngineStepMovesThePlayers)
{
    playRows({
        "111111111",
        "1__S00001",
        "1000000U1",
        "111111111",
    });
    form->FormKeyDown(Qt::Key_Left);
    // The cat stands beside player 1: its steering step catches the player,
    // who is sent back to the start; then the engine step moves the player
    // one step left from there onto the first point.
    putFigure(3, 68, 20);

    tick();

    EXPECT_EQ(sound.played, QStringList({"katzt.wav", "kase.wav"}));
    EXPECT_EQ(form->Label2->text(), "-90");
    EXPECT_EQ(form->Punkte1, -90);
    EXPECT_EQ(f(1).x(), 50);
    // The catch sends the cat back to its own start as well.
    EXPECT_EQ(f(3).x(), f(3).xStart);
}

// A collection may hold any number of levels: none of them stands still.
TEST_F(TickTest, TheEngineStepsBeyondLevelTwenty)
{
    playRows(kOpenFloor);
    form->FormKeyDown(Qt::Key_Right);
    form->Levelnummer = 21;
    tick();
    EXPECT_EQ(f(1).x(), 30);
    form->Levelnummer = 5000;
    tick();
    EXPECT_EQ(f(1).x(), 40);
}

TEST_F(TickTest, PlayerOneLeavingTheFieldEndsTheGameAfterTheWidthItself)
{
    playFile("gap.lei"); // five columns: 100 pixels wide
    form->FormKeyDown(Qt::Key_Right);

    ASSERT_TRUE(tickUntil([&] { return f(1).x() == 100; }));
    tick();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << "x equal to the width is still inside";
    // The tick at x = 100 found the player inside and moved him on to 110. The field is tested
    // before the engine step, so it takes the next tick to see 110 > 100 and end the game.
    ASSERT_EQ(f(1).x(), 110);

    // Kept to show that the tick which ends the game still changes the frame.
    const qint32 bild = f(1).animation;
    tick();

    EXPECT_EQ(dialogs.messages,
              QStringList({"Willkommen in Amerika, damit ist das Spiel zu ende.", "Gewonnen!"}));
    EXPECT_TRUE(form->EinzelLevel);
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_FALSE(form->Panel1->isHidden());
    EXPECT_FALSE(form->anim1->start);
    // The rest of the tick still runs, but without an engine step.
    EXPECT_EQ(f(1).x(), 110);
    EXPECT_NE(f(1).animation, bild);
}

TEST_F(TickTest, PlayerTwoLeavingTheFieldTriggersNothing)
{
    playRows(kOpenFloor);
    // Far outside on both axes: the field is 11 columns of 20 pixels, 220 wide, and y is above its
    // top edge.
    putFigure(2, 500, -40);
    tick();
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(form->Timer1->isActive());
}

TEST_F(TickTest, WalkingFramesTurnThroughTheOtherFramesOfTheOldSide)
{
    playRows({"111111111111", "1S0000000001", "111111111111"});
    form->FormKeyDown(Qt::Key_Right);
    QList<int> frames;
    for (int i = 0; i < 6; ++i) {
        tick();
        frames << f(1).animation;
    }
    // Frames 0 to 2 face left and 3 to 5 right. The figure starts on 0, runs through 1 and 2
    // although it already walks right, and then cycles through 3, 4 and 5.
    EXPECT_EQ(frames, QList<int>({1, 2, 3, 4, 5, 3}));

    form->FormKeyDown(Qt::Key_Left);
    tick();
    EXPECT_EQ(f(1).animation, 0) << "turning left shows the first left frame at once";
}

TEST_F(TickTest, GhostCyclesThroughItsThreeFrames)
{
    playRows({"11111", "1S0D1", "11111"});
    QList<int> frames;
    for (int i = 0; i < 4; ++i) {
        tick();
        frames << f(12).animation;
    }
    // Counts up from frame 0 and wraps after 2.
    EXPECT_EQ(frames, QList<int>({1, 2, 0, 1}));
}

// catX is where the cat is put, expectedX where one tick must leave it; a single steering step is
// 5 pixels.
struct TargetCase {
    const char *name;
    bool twoPlayers;
    int catX;
    int expectedX;
};

// The cat starts on line 2; S is at x = 20, T at x = 180, both on line 1.
const TargetCase kTargetCases[] = {
    // Two players: the nearer one by the sum of the axis distances, player 1 on a tie.
    {"TwoPlayersTieGoesToPlayerOne", true, 100, 95},
    {"TwoPlayersNearerPlayerTwo", true, 110, 115},
    {"TwoPlayersNearerPlayerOne", true, 90, 85},
    // One player mode with both on the field: a step towards each, player 1 first.
    {"OnePlayerModeStepsTowardsBoth", false, 100, 100},
};

class ChaserTarget : public GameTest, public ::testing::WithParamInterface<TargetCase>
{
};

// The players stand still, so the distances can be worked out. From x = 100, y = 40 both are 80 +
// 20 = 100 away, and the tie goes to player 1: 95. From 110 it is 110 against 90, so the cat goes
// right to 115. With one player it steps left to 95 and then right again to 100.
TEST_P(ChaserTarget, StepsTowardsTheRightPlayer)
{
    playRows(kOpenFloor);
    form->ZweiSpieler = GetParam().twoPlayers;
    putFigure(3, GetParam().catX, 40);
    tick();
    EXPECT_EQ(f(3).x(), GetParam().expectedX);
    EXPECT_EQ(f(3).y(), 40);
}

INSTANTIATE_TEST_SUITE_P(Tick, ChaserTarget, ::testing::ValuesIn(kTargetCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct KeyCase {
    const char *name;
    int before; // a key pressed first, or 0
    int key;
    int player;
    // The step per tick on each axis, in pixels; 0 on both means standing.
    qint32 xBewegung;
    qint32 yBewegung;
    // The first frame of the side the figure faces: 0 for left, 3 for right.
    qint32 temp1;
};

// Up, down and stop have no side of their own, so most of their rows press a sideways key first
// and expect its facing to remain.
const KeyCase kKeyCases[] = {
    {"RightFacesRight", 0, Qt::Key_Right, 1, 10, 0, 3},
    {"LeftFacesLeft", Qt::Key_Right, Qt::Key_Left, 1, -10, 0, 0},
    {"UpKeepsFacingRight", Qt::Key_Right, Qt::Key_Up, 1, 0, -10, 3},
    {"DownKeepsFacingLeft", Qt::Key_Left, Qt::Key_Down, 1, 0, 10, 0},
    {"DeleteStopsAndKeepsFacing", Qt::Key_Right, Qt::Key_Delete, 1, 0, 0, 3},
    {"DFacesRight", 0, Qt::Key_D, 2, 10, 0, 3},
    {"AFacesLeft", Qt::Key_D, Qt::Key_A, 2, -10, 0, 0},
    {"WKeepsFacingRight", Qt::Key_D, Qt::Key_W, 2, 0, -10, 3},
    {"SGoesDown", 0, Qt::Key_S, 2, 0, 10, 0},
    {"QStopsAndKeepsFacing", Qt::Key_D, Qt::Key_Q, 2, 0, 0, 3},
};

class PlayerKeys : public GameTest, public ::testing::WithParamInterface<KeyCase>
{
};

TEST_P(PlayerKeys, SetTheMotionAndTheFacing)
{
    const KeyCase &c = GetParam();
    playRows(kOpenFloor);
    if (c.before)
        form->FormKeyDown(c.before);
    form->FormKeyDown(c.key);

    // Turns 1 into 2 and 2 into 1, to check that a key leaves the other player's motion alone.
    const int other = 3 - c.player;
    EXPECT_EQ(r(c.player).xBewegung, c.xBewegung);
    EXPECT_EQ(r(c.player).yBewegung, c.yBewegung);
    EXPECT_EQ(f(c.player).temp1, c.temp1);
    EXPECT_EQ(r(other).xBewegung, 0);
    EXPECT_EQ(r(other).yBewegung, 0);
}

INSTANTIATE_TEST_SUITE_P(Tick, PlayerKeys, ::testing::ValuesIn(kKeyCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(TickTest, KeysBeforeTheLevelIsSetUpChangeNothing)
{
    // The level's text is filled in without playRows, so no figures are set up when the keys
    // arrive.
    form->Memo1->setLines(toolkit::Lines(kOpenFloor));
    form->anim1->start = false;
    form->FormKeyDown(Qt::Key_Right);
    form->FormKeyDown(Qt::Key_D);
    EXPECT_EQ(r(1).xBewegung, 0);
    EXPECT_EQ(r(2).xBewegung, 0);
    EXPECT_EQ(f(1).temp1, 0);
}

TEST_F(TickTest, KeysOfAPlayerNotOnTheFieldChangeNothing)
{
    // The rows hold S but no T, so D belongs to a player who is not there.
    playRows({"11111", "1S001", "11111"});
    form->FormKeyDown(Qt::Key_D);
    EXPECT_EQ(r(2).xBewegung, 0);
    EXPECT_EQ(f(2).temp1, 0);
}

TEST_F(TickTest, MotionOutlivesTheLevelAndTheGame)
{
    playRows(kOpenFloor);
    form->FormKeyDown(Qt::Key_Right);
    // The answer must be ready before Button9Click asks whether to end the game.
    dialogs.confirmAnswers = {true};
    form->Button9Click();
    playRows(kOpenFloor);
    // No key and no tick() come after the second playRows, so the step from 20 to 30 can only stem
    // from the motion kept from the first level.
    EXPECT_EQ(f(1).x(), 30) << "the first engine step of the new level already moves it";
}

} // namespace
