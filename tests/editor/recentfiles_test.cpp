/*
 * Exercises the list of recently opened level files: its order, its limit of eight, how it is
 * stored, and what it tells the user when a file or the disk fails. The fixture looks at one state
 * file from two sides, through the list under test and through a plain QSettings object that can
 * plant damaged values. Adding and dropping return a message only when there is something to say,
 * and files() is then compared with the expected paths, newest first.
 */
#include "recentfiles.h"
#include "resourcelimit.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A list kept in a state file of its own in a fresh folder, beside level
// files that exist.
class Recent : public ::testing::Test
{
protected:
    // Only builds the path. Most tests add such paths without a file behind them, since add()
    // takes them as they are.
    QString level(int n) const { return dir.filePath(QStringLiteral("level%1.lei").arg(n)); }
    QString makeLevel(int n) const
    {
        QFile file(level(n));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return level(n);
    }
    QStringList levels(std::initializer_list<int> numbers) const
    {
        QStringList out;
        for (int n : numbers)
            out << level(n);
        return out;
    }

    QString statePath() const { return dir.filePath(QStringLiteral("zustand.ini")); }

    // Has to stand before settings and recent: members are initialised in the order of
    // declaration, and both need the folder for statePath().
    QTemporaryDir dir;
    QSettings settings{statePath(), QSettings::IniFormat};
    RecentFiles recent{toolkit::StateFile(statePath(), QString())};
};

TEST_F(Recent, NewestFirstAndEachFileOnce)
{
    recent.add(level(1));
    recent.add(level(2));
    recent.add(level(3));
    recent.add(level(1));
    EXPECT_EQ(recent.files(), levels({1, 3, 2}));
    // The same file by another spelling of its path is still one entry.
    recent.add(dir.path() + QStringLiteral("/./sub/../level3.lei"));
    // The folder sub is never created, so the path has to be tidied as text:
    // "/./sub/../level3.lei" becomes "/level3.lei" and moves the existing entry to the front.
    EXPECT_EQ(recent.files(), levels({3, 1, 2}));
}

TEST_F(Recent, KeepsTheLastEight)
{
    for (int n = 1; n <= 9; ++n)
        recent.add(level(n));
    // Nine files are added one after the other, so the ninth pushes out level 1.
    EXPECT_EQ(recent.files(), levels({9, 8, 7, 6, 5, 4, 3, 2}));
}

TEST_F(Recent, SurvivesARestartInTheGroupOfTheEditor)
{
    recent.add(level(1));
    recent.add(level(2));
    const QSettings reread(settings.fileName(), QSettings::IniFormat);
    EXPECT_EQ(reread.value(QStringLiteral("UKO/recentFiles")).toStringList(), levels({2, 1}));
}

TEST_F(Recent, AVanishedFileIsNamedAndDropped)
{
    recent.add(makeLevel(1));
    recent.add(level(2)); // never written
    recent.add(makeLevel(3));

    EXPECT_EQ(recent.dropIfVanished(level(3)), std::nullopt);
    const std::optional<QString> message = recent.dropIfVanished(level(2));
    ASSERT_TRUE(message);
    EXPECT_EQ(*message, QStringLiteral("Die Datei „%1“ gibt es nicht mehr. Sie wird aus der Liste „Zuletzt "
                                       "geöffnet“ genommen.")
                            .arg(QDir::toNativeSeparators(level(2))));
    EXPECT_EQ(recent.files(), levels({3, 1}));
}

TEST_F(Recent, DamagedSettingsGiveAShortCleanList)
{
    settings.setValue(QStringLiteral("UKO/recentFiles"), QStringLiteral("not a list"));
    // QSettings may hold back a change, so it is written out before the list reads the file.
    settings.sync();
    EXPECT_TRUE(recent.files().isEmpty());

    QStringList tooMany;
    // Each round adds a good path, an empty one, a relative one and the good path again. Of the 48
    // entries 12 are usable and different, and the first eight of these stay in their order.
    for (int n = 1; n <= 12; ++n)
        tooMany << level(n) << QString() << QStringLiteral("level.lei") << level(n);
    settings.setValue(QStringLiteral("UKO/recentFiles"), tooMany);
    settings.sync();
    EXPECT_EQ(recent.files(), levels({1, 2, 3, 4, 5, 6, 7, 8}));
}

// The list the editor kept in the settings file before is offered until the
// first change, which goes to the state file: the settings stay untouched.
TEST_F(Recent, TheFormerListInTheSettingsIsTakenOver)
{
    const QString settingsPath = dir.filePath(QStringLiteral("Zoppel.conf"));
    {
        // The block destroys this object, which writes the list to the file before its bytes are
        // taken for the comparison.
        QSettings former(settingsPath, QSettings::IniFormat);
        former.setValue(QStringLiteral("UKO/recentFiles"), levels({1, 2}));
    }
    QFile file(settingsPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    RecentFiles taken{toolkit::StateFile(statePath(), settingsPath)};
    EXPECT_EQ(taken.files(), levels({1, 2}));
    EXPECT_EQ(taken.add(level(3)), std::nullopt);
    EXPECT_EQ(taken.files(), levels({3, 1, 2}));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

TEST_F(Recent, AFullDiskKeepsTheListAndSaysSo)
{
    for (int n = 1; n <= 4; ++n)
        recent.add(level(n));
    // Declared outside the block so that the message can be checked once the full disk is over.
    // The failed add leaves level 5 out of the list.
    std::optional<QString> error;
    {
        FullDisk full;
        error = recent.add(level(5));
    }
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->contains(QStringLiteral("zustand.ini"))) << error->toStdString();
    EXPECT_EQ(recent.files(), levels({4, 3, 2, 1}));
}

TEST(RecentFiles, MenuTextNumbersTheEntryAndKeepsAmpersands)
{
    // The index counts from 0 and the shown number from 1. In a Qt menu a single ampersand marks
    // the shortcut key, so those in file and folder names are doubled.
    EXPECT_EQ(RecentFiles::menuText(0, QStringLiteral("/home/anna/level/maze.lei")),
              QStringLiteral("&1 maze.lei (/home/anna/level)"));
    EXPECT_EQ(RecentFiles::menuText(7, QStringLiteral("/tmp/Tom & Jerry/a&b.lei")),
              QStringLiteral("&8 a&&b.lei (/tmp/Tom && Jerry)"));
}

} // namespace
