// Fuzz target "files": the files the programs read besides levels. The first
// byte chooses the reader, the rest is the file: a recording, the settings
// file, the state file, a collection's "sammlung.ini" or the high-score table.
// What each must keep: a file the program writes back reads back the same,
// and a file it refuses is named in its message and left as it was (or set
// aside whole, where the program does that). The first byte's remainder by
// five chooses: 0 recording, 1 settings, 2 state, 3 collection, 4 high scores
// (the seeds begin with "P" … "T").
#include "fuzzsupport.h"

#include "gamesettings.h"
#include "highscorefile.h"
#include "inifile.h"
#include "levelcollection.h"
#include "recording.h"
#include "settingsfile.h"
#include "statefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <array>

namespace {

// Puts bytes of any kind in front of one of the programs' file readers and checks that reading,
// changing and writing lose nothing. LLVMFuzzerTestOneInput picks the reader and makes a folder;
// the chosen function writes the bytes there and reads them through the programs' own code. A
// refusal goes to checkRefused, while accepted content is written again, in most readers after a
// change drawn from Choices, and compared with what a fresh read gives. The checks share no state
// beyond the files in that folder, so each function has to write its file before it reads.
enum class Reader { Recording, Settings, State, Collection, HighScores, Count };

// A file that cannot be opened gives an empty array, the same as an empty file. Where that
// difference matters the caller has to ask for the file's existence as well, as checkRefused does.
QByteArray bytesAt(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The QFile goes out of scope at the end and so closes and flushes the file; the reader called
// next finds the bytes on disk.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
               QStringLiteral("cannot write %1").arg(path));
}

// A refused file is named in the message and is still there whole: set
// aside under the name the message gives, or else in its place.
void checkRefused(const QString &path, const QByteArray &bytes, const QString &message)
{
    // The bare file name is enough, and so is the name of the file set aside:
    // "zustand.ini.beschaedigt" contains "zustand.ini".
    FUZZ_CHECK(message.contains(QDir::toNativeSeparators(path)) || message.contains(QFileInfo(path).fileName()),
               QStringLiteral("a refused file is not named: %1").arg(message));
    const QString aside = path + QStringLiteral(".beschaedigt");
    // The message decides which promise is checked. If it gives the aside name, the copy there
    // must hold the input's bytes, and the original path may already hold a new file, as after a
    // write in stateFile.
    if (message.contains(QFileInfo(aside).fileName())) {
        FUZZ_CHECK(bytesAt(aside) == bytes, QStringLiteral("a refused file was not set aside whole"));
        return;
    }
    // The existence check is needed for empty input: bytesAt gives empty bytes for a missing file
    // too, so a deleted empty file would otherwise pass as unchanged.
    FUZZ_CHECK(QFileInfo::exists(path) && bytesAt(path) == bytes,
               QStringLiteral("a refused file was changed without being set aside: %1").arg(message));
}

// Texts that make the INI writer quote and escape.
const std::array<QString, 8> kValues = {
    QStringLiteral("Zoppel"), QString(), QStringLiteral(" vorn und hinten "), QStringLiteral("a, b; c = d"),
    QStringLiteral("@Invalid()"), QStringLiteral("\"zitiert\" \\ schräg"), QStringLiteral("Tab\tund\nZeile"),
    QStringLiteral("\u00e4\u00f6\u00fc \U0001F42D \x01")};

QString valueFrom(fuzz::Choices &choices)
{
    return kValues[size_t(choices.below(int(kValues.size())))];
}

void recording(const QByteArray &bytes, const QDir &folder)
{
    QString error;
    const std::optional<replay::Recording> parsed = replay::parseRecording(bytes, &error);
    if (parsed) {
        QString again;
        // The comparison is between parsed recordings, not texts, so toText may lay out a
        // recording differently from the input as long as its content stays the same.
        const std::optional<replay::Recording> reread = replay::parseRecording(replay::toText(*parsed), &again);
        FUZZ_CHECK(reread && *reread == *parsed, QStringLiteral("a recording written reads back changed: %1").arg(again));
    } else {
        FUZZ_CHECK(!error.isEmpty(), QStringLiteral("a recording refused without a reason"));
    }
    const QString path = folder.filePath(QStringLiteral("lauf.txt"));
    writeFile(path, bytes);
    QString fileError;
    const std::optional<replay::Recording> fromFile = replay::readRecordingFile(path, &fileError);
    // Both sides are optionals, so this also demands that the file reader refuses exactly what
    // parseRecording refuses: two empty results are equal, one empty and one filled are not.
    FUZZ_CHECK(fromFile == parsed, QStringLiteral("the file reads otherwise than its text: %1").arg(fileError));
    FUZZ_CHECK(bytesAt(path) == bytes, QStringLiteral("reading a recording changed it"));
    if (!fromFile) {
        checkRefused(path, bytes, fileError);
        return;
    }
    // A second file name keeps the input file out of the write, so the recording read back can
    // only come from writeRecordingFile.
    const QString written = folder.filePath(QStringLiteral("neu.txt"));
    QString writeError;
    FUZZ_CHECK(replay::writeRecordingFile(written, *fromFile, &writeError), writeError);
    FUZZ_CHECK(replay::readRecordingFile(written) == fromFile, QStringLiteral("a recording saved reads back changed"));
}

// Settings as the dialog or M could change them.
GameSettings changed(GameSettings settings, fuzz::Choices &choices)
{
    for (bool *value : {&settings.play.bufferedTurns, &settings.play.smartChasers, &settings.blinkingMenu,
                        &settings.sound, &settings.fullScreen, &settings.normalWindow})
        if (choices.chance(30))
            *value = !*value;
    for (int &pad : settings.padOfPlayer)
        if (choices.chance(30))
            pad = choices.below(5);
    // The altered map is taken only if assign returns nothing to object to. The classic map in the
    // other branch is a change too when the file had set other keys.
    if (choices.chance(30)) {
        KeyMap keys = KeyMap::classic();
        if (choices.chance(50) && !keys.assign(1, KeyMap::Action::Up, Qt::Key_I))
            settings.keys = keys;
        else
            settings.keys = KeyMap::classic();
    }
    return settings;
}

void settingsFile(const QByteArray &bytes, const QDir &folder, fuzz::Choices &choices)
{
    const QString path = folder.filePath(QStringLiteral("Zoppel.conf"));
    writeFile(path, bytes);
    const LoadedSettings loaded = SettingsFile(path).load();
    // Only damage counts as a refusal. A file with mere problems goes on to the save below, with
    // whatever settings load gave for it.
    if (!loaded.damage.isEmpty()) {
        FUZZ_CHECK(loaded.settings == GameSettings(), QStringLiteral("a damaged file did not give the defaults"));
        checkRefused(path, bytes, loaded.damage);
        return;
    }
    FUZZ_CHECK(bytesAt(path) == bytes, QStringLiteral("reading the settings changed the file"));
    const GameSettings after = changed(loaded.settings, choices);
    // save gets the settings before and after the change, so it can tell which ones differ.
    const std::optional<QString> error = SettingsFile(path).save(loaded.settings, after);
    FUZZ_CHECK(!error, *error);
    // The draws can leave the settings as they were. Then the file must keep its very bytes,
    // including its layout and anything in it that GameSettings does not hold.
    if (after == loaded.settings)
        FUZZ_CHECK(bytesAt(path) == bytes, QStringLiteral("settings saved unchanged changed the file"));
    const LoadedSettings again = SettingsFile(path).load();
    FUZZ_CHECK(again.damage.isEmpty() && again.settings == after,
               QStringLiteral("saved settings read back otherwise: %1 %2").arg(again.damage, again.problems.join(' ')));
}

// The state file's keys, a key of no group (as a collection's index has
// them; the programs name it without "General/") and one with subkeys.
const std::array<QString, 5> kStateKeys = {QStringLiteral("Spiel/LetzterName"), QStringLiteral("Spiel/HilfeGezeigt"),
                                           QStringLiteral("UKO/recentFiles"), QStringLiteral("Name"),
                                           QStringLiteral("Spiel/Tasten/Spieler1/Hoch")};

// Each key is read both as a single value and as a list, because the two views of one entry must
// agree after a write. An absent value is nullopt and so differs from an empty text.
struct StateValues {
    std::array<std::optional<QString>, kStateKeys.size()> values;
    std::array<QStringList, kStateKeys.size()> lists;
    bool operator==(const StateValues &) const = default;
};

StateValues stateValues(const toolkit::StateFile &state)
{
    StateValues values;
    for (size_t i = 0; i < kStateKeys.size(); ++i) {
        values.values[i] = state.value(kStateKeys[i]);
        values.lists[i] = state.list(kStateKeys[i]);
    }
    return values;
}

void stateFile(const QByteArray &bytes, const QDir &folder, fuzz::Choices &choices)
{
    const QString path = folder.filePath(QStringLiteral("zustand.ini"));
    writeFile(path, bytes);
    // This object stays open across the write made by the separate writer below and is read again
    // afterwards, so the check also covers a reader that has to notice another object's change.
    const toolkit::StateFile state(path, QString());
    // Works out apart from StateFile whether the file should be accepted: not too large, and
    // readable as INI text.
    const bool clean = bytes.size() <= toolkit::StateFile::kMaxFileSize && toolkit::IniText::parse(bytes);
    const StateValues before = stateValues(state);
    FUZZ_CHECK(bytesAt(path) == bytes, QStringLiteral("reading the state changed the file"));

    toolkit::StateFile writer(path, QString());
    const size_t changedKey = size_t(choices.below(int(kStateKeys.size())));
    const QString &key = kStateKeys[changedKey];
    // After a damaged file nothing old may survive: the expected state starts empty and will hold
    // just the key written. After a clean one the other keys keep their values.
    StateValues expected = clean ? before : StateValues();
    std::optional<QString> message;
    if (choices.chance(50)) {
        const QString value = valueFrom(choices);
        message = writer.setValue(key, value);
        expected.values[changedKey] = value;
        // A single value must come back as a list of one, commas included: "a, b; c = d" may not
        // be split into two entries.
        expected.lists[changedKey] = QStringList{value};
    } else {
        QStringList list;
        for (int n = choices.below(4); n > 0; --n)
            list << valueFrom(choices);
        message = writer.setList(key, list);
        // Read as a single value, a list is its entries joined by commas: "Zoppel" and
        // "@Invalid()" give "Zoppel,@Invalid()".
        expected.values[changedKey] = list.join(QLatin1Char(','));
        expected.lists[changedKey] = list;
    }
    // Here the refusal is reported by the write. If it gave no message, the empty text names no
    // file and checkRefused fails.
    if (!clean)
        checkRefused(path, bytes, message.value_or(QString()));
    else
        FUZZ_CHECK(!message, *message);
    // A list of one value reads as that value; the other keys as they were.
    StateValues after = stateValues(state);
    // An empty list joins to an empty text, but the key may just as well read as absent, so both
    // are accepted.
    FUZZ_CHECK(after.values[changedKey] == expected.values[changedKey]
                   || (expected.lists[changedKey].isEmpty() && !after.values[changedKey]),
               QStringLiteral("„%1“ reads back as „%2“").arg(key, after.values[changedKey].value_or("(none)")));
    FUZZ_CHECK(after.lists[changedKey] == expected.lists[changedKey],
               QStringLiteral("the list „%1“ reads back as „%2“").arg(key, after.lists[changedKey].join('|')));
    for (size_t i = 0; i < kStateKeys.size(); ++i)
        if (i != changedKey)
            FUZZ_CHECK(after.values[i] == expected.values[i] && after.lists[i] == expected.lists[i],
                       QStringLiteral("writing „%1“ changed „%2“").arg(key, kStateKeys[i]));
}

void collectionIndex(const QByteArray &bytes, const QDir &folder, fuzz::Choices &choices)
{
    const QString place = folder.filePath(QStringLiteral("Sammlung"));
    FUZZ_CHECK(QDir().mkpath(place), QStringLiteral("cannot make %1").arg(place));
    const QString path = QDir(place).filePath(collections::kIndexFile);
    writeFile(path, bytes);
    // Neither, one or both level files may exist, so the index can name levels that are not in the
    // folder and the folder can hold levels the index does not name.
    for (const char *name : {"b.lei", "a.lei"})
        if (choices.chance(50))
            writeFile(QDir(place).filePath(QLatin1String(name)), "1S1\n");
    QString error;
    const std::optional<LevelCollection> read = collections::read(place, &error);
    // Even a damaged index must not make the folder unreadable; the complaint is expected in the
    // collection's problems instead.
    FUZZ_CHECK(read, QStringLiteral("a folder with an index was refused: %1").arg(error));
    // The limit is 65536 bytes and has to agree with the one collections::read applies, or a file
    // would be judged by the wrong branch.
    const bool clean = bytes.size() <= 64 * 1024 && toolkit::IniText::parse(bytes);
    if (!clean) {
        checkRefused(path, bytes, read->problems.join(QLatin1Char('\n')));
        return;
    }
    FUZZ_CHECK(bytesAt(path) == bytes, QStringLiteral("reading the index changed it"));
    // A copy of the collection that was read, so players, levels and all else that is not edited
    // go into the write unchanged.
    LevelCollection edited = *read;
    if (choices.chance(50))
        edited.name = valueFrom(choices).trimmed();
    if (choices.chance(50))
        edited.description = valueFrom(choices).trimmed();
    const std::optional<QString> message = collections::write(edited);
    FUZZ_CHECK(!message, *message);
    const std::optional<LevelCollection> again = collections::read(place);
    FUZZ_CHECK(again, QStringLiteral("a written index is refused"));
    // An empty name is left out of the comparison; the description is compared even when empty.
    if (!edited.name.isEmpty())
        FUZZ_CHECK(again->name == edited.name, QStringLiteral("the name reads back as „%1“").arg(again->name));
    FUZZ_CHECK(again->description == edited.description && again->players == edited.players
                   && again->levels == edited.levels,
               QStringLiteral("a written index reads back otherwise: %1").arg(again->problems.join(' ')));
}

void highScores(const QByteArray &bytes, const QDir &folder, fuzz::Choices &choices)
{
    const QString path = folder.filePath(QStringLiteral("bestenliste.json"));
    writeFile(path, bytes);
    HighScoreFile file(path);
    const HighScoreFile::Loaded loaded = file.load();
    if (!loaded.message.isEmpty()) {
        checkRefused(path, bytes, loaded.message);
        return;
    }
    FUZZ_CHECK(bytesAt(path) == bytes, QStringLiteral("reading the table changed it"));
    HighScores scores = loaded.scores;
    if (choices.chance(50)) {
        const auto mode = choices.chance(50) ? HighScores::Mode::OnePlayer : HighScores::Mode::TwoPlayers;
        // The numbers run from -1000 to 98999 and from 0 to 5. Days stop at 28, so the date exists
        // in any month.
        scores.add(mode, {valueFrom(choices), qint32(choices.below(100000)) - 1000, choices.below(6),
                          QDate(2026, 1 + choices.below(12), 1 + choices.below(28))});
    }
    const std::optional<QString> error = file.save(scores);
    FUZZ_CHECK(!error, *error);
    const HighScoreFile::Loaded again = HighScoreFile(path).load();
    // Compared with the table as it stood after add, so the check holds whatever add does with the
    // new entry.
    FUZZ_CHECK(again.message.isEmpty() && again.scores == scores,
               QStringLiteral("a saved table reads back otherwise: %1").arg(again.message));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray input = fuzz::bytesOf(data, size);
    // The cast matters where char is signed: byte 255 would be -1 and give a negative remainder.
    // Adding a reader changes the divisor and with it what existing seeds choose: "P" is 80, and
    // 80 % 5 is 0, but 80 % 6 is 2.
    const auto reader = Reader(uint8_t(input.front()) % uint8_t(Reader::Count));
    const QByteArray bytes = input.mid(1);
    fuzz::Choices choices(input);
    // Each input in a folder of its own, gone with it.
    const QTemporaryDir folder(fuzz::workFile(QStringLiteral("files-XXXXXX")));
    FUZZ_CHECK(folder.isValid(), QStringLiteral("no folder for the input"));
    const QDir dir(folder.path());
    switch (reader) {
    case Reader::Recording:
        recording(bytes, dir);
        break;
    case Reader::Settings:
        settingsFile(bytes, dir, choices);
        break;
    case Reader::State:
        stateFile(bytes, dir, choices);
        break;
    case Reader::Collection:
        collectionIndex(bytes, dir, choices);
        break;
    case Reader::HighScores:
        highScores(bytes, dir, choices);
        break;
    // A remainder by Count is always below it, so this case is not reached; it only completes the
    // switch.
    case Reader::Count:
        break;
    }
    fuzz::endInput();
    return 0;
}
