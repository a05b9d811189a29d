// The rules of meetings, points and the level sequence, without a window.
#include "figurendat.h"
#include "gamerules.h"
#include "levelsequence.h"

#include <QPoint>

#include <gtest/gtest.h>

#include <array>

namespace {

// The twelve figures as a level of the game starts them, every one shown.
class Figures : public ::testing::Test
{
protected:
    Figures()
    {
        for (const cast::Figure &member : cast::kFigures) {
            TFigur &f = fig(member.number);
            f.anzeigen = true;
            f.animation = member.game.animation;
        }
    }
    TFigur &fig(int n) { return figures[size_t(n - 1)]; }
    gamerules::FigureAt at()
    {
        return [this](int n) -> TFigur & { return fig(n); };
    }

    std::array<TFigur, cast::kCount> figures;
};

struct MeetingCase {
    const char *name;
    int mover;
    int met;
    int hidden; // a figure hidden before the meeting, or 0
    gamerules::Meeting expected;
};

using gamerules::Meeting;
constexpr cast::Penalty kCat{100, 100};

const MeetingCase kMeetings[] = {
    {"PlayerOneIntoGhost", 1, 12, 0, {false, 0, 1, {250, 100}, false, {1, 12}}},
    {"PlayerTwoIntoGhost", 2, 12, 0, {false, 0, 2, {250, 100}, false, {2, 12}}},
    {"CatUCatchesPlayerOne", 3, 1, 0, {false, 0, 1, kCat, true, {1, 3}}},
    {"CatVCatchesPlayerTwo", 4, 2, 0, {false, 0, 2, kCat, true, {2, 4}}},
    {"GhostCatchesPlayerTwo", 12, 2, 0, {false, 0, 2, {260, 260}, true, {2, 12}}},
    {"SnakeCatchesPlayerOne", 11, 1, 0, {false, 0, 1, {200, 200}, true, {1, 11}}},
    // A hidden player 1 still counts, a hidden player 2 is not on the field.
    {"CatCatchesHiddenPlayerOne", 3, 1, 1, {false, 0, 1, kCat, true, {1, 3}}},
    {"CatMeetsHiddenPlayerTwo", 3, 2, 2, {}},
    {"HiddenPlayerTwoIntoGhost", 2, 12, 2, {}},
    {"PlayerOneIntoHiddenGhost", 1, 12, 12, {}},
    {"HiddenGhostCatchesPlayerOne", 12, 1, 12, {false, 0, 1, {260, 260}, true, {1, 12}}},
    // Only a chaser's own move catches; chasers do not catch each other.
    {"PlayerOneIntoCat", 1, 3, 0, {}},
    {"PlayerTwoIntoSnake", 2, 11, 0, {}},
    {"CatMeetsCat", 3, 4, 0, {}},
    {"CatMeetsGhost", 3, 12, 0, {}},
    {"CatOnLever", 3, 5, 0, {}},
    {"GhostOnLever", 12, 8, 0, {}},
    {"PlayerOnBlueLever", 1, 5, 0, {false, 5, 0, {}, false, {}}},
    {"PlayerOnYellowLever", 2, 8, 0, {false, 8, 0, {}, false, {}}},
    // A door pushes back and the meeting goes on to the other rules.
    {"PlayerIntoClosedDoor", 1, 6, 0, {true, 0, 0, {}, false, {}}},
    {"SnakeIntoClosedDoor", 11, 9, 0, {true, 0, 0, {}, false, {}}},
    {"PlayerIntoOpenDoor", 1, 7, 0, {}},
    {"GhostPassesClosedDoor", 12, 6, 0, {}},
    {"HiddenDoorStopsNoOne", 2, 9, 9, {}},
};

class MeetingRule : public Figures, public ::testing::WithParamInterface<MeetingCase>
{
};

TEST_P(MeetingRule, DecidesWhoPaysAndWhoGoesBack)
{
    const MeetingCase &c = GetParam();
    if (c.hidden)
        fig(c.hidden).anzeigen = false;
    EXPECT_EQ(gamerules::meet(c.mover, c.met, at(), 5000), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Rules, MeetingRule, ::testing::ValuesIn(kMeetings),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Figures, AClosedDoorPutsEachCoordinateBackToItsPreviousValue)
{
    TFigur &mouse = fig(1);
    mouse.setX(100);
    mouse.setX(110);
    mouse.setY(40);
    mouse.setY(50);
    gamerules::meet(1, 6, at(), 5000);
    EXPECT_EQ(QPoint(mouse.x(), mouse.y()), QPoint(100, 40));
    // The push-back is itself a write: a second one swaps back.
    gamerules::meet(1, 6, at(), 5000);
    EXPECT_EQ(QPoint(mouse.x(), mouse.y()), QPoint(110, 50));
}

// Where the mover stood before its step decides whether a closed door at
// (100, 100) pushes it back: a figure the door shut on walks out of it, on
// the side it stands, and never further in or through.
struct DoorStepCase {
    const char *name;
    int mover;
    QPoint from;
    QPoint to;
    bool pushedBack;
};

const DoorStepCase kDoorSteps[] = {
    {"WalkingIntoTheDoor", 1, {90, 100}, {100, 100}, true},
    {"SnakeCreepingIntoTheDoor", 11, {86, 100}, {93, 100}, true},
    {"CentredStepsOutRight", 1, {100, 100}, {110, 100}, false},
    {"CentredStepsOutUp", 1, {100, 100}, {100, 90}, false},
    {"HalfInStepsBackOut", 1, {95, 100}, {85, 100}, false},
    {"SnakeHalfInCreepsOut", 11, {107, 100}, {114, 100}, false},
    {"HalfInStepsFurtherIn", 11, {93, 100}, {100, 100}, true},
    {"HalfInStepsThrough", 1, {95, 100}, {105, 100}, true},
    {"HalfInStepsAside", 1, {95, 100}, {95, 91}, false},
    {"RefusedStepInTheDoor", 1, {100, 100}, {100, 100}, false},
};

class DoorStep : public Figures, public ::testing::WithParamInterface<DoorStepCase>
{
};

TEST_P(DoorStep, PushesBackOnlyWhatWalksIn)
{
    const DoorStepCase &c = GetParam();
    fig(6).setX(100);
    fig(6).setY(100);
    // Standing at `from`, each coordinate's last write included.
    TFigur &mover = fig(c.mover);
    for (int i = 0; i < 2; ++i) {
        mover.setX(c.from.x());
        mover.setY(c.from.y());
    }
    // One axis step, as the engine makes it.
    if (c.to.x() != c.from.x() || c.to == c.from)
        mover.setX(c.to.x());
    else
        mover.setY(c.to.y());

    const Meeting m = gamerules::meet(c.mover, 6, at(), 5000, c.from);

    EXPECT_EQ(m.pushedBack, c.pushedBack);
    EXPECT_EQ(QPoint(mover.x(), mover.y()), c.pushedBack ? c.from : c.to);
}

INSTANTIATE_TEST_SUITE_P(Rules, DoorStep, ::testing::ValuesIn(kDoorSteps),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Figures, LeversFlipTheirOwnDoorsOnlyAfterASecondEvenAcrossTheCounterWrap)
{
    struct Step {
        int player;
        int lever;
        quint32 now;
        bool acts;
        std::array<qint32, 4> doors; // figures 6, 7, 9 and 10
    };
    const quint32 start = 0xffffff00u; // 256 ms before the tick count wraps
    const Step steps[] = {
        {1, 5, start, true, {-1, 0, 0, -1}},
        {2, 8, start + 100, true, {-1, 0, -1, 0}},   // its own hold-off
        {2, 5, start + 1000, false, {-1, 0, -1, 0}}, // exactly a second: not yet
        {1, 5, start + 1001, true, {0, -1, -1, 0}},  // past the wrap
    };
    for (const Step &s : steps) {
        const Meeting m = gamerules::meet(s.player, s.lever, at(), s.now);
        EXPECT_EQ(m.lever, s.acts ? s.lever : 0) << s.now;
        EXPECT_EQ((std::array{fig(6).animation, fig(7).animation, fig(9).animation, fig(10).animation}), s.doors)
            << "player " << s.player << " on lever " << s.lever << " at " << s.now;
    }
    EXPECT_EQ(quint32(fig(5).temp2), start + 1001);
}

TEST_F(Figures, ResetShutsTheFirstDoorOfEachPairAndOpensTheSecond)
{
    for (int n : {6, 7, 9, 10})
        fig(n).animation = 7;
    gamerules::resetDoors(at());
    EXPECT_EQ((std::array{fig(6).animation, fig(7).animation, fig(9).animation, fig(10).animation}),
              (std::array{0, -1, 0, -1}));
}

TEST(PointRule, PlayerOneScoresForHimselfEveryOtherCollectorForPlayerTwo)
{
    EXPECT_EQ(gamerules::scorer(1), 1);
    EXPECT_EQ(gamerules::scorer(2), 2);
    EXPECT_EQ(gamerules::scorer(3), 2);
}

TEST(LevelSequence, StockLevelNamesByMode)
{
    EXPECT_EQ(levelsequence::stockLevelName(1, false), "ein1.lev");
    EXPECT_EQ(levelsequence::stockLevelName(2, true), "lev2.lev");
    EXPECT_EQ(levelsequence::stockLevelName(5, false), "ein5.lev");
}

TEST(LevelSequence, WinnerIsNamedFromTheSignedCounters)
{
    struct Case {
        bool twoPlayers;
        qint32 points1, points2;
        const char *text;
    };
    const Case cases[] = {
        {true, 30, 20, "Gewonnen, schwarze"}, {true, -250, -100, "Gewonnen, graue"},
        {true, 0, 0, "Gewonnen, Beide"},      {false, 0, 500, "Gewonnen!"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(levelsequence::winnerText(c.twoPlayers, c.points1, c.points2), c.text)
            << c.points1 << " : " << c.points2;
}

TEST(LevelSequence, WhereAWonLevelLeads)
{
    using levelsequence::AfterWin;
    struct Case {
        levelsequence::Modes modes;
        AfterWin expected;
    };
    const Case cases[] = {
        {{1, false, false, false}, AfterWin::NextLevel},
        {{4, true, false, false}, AfterWin::NextLevel},
        {{5, true, false, false}, AfterWin::AllDone},
        {{5, false, false, true}, AfterWin::EndProgram},
        // An own level or player 1 leaving the field wins over the test mode.
        {{1, false, true, true}, AfterWin::BackToMenu},
        {{5, true, true, false}, AfterWin::BackToMenu},
    };
    for (const Case &c : cases)
        EXPECT_EQ(levelsequence::afterWin(c.modes), c.expected) << c.modes.levelNumber;
}

TEST(LevelSequence, AnOwnLevelIsForTwoWhenBothStartLettersStandAnywhere)
{
    EXPECT_TRUE(levelsequence::isTwoPlayerLevel("1S0\r\n10T"));
    EXPECT_FALSE(levelsequence::isTwoPlayerLevel("1S0\r\n100"));
    EXPECT_FALSE(levelsequence::isTwoPlayerLevel("1s0t"));
}

} // namespace
