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
    void write(const QString &name, const QByteArray &bytes, QFile::Permissions extra = {})
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        f.setPermissions(f.permissions() | extra);
    }
    QByteArray read(const QString &file) const
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    // A game program in the test's folder, standing in for the one beside the editor.
    void provideGame(const QByteArray &script = "#!/bin/sh\n")
    {
        write(QStringLiteral("Zoppel"), script, QFile::ExeOwner);
        w.playTest->setGameFolder(dir.path());
    }
    void pressF5()
    {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_F5);
    }

    RecordingProgramStart programs;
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
    const auto &game = programs.started[0];
    EXPECT_EQ(game.program, path(QStringLiteral("Zoppel")));
    ASSERT_EQ(game.arguments.size(), 2);
    EXPECT_EQ(game.arguments[0], kSwitch);
    const QString copy = game.arguments[1];
    EXPECT_TRUE(copy.endsWith(QLatin1String(".lei")));
    EXPECT_NE(QFileInfo(copy).absolutePath(), dir.path());
    EXPECT_EQ(game.lastFile, QByteArray("11111\r\n1S_11\r\n11111"));
    // The designer's own file, the history and the changed mark stay.
    EXPECT_EQ(read(path(QStringLiteral("mine.lei"))), noFinalBreak);
    EXPECT_EQ(w.currentFile(), path(QStringLiteral("mine.lei")));
    EXPECT_EQ(w.undoStack->index(), index);
    EXPECT_TRUE(w.isWindowModified());
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // The editor goes on while the game runs; the copy lives as long as the game.
    click(Qt::MiddleButton, 2, 1);
    EXPECT_EQ(cellAt(2, 1), '1');
    EXPECT_TRUE(QFile::exists(copy));
    programs.end(0, true);
    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_EQ(w.playTest->running(), 0);
}

TEST_F(PlayTesting, EachGameHasItsOwnCopy)
{
    provideGame();
    w.playAction->trigger();
    click(Qt::MiddleButton, 3, 3);
    w.playAction->trigger();
    ASSERT_EQ(programs.started.size(), 2u);
    EXPECT_NE(programs.started[0].arguments[1], programs.started[1].arguments[1]);
    EXPECT_NE(programs.started[0].lastFile, programs.started[1].lastFile);
    programs.end(1, true);
    EXPECT_TRUE(QFile::exists(programs.started[0].arguments[1]));
    EXPECT_EQ(w.playTest->running(), 1);
}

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
    w.playAction->trigger();
    ASSERT_EQ(programs.started.size(), 1u);
    programs.end(0, false);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("konnte nicht gestartet werden")));
    EXPECT_FALSE(QFile::exists(programs.started[0].arguments[1]));
}

TEST_F(PlayTesting, TheRealProgramStartRunsTheGame)
{
    // The stand-in game writes down what it was given.
    provideGame("#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/switch\"\ncp \"$2\" \"$(dirname \"$0\")/played.lei\"\n");
    toolkit::setProgramStart(nullptr);
    choose(w.Image17);
    click(Qt::LeftButton, 2, 2);

    w.playAction->trigger();

    EXPECT_TRUE(QTest::qWaitFor([&] { return w.playTest->running() == 0; }, 10000));
    EXPECT_EQ(read(path(QStringLiteral("switch"))), kSwitch.toLatin1());
    EXPECT_EQ(read(path(QStringLiteral("played.lei"))), w.levelText().toBytes());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

} // namespace
