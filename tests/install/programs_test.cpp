// Both programs asked for help, their version, with a bad --scale or a switch
// they do not know: they answer on the terminal in German and end, with no
// display to open a window on (a window would need one, and the program would
// abort).
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

struct ProgramCase {
    const char *name;
    const char *program;
    QStringList arguments;
    int exitCode;
    QStringList out; // each must appear on standard output
    QStringList err; // each must appear on standard error
};

const ProgramCase kCases[] = {
    {"ZoppelHelp", "Zoppel", {"--help"}, 0,
     {"Aufruf: zoppel [Optionen]", "/ns ", "/TestLevelLoadFunktionMitErweitertenFunktionen DATEI", "--scale N",
      "-h, --help", "--version", "Pause"},
     {}},
    {"ZoppelHelpAfterNs", "Zoppel", {"/ns", "-h"}, 0, {"Aufruf: zoppel"}, {}},
    {"ZoppelVersion", "Zoppel", {"--version"}, 0, {"Zoppel " ZOPPEL_VERSION "\n"}, {}},
    {"ZoppelBadScale", "Zoppel", {"--scale", "4.5"}, 2, {},
     {"Der Faktor für --scale muss zwischen 1 und 4 liegen, in Vierteln (etwa 1.5 oder 1.75), nicht „4.5“.",
      "zoppel --help"}},
    {"ZoppelMisspeltSwitch", "Zoppel", {"--record", "lauf.txt", "--replya", "lauf.txt"}, 2, {},
     {"Zoppel: Die Option „--replya“ gibt es nicht.", "zoppel --help"}},
    {"ZoppelSlashSwitch", "Zoppel", {"/ns", "/q"}, 2, {}, {"Die Option „/q“ gibt es nicht."}},
    {"UkoHelp", "UKO", {"--help"}, 0, {"Aufruf: uko [Optionen]", "--scale N", "-h, --help", "--version"}, {}},
    {"UkoVersion", "UKO", {"--version"}, 0, {"UKO " ZOPPEL_VERSION "\n"}, {}},
    {"UkoAnyArgument", "UKO", {"-style", "fusion", "level.lei"}, 2, {},
     {"UKO: Mit „level.lei“ ohne eine Option davor", "uko --help"}},
    {"UkoMisspeltSwitch", "UKO", {"--scale", "2", "--versoin"}, 2, {}, {"Die Option „--versoin“ gibt es nicht."}},
    {"UkoScaleWithoutFactor", "UKO", {"--scale"}, 2, {}, {"Nach --scale fehlt der Faktor", "uko --help"}},
};

class Program : public ::testing::TestWithParam<ProgramCase>
{
};

TEST_P(Program, AnswersWithoutAWindow)
{
    const ProgramCase c = GetParam();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZOPPEL_OUTPUT_DIR "/") + QLatin1String(c.program), c.arguments);
    ASSERT_TRUE(process.waitForFinished(30000)) << process.errorString().toStdString();

    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), c.exitCode) << err.toStdString();
    for (const QString &text : c.out)
        EXPECT_TRUE(out.contains(text)) << "missing: " << text.toStdString() << "\nin: " << out.toStdString();
    for (const QString &text : c.err)
        EXPECT_TRUE(err.contains(text)) << "missing: " << text.toStdString() << "\nin: " << err.toStdString();
    // Help goes to standard output only, a refusal to standard error only.
    if (c.out.isEmpty()) {
        EXPECT_TRUE(out.isEmpty()) << out.toStdString();
    }
    if (c.err.isEmpty()) {
        EXPECT_TRUE(err.isEmpty()) << err.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(CommandLine, Program, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
