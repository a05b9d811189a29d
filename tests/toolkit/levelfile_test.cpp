/*
 * Checks how level files are read, refused and saved, using real files in a temporary folder.
 * Loaded bytes are compared with saved ones, refused files must leave the held text as it was, and
 * a failed save must leave the old file behind. The failures are real ones: pipes, permissions,
 * overlong names and a limit on file size. ReadOnlyFolder extends the LevelFile fixture with a
 * folder that takes no new files and saves there as an ordinary user. The expected messages are
 * German, so new wording in the toolkit has to be matched here.
 */
#include "lines.h"
#include "memo.h"
#include "otheruser.h"
#include "resourcelimit.h"
#include "savefile.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>

namespace {

class LevelFile : public ::testing::Test
{
protected:
    // The name may contain folders, as in "ro/open.lei"; asking for a path creates nothing.
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    void write(const QString &file, const QByteArray &bytes)
    {
        QFile f(file);
        // ASSERT_TRUE leaves only this helper, not the calling test: after a failed open the test
        // runs on, already marked as failed.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The bytes reach the disk at the latest when `f` is destroyed on return, so callers can
        // read the file straight away.
        f.write(bytes);
    }

    QByteArray read(const QString &file)
    {
        QFile f(file);
        // The marker keeps a file that cannot be opened apart from an empty one, so a comparison
        // with empty bytes cannot pass by mistake.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }

    // Each test gets a fixture of its own and so an empty folder, which is removed with its
    // contents when the fixture is destroyed.
    QTemporaryDir dir;
};

TEST_F(LevelFile, LoadAndSaveKeepEveryByte)
{
    // The two high bytes are not valid UTF-8 and the last line has no break, so decoding the text
    // or adding a final CR LF would show up as a difference.
    const QByteArray bytes("111\r\n1\xe4\xfc\r\n111");
    write(path("a.lei"), bytes);
    toolkit::Memo memo;
    ASSERT_TRUE(memo.loadFromFile(path("a.lei")));
    ASSERT_TRUE(memo.saveToFile(path("b.lei")));
    EXPECT_EQ(read(path("b.lei")), bytes);
}

// A level exactly at the size bound, each line ended by `lineEnd`.
QByteArray levelAtTheBound(const QByteArray &lineEnd)
{
    QByteArray bytes;
    // The messages expected below put the bound at 200 lines of 200 columns, so CR LF ends give
    // 200 × (200 + 2) = 40400 bytes.
    for (int i = 0; i < toolkit::kMaxLevelLines; ++i)
        bytes += QByteArray(toolkit::kMaxLevelColumns, '1') + lineEnd;
    return bytes;
}

TEST_F(LevelFile, RefusedFilesNameTheFileAndLeaveTheTextAlone)
{
    // The next three files each break a different bound: bytes in all, length of one line, number
    // of lines.
    write(path("huge.lei"), QByteArray(toolkit::kMaxLevelFileSize + 1, '0'));
    write(path("wide.lei"), "000\r\n" + QByteArray(toolkit::kMaxLevelColumns + 1, '0') + "\r\n");
    write(path("long.lei"), QByteArray(toolkit::kMaxLevelLines + 1, '\n')); // empty lines count too
    QDir(dir.path()).mkdir(QStringLiteral("folder.lei"));
    // Opening a pipe or a terminal would wait for a writer or a person for ever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.lei")).constData(), 0600), 0);
    // Creating a device node takes special rights, so a link to an existing device stands for one.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/tty"), path("device.lei")));

    const QString tooLarge = QStringLiteral("ist zu groß für einen Level: erlaubt sind ") + toolkit::levelBoundsText();
    struct Case {
        const char *file;
        QString wording;
    } cases[] = {
        {"missing.lei", QStringLiteral("wurde nicht gefunden")},
        {"huge.lei", tooLarge},
        {"wide.lei", tooLarge},
        {"long.lei", tooLarge},
        {"folder.lei", QStringLiteral("ist ein Ordner")},
        {"pipe.lei", QStringLiteral("keine gewöhnliche Datei")},
        {"device.lei", QStringLiteral("keine gewöhnliche Datei")},
    };
    for (const Case &c : cases) {
        toolkit::Memo memo;
        // A known text is set first, so a load that empties or half fills the memo before failing
        // is noticed.
        memo.setLines(toolkit::Lines({"keep"}));
        QString error;
        EXPECT_FALSE(memo.loadFromFile(path(c.file), &error)) << c.file;
        EXPECT_TRUE(error.contains(c.wording)) << error.toStdString();
        // The message shows the path with the platform's own separators, so the expected path is
        // converted the same way.
        EXPECT_TRUE(error.contains(QDir::toNativeSeparators(path(c.file)))) << error.toStdString();
        EXPECT_EQ(memo.lines().all(), std::vector<QByteArray>{"keep"});
    }
    EXPECT_TRUE(toolkit::levelBoundsText().contains(QString::number(toolkit::kMaxLevelLines)));
}

// The bound is on lines and their length, not on the bytes of one spelling:
// a level at the bound loads with any line ends, and what the editor writes
// of it (CR LF throughout) loads again.
TEST_F(LevelFile, EveryLevelAtTheBoundLoadsAndLoadsAgainOnceSaved)
{
    // Saving can make the file larger: with LF ends the level has 200 × 201 = 40200 bytes, and
    // once written with CR LF it has 40400. The byte limit must therefore leave room for the
    // longer form.
    for (const QByteArray &lineEnd : {QByteArray("\n"), QByteArray("\r"), QByteArray("\r\n")}) {
        write(path("edge.lei"), levelAtTheBound(lineEnd));
        const std::optional<toolkit::Lines> read = toolkit::readLevelFile(path("edge.lei"));
        ASSERT_TRUE(read.has_value()) << lineEnd.toStdString();
        EXPECT_EQ(read->count(), toolkit::kMaxLevelLines);
        QString error;
        ASSERT_TRUE(toolkit::writeLevelFile(path("saved.lei"), *read, &error)) << error.toStdString();
        const std::optional<toolkit::Lines> again = toolkit::readLevelFile(path("saved.lei"), &error);
        ASSERT_TRUE(again.has_value()) << error.toStdString();
        EXPECT_EQ(*again, *read);
    }
    EXPECT_LE(levelAtTheBound("\r\n").size(), toolkit::kMaxLevelFileSize); // the byte guard refuses no such level
}

// A byte-order mark is dropped, so a level at the bound with one still loads;
// what is truly beyond the bound is refused with what makes it too large,
// never with the byte guard's words.
TEST_F(LevelFile, TheMessageNamesWhatIsTooLarge)
{
    // If the three bytes of the mark counted as text, the first line would be 203 columns wide and
    // the file would be refused.
    write(path("bom.lei"), "\xEF\xBB\xBF" + levelAtTheBound("\r\n"));
    const std::optional<toolkit::Lines> bom = toolkit::readLevelFile(path("bom.lei"));
    ASSERT_TRUE(bom.has_value());
    EXPECT_EQ(bom->count(), toolkit::kMaxLevelLines);
    EXPECT_EQ(bom->width(), toolkit::kMaxLevelColumns);

    struct Case {
        const char *name;
        QByteArray bytes;
        const char *why;
    } cases[] = {
        {"DoubledLineEnds", levelAtTheBound("\r\r\n"), "es sind 400 Zeilen, denn die Zeilen enden mit CR CR LF"},
        {"OneLineTooMany", levelAtTheBound("\n") + "1", "es sind 201 Zeilen"},
        {"ThirdLineTooWide", "111\n111\n" + QByteArray(toolkit::kMaxLevelColumns + 1, '1'), "Zeile 3 hat 201 Zeichen"},
        {"BeyondTheByteGuard", QByteArray(toolkit::kMaxLevelFileSize + 1, '1'), "die Datei ist größer als"},
    };
    for (const Case &c : cases) {
        // Every case reuses the same name; opening with WriteOnly empties the file first, so
        // nothing of the previous case remains.
        write(path("big.lei"), c.bytes);
        QString error;
        EXPECT_FALSE(toolkit::readLevelFile(path("big.lei"), &error)) << c.name;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.why))) << c.name << ": " << error.toStdString();
        EXPECT_TRUE(error.contains(toolkit::levelBoundsText())) << c.name;
    }
}

TEST_F(LevelFile, SaveReplacesTheOldFileWhole)
{
    // The old content is longer than the new one, so a save that merely wrote over the start would
    // leave a visible tail.
    write(path("a.lei"), "a much longer old content\r\n");
    ASSERT_TRUE(toolkit::writeLevelFile(path("a.lei"), toolkit::Lines({"new"})));
    EXPECT_EQ(read(path("a.lei")), QByteArray("new\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.lei"}); // no temporary left
}

TEST_F(LevelFile, FailedSaveReportsAndWritesNothing)
{
    const QString target = path("no/such/folder/a.lei");
    QString error;
    EXPECT_FALSE(toolkit::writeLevelFile(target, toolkit::Lines({"x"}), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("kann nicht geschrieben werden")));
    // The general sentence comes first and the particular reason last, which is why the reason is
    // matched at the end.
    EXPECT_TRUE(error.endsWith(QStringLiteral("Den Ordner gibt es nicht."))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(target));
}

TEST_F(LevelFile, ADiskFullHalfwayKeepsTheOldFile)
{
    write(path("a.lei"), "OLD");
    // With CR LF ends this needs 100 × (35 + 2) = 3700 bytes, so the limit of 100 set below stops
    // the write partway.
    const toolkit::Lines big(std::vector<QByteArray>(100, QByteArray(35, '1')));
    bool saved = true;
    {
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN); // a refused write fails, no signal
        ResourceLimit size(RLIMIT_FSIZE, 100);
        saved = toolkit::writeLevelFile(path("a.lei"), big);
        std::signal(SIGXFSZ, oldHandler);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(read(path("a.lei")), QByteArray("OLD"));
    // The listing also shows that the unfinished temporary file was cleared away.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.lei"});
}

// A name of 249 to 255 bytes leaves no room for the temporary file's usual
// name beside it; one byte more is too long for any file.
TEST_F(LevelFile, LongNamesAreSavedOverWithAShortTemporaryName)
{
    // 248 is the last length with room for the usual temporary name, 249 the first without, and
    // 255 the longest name a file can have.
    for (const int length : {248, 249, 255}) {
        const QString name = QString(length - 4, QLatin1Char('n')) + QStringLiteral(".lei");
        write(path(name.toLatin1().constData()), "OLD");
        QString error;
        EXPECT_TRUE(toolkit::writeLevelFile(path(name.toLatin1().constData()), toolkit::Lines({"new"}), &error))
            << length << " " << error.toStdString();
        EXPECT_EQ(read(path(name.toLatin1().constData())), QByteArray("new\r\n")) << length;
        // Hidden files are listed as well, so a leftover whose name begins with a dot is found
        // too.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name}) << length;
        // Without this the next round would find two names in the folder and its listing check
        // would fail.
        QFile::remove(path(name.toLatin1().constData()));
    }
    const QString tooLong = path(QByteArray(256, 'n').constData());
    QString error;
    EXPECT_FALSE(toolkit::writeLevelFile(tooLong, toolkit::Lines({"new"}), &error));
    EXPECT_TRUE(error.endsWith(QStringLiteral("Der Name ist zu lang."))) << error.toStdString();
}

TEST(WriteFailureReason, NamesAFullDisk)
{
    // The error number is handed in directly, so no disk has to be filled to get this sentence.
    EXPECT_EQ(toolkit::writeFailureReason(QStringLiteral("/nowhere/a.lei"), ENOSPC),
              QStringLiteral("Auf dem Datenträger ist kein Platz mehr."));
}

// Files in a folder that refuses new files, opened as an ordinary user.
class ReadOnlyFolder : public LevelFile
{
protected:
    // The order matters: the files must exist before the folder loses its write permission. The
    // temporary folder itself is opened to 0755 at the end because QTemporaryDir creates it for
    // its owner alone, and another user could not pass through it.
    void SetUp() override
    {
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("ro")));
        write(path("ro/open.lei"), "OLD");
        write(path("ro/locked.lei"), "OLD");
        chmod("ro/open.lei", 0666);
        chmod("ro/locked.lei", 0444);
        chmod("ro", 0555);
        ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    }
    // Runs before `dir` is destroyed; without write permission on the folder, its files could not
    // be deleted with it.
    void TearDown() override { chmod("ro", 0755); }

    // This member hides the system call of the same name inside the class, hence the leading :: in
    // its body.
    void chmod(const char *name, mode_t mode) { ::chmod(QFile::encodeName(path(name)).constData(), mode); }

    QStringList files() { return QDir(path("ro")).entryList(QDir::Files | QDir::Hidden); }

    bool save(const char *name, const toolkit::Lines &lines, QString *error)
    {
        // Root passes over permission bits, so the refusals would not happen for it. The object
        // lives until the function returns and so covers the whole save.
        AsOrdinaryUser user;
        // EXPECT is needed here: ASSERT returns without a value, which does not compile in a
        // function returning bool.
        EXPECT_TRUE(user.active());
        return toolkit::writeLevelFile(path(name), lines, error);
    }
};

// The folder's mode 0555 rules out a temporary file beside the target, but the file's own mode
// 0666 still lets its content be replaced.
TEST_F(ReadOnlyFolder, AWritableFileIsWrittenInPlace)
{
    QString error;
    EXPECT_TRUE(save("ro/open.lei", toolkit::Lines({"new"}), &error)) << error.toStdString();
    EXPECT_EQ(read(path("ro/open.lei")), QByteArray("new\r\n"));
    EXPECT_EQ(files(), (QStringList{"locked.lei", "open.lei"}));
}

TEST_F(ReadOnlyFolder, RefusalsSayWhy)
{
    // Both files lie in the protected folder. For the existing one the file's own protection must
    // be named, since a writable file there could have been saved.
    struct Case {
        const char *file;
        const char *reason;
    } cases[] = {
        {"ro/new.lei", "Der Ordner ist schreibgeschützt."},
        {"ro/locked.lei", "Die Datei ist schreibgeschützt."},
    };
    for (const Case &c : cases) {
        QString error;
        EXPECT_FALSE(save(c.file, toolkit::Lines({"new"}), &error)) << c.file;
        EXPECT_TRUE(error.startsWith(QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden. ")
                                         .arg(QDir::toNativeSeparators(path(c.file)))))
            << error.toStdString();
        EXPECT_TRUE(error.endsWith(QString::fromUtf8(c.reason))) << error.toStdString();
    }
    EXPECT_EQ(read(path("ro/locked.lei")), QByteArray("OLD"));
    EXPECT_EQ(files(), (QStringList{"locked.lei", "open.lei"}));
}

// Written in place, the file is cut when the disk fills: its old text goes back.
TEST_F(ReadOnlyFolder, AFailureInPlaceWritesTheOldTextBack)
{
    // The sizes are chosen around the limit of 300: the old 200 bytes fit below it and can be put
    // back while it still holds, whereas the new text of 3700 bytes cannot be finished.
    write(path("ro/open.lei"), QByteArray(200, 'o'));
    const toolkit::Lines big(std::vector<QByteArray>(100, QByteArray(35, '1')));
    QString error;
    bool saved = true;
    {
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        ResourceLimit size(RLIMIT_FSIZE, 300);
        saved = save("ro/open.lei", big, &error);
        std::signal(SIGXFSZ, oldHandler);
    }
    EXPECT_FALSE(saved);
    EXPECT_TRUE(error.endsWith(QStringLiteral("Die Datei ist wie vorher."))) << error.toStdString();
    EXPECT_EQ(read(path("ro/open.lei")), QByteArray(200, 'o'));
}

TEST(MemoChanges, SignalsOnlyRealChanges)
{
    toolkit::Memo memo;
    memo.setLines(toolkit::Lines({"ab", "cd"}));
    // The spy is attached after the first setLines, so filling the memo is not counted.
    QSignalSpy spy(&memo, &toolkit::Memo::changed);
    memo.setLine(0, "ab");
    memo.setLine(7, "zz");
    EXPECT_EQ(spy.count(), 0);
    memo.setLine(1, "xy");
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(memo.lines().at(1), QByteArray("xy"));
}

} // namespace
