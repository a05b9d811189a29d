// A machine where no sound can be played: the game says so once, at the bottom
// of its window, and the settings dialog says so below "Ton".
#include "gametest.h"

#include "nosoundnote.h"
#include "settingsdialog.h"
#include "settingsfile.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>

namespace {

class NoSoundTest : public GameTest
{
protected:
    // The window made anew on a machine with or without sound.
    void makeFormWithSound(bool available, bool soundSetting = true)
    {
        sound.available = available;
        GameSettings s;
        s.sound = soundSetting;
        SettingsFile().save(SettingsFile().load().settings, s);
        makeForm({});
    }

    QLabel *note() const { return form->stage()->findChild<QLabel *>(QStringLiteral("noSoundNote")); }
    bool noteShown() const { return note() && !note()->isHidden(); }

    void toggleSoundTwice()
    {
        form->toggleSound();
        form->toggleSound();
    }
};

TEST_F(NoSoundTest, SaysOnceAtTheBottomOfTheWindowThatNoSoundCanBePlayed)
{
    makeFormWithSound(false);
    ASSERT_TRUE(noteShown());
    EXPECT_EQ(note()->text(), QStringLiteral("Es kann kein Ton abgespielt werden: kein Tonausgabegerät gefunden."));
    // At the bottom of the stage, wholly inside it.
    EXPECT_GT(note()->y(), form->stage()->height() / 2);
    EXPECT_TRUE(form->stage()->rect().contains(note()->geometry()));

    note()->hide();
    toggleSoundTwice();
    EXPECT_FALSE(noteShown()) << "said a second time";
}

TEST_F(NoSoundTest, SaysNothingWithSoundOrWithTonOff)
{
    makeFormWithSound(true);
    EXPECT_FALSE(noteShown());

    // Ton off: nothing to say until the player turns it on.
    makeFormWithSound(false, false);
    EXPECT_FALSE(noteShown());
    form->toggleSound();
    EXPECT_TRUE(noteShown());
}

TEST_F(NoSoundTest, TheSettingsDialogSaysItBelowTon)
{
    sound.available = false;
    SettingsDialog silent(GameSettings{});
    ASSERT_NE(silent.noSoundLabel(), nullptr);
    EXPECT_EQ(silent.noSoundLabel()->text(), NoSoundNote::text());
    // Right below it.
    const QLayout *box = silent.soundBox()->parentWidget()->layout();
    EXPECT_EQ(box->indexOf(silent.noSoundLabel()), box->indexOf(silent.soundBox()) + 1);

    sound.available = true;
    SettingsDialog heard(GameSettings{});
    EXPECT_EQ(heard.noSoundLabel(), nullptr);
}

} // namespace
