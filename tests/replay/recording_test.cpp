/*
 * Checks that a recorded run survives being turned into text and parsed back, or written to a file
 * and read again, and that bad input is refused with a German message. Two fixtures feed the
 * tests: `ownLevelRun`, a recording built in code around `smallLevel`, and `kSequence`, a text
 * written by hand that tests damage by replacing a piece of it. A refusal shows as an empty
 * optional or as false, and the reason goes into the `QString` whose address the caller passes.
 * The `RecordingFile` tests work in temporary directories and also cover targets that are no
 * regular files: folders, pipes and devices.
 */
#include "fifo.h"
#include "recording.h"
#include "resourcelimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace replay;

namespace {

// The changed levels in the tests differ from these rows in a single character, so a refusal there
// can be put down to that one difference.
toolkit::Lines smallLevel()
{
    return toolkit::Lines({"11111", "1S_01", "11111"});
}

// Builds a run that the parser must accept, so a test can spoil one thing and know why it is
// refused. The kind `OwnLevel` needs the level's text beside its checksum.
Recording ownLevelRun()
{
    Recording r;
    r.kind = RunKind::OwnLevel;
    r.twoPlayers = true;
    r.playersSwapped = true;
    r.settings = {{QStringLiteral("RichtungVormerken"), QStringLiteral("true")}};
    // The checksum is computed from the same rows that are stored, so the two agree. The name
    // holds a space, which the text form has to carry through.
    r.levels = {{QStringLiteral("mein level.lei"), levelChecksum(smallLevel()), smallLevel()}};
    // Two keys share tick 1: ticks may repeat but not go backwards. The last key at tick 12 comes
    // before the end at tick 15.
    r.keys = {{1, Qt::Key_Right}, {1, Qt::Key_Delete}, {7, Qt::Key_W}, {12, Qt::Key_Up}};
    // The -90 makes the round trip cover a negative number as well.
    r.end = {15, Ending::Won, 10, -90, 1};
    return r;
}

const QByteArray kSequence = "Zoppel-Aufzeichnung 1\n"
                             "Spiel: Folge\n"
                             "Spieler: 1\n"
                             "Getauscht: nein\n"
                             "Level: Vorrat 0123456789abcdef ein1.lev\n"
                             "Taste: 3 Right\n"
                             "Ende: 9 abgebrochen 0 0 0\n";

} // namespace

TEST(Recording, RoundTripsThroughItsText)
{
    const Recording original = ownLevelRun();
    const std::optional<Recording> read = parseRecording(toText(original));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, original);
    // A round trip alone would also pass if writer and reader shared a mistake, so two pieces of
    // the written form are pinned here: a key by its plain name, and a level row behind "| ".
    EXPECT_TRUE(toText(original).contains("Taste: 12 Up\n"));
    EXPECT_TRUE(toText(original).contains("| 1S_01\n"));
}

TEST(Recording, ChecksumFollowsEveryByteOfTheLevel)
{
    toolkit::Lines changed = smallLevel();
    // Rows count from 0, so this changes the last character of the middle row from 1 to 0.
    changed.set(1, "1S_00");
    EXPECT_EQ(levelChecksum(smallLevel()).size(), 16);
    EXPECT_NE(levelChecksum(changed), levelChecksum(smallLevel()));
    // The break after the last line is no part of play.
    toolkit::Lines unended = smallLevel();
    unended.setEndsWithBreak(false);
    EXPECT_EQ(levelChecksum(unended), levelChecksum(smallLevel()));
}

TEST(Recording, ReadsCommentsBlankLinesAndWindowsLineEnds)
{
    QByteArray text = "# made by hand\n\n" + kSequence;
    text.replace("\n", "\r\n");
    const std::optional<Recording> read = parseRecording(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->levels.front().name, QStringLiteral("ein1.lev"));
    // A stock level is recorded by name and checksum, so its optional text stays empty.
    EXPECT_FALSE(read->levels.front().text);
    EXPECT_EQ(read->keys, (std::vector<RecordedKey>{{3, Qt::Key_Right}}));
    EXPECT_EQ(read->end, (RunEnd{9, Ending::Aborted, 0, 0, 0}));
}

// One way to spoil `kSequence`: `from` is replaced by `to`, and an empty `to` cuts the piece out.
// Both are `QByteArray` because a replacement may hold a zero byte, which would end a plain C
// string.
struct Damage {
    // Becomes the end of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores, as GoogleTest demands.
    const char *name;
    QByteArray from;
    QByteArray to;
    const char *message; // part of the German error
};

class DamagedRecording : public ::testing::TestWithParam<Damage>
{
};

TEST_P(DamagedRecording, IsRefusedWithTheLineAndTheReason)
{
    QByteArray text = kSequence;
    // Leaves the text as it is when `from` does not occur, for instance after `kSequence` was
    // edited. The assertion below then stops the test before an intact text is parsed.
    text.replace(GetParam().from, GetParam().to);
    ASSERT_NE(text, kSequence) << "the damage must change the text";
    QString error;
    EXPECT_FALSE(parseRecording(text, &error));
    EXPECT_TRUE(error.contains(QString::fromUtf8(GetParam().message))) << error.toStdString();
}

const Damage kDamages[] = {
    {"NoMagic", "Zoppel-Aufzeichnung 1\n", "", "Zeile 1: das ist keine Zoppel-Aufzeichnung"},
    {"LaterVersion", "Aufzeichnung 1", "Aufzeichnung 2", "diese Fassung"},
    {"UnknownKind", "Spiel: Folge", "Spiel: Turnier", "unbekannte Spielart „Turnier“"},
    {"ThreePlayers", "Spieler: 1", "Spieler: 3", "Zeile 3: „Spieler“ muss 1 oder 2 sein"},
    {"UnknownKey", "3 Right", "3 Rechtsrum", "die Taste „Rechtsrum“ ist unbekannt"},
    {"KeyWithModifier", "3 Right", "3 Ctrl+Right", "ist unbekannt"},
    {"TickZero", "Taste: 3", "Taste: 0", "ab 1"},
    {"TicksBackwards", "Ende:", "Taste: 2 Left\nEnde:", "rückwärts"},
    {"EndBeforeLastKey", "Ende: 9", "Ende: 2", "vor der letzten Taste"},
    {"ShortChecksum", "0123456789abcdef", "0123", "16 Hex-Ziffern"},
    {"NotAStockLevel", "ein1.lev", "../../etc/passwd", "kein Level des Spiels"},
    {"NoEnd", "Ende: 9 abgebrochen 0 0 0\n", "", "unvollständig"},
    {"AfterTheEnd", "0 0 0\n", "0 0 0\nTaste: 10 Up\n", "nach „Ende“"},
    {"UnknownEnding", "abgebrochen", "verloren", "„Ende“ braucht"},
    {"ScoreTooLarge", "abgebrochen 0", "abgebrochen 99999999999", "„Ende“ braucht"},
    {"UnknownStatement", "Getauscht: nein", "Tempo: schnell", "unbekannte Angabe „Tempo“"},
    {"NoLevel", "Level: Vorrat 0123456789abcdef ein1.lev\n", "", "einen bis fünf Level"},
    {"ControlByteInAName", "Getauscht: nein\n", QByteArray("Getauscht: nein\nEinstellung: Klug\0e=true\n", 41),
     "Zeile 5: die Zeile enthält Steuerzeichen"},
    {"TabInALevelName", "ein1.lev", "ein1\t.lev", "Steuerzeichen"},
    {"SequenceWithOwnText", "Level: Vorrat 0123456789abcdef ein1.lev\n",
     "Level: Text 0123456789abcdef x.lei\n| 1\n", "passt nicht zu seiner Prüfsumme"},
};

// Names the cases after their rows, such as `NoMagic`, where GoogleTest would otherwise number
// them.
INSTANTIATE_TEST_SUITE_P(Recording, DamagedRecording, ::testing::ValuesIn(kDamages),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Recording, TextLevelMustMatchItsChecksumAndKind)
{
    QByteArray text = toText(ownLevelRun());
    QString error;
    QByteArray edited = text;
    // Alters one cell of the stored row but not the checksum line above it, so the two no longer
    // agree.
    edited.replace("| 1S_01", "| 1S__1");
    EXPECT_FALSE(parseRecording(edited, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("„mein level.lei“ passt nicht zu seiner Prüfsumme"))) << error.toStdString();

    // An own level is played from its text, never from the game's folder.
    Recording own = ownLevelRun();
    // The same name and checksum pass in `kSequence`, where the kind is a sequence. Here the run
    // is still `OwnLevel`, so the absent text is what gets it refused.
    own.levels = {{QStringLiteral("ein1.lev"), QByteArray("0123456789abcdef"), std::nullopt}};
    EXPECT_FALSE(parseRecording(toText(own), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("braucht seinen Text"))) << error.toStdString();
}

// A recorded level obeys the same bound as a level file: one line too many or
// one column too wide is refused, with the count, before anything is played.
TEST(Recording, TextLevelBeyondTheBoundIsRefusedWithItsSize)
{
    // A null `why` marks a level that must be accepted. The messages spell out 201, which is the
    // bound plus one for a bound of 200, so a change to either constant needs its message changed
    // too.
    struct Case {
        const char *name;
        int lines;
        int columns;
        const char *why;
    } cases[] = {
        {"AtTheBound", toolkit::kMaxLevelLines, toolkit::kMaxLevelColumns, nullptr},
        {"OneLineTooMany", toolkit::kMaxLevelLines + 1, 5, "es sind 201 Zeilen"},
        {"OneColumnTooWide", 3, toolkit::kMaxLevelColumns + 1, "Zeile 1 hat 201 Zeichen"},
    };
    for (const Case &c : cases) {
        const toolkit::Lines level(std::vector<QByteArray>(size_t(c.lines), QByteArray(c.columns, '1')));
        Recording run = ownLevelRun();
        // The checksum fits the oversized level, which leaves its size as the reason for refusal.
        run.levels = {{QStringLiteral("gross.lei"), levelChecksum(level), level}};
        QString error;
        const std::optional<Recording> read = parseRecording(toText(run), &error);
        EXPECT_EQ(read.has_value(), c.why == nullptr) << c.name;
        if (c.why) {
            EXPECT_TRUE(error.contains(QString::fromUtf8(c.why)) && error.contains(QStringLiteral("„gross.lei“")))
                << c.name << ": " << error.toStdString();
        }
    }
}

// A huge value is refused by its line's length, and no message quotes more
// than a short piece of what the file says.
TEST(Recording, LongLinesAreRefusedAndMessagesQuoteAShortPiece)
{
    QString error;
    QByteArray text = kSequence;
    text.replace("Getauscht: nein\n", "Einstellung: RichtungVormerken=" + QByteArray(4 * 1024 * 1024, 'x') + "\n");
    EXPECT_FALSE(parseRecording(text, &error));
    // Prints at most 200 characters on failure, in case the message does quote the huge value.
    EXPECT_TRUE(error.contains(QStringLiteral("Zeile 4: die Zeile ist länger als"))) << error.left(200).toStdString();
    EXPECT_LT(error.size(), 200);

    text = kSequence;
    text.replace("Spiel: Folge", "Spiel: " + QByteArray(1000, 'y'));
    EXPECT_FALSE(parseRecording(text, &error));
    // Of the 1000 letters the message may show 40, followed by an ellipsis inside the quotation
    // marks.
    EXPECT_TRUE(error.contains(QStringLiteral("„%1…“").arg(QString(40, QLatin1Char('y'))))) << error.toStdString();
    EXPECT_LT(error.size(), 200);
}

TEST(Recording, RefusesAChangedLevel)
{
    // The message must name the level as the recording does, since `matchesLevel` is handed only
    // the rows of the other one.
    const RecordedLevel recorded = ownLevelRun().levels.front();
    EXPECT_TRUE(matchesLevel(recorded, smallLevel()));
    toolkit::Lines changed = smallLevel();
    changed.set(1, "1S_0_");
    QString error;
    EXPECT_FALSE(matchesLevel(recorded, changed, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Die Aufzeichnung passt nicht zum Level „mein level.lei“")))
        << error.toStdString();
}

TEST(RecordingFile, WritesAndReadsBackAndNamesTheFileInErrors)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lauf.txt"));
    ASSERT_TRUE(writeRecordingFile(path, ownLevelRun()));
    const std::optional<Recording> read = readRecordingFile(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, ownLevelRun());

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    // Adds a statement behind `Ende`, which the parser refuses. This time the message must start
    // with the file's path, in the platform's own spelling.
    file.write("Taste: 20 Up\n");
    file.close();
    QString error;
    EXPECT_FALSE(readRecordingFile(path, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Die Aufzeichnung „%1“ ist beschädigt.").arg(QDir::toNativeSeparators(path))))
        << error.toStdString();

    EXPECT_FALSE(readRecordingFile(dir.filePath(QStringLiteral("fehlt.txt")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("wurde nicht gefunden")));
    // A folder exists but is no readable file, so it gets a different message from the missing
    // file above.
    EXPECT_FALSE(readRecordingFile(dir.path(), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("kann nicht gelesen werden")));
}

TEST(RecordingFile, APipeIsRefusedWithoutWaiting)
{
    QTemporaryDir dir;
    const Fifo fifo(dir.filePath(QStringLiteral("lauf.txt")));
    ASSERT_TRUE(fifo.made());
    QString error;
    // The read runs on another thread and fills `error` by reference. That works because `returns`
    // waits for the thread to finish on both of its ways out, even after the time limit.
    ASSERT_TRUE(fifo.returns([&] { EXPECT_FALSE(readRecordingFile(fifo.path(), &error)); }));
    EXPECT_TRUE(error.contains(QStringLiteral("keine gewöhnliche Datei"))) << error.toStdString();
}

// A recording written on a full disk fails with a message and leaves the
// old one whole.
TEST(RecordingFile, AFullDiskKeepsTheOldRecording)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lauf.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("alt\n");
    file.close();
    QString error;
    {
        // Lives only inside this block, so it is gone before the old file is opened and compared.
        FullDisk full(50);
        EXPECT_FALSE(writeRecordingFile(path, ownLevelRun(), &error));
    }
    EXPECT_TRUE(error.contains(QStringLiteral("kann nicht geschrieben werden"))) << error.toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("alt\n"));
}

TEST(RecordingFile, RefusesAHugeFileAndKeepsAnOldFileWhenWritingFails)
{
    QTemporaryDir dir;
    const QString huge = dir.filePath(QStringLiteral("riesig.txt"));
    QFile file(huge);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Sets the size without writing the contents, and lands one byte above the limit to test the
    // exact edge.
    file.resize(kMaxRecordingFileSize + 1);
    file.close();
    QString error;
    EXPECT_FALSE(readRecordingFile(huge, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("ist zu groß")));

    // A folder of that name cannot be replaced by a file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("ordner")));
    EXPECT_FALSE(writeRecordingFile(dir.filePath(QStringLiteral("ordner")), ownLevelRun(), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("kann nicht geschrieben werden")));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("ordner"))).isDir());
}

// A recording goes only where a regular file is or none: a pipe, a socket or
// a device stays what it was, and the game refuses such a place at its start.
TEST(RecordingFile, APipeOrADeviceIsNeverReplaced)
{
    QTemporaryDir dir;
    const Fifo fifo(dir.filePath(QStringLiteral("pipe")));
    ASSERT_TRUE(fifo.made());
    const QString device = dir.filePath(QStringLiteral("device"));
    // A link to the device stands in the temporary directory, so the test can tell afterwards
    // whether the link itself was replaced.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), device));
    for (const QString &path : {fifo.path(), device}) {
        SCOPED_TRACE(path.toStdString());
        // The empty second path means that no level file is being played. An empty result would
        // mean that the target is usable.
        const std::optional<QString> problem = recordingTargetProblem(path, QString());
        ASSERT_TRUE(problem);
        EXPECT_TRUE(problem->contains(QStringLiteral("„%1“ ist keine gewöhnliche Datei").arg(path)))
            << problem->toStdString();
        QString error;
        ASSERT_TRUE(fifo.returns([&] { EXPECT_FALSE(writeRecordingFile(path, ownLevelRun(), &error)); }));
        EXPECT_EQ(error, QStringLiteral("Die Aufzeichnung „%1“ kann nicht geschrieben werden. Sie ist keine "
                                        "gewöhnliche Datei und wird nicht ersetzt.")
                             .arg(path));
    }
    EXPECT_FALSE(QFileInfo(fifo.path()).isFile());
    EXPECT_EQ(QFileInfo(device).symLinkTarget(), QStringLiteral("/dev/null"));
}

// The level being played is never the recording's file, by whatever name.
TEST(RecordingFile, TheLevelBeingPlayedIsRefusedUnderEveryName)
{
    QTemporaryDir dir;
    const QString level = dir.filePath(QStringLiteral("mein.lei"));
    QFile file(level);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("11111\r\n1S_01\r\n11111\r\n");
    file.close();
    // The folder has to exist, since a path through `sub/..` can only be resolved if `sub` is
    // there.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    ASSERT_TRUE(QFile::link(level, dir.filePath(QStringLiteral("link.lei"))));
    const QString names[] = {level, dir.filePath(QStringLiteral("sub/../mein.lei")),
                             dir.filePath(QStringLiteral("./mein.lei")), dir.filePath(QStringLiteral("link.lei"))};
    for (const QString &name : names) {
        const std::optional<QString> problem = recordingTargetProblem(name, level);
        ASSERT_TRUE(problem) << name.toStdString();
        EXPECT_TRUE(problem->contains(QStringLiteral("die Level-Datei, die gespielt wird"))) << problem->toStdString();
        // And the other way round: the level named through the link.
        EXPECT_TRUE(recordingTargetProblem(level, name)) << name.toStdString();
    }
    // A file that does not exist yet is a good target, with or without a level being played. Once
    // written it stays one, so a later recording may replace an earlier one.
    EXPECT_FALSE(recordingTargetProblem(dir.filePath(QStringLiteral("lauf.txt")), level));
    EXPECT_FALSE(recordingTargetProblem(dir.filePath(QStringLiteral("lauf.txt")), QString()));
    ASSERT_TRUE(writeRecordingFile(dir.filePath(QStringLiteral("lauf.txt")), ownLevelRun()));
    EXPECT_FALSE(recordingTargetProblem(dir.filePath(QStringLiteral("lauf.txt")), level));
}
