// The lock taken around a change of a file that several programs share: when
// it cannot be had, the message names the real reason.
#include "filelock.h"

#include "otheruser.h"
#include "resourcelimit.h"
#include "tempfolder.h"

#include <sys/stat.h>

namespace {

class FileLock : public ::testing::Test, public TempFolder
{
protected:
    QString file() const { return path(QStringLiteral("zustand.ini")); }
    QString expectedHead() const
    {
        // arg() replaces both %1, so for /t/a.ini the lock file reads /t/a.ini.lock; the trailing
        // space joins the reason a test appends.
        return QStringLiteral("Die Datei „%1“ wurde nicht geändert: die Sperrdatei „%1.lock“ lässt sich nicht anlegen. ")
            .arg(file());
    }
};

TEST_F(FileLock, IsTakenAndLeavesNoFileBehind)
{
    {
        // The lock lives only in this block, so it is released before the folder is listed.
        QString failure;
        const auto lock = toolkit::lockForUpdate(file(), &failure);
        ASSERT_TRUE(lock) << failure.toStdString();
        EXPECT_TRUE(QFile::exists(file() + QStringLiteral(".lock")));
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(FileLock, AFullDiskIsNamed)
{
    QString failure;
    {
        // With 0 bytes allowed, even the first byte written to the lock file fails; the block
        // lifts the limit before the checks below.
        FullDisk full(0);
        EXPECT_FALSE(toolkit::lockForUpdate(file(), &failure));
    }
    EXPECT_EQ(failure, expectedHead() + QStringLiteral("Die Datei wird zu groß für den Datenträger."));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(FileLock, AFolderWithoutTheRightToWriteIsNamed)
{
    ::chmod(QFile::encodeName(dir.path()).constData(), 0555);
    QString failure;
    {
        // Root ignores the mode bits, so the attempt needs an ordinary user; the block ends first
        // because changing the mode back takes the owner's rights.
        AsOrdinaryUser user;
        ASSERT_TRUE(user.active());
        EXPECT_FALSE(toolkit::lockForUpdate(file(), &failure));
    }
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    EXPECT_EQ(failure, expectedHead() + QStringLiteral("Der Ordner ist schreibgeschützt."));
}

TEST_F(FileLock, ALockHeldElsewhereIsCalledBusy)
{
    // A second QLockFile in this process plays the other program: it holds the same .lock file, so
    // the attempt finds it taken.
    QLockFile other(file() + QStringLiteral(".lock"));
    ASSERT_TRUE(other.tryLock());
    QString failure;
    EXPECT_FALSE(toolkit::lockForUpdate(file(), &failure));
    EXPECT_EQ(failure, QStringLiteral("Die Datei „%1“ ist gerade von einem anderen Programm belegt; sie wurde nicht "
                                      "geändert.")
                           .arg(file()));
}

} // namespace
