#pragma once

#include "difficulty.h"
#include "keymap.h"
#include "language.h"

#include <array>

#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace toolkit {
class IniText;
}

// The options that change how a level plays. A recorded run keeps them, since
// the same keys give the same run only under the same options. All off is
// the classic game.
struct PlaySettings {
    // A turn pressed where that way is walled is remembered and taken at the
    // first place where it is open.
    bool bufferedTurns = false;
    // Cats, the snake and the ghost find the shortest way round walls and
    // closed doors to their player.
    bool smartChasers = false;
    // How many lives a run starts with, 1 to 9, or kLivesByDifficulty; 0 is
    // the classic game, where a catch costs only points.
    int lives = 0;
    using Difficulty = ::Difficulty;
    Difficulty difficulty = Difficulty::Normal;

    bool operator==(const PlaySettings &) const = default;
};

// "Leben=nach Schwierigkeit": a run starts with as many lives as its
// difficulty gives (lives::atStart).
inline constexpr int kLivesByDifficulty = -1;
inline constexpr int kMaxLives = 9;

// Every play setting as the classic game has it.
bool isClassic(const PlaySettings &play);
// The lives a run starts with under `play`: 0 for none; by difficulty 5, 3
// or 2.
int livesAtStart(const PlaySettings &play);

// Everything the player sets in "Einstellungen".
struct GameSettings {
    PlaySettings play;
    // The menu buttons blink and ignore clicks while they are dark.
    bool blinkingMenu = true;
    bool sound = true;
    KeyMap keys = KeyMap::classic();
    // The gamepad that steers each player's mouse, by the number pads get as
    // they are connected (1 to kMaxPads); 0 for none.
    std::array<int, 2> padOfPlayer{1, 2};
    // The window fills the screen (F11 or Alt+Return switch it at any time).
    bool fullScreen = false;
    // A framed window that can be moved, resized and minimised, instead of the
    // borderless one on top of a backdrop over the whole screen.
    bool normalWindow = false;
    // The language both programs speak from their next start on.
    toolkit::LanguageChoice language = toolkit::LanguageChoice::Automatic;

    bool operator==(const GameSettings &) const = default;
};

// The settings as read, and a German sentence for each value that could not
// be used and was replaced by its default.
struct LoadedSettings {
    GameSettings settings;
    QStringList problems;
    // A German message when the file could not be read at all and was set
    // aside (or could not be); empty otherwise.
    QString damage;
};

// The names under which the settings are kept, in the group "Spiel", so that
// a player or a script can set them by hand.
namespace settingsKeys {
inline const QString kGroup = QStringLiteral("Spiel");
inline const QString kBufferedTurns = QStringLiteral("RichtungVormerken");
inline const QString kSmartChasers = QStringLiteral("KlugeVerfolger");
// "0" to "9", or "nach Schwierigkeit".
inline const QString kLives = QStringLiteral("Leben");
inline const QString kLivesByDifficulty = QStringLiteral("nach Schwierigkeit");
// "leicht", "normal" or "schwer".
inline const QString kDifficulty = QStringLiteral("Schwierigkeit");
inline const QString kBlinkingMenu = QStringLiteral("MenueBlinkt");
inline const QString kSound = QStringLiteral("Ton");
inline const QString kFullScreen = QStringLiteral("Vollbild");
inline const QString kNormalWindow = QStringLiteral("NormalesFenster");
// "automatisch", "Deutsch" or "English".
inline const QString kLanguage = QStringLiteral("Sprache");
// "Gamepad/Spieler1", "Gamepad/Spieler2": a pad's number or "keins".
QString pad(int player);
inline const QString kNoPad = QStringLiteral("keins");
// "Tasten/Spieler1/Hoch" and so on; the value is the key's name as Qt writes
// it portably ("Up", "Del", "W").
QString key(int player, KeyMap::Action action);
// Kept by the game in its state file, not in the settings: the last name
// entered for the high-score table, and whether the help has come up by
// itself once ("Spiel/LetzterName", "Spiel/HilfeGezeigt").
inline const QString kLastName = QStringLiteral("LetzterName");
inline const QString kHelpShown = QStringLiteral("HilfeGezeigt");
} // namespace settingsKeys

// The longest value a setting may have: every one is a switch or a key's
// name. A longer one is refused like any value the game cannot use.
inline constexpr int kMaxSettingLength = 64;

// The pads the game tells apart; more are not read.
inline constexpr int kMaxPads = 4;

// The settings in a settings file's text; what cannot be used is named in
// `problems` and replaced by its default.
LoadedSettings settingsFromText(const toolkit::IniText &text);
// Writes into the text the settings that differ between `before` and
// `after`, and nothing else: a key map that changed is written whole.
void writeChangedSettings(toolkit::IniText &text, const GameSettings &before, const GameSettings &after);

// The play settings as a recorded run keeps them: each switch under its name
// in the settings file, with "true" or "false"; the lives a run started with
// and the difficulty only when they are not the classic game's, so that a
// classic run's recording is what it always was.
std::vector<std::pair<QString, QString>> recordedPlaySettings(const PlaySettings &play);
// The play settings a run was recorded under; one recorded without them was
// played as the classic game. A name the game does not know, or a value it
// cannot use, gives nothing and a German sentence in `error`: the run
// would not replay as it was played.
std::optional<PlaySettings> playSettingsOfRecording(const std::vector<std::pair<QString, QString>> &recorded,
                                                    QString *error = nullptr);

// A difficulty's name in the settings ("leicht", "normal", "schwer"), and back.
QString difficultyName(Difficulty difficulty);
std::optional<Difficulty> difficultyFromName(const QString &name);

// The settings file the game reads and writes: toolkit::settingsFilePath().
QString settingsFilePath();
// Keeps the settings in `path` instead of the user's own (tests do, so that
// they never touch a player's configuration); empty brings back the user's.
void useSettingsFile(const QString &path);

// The name that the high-score question offers, and keeping the one entered;
// both in the state file. Keeping gives nothing or a German message.
QString lastName();
std::optional<QString> saveLastName(const QString &name);
// Whether the help has come up by itself before, and noting that it has.
// Noting it gives a German message only when it set a damaged state file
// aside, with the levels reached in it; that the note could not be written
// only means the help comes again next time.
bool helpShown();
std::optional<QString> saveHelpShown();
