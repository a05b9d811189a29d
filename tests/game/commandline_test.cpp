// The command line: the switches every program takes (--help, --version,
// --scale N) are read apart from the game's own ("/ns" first, the test switch
// with its level), and a factor is chosen from the screen's free area.
#include "gametest.h"
#include "levelgeometry.h"

#include "screenscale.h"
#include "startoptions.h"
#include "zoppel.h"

#include <QPushButton>
#include <QTimer>

namespace {

using Request = toolkit::StartOptions::Request;

// One command line and what parsing has to make of it. The scale and passedOn columns count only
// in rows that expect Request::Run; the other rows fill them with 0 and an empty list, which the
// test does not compare.
struct ParseCase {
    const char *name;
    QStringList arguments;
    Request request;
    qreal scale;
    QStringList passedOn;
    // Only a part of the message is given, so its wording around the refused value may change
    // without touching the table.
    const char *problem; // part of the German message, for Invalid
};

const QString kLevel = QStringLiteral("level.lei");

// The rows fix three rules. The argument after the test switch is its level, whatever it looks
// like: of switch, "--scale", "--scale", "2" the first "--scale" is passed on and the second is
// read as factor 2. A factor is a quarter step from 1 to 4, with a point or a comma: 1.75 and 1,5
// pass, while 1.3, 0.75 and 4.25 are refused. When --scale is repeated, the last one counts.
const ParseCase kParseCases[] = {
    {"Nothing", {}, Request::Run, 0, {}, ""},
    {"ScaleBeforeNs", {"--scale", "2", "/ns"}, Request::Run, 2, {"/ns"}, ""},
    {"ScaleWithEquals", {"/ns", "--scale=3"}, Request::Run, 3, {"/ns"}, ""},
    {"ScaleOne", {"--scale", "1"}, Request::Run, 1, {}, ""},
    {"LastScaleCounts", {"--scale", "3", "--scale", "2"}, Request::Run, 2, {}, ""},
    {"TestSwitchKeepsItsLevel", {level::kTestSwitch, "--scale", "--scale", "2"}, Request::Run, 2,
     {level::kTestSwitch, "--scale"}, ""},
    {"ALevelNamedLikeHelp", {level::kTestSwitch, "--help"}, Request::Run, 0, {level::kTestSwitch, "--help"}, ""},
    {"OtherArgumentsInOrder", {"x", "--scale", "2", "/ns", "y"}, Request::Run, 2, {"x", "/ns", "y"}, ""},
    {"Help", {"/ns", "--help"}, Request::Help, 0, {}, ""},
    {"ShortHelp", {"-h"}, Request::Help, 0, {}, ""},
    {"Version", {"--version", "--scale", "9"}, Request::Version, 0, {}, ""},
    {"ScaleWithoutFactor", {"/ns", "--scale"}, Request::Invalid, 0, {}, "fehlt der Faktor"},
    {"ScaleInQuarters", {"--scale", "1.75"}, Request::Run, 1.75, {}, ""},
    {"ScaleWithComma", {"--scale=1,5"}, Request::Run, 1.5, {}, ""},
    {"ScaleFour", {"--scale", "4"}, Request::Run, 4, {}, ""},
    {"ScaleAboveFour", {"--scale", "4.25"}, Request::Invalid, 0, {}, "nicht „4.25“"},
    {"ScaleOffTheQuarters", {"--scale", "1.3"}, Request::Invalid, 0, {}, "nicht „1.3“"},
    {"ScaleBelowOne", {"--scale", "0.75"}, Request::Invalid, 0, {}, "nicht „0.75“"},
    {"ScaleZero", {"--scale=0"}, Request::Invalid, 0, {}, "nicht „0“"},
    {"ScaleNotANumber", {"--scale", "zwei"}, Request::Invalid, 0, {}, "nicht „zwei“"},
    {"ScaleWithSign", {"--scale", "+2"}, Request::Invalid, 0, {}, "nicht „+2“"},
};

class CommandLine : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(CommandLine, IsReadApartFromTheGamesOwnSwitches)
{
    const ParseCase c = GetParam();
    // The parser is told the name of the game's test switch, because it must leave the argument
    // behind that switch alone. Without that, a level called "--help" would ask for the help
    // instead of being played.
    const toolkit::StartOptions options = toolkit::parseStartOptions(c.arguments, level::kTestSwitch);
    EXPECT_EQ(options.request, c.request);
    // Only a run has a factor and arguments to hand on. The row Version, for example, gives
    // "--scale 9" but lists 0, and that 0 is not held against the result.
    if (c.request == Request::Run) {
        // Exact comparison of floating-point values works here because quarter steps such as 1.75
        // have an exact binary form.
        EXPECT_EQ(options.scale, c.scale);
        EXPECT_EQ(options.arguments, c.passedOn);
        // The list the game receives must be the very list the parser leaves over, so both are
        // held against the same column.
        EXPECT_EQ(zoppel::gameArguments(c.arguments), c.passedOn);
    }
    EXPECT_TRUE(options.problem.contains(QString::fromUtf8(c.problem))) << options.problem.toStdString();
}

// The row's name becomes the end of the test's name. GoogleTest accepts only letters, digits and
// underscores there and wants each name once, so a new row needs a unique name without spaces or
// dashes.
INSTANTIATE_TEST_SUITE_P(Start, CommandLine, ::testing::ValuesIn(kParseCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct ArgumentCase {
    const char *name;
    QStringList arguments; // what is left after --scale, --record and --replay
    const char *problem;   // part of the German message; "" when the game takes them
};

// The same text can be right or wrong by its place: "--replya" is a level's name behind the test
// switch but an unknown option on its own, and "/ns" passes as the first argument only. A number
// after a collection counts from 1, so "reise" "3" passes and "reise" "0" is refused.
const ArgumentCase kArgumentCases[] = {
    {"None", {}, ""},
    {"NsFirst", {"/ns"}, ""},
    {"NsBeforeTheTestSwitch", {"/ns", level::kTestSwitch, "a.lei"}, ""},
    {"TestLevelNamedLikeASwitch", {level::kTestSwitch, "--replya"}, ""},
    {"TestSwitchWithoutItsLevel", {level::kTestSwitch}, ""},
    // Qt's application object takes these for itself, with their values.
    {"QtOptions", {"-style", "fusion", "/ns", "--platform", "xcb", "-reverse", "-stylesheet=x.qss"}, ""},
    {"QtOptionWithoutItsValue", {"/ns", "-display"}, ""},
    {"MisspeltSwitch", {"--replya", "lauf.txt"}, "Die Option „--replya“ gibt es nicht."},
    {"SlashSwitch", {"/q"}, "Die Option „/q“ gibt es nicht."},
    {"SingleDash", {"-"}, "Die Option „-“ gibt es nicht."},
    {"NsNotFirst", {level::kTestSwitch, "a.lei", "/ns"}, "„/ns“ gilt nur als erstes Argument."},
    {"NsTwice", {"/ns", "/ns"}, "„/ns“ gilt nur als erstes Argument."},
    {"AfterTheTestLevel", {level::kTestSwitch, "a.lei", "-x"}, "„-x“"},
    {"ACollectionsFirstLevel", {level::kTestSwitch, "reise", "3"}, ""},
    {"NoLevelZero", {level::kTestSwitch, "reise", "0"}, "„0“"},
    {"TheTestSwitchTwice", {level::kTestSwitch, "a.lei", level::kTestSwitch, "b.lei"}, "„/TestLevelLoad"},
    {"ALevelWithoutTheSwitch", {"mein.lei"}, "Mit „mein.lei“ ohne eine Option davor"},
    {"ALongArgumentIsCut", {QString(300, 'x')}, "xxx…“"},
};

class Arguments : public ::testing::TestWithParam<ArgumentCase>
{
};

TEST_P(Arguments, AreTakenOrNamed)
{
    const ArgumentCase &c = GetParam();
    const QString problem = zoppel::argumentProblem(c.arguments);
    // Rows without a text demand that there is no message at all. They need their own branch,
    // since a search for an empty part succeeds in any message.
    if (*c.problem == '\0')
        EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
    else
        EXPECT_TRUE(problem.contains(QString::fromUtf8(c.problem))) << problem.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Game, Arguments, ::testing::ValuesIn(kArgumentCases),
                         [](const auto &info) { return std::string(info.param.name); });

using CommandLineGame = GameTest;

TEST_F(CommandLineGame, NsAfterScaleStillHidesTheEditorButtons)
{
    // Here "/ns" is the third argument. It takes effect only as the first, so the factor and its
    // switch have to be gone before the window gets the list.
    makeForm(zoppel::gameArguments({"--scale", "2", "/ns"}));
    EXPECT_TRUE(form->Panel1->Button4->isHidden());
    EXPECT_TRUE(form->Panel1->Button5->isHidden());
    EXPECT_EQ(form->Panel1->Button8->y(), 336);
}

TEST_F(CommandLineGame, TheTestSwitchAfterScaleStillPlaysItsLevel)
{
    makeForm(zoppel::gameArguments({"--scale=2", level::kTestSwitch, fixture("walk_right.lei")}));
    // The test calls the timer's handler itself instead of waiting for the timer; after this one
    // call the test level must be running.
    form->Timer2Timer();
    EXPECT_TRUE(form->TestModus);
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

struct FitCase {
    const char *name;
    QSize available;
    qreal factor;
};

// The game's window, 797 x 574, on free screen areas around the limits.
const FitCase kFitCases[] = {
    {"TooSmallForAQuarterMore", {996, 740}, 1},
    {"Small", {1024, 740}, 1.25},
    {"FullHd", {1920, 1080}, 1.75},
    {"FullHdWithPanel", {1920, 1050}, 1.75},
    {"Sxga", {1280, 1024}, 1.5},
    {"JustTwice", {1594, 1148}, 2},
    {"OnePixelShortInHeight", {1594, 1147}, 1.75},
    {"OnePixelShortInWidth", {2390, 1722}, 2.75},
    {"JustThrice", {2391, 1722}, 3},
    {"Huge", {7680, 4300}, 4},
    {"NoScreenArea", {0, 0}, 1},
};

class Fit : public ::testing::TestWithParam<FitCase>
{
};

// The factor has to fit in both directions. On 1920 x 1080, 1.75 needs 1394.75 x 1004.5 and fits,
// while 2 would need a height of 1148. At a width of 996, 1.25 fails by a quarter of a pixel
// (996.25), which leaves 1. The result stays between 1 and 4, even for an empty area or a huge
// screen.
TEST_P(Fit, TakesTheLargestQuarterStepThatFits)
{
    EXPECT_EQ(toolkit::fittingScale({797, 574}, GetParam().available), GetParam().factor);
}

INSTANTIATE_TEST_SUITE_P(Scale, Fit, ::testing::ValuesIn(kFitCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
