// Gamepads in the game window and the menu without a mouse.
#include "gametest.h"

#include "Move.h"
#include "gamepads.h"
#include "helptext.h"
#include "menufocus.h"
#include "runtape.h"
#include "virtualpad.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <utility>


namespace {

using toolkit::PadButton;
using toolkit::PadEvent;
using Kind = PadEvent::Kind;

// Pads are counted from 1, as in the notices. The last field, the pad's name, stays empty because
// a press does not need it.
PadEvent press(int pad, PadButton button)
{
    return {Kind::Pressed, pad, button, {}};
}

// A corridor with both mice, player 1 on the left and player 2 on the right.
const std::vector<QByteArray> kCorridor = {"111111111", "1S00000T1", "100000001", "111111111"};

class PadInGame : public GameTest
{
protected:
    PadInGame()
    {
        makeForm({});
        // Set before the level is played, so that it starts as a game for two.
        form->ZweiSpieler = true;
        playRows(kCorridor);
    }
};

TEST_F(PadInGame, EachPadSteersItsPlayerAndTheSouthButtonStops)
{
    form->padEvent(press(1, PadButton::Right));
    form->padEvent(press(2, PadButton::Down));
    EXPECT_EQ(r(1).xBewegung, 10);
    EXPECT_EQ(r(2).yBewegung, 10);
    EXPECT_EQ(f(1).temp1, 3) << "player 1 faces right";
    // Only pad 1 presses South, so player 1 comes to rest while player 2 keeps moving down at 10.
    form->padEvent(press(1, PadButton::South));
    EXPECT_EQ(r(1).xBewegung, 0);
    EXPECT_EQ(r(2).yBewegung, 10);
}

TEST_F(PadInGame, ThePlayersPadsAreTheSettingsAndAPadOfNoPlayerSteersNothing)
{
    GameSettings settings = form->settings();
    // The first entry belongs to player 1 and the second to player 2; 0 means no pad. With {2, 0}
    // pad 2 steers player 1 and pad 1 steers no one. The settings are read first and changed in
    // this one field, so the others stay as they were.
    settings.padOfPlayer = {2, 0};
    form->applySettings(settings);
    form->padEvent(press(1, PadButton::Left));
    EXPECT_EQ(r(1).xBewegung, 0);
    EXPECT_EQ(r(2).xBewegung, 0);
    form->padEvent(press(2, PadButton::Right));
    EXPECT_EQ(r(1).xBewegung, 10);
}

TEST_F(PadInGame, StartPausesAndGoesOnAndAPausedLevelTakesNoSteering)
{
    form->padEvent(press(1, PadButton::Start));
    EXPECT_TRUE(form->isPaused());
    form->padEvent(press(1, PadButton::Right));
    EXPECT_EQ(r(1).xBewegung, 0);
    // Either player's pad may end a pause, whichever one began it.
    form->padEvent(press(2, PadButton::Start));
    EXPECT_FALSE(form->isPaused());
    EXPECT_TRUE(form->Timer1->isActive());
}

TEST_F(PadInGame, BackAsksWhetherToAbortAndTheAnswerDecides)
{
    QStringList asked;
    dialogs.onQuestion = [&](const QString &text) { asked << text; };
    // The answers are used up in order: the first Back is answered with no and the level runs on,
    // the second with yes and the menu returns.
    dialogs.confirmAnswers = {false, true};
    form->padEvent(press(1, PadButton::Back));
    EXPECT_EQ(asked, QStringList{"Willst du wirklich das Spiel abbrechen?"});
    EXPECT_TRUE(form->Timer1->isActive());
    form->padEvent(press(1, PadButton::Back));
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_FALSE(form->Panel1->isHidden());
}

TEST_F(PadInGame, APlayingPadThatGoesAwayPausesAndSaysSo)
{
    // By default the pads 1 and 2 belong to the players. A third one is announced when it comes
    // and goes, but losing it must not interrupt the game.
    form->padEvent({Kind::Connected, 3, PadButton::South, "Drittes"});
    EXPECT_EQ(form->padNotice()->text(), QStringLiteral("Gamepad 3 verbunden"));
    form->padEvent({Kind::Disconnected, 3, PadButton::South, {}});
    EXPECT_FALSE(form->isPaused()) << "pad 3 steers no one";
    EXPECT_EQ(form->padNotice()->text(), QStringLiteral("Gamepad 3 getrennt"));

    form->padEvent({Kind::Disconnected, 2, PadButton::South, {}});
    EXPECT_TRUE(form->isPaused());
    EXPECT_EQ(form->padNotice()->text(), QStringLiteral("Gamepad 2 getrennt — Spiel pausiert"));
    EXPECT_FALSE(form->padNotice()->isHidden());
}

// A pad's press is taped as the classic key of its action, so a run played
// with a pad replays as any other.
TEST_F(PadInGame, APadsPressIsRecordedAsTheActionsClassicKey)
{
    replay::Tape tape;
    // The window keeps a pointer to this local tape, so it must be taken away again before the
    // test returns; the window outlives the tape.
    form->setTape(&tape);
    // The tape is led by hand through run, level and tick before the presses arrive, so that they
    // have a place to be recorded in.
    tape.runStarted(replay::RunKind::TestLevel, true, false);
    tape.levelStarted(form->Memo1->lines(), QStringLiteral("gang"), false);
    tape.beginTick();
    form->padEvent(press(2, PadButton::Up));
    form->padEvent(press(1, PadButton::Left));
    tape.runEnded(replay::Ending::Aborted, 0, 0);
    ASSERT_EQ(tape.recording().keys.size(), 2u);
    // Player 2's Up becomes W and player 1's Left the left arrow, in the order of the presses. The
    // pad itself leaves no trace in the recording.
    EXPECT_EQ(tape.recording().keys[0].key, int(Qt::Key_W));
    EXPECT_EQ(tape.recording().keys[1].key, int(Qt::Key_Left));
    form->setTape(nullptr);
}

class MenuWithoutMouse : public GameTest
{
protected:
    MenuWithoutMouse()
    {
        makeForm({});
        form->show();
        // Qt gives the keyboard focus only to controls of the active window.
        QApplication::setActiveWindow(form.get());
    }
    // Keys go to the window and not to the focused control, so the window has to hand them on
    // itself.
    void key(int k) { QTest::keyClick(form.get(), Qt::Key(k)); }
};

TEST_F(MenuWithoutMouse, FromTheTitleToARunningLevelByKeysAlone)
{
    key(Qt::Key_Return);
    ASSERT_FALSE(form->Panel1->isHidden()) << "Return on the title opens the menu";
    key(Qt::Key_Down);
    EXPECT_TRUE(form->menuFocus()->ringShown());
    EXPECT_EQ(form->menuFocus()->current(), form->Panel1->RadioButton1);
    key(Qt::Key_Down); // "Zwei Spieler"
    key(Qt::Key_Space);
    EXPECT_TRUE(form->Panel1->RadioButton2->isChecked());
    key(Qt::Key_Down); // the swap button
    key(Qt::Key_Down); // "Los geht es!"
    EXPECT_EQ(form->menuFocus()->current(), form->Panel1->Button1);
    key(Qt::Key_Return);
    EXPECT_EQ(form->Levelnummer, 1);
    EXPECT_TRUE(form->ZweiSpieler);
    EXPECT_TRUE(form->Panel1->isHidden());
    EXPECT_FALSE(form->menuFocus()->ringShown());

    // Escape asks to abort, as "Spiel abbrechen" does; yes leads back to the menu.
    QStringList asked;
    dialogs.onQuestion = [&](const QString &text) { asked << text; };
    dialogs.confirmAnswers = {true};
    key(Qt::Key_Escape);
    EXPECT_EQ(asked, QStringList{"Willst du wirklich das Spiel abbrechen?"});
    EXPECT_FALSE(form->Panel1->isHidden());
}

TEST_F(MenuWithoutMouse, TheFocusWalksRoundAndPassesOverHiddenButtons)
{
    makeForm({QStringLiteral("/ns")});
    form->show();
    form->Image6Click();
    key(Qt::Key_Up); // shows the ring on the first control
    key(Qt::Key_Up); // round to the last
    EXPECT_EQ(form->menuFocus()->current(), form->Panel1->collectionButton);
    // "Bestenliste", "Einstellungen", "Beenden", then over the two hidden ones
    for (int i = 0; i < 4; ++i)
        key(Qt::Key_Up);
    EXPECT_EQ(form->menuFocus()->current(), form->Panel1->Button1);
}

// With the blinking on, a choice on a dark button is kept for its lit phase.
TEST_F(MenuWithoutMouse, ADarkButtonChosenByKeyOrClickActsWhenItLights)
{
    form->Image6Click();
    form->Timer4Timer();
    form->Timer4Timer(); // "Los geht es!" dark
    ASSERT_FALSE(form->Panel1->Button1->isEnabled());
    form->menuFocus()->choose(form->Panel1->Button1);
    EXPECT_EQ(form->menuFocus()->waiting(), form->Panel1->Button1);
    EXPECT_EQ(form->Levelnummer, 0);
    while (!form->Panel1->Button1->isEnabled())
        form->Timer4Timer();
    EXPECT_EQ(form->Levelnummer, 1) << "acted in its lit phase";
    EXPECT_EQ(form->menuFocus()->waiting(), nullptr);

    dialogs.confirmAnswers = {true};
    form->Button9Click();
    ASSERT_FALSE(form->Panel1->isHidden());
    while (form->Panel1->Button5->isEnabled())
        form->Timer4Timer();
    QTest::mouseClick(form->Panel1->Button5, Qt::LeftButton);
    EXPECT_EQ(form->menuFocus()->waiting(), form->Panel1->Button5) << "a click on a dark button waits too";
    EXPECT_TRUE(programs.programs.isEmpty());
    while (!form->Panel1->Button5->isEnabled())
        form->Timer4Timer();
    EXPECT_EQ(programs.programs.size(), 1) << "the editor is started in the lit phase";
}

TEST(PadHelp, TheHelpNamesThePadsControlsOnlyWhenAPadSteers)
{
    EXPECT_FALSE(help::text(KeyMap::classic()).contains(QStringLiteral("Steuerkreuz")));
    EXPECT_FALSE(help::text(KeyMap::classic(), {QString(), QString()}).contains(QStringLiteral("Steuerkreuz")));
    // The list holds the pad of each player, here none for player 1 and Gamepad 1 for player 2,
    // whose mouse is the gray one. Empty names count as no pad, just like a missing list.
    const QString withPad = help::text(KeyMap::classic(), {QString(), QStringLiteral("Gamepad 1")});
    EXPECT_TRUE(withPad.contains(QStringLiteral("Gamepad 1: graue Maus. Steuerkreuz oder linker Stick: laufen")))
        << withPad.toStdString();
}

// Pads that report what the test queues for the window's next reading.
class QueuedPads : public toolkit::Gamepads
{
public:
    QueuedPads() { toolkit::setGamepads(this); }
    ~QueuedPads() override { toolkit::setGamepads(nullptr); }
    std::vector<PadEvent> poll() override { return std::exchange(next, {}); }
    QString name(int) const override { return {}; }

    std::vector<PadEvent> next;
};

// A game played on the keyboard is not woken fifty times a second for pads
// that are not there; a pad plugged in is read well within every tick.
TEST_F(PadInGame, PadsAreReadOftenOnlyWhileOneIsConnected)
{
    QueuedPads pads;
    EXPECT_GE(form->padPollInterval(), 250);
    pads.next = {{Kind::Connected, 1, PadButton::South, QStringLiteral("Testpad")}};
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->padNotice()->text().contains(QStringLiteral("verbunden")); }));
    EXPECT_LE(form->padPollInterval(), 25);
    pads.next = {{Kind::Disconnected, 1, PadButton::South, {}}};
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->padNotice()->text().contains(QStringLiteral("getrennt")); }));
    EXPECT_GE(form->padPollInterval(), 250);
}

// The real pads through SDL: a virtual pad plugged in while the game runs
// steers the black mouse, read by the window's own polling.
TEST_F(PadInGame, AVirtualPadSteersTheMouseThroughSdl)
{
    toolkit::gamepads().poll(); // starts SDL's pads
    VirtualPad pad("Testpad");
    // Where SDL offers no virtual pads the test is skipped and does not count as failed.
    if (!pad.attached())
        GTEST_SKIP() << "SDL cannot make virtual pads here";
    // Waiting this way keeps the event loop running, which the window's polling needs. The notice
    // shows that the pad is known before its button is pressed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->padNotice()->text().contains(QStringLiteral("verbunden")); }));
    pad.set(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return r(1).xBewegung == 10; }));

    pad.unplug();
    // Pulling the pad must pause the game as the hand-made Disconnected event does, this time by
    // way of SDL and the polling.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->isPaused(); }));
}

} // namespace
