// Lives and difficulty in a run's course, without a window: a view that
// notes what the flow reports, the game's clock moved by hand.
#include "gameflow.h"

#include "flowrun.h"

#include "Move.h"
#include "headlessgame.h"
#include "levelcollection.h"
#include "lives.h"
#include "manualclock.h"
#include "memo.h"
#include "playcore.h"
#include "playkind.h"
#include "playmodel.h"
#include "runtape.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A mouse standing still at the left, a cat coming for it from the right;
// the cheese lies out of everybody's way.
const std::vector<QByteArray> kCatComing = {"1111111111", "1S0000U001", "1111111111", "1_00000001", "1111111111"};

// The window's part at a level's end, and the catches, the lives and the
// run's tape noted too.
class LivesView : public RefereeView
{
public:
    using RefereeView::RefereeView;
    void callMade(const GameSession::Call &call) override
    {
        if (call.caught)
            heard.push_back("caught " + std::to_string(call.player));
    }
    void livesChanged() override
    {
        heard.push_back("lives " + std::to_string(m_flow.lives(1)) + " " + std::to_string(m_flow.lives(2)));
    }
    void runTaped(replay::Ending ending) override
    {
        heard.push_back(ending == replay::Ending::Lost ? "taped lost" : "taped");
    }
};

class LivesRun : public FlowRunFixture<LivesView>
{
protected:
    // An own level of the text, started under `play` as a fresh run is.
    void start(const std::vector<QByteArray> &rows, const PlaySettings &play)
    {
        flow.session().setPlaySettings(play);
        flow.session().clearScores();
        core.Memo1->setLines(toolkit::Lines(rows));
        levelsequence::Modes &modes = flow.session().modes();
        modes.twoPlayers = levelsequence::isTwoPlayerLevel(core.Memo1->lines().toBytes());
        modes.levelNumber = 1;
        flow.startLevel();
        view.heard.clear();
    }
    static PlaySettings withLives(int count)
    {
        PlaySettings play;
        play.lives = count;
        return play;
    }
    TFigur &figure(int n) { return *core.model->figur(n); }
};

// The classic game counts no lives: a catch costs points, and the run goes on.
TEST_F(LivesRun, WithoutLivesACatchCostsOnlyPoints)
{
    start(kCatComing, PlaySettings());
    tickWhileRunning(100);
    ASSERT_TRUE(view.ticking);
    EXPECT_GE(view.heard.size(), 4u);
    EXPECT_EQ(view.heard, std::vector<std::string>(view.heard.size(), "caught 1"));
    EXPECT_EQ(flow.lives(1), 0);
    EXPECT_EQ(flow.session().score(1), -100 * qint32(view.heard.size()));
}

// Each catch costs a life as well as the points; the last one ends the run
// with "Spiel vorbei!" and the score, back to the menu, into the table.
TEST_F(LivesRun, TheLastLifeOfOnePlayerEndsTheRun)
{
    start(kCatComing, withLives(3));
    EXPECT_EQ(flow.lives(1), 3);
    tickWhileRunning(100);
    EXPECT_FALSE(view.ticking);
    EXPECT_EQ(view.heard,
              (std::vector<std::string>{"caught 1", "lives 2 3", "caught 1", "lives 1 3", "caught 1", "lives 0 3",
                                        "message Spiel vorbei!\nPunkte: -300", "taped lost", "menu"}));
    EXPECT_EQ(flow.state(), GameFlow::State::Stopped);
}

// A collection's run whose scores count enters the high-score table with
// the levels it finished; under the test switch the program ends after the box.
TEST_F(LivesRun, ALostRunIsScoredOrUnderTheTestSwitchEndsTheProgram)
{
    QTemporaryDir dir;
    for (const char *file : {"1.lei", "2.lei"}) {
        QFile level(dir.filePath(QLatin1String(file)));
        ASSERT_TRUE(level.open(QIODevice::WriteOnly));
        // The first level is won at once, the second lost.
        level.write(file == std::string("1.lei") ? "111111\r\n1S_001\r\n111111\r\n"
                                                 : toolkit::Lines(kCatComing).toBytes());
    }
    QFile index(dir.filePath(QStringLiteral("sammlung.ini")));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("Reihenfolge=1.lei, 2.lei\n");
    index.close();
    flow.session().setPlaySettings(withLives(1));
    flow.session().clearScores();
    ASSERT_TRUE(flow.startCollection(*collections::read(dir.path()), true));
    flow.session().press({1, KeyMap::Action::Right});
    tickWhileRunning(100);
    EXPECT_EQ(heardWithout("caught"),
              (std::vector<std::string>{"lives 1 1", "message Gewonnen!", "lives 1 1", "lives 0 1",
                                        "message Spiel vorbei!\nPunkte: -90", "taped lost", "menu", "finished 1"}))
        << "each level starts by showing the lives";

    view.heard.clear();
    start(kCatComing, withLives(1));
    flow.session().modes().testLevel = true;
    tickWhileRunning(100);
    EXPECT_EQ(heardWithout("caught"), (std::vector<std::string>{"lives 0 1", "message Spiel vorbei!\nPunkte: -100",
                                                                "taped lost", "quit"}));
}

// Two players: the mouse that loses its last life leaves the field, the
// chasers go for the other, and the run ends when neither is left.
TEST_F(LivesRun, TwoPlayersPlayOnUntilNeitherIsLeft)
{
    const std::vector<QByteArray> level = {"11111111111111", "1S0U0000000T01", "11111111111111",
                                           "1_000000000001", "11111111111111"};
    start(level, withLives(1));
    ASSERT_TRUE(flow.session().modes().twoPlayers);
    for (int i = 0; i < 30 && flow.lives(1) > 0; ++i) {
        clock.advance(100);
        flow.tick();
    }
    ASSERT_EQ(flow.lives(1), 0);
    EXPECT_TRUE(view.ticking) << "the grey mouse plays on";
    EXPECT_FALSE(figure(1).anzeigen);
    EXPECT_TRUE(figure(2).anzeigen);
    const qint32 catX = figure(3).x();
    clock.advance(100);
    flow.tick();
    EXPECT_GT(figure(3).x(), catX) << "the cat turns to the grey mouse";
    tickWhileRunning(100);
    EXPECT_EQ(heardWithout("caught"),
              (std::vector<std::string>{"lives 0 1", "lives 0 0",
                                        "message Spiel vorbei!\nSchwarze Maus: -100 Punkte\nGraue Maus: -100 Punkte",
                                        "taped lost", "menu"}));
    EXPECT_EQ(flow.session().score(1), -100) << "no one catches the mouse that left";
}

// A mouse out of the run stays off the field of the next level, and its
// player's keys move nothing.
TEST_F(LivesRun, AMouseOutOfTheRunStaysOffTheNextLevel)
{
    start({"1111111111", "1S0U00T001", "1111111111", "1_00000001", "1111111111"}, withLives(1));
    for (int i = 0; i < 30 && flow.lives(1) > 0; ++i) {
        clock.advance(100);
        flow.tick();
    }
    ASSERT_EQ(flow.lives(1), 0);
    flow.resetLevel();
    core.Memo1->setLines(toolkit::Lines({"11111111", "1S000T_1", "11111111"}));
    flow.startLevel();
    EXPECT_FALSE(figure(1).anzeigen);
    EXPECT_TRUE(figure(2).anzeigen);
    flow.session().press({1, KeyMap::Action::Right});
    clock.advance(100);
    flow.tick();
    EXPECT_EQ(figure(1).x(), 20);
}

// One life more for each thousand points of the run, once each, up to nine.
TEST(Lives, AThousandPointsBringALifeUpToNine)
{
    lives::Lives runLives;
    runLives.start(3);
    EXPECT_FALSE(runLives.scoreReached(1, 990));
    EXPECT_TRUE(runLives.scoreReached(1, 1000));
    EXPECT_EQ(runLives.left(1), 4);
    EXPECT_FALSE(runLives.scoreReached(1, 1000)) << "the same thousand again";
    EXPECT_FALSE(runLives.scoreReached(1, 900));
    EXPECT_FALSE(runLives.scoreReached(1, 1990)) << "lost and won back";
    EXPECT_TRUE(runLives.scoreReached(1, 3000));
    EXPECT_EQ(runLives.left(1), 6) << "two thousands at once";
    EXPECT_EQ(runLives.left(2), 3);
    EXPECT_TRUE(runLives.scoreReached(1, 9000));
    EXPECT_EQ(runLives.left(1), 9);
    EXPECT_FALSE(runLives.scoreReached(1, 12000));
    EXPECT_EQ(runLives.left(1), 9);

    lives::Lives none;
    none.start(0);
    EXPECT_FALSE(none.scoreReached(1, 5000));
    EXPECT_EQ(none.left(1), 0);
    EXPECT_FALSE(none.isOut(1)) << "a run without lives has no one out";
}

// The point that makes a thousand brings the life in the run.
TEST_F(LivesRun, ThePointThatMakesAThousandBringsALife)
{
    start({"11111111", "1S__0001", "11111111"}, withLives(2));
    flow.session().addToScore(1, 980);
    flow.session().press({1, KeyMap::Action::Right});
    tickWhileRunning(2);
    EXPECT_EQ(flow.lives(1), 2) << flow.session().score(1);
    tickWhileRunning(2);
    EXPECT_EQ(flow.lives(1), 3) << flow.session().score(1);
    EXPECT_EQ(heardWithout("message"), (std::vector<std::string>{"lives 3 2"}));
}

// The kind of play the menu names: "Modern" at any difficulty, and any
// other choice of one's own.
TEST(PlayKind, TheMenuNamesTheKindItsDifficultyAndLives)
{
    EXPECT_EQ(playkind::menuLine(PlaySettings()), QStringLiteral("Spielart: Klassisch"));
    PlaySettings play = playkind::modern();
    EXPECT_EQ(playkind::menuLine(play), QStringLiteral("Spielart: Modern (normal, 3 Leben)"));
    play.difficulty = Difficulty::Easy;
    EXPECT_EQ(playkind::menuLine(play), QStringLiteral("Spielart: Modern (leicht, 5 Leben)"));
    play.lives = 0;
    EXPECT_EQ(playkind::kindOf(play), playkind::Kind::Own);
    EXPECT_EQ(playkind::menuLine(play), QStringLiteral("Spielart: Eigene (leicht, ohne Leben)"));
    PlaySettings hard;
    hard.difficulty = Difficulty::Hard;
    EXPECT_EQ(playkind::kindOf(hard), playkind::Kind::Own) << "the classic game is the classic speed";
}

// How many lives a run starts with: as set, or by its difficulty.
TEST(Lives, ARunStartsWithTheLivesSetOrThoseOfItsDifficulty)
{
    const struct {
        int lives;
        Difficulty difficulty;
        int atStart;
    } cases[] = {{0, Difficulty::Easy, 0},
                 {0, Difficulty::Hard, 0},
                 {7, Difficulty::Hard, 7},
                 {kLivesByDifficulty, Difficulty::Easy, 5},
                 {kLivesByDifficulty, Difficulty::Normal, 3},
                 {kLivesByDifficulty, Difficulty::Hard, 2}};
    for (const auto &c : cases) {
        PlaySettings play;
        play.lives = c.lives;
        play.difficulty = c.difficulty;
        EXPECT_EQ(livesAtStart(play), c.atStart) << c.lives << " " << int(c.difficulty);
    }
}

// Each chaser's step at each difficulty: normal is the classic speed.
struct SpeedCase {
    const char *name;
    char letter;
    Difficulty difficulty;
    qint32 step;
};

class ChaserSpeed : public LivesRun, public ::testing::WithParamInterface<SpeedCase>
{
};

TEST_P(ChaserSpeed, OneTickMovesTheChaserByItsStep)
{
    PlaySettings play;
    play.difficulty = GetParam().difficulty;
    QByteArray row = "1S000000000000X1";
    row.replace('X', QByteArray(1, GetParam().letter));
    start({"1111111111111111", row, "1111111111111111", "1_000000000000001", "1111111111111111"}, play);
    const TFigur *chaser = nullptr;
    for (int n = 1; n <= PlayModel::kFigureCount; ++n)
        if (figure(n).anzeigen && figure(n).x() == 14 * 20 && figure(n).y() == 20)
            chaser = &figure(n);
    ASSERT_NE(chaser, nullptr);
    clock.advance(100);
    flow.tick();
    EXPECT_EQ(chaser->x(), 14 * 20 - GetParam().step);
}

const SpeedCase kSpeeds[] = {
    {"CatEasy", 'U', Difficulty::Easy, 4},     {"CatNormal", 'U', Difficulty::Normal, 5},
    {"CatHard", 'V', Difficulty::Hard, 10},    {"SnakeEasy", 'C', Difficulty::Easy, 5},
    {"SnakeNormal", 'C', Difficulty::Normal, 7}, {"SnakeHard", 'C', Difficulty::Hard, 10},
    {"GhostEasy", 'D', Difficulty::Easy, 5},   {"GhostNormal", 'D', Difficulty::Normal, 9},
    {"GhostHard", 'D', Difficulty::Hard, 10},
};

INSTANTIATE_TEST_SUITE_P(Difficulty, ChaserSpeed, ::testing::ValuesIn(kSpeeds),
                         [](const auto &info) { return std::string(info.param.name); });

// A run with lives, played from a recording of it, ends as it was recorded:
// lost at the same tick with the same scores; the recording keeps the lives.
TEST(LivesReplay, ARunWithLivesReplaysToItsRecordedEnd)
{
    const toolkit::Lines level(kCatComing);
    PlaySettings play;
    play.lives = 2;
    play.difficulty = Difficulty::Easy;
    const HeadlessGame::Level own{level, QStringLiteral("eigen.lei"), false, false};
    HeadlessGame first(own, play);
    const replay::RunEnd lost = first.run(2000);
    ASSERT_EQ(lost.ending, replay::Ending::Lost);
    EXPECT_EQ(lost.score1, -200);

    QString error;
    const std::optional<replay::Recording> kept = replay::parseRecording(replay::toText(first.recording()), &error);
    ASSERT_TRUE(kept) << error.toStdString();
    EXPECT_EQ(kept->end, lost);
    EXPECT_EQ(playSettingsOfRecording(kept->settings), play);
    HeadlessGame second(own, *kept);
    EXPECT_EQ(second.run(2000), lost);
}

} // namespace
