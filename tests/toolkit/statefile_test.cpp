/*
 * Tries readRegularFile() and StateFile on real files in a temporary directory. The reader gets a
 * pipe, a device and files around its size bound, and answers with a status. StateFile is then
 * driven through reads, which give nothing for what cannot be read, and changes, which return
 * nothing on plain success and otherwise a text for the user. FullDisk makes writing fail for the
 * length of a block; after it the tests look at the message and at what is left on disk.
 */
#include "fifo.h"
#include "readfile.h"
#include "resourcelimit.h"
#include "statefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using toolkit::StateFile;

// gtest builds this fixture anew for each test, so the fixed file names below never meet leftovers
// of another test.
class State : public ::testing::Test
{
protected:
    QString path(const char *name = "zustand.ini") const { return dir.filePath(QString::fromLatin1(name)); }
    void write(const QString &file, const QByteArray &bytes)
    {
        // The file is closed when the helper returns, so its bytes are on disk before a StateFile
        // looks at them. A failed ASSERT leaves only this helper, not the test that called it.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read(const QString &file) const
    {
        QFile f(file);
        // A marker instead of an empty array: a missing file then cannot pass for an empty one in
        // a comparison.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }

    QTemporaryDir dir;
};

// A pipe or a device is refused at once, never waited on or read without end.
TEST_F(State, OnlyRegularFilesAreRead)
{
    const Fifo fifo(path("pipe"));
    ASSERT_TRUE(fifo.made());
    toolkit::FileRead read;
    ASSERT_TRUE(fifo.returns([&] { read = toolkit::readRegularFile(fifo.path(), 1000); }));
    EXPECT_EQ(read.status, toolkit::FileRead::Status::NotRegular);
    // /dev/zero never comes to an end, so only a look at the file's type, not its length, can
    // refuse it.
    EXPECT_EQ(toolkit::readRegularFile(QStringLiteral("/dev/zero"), 1000).status,
              toolkit::FileRead::Status::NotRegular);

    StateFile state(fifo.path(), QString());
    ASSERT_TRUE(fifo.returns([&] { EXPECT_EQ(state.value(QStringLiteral("Spiel/HilfeGezeigt")), std::nullopt); }));
    // The change moves the pipe aside, which frees its name for a regular file; that is why the
    // value can be read back below.
    ASSERT_TRUE(fifo.returns([&] { state.setValue(QStringLiteral("Spiel/HilfeGezeigt"), QStringLiteral("true")); }));
    EXPECT_EQ(state.value(QStringLiteral("Spiel/HilfeGezeigt")), QStringLiteral("true"));
    // exists() asks only for the directory entry and does not open the pipe, so it cannot block.
    EXPECT_TRUE(QFileInfo(fifo.path() + QStringLiteral(".beschaedigt")).exists());
}

// The bound holds exactly: a file of the bound's size is read whole, one
// byte more is refused.
TEST_F(State, RegularFilesAreReadUpToTheBound)
{
    constexpr qint64 kBound = 1000;
    // An empty file counts as read, with no bytes; 1001 bytes against a bound of 1000 give
    // TooLarge.
    const struct {
        qint64 size;
        toolkit::FileRead::Status status;
    } cases[] = {
        {0, toolkit::FileRead::Status::Read},
        {7, toolkit::FileRead::Status::Read},
        {kBound, toolkit::FileRead::Status::Read},
        {kBound + 1, toolkit::FileRead::Status::TooLarge},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.size);
        const QByteArray bytes(c.size, 'x');
        QFile file(path("sized"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), c.size);
        // QFile buffers what is written: without closing, the reader could find the 7-byte file
        // still empty.
        file.close();
        const toolkit::FileRead read = toolkit::readRegularFile(file.fileName(), kBound);
        EXPECT_EQ(read.status, c.status);
        // A refused file hands over no bytes at all, not its first 1000.
        EXPECT_EQ(read.bytes, c.status == toolkit::FileRead::Status::Read ? bytes : QByteArray());
    }
}

// Each change reads the file again: two programs writing in turn keep both
// their values.
TEST_F(State, TwoWritersKeepEachOthersValues)
{
    // Both objects exist before the first write, so neither can have picked up the other's values
    // when it was made.
    StateFile game(path(), QString());
    StateFile editor(path(), QString());
    EXPECT_EQ(game.setValue(QStringLiteral("Spiel/LetzterName"), QStringLiteral("Anna")), std::nullopt);
    EXPECT_EQ(editor.setList(QStringLiteral("UKO/recentFiles"), {QStringLiteral("/a.lei")}), std::nullopt);
    // The telling step: had the game written back what it knew from its first change, the editor's
    // list would be lost here.
    EXPECT_EQ(game.setValue(QStringLiteral("Spiel/HilfeGezeigt"), QStringLiteral("true")), std::nullopt);
    EXPECT_EQ(editor.value(QStringLiteral("Spiel/LetzterName")), QStringLiteral("Anna"));
    EXPECT_EQ(game.list(QStringLiteral("UKO/recentFiles")), QStringList{QStringLiteral("/a.lei")});
    EXPECT_FALSE(QFile::exists(path() + QStringLiteral(".lock")));
}

// Values kept in the settings file before the state file existed are found
// there, and the first change writes them to the state file only.
TEST_F(State, ValuesOfTheFormerFileAreReadButNeverWrittenThere)
{
    const QByteArray settings = "[Spiel]\nTon=false\nLetzterName=Jörg\nHilfeGezeigt=true\n";
    write(path("Zoppel.conf"), settings);
    StateFile state(path(), path("Zoppel.conf"));
    EXPECT_EQ(state.value(QStringLiteral("Spiel/LetzterName")), QStringLiteral("Jörg"));
    EXPECT_EQ(state.setValue(QStringLiteral("Spiel/LetzterName"), QStringLiteral("Cleo")), std::nullopt);
    EXPECT_EQ(state.value(QStringLiteral("Spiel/LetzterName")), QStringLiteral("Cleo"));
    // Changing one key must not hide the others: this one was never set through the state file.
    EXPECT_EQ(state.value(QStringLiteral("Spiel/HilfeGezeigt")), QStringLiteral("true"));
    EXPECT_EQ(read(path("Zoppel.conf")), settings);
}

TEST_F(State, AFullDiskKeepsTheOldFileAndSaysSo)
{
    StateFile state(path(), QString());
    ASSERT_EQ(state.setValue(QStringLiteral("Spiel/LetzterName"), QStringLiteral("Anna")), std::nullopt);
    const QByteArray before = read(path());
    std::optional<QString> error;
    {
        // The block ends the shortage before anything is checked, so the checks themselves run
        // under normal conditions.
        FullDisk full;
        // Twenty paths of 20 characters each, 400 in all, so that the new contents are far longer
        // than the one name stored before.
        error = state.setList(QStringLiteral("UKO/recentFiles"), QStringList(20, QStringLiteral("/ein/langer/Pfad.lei")));
    }
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->contains(QStringLiteral("kein Platz")) || error->contains(QStringLiteral("zu groß")))
        << error->toStdString();
    EXPECT_TRUE(error->contains(QStringLiteral("unverändert"))) << error->toStdString();
    EXPECT_EQ(read(path()), before);
}

// Even the lock beside the file cannot be made on a full disk: the message
// says so, not that another program has the file.
TEST_F(State, ALockThatCannotBeMadeNamesTheFullDisk)
{
    StateFile state(path(), QString());
    std::optional<QString> error;
    {
        FullDisk full(0);
        error = state.setValue(QStringLiteral("Spiel/LetzterName"), QStringLiteral("Anna"));
    }
    ASSERT_TRUE(error);
    // A single arg() fills both places, as it replaces every occurrence of the lowest-numbered
    // marker.
    EXPECT_EQ(*error, QStringLiteral("Die Datei „%1“ wurde nicht geändert: die Sperrdatei „%1.lock“ lässt sich nicht "
                                     "anlegen. Die Datei wird zu groß für den Datenträger.")
                          .arg(path()));
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(State, ADamagedFileIsSetAsideBeforeItIsWritten)
{
    // The length is given because the bytes contain zeros: without it the array would end after 7
    // of the 9. The literal is split so that the E is not taken as another hex digit of \x7f.
    const QByteArray damaged("\x7f""ELF\x02\x01\x01\0\0", 9);
    write(path(), damaged);
    StateFile state(path(), QString());
    EXPECT_EQ(state.value(QStringLiteral("Spiel/LetzterName")), std::nullopt);
    // Here a returned text is no failure: the value is stored, and the note tells where the
    // damaged file went.
    const std::optional<QString> note = state.setValue(QStringLiteral("Spiel/LetzterName"), QStringLiteral("Anna"));
    ASSERT_TRUE(note);
    EXPECT_TRUE(note->contains(QStringLiteral("zustand.ini.beschaedigt"))) << note->toStdString();
    EXPECT_EQ(read(path() + QStringLiteral(".beschaedigt")), damaged);
    EXPECT_EQ(state.value(QStringLiteral("Spiel/LetzterName")), QStringLiteral("Anna"));
}

} // namespace
