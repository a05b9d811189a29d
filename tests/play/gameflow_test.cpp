// A run's course tick by tick, without a window: a fake view hears what the
// flow reports, the tape's clock is the game's.
#include "gameflow.h"

#include "flowrun.h"

#include "Move.h"
#include "demoplayer.h"
#include "figurendat.h"
#include "gamerules.h"
#include "headlessgame.h"
#include "memo.h"
#include "playcore.h"
#include "playmodel.h"
#include "levelcollection.h"
#include "manualclock.h"
#include "reachedlevels.h"
#include "runprogress.h"
#include "runtape.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A call of the rules as the views note it: its player and its sound.
std::string callText(const GameSession::Call &call)
{
    return "call " + std::to_string(call.player) + " " + call.sound.toStdString();
}

// What the view heard, one entry a report, in order.
class FakeView : public FlowView
{
public:
    void callMade(const GameSession::Call &call) override { heard.push_back(callText(call)); }
    void runTaped(replay::Ending ending) override
    {
        heard.push_back(ending == replay::Ending::LeftField ? "left" : "taped");
    }
    void levelWon() override
    {
        heard.push_back("won");
        if (onWon)
            onWon();
    }

    std::vector<std::string> heard;
    std::function<void()> onWon;
};

class FlowTest : public ::testing::Test
{
protected:
    // The tape first: the engine starts on its clock.
    void play(std::vector<QByteArray> rows, std::unique_ptr<replay::Tape> tape = std::make_unique<replay::Tape>())
    {
        m_tape = std::move(tape);
        core = std::make_unique<PlayCore>();
        core->setUp(SetupFor::Game);
        flow.attach(*core->Memo1, *core->model, *core->Move1, *core->Ereignis1, view);
        flow.setTape(m_tape.get());
        flow.session().modes().testLevel = true;
        const toolkit::Lines level(std::move(rows));
        m_tape->runStarted(replay::RunKind::TestLevel, false, false);
        core->Memo1->setLines(level);
        m_tape->levelStarted(level, QStringLiteral("eigen.lei"), false);
        core->startLevel();
    }
    TFigur &mouse(int player = 1) { return *core->model->figur(player); }
    void press(KeyMap::Action action) { flow.session().press({1, action}); }

    std::unique_ptr<replay::Tape> m_tape;
    std::unique_ptr<PlayCore> core;
    FakeView view;
    GameFlow flow;
};

TEST_F(FlowTest, APointTakenIsReportedThenTheLevelsEnd)
{
    play({"11111", "1S0_1", "11111"});
    press(KeyMap::Action::Right);
    for (int i = 0; i < 10 && view.heard.size() < 2; ++i)
        EXPECT_EQ(flow.tick(), GameFlow::Halt::None);
    EXPECT_EQ(view.heard, (std::vector<std::string>{"call 1 " + gamerules::kPointSound.toStdString(), "won"}));
    EXPECT_EQ(flow.session().score(1), gamerules::kPointValue);
}

// The next level is set up after the step that ended the last one, and the
// figures that step had still to move (here the grey mouse, behind the black
// one that took the point) make that move on the new level.
TEST_F(FlowTest, TheNextLevelIsSetUpBetweenStepsAndTheStepsRestMovesOnIt)
{
    play({"11111111", "1S_00001", "1T000001", "11111111"});
    flow.session().modes().twoPlayers = true;
    press(KeyMap::Action::Right);
    flow.session().press({2, KeyMap::Action::Right});
    std::vector<qint32> atWon;
    view.onWon = [&] {
        // The step has shown its frame: both mice stand where it left them.
        atWon = {mouse(1).x(), mouse(2).x()};
        core->Memo1->setLines(toolkit::Lines({"11111111", "10S000_1", "10T00001", "11111111"}));
        core->startLevel();
    };
    for (int i = 0; i < 5 && view.onWon && atWon.empty(); ++i)
        flow.tick();
    ASSERT_EQ(atWon, (std::vector<qint32>{30, 20})) << "player 2 had still to move";
    // Set up on S and T at x = 40 and moved once by the new level's first step;
    // then player 2 makes the move the ended step owed it.
    EXPECT_EQ(mouse(1).x(), 50);
    EXPECT_EQ(mouse(2).x(), 60);
}

// The move a held step owed the grey mouse takes the next level's only
// point: that level ends too, and the one after it is set up, before the
// tick is over.
TEST_F(FlowTest, TheHeldStepsRestCanEndTheNextLevelToo)
{
    play({"11111111", "1S_00001", "1T000001", "11111111"});
    flow.session().modes().twoPlayers = true;
    press(KeyMap::Action::Right);
    flow.session().press({2, KeyMap::Action::Right});
    int levelsWon = 0;
    view.onWon = [&] {
        ++levelsWon;
        if (levelsWon == 1)
            core->Memo1->setLines(toolkit::Lines({"11111111", "1S000001", "10T_0001", "11111111"}));
        else if (levelsWon == 2)
            core->Memo1->setLines(toolkit::Lines({"11111111", "10S000_1", "10T00001", "11111111"}));
        else
            return;
        core->startLevel();
    };
    for (int i = 0; i < 5 && levelsWon == 0; ++i)
        flow.tick();
    ASSERT_EQ(levelsWon, 2) << "the grey mouse's owed move took the second level's point";
    // The third level set up on x = 40 and stepped once.
    EXPECT_EQ(mouse(1).x(), 50);
    EXPECT_EQ(mouse(2).x(), 50);
}

// Player 1 out through the gap: the run is taped as left, the rest of the
// tick runs, and the engine does not step again.
TEST_F(FlowTest, LeavingTheFieldIsReportedAndEndsTheEngineSteps)
{
    play({"11111", "1S000", "11111"});
    press(KeyMap::Action::Right);
    for (int i = 0; i < 20 && view.heard.empty(); ++i)
        flow.tick();
    // Then the level ends as an own level does.
    ASSERT_EQ(view.heard, (std::vector<std::string>{"left", "taped"}));
    EXPECT_EQ(mouse().x(), 110);
}

TEST_F(FlowTest, AReplayHaltsAtItsRecordedEndTick)
{
    replay::Recording recording;
    recording.kind = replay::RunKind::TestLevel;
    recording.keys = {{2, Qt::Key_Right}};
    recording.end = {4, replay::Ending::Aborted};
    play({"1111111111", "1S0000000_", "1111111111"}, std::make_unique<replay::Tape>(recording));
    std::vector<qint32> xs;
    for (int i = 0; i < 6 && flow.tick() == GameFlow::Halt::None; ++i)
        xs.push_back(mouse().x());
    // The key took effect before tick 2; the fifth tick ends the replay
    // instead of running, and the tape hears of it.
    EXPECT_EQ(xs, (std::vector<qint32>{20, 30, 40, 50}));
    EXPECT_EQ(view.heard, std::vector<std::string>{"taped"});
}

// The demo player's key is taped at the tick before the tape's clock moves
// on, as a person's key pressed between two ticks is.
TEST_F(FlowTest, TheDemoPlayersKeysAreTapedAsAPlayersAndItsTimeRunsOut)
{
    play({"1111111", "1S000_1", "1111111"});
    flow.startDemo(3);
    EXPECT_EQ(flow.tick(), GameFlow::Halt::None);
    EXPECT_EQ(flow.tick(), GameFlow::Halt::None);
    EXPECT_EQ(flow.tick(), GameFlow::Halt::None);
    EXPECT_EQ(flow.tick(), GameFlow::Halt::DemoOver);
    ASSERT_FALSE(m_tape->recording().keys.empty());
    EXPECT_EQ(m_tape->recording().keys.front(), (replay::RecordedKey{1, Qt::Key_Right}));
    EXPECT_GT(mouse().x(), 20);
    EXPECT_TRUE(flow.isDemoRunning()) << "the view stops it";
    flow.stopDemo();
    EXPECT_EQ(flow.tick(), GameFlow::Halt::None);
}

// The window's part at a level's end, and the calls of the rules, the
// pause, the tape and the sequence's end noted too.
class SequenceView : public RefereeView
{
public:
    using RefereeView::RefereeView;
    void callMade(const GameSession::Call &call) override { heard.push_back(callText(call)); }
    void showPause(bool shown) override { heard.push_back(shown ? "pause shown" : "pause hidden"); }
    void runTaped(replay::Ending) override { heard.push_back("taped"); }
    void sequenceFinished() override { heard.push_back("sequence over"); }
};

class FlowRun : public FlowRunFixture<SequenceView>
{
protected:
    // A collection of `count` levels in which player 1 reaches the only
    // point by walking right, in `sub` of the test's folder.
    LevelCollection collectionOf(int count, const QString &sub = QStringLiteral("."))
    {
        QDir(dir.path()).mkpath(sub);
        const QDir dir(this->dir.filePath(sub));
        QString order;
        for (int i = 1; i <= count; ++i) {
            QFile level(dir.filePath(QStringLiteral("%1.lei").arg(i)));
            EXPECT_TRUE(level.open(QIODevice::WriteOnly));
            level.write("111111\r\n1S00_1\r\n111111\r\n");
            order += QStringLiteral("%1%2.lei").arg(i == 1 ? "" : ", ").arg(i);
        }
        QFile index(dir.filePath(QStringLiteral("sammlung.ini")));
        EXPECT_TRUE(index.open(QIODevice::WriteOnly));
        index.write("Reihenfolge=" + order.toUtf8() + "\n");
        index.close();
        return *collections::read(dir.path());
    }

    // What the run showed and said, without the calls of the rules.
    std::vector<std::string> ends() const { return heardWithout("call"); }

    QTemporaryDir dir;
};

TEST_F(FlowRun, ACollectionOfTwentyThreeLevelsIsPlayedToItsEnd)
{
    ASSERT_TRUE(flow.startCollection(collectionOf(23), true));
    const levelsequence::Modes &modes = flow.session().modes();
    EXPECT_EQ(modes.lastLevel, 23);
    flow.session().press({1, KeyMap::Action::Right});
    tickWhileRunning(23 * 10);

    std::vector<std::string> expected;
    for (int i = 1; i <= 23; ++i)
        expected.push_back("message Gewonnen!");
    expected.insert(expected.end(), {"message Alle Level geschafft!", "taped", "menu", "finished 23", "sequence over"});
    std::vector<std::string> messages;
    for (const std::string &entry : view.heard)
        if (entry.rfind("call", 0) != 0)
            messages.push_back(entry);
    EXPECT_EQ(messages, expected);
    EXPECT_EQ(modes.levelNumber, 24);
    EXPECT_FALSE(view.ticking);
}

// The five stock levels one after the other, player 1 steered by the demo
// player, to the end of the sequence and into the high-score table.
TEST_F(FlowRun, AWholeStockRunPlaysTheFiveLevelsToTheEnd)
{
    flow.stockFolder() = QStringLiteral(STOCK_LEVELS_DIR "/");
    ASSERT_TRUE(flow.startSequence(false, true));
    flow.startDemo();
    tickWhileRunning(5 * kDemoTickLimit);
    std::vector<std::string> ends;
    for (const std::string &entry : view.heard)
        if (entry.rfind("call", 0) != 0)
            ends.push_back(entry);
    EXPECT_EQ(ends, (std::vector<std::string>{"message Gewonnen!", "message Gewonnen!", "message Gewonnen!",
                                              "message Gewonnen!", "message Gewonnen!",
                                              "message Alle Level geschafft!", "taped", "menu", "finished 5",
                                              "sequence over"}));
    EXPECT_GT(flow.session().score(1), 0);
}

// Only a running level pauses; paused, no tick runs until it goes on, and a
// level that is left does not stay paused.
TEST_F(FlowRun, PauseHoldsARunningLevelOnly)
{
    EXPECT_FALSE(flow.pause()) << "no level runs";
    EXPECT_EQ(flow.state(), GameFlow::State::Stopped);
    core.Memo1->setLines(toolkit::Lines({"1111111", "1S000_1", "1111111"}));
    flow.startLevel();
    EXPECT_EQ(flow.state(), GameFlow::State::Running);
    ASSERT_TRUE(flow.pause());
    EXPECT_FALSE(flow.pause());
    EXPECT_EQ(flow.state(), GameFlow::State::Paused);
    EXPECT_FALSE(view.ticking);
    EXPECT_TRUE(flow.inLevel());
    flow.resume();
    EXPECT_EQ(flow.state(), GameFlow::State::Running);
    ASSERT_TRUE(flow.pause());
    flow.resetLevel();
    EXPECT_EQ(flow.state(), GameFlow::State::Stopped);
    EXPECT_EQ(view.heard, (std::vector<std::string>{"pause shown", "pause hidden", "pause shown", "pause hidden"}));
}

// A run broken off is taped so, enters no table and leaves its level for
// the menu, paused or not.
TEST_F(FlowRun, ARunBrokenOffLeavesItsLevelWithoutScore)
{
    ASSERT_TRUE(flow.startCollection(collectionOf(2), true));
    ASSERT_TRUE(flow.pause());
    flow.abortRun();
    EXPECT_EQ(view.heard, (std::vector<std::string>{"pause shown", "taped", "pause hidden", "menu"}));
    EXPECT_FALSE(flow.scoresCount());
    EXPECT_EQ(flow.state(), GameFlow::State::Stopped);
}

// An own level won, or left through the gap, goes back to the menu with
// "Gewonnen!"; a test level ends the program.
TEST_F(FlowRun, AnOwnLevelGoesBackToTheMenuATestLevelEndsTheProgram)
{
    for (const bool own : {true, false}) {
        SCOPED_TRACE(own ? "own level" : "test level");
        view.heard.clear();
        levelsequence::Modes &modes = flow.session().modes();
        modes = {};
        (own ? modes.ownLevel : modes.testLevel) = true;
        core.Memo1->setLines(toolkit::Lines({"11111", "1S_01", "11111"}));
        flow.startLevel();
        flow.session().press({1, KeyMap::Action::Right});
        tickWhileRunning(10);
        ASSERT_FALSE(view.heard.empty());
        EXPECT_EQ(view.heard.front(), "call 1 " + gamerules::kPointSound.toStdString());
        view.heard.erase(view.heard.begin());
        EXPECT_EQ(view.heard, own ? (std::vector<std::string>{"menu", "message Gewonnen!", "taped"})
                                  : (std::vector<std::string>{"taped", "quit"}))
            << "neither enters the high-score table";
    }
}

// A stock run continued at level 3 plays levels 3 to 5 and enters the table
// with the three it finished; each level it reaches is kept for its set only.
TEST_F(FlowRun, AStockRunContinuedAtLevelThreePlaysToTheEnd)
{
    ReachedLevels reached(toolkit::StateFile(dir.filePath(QStringLiteral("zustand.ini")), {}));
    flow.setReachedLevels(&reached);
    flow.stockFolder() = QStringLiteral(STOCK_LEVELS_DIR "/");
    ASSERT_TRUE(flow.startSequence(false, true, 3));
    EXPECT_EQ(flow.session().modes().firstLevel, 3);
    EXPECT_EQ(reached.reached(ReachedLevels::stockSet(false), 5), 3) << "the first level is reached at once";
    EXPECT_EQ(core.Memo1->lines().all(), toolkit::readLevelFile(QStringLiteral(STOCK_LEVELS_DIR "/ein3.lev"))->all());
    flow.startDemo();
    tickWhileRunning(3 * kDemoTickLimit);
    EXPECT_EQ(ends(), (std::vector<std::string>{"message Gewonnen!", "message Gewonnen!", "message Gewonnen!",
                                                "message Alle Level geschafft!", "taped", "menu", "finished 3",
                                                "sequence over"}));
    EXPECT_EQ(reached.reached(ReachedLevels::stockSet(false), 5), 5);
    EXPECT_EQ(reached.reached(ReachedLevels::stockSet(true), 5), 1) << "the two players' set is another";
}

// A collection continued at its third level; a start past its end starts at
// its last, and a run whose scores do not count (a replay, the designer's
// test) keeps nothing.
TEST_F(FlowRun, ACollectionContinuedAtItsThirdLevelIsKeptForItsFolder)
{
    ReachedLevels reached(toolkit::StateFile(dir.filePath(QStringLiteral("zustand.ini")), {}));
    flow.setReachedLevels(&reached);
    const LevelCollection five = collectionOf(5, QStringLiteral("fuenf"));
    const LevelCollection other = collectionOf(5, QStringLiteral("andere"));
    ASSERT_TRUE(flow.startCollection(other, false, 4));
    EXPECT_EQ(reached.reached(ReachedLevels::collectionSet(other), 5), 1);
    ASSERT_TRUE(flow.startCollection(five, true, 3));
    EXPECT_EQ(flow.session().modes().levelNumber, 3);
    flow.session().press({1, KeyMap::Action::Right});
    tickWhileRunning(5 * 10);
    EXPECT_EQ(ends(), (std::vector<std::string>{"message Gewonnen!", "message Gewonnen!", "message Gewonnen!",
                                                "message Alle Level geschafft!", "taped", "menu", "finished 3",
                                                "sequence over"}));
    EXPECT_EQ(reached.reached(ReachedLevels::collectionSet(five), 5), 5);
    EXPECT_EQ(reached.reached(ReachedLevels::collectionSet(other), 5), 1);
    EXPECT_EQ(reached.reached(ReachedLevels::stockSet(false), 5), 1);
    ASSERT_TRUE(flow.startCollection(five, false, 9));
    EXPECT_EQ(flow.session().modes().levelNumber, 5);
}

// A key in the game: P pauses and goes on (not when held down), a steering
// key presses its action and is the game's while a level runs or stands
// paused, and a paused level takes no steering.
TEST_F(FlowRun, AKeyPausesOrSteersAsTheLevelStands)
{
    const KeyMap keys = KeyMap::classic();
    struct Case {
        const char *name;
        bool level, paused;
        int key;
        bool autoRepeat;
        bool taken;
        GameFlow::State after;
        bool steered;
    };
    const Case cases[] = {
        {"P pauses", true, false, Qt::Key_P, false, true, GameFlow::State::Paused, false},
        {"P held down", true, false, Qt::Key_P, true, true, GameFlow::State::Running, false},
        {"P goes on", true, true, Qt::Key_P, false, true, GameFlow::State::Running, false},
        {"steering", true, false, Qt::Key_Right, false, true, GameFlow::State::Running, true},
        {"steering while paused", true, true, Qt::Key_Right, false, true, GameFlow::State::Paused, false},
        {"steering on the menu", false, false, Qt::Key_Right, false, false, GameFlow::State::Stopped, true},
        {"another key", true, false, Qt::Key_X, false, false, GameFlow::State::Running, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        flow.resetLevel();
        flow.setTicking(false);
        flow.runStart().freshStart();
        core.Memo1->setLines(toolkit::Lines({"1111111", "1S000_1", "1111111"}));
        flow.startLevel();
        if (!c.level)
            flow.setTicking(false);
        if (c.paused) {
            ASSERT_TRUE(flow.pause());
        }
        ASSERT_EQ(core.Move1->FigurMove(1)->xBewegung, 0);
        EXPECT_EQ(flow.takeKey(c.key, c.autoRepeat, keys), c.taken);
        EXPECT_EQ(flow.state(), c.after);
        EXPECT_EQ(core.Move1->FigurMove(1)->xBewegung > 0, c.steered);
    }
}

// What the panel shows of a run: the set, the level's title (a stock
// level's own, a collection's from its index, else its file name) and the
// cheese left; a level outside a set has no set nor title.
TEST_F(FlowRun, TheProgressNamesTheSetTheTitleAndTheCheeseLeft)
{
    flow.stockFolder() = QStringLiteral(STOCK_LEVELS_DIR "/");
    ASSERT_TRUE(flow.startSequence(false, false, 3));
    RunProgress progress = runProgress(flow, *core.model);
    EXPECT_EQ(progress.setName, QStringLiteral("Level für einen"));
    EXPECT_EQ(progress.title, QStringLiteral("Hinter der Tür"));
    const int cheese = progress.cheeseLeft;
    EXPECT_GT(cheese, 10);
    core.model->SetGef(1, 1);
    core.model->SetGef(2, 1);
    EXPECT_EQ(runProgress(flow, *core.model).cheeseLeft, cheese - 2);

    LevelCollection two = collectionOf(2);
    two.name = QStringLiteral("Kurz");
    two.titles.insert(QStringLiteral("2.lei"), QStringLiteral("Der zweite"));
    // A new run sets its level up anew, as the window's fresh start has it.
    flow.resetLevel();
    ASSERT_TRUE(flow.startCollection(two, false, 2));
    progress = runProgress(flow, *core.model);
    EXPECT_EQ(progress, (RunProgress{QStringLiteral("Kurz"), QStringLiteral("Der zweite"), 1}));
    flow.session().press({1, KeyMap::Action::Right});
    tickWhileRunning(10);
    EXPECT_EQ(runProgress(flow, *core.model).title, QStringLiteral("Der zweite")) << "the count runs past the last";
    flow.resetLevel();
    ASSERT_TRUE(flow.startCollection(two, false, 1));
    EXPECT_EQ(runProgress(flow, *core.model).title, QStringLiteral("1"));

    flow.resetLevel();
    core.Memo1->setLines(toolkit::Lines({"11111", "1S__1", "11111"}));
    flow.startOwnLevel();
    EXPECT_EQ(runProgress(flow, *core.model), (RunProgress{{}, {}, 2}));
}

} // namespace
