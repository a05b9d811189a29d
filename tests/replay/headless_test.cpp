// Levels played by the game's rules without a window: the demo player on
// levels built to trap a greedy player, recorded runs played back exactly,
// and the ten stock levels with their kept runs.
#include "headlessgame.h"

#include "levelsequence.h"

#include "../levels/collections.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

HeadlessGame::Level own(std::vector<QByteArray> lines)
{
    return {toolkit::Lines(std::move(lines)), QStringLiteral("eigen.lei"), false, false};
}

struct Trap {
    const char *name;
    std::vector<QByteArray> level;
};

void PrintTo(const Trap &trap, std::ostream *os)
{
    *os << trap.name;
}

// Each is lost by a player who only heads for the nearest point in a straight line.
const Trap kTraps[] = {
    // The door before the point stays shut until the lever at the far end is touched.
    {"DoorShutUntilAFarLever", {"111111111111", "1W000000SX_1", "111111111111"}},
    // The nearest point lies down a dead end behind a wall; the others beyond.
    {"DeadEndWithAPoint", {"11111111", "1S000001", "11110101", "1_000101", "11111101", "1_000001", "11111111"}},
    // Two doors of the same lever: one opens as the other shuts.
    {"OneLeverTwoDoors", {"1111111111", "1_X00SW001", "1111Y11111", "1111_11111", "1111111111"}},
    // Walking over the lever would shut the door again: the way round keeps it open.
    {"WayRoundTheLever", {"1111111111", "1SW0000X_1", "1000000111", "1111111111"}},
};

class DemoPlayerTrap : public ::testing::TestWithParam<Trap>
{
};

TEST_P(DemoPlayerTrap, PlaysTheLevelToItsEnd)
{
    HeadlessGame game(own(GetParam().level));
    const replay::RunEnd end = game.run(2000);
    EXPECT_EQ(end.ending, replay::Ending::Won) << int(game.pointsLeft().size()) << " points left";
}

INSTANTIATE_TEST_SUITE_P(Headless, DemoPlayerTrap, ::testing::ValuesIn(kTraps),
                         [](const auto &info) { return std::string(info.param.name); });

// A cat waits in a pocket below the start; the lever behind the first point
// opens the door before the second, and the mouse crosses the lever again
// within its hold-off on the way back.
const std::vector<QByteArray> kLeverAndCat = {"11111111111", "1_0W0S00X_1", "11111U11111", "11111111111"};

TEST(HeadlessRun, ARecordedRunPlaysBackToTheSameEnd)
{
    HeadlessGame recorder(own(kLeverAndCat));
    const replay::RunEnd recorded = recorder.run(500);
    ASSERT_EQ(recorded.ending, replay::Ending::Won);
    EXPECT_EQ(recorded.score1, 20 - 100) << "the cat caught the mouse once";

    const std::optional<replay::Recording> text = replay::parseRecording(replay::toText(recorder.recording()));
    ASSERT_TRUE(text);
    HeadlessGame player(own(kLeverAndCat), *text);
    EXPECT_EQ(player.run(500), recorded);
}

TEST(HeadlessRun, KeysAtOtherTicksEndOtherwise)
{
    HeadlessGame recorder(own(kLeverAndCat));
    const replay::RunEnd recorded = recorder.run(500);
    replay::Recording late = recorder.recording();
    for (replay::RecordedKey &key : late.keys)
        key.tick += 1;
    HeadlessGame player(own(kLeverAndCat), late);
    EXPECT_NE(player.run(500), recorded);
}

// A corridor with one way up, at column 15, to the level's only point.
const std::vector<QByteArray> kSideWay = {
    "11111111111111111",
    "111111111111111_1",
    "1S000000000000001",
    "11111111111111111",
};

struct RecordedOptions {
    const char *name;
    std::vector<std::pair<QString, QString>> settings;
    replay::Ending ending;
};

void PrintTo(const RecordedOptions &options, std::ostream *os)
{
    *os << options.name;
}

class EarlyTurnReplay : public ::testing::TestWithParam<RecordedOptions>
{
};

// Right at once, Up three cells before the way up: the run wins only when
// its recording keeps turns for later; one without settings is the classic
// game, whose mouse stops at the wall.
TEST_P(EarlyTurnReplay, PlaysUnderTheRecordedSettings)
{
    const toolkit::Lines level(kSideWay);
    replay::Recording recording;
    recording.kind = replay::RunKind::TestLevel;
    recording.settings = GetParam().settings;
    recording.levels = {{QStringLiteral("eigen.lei"), replay::levelChecksum(level), level}};
    recording.keys = {{1, Qt::Key_Right}, {20, Qt::Key_Up}};
    recording.end.tick = 200;
    QString error;
    const std::optional<replay::Recording> read = replay::parseRecording(replay::toText(recording), &error);
    ASSERT_TRUE(read) << error.toStdString();
    HeadlessGame game(own(kSideWay), *read);
    EXPECT_EQ(game.run(200).ending, GetParam().ending);
}

const RecordedOptions kRecordedOptions[] = {
    {"WithoutSettings", {}, replay::Ending::Aborted},
    {"TurnsKept", {{QStringLiteral("RichtungVormerken"), QStringLiteral("true")}}, replay::Ending::Won},
    {"TurnsNotKept", {{QStringLiteral("RichtungVormerken"), QStringLiteral("false")}}, replay::Ending::Aborted},
};

INSTANTIATE_TEST_SUITE_P(Headless, EarlyTurnReplay, ::testing::ValuesIn(kRecordedOptions),
                         [](const auto &info) { return std::string(info.param.name); });

// The demo player's run under the options keeps them, and replays to the same end.
TEST(HeadlessRun, ARunUnderTheOptionsKeepsThemAndPlaysBackToTheSameEnd)
{
    const PlaySettings options{true, true};
    HeadlessGame recorder(own(kLeverAndCat), options);
    const replay::RunEnd recorded = recorder.run(500);
    ASSERT_EQ(recorded.ending, replay::Ending::Won);
    const std::optional<replay::Recording> text = replay::parseRecording(replay::toText(recorder.recording()));
    ASSERT_TRUE(text);
    EXPECT_EQ(playSettingsOfRecording(text->settings), options);
    HeadlessGame player(own(kLeverAndCat), *text);
    EXPECT_EQ(player.run(500), recorded);
}

TEST(HeadlessRun, ReportsThePlayTimeOrThePointsLeft)
{
    EXPECT_EQ(demoReport(toolkit::Lines({"1111111", "1S0000_", "1111111"})),
              QStringLiteral("Der Level wurde in 1 Sekunde Spielzeit durchgespielt."));
    EXPECT_EQ(demoReport(toolkit::Lines({"111111111111111111111111", "1S00000000000000000000_1",
                                         "111111111111111111111111"})),
              QStringLiteral("Der Level wurde in 4 Sekunden Spielzeit durchgespielt."));
    EXPECT_EQ(demoReport(toolkit::Lines({"1111111", "1S_01_1", "1111111"})),
              QStringLiteral("Der Demo-Spieler hat den Level in 10 Minuten Spielzeit nicht durchgespielt. "
                             "Übrig blieb der Käse in: Zeile 2, Spalte 6."));
}

// The ten stock levels: the demo player finishes each, and its kept run
// (tests/data/replay/<level>.txt) plays back to the same score, points and
// tick. Made anew after a deliberate change of the rules with
//   build/devtools/stockruns tests/data/replay
struct Stock {
    const char *file;
    // On lev5 the ghost waits under the door to the last points, and a cat
    // meets the mouse on its way round: there the demo player's run ends at
    // the tick limit, and its kept run still guards the rules.
    bool demoFinishes;
};

void PrintTo(const Stock &stock, std::ostream *os)
{
    *os << stock.file;
}

class StockRun : public ::testing::TestWithParam<Stock>
{
protected:
    HeadlessGame::Level stockLevel() const
    {
        QFile file(QStringLiteral(STOCK_LEVELS_DIR "/") + QLatin1String(GetParam().file));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << GetParam().file;
        const QString name = QString::fromLatin1(GetParam().file);
        return {toolkit::Lines::fromBytes(file.readAll()), name, true, name.startsWith(QLatin1String("lev"))};
    }
};

TEST_P(StockRun, TheDemoPlayerFinishesItOrIsCaughtOnTheWay)
{
    HeadlessGame game(stockLevel());
    const replay::RunEnd end = game.run(kDemoTickLimit);
    if (GetParam().demoFinishes) {
        EXPECT_EQ(end.ending, replay::Ending::Won) << game.pointsLeft().size() << " points left";
    } else {
        EXPECT_EQ(end.ending, replay::Ending::Aborted);
        EXPECT_LT(end.score1, -1000) << "caught again and again";
    }
}

TEST_P(StockRun, ItsKeptRunPlaysBackExactly)
{
    QString error;
    const std::optional<replay::Recording> kept = replay::readRecordingFile(
        QStringLiteral(RECORDED_RUNS_DIR "/") + QString::fromLatin1(GetParam().file).replace(".lev", ".txt"), &error);
    ASSERT_TRUE(kept) << error.toStdString();
    const HeadlessGame::Level level = stockLevel();
    ASSERT_TRUE(replay::matchesLevel(kept->levels.front(), level.text, &error)) << error.toStdString();
    HeadlessGame game(level, *kept);
    EXPECT_EQ(game.run(kDemoTickLimit), kept->end);
}

const Stock kStockLevels[] = {{"ein1.lev", true}, {"ein2.lev", true}, {"ein3.lev", true},  {"ein4.lev", true},
                              {"ein5.lev", true}, {"lev1.lev", true}, {"lev2.lev", true},  {"lev3.lev", true},
                              {"lev4.lev", true}, {"lev5.lev", false}};

INSTANTIATE_TEST_SUITE_P(Stock, StockRun, ::testing::ValuesIn(kStockLevels), [](const auto &info) {
    return QByteArray(info.param.file).replace(".lev", "").toStdString();
});

// The levels of each shipped collection: the demo player finishes every one,
// and its kept run (tests/data/replay/<collection>/<level>.txt, made by
// stockruns with the stock levels' runs) plays back exactly. A collection's
// level plays as a level of its own, so its run carries the level's text.
class CollectionRun : public ::testing::TestWithParam<collections::Level>
{
protected:
    HeadlessGame::Level collectionLevel() const
    {
        const QString name = QString::fromStdString(GetParam().file);
        QFile file(collections::folderOf(QString::fromStdString(GetParam().collection)).filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << GetParam().file;
        return {toolkit::Lines::fromBytes(file.readAll()), name, false, GetParam().twoPlayers};
    }
};

TEST_P(CollectionRun, TheDemoPlayerFinishesIt)
{
    HeadlessGame game(collectionLevel());
    const replay::RunEnd end = game.run(kDemoTickLimit);
    EXPECT_EQ(end.ending, replay::Ending::Won) << game.pointsLeft().size() << " points left";
}

TEST_P(CollectionRun, ItsKeptRunPlaysBackExactly)
{
    QString error;
    const QString run = QStringLiteral("%1/%2/%3.txt")
                            .arg(QStringLiteral(RECORDED_RUNS_DIR), QString::fromStdString(GetParam().collection),
                                 QFileInfo(QString::fromStdString(GetParam().file)).completeBaseName());
    const std::optional<replay::Recording> kept = replay::readRecordingFile(run, &error);
    ASSERT_TRUE(kept) << error.toStdString();
    const HeadlessGame::Level level = collectionLevel();
    ASSERT_TRUE(replay::matchesLevel(kept->levels.front(), level.text, &error)) << error.toStdString();
    HeadlessGame game(level, *kept);
    EXPECT_EQ(game.run(kDemoTickLimit), kept->end);
}

INSTANTIATE_TEST_SUITE_P(Collection, CollectionRun, ::testing::ValuesIn(collections::allLevels()),
                         [](const auto &info) { return collections::testName(info.param); });

// The stock levels with doors, played by the demo player under each play
// option: a door that shuts on a figure standing in it must let it out again,
// or mouse and snake stay stuck together in it for good.
struct DoorRun {
    const char *file;
    bool keptTurns;
    bool smartChasers;
};

void PrintTo(const DoorRun &run, std::ostream *os)
{
    *os << run.file << (run.keptTurns ? " kept turns" : "") << (run.smartChasers ? " smart chasers" : "");
}

class DoorLevel : public ::testing::TestWithParam<DoorRun>
{
};

TEST_P(DoorLevel, TheDemoPlayerIsNeverShutInForGood)
{
    QFile file(QStringLiteral(STOCK_LEVELS_DIR "/") + QLatin1String(GetParam().file));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << GetParam().file;
    const QString name = QString::fromLatin1(GetParam().file);
    PlaySettings play;
    play.bufferedTurns = GetParam().keptTurns;
    play.smartChasers = GetParam().smartChasers;
    HeadlessGame game({toolkit::Lines::fromBytes(file.readAll()), name, true, name.startsWith(QLatin1String("lev"))},
                      play);
    const replay::RunEnd end = game.run(kDemoTickLimit);
    EXPECT_EQ(end.ending, replay::Ending::Won) << game.pointsLeft().size() << " points left";
}

std::vector<DoorRun> doorRuns()
{
    std::vector<DoorRun> runs;
    for (const char *file : {"ein2.lev", "ein3.lev", "ein4.lev", "ein5.lev", "lev2.lev", "lev3.lev", "lev4.lev"})
        for (const auto &[kept, smart] : {std::pair(true, false), std::pair(false, true), std::pair(true, true)})
            runs.push_back({file, kept, smart});
    return runs;
}

INSTANTIATE_TEST_SUITE_P(Stock, DoorLevel, ::testing::ValuesIn(doorRuns()), [](const auto &info) {
    return QByteArray(info.param.file).replace(".lev", "").toStdString() + (info.param.keptTurns ? "KeptTurns" : "")
        + (info.param.smartChasers ? "SmartChasers" : "");
});

} // namespace
