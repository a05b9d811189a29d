/*
 * Converts a recorded run to line-based text and back, and reads, writes and checks the files that
 * hold it. On reading, each line passes through statement(), which hands named values to field()
 * and from there to level(), key() or end(), all filling one Recording. The text of a level is
 * gathered aside until a different line or the end of the input closes it in finishLevel();
 * complete() then checks what only the whole can show. Word tables shared by both directions keep
 * writer and parser in step.
 */
#include "recording.h"

#include "keynames.h"
#include "messagetext.h"
#include "readfile.h"
#include "savefile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <limits>
#include <sys/stat.h>

namespace {

// The context of this file's texts in the translations.
struct RecordingTexts {
    Q_DECLARE_TR_FUNCTIONS(RecordingTexts)
};

} // namespace

namespace replay {

namespace {

const QByteArray kMagic = QByteArrayLiteral("Zoppel-Aufzeichnung 1");
// The first line without its number: a file that starts like this but differs from kMagic gets a
// message about its version instead of being called no recording.
const QByteArray kMagicName = QByteArrayLiteral("Zoppel-Aufzeichnung ");
const QByteArray kTextLine = QByteArrayLiteral("| ");

// One row of a table used both ways: lookUp() goes from text to value when reading, nameOf() from
// value to text when writing.
template <typename T>
struct Word {
    const char *text;
    T value;
};

constexpr std::array<Word<RunKind>, 3> kKinds = {{
    {"Folge", RunKind::Sequence}, {"Eigener Level", RunKind::OwnLevel}, {"Testlevel", RunKind::TestLevel}}};
constexpr std::array<Word<Ending>, 5> kEndings = {{{"gewonnen", Ending::Won},
                                                   {"verlassen", Ending::LeftField},
                                                   {"abgebrochen", Ending::Aborted},
                                                   {"beendet", Ending::Quit},
                                                   {"vorbei", Ending::Lost}}};
constexpr std::array<Word<bool>, 2> kYesNo = {{{"ja", true}, {"nein", false}}};

// Compares whole words byte for byte, so "Ja" does not match "ja".
template <typename T, size_t N>
std::optional<T> lookUp(const std::array<Word<T>, N> &words, const QByteArray &text)
{
    for (const Word<T> &w : words)
        if (text == w.text)
            return w.value;
    return std::nullopt;
}

// A value without a row gives an empty word, which the parser refuses when the file is read back.
// A new enumerator therefore needs its row in the table.
template <typename T, size_t N>
QByteArray nameOf(const std::array<Word<T>, N> &words, T value)
{
    for (const Word<T> &w : words)
        if (w.value == value)
            return w.text;
    return {};
}

QByteArray keyName(int key)
{
    return toolkit::portableKeyName(key).toUtf8();
}

// A key name exactly as keyName() writes it; nothing for anything else,
// including keys with modifiers, which never reach the game's key handling.
std::optional<int> keyFromName(const QByteArray &name)
{
    const std::optional<int> key = toolkit::keyFromPortableName(QString::fromUtf8(name));
    // The round trip through keyName() admits a single spelling per key, so a recording that is
    // read and written again keeps its key names.
    if (!key || *key == Qt::Key_unknown || keyName(*key) != name)
        return std::nullopt;
    return key;
}

// A name on one line of the file: line breaks and other control bytes would
// end or garble the statement.
QByteArray oneLine(const QString &name)
{
    QByteArray bytes = name.toUtf8();
    for (char &c : bytes)
        if (uchar(c) < 0x20)
            c = '?';
    return bytes;
}

std::optional<qint64> number(const QByteArray &text)
{
    // Empty text, trailing letters and values beyond 64 bits all clear ok and give nothing.
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

bool isChecksum(const QByteArray &text)
{
    // Lower case only, as toHex() writes it, because checksums are compared as bytes later on.
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{16}$"));
    return hex.match(QString::fromLatin1(text)).hasMatch();
}

bool isStockName(const QString &name)
{
    // Matches ein1.lev to ein5.lev and lev1.lev to lev5.lev. A path separator does not fit, so a
    // stock name is a bare file name.
    static const QRegularExpression stock(QStringLiteral("^(ein|lev)[1-5]\\.lev$"));
    return stock.match(name).hasMatch();
}

// A value from the file for a message, cut short when it is long.
QString quoted(const QByteArray &text)
{
    return QCoreApplication::translate("Quote", "„%1“").arg(toolkit::cutForMessage(QString::fromUtf8(text)));
}

} // namespace

QByteArray levelChecksum(const toolkit::Lines &level)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The line feed after each line makes the line borders count: "ab", "c" and "a", "bc" give
    // different checksums.
    for (const QByteArray &line : level.all()) {
        hash.addData(line);
        hash.addData(QByteArrayView("\n"));
    }
    // 8 of the digest's 32 bytes make the 16 hex digits that isChecksum() expects.
    return hash.result().left(8).toHex();
}

// The order of the statements matters to the parser: the magic line comes first, a level's text
// directly behind its level line, and "Ende" last.
QByteArray toText(const Recording &recording)
{
    QByteArray out = kMagic + '\n';
    out += "Spiel: " + nameOf(kKinds, recording.kind) + '\n';
    out += "Spieler: " + QByteArray(recording.twoPlayers ? "2" : "1") + '\n';
    out += "Getauscht: " + nameOf(kYesNo, recording.playersSwapped) + '\n';
    for (const auto &[name, value] : recording.settings)
        out += "Einstellung: " + oneLine(name) + '=' + oneLine(value) + '\n';
    for (const RecordedLevel &level : recording.levels) {
        out += "Level: " + QByteArray(level.text ? "Text " : "Vorrat ") + level.checksum + ' ' + oneLine(level.name)
            + '\n';
        // The prefix keeps a level line from being taken for a statement, a comment or a blank
        // line.
        if (level.text)
            for (const QByteArray &line : level.text->all())
                out += kTextLine + line + '\n';
    }
    // Keys go out in the order held, so they must already be sorted by tick: the parser refuses a
    // tick lower than the one before.
    for (const RecordedKey &key : recording.keys)
        out += "Taste: " + QByteArray::number(key.tick) + ' ' + keyName(key.key) + '\n';
    const RunEnd &end = recording.end;
    out += "Ende: " + QByteArray::number(end.tick) + ' ' + nameOf(kEndings, end.ending) + ' '
        + QByteArray::number(end.score1) + ' ' + QByteArray::number(end.score2) + ' '
        + QByteArray::number(end.points) + '\n';
    return out;
}

namespace {

// Reads the statements one line at a time; the first fault ends the reading.
class Parser
{
public:
    // Good for one text per Parser: the members collect the state of the reading and are not
    // reset, which is why parseRecording() makes a new one for each call.
    std::optional<Recording> parse(const QByteArray &text, QString *error);

private:
    bool statement(const QByteArray &line);
    bool field(const QByteArray &name, const QByteArray &value);
    bool level(const QByteArray &value);
    bool key(const QByteArray &value);
    bool end(const QByteArray &value);
    bool finishLevel();
    bool complete();
    // Returns false so that a check can end with "return fail(...)" or "condition || fail(...)".
    bool fail(const QString &why)
    {
        m_error = RecordingTexts::tr("Zeile %1: %2").arg(m_line).arg(why);
        return false;
    }

    Recording m_recording;
    int m_line = 0;
    QString m_error;
    bool m_sawMagic = false;
    bool m_sawKind = false;
    bool m_sawPlayers = false;
    bool m_sawEnd = false;
    // The lines of a text level still being read.
    std::optional<std::vector<QByteArray>> m_text;
};

std::optional<Recording> Parser::parse(const QByteArray &text, QString *error)
{
    bool ok = true;
    for (const QByteArray &raw : text.split('\n')) {
        ++m_line;
        // Dropping one carriage return lets a file with Windows line ends read the same, level
        // text included, so its checksum still fits.
        const QByteArray line = raw.endsWith('\r') ? raw.chopped(1) : raw;
        if (line.size() > kMaxRecordingLineLength) {
            ok = fail(RecordingTexts::tr("die Zeile ist länger als %1 Zeichen.").arg(kMaxRecordingLineLength));
            break;
        }
        if (!(ok = statement(line)))
            break;
    }
    // A level text that runs to the end of the input has no following line to close it, so it is
    // closed here. The && chain stops at the first fault and keeps its message.
    ok = ok && finishLevel() && complete();
    if (ok)
        return m_recording;
    if (error)
        *error = m_error;
    return std::nullopt;
}

bool Parser::statement(const QByteArray &line)
{
    // Tested before everything else, because level text may hold bytes that are refused in a
    // statement. A lone "|" is an empty text line whose trailing blank was lost, say in an editor;
    // mid(2) of it is empty as well.
    if (m_text && (line.startsWith(kTextLine) || line == "|")) {
        m_text->push_back(line.mid(kTextLine.size()));
        return true;
    }
    // Any other line closes an open level text, even a blank line or a comment. A "| " line after
    // that is no longer level text and is refused as a statement.
    if (!finishLevel())
        return false;
    // Skipped before the magic line is looked for, so blank lines and comments may stand above it,
    // and likewise below "Ende".
    if (line.trimmed().isEmpty() || line.startsWith('#'))
        return true;
    // The game writes no control byte into a statement (see oneLine): one
    // there is damage, and taken as it is it would not be written back so.
    if (std::any_of(line.cbegin(), line.cend(), [](char c) { return uchar(c) < 0x20 || uchar(c) == 0x7f; }))
        return fail(RecordingTexts::tr("die Zeile enthält Steuerzeichen."));
    // The first line that is not skipped must be the magic line; until it has been seen, no other
    // statement is accepted.
    if (!m_sawMagic) {
        m_sawMagic = line == kMagic;
        if (!m_sawMagic && line.startsWith(kMagicName))
            return fail(RecordingTexts::tr("diese Fassung der Aufzeichnung kann das Spiel nicht lesen."));
        return m_sawMagic || fail(RecordingTexts::tr("das ist keine Zoppel-Aufzeichnung."));
    }
    if (m_sawEnd)
        return fail(RecordingTexts::tr("nach „Ende“ darf nichts mehr stehen."));
    // Splits at the first ": ", so a value may contain another one: a level named "a: b.lei" keeps
    // its whole name. 0 is refused along with -1 because the name in front would be empty.
    const qsizetype colon = line.indexOf(": ");
    if (colon <= 0)
        return fail(RecordingTexts::tr("unverständliche Angabe %1.").arg(quoted(line)));
    return field(line.left(colon), line.mid(colon + 2).trimmed());
}

// A repeated "Spiel", "Spieler" or "Getauscht" replaces the earlier value, while settings, levels
// and keys add up. "Getauscht" may be absent and then stays false; the other two are demanded by
// complete().
bool Parser::field(const QByteArray &name, const QByteArray &value)
{
    if (name == "Spiel") {
        const auto kind = lookUp(kKinds, value);
        m_sawKind = bool(kind);
        m_recording.kind = kind.value_or(RunKind::Sequence);
        return m_sawKind || fail(RecordingTexts::tr("unbekannte Spielart %1.").arg(quoted(value)));
    }
    if (name == "Spieler") {
        m_sawPlayers = value == "1" || value == "2";
        m_recording.twoPlayers = value == "2";
        return m_sawPlayers || fail(RecordingTexts::tr("„Spieler“ muss 1 oder 2 sein."));
    }
    if (name == "Getauscht") {
        const auto swapped = lookUp(kYesNo, value);
        m_recording.playersSwapped = swapped.value_or(false);
        return swapped || fail(RecordingTexts::tr("„Getauscht“ muss „ja“ oder „nein“ sein."));
    }
    if (name == "Einstellung") {
        // Only the first "=" divides: "a=b=c" is the setting "a" with the value "b=c". An empty
        // value is allowed, an empty name is not.
        const qsizetype equals = value.indexOf('=');
        if (equals <= 0)
            return fail(RecordingTexts::tr("eine Einstellung braucht die Form Name=Wert."));
        m_recording.settings.emplace_back(QString::fromUtf8(value.left(equals)),
                                          QString::fromUtf8(value.mid(equals + 1)));
        return true;
    }
    if (name == "Level")
        return level(value);
    if (name == "Taste")
        return key(value);
    if (name == "Ende")
        return end(value);
    return fail(RecordingTexts::tr("unbekannte Angabe %1.").arg(quoted(name)));
}

bool Parser::level(const QByteArray &value)
{
    const QList<QByteArray> words = value.split(' ');
    if (words.size() < 3 || (words[0] != "Vorrat" && words[0] != "Text"))
        return fail(RecordingTexts::tr("ein Level braucht „Vorrat“ oder „Text“, die Prüfsumme und den Namen."));
    if (!isChecksum(words[1]))
        return fail(RecordingTexts::tr("die Prüfsumme %1 hat nicht 16 Hex-Ziffern.").arg(quoted(words[1])));
    RecordedLevel level;
    level.checksum = words[1];
    // The name may contain blanks, so it is cut out by length instead of taken from the words. For
    // "Text 9b1d6e0f2a3c4d5e mein level.lei" it starts at 4 + 16 + 2 = 22, the 2 being the
    // separating blanks.
    level.name = QString::fromUtf8(value.mid(words[0].size() + words[1].size() + 2));
    if (words[0] == "Vorrat" && !isStockName(level.name))
        return fail(RecordingTexts::tr("%1 ist kein Level des Spiels.").arg(quoted(level.name.toUtf8())));
    // An empty but present list tells statement() to gather the "| " lines that follow. The text
    // of the previous level was closed before this line was handled.
    if (words[0] == "Text")
        m_text.emplace();
    m_recording.levels.push_back(level);
    return true;
}

// Does nothing when no text is open, so it can be called before any statement. An open text
// belongs to the last level in the list, since level() opens it and appends the level in one go.
bool Parser::finishLevel()
{
    if (!m_text)
        return true;
    const toolkit::Lines lines(std::move(*m_text));
    // Moving the lines out leaves the optional filled; only the reset marks the text as closed.
    m_text.reset();
    RecordedLevel &level = m_recording.levels.back();
    if (lines.count() == 0)
        return fail(RecordingTexts::tr("dem Level %1 fehlt sein Text.").arg(quoted(level.name.toUtf8())));
    if (const std::optional<QString> why = toolkit::beyondLevelBounds(lines))
        return fail(RecordingTexts::tr("der Text des Levels %1 ist zu groß: erlaubt sind %2; %3.")
                        .arg(quoted(level.name.toUtf8()), toolkit::levelBoundsText(), *why));
    // The level line announced this checksum before the text was read, so a changed, missing or
    // added text line shows up here.
    if (levelChecksum(lines) != level.checksum)
        return fail(RecordingTexts::tr("der Text des Levels %1 passt nicht zu seiner Prüfsumme.")
                        .arg(quoted(level.name.toUtf8())));
    level.text = lines;
    return true;
}

bool Parser::key(const QByteArray &value)
{
    const QList<QByteArray> words = value.split(' ');
    // Stays empty unless there are exactly two words, so words[1] exists once the check below has
    // passed.
    const std::optional<qint64> tick = words.size() == 2 ? number(words[0]) : std::nullopt;
    if (!tick || *tick < 1)
        return fail(RecordingTexts::tr("eine Taste braucht ihren Tick (ab 1) und ihren Namen."));
    // Equal ticks are allowed: several keys may act before the same tick, in the order they stand.
    if (!m_recording.keys.empty() && *tick < m_recording.keys.back().tick)
        return fail(RecordingTexts::tr("die Ticks der Tasten gehen rückwärts."));
    const std::optional<int> key = keyFromName(words[1]);
    if (!key)
        return fail(RecordingTexts::tr("die Taste %1 ist unbekannt.").arg(quoted(words[1])));
    m_recording.keys.push_back({*tick, *key});
    return true;
}

bool Parser::end(const QByteArray &value)
{
    const QList<QByteArray> words = value.split(' ');
    std::array<std::optional<qint64>, 4> numbers;
    const std::optional<Ending> ending = words.size() == 5 ? lookUp(kEndings, words[1]) : std::nullopt;
    // The ending sits between the numbers, so the index skips word 1: numbers 0 to 3 come from
    // words 0, 2, 3 and 4. "523 gewonnen 120 0 45" gives 523, 120, 0 and 45. With a wrong word
    // count or an unknown ending the numbers stay empty.
    if (ending)
        for (size_t i = 0; i < numbers.size(); ++i)
            numbers[i] = number(words[qsizetype(i == 0 ? 0 : i + 1)]);
    // Also catches the wrong word count and the unknown ending, so `ending` holds a value from
    // here on. The range check makes the narrowing to qint32 below lossless.
    for (const auto &n : numbers)
        if (!n || *n < std::numeric_limits<qint32>::min() || *n > std::numeric_limits<qint32>::max())
            return fail(RecordingTexts::tr("„Ende“ braucht Tick, Ausgang, beide Punktestände und die Käsezahl."));
    // The two scores in between may be negative; tick and points may not.
    if (*numbers[0] < 0 || *numbers[3] < 0)
        return fail(RecordingTexts::tr("Tick und Käsezahl am Ende können nicht negativ sein."));
    // A key at the ending tick itself is fine, as it takes effect before that tick runs.
    if (!m_recording.keys.empty() && *numbers[0] < m_recording.keys.back().tick)
        return fail(RecordingTexts::tr("das Ende liegt vor der letzten Taste."));
    m_recording.end = {*numbers[0], *ending, qint32(*numbers[1]), qint32(*numbers[2]), qint32(*numbers[3])};
    m_sawEnd = true;
    return true;
}

bool Parser::complete()
{
    // Faults of the whole recording are reported for the line after the last one read.
    ++m_line;
    if (!m_sawMagic)
        return fail(RecordingTexts::tr("das ist keine Zoppel-Aufzeichnung."));
    if (!m_sawKind || !m_sawPlayers)
        return fail(RecordingTexts::tr("„Spiel“ oder „Spieler“ fehlt."));
    const size_t levels = m_recording.levels.size();
    const bool sequence = m_recording.kind == RunKind::Sequence;
    // This also guarantees that the list is not empty, which front() below relies on.
    if (levels == 0 || levels > (sequence ? 5u : 1u))
        return fail(sequence ? RecordingTexts::tr("die Folge braucht einen bis fünf Level.")
                             : RecordingTexts::tr("ein eigener Level oder Testlevel braucht genau einen Level."));
    // Text is filled in by finishLevel() alone, so a level without it was announced as "Vorrat".
    const bool stock = !m_recording.levels.front().text;
    if (sequence != stock)
        return fail(sequence ? RecordingTexts::tr("die Folge spielt nur Level des Spiels.")
                             : RecordingTexts::tr("ein eigener Level oder Testlevel braucht seinen Text."));
    // Asked last, so that a more specific fault is named before the missing end.
    return m_sawEnd || fail(RecordingTexts::tr("„Ende“ fehlt: die Aufzeichnung ist unvollständig."));
}

QString shownName(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

std::optional<Recording> parseRecording(const QByteArray &text, QString *error)
{
    return Parser().parse(text, error);
}

std::optional<Recording> readRecordingFile(const QString &path, QString *error)
{
    // Fills the optional error and yields nothing, so each failing case is a single return.
    auto fail = [&](const QString &message) {
        if (error)
            *error = message;
        return std::nullopt;
    };
    const toolkit::FileRead read = toolkit::readRegularFile(path, kMaxRecordingFileSize);
    switch (read.status) {
    case toolkit::FileRead::Status::Read:
        break;
    case toolkit::FileRead::Status::Missing:
        return fail(RecordingTexts::tr("Die Aufzeichnung „%1“ wurde nicht gefunden.").arg(shownName(path)));
    case toolkit::FileRead::Status::NotRegular:
        return fail(RecordingTexts::tr("„%1“ ist keine gewöhnliche Datei und kann keine Aufzeichnung sein.")
                        .arg(shownName(path)));
    case toolkit::FileRead::Status::TooLarge:
        return fail(RecordingTexts::tr("Die Aufzeichnung „%1“ ist zu groß.").arg(shownName(path)));
    case toolkit::FileRead::Status::Folder:
    case toolkit::FileRead::Status::Unreadable:
        return fail(RecordingTexts::tr("Die Aufzeichnung „%1“ kann nicht gelesen werden.").arg(shownName(path)));
    }
    QString why;
    // The parser knows only line numbers, so its sentence goes on a second line beneath the one
    // that names the file.
    std::optional<Recording> recording = parseRecording(read.bytes, &why);
    if (!recording)
        return fail(RecordingTexts::tr("Die Aufzeichnung „%1“ ist beschädigt.\n%2").arg(shownName(path), why));
    return recording;
}

bool writeRecordingFile(const QString &path, const Recording &recording, QString *error)
{
    QString reason;
    if (toolkit::saveFile(path, toText(recording), &reason))
        return true;
    // The blank before %2 would be left dangling if the save gave no reason; trimmed() removes it.
    if (error)
        *error = RecordingTexts::tr("Die Aufzeichnung „%1“ kann nicht geschrieben werden. %2")
                     .arg(shownName(path), reason)
                     .trimmed();
    return false;
}

// Works from stat() alone and opens nothing, since opening a pipe could wait for its other end.
// When the target cannot be looked up there is nothing to compare, and no problem is reported.
std::optional<QString> recordingTargetProblem(const QString &path, const QString &levelPath)
{
    struct stat target {};
    // Through links, as the save goes: a missing file is made anew.
    if (::stat(QFile::encodeName(path).constData(), &target) != 0)
        return std::nullopt;
    if (!S_ISREG(target.st_mode) && !S_ISDIR(target.st_mode))
        return RecordingTexts::tr("„%1“ ist keine gewöhnliche Datei und kann keine Aufzeichnung "
                                  "aufnehmen; sie wird nicht ersetzt.")
            .arg(shownName(path));
    struct stat level {};
    // The same device and node: the same file, whatever the names.
    if (!levelPath.isEmpty() && ::stat(QFile::encodeName(levelPath).constData(), &level) == 0
        && level.st_dev == target.st_dev && level.st_ino == target.st_ino)
        return RecordingTexts::tr("„%1“ ist die Level-Datei, die gespielt wird; die Aufzeichnung "
                                  "würde sie überschreiben. Bitte einen anderen Namen wählen.")
            .arg(shownName(path));
    return std::nullopt;
}

// Compares checksums, not texts, so it also serves stock levels, for which the recording carries
// no text. The message gives the checksum found first and the recorded one second.
bool matchesLevel(const RecordedLevel &recorded, const toolkit::Lines &level, QString *error)
{
    if (levelChecksum(level) == recorded.checksum)
        return true;
    if (error)
        *error = RecordingTexts::tr("Die Aufzeichnung passt nicht zum Level „%1“: er wurde seit der Aufnahme "
                                    "geändert (Prüfsumme %2 statt %3).")
                     .arg(shownName(recorded.name), QString::fromLatin1(levelChecksum(level)),
                         QString::fromLatin1(recorded.checksum));
    return false;
}

} // namespace replay
