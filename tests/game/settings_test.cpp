#include "fifo.h"
#include "gamesettings.h"
#include "resourcelimit.h"
#include "settingsfile.h"
#include "statefile.h"

#include <QDir>
#include <QFile>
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

    QByteArray readText() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    LoadedSettings load() { return ::SettingsFile(path()).load(); }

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
    ASSERT_EQ(::SettingsFile(path()).save(GameSettings(), changed), std::nullopt);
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
    EXPECT_FALSE(loaded.settings.fullScreen);
    EXPECT_FALSE(loaded.settings.normalWindow);
    EXPECT_EQ(loaded.settings.keys, KeyMap::classic());
    EXPECT_TRUE(loaded.problems.isEmpty());
}

// The names a player or a script writes by hand.
TEST_F(SettingsFile, AHandWrittenFileIsReadByItsDocumentedNames)
{
    writeText("[Spiel]\nRichtungVormerken=true\nKlugeVerfolger=1\nMenueBlinkt=false\nTon=0\n"
              "Vollbild=true\nNormalesFenster=1\n"
              "Tasten\\Spieler1\\Hoch=I\nTasten\\Spieler2\\Halt=Space\n");
    const LoadedSettings loaded = load();
    EXPECT_TRUE(loaded.settings.play.bufferedTurns);
    EXPECT_TRUE(loaded.settings.play.smartChasers);
    EXPECT_FALSE(loaded.settings.blinkingMenu);
    EXPECT_FALSE(loaded.settings.sound);
    EXPECT_TRUE(loaded.settings.fullScreen);
    EXPECT_TRUE(loaded.settings.normalWindow);
    EXPECT_EQ(loaded.settings.keys.key(1, KeyMap::Action::Up), int(Qt::Key_I));
    EXPECT_EQ(loaded.settings.keys.key(2, KeyMap::Action::Stop), int(Qt::Key_Space));
    EXPECT_EQ(loaded.settings.keys.key(1, KeyMap::Action::Down), int(Qt::Key_Down));
}

// Lives as a number or by the difficulty, and the difficulty by its name;
// what is written by hand is read, and a change is written back so.
TEST_F(SettingsFile, LivesAndDifficultyAreReadAndWrittenByTheirNames)
{
    writeText("[Spiel]\nLeben=nach Schwierigkeit\nSchwierigkeit=Schwer\n");
    LoadedSettings loaded = load();
    EXPECT_EQ(loaded.settings.play.lives, kLivesByDifficulty);
    EXPECT_EQ(loaded.settings.play.difficulty, Difficulty::Hard);
    EXPECT_TRUE(loaded.problems.isEmpty()) << loaded.problems.join(QLatin1Char('\n')).toStdString();

    GameSettings after = loaded.settings;
    after.play.lives = 9;
    after.play.difficulty = Difficulty::Easy;
    ASSERT_EQ(::SettingsFile(path()).save(loaded.settings, after), std::nullopt);
    EXPECT_TRUE(readText().contains("Leben=9")) << readText().toStdString();
    EXPECT_TRUE(readText().contains("Schwierigkeit=leicht")) << readText().toStdString();
    EXPECT_EQ(load().settings, after);
    EXPECT_FALSE(isClassic(after.play));
    EXPECT_TRUE(isClassic(GameSettings().play));
}

// Each mouse's pad by its number, or none; the first two pads by default.
TEST_F(SettingsFile, ThePadsOfThePlayersAreReadAndWrittenByNumber)
{
    EXPECT_EQ(load().settings.padOfPlayer, (std::array<int, 2>{1, 2}));
    writeText("[Spiel]\nGamepad\\Spieler1=keins\nGamepad\\Spieler2= 3\n");
    EXPECT_EQ(load().settings.padOfPlayer, (std::array<int, 2>{0, 3}));

    GameSettings before = load().settings;
    GameSettings after = before;
    after.padOfPlayer = {4, 0};
    ASSERT_EQ(::SettingsFile(path()).save(before, after), std::nullopt);
    EXPECT_EQ(load().settings.padOfPlayer, (std::array<int, 2>{4, 0}));
    EXPECT_TRUE(readText().contains("Gamepad\\Spieler2=keins")) << readText().toStdString();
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
    {"PadBeyondTheLast", "[Spiel]\nKlugeVerfolger=true\nGamepad\\Spieler1=5\n", "Gamepad/Spieler1"},
    {"PadZero", "[Spiel]\nKlugeVerfolger=true\nGamepad\\Spieler1=0\n", "Gamepad/Spieler1"},
    {"PadNamedNotNumbered", "[Spiel]\nKlugeVerfolger=true\nGamepad\\Spieler2=links\n", "Gamepad/Spieler2"},
    {"LivesBeyondNine", "[Spiel]\nKlugeVerfolger=true\nLeben=10\n", "Leben"},
    {"LivesNegative", "[Spiel]\nKlugeVerfolger=true\nLeben=-1\n", "Leben"},
    {"DifficultyUnknown", "[Spiel]\nKlugeVerfolger=true\nSchwierigkeit=mittel\n", "Schwierigkeit"},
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
    EXPECT_EQ(loaded.settings.padOfPlayer, (std::array<int, 2>{1, 2}));
    ASSERT_EQ(loaded.problems.size(), 1);
    EXPECT_TRUE(loaded.problems.front().contains(QString::fromUtf8(GetParam().problemMentions)))
        << loaded.problems.front().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Settings, DamagedSettings, ::testing::ValuesIn(kDamagedCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SettingsFile, AFileThatCannotBeWrittenIsNamedInTheMessage)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Zoppel.conf")));
    GameSettings quiet;
    quiet.sound = false;
    const std::optional<QString> error = ::SettingsFile(path()).save(GameSettings{}, quiet);
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->contains(QStringLiteral("Zoppel.conf"))) << error->toStdString();
}

TEST_F(SettingsFile, TheLastNameEnteredIsOfferedNextTime)
{
    toolkit::StateFile::useStandardPath(dir.filePath(QStringLiteral("zustand.ini")));
    EXPECT_EQ(lastName(), QString());
    EXPECT_EQ(saveLastName(QStringLiteral("Jörg")), std::nullopt);
    EXPECT_EQ(lastName(), QStringLiteral("Jörg"));
    EXPECT_TRUE(load().problems.isEmpty());
    toolkit::StateFile::useStandardPath(QString());
}

// Keys swapped between the players, as the dialog allows it step by step,
// are read back as one set: no classic key left in the way refuses them.
TEST_F(SettingsFile, KeysSwappedBetweenThePlayersComeBack)
{
    GameSettings swapped;
    ASSERT_EQ(swapped.keys.assign(2, KeyMap::Action::Up, Qt::Key_I), std::nullopt);
    ASSERT_EQ(swapped.keys.assign(1, KeyMap::Action::Up, Qt::Key_W), std::nullopt);
    ASSERT_EQ(swapped.keys.assign(2, KeyMap::Action::Up, Qt::Key_Up), std::nullopt);
    ASSERT_EQ(::SettingsFile(path()).save(GameSettings(), swapped), std::nullopt);
    const LoadedSettings loaded = load();
    EXPECT_TRUE(loaded.problems.isEmpty()) << loaded.problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(loaded.settings.keys, swapped.keys);

    // Written by hand with only the two swapped keys: the others stay classic.
    writeText("[Spiel]\nTasten\\Spieler1\\Hoch=W\nTasten\\Spieler2\\Hoch=Up\n");
    EXPECT_EQ(load().settings.keys, swapped.keys);
}

// The game writes only what the player changed, into the file as it stands:
// comments, other values, their order and bytes that are not UTF-8 stay.
TEST_F(SettingsFile, AChangeKeepsEverythingElseOfTheFile)
{
    const QByteArray before = "; Meine Einstellungen\n[Spiel]\n# nachts ohne Ton\nTon=true\n"
                              "Notiz=Gr\xfc\xdf""e\nRichtungVormerken=1\n";
    writeText(before);
    GameSettings was = load().settings;
    GameSettings now = was;
    EXPECT_EQ(::SettingsFile(path()).save(was, now), std::nullopt);
    EXPECT_EQ(readText(), before);

    now.sound = false;
    now.blinkingMenu = false;
    EXPECT_EQ(::SettingsFile(path()).save(was, now), std::nullopt);
    EXPECT_EQ(readText(), QByteArray("; Meine Einstellungen\n[Spiel]\n# nachts ohne Ton\nTon=false\n"
                                     "Notiz=Gr\xfc\xdf""e\nRichtungVormerken=1\nMenueBlinkt=false\n"));
    EXPECT_EQ(load().settings, now);
}

TEST_F(SettingsFile, AFullDiskLeavesTheOldFileByteForByteAndSaysSo)
{
    const QByteArray before = "; " + QByteArray(200, '-') + "\n[Spiel]\nTon=true\n";
    writeText(before);
    GameSettings quiet;
    quiet.sound = false;
    std::optional<QString> error;
    {
        FullDisk full;
        error = ::SettingsFile(path()).save(GameSettings(), quiet);
    }
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->contains(QStringLiteral("Zoppel.conf"))) << error->toStdString();
    EXPECT_TRUE(error->contains(QStringLiteral("unverändert"))) << error->toStdString();
    EXPECT_EQ(readText(), before);
}

// A file that cannot be read cleanly is set aside whole under a name of its
// own, the player is told, and a later change writes a new file beside it.
TEST_F(SettingsFile, AnUnreadableFileIsSetAsideNeverWrittenOver)
{
    const QByteArray damaged[] = {
        QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
        "[Spiel]\nTon=false\nHier stimmt was nicht\n",
        "[Spiel\nTon=false\n",
        QByteArray(::SettingsFile::kMaxFileSize + 1, '#'),
    };
    for (const QByteArray &bytes : damaged) {
        QDir(dir.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(dir.path()));
        writeText(bytes);
        const LoadedSettings loaded = load();
        EXPECT_EQ(loaded.settings, GameSettings()) << bytes.left(40).toStdString();
        EXPECT_TRUE(loaded.damage.contains(QStringLiteral("Zoppel.conf.beschaedigt"))) << loaded.damage.toStdString();
        EXPECT_FALSE(QFile::exists(path()));

        GameSettings quiet;
        quiet.sound = false;
        EXPECT_EQ(::SettingsFile(path()).save(GameSettings(), quiet), std::nullopt);
        QFile aside(path() + QStringLiteral(".beschaedigt"));
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), bytes);
        EXPECT_EQ(load().settings, quiet);
    }
}

TEST_F(SettingsFile, APipeIsRefusedWithoutWaiting)
{
    const Fifo fifo(path());
    ASSERT_TRUE(fifo.made());
    LoadedSettings loaded;
    ASSERT_TRUE(fifo.returns([&] { loaded = load(); }));
    EXPECT_EQ(loaded.settings, GameSettings());
    EXPECT_TRUE(loaded.damage.contains(QStringLiteral("keine gewöhnliche Datei"))) << loaded.damage.toStdString();
}

// A value far longer than any setting is refused by name, quickly, and the
// message quotes no value longer than 40 characters.
TEST_F(SettingsFile, OverlongValuesAreRefusedAndMessagesQuoteThemCut)
{
    const QByteArray huge(1024 * 1024, 'x');
    writeText("[Spiel]\nKlugeVerfolger=true\nTon=" + huge + "\nTasten\\Spieler1\\Hoch=" + huge + "\n");
    LoadedSettings loaded = load();
    EXPECT_TRUE(loaded.settings.play.smartChasers);
    EXPECT_TRUE(loaded.settings.sound);
    EXPECT_EQ(loaded.settings.keys, KeyMap::classic());
    ASSERT_EQ(loaded.problems.size(), 2);
    for (const QString &problem : loaded.problems) {
        EXPECT_TRUE(problem.contains(QStringLiteral("zu lang"))) << problem.toStdString();
        EXPECT_LT(problem.size(), 200);
    }

    const QString unusable = QStringLiteral("Ctrl+") + QString(50, QLatin1Char('Y'));
    writeText("[Spiel]\nTasten\\Spieler1\\Links=" + unusable.toUtf8() + "\n");
    loaded = load();
    ASSERT_EQ(loaded.problems.size(), 1);
    EXPECT_TRUE(loaded.problems.front().contains(unusable.left(40) + QStringLiteral("…")))
        << loaded.problems.front().toStdString();
    EXPECT_FALSE(loaded.problems.front().contains(unusable));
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

// Keys reach the game's steering as their players' actions, and its
// recordings as the classic keys of those actions: a player's own key
// stands for the classic one, and a classic key given away, or the game's
// own, steers nothing.
TEST(KeyMap, AKeyReachesTheGameAsTheClassicKeyOfItsAction)
{
    KeyMap keys = KeyMap::classic();
    ASSERT_EQ(keys.assign(1, KeyMap::Action::Up, Qt::Key_I), std::nullopt);
    ASSERT_EQ(keys.assign(2, KeyMap::Action::Up, Qt::Key_Up), std::nullopt);
    auto classicKey = [&keys](int key) -> std::optional<int> {
        const std::optional<KeyMap::Binding> input = keys.find(key);
        return input ? std::optional<int>(KeyMap::classic().key(input->player, input->action)) : std::nullopt;
    };
    EXPECT_EQ(classicKey(Qt::Key_I), int(Qt::Key_Up));
    EXPECT_EQ(classicKey(Qt::Key_Up), int(Qt::Key_W));
    EXPECT_EQ(classicKey(Qt::Key_W), std::nullopt);
    EXPECT_EQ(classicKey(Qt::Key_Delete), int(Qt::Key_Delete));
    EXPECT_EQ(classicKey(Qt::Key_P), std::nullopt);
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

// A classic run records the two switches alone, as it always has; a run with
// lives keeps the number it started with, and its difficulty.
TEST(RecordedPlaySettings, LivesAndDifficultyAreKeptOnlyWhenTheyAreNotClassic)
{
    EXPECT_EQ(recordedPlaySettings(PlaySettings()).size(), 2u);
    PlaySettings play;
    play.lives = kLivesByDifficulty;
    play.difficulty = Difficulty::Easy;
    const std::vector<std::pair<QString, QString>> recorded = recordedPlaySettings(play);
    ASSERT_EQ(recorded.size(), 4u);
    EXPECT_EQ(recorded[2], std::make_pair(QStringLiteral("Leben"), QStringLiteral("5")));
    EXPECT_EQ(recorded[3], std::make_pair(QStringLiteral("Schwierigkeit"), QStringLiteral("leicht")));
    PlaySettings five = play;
    five.lives = 5;
    EXPECT_EQ(playSettingsOfRecording(recorded), five);
    QString error;
    EXPECT_EQ(playSettingsOfRecording({{QStringLiteral("Leben"), QStringLiteral("zehn")}}, &error), std::nullopt);
    EXPECT_TRUE(error.contains(QStringLiteral("Leben=zehn"))) << error.toStdString();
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
