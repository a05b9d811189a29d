// Handing the screen over to the editor and taking it back.
#include "gametest.h"

#include "Unit2.h"
#include "Unit3.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Runs the menu timers that makeForm() stopped and shows all three windows, so that hiding,
// stopping and coming back can each be seen as a change.
class HandoverTest : public GameTest
{
protected:
    HandoverTest()
    {
        form->setCompanionWindows(&spiel, &form3);
        spiel.show();
        form3.show();
        form->show();
        form->Timer2->start();
        form->Timer4->start();
        // Showing the window has already started the jingle; clearing the record leaves only what
        // the return from the editor plays.
        sound.played.clear();
    }

    bool allShown() const { return form->isVisible() && spiel.isVisible() && form3.isVisible(); }
    bool allHidden() const { return !form->isVisible() && !spiel.isVisible() && !form3.isVisible(); }

    TSpiel spiel;
    TForm3 form3;
};

TEST_F(HandoverTest, TheGameHidesAndStandsStillWhileTheEditorRuns)
{
    form->Image6Click();
    form->Button5Click();

    // The program is the folder and the name simply joined, so Programmverzeichnis has to end in a
    // slash.
    ASSERT_EQ(programs.programs, QStringList{form->Programmverzeichnis + "UKO"});
    EXPECT_TRUE(QDir::isAbsolutePath(programs.programs[0]));
    EXPECT_TRUE(programs.lastArguments.isEmpty());
    EXPECT_TRUE(allHidden());
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_FALSE(form->Timer2->isActive());
    EXPECT_FALSE(form->Timer4->isActive());

    // The fake keeps the callback until now, which lets the checks above see the game while the
    // editor counts as running.
    programs.end(true);

    EXPECT_TRUE(allShown());
    EXPECT_FALSE(form->Timer1->isActive()) << "only the timers that ran before run again";
    EXPECT_TRUE(form->Timer2->isActive());
    EXPECT_TRUE(form->Timer4->isActive());
    EXPECT_EQ(sound.played, QStringList{"tarnwick.wav (loop)"}) << "the jingle starts again";
    EXPECT_FALSE(form->Panel1->isHidden()) << "back to the menu";
}

TEST_F(HandoverTest, AnEditorThatCannotStartGivesTheWindowsBack)
{
    form->Button5Click();
    programs.end(false);
    EXPECT_TRUE(allShown());
    EXPECT_TRUE(form->Timer4->isActive());
}

// The real program start, with a small program in the editor's place.
class RealHandover : public HandoverTest
{
protected:
    // The base class has just installed the fake; null takes it out again. The destructor puts it
    // back, so that the fake's own destructor finds the state it expects.
    RealHandover() { toolkit::setProgramStart(nullptr); }
    ~RealHandover() override { toolkit::setProgramStart(&programs); }

    // Waiting this way keeps Qt's events running, which a plain sleep would not, and gives up
    // after 20 seconds.
    bool waitUntilAllShown() { return QTest::qWaitFor([&] { return allShown(); }, 20000); }

    QTemporaryDir folder;
};

TEST_F(RealHandover, TheWindowsComeBackWhenTheEditorHasEnded)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(STANDIN_EDITOR), folder.filePath("UKO")));
    QFile::setPermissions(folder.filePath("UKO"), QFile::ReadOwner | QFile::ExeOwner);
    // Button5Click() appends the bare program name, hence the slash.
    form->Programmverzeichnis = folder.path() + '/';

    form->Button5Click();
    EXPECT_TRUE(allHidden());
    EXPECT_FALSE(form->Timer4->isActive());

    ASSERT_TRUE(waitUntilAllShown());
    EXPECT_TRUE(form->Timer4->isActive());
}

TEST_F(RealHandover, WithoutTheEditorTheWindowsComeBackAtOnce)
{
    form->Programmverzeichnis = folder.path() + '/';
    form->Button5Click();
    EXPECT_TRUE(waitUntilAllShown());
}

TEST_F(RealHandover, TheEditorIsNeverLookedUpOnThePath)
{
    // "sh" is on every PATH; the game's folder has none.
    bool ran = true;
    // `ran` starts as true and `called` as false, so the test passes only if the callback really
    // came and reported a failure.
    bool called = false;
    toolkit::programStart().start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("exit 0")},
                                  [&](bool r) {
                                      ran = r;
                                      called = true;
                                  });
    ASSERT_TRUE(QTest::qWaitFor([&] { return called; }, 20000));
    EXPECT_FALSE(ran);
}

} // namespace
