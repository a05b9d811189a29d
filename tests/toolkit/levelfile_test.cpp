#include "lines.h"
#include "memo.h"
#include "resourcelimit.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace {

class LevelFile : public ::testing::Test
{
protected:
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    void write(const QString &file, const QByteArray &bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QByteArray read(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }

    QTemporaryDir dir;
};

TEST_F(LevelFile, LoadAndSaveKeepEveryByte)
{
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
    for (int i = 0; i < toolkit::kMaxLevelLines; ++i)
        bytes += QByteArray(toolkit::kMaxLevelColumns, '1') + lineEnd;
    return bytes;
}

TEST_F(LevelFile, RefusedFilesNameTheFileAndLeaveTheTextAlone)
{
    write(path("huge.lei"), QByteArray(toolkit::kMaxLevelFileSize + 1, '0'));
    write(path("wide.lei"), "000\r\n" + QByteArray(toolkit::kMaxLevelColumns + 1, '0') + "\r\n");
    write(path("long.lei"), QByteArray(toolkit::kMaxLevelLines + 1, '\n')); // empty lines count too
    QDir(dir.path()).mkdir(QStringLiteral("folder.lei"));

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
    };
    for (const Case &c : cases) {
        toolkit::Memo memo;
        memo.setLines(toolkit::Lines({"keep"}));
        QString error;
        EXPECT_FALSE(memo.loadFromFile(path(c.file), &error)) << c.file;
        EXPECT_TRUE(error.contains(c.wording)) << error.toStdString();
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
    EXPECT_EQ(levelAtTheBound("\r\n").size(), toolkit::kMaxLevelFileSize); // the byte guard refuses no such level
}

TEST_F(LevelFile, SaveReplacesTheOldFileWhole)
{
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
    EXPECT_FALSE(QFile::exists(target));
}

TEST_F(LevelFile, ADiskFullHalfwayKeepsTheOldFile)
{
    write(path("a.lei"), "OLD");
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
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.lei"});
}

TEST(MemoChanges, SignalsOnlyRealChanges)
{
    toolkit::Memo memo;
    memo.setLines(toolkit::Lines({"ab", "cd"}));
    QSignalSpy spy(&memo, &toolkit::Memo::changed);
    memo.setLine(0, "ab");
    memo.setLine(7, "zz");
    EXPECT_EQ(spy.count(), 0);
    memo.setLine(1, "xy");
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(memo.lines().at(1), QByteArray("xy"));
}

} // namespace
