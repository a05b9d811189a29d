#include "gamesettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Settings in a file of a temporary folder, never the user's own.
class SettingsFile : public ::testing::Test
{
protected:
    QString path() const { return dir.filePath(QStringLiteral("Zoppel.conf")); }

    void writeText(const QByteArray &text)
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    LoadedSettings load()
    {
        QSettings store(path(), QSettings::IniFormat);
        return loadSettings(store);
    }

    QTemporaryDir dir;
};

TEST_F(SettingsFile, EverySettingComesBackAsItWasSaved)
{
    GameSettings changed;
    changed.play = {true, true};
    changed.blinkingMenu = false;
    changed.sound = false;
    ASSERT_EQ(changed.keys.assign(1, KeyMap::Action::Up, Qt::Key_I), std::nullopt);
    ASSERT_EQ(changed.keys.assign(2, KeyMap::Action::Stop, Qt::Key_Space), std::nullopt);
    {
        QSettings store(path(), QSettings::IniFormat);
        ASSERT_EQ(saveSettings(store, changed), std::nullopt);
    }
    const LoadedSettings loaded = load();
    EXPECT_EQ(loaded.settings, changed);
    EXPECT_TRUE(loaded.problems.isEmpty()) << loaded.problems.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SettingsFile, NoFileIsTheClassicGame)
{
    const LoadedSettings loaded = load();
    EXPECT_EQ(loaded.settings, GameSettings{});
    EXPECT_FALSE(loaded.settings.play.bufferedTurns);
    EXPECT_FALSE(loaded.settings.play.smartChasers);
    EXPECT_TRUE(loaded.settings.blinkingMenu);
    EXPECT_TRUE(loaded.settings.sound);
    EXPECT_EQ(loaded.settings.keys, KeyMap::classic());
    EXPECT_TRUE(loaded.problems.isEmpty());
}

// The names a player or a script writes by hand.
TEST_F(SettingsFile, AHandWrittenFileIsReadByItsDocumentedNames)
{
    writeText("[Spiel]\nRichtungVormerken=true\nKlugeVerfolger=1\nMenueBlinkt=false\nTon=0\n"
              "Tasten\\Spieler1\\Hoch=I\nTasten\\Spieler2\\Halt=Space\n");
    const LoadedSettings loaded = load();
    EXPECT_TRUE(loaded.settings.play.bufferedTurns);
    EXPECT_TRUE(loaded.settings.play.smartChasers);
    EXPECT_FALSE(loaded.settings.blinkingMenu);
    EXPECT_FALSE(loaded.settings.sound);
    EXPECT_EQ(loaded.settings.keys.key(1, KeyMap::Action::Up), int(Qt::Key_I));
    EXPECT_EQ(loaded.settings.keys.key(2, KeyMap::Action::Stop), int(Qt::Key_Space));
    EXPECT_EQ(loaded.settings.keys.key(1, KeyMap::Action::Down), int(Qt::Key_Down));
}

struct DamagedCase {
    const char *name;
    const char *text;
    const char *problemMentions;
};

const DamagedCase kDamagedCases[] = {
    {"SwitchNeitherTrueNorFalse", "[Spiel]\nRichtungVormerken=vielleicht\nKlugeVerfolger=true\n", "RichtungVormerken"},
    {"KeyOfTheOtherPlayer", "[Spiel]\nKlugeVerfolger=true\nTasten\\Spieler1\\Hoch=W\n", "Spieler 2"},
    {"KeyOfTheGame", "[Spiel]\nKlugeVerfolger=true\nTasten\\Spieler2\\Halt=P\n", "Pause"},
    {"KeyWithAModifier", "[Spiel]\nKlugeVerfolger=true\nTasten\\Spieler1\\Links=Ctrl+X\n", "Spieler1/Links"},
    {"NoKeyAtAll", "[Spiel]\nKlugeVerfolger=true\nTasten\\Spieler1\\Rechts=\n", "Spieler1/Rechts"},
};

class DamagedSettings : public SettingsFile, public ::testing::WithParamInterface<DamagedCase>
{
};

// A value that cannot be used falls back to its default, the player is told
// which, and the other settings still count. A broken key map falls back
// whole, so that no player is left without a key.
TEST_P(DamagedSettings, FallBackToTheDefaultAndSaySo)
{
    writeText(GetParam().text);
    const LoadedSettings loaded = load();
    EXPECT_TRUE(loaded.settings.play.smartChasers);
    EXPECT_FALSE(loaded.settings.play.bufferedTurns);
    EXPECT_EQ(loaded.settings.keys, KeyMap::classic());
    ASSERT_EQ(loaded.problems.size(), 1);
    EXPECT_TRUE(loaded.problems.front().contains(QString::fromUtf8(GetParam().problemMentions)))
        << loaded.problems.front().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Settings, DamagedSettings, ::testing::ValuesIn(kDamagedCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SettingsFile, AFileThatCannotBeWrittenIsNamedInTheMessage)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Zoppel.conf")));
    QSettings store(path(), QSettings::IniFormat);
    const std::optional<QString> error = saveSettings(store, GameSettings{});
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->contains(QStringLiteral("Zoppel.conf"))) << error->toStdString();
}

TEST_F(SettingsFile, TheLastNameEnteredIsOfferedNextTime)
{
    {
        QSettings store(path(), QSettings::IniFormat);
        EXPECT_EQ(lastName(store), QString());
        saveLastName(store, QStringLiteral("Jörg"));
    }
    QSettings store(path(), QSettings::IniFormat);
    EXPECT_EQ(lastName(store), QStringLiteral("Jörg"));
    EXPECT_TRUE(loadSettings(store).problems.isEmpty());
}

// A key is refused when it is taken by the other player, by another action
// of the same player, or by the game's own P, M and F1; nothing changes then.
TEST(KeyMap, RefusesATakenKeyAndKeepsTheMapAsItWas)
{
    struct Refused {
        int player;
        KeyMap::Action action;
        int key;
        const char *mentions;
    };
    const Refused cases[] = {
        {1, KeyMap::Action::Up, Qt::Key_W, "Spieler 2, hoch"},
        {2, KeyMap::Action::Stop, Qt::Key_Delete, "Spieler 1, anhalten"},
        {1, KeyMap::Action::Up, Qt::Key_Down, "Spieler 1, runter"},
        {1, KeyMap::Action::Left, Qt::Key_P, "P Pause"},
        {2, KeyMap::Action::Right, Qt::Key_M, "M Ton"},
        {2, KeyMap::Action::Down, Qt::Key_F1, "F1 Hilfe"},
        {3, KeyMap::Action::Down, Qt::Key_K, "Spieler 1 und Spieler 2"},
    };
    for (const Refused &c : cases) {
        KeyMap keys = KeyMap::classic();
        const std::optional<QString> why = keys.assign(c.player, c.action, c.key);
        ASSERT_TRUE(why) << c.mentions;
        EXPECT_TRUE(why->contains(QString::fromUtf8(c.mentions))) << why->toStdString();
        EXPECT_EQ(keys, KeyMap::classic()) << c.mentions;
    }
}

TEST(KeyMap, AFreedKeyCanBeGivenToTheOtherPlayer)
{
    KeyMap keys = KeyMap::classic();
    EXPECT_EQ(keys.assign(1, KeyMap::Action::Up, Qt::Key_Up), std::nullopt);
    ASSERT_EQ(keys.assign(2, KeyMap::Action::Up, Qt::Key_I), std::nullopt);
    ASSERT_EQ(keys.assign(1, KeyMap::Action::Stop, Qt::Key_W), std::nullopt);
    EXPECT_EQ(keys.find(Qt::Key_W), (KeyMap::Binding{1, KeyMap::Action::Stop}));
    EXPECT_EQ(keys.find(Qt::Key_I), (KeyMap::Binding{2, KeyMap::Action::Up}));
    EXPECT_EQ(keys.find(Qt::Key_Delete), std::nullopt);
    EXPECT_EQ(keys.find(Qt::Key_P), std::nullopt);
}

// Keys reach the game's steering and its recordings as the classic keys of
// their actions: a player's own key stands for the classic one, and a
// classic key given away, or the game's own, steers nothing.
TEST(KeyMap, AKeyReachesTheGameAsTheClassicKeyOfItsAction)
{
    KeyMap keys = KeyMap::classic();
    ASSERT_EQ(keys.assign(1, KeyMap::Action::Up, Qt::Key_I), std::nullopt);
    ASSERT_EQ(keys.assign(2, KeyMap::Action::Up, Qt::Key_Up), std::nullopt);
    EXPECT_EQ(keys.classicKey(Qt::Key_I), int(Qt::Key_Up));
    EXPECT_EQ(keys.classicKey(Qt::Key_Up), int(Qt::Key_W));
    EXPECT_EQ(keys.classicKey(Qt::Key_W), std::nullopt);
    EXPECT_EQ(keys.classicKey(Qt::Key_Delete), int(Qt::Key_Delete));
    EXPECT_EQ(keys.classicKey(Qt::Key_P), std::nullopt);
}

TEST(RecordedPlaySettings, EveryCombinationComesBackAsItWasRecorded)
{
    for (bool buffered : {false, true}) {
        for (bool smart : {false, true}) {
            const PlaySettings play{buffered, smart};
            EXPECT_EQ(playSettingsOfRecording(recordedPlaySettings(play)), play) << buffered << smart;
        }
    }
}

TEST(RecordedPlaySettings, ARecordingWithoutThemIsTheClassicGame)
{
    EXPECT_EQ(playSettingsOfRecording({}), PlaySettings());
    EXPECT_EQ(playSettingsOfRecording({{QStringLiteral("RichtungVormerken"), QStringLiteral("true")}}),
              (PlaySettings{true, false}));
}

// A setting the game cannot read would replay the run otherwise than it was
// played: the recording is refused, and the message names it.
TEST(RecordedPlaySettings, AnUnknownNameOrValueIsRefusedByName)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("Zeitlupe"), QStringLiteral("true")},
        {QStringLiteral("KlugeVerfolger"), QStringLiteral("vielleicht")},
        {QStringLiteral("klugeverfolger"), QStringLiteral("true")},
    };
    for (const auto &setting : cases) {
        QString error;
        EXPECT_EQ(playSettingsOfRecording({setting}, &error), std::nullopt) << setting.first.toStdString();
        EXPECT_TRUE(error.contains(setting.first)) << error.toStdString();
    }
}

} // namespace
