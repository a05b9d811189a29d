// The editor's command line: it takes Qt's own options and nothing else.
#include "uko.h"

#include <gtest/gtest.h>

namespace {

struct ArgumentCase {
    const char *name;
    QStringList arguments; // what is left after --scale, --help and --version
    const char *problem;   // part of the German message; "" when the editor takes them
};

const ArgumentCase kCases[] = {
    {"None", {}, ""},
    {"QtOptions", {"-platform", "offscreen", "--style=fusion", "-qwindowtitle", "UKO"}, ""},
    {"MisspeltSwitch", {"--hlep"}, "Die Option „--hlep“ gibt es nicht."},
    {"TheGamesSwitch", {"/ns"}, "Die Option „/ns“ gibt es nicht."},
    {"ALevelFile", {"-reverse", "mein.lei", "--zoom"}, "Mit „mein.lei“ ohne eine Option davor"},
};

class EditorArguments : public ::testing::TestWithParam<ArgumentCase>
{
};

TEST_P(EditorArguments, AreTakenOrNamed)
{
    const ArgumentCase &c = GetParam();
    const QString problem = uko::argumentProblem(c.arguments);
    if (*c.problem == '\0')
        EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
    else
        EXPECT_TRUE(problem.contains(QString::fromUtf8(c.problem))) << problem.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Editor, EditorArguments, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
