// Runs recorded in the game's window and played back there, the replay's
// keyboard, and the demo on the title.
#include "gametest.h"

#include "Move.h"
#include "anim.h"
#include "coverpage.h"
#include "demoplayer.h"
#include "gamesettings.h"
#include "headlessgame.h"
#include "hinter.h"
#include "imagecontrol.h"
#include "levelcollection.h"
#include "levelgeometry.h"
#include "pauseoverlay.h"
#include "recording.h"
#include "runtape.h"
#include "settingsfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>

#include <algorithm>

namespace {

class TapedGame : public GameTest
{
protected:
    ~TapedGame() override { form.reset(); }

    // A game window on a fresh tape, made in the order the program makes
    // them: the tape first, so the engine starts on the tape's clock.
    void makeTapedForm(std::unique_ptr<replay::Tape> tape, const QString &level)
    {
        makeTapedWindow(std::move(tape), {level::kTestSwitch, level});
    }

    void makeTapedWindow(std::unique_ptr<replay::Tape> tape, const QStringList &arguments)
    {
        form.reset();
        m_tape = std::move(tape);
        makeForm(arguments);
        form->setTape(m_tape.get(), recordPath());
        quit = false;
        QObject::connect(form.get(), &TForm1::quitRequested, [this] { quit = true; });
        form->Timer2Timer();
    }

    // Plays until the program would end, pressing before each tick what the
    // demo player would, through the game's key handling.
    void playWithDemoKeys(int limit = 500)
    {
        for (int i = 0; i < limit && !quit; ++i) {
            if (const auto press = demo::DemoPlayer().nextPress(form->anim1->model(), *form->Move1))
                form->FormKeyDown(demo::defaultKey(*press));
            form->Timer1Timer();
        }
    }

    void tickUntilQuit(int limit = 500)
    {
        for (int i = 0; i < limit && !quit; ++i)
            form->Timer1Timer();
    }

    QString recordPath() const { return dir.filePath(QStringLiteral("lauf.txt")); }

    // A key pressed on the playfield, through the window's key handling.
    void pressKey(int key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(form->anim1, &event);
    }

    // The settings the next window reads at its start.
    void saveSettingsFile(const GameSettings &settings)
    {
        // A new file holds what differs from the defaults.
        QFile::remove(files.settingsPath());
        ASSERT_EQ(SettingsFile(files.settingsPath()).save(GameSettings(), settings), std::nullopt);
    }

    replay::Recording readRecording()
    {
        QString error;
        const std::optional<replay::Recording> recorded = replay::readRecordingFile(recordPath(), &error);
        EXPECT_TRUE(recorded) << error.toStdString();
        return recorded.value_or(replay::Recording{});
    }

    replay::Recording recordLeverLevel()
    {
        makeTapedForm(std::make_unique<replay::Tape>(), fixture(QStringLiteral("replay_lever.lei")));
        playWithDemoKeys();
        EXPECT_TRUE(quit) << "the demo keys did not win the level";
        QString error;
        const std::optional<replay::Recording> recorded = replay::readRecordingFile(recordPath(), &error);
        EXPECT_TRUE(recorded) << error.toStdString();
        return recorded.value_or(replay::Recording{});
    }

    QTemporaryDir dir;
    std::unique_ptr<replay::Tape> m_tape;
    bool quit = false;
};

TEST_F(TapedGame, ATestLevelRunReplaysToTheSameTickScoreAndPoints)
{
    const replay::Recording recorded = recordLeverLevel();
    EXPECT_EQ(recorded.kind, replay::RunKind::TestLevel);
    EXPECT_EQ(recorded.end.ending, replay::Ending::Won);
    EXPECT_EQ(recorded.end.points, 2);
    // The cat caught the mouse once on the way: the level was not simply walked.
    EXPECT_EQ(recorded.end.score1, 20 - 100);
    ASSERT_FALSE(recorded.keys.empty());

    makeTapedForm(std::make_unique<replay::Tape>(recorded), fixture(QStringLiteral("replay_lever.lei")));
    tickUntilQuit();
    ASSERT_TRUE(quit) << "the replay did not end the program";
    EXPECT_EQ(m_tape->end(), recorded.end);
}

TEST_F(TapedGame, ARecordingOfAChangedLevelIsRefused)
{
    const replay::Recording recorded = recordLeverLevel();
    const QString changed = dir.filePath(QStringLiteral("geaendert.lei"));
    QFile file(changed);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("11111111111\r\n1_0W0S00X_1\r\n11111011111\r\n11111111111\r\n");
    file.close();

    makeTapedForm(std::make_unique<replay::Tape>(recorded), changed);
    EXPECT_TRUE(quit);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.front().startsWith(QStringLiteral("Die Aufzeichnung passt nicht zum Level")))
        << dialogs.messages.front().toStdString();
    EXPECT_FALSE(form->Timer1->isActive());
}

TEST_F(TapedGame, DuringAReplayOnlyEscapeAndPReachTheGame)
{
    const replay::Recording recorded = recordLeverLevel();
    makeTapedForm(std::make_unique<replay::Tape>(recorded), fixture(QStringLiteral("replay_lever.lei")));
    form->show();
    form->Timer1Timer();
    auto press = [&](int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(form->anim1, &event);
    };
    const qint32 motion = r(1).xBewegung;
    press(Qt::Key_Down);
    press(Qt::Key_Delete);
    EXPECT_EQ(r(1).xBewegung, motion);
    EXPECT_EQ(r(1).yBewegung, 0);

    press(Qt::Key_P);
    EXPECT_TRUE(form->isPaused());
    press(Qt::Key_P);
    EXPECT_FALSE(form->isPaused());

    press(Qt::Key_Escape);
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_TRUE(form->Panel1->isVisible());
    EXPECT_EQ(m_tape->end().ending, replay::Ending::Aborted);
    EXPECT_FALSE(form->isReplaying());
}

// Recorded with turns kept and player 1's Right on L, replayed by a player
// with the classic settings and keys: the recording keeps the option and the
// classic key, so the replay takes the early turn all the same.
TEST_F(TapedGame, ARunWithTurnsKeptAndOwnKeysReplaysUnderTheClassicSettings)
{
    GameSettings own;
    own.play.bufferedTurns = true;
    ASSERT_EQ(own.keys.assign(1, KeyMap::Action::Right, Qt::Key_L), std::nullopt);
    saveSettingsFile(own);
    makeTapedForm(std::make_unique<replay::Tape>(), fixture(QStringLiteral("early_turn.lei")));
    pressKey(Qt::Key_L);
    // Up three cells before the way up at column 15 opens.
    ASSERT_TRUE(tickUntil([&] { return f(1).x() >= 12 * 20; }, 100));
    pressKey(Qt::Key_Up);
    tickUntilQuit();
    ASSERT_TRUE(quit) << "the kept turn did not win the level";
    const replay::Recording recorded = readRecording();
    const std::pair<QString, QString> kept(QStringLiteral("RichtungVormerken"), QStringLiteral("true"));
    EXPECT_NE(std::find(recorded.settings.begin(), recorded.settings.end(), kept), recorded.settings.end());
    ASSERT_FALSE(recorded.keys.empty());
    EXPECT_EQ(recorded.keys.front().key, int(Qt::Key_Right));

    saveSettingsFile(GameSettings());
    makeTapedForm(std::make_unique<replay::Tape>(recorded), fixture(QStringLiteral("early_turn.lei")));
    tickUntilQuit();
    ASSERT_TRUE(quit) << "the replay did not take the kept turn";
    EXPECT_EQ(m_tape->end(), recorded.end);
    EXPECT_FALSE(form->settings().play.bufferedTurns) << "the player's own settings stay as they are";
}

// A test level's run whose only life is lost, recorded under the test
// switch and replayed under it with the player's own settings classic: the
// replay counts the recorded life and ends, lost, as the run did.
TEST_F(TapedGame, ARunWhoseLastLifeWasLostReplaysToTheSameEnd)
{
    GameSettings withLife;
    withLife.play.lives = 1;
    withLife.play.difficulty = Difficulty::Hard;
    saveSettingsFile(withLife);
    QFile level(dir.filePath(QStringLiteral("katze.lei")));
    ASSERT_TRUE(level.open(QIODevice::WriteOnly));
    level.write("1111111111\r\n1S0000U001\r\n1111111111\r\n1_00000001\r\n1111111111\r\n");
    level.close();
    makeTapedForm(std::make_unique<replay::Tape>(), level.fileName());
    tickUntilQuit(100);
    ASSERT_TRUE(quit) << "the program ends after the box";
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Spiel vorbei!\nPunkte: -100")});
    const replay::Recording recorded = readRecording();
    EXPECT_EQ(recorded.end.ending, replay::Ending::Lost);

    saveSettingsFile(GameSettings());
    dialogs.messages.clear();
    makeTapedForm(std::make_unique<replay::Tape>(recorded), level.fileName());
    tickUntilQuit(100);
    ASSERT_TRUE(quit);
    EXPECT_EQ(m_tape->end(), recorded.end);
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Spiel vorbei!\nPunkte: -100")});
}

TEST_F(TapedGame, ARecordingWithASettingTheGameDoesNotKnowIsRefused)
{
    replay::Recording recorded = recordLeverLevel();
    recorded.settings.emplace_back(QStringLiteral("Zeitlupe"), QStringLiteral("true"));
    makeTapedForm(std::make_unique<replay::Tape>(recorded), fixture(QStringLiteral("replay_lever.lei")));
    EXPECT_TRUE(quit);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.front().contains(QStringLiteral("„Zeitlupe“"))) << dialogs.messages.front().toStdString();
    EXPECT_FALSE(form->Timer1->isActive());
}

// A run of the five stock levels, recorded and played back: the replay plays
// in silence, asks for no name for the high-score table, and the first-run
// help does not come up when it returns to the menu.
TEST_F(TapedGame, AReplayOfTheStockLevelsIsSilentEntersNoScoreAndBringsNoHelp)
{
    makeTapedWindow(std::make_unique<replay::Tape>(), {});
    dialogs.textAnswers = {QStringLiteral("Anna")};
    form->Button1Click();
    for (int i = 0; i < 500 && m_tape->isRunning(); ++i) {
        if (const auto press = demo::DemoPlayer().nextPress(form->anim1->model(), *form->Move1))
            form->FormKeyDown(demo::defaultKey(*press));
        form->Timer1Timer();
    }
    ASSERT_EQ(m_tape->end().ending, replay::Ending::Won);
    ASSERT_EQ(dialogs.textProposals.size(), 1) << "the recorded run enters the table";
    const replay::Recording recorded = readRecording();

    QFile::remove(files.statePath());
    sound.played.clear();
    makeTapedWindow(std::make_unique<replay::Tape>(recorded), {});
    for (int i = 0; i < 500 && !m_tape->isFinished(); ++i)
        form->Timer1Timer();
    EXPECT_EQ(m_tape->end(), recorded.end);
    EXPECT_EQ(dialogs.textProposals.size(), 1) << "the replay asked for a name";
    EXPECT_FALSE(form->Panel1->isHidden());
    EXPECT_TRUE(form->helpPage->isHidden());
    sound.played.removeAll(QStringLiteral("stop"));
    EXPECT_TRUE(sound.played.isEmpty()) << sound.played.join(QLatin1Char(',')).toStdString();
}

// A key pressed while a menu button still has the focus passes the button,
// the menu and the window on its way up: it reaches the game, and the
// recording, once all the same.
TEST_F(TapedGame, EachKeyReachesTheGameOnceWhateverWidgetHasTheFocus)
{
    makeTapedWindow(std::make_unique<replay::Tape>(), {});
    form->Panel1->Button1->click();
    tick();
    const std::vector<int> keys = {Qt::Key_D, Qt::Key_Delete, Qt::Key_A, Qt::Key_W, Qt::Key_S, Qt::Key_Q, Qt::Key_Left};
    for (int key : keys) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(form->Panel1->Button1, &event);
        tick();
    }
    dialogs.confirmAnswers = {true};
    form->Button9Click();
    std::vector<int> recorded;
    for (const replay::RecordedKey &key : readRecording().keys)
        recorded.push_back(key.key);
    EXPECT_EQ(recorded, keys);
}

// The level's only point is the last one taken: every box that comes up at
// the end of the level or the run (the winner, the end of the sequence, the
// end of a replay) stands over a field that no longer shows it.
class LastFrame : public TapedGame
{
protected:
    static constexpr const char *kLevel = "11111\r\n1S0_1\r\n11111\r\n";

    LastFrame()
    {
        QFile file(dir.filePath(QStringLiteral("eigen.lei")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kLevel);
    }

    // Once the level is set up: a pixel of the point's cell where the cheese
    // differs from the floor, and the floor's colour there.
    void findCheese()
    {
        const QImage withCheese = form->anim1->frame();
        form->hinter1->ANzeigen();
        const QImage maze = form->Image1->picture();
        cheese = QPoint(-1, -1);
        for (int x = 70; x < 80 && cheese.x() < 0; ++x)
            for (int y = 20; y < 40 && cheese.x() < 0; ++y)
                if (withCheese.pixelColor(x, y) != maze.pixelColor(x, y))
                    cheese = QPoint(x, y);
        ASSERT_GE(cheese.x(), 0);
        floor = maze.pixelColor(cheese);
        seen.clear();
        dialogs.onMessage = [this](const QString &text) {
            seen << text + (form->anim1->frame().pixelColor(cheese) == floor ? QString() : QStringLiteral(" over the cheese"));
        };
    }

    void walkRightUntil(const std::function<bool()> &done)
    {
        form->FormKeyDown(Qt::Key_Right);
        for (int i = 0; i < 50 && !done(); ++i)
            form->Timer1Timer();
    }

    QPoint cheese;
    QColor floor;
    QStringList seen;
};

// A test level's recording replayed from the menu: the replay's end box is
// the only box, and comes up in the engine step that took the last point.
TEST_F(LastFrame, TheEndOfAReplayShowsTheLastPointGone)
{
    makeTapedForm(std::make_unique<replay::Tape>(), dir.filePath(QStringLiteral("eigen.lei")));
    walkRightUntil([this] { return quit; });
    const replay::Recording recorded = readRecording();
    ASSERT_EQ(recorded.end.ending, replay::Ending::Won);

    makeTapedWindow(std::make_unique<replay::Tape>(recorded), {});
    findCheese();
    for (int i = 0; i < 50 && !m_tape->isFinished(); ++i)
        form->Timer1Timer();
    EXPECT_EQ(seen.join(QLatin1Char('|')).toStdString(),
              QStringLiteral("Wiedergabe zu Ende bei Tick %1.").arg(recorded.end.tick).toStdString());
}

TEST_F(LastFrame, TheEndOfACollectionShowsTheLastPointGone)
{
    makeTapedWindow(std::make_unique<replay::Tape>(), {});
    QDir(dir.path()).mkpath(QStringLiteral("reise"));
    ASSERT_TRUE(QFile::copy(dir.filePath(QStringLiteral("eigen.lei")), dir.filePath(QStringLiteral("reise/a.lei"))));
    QFile index(dir.filePath(QStringLiteral("reise/sammlung.ini")));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("Reihenfolge=a.lei\n");
    index.close();
    form->playCollection(*collections::read(dir.filePath(QStringLiteral("reise"))));
    findCheese();
    walkRightUntil([this] { return !form->Panel1->isHidden(); });
    EXPECT_EQ(seen.join(QLatin1Char('|')).toStdString(), "Gewonnen!|Alle Level geschafft!");
}

// A run broken off with "Spiel abbrechen" replays to the tick it was broken
// off at and stops there, says so and goes back to the menu, or ends the
// program under the test switch; before, it went on without keys for ever.
TEST_F(TapedGame, AReplayOfAnAbortedRunStopsAtItsEndTick)
{
    for (const bool testSwitch : {false, true}) {
        SCOPED_TRACE(testSwitch ? "test switch" : "menu");
        const QStringList arguments =
            testSwitch ? QStringList{level::kTestSwitch, fixture(QStringLiteral("replay_lever.lei"))} : QStringList{};
        makeTapedWindow(std::make_unique<replay::Tape>(), arguments);
        if (!testSwitch)
            form->Button1Click();
        form->FormKeyDown(Qt::Key_Left);
        tick(6);
        dialogs.confirmAnswers = {true};
        form->Button9Click();
        const replay::Recording recorded = readRecording();
        ASSERT_EQ(recorded.end.ending, replay::Ending::Aborted);
        ASSERT_EQ(recorded.end.tick, 6);

        dialogs.messages.clear();
        makeTapedWindow(std::make_unique<replay::Tape>(recorded), arguments);
        tickUntilQuit(50);
        EXPECT_TRUE(m_tape->isFinished());
        EXPECT_EQ(m_tape->end(), recorded.end);
        EXPECT_EQ(dialogs.messages,
                  QStringList{QStringLiteral("Wiedergabe zu Ende: Der Lauf wurde bei Tick 6 abgebrochen.")});
        EXPECT_FALSE(form->Timer1->isActive());
        EXPECT_EQ(quit, testSwitch);
        EXPECT_FALSE(form->Panel1->isHidden());
    }
}

// A replay that goes another way than its recording (here: a run recorded as
// won, played back without its keys) stops at the recorded end all the same.
TEST_F(TapedGame, AReplayThatHasNotWonByItsEndTickStopsThere)
{
    replay::Recording recorded = recordLeverLevel();
    recorded.keys.clear();
    makeTapedWindow(std::make_unique<replay::Tape>(recorded), {});
    dialogs.messages.clear();
    for (int i = 0; i < 2 * recorded.end.tick && !m_tape->isFinished(); ++i)
        form->Timer1Timer();
    ASSERT_TRUE(m_tape->isFinished());
    EXPECT_EQ(m_tape->end().tick, recorded.end.tick);
    EXPECT_EQ(m_tape->end().ending, replay::Ending::Aborted);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("Wiedergabe zu Ende:")));
    EXPECT_FALSE(form->Panel1->isHidden());
}

// Runs of the two-player sequence recorded while a level's end was handled
// inside the engine step that took the last point, and the next level set
// up there: the grey mouse, moving behind the black one, made the rest of
// that step's move on the new level. They replay to the same end.
class TwoPlayerRun : public TapedGame, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(TwoPlayerRun, RecordedWithTheLevelEndInsideTheStepReplaysTheSame)
{
    QString error;
    const std::optional<replay::Recording> recorded = replay::readRecordingFile(fixture(GetParam()), &error);
    ASSERT_TRUE(recorded) << error.toStdString();
    ASSERT_EQ(recorded->levels.size(), 5u);
    makeTapedWindow(std::make_unique<replay::Tape>(*recorded), {});
    for (int i = 0; i < 100 && !m_tape->isFinished(); ++i)
        form->Timer1Timer();
    EXPECT_EQ(m_tape->end(), recorded->end);
}

INSTANTIATE_TEST_SUITE_P(Replay, TwoPlayerRun,
                         ::testing::Values("two_players_run_1.txt", "two_players_run_2.txt", "two_players_run_3.txt"),
                         [](const auto &info) { return std::string("Run") + std::to_string(info.index + 1); });

// Every kept run of a stock level, played back as an own level, ends in the
// window exactly as it ends without one: the same tick, ending, scores and
// points.
class KeptRun : public TapedGame, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(KeptRun, EndsInTheWindowAsItEndsHeadless)
{
    const QString name = QString::fromLatin1(GetParam());
    QString error;
    const std::optional<replay::Recording> kept =
        replay::readRecordingFile(QStringLiteral(RECORDED_RUNS_DIR "/") + name + QStringLiteral(".txt"), &error);
    ASSERT_TRUE(kept) << error.toStdString();
    const std::optional<toolkit::Lines> text =
        toolkit::readLevelFile(QStringLiteral(STOCK_LEVELS_DIR "/") + name + QStringLiteral(".lev"), &error);
    ASSERT_TRUE(text) << error.toStdString();
    replay::Recording own = *kept;
    own.kind = replay::RunKind::OwnLevel;
    own.levels.front().text = *text;

    HeadlessGame headless({*text, own.levels.front().name, false, own.twoPlayers}, own);
    EXPECT_EQ(headless.run(kDemoTickLimit), kept->end);

    makeTapedWindow(std::make_unique<replay::Tape>(own), {});
    for (qint64 i = 0; i <= kept->end.tick && !m_tape->isFinished(); ++i)
        form->Timer1Timer();
    ASSERT_TRUE(m_tape->isFinished());
    EXPECT_EQ(m_tape->end(), kept->end);
}

INSTANTIATE_TEST_SUITE_P(Stock, KeptRun,
                         ::testing::Values("ein1", "ein2", "ein3", "ein4", "ein5", "lev1", "lev2", "lev3", "lev4",
                                           "lev5"));

class Demo : public GameTest
{
protected:
    void SetUp() override
    {
        // A stock level of one long corridor, so the demo takes its time.
        QFile level(dir.filePath(QStringLiteral("ein1.lev")));
        ASSERT_TRUE(level.open(QIODevice::WriteOnly));
        level.write("111111111111\r\n1S0000000__1\r\n111111111111\r\n");
        level.close();
        form->Programmverzeichnis = dir.path() + QLatin1Char('/');
        form->show();
    }

    TextOverlay *overlay() const
    {
        for (auto *child : form->anim1->findChildren<TextOverlay *>())
            if (child->shownText() == QStringLiteral("Demo"))
                return child;
        return nullptr;
    }

    QTemporaryDir dir;
};

TEST_F(Demo, StartsAfterTheTitleWasLeftAloneAndPlaysWithoutSound)
{
    EXPECT_TRUE(form->demoTimer()->isActive());
    EXPECT_EQ(form->demoTimer()->interval(), 20000);
    sound.played.clear();
    // The title's wait, shortened.
    form->demoTimer()->start(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->isDemoRunning(); }, 2000));
    EXPECT_TRUE(form->Panel2->isHidden());
    ASSERT_TRUE(overlay());
    EXPECT_TRUE(overlay()->isVisible());

    tick(5);
    EXPECT_EQ(f(1).x(), 20 + 5 * 10) << "the demo player runs for the points";
    EXPECT_EQ(sound.played, QStringList{QStringLiteral("stop")}) << "the demo is silent";

    // Its level won, the demo returns to the title without a word.
    ASSERT_TRUE(tickUntil([&] { return !form->isDemoRunning(); }, 30));
    EXPECT_FALSE(form->Panel2->isHidden());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    EXPECT_EQ(sound.played.last(), QStringLiteral("tarnwick.wav (loop)"));
}

TEST_F(Demo, AnyKeyReturnsToTheTitleAndLeavesNothingBehind)
{
    form->startDemo();
    ASSERT_TRUE(form->isDemoRunning());
    tick(3);
    EXPECT_EQ(form->Label2->text(), QStringLiteral("0"));
    sound.played.clear();
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QCoreApplication::sendEvent(form.get(), &event);
    EXPECT_FALSE(form->isDemoRunning());
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_FALSE(form->Panel2->isHidden());
    EXPECT_FALSE(overlay()->isVisible());
    EXPECT_EQ(r(1).xBewegung, 0) << "the next game starts with a standing mouse";
    EXPECT_EQ(r(1).yBewegung, 0);
    EXPECT_EQ(sound.played, QStringList{QStringLiteral("tarnwick.wav (loop)")});
    EXPECT_TRUE(form->demoTimer()->isActive()) << "the title waits for the next demo";
}

// Whatever kind of play the player chose, the demo plays the classic game:
// no lives, the chasers at their classic speed; ended, the player's come back.
TEST_F(Demo, PlaysTheClassicGameWhateverThePlayerChose)
{
    GameSettings s = form->settings();
    s.play.lives = kLivesByDifficulty;
    s.play.difficulty = Difficulty::Hard;
    s.play.smartChasers = true;
    form->applySettings(s);
    form->startDemo();
    ASSERT_TRUE(form->isDemoRunning());
    EXPECT_EQ(form->session().playSettings(), PlaySettings());
    EXPECT_EQ(form->session().lives(1), 0);
    EXPECT_EQ(r(3).Geschwindigkeit, 5);
    form->stopDemo();
    EXPECT_EQ(form->session().playSettings(), s.play);
    EXPECT_EQ(form->session().lives(1), 2);
    EXPECT_EQ(r(3).Geschwindigkeit, 10);
}

TEST_F(Demo, NeverStartsOnceTheTitleIsLeft)
{
    form->Image6Click();
    EXPECT_FALSE(form->demoTimer()->isActive());
    form->startDemo();
    EXPECT_FALSE(form->isDemoRunning());
}

} // namespace
