// How runs start and end on tape, without a window: the test switch, a
// recording written and replayed, the abort question and the title's demo.
#include "gameflow.h"

#include "builtinlevel.h"
#include "levelcollection.h"
#include "levelgeometry.h"
#include "memo.h"
#include "playcore.h"
#include "playmodel.h"
#include "runtape.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

namespace {

// Notes what the flow shows, one line a report, and answers its questions.
class StartView : public FlowView
{
public:
    explicit StartView(GameFlow &flow)
        : m_flow(flow)
    {
    }
    void callMade(const GameSession::Call &) override { }
    void levelWon() override { m_flow.endLevel(); }
    void showMessage(const QString &text) override { heard << "message " + text; }
    void setTicking(bool on) override { ticking = on; }
    bool isTicking() const override { return ticking; }
    void showPause(bool shown) override { heard << (shown ? "pause shown" : "pause hidden"); }
    void showMenu() override { heard << "menu"; }
    void runTaped(replay::Ending) override { heard << "taped"; }
    void quit() override
    {
        heard << "quit";
        ticking = false;
    }
    bool confirm(const QString &question) override
    {
        heard << "asked " + question;
        // The player presses P while the question is up.
        m_flow.togglePause();
        return answers.empty() ? false : [this] {
            const bool answer = answers.front();
            answers.pop_front();
            return answer;
        }();
    }
    void report(const QString &text) override { heard << "report " + text; }
    void fieldShown() override { heard << "field"; }
    void levelNamed(const QString &file) override { heard << "named " + QFileInfo(file).fileName(); }

    QStringList heard;
    bool ticking = false;
    std::deque<bool> answers;

private:
    GameFlow &m_flow;
};

const QString kWalkRight = QStringLiteral("111111\r\n1S00_1\r\n111111\r\n");

class StartTest : public ::testing::Test
{
protected:
    // A flow on `tape` (made first: the engine starts on its clock), with
    // the stock levels and the command line `arguments`.
    void makeFlow(const QStringList &arguments, std::unique_ptr<replay::Tape> tape = std::make_unique<replay::Tape>(),
        const QString &recordPath = {})
    {
        view.reset();
        flow.reset();
        core.reset();
        m_tape = std::move(tape);
        core = std::make_unique<PlayCore>();
        core->setUp(SetupFor::Game);
        flow = std::make_unique<GameFlow>();
        view = std::make_unique<StartView>(*flow);
        flow->attach(*core->Memo1, *core->model, *core->Move1, *core->Ereignis1, *view);
        flow->stockFolder() = QStringLiteral(STOCK_LEVELS_DIR "/");
        flow->setTape(m_tape.get(), recordPath);
        flow->runStart().setCommandLine(GameCommandLine::parse(arguments));
    }

    QString writeFile(const QString &name, const QString &text)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        return file.fileName();
    }

    void tickWhileRunning(int limit)
    {
        for (int i = 0; i < limit && view->ticking; ++i)
            flow->tick();
    }

    QTemporaryDir dir;
    std::unique_ptr<replay::Tape> m_tape;
    std::unique_ptr<PlayCore> core;
    std::unique_ptr<GameFlow> flow;
    std::unique_ptr<StartView> view;
};

// The test switch plays its level at once as the test level, taped as one;
// a folder is played as a collection; a missing name is said.
TEST_F(StartTest, TheTestSwitchPlaysItsLevelOrItsCollection)
{
    const QString level = writeFile(QStringLiteral("gang.lei"), kWalkRight);
    makeFlow({level::kTestSwitch, level});
    flow->runStart().fromCommandLine();
    EXPECT_EQ(view->heard, QStringList({"field", "named gang.lei"}));
    EXPECT_TRUE(flow->session().modes().testLevel);
    EXPECT_EQ(flow->state(), GameFlow::State::Running);
    EXPECT_TRUE(flow->isPlayTest());
    EXPECT_EQ(m_tape->recording().kind, replay::RunKind::TestLevel);
    ASSERT_EQ(m_tape->recording().levels.size(), 1u);
    EXPECT_EQ(m_tape->recording().levels[0].text, core->Memo1->lines());

    makeFlow({level::kTestSwitch});
    flow->runStart().fromCommandLine();
    EXPECT_EQ(view->heard,
        QStringList({"field", "message Nach „" + level::kTestSwitch + "“ fehlt der Name der Level-Datei."}));
    EXPECT_EQ(flow->state(), GameFlow::State::Stopped);

    writeFile(QStringLiteral("sammlung.ini"), QStringLiteral("Reihenfolge=gang.lei\n"));
    makeFlow({level::kTestSwitch, dir.path()});
    flow->runStart().fromCommandLine();
    EXPECT_EQ(view->heard, QStringList({"field", "field"}));
    EXPECT_FALSE(flow->session().modes().testLevel);
    ASSERT_TRUE(flow->collection());
    EXPECT_EQ(flow->state(), GameFlow::State::Running);
    EXPECT_FALSE(flow->scoresCount()) << "the designer's test of a collection";

    // Without the switch nothing starts.
    makeFlow({level});
    flow->runStart().fromCommandLine();
    EXPECT_TRUE(view->heard.isEmpty());
    EXPECT_EQ(flow->state(), GameFlow::State::Stopped);
}

// A recorded test level is written to its file at its end, and played back
// from that file it ends at the same tick, said on the terminal; under the
// test switch both end the program, without a box.
TEST_F(StartTest, ARecordedRunIsWrittenAndReplaysToTheSameEnd)
{
    const QString level = writeFile(QStringLiteral("gang.lei"), kWalkRight);
    const QString record = dir.filePath(QStringLiteral("lauf.txt"));
    makeFlow({level::kTestSwitch, level}, std::make_unique<replay::Tape>(), record);
    flow->runStart().fromCommandLine();
    flow->session().press({1, KeyMap::Action::Right});
    tickWhileRunning(50);
    const qint64 end = m_tape->end().tick;
    ASSERT_GT(end, 0);
    EXPECT_EQ(view->heard.mid(2),
        QStringList({"report Aufzeichnung zu Ende bei Tick " + QString::number(end) + ".", "taped", "quit"}));

    std::optional<replay::Recording> recording = replay::readRecordingFile(record);
    ASSERT_TRUE(recording);
    EXPECT_EQ(recording->end.ending, replay::Ending::Won);
    makeFlow({level::kTestSwitch, level}, std::make_unique<replay::Tape>(*recording));
    flow->runStart().fromCommandLine();
    EXPECT_TRUE(flow->isReplaying());
    tickWhileRunning(50);
    EXPECT_EQ(view->heard,
        QStringList({"named gang.lei", "field",
            QStringLiteral("report Wiedergabe zu Ende bei Tick %1, aufgenommen bei Tick %1.").arg(end), "taped",
            "quit"}));
    EXPECT_EQ(m_tape->end(), recording->end);
}

// A stock run continued at level 4, broken off, is replayed from level 4 to
// the tick it was broken off at.
TEST_F(StartTest, AContinuedRunReplaysFromTheLevelItStartedAt)
{
    const QString record = dir.filePath(QStringLiteral("lauf.txt"));
    makeFlow({}, std::make_unique<replay::Tape>(), record);
    flow->runStart().sequence(false, 4);
    flow->session().press({1, KeyMap::Action::Up});
    tickWhileRunning(30);
    flow->abortRun();
    std::optional<replay::Recording> recording = replay::readRecordingFile(record);
    ASSERT_TRUE(recording);
    ASSERT_EQ(recording->levels.size(), 1u);
    EXPECT_EQ(recording->levels[0].name, QStringLiteral("ein4.lev"));

    makeFlow({}, std::make_unique<replay::Tape>(*recording));
    flow->runStart().fromCommandLine();
    EXPECT_EQ(flow->session().modes().firstLevel, 4);
    EXPECT_EQ(core->Memo1->lines().all(), toolkit::readLevelFile(QStringLiteral(STOCK_LEVELS_DIR "/ein4.lev"))->all());
    tickWhileRunning(100);
    EXPECT_EQ(m_tape->end(), recording->end);
}

// A recording that this game cannot play back is refused before anything
// starts: a stock level that is not the one recorded, a setting it does not know.
TEST_F(StartTest, ARecordingThatCannotBePlayedBackIsRefused)
{
    replay::Recording changedLevel;
    changedLevel.levels = {{QStringLiteral("ein1.lev"), QByteArray("0000000000000000"), std::nullopt}};
    replay::Recording unknownSetting;
    unknownSetting.settings = {{QStringLiteral("Zauberei"), QStringLiteral("true")}};
    for (const replay::Recording &recording : {changedLevel, unknownSetting}) {
        makeFlow({}, std::make_unique<replay::Tape>(recording));
        flow->runStart().fromCommandLine();
        ASSERT_EQ(view->heard.size(), 2);
        EXPECT_TRUE(view->heard[0].startsWith("message ")) << view->heard[0].toStdString();
        EXPECT_EQ(view->heard[1], "quit");
        EXPECT_EQ(flow->state(), GameFlow::State::Stopped);
        EXPECT_FALSE(m_tape->isRunning());
    }
}

// A recording that cannot be written is named in a box, and the run is not
// reported as recorded.
TEST_F(StartTest, ARecordingThatCannotBeWrittenIsNamed)
{
    const QString level = writeFile(QStringLiteral("gang.lei"), kWalkRight);
    makeFlow({level::kTestSwitch, level}, std::make_unique<replay::Tape>(), dir.filePath("fehlt/lauf.txt"));
    flow->runStart().fromCommandLine();
    flow->session().press({1, KeyMap::Action::Right});
    tickWhileRunning(50);
    ASSERT_EQ(view->heard.size(), 5) << view->heard.join(" | ").toStdString();
    EXPECT_TRUE(view->heard[2].startsWith("message ") && view->heard[2].contains("lauf.txt"))
        << view->heard[2].toStdString();
    EXPECT_EQ(view->heard.mid(3), QStringList({"taped", "quit"}));
}

// While the abort question is up the clock stands and P does nothing; "no"
// lets the level go on (a paused one stays paused), "yes" breaks the run off,
// and in a play-test ends the program too.
TEST_F(StartTest, TheAbortQuestionAloneDecidesWhetherTheLevelGoesOn)
{
    const QString level = writeFile(QStringLiteral("gang.lei"), kWalkRight);
    const QString question = "asked Willst du wirklich das Spiel abbrechen?";
    struct Case {
        const char *name;
        QStringList arguments;
        bool paused;
        bool answer;
        QStringList heard;
        GameFlow::State after;
    };
    const Case cases[] = {
        {"no", {}, false, false, {question}, GameFlow::State::Running},
        {"no while paused", {}, true, false, {question}, GameFlow::State::Paused},
        {"yes", {}, false, true, {question, "taped", "menu"}, GameFlow::State::Stopped},
        {"yes in a play-test", {level::kTestSwitch, level}, false, true, {question, "taped", "menu", "quit"},
            GameFlow::State::Stopped},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        makeFlow(c.arguments);
        core->Memo1->setLines(toolkit::Lines({"111111", "1S00_1", "111111"}));
        flow->startOwnLevel();
        if (c.paused) {
            ASSERT_TRUE(flow->pause());
        }
        view->heard.clear();
        view->answers = {c.answer};
        flow->askToAbort();
        EXPECT_EQ(view->heard, c.heard);
        EXPECT_EQ(flow->state(), c.after);
    }
}

// The title's demo plays the stock levels in turn, for one player under the
// classic rules, untaped; over, it leaves the window's first level, no
// score, and the player's own settings.
TEST_F(StartTest, TheTitleDemoPlaysTheStockLevelsInTurnAndLeavesNothing)
{
    makeFlow({});
    PlaySettings own;
    own.smartChasers = true;
    flow->setPlayerSettings(own);
    for (const char *expected : {"ein1.lev", "ein2.lev"}) {
        view->heard.clear();
        ASSERT_TRUE(flow->runStart().titleDemo());
        EXPECT_EQ(view->heard, QStringList({QStringLiteral("named ") + expected, "field"}));
        EXPECT_TRUE(flow->isDemoRunning());
        EXPECT_EQ(flow->session().playSettings(), PlaySettings());
        EXPECT_EQ(flow->state(), GameFlow::State::Running);
        flow->tick();
        flow->runStart().endTitleDemo();
        EXPECT_FALSE(flow->isDemoRunning());
        EXPECT_EQ(flow->state(), GameFlow::State::Stopped);
        EXPECT_EQ(core->Memo1->lines(), builtinLevel());
        EXPECT_FALSE(flow->session().modes().ownLevel);
        EXPECT_EQ(flow->session().score(1), 0);
        EXPECT_EQ(flow->session().playSettings(), own);
    }
    EXPECT_FALSE(m_tape->isRunning()) << "the demo is not taped";
}

} // namespace
