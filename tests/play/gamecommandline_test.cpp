/*
 * Checks which fields GameCommandLine::parse fills from an argument list. A table of named cases
 * feeds a parameterised test of the switches and the test level, while the start level has a loop
 * over its own pairs.
 */
#include "gamecommandline.h"

#include "levelgeometry.h"

#include <gtest/gtest.h>

namespace {

struct CommandLineCase {
    // Becomes the end of the test's name, so it must be unique in the table and hold no spaces or
    // dashes.
    const char *name;
    QStringList arguments;
    bool hideEditorButtons;
    bool playTest;
    // Empty both without the test switch and when nothing follows it; playTest tells the two
    // apart.
    std::optional<QString> testLevel;
};

// Must stay above kCases, which copies it while being initialised in order of definition.
const QString kSwitch = level::kTestSwitch;

const CommandLineCase kCases[] = {
    {"Nothing", {}, false, false, std::nullopt},
    {"NoEditorButtons", {"/ns"}, true, false, std::nullopt},
    {"NoEditorButtonsOnlyFirst", {"x", "/ns"}, false, false, std::nullopt},
    {"TestLevel", {kSwitch, "a.lei"}, false, true, QString("a.lei")},
    // The file may be named like a switch, even the test switch itself.
    {"TestLevelNamedLikeASwitch", {"/ns", kSwitch, "/ns"}, true, true, QString("/ns")},
    {"TestLevelWithoutName", {kSwitch}, false, true, std::nullopt},
    {"TestLevelEmptyName", {kSwitch, ""}, false, true, QString()},
};

class CommandLine : public ::testing::TestWithParam<CommandLineCase>
{
};

TEST_P(CommandLine, IsReadOnce)
{
    const CommandLineCase &c = GetParam();
    const GameCommandLine line = GameCommandLine::parse(c.arguments);
    EXPECT_EQ(line.hideEditorButtons, c.hideEditorButtons);
    EXPECT_EQ(line.playTest, c.playTest);
    EXPECT_EQ(line.testLevel, c.testLevel);
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLine, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A number after the test switch's folder is the level its collection
// starts at; nothing else after it is one.
TEST(CommandLineFirstLevel, IsANumberFromOneAfterTheFolder)
{
    // The place counts from the switch, not the list's start: "/ns" in front still gives 12.
    const std::pair<QStringList, std::optional<int>> cases[] = {
        {{kSwitch, "reise", "3"}, 3},
        {{"/ns", kSwitch, "reise", "12"}, 12},
        {{kSwitch, "reise"}, std::nullopt},
        {{kSwitch, "reise", "0"}, std::nullopt},
        {{kSwitch, "reise", "-2"}, std::nullopt},
        {{kSwitch, "reise", "drei"}, std::nullopt},
        {{"reise", "3"}, std::nullopt},
    };
    // These cases have no names, so a failure prints the joined arguments.
    for (const auto &[arguments, firstLevel] : cases)
        EXPECT_EQ(GameCommandLine::parse(arguments).firstLevel, firstLevel) << arguments.join(' ').toStdString();
}

} // namespace
