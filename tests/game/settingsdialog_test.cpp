/*
 * Drives the settings dialog through its widgets and checks the settings it gives back, then
 * enters finished runs into a high score table on disk. The dialog tests build a GameSettings
 * value, act by mouse, key or direct calls on the boxes, and read settings() straight from the
 * open dialog, without pressing OK. The table tests share a fixture that moves the state file into
 * a temporary folder, fixes the date and answers questions from a script. They call enterRun() on
 * a keeper and compare the table as it is read back from the file.
 */
#include "calendar.h"
#include "gamesettings.h"
#include "highscorekeeper.h"
#include "playkind.h"
#include "scripteddialogs.h"
#include "settingsdialog.h"
#include "statefile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Action = KeyMap::Action;

TEST(SettingsDialog, ShowsTheSettingsAndGivesBackWhatWasChanged)
{
    // Both values differ from the defaults, so a dialog that ignored what it was given would fail
    // the first comparison.
    GameSettings start;
    start.play.smartChasers = true;
    start.sound = false;
    SettingsDialog dialog(start);
    EXPECT_EQ(dialog.settings(), start);
    // The button shows the German name of the key: Qt::Key_Delete, the classic stop key of player
    // 1, reads "Entf".
    EXPECT_EQ(dialog.keyButton(1, Action::Stop)->text(), QStringLiteral("Entf"));
    EXPECT_EQ(dialog.keyButton(2, Action::Up)->text(), QStringLiteral("W"));

    dialog.bufferedTurnsBox()->setChecked(true);
    dialog.blinkingMenuBox()->setChecked(false);
    GameSettings expected = start;
    expected.play.bufferedTurns = true;
    expected.blinkingMenu = false;
    EXPECT_EQ(dialog.settings(), expected);
}

// "Modern" sets its single settings at a click, "Klassisch" takes them back;
// a single setting changed by hand marks the kind it makes.
TEST(SettingsDialog, TheKindOfPlaySetsItsSingleSettings)
{
    // The inner braces matter: written as dialog(GameSettings()), this line would declare a
    // function instead of an object.
    SettingsDialog dialog{GameSettings{}};
    dialog.show();
    EXPECT_TRUE(dialog.classicButton()->isChecked());
    EXPECT_FALSE(dialog.modernButton()->isChecked());
    EXPECT_TRUE(dialog.ownChoiceLabel()->isHidden());

    QTest::mouseClick(dialog.modernButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.settings().play, playkind::modern());
    EXPECT_TRUE(dialog.bufferedTurnsBox()->isChecked());
    EXPECT_EQ(dialog.livesBox()->currentText(), QStringLiteral("nach Schwierigkeit: 5, 3 oder 2"));
    EXPECT_TRUE(dialog.modernButton()->isChecked());
    EXPECT_FALSE(dialog.classicButton()->isChecked());

    // The enum value serves as the index, so the box must list the difficulties in the order of
    // the enum.
    dialog.difficultyBox()->setCurrentIndex(int(Difficulty::Easy));
    EXPECT_TRUE(dialog.modernButton()->isChecked()) << "Modern at any difficulty";
    // Seven lives at the easy difficulty fit neither kind, so both radio buttons end up unchecked
    // and the label for an own choice appears. Clicks alone do not bring an exclusive group into
    // that state; the dialog has to clear the marks itself.
    dialog.livesBox()->setCurrentText(QStringLiteral("7"));
    EXPECT_EQ(dialog.settings().play.lives, 7);
    EXPECT_FALSE(dialog.modernButton()->isChecked());
    EXPECT_FALSE(dialog.classicButton()->isChecked());
    EXPECT_FALSE(dialog.ownChoiceLabel()->isHidden());

    // Takes back the lives and the difficulty changed above as well, since the whole play settings
    // must equal the default.
    QTest::mouseClick(dialog.classicButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.settings().play, PlaySettings());
    EXPECT_TRUE(dialog.classicButton()->isChecked());
    QTest::mouseClick(dialog.classicButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog.classicButton()->isChecked()) << "a second click keeps it";
}

// Without a mouse: Tab reaches a key's button, Space makes it wait, the
// next key is the new one.
TEST(SettingsDialog, AKeyIsSetWithTheKeyboardAlone)
{
    SettingsDialog dialog{GameSettings{}};
    dialog.show();
    QPushButton *up = dialog.keyButton(1, Action::Up);
    up->setFocus();
    QTest::keyClick(up, Qt::Key_Space);
    // The Space that starts the wait must not be taken as the new key itself: after its press and
    // release the button still asks for one.
    EXPECT_EQ(up->text(), QStringLiteral("Taste drücken …"));
    QTest::keyClick(up, Qt::Key_I);
    EXPECT_EQ(dialog.settings().keys.key(1, Action::Up), int(Qt::Key_I));
    EXPECT_EQ(up->text(), QStringLiteral("I"));
}

// Each player's pad is chosen from "Kein Gamepad" and pads 1 to 4, named
// when connected.
TEST(SettingsDialog, ChoosesEachPlayersGamepad)
{
    GameSettings start;
    start.padOfPlayer = {2, 0};
    SettingsDialog dialog(start);
    // A chosen pad that is not connected keeps its place in the box and is only marked as such.
    EXPECT_EQ(dialog.padBox(1)->currentText(), QStringLiteral("Gamepad 2 (nicht verbunden)"));
    EXPECT_EQ(dialog.padBox(2)->currentText(), QStringLiteral("Kein Gamepad"));
    EXPECT_EQ(dialog.padBox(1)->count(), 1 + kMaxPads);
    // Index 0 is no pad and index n is pad n, so index 4 stores a 4 for the second player.
    dialog.padBox(2)->setCurrentIndex(4);
    EXPECT_EQ(dialog.settings().padOfPlayer, (std::array<int, 2>{2, 4}));
}

// A language chosen by hand, even one written into the file, survives OK.
TEST(SettingsDialog, KeepsAndChoosesTheLanguage)
{
    GameSettings start;
    start.language = toolkit::LanguageChoice::English;
    SettingsDialog dialog(start);
    EXPECT_EQ(dialog.languageBox()->currentText(), QStringLiteral("English"));
    EXPECT_EQ(dialog.settings(), start);
    // The entries are found by position: 0 is automatic, 1 is German.
    dialog.languageBox()->setCurrentIndex(1);
    EXPECT_EQ(dialog.settings().language, toolkit::LanguageChoice::German);
    dialog.languageBox()->setCurrentIndex(0);
    EXPECT_EQ(dialog.settings().language, toolkit::LanguageChoice::Automatic);
}

// A key is set by clicking its button and pressing the key; a taken key is
// refused with a message and the old key stays.
TEST(SettingsDialog, SetsAKeyByPressingItAndRefusesATakenOne)
{
    // Stands before the dialog so that it outlives it and collects each message the dialog shows.
    ScriptedDialogs dialogs;
    SettingsDialog dialog(GameSettings{});
    dialog.show();

    QTest::mouseClick(dialog.keyButton(1, Action::Up), Qt::LeftButton);
    EXPECT_EQ(dialog.keyButton(1, Action::Up)->text(), QStringLiteral("Taste drücken …"));
    // W is the classic up key of player 2. The key goes to the dialog here, not to the button as
    // in the keyboard test, so both ways must reach the waiting button.
    QTest::keyClick(&dialog, Qt::Key_W);
    EXPECT_EQ(dialogs.messages.size(), 1);
    // value(0) gives an empty string when no message came, so the test fails here instead of
    // reading past the end of the list.
    EXPECT_TRUE(dialogs.messages.value(0).contains(QStringLiteral("Spieler 2"))) << dialogs.messages.value(0).toStdString();
    EXPECT_EQ(dialog.settings().keys, KeyMap::classic());

    QTest::mouseClick(dialog.keyButton(1, Action::Up), Qt::LeftButton);
    QTest::keyClick(&dialog, Qt::Key_I);
    EXPECT_EQ(dialog.settings().keys.key(1, Action::Up), int(Qt::Key_I));
    EXPECT_EQ(dialog.keyButton(1, Action::Up)->text(), QStringLiteral("I"));
    // Escape while waiting keeps the key and leaves the dialog open.
    QTest::mouseClick(dialog.keyButton(2, Action::Stop), Qt::LeftButton);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.settings().keys.key(2, Action::Stop), int(Qt::Key_Q));
    // Still only the message about W: giving up with Escape is not reported as an error.
    EXPECT_EQ(dialogs.messages.size(), 1);

    QTest::mouseClick(dialog.classicKeysButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.settings().keys, KeyMap::classic());
    EXPECT_EQ(dialog.keyButton(1, Action::Up)->text(), QStringLiteral("Pfeil hoch"));
}

// A run that ended, entered into a table in a temporary folder, with the
// state file (for the last name) there too.
class EnteringRuns : public ::testing::Test
{
protected:
    EnteringRuns()
    {
        // With a fresh state file no name is offered at first, and with a fixed date whole entries
        // can be compared.
        toolkit::StateFile::useStandardPath(dir.filePath(QStringLiteral("zustand.ini")));
        toolkit::setDateSource([] { return QDate(2026, 12, 24); });
    }
    ~EnteringRuns() override
    {
        // Path and date source are global and would carry over into later tests. They are reset
        // before the members are destroyed, and with them the temporary folder.
        toolkit::StateFile::useStandardPath(QString());
        toolkit::setDateSource({});
    }

    QString tablePath() const { return dir.filePath(QStringLiteral("bestenliste.json")); }
    // Reads the file anew at each call, so the tests see what is on disk and not what a keeper
    // holds in memory.
    HighScores saved() const { return HighScoreFile(tablePath()).load().scores; }

    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    QWidget window;
};

TEST_F(EnteringRuns, EachMouseOfATwoPlayerRunIsAnEntryOfItsOwn)
{
    // The spaces around the second name are cut off before it is saved as "Ben".
    dialogs.textAnswers = {QStringLiteral("Anna"), QStringLiteral("  Ben ")};
    HighScoreKeeper keeper(&window, tablePath());
    keeper.enterRun({true, 300, 450, 5});

    ASSERT_EQ(dialogs.questions.size(), 2);
    EXPECT_TRUE(dialogs.questions[0].contains(QStringLiteral("300 Punkte für die schwarze Maus")));
    EXPECT_TRUE(dialogs.questions[1].contains(QStringLiteral("450 Punkte für die graue Maus")));
    // The second question offers the name entered just before.
    EXPECT_EQ(dialogs.textProposals, (QStringList{QString(), QStringLiteral("Anna")}));
    // The black mouse is asked first, but the table is sorted by points, so 450 stands before 300.
    // Both entries take the 5 of the run.
    const std::vector<HighScores::Entry> expected = {{QStringLiteral("Ben"), 450, 5, QDate(2026, 12, 24)},
                                                     {QStringLiteral("Anna"), 300, 5, QDate(2026, 12, 24)}};
    EXPECT_EQ(saved().entries(HighScores::Mode::TwoPlayers), expected);
    EXPECT_TRUE(saved().entries(HighScores::Mode::OnePlayer).empty());
}

TEST_F(EnteringRuns, AScoreThatDoesNotEnterAsksNothingAndACancelledNameEntersNothing)
{
    // With each place taken at 100 points, another 100 does not enter, as a tie does not displace
    // an entry, while 120 does. No text answer is scripted, so the question for 120 counts as
    // cancelled and the table must stay as it was.
    HighScores full;
    for (int i = 0; i < HighScores::kPlaces; ++i)
        full.add(HighScores::Mode::OnePlayer, {QStringLiteral("x"), 100, 5, QDate(2026, 1, 1)});
    ASSERT_EQ(HighScoreFile(tablePath()).save(full), std::nullopt);

    HighScoreKeeper keeper(&window, tablePath());
    keeper.enterRun({false, 100, 0, 5});
    EXPECT_TRUE(dialogs.questions.isEmpty());
    keeper.enterRun({false, 120, 0, 5}); // enters, but the question is cancelled
    EXPECT_EQ(dialogs.questions.size(), 1);
    EXPECT_EQ(saved(), full);
}

// Two games on one table: each entry goes into the table as it is on disk
// when it is entered, so neither game writes over the other's.
TEST_F(EnteringRuns, TwoGamesOnOneTableKeepBothEntries)
{
    HighScoreKeeper first(&window, tablePath());
    HighScoreKeeper second(&window, tablePath());
    // Both keepers look at the empty table first. If the second entered its run into that old
    // state, Anna's entry would be lost.
    EXPECT_TRUE(first.scores().entries(HighScores::Mode::OnePlayer).empty());
    EXPECT_TRUE(second.scores().entries(HighScores::Mode::OnePlayer).empty()); // "Bestenliste" open

    dialogs.textAnswers = {QStringLiteral("Anna"), QStringLiteral("Ben"), QStringLiteral("Cleo")};
    first.enterRun({false, 300, 0, 5});
    second.enterRun({false, 200, 0, 3});
    first.enterRun({false, 250, 0, 4});

    const std::vector<HighScores::Entry> expected = {{QStringLiteral("Anna"), 300, 5, QDate(2026, 12, 24)},
                                                     {QStringLiteral("Cleo"), 250, 4, QDate(2026, 12, 24)},
                                                     {QStringLiteral("Ben"), 200, 3, QDate(2026, 12, 24)}};
    EXPECT_EQ(saved().entries(HighScores::Mode::OnePlayer), expected);
    // Cleo was entered by the first keeper after the second one's last run, so the second must
    // read the file again to list her.
    EXPECT_EQ(second.scores().entries(HighScores::Mode::OnePlayer), expected);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(EnteringRuns, ADamagedTableIsToldAndTheRunStillEntered)
{
    {
        // The inner block closes the file, so the broken text is on disk before the keeper reads
        // it.
        QFile file(tablePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{kaputt");
    }
    dialogs.textAnswers = {QStringLiteral("Cleo")};
    HighScoreKeeper keeper(&window, tablePath());
    keeper.enterRun({false, 40, 0, 2});

    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("beiseitegelegt"))) << dialogs.messages[0].toStdString();
    // The new table holds Cleo's entry alone, and the damaged one remains beside it under its own
    // name.
    ASSERT_EQ(saved().entries(HighScores::Mode::OnePlayer).size(), 1u);
    EXPECT_TRUE(QFile::exists(tablePath() + QStringLiteral(".beschaedigt")));
}

} // namespace
