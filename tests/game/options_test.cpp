// What the game offers beyond the classic menu, seen in the window: the
// settings and their dialog, the sound switch, the help, the high-score
// table at the end of a run, and the last point seen before the message.
#include "gametest.h"

#include "Move.h"
#include "anim.h"
#include "coverpage.h"
#include "highscorefile.h"
#include "imagecontrol.h"
#include "levelgeometry.h"
#include "pauseoverlay.h"
#include "settingsdialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QSettings>

#include <algorithm>

namespace {

class OptionsTest : public GameTest
{
protected:
    void pressKey(int key, bool autoRepeat = false)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
        QCoreApplication::sendEvent(form.get(), &press);
    }

    // The change is made on a copy and reaches the game only through applySettings, so whatever
    // the game does on taking over settings happens here too.
    void changeSettings(const std::function<void(GameSettings &)> &change)
    {
        GameSettings s = form->settings();
        change(s);
        form->applySettings(s);
    }

    // The value comes back as text, so a switch reads "true" or "false". A missing key gives an
    // empty string, which the dialog test uses to show that nothing was saved.
    QString savedValue(const QString &key, const QString &path)
    {
        QSettings store(path, QSettings::IniFormat);
        return store.value(QStringLiteral("Spiel/") + key).toString();
    }
    QString savedValue(const QString &key) { return savedValue(key, files.settingsPath()); }
};

// A corridor with one way up at column 6 to the level's only point.
const std::vector<QByteArray> kJunction = {
    "11111111111",
    "111111_1111",
    "1S000000001",
    "11111111111",
};

TEST_F(OptionsTest, WithTurnsKeptAnEarlyUpIsTakenAtTheJunction)
{
    changeSettings([](GameSettings &s) { s.play.bufferedTurns = true; });
    playRows(kJunction);
    pressKey(Qt::Key_Right);
    // The mouse starts at x = 20 and walks 10 a tick, so five ticks bring it to x = 70; the way up
    // at column 6 begins at x = 120.
    tick(5); // two cells before the junction
    pressKey(Qt::Key_Up);
    // The motion is still to the right: the Up is held back instead of being tried against the
    // wall above.
    EXPECT_EQ(r(1).xBewegung, 10);
    // Five more ticks reach the junction and two climb a cell, so a limit of 20 leaves room, and a
    // forgotten turn fails by running out of ticks.
    EXPECT_TRUE(tickUntil([&] { return form->Label2->text() == QStringLiteral("10"); }, 20));
    EXPECT_EQ(dialogs.messages.value(0), QStringLiteral("Gewonnen!"));
}

TEST_F(OptionsTest, ClassicKeysStopTheMouseBeforeTheJunction)
{
    playRows(kJunction);
    pressKey(Qt::Key_Right);
    tick(5);
    // There is wall above x = 70. Without kept turns the Up takes effect at once and ends the
    // walk, so 20 ticks later x is still 20 + 5 * 10 = 70.
    pressKey(Qt::Key_Up);
    tick(20);
    EXPECT_EQ(form->Label2->text(), QStringLiteral("0"));
    EXPECT_EQ(f(1).x(), 70);
}

// The cat on the left of a wall, the mouse behind it.
const std::vector<QByteArray> kBehindTheWall = {
    "11111111", "1U010S01", "10010001", "10010001", "10000001", "11111111",
};

TEST_F(OptionsTest, SmartChasersComeRoundTheWallClassicOnesWait)
{
    for (bool smart : {false, true}) {
        // The mouse never moves, so only the cat's choice of way counts. The way round is three
        // cells down, four across below the wall and three up.
        changeSettings([smart](GameSettings &s) { s.play.smartChasers = smart; });
        playRows(kBehindTheWall);
        const int before = form->Punkte1;
        // The result is not checked, since the classic round is expected to use up all 80 ticks. A
        // catch costs 100 points, so the difference in score tells whether the cat arrived.
        tickUntil([&] { return form->Punkte1 != before; }, 80);
        EXPECT_EQ(form->Punkte1 - before, smart ? -100 : 0) << (smart ? "smart" : "classic");
        form->Punkte1 = 0;
    }
}

TEST_F(OptionsTest, RemappedKeysSteerAndTheOldOnesNoLonger)
{
    // assign gives back an empty optional when it accepts the key; any other result is a refusal
    // and fails the check.
    changeSettings(
        [](GameSettings &s) { ASSERT_EQ(s.keys.assign(1, KeyMap::Action::Right, Qt::Key_L), std::nullopt); });
    playRows(kJunction);
    pressKey(Qt::Key_Right);
    EXPECT_EQ(r(1).xBewegung, 0);
    pressKey(Qt::Key_L);
    EXPECT_EQ(r(1).xBewegung, 10);
    EXPECT_EQ(f(1).temp1, 3);
}

TEST_F(OptionsTest, SettingsAndTableButtonsLieBelowQuitAndMoveUpWithIt)
{
    EXPECT_EQ(form->Panel1->settingsButton->text(), QStringLiteral("Einstellungen"));
    EXPECT_EQ(form->Panel1->settingsButton->y(), form->Panel1->Button8->y() + 32);
    EXPECT_EQ(form->Panel1->highScoresButton->y(), form->Panel1->Button8->y() + 64);
    makeForm({QStringLiteral("/ns")});
    EXPECT_EQ(form->Panel1->Button8->y(), 336);
    EXPECT_EQ(form->Panel1->settingsButton->y(), 368);
}

TEST_F(OptionsTest, TheDialogsOkKeepsTheSettingsItsCancelNot)
{
    // The hook plays the person at the open dialog: it ticks the box, and its return value is the
    // answer, false for Cancel and true for OK.
    dialogs.onDialog = [](QDialog &d) {
        static_cast<SettingsDialog &>(d).bufferedTurnsBox()->setChecked(true);
        return false;
    };
    form->editSettings();
    EXPECT_FALSE(form->settings().play.bufferedTurns);
    // Empty, not "false": after Cancel the key is not written at all.
    EXPECT_EQ(savedValue(QStringLiteral("RichtungVormerken")), QString());

    dialogs.onDialog = [](QDialog &d) {
        static_cast<SettingsDialog &>(d).bufferedTurnsBox()->setChecked(true);
        return true;
    };
    form->editSettings();
    EXPECT_TRUE(form->settings().play.bufferedTurns);
    EXPECT_EQ(savedValue(QStringLiteral("RichtungVormerken")), QStringLiteral("true"));
}

TEST_F(OptionsTest, WithoutBlinkingTheMenuButtonsStayLit)
{
    changeSettings([](GameSettings &s) { s.blinkingMenu = false; });
    for (int i = 0; i < 10; ++i)
        form->Timer4Timer();
    for (QPushButton *b : {form->Panel1->Button1, form->Panel1->Button5, form->Panel1->Button4, form->Panel1->Button8})
        EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
}

TEST_F(OptionsTest, MSwitchesTheSoundInAGameAndSaysSo)
{
    playRows({"111111", "1S0_01", "111111"});
    pressKey(Qt::Key_M);
    const auto notice = form->anim1->findChildren<TextOverlay *>();
    // isHidden is asked instead of isVisible because this window is never shown, and a child of an
    // unshown window is not visible even when its own show was called.
    const auto shown = std::find_if(notice.begin(), notice.end(), [](TextOverlay *o) { return !o->isHidden(); });
    ASSERT_NE(shown, notice.end());
    EXPECT_EQ((*shown)->shownText(), QStringLiteral("Ton aus"));
    // For an empty list, value(-1) gives an empty string, so a missing "stop" fails the comparison
    // instead of stopping the program.
    EXPECT_EQ(sound.played.value(sound.played.size() - 1), QStringLiteral("stop"));
    EXPECT_EQ(savedValue(QStringLiteral("Ton")), QStringLiteral("false"));

    sound.played.clear();
    pressKey(Qt::Key_Right);
    tick(3); // takes the point and wins the level: no sound
    EXPECT_TRUE(sound.played.isEmpty()) << sound.played.join(QLatin1Char(',')).toStdString();

    pressKey(Qt::Key_M);
    // The overlay found earlier is read again, so the second notice has to replace the text of the
    // first in the same object.
    EXPECT_EQ((*shown)->shownText(), QStringLiteral("Ton an"));
    EXPECT_FALSE(form->isPaused());
}

// M changes the player's "Ton" as the dialog would: that line of the
// settings file and nothing else of it.
TEST_F(OptionsTest, MKeepsTheCommentsOfTheSettingsFile)
{
    const QByteArray before = "; von Hand geschrieben\n[Spiel]\n; leise bitte\nTon=true\nMenueBlinkt=true\n";
    {
        // The block closes the file, so its bytes are on disk before the new window reads its
        // settings.
        QFile file(files.settingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    makeForm({});
    playRows({"111111", "1S0_01", "111111"});
    pressKey(Qt::Key_M);
    QFile file(files.settingsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // replace changes its array in place, hence the copy. Comparing the whole file also catches
    // lost comments, moved lines and changed line ends.
    EXPECT_EQ(file.readAll(), QByteArray(before).replace("Ton=true", "Ton=false"));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
}

// The message about unusable settings opens over the game's window, once
// the window stands centred on the screen, not at the screen's corner.
TEST_F(OptionsTest, TheSettingsMessageWaitsForTheWindowInItsPlace)
{
    {
        QFile file(files.settingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Spiel]\nTon=vielleicht\n");
    }
    // Empty until the message comes, so it serves both as the sign to stop waiting and as the
    // position the window had at that moment.
    std::optional<QPoint> windowAtMessage;
    dialogs.onMessage = [this, &windowAtMessage](const QString &) { windowAtMessage = form->pos(); };
    makeForm({});
    form->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return windowAtMessage.has_value(); }));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("nicht alles brauchbar")));
    const QRect screen = form->screen()->geometry();
    // Each half is rounded down by itself. A screen 1000 wide and a window 641 wide give 500 - 320
    // = 180, whereas (1000 - 641) / 2 would be 179.
    EXPECT_EQ(*windowAtMessage, QPoint(screen.x() + screen.width() / 2 - form->width() / 2,
                                       screen.y() + screen.height() / 2 - form->height() / 2));
}

TEST_F(OptionsTest, MOnTheMenuDoesNothing)
{
    form->Image6Click();
    pressKey(Qt::Key_M);
    EXPECT_TRUE(form->settings().sound);
}

TEST_F(OptionsTest, F1PausesTheGameAndShowsTheKeysAsTheyAreSet)
{
    // One key of player 2 is changed and the rest are left, so the page has to list a chosen key
    // and a default one side by side.
    changeSettings([](GameSettings &s) { ASSERT_EQ(s.keys.assign(2, KeyMap::Action::Up, Qt::Key_I), std::nullopt); });
    playRows(kJunction);
    pressKey(Qt::Key_F1);
    EXPECT_TRUE(form->isPaused());
    ASSERT_FALSE(form->helpPage->isHidden());
    const QString text = form->helpPage->body()->text();
    EXPECT_TRUE(text.contains(QStringLiteral("hoch I"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Pfeil links"))) << text.toStdString();

    // Any key turns the help away and steers nothing; the game stays paused.
    pressKey(Qt::Key_Right);
    EXPECT_TRUE(form->helpPage->isHidden());
    EXPECT_EQ(r(1).xBewegung, 0);
    EXPECT_TRUE(form->isPaused());
}

// F1 held down: its repeats, which a busy window may take in one go with
// the press, leave the help shown; held down to turn it away, they do not
// bring it back.
TEST_F(OptionsTest, F1HeldDownOpensAndTurnsAwayTheHelpOnce)
{
    pressKey(Qt::Key_F1);
    pressKey(Qt::Key_F1, true);
    EXPECT_FALSE(form->helpPage->isHidden());
    pressKey(Qt::Key_F1, true);
    EXPECT_FALSE(form->helpPage->isHidden());
    pressKey(Qt::Key_F1);
    pressKey(Qt::Key_F1, true);
    EXPECT_TRUE(form->helpPage->isHidden());
}

// The rules tell of lives where a run counts them, and the classic help
// stays as it was.
TEST_F(OptionsTest, F1TellsOfLivesOnlyWhereARunCountsThem)
{
    pressKey(Qt::Key_F1);
    const QString classic = form->helpPage->body()->text();
    EXPECT_FALSE(classic.contains(QStringLiteral("Leben"))) << classic.toStdString();
    form->helpPage->dismiss();
    changeSettings([](GameSettings &s) { s.play.lives = kLivesByDifficulty; });
    pressKey(Qt::Key_F1);
    const QString withLives = form->helpPage->body()->text();
    EXPECT_TRUE(withLives.contains(QStringLiteral("auch ein Leben"))) << withLives.toStdString();
    QStringList lines = withLives.split(QLatin1Char('\n'));
    lines.removeIf([](const QString &line) { return line.contains(QStringLiteral("auch ein Leben")); });
    EXPECT_EQ(lines.join(QLatin1Char('\n')), classic) << "one line more, nothing else";
}

TEST_F(OptionsTest, TheHelpComesUpByItselfTheFirstTimeTheMenuAppearsOnly)
{
    // Without the state file the game is back at its first start. The window already exists, so
    // the mark has to be looked up when the menu appears.
    QFile::remove(files.statePath());
    form->Image6Click();
    EXPECT_FALSE(form->helpPage->isHidden());
    form->helpPage->dismiss();
    form->Panel1->hide();
    form->Panel1->show();
    EXPECT_TRUE(form->helpPage->isHidden());
    EXPECT_EQ(savedValue(QStringLiteral("HilfeGezeigt"), files.statePath()), QStringLiteral("true"));
    // Noted in the game's own state file: the player's settings stay untouched.
    EXPECT_FALSE(QFile::exists(files.settingsPath()));
}

// A damaged state file is set aside when the help is noted there, and the
// levels reached go with it: the player is told, once, before the help.
TEST_F(OptionsTest, ADamagedStateFileSetAsideByTheHelpIsNamed)
{
    QFile state(files.statePath());
    ASSERT_TRUE(state.open(QIODevice::WriteOnly));
    state.write(QByteArray("[Erreicht]\nein=3\n") + QByteArray(4, '\0'));
    state.close();
    form->Image6Click();
    EXPECT_FALSE(form->helpPage->isHidden());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("zustand.ini.beschaedigt"))) << dialogs.messages[0].toStdString();
    form->helpPage->dismiss();
    form->Panel1->hide();
    form->Panel1->show();
    EXPECT_EQ(dialogs.messages.size(), 1);
}

TEST_F(OptionsTest, NoHelpByItselfInTestMode)
{
    QFile::remove(files.statePath());
    makeForm({level::kTestSwitch, fixture(QStringLiteral("walk_right.lei"))});
    // Timer2's first tick evaluates the command line, which must happen before there is a level to
    // break off.
    form->Timer2Timer();
    dialogs.confirmAnswers = {true};
    form->Button9Click(); // back to the menu
    ASSERT_FALSE(form->Panel1->isHidden());
    EXPECT_TRUE(form->helpPage->isHidden());
}

// A run of the five one-player levels: each is won at once.
TEST_F(OptionsTest, AFinishedRunAsksTheNameAndEntersTheTable)
{
    dialogs.textAnswers = {QStringLiteral("Anna")};
    form->Button1Click();
    // Winning through the event takes no points in the maze, so the 230 added here is still the
    // score after five levels.
    form->session().addToScore(1, 230);
    for (int level = 1; level <= 5; ++level)
        form->Ereignis1Alle_Punkte_gesammelt(nullptr);

    ASSERT_EQ(dialogs.textProposals.size(), 1);
    form->showHighScores();
    EXPECT_FALSE(form->highScorePage->isHidden());
    EXPECT_TRUE(form->highScorePage->body()->text().contains(QStringLiteral("Anna")));
    // The table is kept in a variable because entries is a reference that may point into it.
    const HighScores table = HighScoreFile(files.highScorePath()).load().scores;
    const std::vector<HighScores::Entry> &entries = table.entries(HighScores::Mode::OnePlayer);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].score, 230);
    EXPECT_EQ(entries[0].levels, 5);
}

TEST_F(OptionsTest, LeavingTheFieldEndsTheRunTooWithTheLevelsFinished)
{
    dialogs.textAnswers = {QStringLiteral("Ben"), QStringLiteral("Cleo")};
    form->Panel1->RadioButton2->setChecked(true);
    form->Button1Click();
    form->Ereignis1Alle_Punkte_gesammelt(nullptr); // level 1 won
    form->session().addToScore(1, 40);
    form->session().addToScore(2, -20);
    putFigure(1, -20, 20);
    form->Timer1Timer();

    EXPECT_EQ(dialogs.textProposals.size(), 2);
    const HighScores table = HighScoreFile(files.highScorePath()).load().scores;
    const std::vector<HighScores::Entry> &entries = table.entries(HighScores::Mode::TwoPlayers);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, QStringLiteral("Ben"));
    EXPECT_EQ(entries[1].score, -20);
    EXPECT_EQ(entries[1].levels, 1);
}

TEST_F(OptionsTest, AnOwnLevelOrAnAbortedRunEntersNothing)
{
    // An answer lies ready although none should be asked for; the empty list of proposals at the
    // end proves that no question came.
    dialogs.textAnswers = {QStringLiteral("Dora")};
    dialogs.openAnswers = {fixture(QStringLiteral("own_one.lei"))};
    form->Button4Click();
    form->Ereignis1Alle_Punkte_gesammelt(nullptr);

    form->Button1Click();
    dialogs.confirmAnswers = {true};
    form->Button9Click();
    // After the abort the figure is put outside as in the test above, to show that a tick no
    // longer ends a run and asks for a name.
    putFigure(1, -20, 20);
    form->Timer1Timer();
    EXPECT_TRUE(dialogs.textProposals.isEmpty());
}

// When the last point is taken, the frame on screen as the winner message
// comes up no longer shows it.
TEST_F(OptionsTest, TheLastPointIsSeenGoneBeforeTheMessage)
{
    form->Button1Click();
    playRows({"11111", "1S0_1", "11111"});
    form->hinter1->ANzeigen(); // the maze alone, as the reference for the floor
    const QImage maze = form->Image1->picture();
    const QImage before = form->anim1->frame();
    // A pixel of the point's cell where the cheese differs from the floor.
    QPoint cheese(-1, -1);
    // Only the right half of the cell from 60 to 79 is searched: the mouse stands at x = 50 when
    // the point goes, and its own cell's width ends at 69. Both loops test cheese.x(), so the
    // first hit ends the whole search.
    for (int x = 70; x < 80 && cheese.x() < 0; ++x)
        for (int y = 20; y < 40 && cheese.x() < 0; ++y)
            if (before.pixelColor(x, y) != maze.pixelColor(x, y))
                cheese = QPoint(x, y);
    ASSERT_GE(cheese.x(), 0);

    QColor atMessage;
    // The pixel is read inside the message hook, because a frame looked at afterwards could not
    // tell whether the point vanished before or after the message.
    dialogs.onMessage = [&](const QString &) { atMessage = form->anim1->frame().pixelColor(cheese); };
    pressKey(Qt::Key_Right);
    tick(3); // the point is taken from x = 50
    ASSERT_EQ(dialogs.messages.value(0), QStringLiteral("Gewonnen!"));
    EXPECT_EQ(atMessage, maze.pixelColor(cheese));
}

} // namespace
