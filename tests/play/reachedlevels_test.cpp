// How far the player has come in each set, kept in the state file.
#include "reachedlevels.h"

#include "levelcollection.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

namespace {

class Reached : public ::testing::Test, protected TempFolder
{
protected:
    // Makes a new object on the same file, so a check through reached() sees what was written and
    // not what an earlier object may hold.
    ReachedLevels reached() const { return ReachedLevels(toolkit::StateFile(path("zustand.ini"), {})); }
};

TEST_F(Reached, EachSetKeepsItsHighestLevelAndOnlyAHigherOneIsWritten)
{
    ReachedLevels levels = reached();
    EXPECT_EQ(levels.reached(ReachedLevels::stockSet(false), 5), 1) << "a set never played";
    EXPECT_EQ(levels.reach(ReachedLevels::stockSet(false), 4), std::nullopt);
    // Reaching a lower level is no error: it returns nothing, like a write that succeeded, and 4
    // stays.
    EXPECT_EQ(levels.reach(ReachedLevels::stockSet(false), 2), std::nullopt);
    EXPECT_EQ(levels.reach(ReachedLevels::stockSet(true), 3), std::nullopt);
    EXPECT_EQ(reached().reached(ReachedLevels::stockSet(false), 5), 4) << "a lower level leaves the higher";
    EXPECT_EQ(reached().reached(ReachedLevels::stockSet(true), 5), 3);
    // The kept 4 is cut to the given count of 3 when read, as a set may have fewer levels than
    // were once reached.
    EXPECT_EQ(reached().reached(ReachedLevels::stockSet(false), 3), 3) << "never past the set's last level";
    EXPECT_TRUE(read("zustand.ini").contains("[Erreicht]\nein=4\nlev=3\n"));
}

// A collection is its folder, by whichever way it is reached.
TEST_F(Reached, ACollectionIsKeptByItsFolderNotByTheWayToIt)
{
    // Both folders hold the same file, so neither the level's name nor its text can tell the two
    // collections apart.
    write("a/1.lei", "111\r\n1S1\r\n111\r\n");
    write("b/1.lei", "111\r\n1S1\r\n111\r\n");
    ASSERT_TRUE(QFile::link(path("a"), path("link")));
    LevelCollection a;
    a.folder = path("a");
    LevelCollection viaLink;
    viaLink.folder = path("link");
    LevelCollection b;
    b.folder = path("b");
    ReachedLevels levels = reached();
    ASSERT_EQ(levels.reach(ReachedLevels::collectionSet(a), 7), std::nullopt);
    EXPECT_EQ(levels.reached(ReachedLevels::collectionSet(viaLink), 15), 7);
    EXPECT_EQ(levels.reached(ReachedLevels::collectionSet(b), 15), 1);
}

// A value no program wrote counts as nothing reached; a file that cannot be
// read is set aside, said so, and a new one begun.
TEST_F(Reached, ADamagedValueOrFileCountsAsNothingReached)
{
    // One value is no number and the other is below the first level; both read as 1.
    write("zustand.ini", "[Erreicht]\nein=drei\nlev=-4\n");
    EXPECT_EQ(reached().reached(ReachedLevels::stockSet(false), 5), 1);
    EXPECT_EQ(reached().reached(ReachedLevels::stockSet(true), 5), 1);
    ReachedLevels levels = reached();
    EXPECT_EQ(levels.reach(ReachedLevels::stockSet(false), 2), std::nullopt) << "a bad value is written over";
    EXPECT_EQ(levels.reached(ReachedLevels::stockSet(false), 5), 2);

    // The length is given because the text starts with a zero byte, which would end it at once.
    // `levels` was made before this write and still sees it, so values are read from the file at
    // each call.
    write("zustand.ini", QByteArray("\x00\x01" "binär\n", 9));
    EXPECT_EQ(levels.reached(ReachedLevels::stockSet(false), 5), 1);
    // A returned text is not a failure here: level 3 is stored all the same, as the next check
    // shows.
    const std::optional<QString> note = levels.reach(ReachedLevels::stockSet(false), 3);
    ASSERT_TRUE(note);
    EXPECT_TRUE(note->contains(QStringLiteral("beiseitegelegt"))) << note->toStdString();
    EXPECT_EQ(levels.reached(ReachedLevels::stockSet(false), 5), 3);
    EXPECT_EQ(read("zustand.ini.beschaedigt"), QByteArray("\x00\x01" "binär\n", 9));
}

} // namespace
