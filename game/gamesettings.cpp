/*
 * Carries the settings between GameSettings and a QSettings store, and the play switches also
 * between PlaySettings and a recorded run. The play switches go through the one table in
 * playSwitches(), so an entry there is loaded, saved, recorded and accepted from a recording
 * without further code. Loading is lenient: an unusable value leaves the default and adds a
 * sentence to the problems. Reading a recording is strict: one unknown name or bad value refuses
 * it whole. openSettings() picks the store, by the path that useSettingsFile() last set.
 */
#include "gamesettings.h"

#include <QKeySequence>
#include <QSettings>

#include <algorithm>
#include <array>
#include <optional>

namespace {

// A switch written by hand may say true, false, 1 or 0; anything else is not
// taken as either.
std::optional<bool> parseSwitch(const QVariant &value)
{
    // A value set through QSettings can come back as a bool, while one read from an INI file comes
    // as text; blanks around the text and capitals do not matter, so " TRUE " counts as true.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    return std::nullopt;
}

void readSwitch(QSettings &store, const QString &name, bool &target, QStringList &problems)
{
    // A missing name is no problem: the target keeps the default it came with.
    if (!store.contains(name))
        return;
    const std::optional<bool> value = parseSwitch(store.value(name));
    // On a bad value the target is not touched, so the message can name it as the value that
    // holds.
    if (value)
        target = *value;
    else
        problems << QStringLiteral("„%1“ ist weder true noch false; es gilt %2.")
                        .arg(name, target ? QStringLiteral("true") : QStringLiteral("false"));
}

// One key from its portable name, or 0 when the text names no single key.
int parseKey(const QString &text)
{
    const QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::PortableText);
    // "Ctrl+W" is refused for its modifier, "A, B" because it is two keys, and empty text because
    // it has none. The count is tested first, since sequence[0] needs an entry.
    if (sequence.count() != 1 || sequence[0].keyboardModifiers() != Qt::NoModifier)
        return 0;
    return sequence[0].key();
}

// The keys as written, or the classic keys whole when one of them is unusable
// or taken twice: half a key map could leave a player without a way to turn.
KeyMap readKeys(QSettings &store, QStringList &problems)
{
    // Starting from the classic keys lets a file that names just a few of them change those and
    // keep the rest.
    KeyMap keys = KeyMap::classic();
    for (int player : {1, 2}) {
        for (KeyMap::Action action : KeyMap::kAllActions) {
            const QString name = settingsKeys::key(player, action);
            if (!store.contains(name))
                continue;
            const QString text = store.value(name).toString();
            const std::optional<QString> refused = keys.assign(player, action, parseKey(text));
            if (refused) {
                problems << QStringLiteral("„%1 = %2“: %3 Es gelten die ursprünglichen Tasten.")
                                .arg(name, text, *refused);
                // A fresh map, not `keys`, which may already hold keys taken from earlier names.
                return KeyMap::classic();
            }
        }
    }
    return keys;
}

// The play settings by the names they are kept under.
struct PlaySwitch {
    const QString &name;
    bool PlaySettings::*value;
};

const std::array<PlaySwitch, 2> &playSwitches()
{
    // The order here is also the order in which recordedPlaySettings() lists the switches.
    static const std::array<PlaySwitch, 2> switches = {{
        {settingsKeys::kBufferedTurns, &PlaySettings::bufferedTurns},
        {settingsKeys::kSmartChasers, &PlaySettings::smartChasers},
    }};
    return switches;
}

} // namespace

QString settingsKeys::key(int player, KeyMap::Action action)
{
    // The slashes nest the name inside the group that is open, so under loadSettings() player 1's
    // keys lie below "Spiel/Tasten/Spieler1".
    return QStringLiteral("Tasten/Spieler%1/%2").arg(player).arg(actionStoredName(action));
}

LoadedSettings loadSettings(QSettings &store)
{
    LoadedSettings loaded;
    if (store.status() != QSettings::NoError)
        loaded.problems << QStringLiteral("Die Einstellungen konnten nicht gelesen werden; es gelten die "
                                          "Grundeinstellungen.");
    GameSettings &s = loaded.settings;
    // The names below are relative to this group. It has to be closed again: lastName() and its
    // neighbours write the group out themselves and would otherwise look under "Spiel/Spiel".
    store.beginGroup(settingsKeys::kGroup);
    for (const PlaySwitch &play : playSwitches())
        readSwitch(store, play.name, s.play.*play.value, loaded.problems);
    readSwitch(store, settingsKeys::kBlinkingMenu, s.blinkingMenu, loaded.problems);
    readSwitch(store, settingsKeys::kSound, s.sound, loaded.problems);
    s.keys = readKeys(store, loaded.problems);
    store.endGroup();
    return loaded;
}

std::vector<std::pair<QString, QString>> recordedPlaySettings(const PlaySettings &play)
{
    std::vector<std::pair<QString, QString>> recorded;
    for (const PlaySwitch &s : playSwitches())
        recorded.emplace_back(s.name, play.*s.value ? QStringLiteral("true") : QStringLiteral("false"));
    return recorded;
}

std::optional<PlaySettings> playSettingsOfRecording(const std::vector<std::pair<QString, QString>> &recorded,
                                                    QString *error)
{
    PlaySettings play;
    for (const auto &[name, value] : recorded) {
        const auto known = std::find_if(playSwitches().begin(), playSwitches().end(),
                                        [&recordedName = name](const PlaySwitch &s) { return s.name == recordedName; });
        // An unknown name leaves `on` empty just as a bad value does, so both return below, and
        // `known` is not followed when it is the end of the table.
        const std::optional<bool> on = known != playSwitches().end() ? parseSwitch(value) : std::nullopt;
        if (!on) {
            if (error)
                *error = known == playSwitches().end()
                    ? QStringLiteral("Die Aufzeichnung braucht die Einstellung „%1“, die dieses Spiel nicht kennt.")
                          .arg(name)
                    : QStringLiteral("In der Aufzeichnung ist „%1=%2“ weder true noch false.").arg(name, value);
            return std::nullopt;
        }
        play.*known->value = *on;
    }
    return play;
}

std::optional<QString> saveSettings(QSettings &store, const GameSettings &settings)
{
    store.beginGroup(settingsKeys::kGroup);
    for (const PlaySwitch &play : playSwitches())
        store.setValue(play.name, settings.play.*play.value);
    store.setValue(settingsKeys::kBlinkingMenu, settings.blinkingMenu);
    store.setValue(settingsKeys::kSound, settings.sound);
    // Every key is written, the classic ones too, in the portable form that parseKey() reads back.
    for (int player : {1, 2})
        for (KeyMap::Action action : KeyMap::kAllActions)
            store.setValue(settingsKeys::key(player, action),
                           QKeySequence(settings.keys.key(player, action)).toString(QKeySequence::PortableText));
    store.endGroup();
    // QSettings may put off writing; only after sync() does status() tell whether the file could
    // be written.
    store.sync();
    if (store.status() == QSettings::NoError)
        return std::nullopt;
    return QStringLiteral("Die Einstellungen konnten nicht in „%1“ gespeichert werden.").arg(store.fileName());
}

QString lastName(QSettings &store)
{
    return store.value(settingsKeys::kGroup + QLatin1Char('/') + settingsKeys::kLastName).toString();
}

void saveLastName(QSettings &store, const QString &name)
{
    store.setValue(settingsKeys::kGroup + QLatin1Char('/') + settingsKeys::kLastName, name);
    store.sync();
}

bool helpShown(QSettings &store)
{
    // A missing entry is an invalid QVariant, whose text is neither true nor false, so it counts
    // as not shown.
    return parseSwitch(store.value(settingsKeys::kGroup + QLatin1Char('/') + settingsKeys::kHelpShown)).value_or(false);
}

void saveHelpShown(QSettings &store)
{
    store.setValue(settingsKeys::kGroup + QLatin1Char('/') + settingsKeys::kHelpShown, true);
    store.sync();
}

namespace {

QString &settingsFile()
{
    static QString path;
    return path;
}

} // namespace

std::unique_ptr<QSettings> openSettings()
{
    // The path is looked up at each call, so a change affects the stores opened after it, not
    // those already open.
    if (!settingsFile().isEmpty())
        return std::make_unique<QSettings>(settingsFile(), QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::UserScope, QStringLiteral("Zoppel"), QStringLiteral("Zoppel"));
}

void useSettingsFile(const QString &path)
{
    settingsFile() = path;
}
