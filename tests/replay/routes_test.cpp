// Scripted routes, the keys a person presses where the mouse stands, played
// by the game's rules without a window; and "Zoppels Reise" played so, level
// by level, in the kind of play "Modern" (kept turns, finding chasers, lives)
// at the difficulties a newcomer starts with.
#include "route.h"

#include "../levels/collections.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

HeadlessGame::Level own(std::vector<QByteArray> lines)
{
    return {toolkit::Lines(std::move(lines)), QStringLiteral("eigen.lei"), false, false};
}

route::Route parsed(const QString &text)
{
    QString error;
    const std::optional<route::Route> steps = route::parse(text, &error);
    EXPECT_TRUE(steps) << error.toStdString();
    return steps.value_or(route::Route());
}

TEST(Route, ReadsItsStepsAndWritesThemBack)
{
    const route::Route steps = parsed(QStringLiteral("R  U@10,13 # up at the junction\nS@4,2 W20\nL"));
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[1], (route::Step{Qt::Key_Up, paths::Cell{9, 12}, 0})) << "cells count from 1";
    EXPECT_EQ(steps[2].key, Qt::Key_Delete);
    EXPECT_EQ(steps[3], (route::Step{0, std::nullopt, 20}));
    EXPECT_EQ(route::toText(steps), QStringLiteral("R U@10,13 S@4,2 W20 L"));
    for (const char *wrong : {"X", "U@0,3", "U@3", "W", "R@3,4,5"}) {
        QString error;
        EXPECT_FALSE(route::parse(QString::fromLatin1(wrong), &error)) << wrong;
        EXPECT_TRUE(error.contains(QString::fromLatin1(wrong))) << error.toStdString();
    }
}

// A corridor with a bend: right, then down at column 6 to the last cheese.
const std::vector<QByteArray> kBend = {"1111111", "1S0_0_1", "11111_1", "11111_1", "1111111"};

TEST(Route, TurnsWhereTheMouseStandsAndWaitsWhereItStops)
{
    const route::Outcome straight =
        route::play(own(kBend), PlaySettings(), parsed(QStringLiteral("R D@6,2")), 200);
    EXPECT_EQ(straight.ending, replay::Ending::Won);
    EXPECT_EQ(straight.nextStep, 2u);
    const route::Outcome waiting =
        route::play(own(kBend), PlaySettings(), parsed(QStringLiteral("R S@4,2 W15 R D@6,2")), 200);
    EXPECT_EQ(waiting.ending, replay::Ending::Won);
    EXPECT_EQ(waiting.ticks, straight.ticks + 15);
    // In the classic game a turn pressed a cell early stops the mouse at the wall.
    const route::Outcome early = route::play(own(kBend), PlaySettings(), parsed(QStringLiteral("R D@5,2")), 200);
    EXPECT_EQ(early.ending, replay::Ending::Aborted);
    EXPECT_EQ(early.pointsLeft, 3);
}

// The cat waits before the cheese at the end of the corridor: every walk
// right runs into it.
const std::vector<QByteArray> kCatAhead = {"111111111", "1S0_0U0_1", "111111111"};

TEST(Route, ACatchSendsTheMouseBackToWalkAgainUntilTheLivesAreGone)
{
    const route::Outcome end = route::play(own(kCatAhead), route::modern(), parsed(QStringLiteral("R")), 2000);
    EXPECT_EQ(end.ending, replay::Ending::Lost);
    EXPECT_EQ(end.catches, 3);
    EXPECT_EQ(end.livesLeft, 0);
    EXPECT_EQ(end.pointsLeft, 1) << "the first cheese was taken on the first walk";
}

// A closed door between the start and the cheese: the way back after a catch
// goes round it, and over no lever.
TEST(Route, TheWayBackAfterACatchGoesRoundClosedDoorsAndOverNoLever)
{
    for (const bool lever : {false, true}) {
        HeadlessGame game(own({"11111111", "1S0X0_01", "10111101", lever ? "1W000001" : "10000001", "11111111"}),
                          PlaySettings(), HeadlessGame::Steering::Keys);
        game.run(1); // the level is set up
        const route::Route back = route::wayBack(game.model(), {1, 1}, {5, 1});
        EXPECT_EQ(route::toText(back), lever ? QString() : QStringLiteral("D@2,2 R@2,4 U@7,4 L@7,2"));
    }
}

TEST(Route, ItsRunIsTapedAndPlaysBackToTheSameEnd)
{
    replay::Recording taped;
    const route::Outcome end =
        route::play(own(kBend), route::modern(), parsed(QStringLiteral("R D@6,2")), 200, &taped);
    ASSERT_EQ(end.ending, replay::Ending::Won);
    HeadlessGame again(own(kBend), taped);
    EXPECT_EQ(again.run(200), taped.end);
}

// A level of "Zoppels Reise", the route a person takes through it (a file in
// tests/data/routes/reise), the difficulty it is played at, how often a
// chaser sends the mouse back on the way and how the run ends: a route made
// for leicht that is lost at normal shows a level that asks for more care
// there than the route takes. The routes were made with
//   build/devtools/playroute --modern [--leicht] [--both] --careful LEVEL
// which walks to the nearest cheese unless a chaser would cut the way; see
// the tool for playing one by hand.
struct JourneyLeg {
    const char *level;
    const char *route;
    Difficulty difficulty;
    int catches;
    replay::Ending ending = replay::Ending::Won;
};

void PrintTo(const JourneyLeg &leg, std::ostream *os)
{
    *os << leg.level << " " << leg.route;
}

class Journey : public ::testing::TestWithParam<JourneyLeg>
{
};

TEST_P(Journey, APersonFollowingTheRouteEndsAsNoted)
{
    const QString name = QString::fromLatin1(GetParam().level);
    QFile level(collections::folderOf(QStringLiteral("reise")).filePath(name));
    ASSERT_TRUE(level.open(QIODevice::ReadOnly)) << GetParam().level;
    QFile file(QStringLiteral(TEST_DATA_DIR "/routes/reise/") + QLatin1String(GetParam().route));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << GetParam().route;
    const route::Route steps = parsed(QString::fromUtf8(file.readAll()));
    const route::Outcome end =
        route::play({toolkit::Lines::fromBytes(level.readAll()), name, false, false},
                    route::modern(GetParam().difficulty), steps, kDemoTickLimit);
    EXPECT_EQ(end.ending, GetParam().ending)
        << end.pointsLeft << " cheese left, waiting for step " << end.nextStep + 1 << " of " << steps.size();
    EXPECT_EQ(end.catches, GetParam().catches);
    EXPECT_EQ(end.livesLeft > 0, GetParam().ending == replay::Ending::Won) << end.livesLeft << " lives left";
}

constexpr Difficulty kEasy = Difficulty::Easy;
constexpr Difficulty kNormal = Difficulty::Normal;
constexpr replay::Ending kLost = replay::Ending::Lost;

const JourneyLeg kJourney[] = {
    {"reise01.lei", "reise01.txt", kEasy, 0},   {"reise01.lei", "reise01.txt", kNormal, 0},
    {"reise02.lei", "reise02.txt", kEasy, 0},   {"reise02.lei", "reise02.txt", kNormal, 0},
    {"reise03.lei", "reise03.txt", kEasy, 0},   {"reise03.lei", "reise03.txt", kNormal, 0},
    {"reise04.lei", "reise04.txt", kEasy, 0},   {"reise04.lei", "reise04.txt", kNormal, 0},
    {"reise05.lei", "reise05.txt", kEasy, 0},   {"reise05.lei", "reise05.txt", kNormal, 0},
    {"reise06.lei", "reise06.txt", kEasy, 0},   {"reise06.lei", "reise06.txt", kNormal, 0},
    {"reise07.lei", "reise07-leicht.txt", kEasy, 4}, {"reise07.lei", "reise07-normal.txt", kNormal, 2},
    {"reise08.lei", "reise08.txt", kEasy, 0},   {"reise08.lei", "reise08.txt", kNormal, 0},
    {"reise09.lei", "reise09.txt", kEasy, 0},   {"reise09.lei", "reise09.txt", kNormal, 0},
    {"reise10.lei", "reise10.txt", kEasy, 0},   {"reise10.lei", "reise10.txt", kNormal, 3, kLost},
    {"reise11.lei", "reise11.txt", kEasy, 0},   {"reise11.lei", "reise11.txt", kNormal, 3, kLost},
    // The ghost, nearly as fast as the mouse at normal, finds it again and again there.
    {"reise12.lei", "reise12.txt", kEasy, 4},   {"reise12.lei", "reise12.txt", kNormal, 3, kLost},
    {"reise13.lei", "reise13.txt", kEasy, 4},   {"reise13.lei", "reise13.txt", kNormal, 3, kLost},
};

INSTANTIATE_TEST_SUITE_P(Reise, Journey, ::testing::ValuesIn(kJourney), [](const auto &info) {
    return QByteArray(info.param.level).replace(".lei", "").toStdString()
        + (info.param.difficulty == kEasy ? "Leicht" : "Normal");
});

} // namespace
