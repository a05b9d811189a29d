// What happens when figures meet, when points are taken and when a level is won.
#include "gametest.h"

#include "Ereignis.h"
#include "Move.h"
#include "anim.h"
#include "memo.h"

#include <QLabel>
#include <QTimer>

namespace {

using Rows = std::vector<QByteArray>;

// Every figure the rules know: players, cats, snake, ghost, levers and doors.
const Rows kEveryFigure = {
    "111111111111",
    "1S0T0U0V0001",
    "10C0D0W0Z001",
    "10X0Y0A0B0_1",
    "111111111111",
};

// The tests call the game's handlers directly on a field that holds every figure, so a rule is
// checked without steering a figure to the meeting. Figures go by number: 1 and 2 are the players,
// 3 and 4 the cats, 5 and 8 the levers, 6, 7, 9 and 10 the doors, 11 the snake, 12 the ghost.
class RulesTest : public GameTest
{
protected:
    // A test that needs another map calls playRows or playFile again, which replaces this field.
    void SetUp() override { playRows(kEveryFigure); }
    // The order of the arguments matters: m is the figure that moved, o the one it ran into.
    // meet(3, 1) is a cat catching player 1, while meet(1, 3) costs nothing.
    void meet(int m, int o) { form->Ereignis1FigurenKollision(&f(m), &f(o)); }
};

// One meeting and what it must leave behind. The points fields are the counters that decide the
// winner, the score fields what the labels show. They differ when a player walks into the ghost:
// -250 on the counter but -100 on the label.
struct PenaltyCase {
    const char *name;
    int mover;
    int met;
    int hidden; // a figure hidden before the meeting, or 0
    qint32 points1, score1, points2, score2;
    const char *sound;
    // Figures that must end on their start cells. One not listed must stay exactly where the test
    // put it.
    std::vector<int> sentBack;
};

// Who moves decides the price: player 1 into the ghost costs 250 and 100 without a sound, the
// ghost into player 1 costs 260 on both with katzt.wav.
const PenaltyCase kPenalties[] = {
    {"PlayerOneIntoGhost", 1, 12, 0, -250, -100, 0, 0, "", {1, 12}},
    {"PlayerTwoIntoGhost", 2, 12, 0, 0, 0, -250, -100, "", {2, 12}},
    {"CatUCatchesPlayerOne", 3, 1, 0, -100, -100, 0, 0, "katzt.wav", {1, 3}},
    {"CatVCatchesPlayerTwo", 4, 2, 0, 0, 0, -100, -100, "katzt.wav", {2, 4}},
    {"GhostCatchesPlayerOne", 12, 1, 0, -260, -260, 0, 0, "katzt.wav", {1, 12}},
    {"GhostCatchesPlayerTwo", 12, 2, 0, 0, 0, -260, -260, "katzt.wav", {2, 12}},
    {"SnakeCatchesPlayerOne", 11, 1, 0, -200, -200, 0, 0, "katzt.wav", {1, 11}},
    {"SnakeCatchesPlayerTwo", 11, 2, 0, 0, 0, -200, -200, "katzt.wav", {2, 11}},
    // A hidden player 1 still counts, a hidden player 2 is not on the field.
    {"CatCatchesHiddenPlayerOne", 3, 1, 1, -100, -100, 0, 0, "katzt.wav", {1, 3}},
    {"CatMeetsHiddenPlayerTwo", 3, 2, 2, 0, 0, 0, 0, "", {}},
    {"HiddenPlayerTwoIntoGhost", 2, 12, 2, 0, 0, 0, 0, "", {}},
    {"PlayerOneIntoHiddenGhost", 1, 12, 12, 0, 0, 0, 0, "", {}},
    {"HiddenGhostCatchesPlayerOne", 12, 1, 12, -260, -260, 0, 0, "katzt.wav", {1, 12}},
    // Only a chaser's own move catches.
    {"PlayerOneIntoCat", 1, 3, 0, 0, 0, 0, 0, "", {}},
    {"PlayerTwoIntoSnake", 2, 11, 0, 0, 0, 0, 0, "", {}},
    {"CatOnLever", 3, 5, 0, 0, 0, 0, 0, "", {}},
    {"CatMeetsCat", 3, 4, 0, 0, 0, 0, 0, "", {}},
};

class Penalty : public RulesTest, public ::testing::WithParamInterface<PenaltyCase>
{
};

TEST_P(Penalty, CountersLabelsSoundAndStartCells)
{
    const PenaltyCase &c = GetParam();
    if (c.hidden)
        f(c.hidden).anzeigen = false;
    // At 20 pixels a cell, (200, 60) is the '_' cell of the map's fourth row and (205, 65) lies
    // off the grid. Neither is a figure's start cell, so being sent back cannot be confused with
    // staying put.
    putFigure(c.mover, 200, 60);
    putFigure(c.met, 205, 65);

    meet(c.mover, c.met);

    EXPECT_EQ(form->Punkte1, c.points1);
    EXPECT_EQ(form->Label2->text(), QString::number(c.score1));
    EXPECT_EQ(form->Punkte2, c.points2);
    EXPECT_EQ(form->Label3->text(), QString::number(c.score2));
    // The whole list is compared, so an empty name demands silence and a sound played twice would
    // fail as well.
    EXPECT_EQ(sound.played, *c.sound ? QStringList{c.sound} : QStringList{});
    for (int n : {c.mover, c.met}) {
        // Both figures are checked in every case, so a rule that sends back only one of them, or
        // one too many, is noticed.
        const bool back = std::find(c.sentBack.begin(), c.sentBack.end(), n) != c.sentBack.end();
        const QPoint expected = back ? QPoint(f(n).xStart, f(n).yStart)
                                     : (n == c.mover ? QPoint(200, 60) : QPoint(205, 65));
        EXPECT_EQ(QPoint(f(n).x(), f(n).y()), expected) << "figure " << n;
    }
}

// GoogleTest puts the returned name into the test's name, so each case name must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Rules, Penalty, ::testing::ValuesIn(kPenalties),
                         [](const auto &info) { return std::string(info.param.name); });

// One mover against one door. When pushedBack is set the mover must return to its previous
// coordinates, otherwise it must keep its new ones.
struct DoorCase {
    const char *name;
    int door;
    int mover;
    qint32 animation; // the door's state: 0 closed, -1 open
    bool shown;
    bool pushedBack;
};

// Doors 6 and 7 are the blue pair, 9 and 10 the yellow one. Being shut is not enough to stop a
// figure: the door must also be shown, and the ghost passes anyway.
const DoorCase kDoors[] = {
    {"BlueClosedStopsPlayer", 6, 1, 0, true, true},
    {"BlueOpenLetsPlayerPass", 7, 1, -1, true, false},
    {"BlueSecondDoorClosedStops", 7, 2, 0, true, true},
    {"YellowClosedStopsCat", 9, 3, 0, true, true},
    {"YellowClosedStopsSnake", 10, 11, 0, true, true},
    {"YellowOpenLetsCatPass", 10, 4, -1, true, false},
    {"GhostPassesClosedDoor", 6, 12, 0, true, false},
    {"HiddenDoorStopsNoOne", 9, 1, 0, false, false},
};

class Door : public RulesTest, public ::testing::WithParamInterface<DoorCase>
{
};

TEST_P(Door, PushesTheMoverBackThroughItsPreviousCoordinates)
{
    const DoorCase &c = GetParam();
    // The state is written straight into the door, so the result does not depend on which door of
    // a pair starts open.
    f(c.door).animation = c.animation;
    f(c.door).anzeigen = c.shown;
    TFigur &m = f(c.mover);
    // Each axis is set twice to give the figure a previous coordinate to fall back on: 100 then
    // 110 for x, 40 then 50 for y. A push back must therefore restore both axes and end at (100,
    // 40).
    m.setX(100);
    m.setX(110);
    m.setY(40);
    m.setY(50);

    meet(c.mover, c.door);

    if (c.pushedBack) {
        EXPECT_EQ(QPoint(m.x(), m.y()), QPoint(100, 40));
    } else {
        EXPECT_EQ(QPoint(m.x(), m.y()), QPoint(110, 50));
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, Door, ::testing::ValuesIn(kDoors),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(RulesTest, PlayerWalkingIntoAClosedDoorNeverGetsThrough)
{
    // The score must still be 0 after 20 ticks, which shows that the point was out of reach while
    // the door was shut.
    playFile("door.lei");
    form->FormKeyDown(Qt::Key_Right);
    tick(20);
    EXPECT_EQ(f(1).x(), 50);
    EXPECT_EQ(form->Label2->text(), "0");

    f(6).animation = -1;
    // With EinzelLevel set, winning ends the game instead of loading the next stock level. The
    // score can then be read after the message.
    form->EinzelLevel = true;
    ASSERT_TRUE(tickUntil([&] { return !dialogs.messages.isEmpty(); }));
    EXPECT_EQ(form->Label2->text(), "10");
}

// A door shut on a figure standing in it lets the figure out on its own side,
// never through. The mouse stands in the open door when the other mouse
// touches the lever; the snake, whose steps of 7 leave it in the door after
// one step out, stands in a closed door with its mouse behind it.
struct ShutInCase {
    const char *name;
    int figure;
    int offset; // its x from the door's
    int key;    // the mouse's key, or 0 for the snake, which walks to the mouse
    int x;      // its x from the door's two ticks later
};

constexpr int kSnake = 11;
// Both maps have their door in the sixth column, so it stands at (100, 20). The mouse gets door 7,
// which starts open and can be walked into; the snake gets door 6, which starts shut.
const Rows kMouseBesideADoor = {"1111111111", "1_0S0Y0001", "1111111111"};
const Rows kSnakeBesideADoor = {"111111111111", "1S000X0000C1", "111111111111"};

// A mouse moves 10 pixels a tick, so two ticks out of the door make 20 or -20. The snake goes from
// -2 to -16 in two steps of 7. The two refused cases keep their offset unchanged.
const ShutInCase kShutIn[] = {
    {"MouseWalksOutAhead", 1, 0, Qt::Key_Right, 20},
    {"MouseWalksOutBack", 1, 0, Qt::Key_Left, -20},
    {"MouseHalfInIsNotLetThrough", 1, -5, Qt::Key_Right, -5},
    {"SnakeCreepsOut", kSnake, -2, 0, -16},
    {"SnakeHalfThroughIsNotLetThrough", kSnake, 2, 0, 2},
};

class ShutIn : public RulesTest, public ::testing::WithParamInterface<ShutInCase>
{
};

TEST_P(ShutIn, TheFigureLeavesTheDoorThatShutOnIt)
{
    const ShutInCase &c = GetParam();
    const bool mouse = c.figure == 1;
    playRows(mouse ? kMouseBesideADoor : kSnakeBesideADoor);
    const int door = mouse ? 7 : 6;
    ASSERT_EQ(QPoint(f(door).x(), f(door).y()), QPoint(100, 20));
    if (mouse) {
        form->FormKeyDown(Qt::Key_Right);
        ASSERT_TRUE(tickUntil([&] { return f(1).x() == 100; }, 10));
        form->FormKeyDown(Qt::Key_Delete);
        // Neither player 2 nor a lever is on this map. The direct call still toggles the blue pair
        // and shuts door 7 while the mouse is in it.
        meet(2, 5);
    }
    // Without this check, a door left open would let the figure walk out and the case would prove
    // nothing.
    ASSERT_EQ(f(door).animation, 0) << "the door is shut";
    // Placing the figure by hand reaches offsets such as -5, which steps of 10 from the door's own
    // position would miss.
    putFigure(c.figure, 100 + c.offset, 20);
    if (c.key)
        form->FormKeyDown(c.key);
    tick(2);

    EXPECT_EQ(QPoint(f(c.figure).x(), f(c.figure).y()), QPoint(100 + c.x, 20));
}

INSTANTIATE_TEST_SUITE_P(Rules, ShutIn, ::testing::ValuesIn(kShutIn),
                         [](const auto &info) { return std::string(info.param.name); });

// The clock stands at 0, 500, 1000, 1000, 1001, 1501 and 2002 ms after the start. Yellow first
// toggles at 1000, so it refuses at 1501 and toggles again at 2002. A refused touch does not
// restart the wait: blue toggles at 1001 although it was touched at 500 and 1000.
TEST_F(RulesTest, LeversToggleTheirDoorsOnlyAfterASecond)
{
    struct Step {
        int player;
        int lever;
        quint32 advance;
        qint32 blue6, blue7, yellow9, yellow10;
    };
    const Step steps[] = {
        {1, 5, 0, -1, 0, 0, -1},     // first touch toggles blue
        {2, 5, 500, -1, 0, 0, -1},   // within the second: nothing
        {1, 5, 500, -1, 0, 0, -1},   // exactly 1000 ms later: still nothing
        {2, 8, 0, -1, 0, -1, 0},     // yellow keeps its own hold-off
        {2, 5, 1, 0, -1, -1, 0},     // 1001 ms after the first: blue back
        {1, 8, 500, 0, -1, -1, 0},
        {1, 8, 501, 0, -1, 0, -1},
    };
    for (const Step &s : steps) {
        clock.advance(s.advance);
        meet(s.player, s.lever);
        // All four doors are compared after each step, so a lever that also moved the other
        // colour's pair would be caught.
        EXPECT_EQ((std::array{f(6).animation, f(7).animation, f(9).animation, f(10).animation}),
                  (std::array{s.blue6, s.blue7, s.yellow9, s.yellow10}))
            << "player " << s.player << " on lever " << s.lever << " at " << clock.now();
    }
}

// Doors 6 and 9 start shut, so a value still at 0 means the cat and the ghost toggled nothing.
TEST_F(RulesTest, AChaserOnALeverSwitchesNothing)
{
    meet(3, 5);
    meet(12, 8);
    EXPECT_EQ(f(6).animation, 0);
    EXPECT_EQ(f(9).animation, 0);
}

TEST_F(RulesTest, APlayerStayingOnALeverTogglesAgainAfterASecond)
{
    // Walking right into the wall behind the lever: every refused step still
    // meets the lever.
    playRows({"11111", "1SW11", "1X0Y1", "11111"});
    form->FormKeyDown(Qt::Key_Right);
    QList<int> closed;
    // With 100 ms a tick the first toggle falls at 200 ms. At 1200 ms exactly 1000 have passed,
    // which is not enough, so the door shuts again at 1300 ms, the thirteenth entry.
    for (int i = 0; i < 16; ++i) {
        clock.advance(100);
        tick();
        closed << f(6).animation;
    }
    // The first meeting at the second tick, the next one more than 1000 ms later.
    EXPECT_EQ(closed, QList<int>({0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 0, 0, 0}));
}

TEST_F(RulesTest, APointScoresTenForItsCollector)
{
    form->Ereignis1Punkt_gesammelt(&f(1), 1);
    form->Ereignis1Punkt_gesammelt(&f(2), 2);
    form->Ereignis1Punkt_gesammelt(&f(2), 3);
    EXPECT_EQ(form->Punkte1, 10);
    EXPECT_EQ(form->Label2->text(), "10");
    EXPECT_EQ(form->Punkte2, 20);
    EXPECT_EQ(form->Label3->text(), "20");
    EXPECT_EQ(sound.played, QStringList({"kase.wav", "kase.wav", "kase.wav"}));
}

struct WinnerCase {
    const char *name;
    bool twoPlayers;
    qint32 points1;
    qint32 points2;
    const char *message;
};

// The -260 row would name the wrong winner if the counters were compared as unsigned numbers. In
// the last row player 2's counter is higher, yet the one-player message names nobody.
const WinnerCase kWinners[] = {
    {"BlackAhead", true, 20, 10, "Gewonnen, schwarze"},
    {"GreyAhead", true, 10, 20, "Gewonnen, graue"},
    {"EqualCounters", true, 30, 30, "Gewonnen, Beide"},
    {"NegativeCountersCompareSigned", true, -260, 10, "Gewonnen, graue"},
    {"OnePlayer", false, 0, 50, "Gewonnen!"},
};

class Winner : public RulesTest, public ::testing::WithParamInterface<WinnerCase>
{
};

TEST_P(Winner, IsNamedAndTheNextStockLevelStarts)
{
    const WinnerCase &c = GetParam();
    form->ZweiSpieler = c.twoPlayers;
    form->Levelnummer = 1;
    form->Punkte1 = c.points1;
    form->Punkte2 = c.points2;

    form->Ereignis1Alle_Punkte_gesammelt(nullptr);

    EXPECT_EQ(dialogs.messages, QStringList{c.message});
    EXPECT_EQ(sound.played, QStringList({"gew.wav", "ges3.wav (loop)"}));
    EXPECT_EQ(form->Levelnummer, 2);
    // The number of players picks the series: lev2.lev for two, ein2.lev for one.
    const auto next = toolkit::readLevelFile(fixture(c.twoPlayers ? "lev2.lev" : "ein2.lev"));
    ASSERT_TRUE(next);
    EXPECT_EQ(form->Memo1->lines().all(), next->all());
    // The counters start each level at zero, so a winner is decided by that level alone.
    EXPECT_EQ(form->Punkte1, 0);
    EXPECT_EQ(form->Punkte2, 0);
    EXPECT_TRUE(form->anim1->start) << "the next level is set up at once";
    EXPECT_TRUE(form->Timer1->isActive());
}

INSTANTIATE_TEST_SUITE_P(Rules, Winner, ::testing::ValuesIn(kWinners),
                         [](const auto &info) { return std::string(info.param.name); });

// Both players collect 20. Player 1 walks into the ghost: counter -230, label -80. A cat catches
// player 2: counter and label -80. The labels are equal, but the counters differ by 150, and grey
// wins because the counters decide.
TEST_F(RulesTest, EqualScoresButTheGhostCostsTheCounterMore)
{
    form->ZweiSpieler = true;
    for (int i = 1; i <= 2; ++i) {
        form->Ereignis1Punkt_gesammelt(&f(1), i);
        form->Ereignis1Punkt_gesammelt(&f(2), i + 2);
    }
    meet(1, 12);
    meet(3, 2);

    EXPECT_EQ(form->Label2->text(), form->Label3->text());
    EXPECT_EQ(form->Punkte2 - form->Punkte1, 150);
    form->Ereignis1Alle_Punkte_gesammelt(nullptr);
    EXPECT_EQ(dialogs.messages, QStringList{"Gewonnen, graue"});
}

// TestModus takes precedence over the usual ending: the quit signal comes without a winner's
// message or a sound.
TEST_F(RulesTest, AWonTestLevelEndsTheProgramAtOnce)
{
    bool quit = false;
    QObject::connect(form.get(), &TForm1::quitRequested, [&] { quit = true; });
    form->TestModus = true;
    form->Ereignis1Alle_Punkte_gesammelt(nullptr);
    EXPECT_TRUE(quit);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(sound.played.isEmpty());
}

// The win is announced before the next level is read, so its message and looping sound have
// already happened when reading fails. The level number has moved on to 2 as well, while the
// finished level stays in Memo1.
TEST_F(RulesTest, AnUnreadableNextLevelIsNamedAndLeavesTheGameStanding)
{
    form->Programmverzeichnis = fixture("missing/");
    form->Levelnummer = 1;
    form->Ereignis1Alle_Punkte_gesammelt(nullptr);

    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(dialogs.messages[0], "Gewonnen!");
    EXPECT_TRUE(dialogs.messages[1].contains("ein2.lev")) << dialogs.messages[1].toStdString();
    EXPECT_EQ(form->Levelnummer, 2);
    EXPECT_EQ(sound.played.last(), "ges3.wav (loop)");
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_EQ(form->Memo1->lines().all(), kEveryFigure) << "the finished level stays";
    EXPECT_TRUE(form->Panel1->isHidden());
}

} // namespace
