/*
 * Exercises starting the game on the level being edited, from the key press or action in the
 * editor down to the program start. The play test writes the level text to a copy in a folder of
 * its own and hands program, switch, copy and folder to the installed program start. In these
 * tests that is usually the recorder, which keeps what it was given instead of running anything,
 * so a test can look at the copy afterwards. The answers to the editor's questions are queued in
 * dialogs before the start, and what the editor said is read from there. The last test puts a
 * shell script in place of the game and really runs it.
 */
#include "editorwindow.h"

#include "playtest.h"
#include "recordingprogramstart.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUndoStack>

namespace {

const QString kSwitch = QStringLiteral("/TestLevelLoadFunktionMitErweitertenFunktionen");

class PlayTesting : public EditorWindow
{
protected:
    QString path(const QString &name) const { return dir.filePath(name); }
    // The ASSERT in here ends only this helper, not the calling test. The extra permissions are
    // added to those the new file already has.
    void write(const QString &name, const QByteArray &bytes, QFile::Permissions extra = {})
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        f.setPermissions(f.permissions() | extra);
    }
    // Gives a marker text instead of empty bytes when the file can't be opened, so a missing file
    // can't pass for an empty one.
    QByteArray read(const QString &file) const
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    // A game program in the test's folder, standing in for the one beside the editor.
    void provideGame(const QByteArray &script = "#!/bin/sh\n")
    {
        // The owner's execute permission is what lets the last test really run the script.
        write(QStringLiteral("Zoppel"), script, QFile::ExeOwner);
        w.playTest->setGameFolder(dir.path());
    }
    // Qt delivers a window's shortcuts only while that window is active, so the key is sent after
    // the activation has been waited for.
    void pressF5()
    {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_F5);
    }

    // Installs itself as the program start when built and takes itself out when destroyed, so
    // starts in the test body land here unless the test installs another.
    RecordingProgramStart programs;
    // Removed with the fixture. The copies of the level lie outside it, which is why the tests
    // remove the recorded leftovers themselves.
    QTemporaryDir dir;
};

TEST_F(PlayTesting, F5StartsTheGameOnACopyOfTheLevelAndLeavesTheEditorAsItWas)
{
    provideGame();
    const QByteArray noFinalBreak = "11111\r\n1S__1\r\n11111";
    write(QStringLiteral("mine.lei"), noFinalBreak);
    dialogs.openAnswers.push_back(path(QStringLiteral("mine.lei")));
    w.Laden1Click();
    click(Qt::MiddleButton, 3, 1);
    const int index = w.undoStack->index();

    pressF5();

    ASSERT_EQ(programs.started.size(), 1u);
    // A reference into the recorder's vector, good only as long as no further start is recorded.
    const auto &game = programs.started[0];
    EXPECT_EQ(game.program, path(QStringLiteral("Zoppel")));
    ASSERT_EQ(game.arguments.size(), 2);
    EXPECT_EQ(game.arguments[0], kSwitch);
    const QString copy = game.arguments[1];
    EXPECT_TRUE(copy.endsWith(QLatin1String(".lei")));
    EXPECT_NE(QFileInfo(copy).absolutePath(), dir.path());
    // The copy keeps the level's CR LF breaks and its missing final break, so "1S__1" to "1S_11"
    // is the sole difference.
    EXPECT_EQ(game.lastFile, QByteArray("11111\r\n1S_11\r\n11111"));
    // The designer's own file, the history and the changed mark stay.
    EXPECT_EQ(read(path(QStringLiteral("mine.lei"))), noFinalBreak);
    EXPECT_EQ(w.currentFile(), path(QStringLiteral("mine.lei")));
    EXPECT_EQ(w.undoStack->index(), index);
    EXPECT_TRUE(w.isWindowModified());
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // The game runs on its own, and its copy's folder goes when it ends.
    EXPECT_FALSE(game.ended);
    // An empty ended callback is how the recorder marks a start through startOnItsOwn(), the call
    // that is also given the folder to clear away.
    EXPECT_EQ(game.leftovers, QFileInfo(copy).absolutePath());
    click(Qt::MiddleButton, 2, 1);
    EXPECT_EQ(cellAt(2, 1), '1');
    EXPECT_TRUE(QFile::exists(copy));
    QDir(game.leftovers).removeRecursively();
}

// The game belongs to the player once started: an editor that ends neither
// ends it nor takes its level away.
TEST_F(PlayTesting, TheGameAndItsLevelOutliveTheEditor)
{
    provideGame();
    auto window = std::make_unique<QWidget>();
    auto *playTest = new PlayTest(window.get());
    playTest->setGameFolder(dir.path());
    // The new level has no mouse and no cheese: the designer plays it all the same.
    dialogs.confirmAnswers = {true};
    playTest->start(w.levelText());
    window.reset();

    ASSERT_EQ(programs.started.size(), 1u);
    // Reads the copy from disk now rather than taking lastFile, which was read at the start and
    // would say nothing about the time after the window is gone.
    EXPECT_EQ(read(programs.started[0].arguments[1]), w.levelText().toBytes());
    QDir(programs.started[0].leftovers).removeRecursively();
}

TEST_F(PlayTesting, EachGameHasItsOwnCopy)
{
    provideGame();
    // One yes for each start, as the level still has neither mouse nor cheese after the click
    // between them. That click makes the two copies differ in their bytes.
    dialogs.confirmAnswers = {true, true};
    w.playAction->trigger();
    click(Qt::MiddleButton, 3, 3);
    w.playAction->trigger();
    ASSERT_EQ(programs.started.size(), 2u);
    EXPECT_NE(programs.started[0].leftovers, programs.started[1].leftovers);
    EXPECT_NE(programs.started[0].lastFile, programs.started[1].lastFile);
    for (const auto &game : programs.started)
        QDir(game.leftovers).removeRecursively();
}

// A level the game could never end is played only when the designer wants it.
struct EndlessCase {
    const char *name;
    std::vector<QByteArray> level;
    const char *lacks; // the sentence the question names, or nothing for a level that can end
};

// GoogleTest finds this overload through the namespace of EndlessCase and prints the name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const EndlessCase &c, std::ostream *os)
{
    *os << c.name;
}

const EndlessCase kEndless[] = {
    {"NoMouse", {"11111", "10__1", "11111"}, "Im Level fehlt die schwarze Maus (S)."},
    {"NoCheese", {"11111", "1S001", "11111"}, "Im Level liegt kein Käse."},
    {"Playable", {"11111", "1S0_1", "11111"}, nullptr},
};

class EndlessLevel : public PlayTesting, public ::testing::WithParamInterface<EndlessCase>
{
};

TEST_P(EndlessLevel, IsStartedOnlyAfterTheDesignerSaysYes)
{
    const EndlessCase &c = GetParam();
    provideGame();
    setLevel(c.level);
    // Answers no first, then yes. For NoMouse the count of starts stays at 0 and then goes to 1;
    // Playable starts in both rounds without a question, so it ends with 2.
    for (const bool yes : {false, true}) {
        dialogs.questions.clear();
        dialogs.confirmAnswers = {yes};
        const size_t before = programs.started.size();
        w.playAction->trigger();
        if (!c.lacks) {
            EXPECT_TRUE(dialogs.questions.isEmpty());
            EXPECT_EQ(programs.started.size(), before + 1);
            continue;
        }
        ASSERT_EQ(dialogs.questions.size(), 1);
        EXPECT_TRUE(dialogs.questions[0].contains(QString::fromUtf8(c.lacks))) << dialogs.questions[0].toStdString();
        EXPECT_TRUE(dialogs.questions[0].endsWith(QStringLiteral("Trotzdem testen?")));
        EXPECT_EQ(programs.started.size(), before + (yes ? 1 : 0)) << "answered " << yes;
    }
    for (const auto &game : programs.started)
        QDir(game.leftovers).removeRecursively();
}

INSTANTIATE_TEST_SUITE_P(PlayTesting, EndlessLevel, ::testing::ValuesIn(kEndless),
                         [](const auto &info) { return std::string(info.param.name); });

// Leaves out provideGame(), so the game is looked for in the folder of the running program.
TEST_F(PlayTesting, AMissingGameIsNamed)
{
    // Nothing called Zoppel lies beside the test program.
    w.playAction->trigger();
    const QString game = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Zoppel"));
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("Das Spiel „%1“ wurde nicht gefunden.").arg(QDir::toNativeSeparators(game))});
    EXPECT_TRUE(programs.started.empty());
}

TEST_F(PlayTesting, AGameThatCannotStartIsReported)
{
    provideGame();
    // The recorder still notes the start but answers false, so program and folder can be checked
    // although the start failed.
    programs.startsOnItsOwn = false;
    dialogs.confirmAnswers = {true};
    w.playAction->trigger();
    ASSERT_EQ(programs.started.size(), 1u);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("konnte nicht gestartet werden")));
    // The recorder deletes nothing, so the folder can only have gone because the play test cleared
    // it after the failed start.
    EXPECT_FALSE(QFileInfo::exists(programs.started[0].leftovers));
}

TEST_F(PlayTesting, TheRealProgramStartRunsTheGame)
{
    // The stand-in game writes down what it was given, waiting until the
    // test lets it end.
    provideGame("#!/bin/sh\nd=$(dirname \"$0\")\ncp \"$2\" \"$d/played.lei\"\n"
                "printf '%s\\n%s' \"$1\" \"$2\" > \"$d/given.tmp\"\nmv \"$d/given.tmp\" \"$d/given\"\n"
                "while [ ! -e \"$d/end\" ]; do sleep 0.05; done\n");
    // Takes the recorder out, so programs.started stays empty from here on and the script tells
    // what it was given.
    toolkit::setProgramStart(nullptr);
    choose(w.Image17);
    click(Qt::LeftButton, 2, 2);
    dialogs.confirmAnswers = {true};

    w.playAction->trigger();

    // The script copies the level first and renames given.tmp to given last. Once given exists,
    // both files are therefore complete.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(path(QStringLiteral("given"))); }, 10000));
    const QList<QByteArray> given = read(path(QStringLiteral("given"))).split('\n');
    ASSERT_EQ(given.size(), 2);
    EXPECT_EQ(given[0], kSwitch.toLatin1());
    const QString copy = QString::fromLocal8Bit(given[1]);
    EXPECT_EQ(read(path(QStringLiteral("played.lei"))), w.levelText().toBytes());
    EXPECT_TRUE(dialogs.messages.isEmpty());
    // The level stays while the game runs and goes with it.
    EXPECT_TRUE(QFile::exists(copy));
    // The script's loop ends when this file appears; only then may the folder of the copy go.
    write(QStringLiteral("end"), {});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QFileInfo::exists(QFileInfo(copy).absolutePath()); }, 10000));
}

} // namespace
