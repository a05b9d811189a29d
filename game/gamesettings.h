#pragma once

#include "keymap.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QSettings;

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

    bool operator==(const PlaySettings &) const = default;
};

// Everything the player sets in "Einstellungen".
struct GameSettings {
    PlaySettings play;
    // The menu buttons blink and ignore clicks while they are dark.
    bool blinkingMenu = true;
    bool sound = true;
    KeyMap keys = KeyMap::classic();

    bool operator==(const GameSettings &) const = default;
};

// The settings as read, and a German sentence for each value that could not
// be used and was replaced by its default.
struct LoadedSettings {
    GameSettings settings;
    QStringList problems;
};

// The names under which the settings are kept, in the group "Spiel", so that
// a player or a script can set them by hand.
namespace settingsKeys {
inline const QString kGroup = QStringLiteral("Spiel");
inline const QString kBufferedTurns = QStringLiteral("RichtungVormerken");
inline const QString kSmartChasers = QStringLiteral("KlugeVerfolger");
inline const QString kBlinkingMenu = QStringLiteral("MenueBlinkt");
inline const QString kSound = QStringLiteral("Ton");
// "Tasten/Spieler1/Hoch" and so on; the value is the key's name as Qt writes
// it portably ("Up", "Del", "W").
QString key(int player, KeyMap::Action action);
// The last name entered for the high-score table.
inline const QString kLastName = QStringLiteral("LetzterName");
// Whether the help has come up by itself once.
inline const QString kHelpShown = QStringLiteral("HilfeGezeigt");
} // namespace settingsKeys

LoadedSettings loadSettings(QSettings &store);

// The play settings as a recorded run keeps them: each under its name in the
// settings file, with "true" or "false".
std::vector<std::pair<QString, QString>> recordedPlaySettings(const PlaySettings &play);
// The play settings a run was recorded under; one recorded without them was
// played as the classic game. A name the game does not know, or a value other
// than true or false, gives nothing and a German sentence in `error`: the run
// would not replay as it was played.
std::optional<PlaySettings> playSettingsOfRecording(const std::vector<std::pair<QString, QString>> &recorded,
                                                    QString *error = nullptr);
// Nothing when all was written, else a German message naming the file.
std::optional<QString> saveSettings(QSettings &store, const GameSettings &settings);

// The name that the high-score question offers, and keeping the one entered.
QString lastName(QSettings &store);
void saveLastName(QSettings &store, const QString &name);
// Whether the help has come up by itself before, and noting that it has.
bool helpShown(QSettings &store);
void saveHelpShown(QSettings &store);

// The settings the game reads and writes: the user's own, with organisation
// and application "Zoppel", so the file is Zoppel/Zoppel.conf in the
// desktop's configuration folder; or the file put in place by useSettingsFile.
std::unique_ptr<QSettings> openSettings();
// Keeps the settings in `path` instead of the user's own (tests do, so that
// they never touch a player's configuration); empty brings back the user's.
void useSettingsFile(const QString &path);
