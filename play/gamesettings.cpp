/*
 * Converts settings between their stored text and the structs the game uses, for the settings file
 * and for recordings. Reading the file is lenient: an unusable value leaves the default in force
 * and adds a message to the problems, while one bad key brings back the whole classic key map.
 * Writing touches only what changed. Recordings are strict instead, and the first entry that
 * cannot be used refuses the whole set. The table in playSwitches() serves all of these paths, so
 * a switch has the same name in each.
 */
#include "gamesettings.h"

#include "inifile.h"
#include "keynames.h"
#include "messagetext.h"
#include "statefile.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <optional>

namespace {

// A switch written by hand may say true, false, 1 or 0; anything else is not
// taken as either.
std::optional<bool> parseSwitch(const QString &value)
{
    // Spaces and case do not matter: " TRUE " gives true, while "yes" or an empty text gives no
    // value.
    const QString text = value.trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    return std::nullopt;
}

QString switchText(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

// A number of lives from 0 to kMaxLives, or "nach Schwierigkeit".
std::optional<int> parseLives(const QString &value)
{
    // The word is tried before the number. "3" gives 3, while "-1", "3x" and an empty text give no
    // value.
    const QString text = value.trimmed();
    if (text.compare(settingsKeys::kLivesByDifficulty, Qt::CaseInsensitive) == 0)
        return kLivesByDifficulty;
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    if (isNumber && number >= 0 && number <= kMaxLives)
        return number;
    return std::nullopt;
}

// The inverse of parseLives(): what is written here for a valid setting must be readable there.
QString livesText(int lives)
{
    return lives == kLivesByDifficulty ? settingsKeys::kLivesByDifficulty : QString::number(lives);
}

QString inGroup(const QString &name)
{
    return settingsKeys::kGroup + QLatin1Char('/') + name;
}

// Gives the length instead of the value, so an overlong text never lands in the message.
QString tooLong(const QString &name, const QString &value)
{
    return QCoreApplication::translate("GameSettings", "„%1“ ist zu lang (%2 Zeichen).").arg(name).arg(value.size());
}

// `target` comes in holding the default and keeps it unless the value is usable, which is why the
// messages can quote it as the value in force. A missing entry is no problem and adds no message.
void readSwitch(const toolkit::IniText &text, const QString &name, bool &target, QStringList &problems)
{
    const std::optional<QString> value = text.value(inGroup(name));
    if (!value)
        return;
    // The length is taken before trimming, so surrounding spaces count towards it.
    if (value->size() > kMaxSettingLength) {
        problems << tooLong(name, *value)
                + QCoreApplication::translate("GameSettings", " Es gilt %1.").arg(switchText(target));
        return;
    }
    // The condition asks whether a value was parsed, not whether it is true: "false" also enters
    // this branch and switches the target off.
    if (const std::optional<bool> on = parseSwitch(*value))
        target = *on;
    else
        problems << QCoreApplication::translate("GameSettings", "„%1“ ist weder true noch false; es gilt %2.")
                        .arg(name, switchText(target));
}

void readLives(const toolkit::IniText &text, int &target, QStringList &problems)
{
    const std::optional<QString> value = text.value(inGroup(settingsKeys::kLives));
    if (!value)
        return;
    if (value->size() > kMaxSettingLength) {
        problems << tooLong(settingsKeys::kLives, *value)
                + QCoreApplication::translate("GameSettings", " Es gilt %1.").arg(livesText(target));
        return;
    }
    // As with the switches, the test is for a parsed value, so a written 0 is accepted and stored.
    if (const std::optional<int> lives = parseLives(*value))
        target = *lives;
    else
        problems << QCoreApplication::translate("GameSettings", "„%1“ ist weder eine Zahl von 0 bis %2 noch „%3“; es gilt %4.")
                        .arg(settingsKeys::kLives)
                        .arg(kMaxLives)
                        .arg(settingsKeys::kLivesByDifficulty, livesText(target));
}

// The same refusal as the language's: three names the value may have.
QString noneOfThree(const QString &name, const std::array<QString, 3> &names, const QString &valid)
{
    // All five texts go into one arg() call, so a percent sign inside one of them is not taken for
    // a later place marker.
    return QCoreApplication::translate("GameSettings", "„%1“ ist weder „%2“ noch „%3“ noch „%4“; es gilt „%5“.")
        .arg(name, names[0], names[1], names[2], valid);
}

void readDifficulty(const toolkit::IniText &text, Difficulty &target, QStringList &problems)
{
    const std::optional<QString> value = text.value(inGroup(settingsKeys::kDifficulty));
    if (!value)
        return;
    // No length check is needed for the message's sake: it lists the valid names and the one in
    // force, never the text from the file.
    if (const std::optional<Difficulty> difficulty = difficultyFromName(*value))
        target = *difficulty;
    else
        problems << noneOfThree(settingsKeys::kDifficulty,
                                {difficultyName(Difficulty::Easy), difficultyName(Difficulty::Normal),
                                 difficultyName(Difficulty::Hard)},
                                difficultyName(target));
}

void readLanguage(const toolkit::IniText &text, toolkit::LanguageChoice &target, QStringList &problems)
{
    const std::optional<QString> value = text.value(inGroup(settingsKeys::kLanguage));
    if (!value)
        return;
    if (const std::optional<toolkit::LanguageChoice> choice = toolkit::languageChoiceFromName(*value))
        target = *choice;
    else
        problems << noneOfThree(settingsKeys::kLanguage,
                                {toolkit::languageChoiceName(toolkit::LanguageChoice::Automatic),
                                 toolkit::languageChoiceName(toolkit::LanguageChoice::German),
                                 toolkit::languageChoiceName(toolkit::LanguageChoice::English)},
                                toolkit::languageChoiceName(target));
}

// The keys as written, or the classic keys whole when one of them is unusable
// or taken twice: half a key map could leave a player without a way to turn.
// The ten keys are checked as one set: the classic keys of the actions the
// file leaves out are laid first, then the file's own, so a key given twice
// is blamed on the file's line.
KeyMap readKeys(const toolkit::IniText &text, QStringList &problems)
{
    // One key line from the file, held back until all lines are read. The name and the raw value
    // are kept for the message in case the key is refused later.
    struct Written {
        int player;
        KeyMap::Action action;
        QString name;
        QString value;
        int key = 0;
    };
    std::vector<Written> written;
    KeyMap keys = KeyMap::unassigned();
    const KeyMap classic = KeyMap::classic();
    // Returns the classic map so that a caller can report and give up in one statement. The keys
    // gathered so far are dropped.
    auto refuse = [&problems](const Written &w, const QString &why) {
        problems << QCoreApplication::translate("GameSettings", "„%1 = %2“: %3 Es gelten die ursprünglichen Tasten.")
                        .arg(w.name, toolkit::cutForMessage(w.value), why);
        return KeyMap::classic();
    };
    // First pass: classic keys are laid only for actions the file omits. If the file moves one
    // action onto the classic key of an omitted one, that key is already taken when the file's
    // line is tried. If the file swaps the keys of two actions, both are in the file, neither
    // classic key is laid, and the swap goes through.
    for (int player : {1, 2}) {
        for (KeyMap::Action action : KeyMap::kAllActions) {
            const QString name = settingsKeys::key(player, action);
            const std::optional<QString> value = text.value(inGroup(name));
            if (!value) {
                keys.assign(player, action, classic.key(player, action));
                continue;
            }
            Written w{player, action, name, *value};
            if (value->size() > kMaxSettingLength) {
                problems << tooLong(name, *value)
                        + QCoreApplication::translate("GameSettings", " Es gelten die ursprünglichen Tasten.");
                return KeyMap::classic();
            }
            const std::optional<int> key = toolkit::keyFromPortableName(*value);
            // A parsed key of 0 stands for no key at all and is refused like an unreadable name.
            if (!key || *key == 0)
                return refuse(w, QCoreApplication::translate("GameSettings", "Das ist keine einzelne Taste."));
            w.key = *key;
            written.push_back(w);
        }
    }
    // Second pass: assign() returns the reason when it refuses a key and nothing when it takes it.
    // The first refusal ends the reading, so at most one key problem is reported.
    for (const Written &w : written)
        if (const std::optional<QString> refused = keys.assign(w.player, w.action, w.key))
            return refuse(w, *refused);
    // A last guard against a map with a gap; it falls back without adding a message.
    if (!keys.complete())
        return KeyMap::classic();
    return keys;
}

// Pad 0 inside the program means no pad and is written as the word, because readPad() refuses a
// written 0.
QString padText(int pad)
{
    return pad == 0 ? settingsKeys::kNoPad : QString::number(pad);
}

void readPad(const toolkit::IniText &text, int player, int &target, QStringList &problems)
{
    const QString name = settingsKeys::pad(player);
    const std::optional<QString> value = text.value(inGroup(name));
    if (!value)
        return;
    if (value->size() > kMaxSettingLength) {
        problems << tooLong(name, *value)
                + QCoreApplication::translate("GameSettings", " Es gilt %1.").arg(padText(target));
        return;
    }
    // The text is lowered before it is compared, so kNoPad itself has to be in lower case to
    // match.
    const QString written = value->trimmed().toLower();
    bool isNumber = false;
    const int number = written.toInt(&isNumber);
    if (written == settingsKeys::kNoPad)
        target = 0;
    // Pads count from 1: a 0 is refused like any other number out of range,
    // rather than taken quietly as no pad.
    else if (isNumber && number >= 1 && number <= kMaxPads)
        target = number;
    else
        problems << QCoreApplication::translate(
            "GameSettings", "„%1“ ist weder eine Gamepad-Nummer (1 bis %2) noch „%3“; es gilt %4.")
                        .arg(name)
                        .arg(kMaxPads)
                        .arg(settingsKeys::kNoPad, padText(target));
}

// The play settings by the names they are kept under.
struct PlaySwitch {
    // A reference, not a copy: the named string must outlive the table, as the constants in
    // settingsKeys do.
    const QString &name;
    // A pointer to a member, so one row can read or set the same switch in any PlaySettings
    // object.
    bool PlaySettings::*value;
};

// A switch added here is read from the file, written back, recorded and accepted from recordings
// without further code; the array size has to grow with it.
const std::array<PlaySwitch, 2> &playSwitches()
{
    static const std::array<PlaySwitch, 2> switches = {{
        {settingsKeys::kBufferedTurns, &PlaySettings::bufferedTurns},
        {settingsKeys::kSmartChasers, &PlaySettings::smartChasers},
    }};
    return switches;
}

} // namespace

bool isClassic(const PlaySettings &play)
{
    // Classic means equal to a default-constructed PlaySettings, so changing a default there also
    // changes what counts as classic.
    return play == PlaySettings();
}

int livesAtStart(const PlaySettings &play)
{
    // The marker for lives by difficulty is tested before clamping, which would otherwise treat it
    // as a plain number. A fixed count above kMaxLives is cut to kMaxLives, so a struct filled by
    // other means than parseLives() stays in range too.
    if (play.lives != kLivesByDifficulty)
        return std::clamp(play.lives, 0, kMaxLives);
    switch (play.difficulty) {
    case Difficulty::Easy:
        return 5;
    case Difficulty::Hard:
        return 2;
    // Normal leaves the switch and takes the 3 below, between 5 for easy and 2 for hard.
    case Difficulty::Normal:
        break;
    }
    return 3;
}

// These words are stored in settings and recordings, so they are not translated, and renaming one
// makes stored values unreadable. They must stay in lower case because difficultyFromName() lowers
// its input before comparing.
QString difficultyName(Difficulty difficulty)
{
    switch (difficulty) {
    case Difficulty::Easy:
        return QStringLiteral("leicht");
    case Difficulty::Hard:
        return QStringLiteral("schwer");
    case Difficulty::Normal:
        break;
    }
    return QStringLiteral("normal");
}

std::optional<Difficulty> difficultyFromName(const QString &name)
{
    // " Schwer " becomes "schwer" and gives Hard. An unknown word gives no value, and the caller
    // decides what then applies.
    const QString text = name.trimmed().toLower();
    for (Difficulty d : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard})
        if (text == difficultyName(d))
            return d;
    return std::nullopt;
}

QString settingsKeys::pad(int player)
{
    // Only the part below the group: inGroup() puts the group's name in front when the entry is
    // read or written.
    return QStringLiteral("Gamepad/Spieler%1").arg(player);
}

QString settingsKeys::key(int player, KeyMap::Action action)
{
    return QStringLiteral("Tasten/Spieler%1/%2").arg(player).arg(actionStoredName(action));
}

LoadedSettings settingsFromText(const toolkit::IniText &text)
{
    // Starts from the defaults. Each reader changes its field only on a usable value, and the
    // problems gather in the order of the calls.
    LoadedSettings loaded;
    GameSettings &s = loaded.settings;
    for (const PlaySwitch &play : playSwitches())
        readSwitch(text, play.name, s.play.*play.value, loaded.problems);
    readLives(text, s.play.lives, loaded.problems);
    readDifficulty(text, s.play.difficulty, loaded.problems);
    readSwitch(text, settingsKeys::kBlinkingMenu, s.blinkingMenu, loaded.problems);
    readSwitch(text, settingsKeys::kSound, s.sound, loaded.problems);
    readSwitch(text, settingsKeys::kFullScreen, s.fullScreen, loaded.problems);
    readSwitch(text, settingsKeys::kNormalWindow, s.normalWindow, loaded.problems);
    readLanguage(text, s.language, loaded.problems);
    // Unlike the other readers, this one returns a whole map, which replaces the default in any
    // case.
    s.keys = readKeys(text, loaded.problems);
    for (int player : {1, 2})
        readPad(text, player, s.padOfPlayer[size_t(player - 1)], loaded.problems);
    return loaded;
}

// Changes the text in memory only. Entries whose setting stayed the same are not touched, so a
// missing entry stays missing and an unusable one stays as written.
void writeChangedSettings(toolkit::IniText &text, const GameSettings &before, const GameSettings &after)
{
    auto writeSwitch = [&text](const QString &name, bool was, bool now) {
        if (was != now)
            text.setValue(inGroup(name), switchText(now));
    };
    for (const PlaySwitch &play : playSwitches())
        writeSwitch(play.name, before.play.*play.value, after.play.*play.value);
    if (before.play.lives != after.play.lives)
        text.setValue(inGroup(settingsKeys::kLives), livesText(after.play.lives));
    if (before.play.difficulty != after.play.difficulty)
        text.setValue(inGroup(settingsKeys::kDifficulty), difficultyName(after.play.difficulty));
    writeSwitch(settingsKeys::kBlinkingMenu, before.blinkingMenu, after.blinkingMenu);
    writeSwitch(settingsKeys::kSound, before.sound, after.sound);
    writeSwitch(settingsKeys::kFullScreen, before.fullScreen, after.fullScreen);
    writeSwitch(settingsKeys::kNormalWindow, before.normalWindow, after.normalWindow);
    if (before.language != after.language)
        text.setValue(inGroup(settingsKeys::kLanguage), toolkit::languageChoiceName(after.language));
    for (int player : {1, 2}) {
        // Players count from 1 and the array from 0: player 2's pad is at index 1.
        const size_t i = size_t(player - 1);
        if (before.padOfPlayer[i] != after.padOfPlayer[i])
            text.setValue(inGroup(settingsKeys::pad(player)), padText(after.padOfPlayer[i]));
    }
    // The keys come last because of this early return; a setting written below it would be skipped
    // whenever the keys are unchanged.
    if (before.keys == after.keys)
        return;
    // One changed key rewrites all of them. readKeys() rejects the map as a whole, so a single
    // unusable line left in the file would also throw away the key just chosen.
    for (int player : {1, 2})
        for (KeyMap::Action action : KeyMap::kAllActions)
            text.setValue(inGroup(settingsKeys::key(player, action)),
                          toolkit::portableKeyName(after.keys.key(player, action)));
}

std::vector<std::pair<QString, QString>> recordedPlaySettings(const PlaySettings &play)
{
    std::vector<std::pair<QString, QString>> recorded;
    // Both switches are recorded whether on or off, unlike the lives and the difficulty below.
    for (const PlaySwitch &s : playSwitches())
        recorded.emplace_back(s.name, switchText(play.*s.value));
    // The lives the run starts with, whatever rule gave them.
    if (const int lives = livesAtStart(play); lives != 0)
        recorded.emplace_back(settingsKeys::kLives, QString::number(lives));
    // Normal is left out in the same way, so a recording without this entry is read with the
    // default difficulty.
    if (play.difficulty != Difficulty::Normal)
        recorded.emplace_back(settingsKeys::kDifficulty, difficultyName(play.difficulty));
    return recorded;
}

std::optional<PlaySettings> playSettingsOfRecording(const std::vector<std::pair<QString, QString>> &recorded,
                                                    QString *error)
{
    // Entries are applied in order on top of the defaults, so a name that appears twice takes its
    // later value.
    PlaySettings play;
    // `error` may be null; the refusal is then told by the empty result alone.
    auto refuse = [error](const QString &text) -> std::optional<PlaySettings> {
        if (error)
            *error = text;
        return std::nullopt;
    };
    for (const auto &[name, value] : recorded) {
        const QString shownName = toolkit::cutForMessage(name);
        const QString shownValue = toolkit::cutForMessage(value);
        if (name == settingsKeys::kLives || name == settingsKeys::kDifficulty) {
            // Both readings are tried, but only the one that fits the name is judged: for the
            // difficulty entry "schwer" gives no lives, and that does not matter.
            const std::optional<int> lives = parseLives(value);
            const std::optional<Difficulty> difficulty = difficultyFromName(value);
            if (name == settingsKeys::kLives ? !lives : !difficulty)
                return refuse(QCoreApplication::translate("GameSettings",
                                                          "In der Aufzeichnung ist „%1=%2“ kein brauchbarer Wert.")
                                  .arg(shownName, shownValue));
            if (name == settingsKeys::kLives)
                play.lives = *lives;
            else
                play.difficulty = *difficulty;
            continue;
        }
        // The init-capture gives the structured binding an ordinary name the lambda can use. Names
        // must match exactly, case included, while the values are read leniently.
        const auto known = std::find_if(playSwitches().begin(), playSwitches().end(),
                                        [&recordedName = name](const PlaySwitch &s) { return s.name == recordedName; });
        // An unknown setting is refused rather than skipped, since a run recorded under a rule
        // that is not applied could replay differently.
        if (known == playSwitches().end())
            return refuse(QCoreApplication::translate(
                              "GameSettings", "Die Aufzeichnung braucht die Einstellung „%1“, die dieses Spiel nicht kennt.")
                              .arg(name));
        const std::optional<bool> on = parseSwitch(value);
        if (!on)
            return refuse(QCoreApplication::translate("GameSettings", "In der Aufzeichnung ist „%1=%2“ weder true noch false.")
                              .arg(shownName, shownValue));
        // Reads as play.*(known->value): the member pointer from the table selects the field to
        // set.
        play.*known->value = *on;
    }
    return play;
}

QString settingsFilePath()
{
    return toolkit::settingsFilePath();
}

void useSettingsFile(const QString &path)
{
    toolkit::useSettingsFile(path);
}

QString lastName()
{
    // A name never stored and a name stored as empty both come back as an empty string.
    return toolkit::StateFile().value(inGroup(settingsKeys::kLastName)).value_or(QString());
}

std::optional<QString> saveLastName(const QString &name)
{
    return toolkit::StateFile().setValue(inGroup(settingsKeys::kLastName), name);
}

bool helpShown()
{
    const std::optional<QString> shown = toolkit::StateFile().value(inGroup(settingsKeys::kHelpShown));
    // A missing entry and an unreadable one both count as not shown, so the doubtful case is to
    // show the help again.
    return shown && parseSwitch(*shown).value_or(false);
}

std::optional<QString> saveHelpShown()
{
    toolkit::StateFile state;
    // Asked before setValue(), so the answer describes the state file as it was found, not as the
    // write leaves it.
    const bool damaged = state.isDamaged();
    const std::optional<QString> problem = state.setValue(inGroup(settingsKeys::kHelpShown), switchText(true));
    // A failed write is reported only when the file was already damaged; otherwise the result is
    // empty even if the mark was not saved.
    return damaged ? problem : std::nullopt;
}
