/*
 * Checks how a folder of level files is read as a collection and how a changed collection is
 * written back. The tests build their folders on disk, call collections::read or
 * collections::readAll, and compare the names, the order of the levels, the titles and the problem
 * sentences. The writing tests change the collection they have read, pass it to collections::write
 * and read the folder again, so both directions must agree on the index format. A faulty index
 * costs only the part that is wrong: the rest is still read, and the `problems` list says what was
 * passed over.
 */
#include "levelcollection.h"

#include "tempfolder.h"

#include <QDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// googletest makes a new fixture object for each test, so each starts with a TempFolder of its
// own. Unqualified read() and write() are TempFolder's and handle single files;
// collections::read() and collections::write() handle whole collections.
class Collections : public ::testing::Test, protected TempFolder
{
protected:
    // A level file in folder `sub`.
    void level(const QString &sub, const QString &name)
    {
        // mkpath also makes missing parents, as for `s/unter`, and succeeds when the folder is
        // already there, so a test can put several levels into one folder.
        QDir(dir.path()).mkpath(sub);
        write(sub + QLatin1Char('/') + name, "111\r\n1S1\r\n111\r\n");
    }
    void index(const QString &sub, const QByteArray &text)
    {
        QDir(dir.path()).mkpath(sub);
        // Other tests open this file by its literal name `sammlung.ini`, so a new value of
        // kIndexFile has to be followed there too.
        write(sub + QLatin1Char('/') + collections::kIndexFile, text);
    }
};

TEST_F(Collections, AFolderOfLevelsIsACollectionInFileNameOrder)
{
    // Made in reverse, so that a.lei in first place shows sorting and not the order of creation.
    level("Meine", "b.lei");
    level("Meine", "a.lei");
    write("Meine/notiz.txt", "keine Level");
    const std::optional<LevelCollection> c = collections::read(path("Meine"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->name, QStringLiteral("Meine"));
    EXPECT_EQ(c->levels, (QStringList{"a.lei", "b.lei"}));
    EXPECT_EQ(c->players, 1);
    // Level numbers start at 1: with two levels, 2 is the last one and 3 gives an empty path.
    EXPECT_EQ(c->levelPath(2), QDir(path("Meine")).filePath("b.lei"));
    EXPECT_EQ(c->levelPath(3), QString());
    EXPECT_TRUE(c->problems.isEmpty());
}

TEST_F(Collections, TheIndexNamesDescribesAndOrdersThem)
{
    level("reise", "eins.lei");
    level("reise", "zwei.lei");
    // The order is the reverse of the file names', so a reader that ignored it would put eins.lei
    // first. A comma separates the names in Reihenfolge but is plain text in Beschreibung.
    index("reise", "[General]\nName=Zoppels Reise\nBeschreibung=Durch den Garten, dann ins Haus\nSpieler=2\n"
                   "Reihenfolge=zwei.lei, eins.lei, fehlt.lei\n");
    const std::optional<LevelCollection> c = collections::read(path("reise"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->name, QStringLiteral("Zoppels Reise"));
    EXPECT_EQ(c->description, QStringLiteral("Durch den Garten, dann ins Haus")) << "a comma written by hand stays";
    EXPECT_EQ(c->players, 2);
    // A file named but missing is named once and passed over.
    EXPECT_EQ(c->levels, (QStringList{"zwei.lei", "eins.lei"}));
    EXPECT_EQ(c->problems, QStringList{"Die Reihenfolge nennt Dateien, die es im Ordner nicht gibt; sie werden "
                                       "übergangen: „fehlt.lei“."});
}

// One faulty index next to a single a.lei: what must still be read, and a piece of the one problem
// sentence it must cause.
struct BadIndexCase {
    const char *name;
    QByteArray text;
    QStringList levels;
    int players;
    const char *problemMentions;
};

TEST_F(Collections, WhatTheIndexGetsWrongIsNamedAndTheRestStillCounts)
{
    // The first two put a path before and after a.lei, and only the path is dropped. A player
    // count that is no number falls back to 1. An index that is no text still leaves a.lei, found
    // in the folder itself.
    const BadIndexCase cases[] = {
        {"Above", "Reihenfolge=../geheim.lei, a.lei\n", {"a.lei"}, 1, "kein Dateiname"},
        {"Elsewhere", "Reihenfolge=a.lei, /etc/passwd\n", {"a.lei"}, 1, "kein Dateiname"},
        {"Players", "Spieler=drei\n", {"a.lei"}, 1, "Spieler=drei"},
        {"Binary", QByteArray("Name=x\n\x01\x02\n", 10), {"a.lei"}, 1, "keine Textdatei"},
    };
    for (const BadIndexCase &c : cases) {
        // A folder for each case, so no index or level of an earlier case is read again.
        const QString sub = QString::fromLatin1(c.name);
        level(sub, "a.lei");
        index(sub, c.text);
        const std::optional<LevelCollection> read = collections::read(path(sub));
        ASSERT_TRUE(read) << c.name;
        EXPECT_EQ(read->levels, c.levels) << c.name;
        EXPECT_EQ(read->players, c.players) << c.name;
        // Checked with ASSERT because front() below needs an entry.
        ASSERT_EQ(read->problems.size(), 1) << c.name;
        EXPECT_TRUE(read->problems.front().contains(QString::fromUtf8(c.problemMentions)))
            << read->problems.front().toStdString();
    }
}

TEST_F(Collections, AFolderWithoutLevelsOrIndexIsNone)
{
    QDir(dir.path()).mkpath("leer");
    QString error;
    // An existing folder with nothing to play and a missing folder both give no collection; only
    // the error text tells them apart.
    EXPECT_FALSE(collections::read(path("leer"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("keine Levelsammlung"))) << error.toStdString();
    EXPECT_FALSE(collections::read(path("gibtesnicht"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("kann nicht gelesen"))) << error.toStdString();
}

TEST_F(Collections, AllCollectionsOfAFolderByName)
{
    level("zweite", "a.lei");
    // The names sort against the folders: Anfang lies in `zweite`, while `erste` has no index and
    // is named by its folder. Sorting by folder would swap the two. The empty folder gives no
    // entry.
    index("zweite", "Name=Anfang\n");
    level("erste", "a.lei");
    QDir(dir.path()).mkpath("leer");
    const std::vector<LevelCollection> all = collections::readAll(dir.path());
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].name, QStringLiteral("Anfang"));
    EXPECT_EQ(all[1].name, QStringLiteral("erste"));
}

TEST_F(Collections, WritingKeepsTheDesignersOwnLinesAndReadsBackTheSame)
{
    level("s", "a.lei");
    level("s", "b.lei");
    // The test never sets the comment line or Autor in the collection, so they survive only if the
    // writer edits the existing text instead of building a new one.
    index("s", "; meine Sammlung\n[General]\nName=Alt\nAutor=Ich\n");
    // Dereferencing an empty optional is undefined; the levels made above are what gives read() a
    // collection to return.
    LevelCollection c = *collections::read(path("s"));
    c.name = QStringLiteral("Neu, mit Komma");
    c.description = QStringLiteral("Zwei Level");
    // The reverse of the file name order, so the order read back must come from the index and not
    // from a listing.
    c.levels = {"b.lei", "a.lei"};
    ASSERT_EQ(collections::write(c), std::nullopt);
    const LevelCollection back = *collections::read(path("s"));
    EXPECT_EQ(back.name, c.name);
    EXPECT_EQ(back.description, c.description);
    EXPECT_EQ(back.levels, c.levels);
    EXPECT_TRUE(read("s/sammlung.ini").contains("; meine Sammlung"));
    EXPECT_TRUE(read("s/sammlung.ini").contains("Autor=Ich"));
}

// A level's title is the index's, under "[Titel]" by its file name; a level
// without one, or in a folder without an index, is titled by its file name.
TEST_F(Collections, ALevelsTitleIsTheIndexsElseItsFileName)
{
    for (const QString name : {"eins.lei", "zwei.lei", "drei.x.lei"})
        level("t", name);
    // eins.lei has a title, zwei.lei an empty one, drei.x.lei none, and fehlt.lei has one but no
    // file. Only the first is kept, hence the one entry in `titles` below.
    index("t", "Reihenfolge=eins.lei, zwei.lei, drei.x.lei\n[Titel]\neins.lei=Vor der Haustür, links\n"
               "zwei.lei=\nfehlt.lei=Niemand\n");
    const LevelCollection c = *collections::read(path("t"));
    EXPECT_EQ(c.levelTitle(1), QStringLiteral("Vor der Haustür, links")) << "a comma written by hand stays";
    EXPECT_EQ(c.levelTitle(2), QStringLiteral("zwei")) << "an empty title is none";
    // Only the last suffix is cut off; the inner dot belongs to the title.
    EXPECT_EQ(c.levelTitle(3), QStringLiteral("drei.x"));
    EXPECT_EQ(c.levelTitle(4), QString());
    EXPECT_EQ(c.titles.size(), 1) << "a title of a level not in the collection is not taken";
    level("ohne", "b.lei");
    EXPECT_EQ(collections::read(path("ohne"))->levelTitle(1), QStringLiteral("b"));
}

// The editor writes the index anew when the order changes: the titles stay
// with their levels.
TEST_F(Collections, TitlesStayWhenTheIndexIsWrittenAnew)
{
    level("t", "a.lei");
    level("t", "b.lei");
    index("t", "[General]\nReihenfolge=a.lei, b.lei\n\n[Titel]\na.lei=Anfang\nb.lei=Ende\n");
    LevelCollection c = *collections::read(path("t"));
    // Only the order and the name change; the titles are left alone. Level 1 was a.lei with Anfang
    // and is now b.lei, so it must give Ende. Titles kept by position would still give Anfang.
    c.levels = {"b.lei", "a.lei"};
    c.name = QStringLiteral("Umgestellt");
    ASSERT_EQ(collections::write(c), std::nullopt);
    const LevelCollection back = *collections::read(path("t"));
    EXPECT_EQ(back.levels, c.levels);
    EXPECT_EQ(back.levelTitle(1), QStringLiteral("Ende"));
    EXPECT_EQ(back.levelTitle(2), QStringLiteral("Anfang"));
    EXPECT_EQ(back.name, c.name);
}

// Thousands of names whose files are gone make one sentence, not one each.
TEST_F(Collections, ManyMissingFilesAreNamedInOneSentence)
{
    level("viele", "da.lei");
    QByteArrayList names{"da.lei"};
    for (int n = 1; n <= 5000; ++n)
        names << QByteArray("f") + QByteArray::number(n) + ".lei";
    index("viele", "Reihenfolge=" + names.join(", ") + "\n");
    const LevelCollection c = *collections::read(path("viele"));
    EXPECT_EQ(c.levels, QStringList{"da.lei"});
    // The first five missing names are written out in the order of the index and the others
    // counted: 5000 - 5 = 4995.
    EXPECT_EQ(c.problems, QStringList{"Die Reihenfolge nennt Dateien, die es im Ordner nicht gibt; sie werden "
                                      "übergangen: „f1.lei“, „f2.lei“, „f3.lei“, „f4.lei“, „f5.lei“ und 4995 "
                                      "weitere."});
}

// A collection is its folder: a link out of it is never a level, whether the
// order names it or the folder is listed.
TEST_F(Collections, LevelsThatLinkOutOfTheFolderArePassedOverByName)
{
    level("aussen", "geheim.lei");
    level("s", "a.lei");
    level("s/unter", "tief.lei");
    // Three links, told apart by where they lead: b.lei leaves the folder, nah.lei stays in it,
    // and tief.lei leads into a subfolder, which still counts as inside.
    ASSERT_TRUE(QFile::link(path("aussen/geheim.lei"), path("s/b.lei")));
    ASSERT_TRUE(QFile::link(path("s/a.lei"), path("s/nah.lei")));
    ASSERT_TRUE(QFile::link(path("s/unter/tief.lei"), path("s/tief.lei")));
    const LevelCollection listed = *collections::read(path("s"));
    EXPECT_EQ(listed.levels, (QStringList{"a.lei", "nah.lei", "tief.lei"}));
    const QStringList outside{"Diese Level verweisen auf Dateien außerhalb des Ordners der Sammlung und werden "
                              "übergangen: „b.lei“."};
    EXPECT_EQ(listed.problems, outside);

    index("s", "Reihenfolge=b.lei, a.lei\n");
    const LevelCollection ordered = *collections::read(path("s"));
    // With an order, the collection holds just what it names: nah.lei and tief.lei drop out
    // without a problem. Naming b.lei does not let it in, and gives the same sentence as the
    // listing did.
    EXPECT_EQ(ordered.levels, QStringList{"a.lei"});
    EXPECT_EQ(ordered.problems, outside);
}

TEST_F(Collections, AnIndexThatLinksOutOfTheFolderIsNeitherReadNorWritten)
{
    write("aussen.ini", "Name=Fremd\n");
    level("s", "a.lei");
    ASSERT_TRUE(QFile::link(path("aussen.ini"), path("s/sammlung.ini")));
    LevelCollection c = *collections::read(path("s"));
    // Fremd would show that the link was followed; the name falls back to the folder's.
    EXPECT_EQ(c.name, QStringLiteral("s"));
    ASSERT_EQ(c.problems.size(), 1);
    EXPECT_TRUE(c.problems.front().contains(QStringLiteral("außerhalb des Ordners"))) << c.problems.front().toStdString();
    // write() returns nothing on success and a message on failure. The linked file is compared
    // afterwards, since a write through the link would change it outside the folder.
    const std::optional<QString> failed = collections::write(c);
    ASSERT_TRUE(failed);
    EXPECT_TRUE(failed->contains(QStringLiteral("nicht überschrieben"))) << failed->toStdString();
    EXPECT_EQ(read("aussen.ini"), QByteArray("Name=Fremd\n"));
}

TEST_F(Collections, AnEmptyOrderIsWrittenEmptyAndReadAsNoLevels)
{
    // An index alone makes a collection, even without any level.
    index("leer", "Name=Leer\n");
    LevelCollection c = *collections::read(path("leer"));
    EXPECT_TRUE(c.levels.isEmpty());
    ASSERT_EQ(collections::write(c), std::nullopt);
    // The line breaks on both sides make sure that the key is there with nothing after it.
    EXPECT_TRUE(read("leer/sammlung.ini").contains("\nReihenfolge=\n")) << read("leer/sammlung.ini").toStdString();
    const LevelCollection back = *collections::read(path("leer"));
    EXPECT_TRUE(back.levels.isEmpty());
    // The empty value must not be taken for one file with an empty name, which would be reported
    // as a problem.
    EXPECT_TRUE(back.problems.isEmpty()) << back.problems.join(' ').toStdString();
}

struct DamagedIndexCase {
    const char *name;
    QByteArray text;
    const char *reason;
};

// An index that cannot be read cleanly says why, and the first write moves
// it aside whole before a new one is written.
TEST_F(Collections, ADamagedIndexIsNamedWithItsReasonAndSetAsideBeforeAWrite)
{
    // 70 * 1024 = 71680 bytes exceed the limit of 64 * 1024 = 65536. The second literal is split
    // after \x7f because the E that follows is a hex digit and would be read as part of the
    // escape.
    const DamagedIndexCase cases[] = {
        {"Large", "Name=Meine Reise\n; " + QByteArray(70 * 1024, 'x') + "\n", "größer als 64 KB"},
        {"Binary", QByteArray("Name=Meine Reise\n\x7f" "ELF\x02\x01\n", 23), "keine Textdatei"},
    };
    for (const DamagedIndexCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString sub = QString::fromLatin1(c.name);
        level(sub, "a.lei");
        index(sub, c.text);
        LevelCollection read = *collections::read(path(sub));
        EXPECT_EQ(read.levels, QStringList{"a.lei"});
        ASSERT_EQ(read.problems.size(), 1);
        EXPECT_TRUE(read.problems.front().contains(QString::fromUtf8(c.reason))) << read.problems.front().toStdString();

        read.levels.clear();
        QString note;
        // A successful write returns nothing even when it set a file aside; that is told through
        // `note`.
        ASSERT_EQ(collections::write(read, &note), std::nullopt);
        // Qualified because the local variable `read` hides the member function. The old index
        // must be kept byte for byte.
        EXPECT_EQ(TempFolder::read(sub + "/sammlung.ini.beschaedigt"), c.text);
        EXPECT_TRUE(note.contains(QStringLiteral("sammlung.ini.beschaedigt"))) << note.toStdString();
        EXPECT_TRUE(note.contains(QString::fromUtf8(c.reason))) << note.toStdString();
        // The problem is gone because a new, readable index now stands in place of the damaged
        // one.
        EXPECT_TRUE(collections::read(path(sub))->problems.isEmpty());
    }
}

// Qt neither opens nor lists a name that is no UTF-8: such files and folders
// are named, all in one sentence.
TEST_F(Collections, NamesThatAreNoUtf8AreNamedInOneSentence)
{
    level("s", "gut.lei");
    const QByteArray folder = QFile::encodeName(path("s"));
    for (const char *name : {"/b\xe4r.lei", "/m\xfc" "de.lei", "/notiz\xe4.txt"})
        ::close(::creat((folder + name).constData(), 0644));
    const LevelCollection c = *collections::read(path("s"));
    EXPECT_EQ(c.levels, QStringList{"gut.lei"});
    // The .txt file is not mentioned, as it would be no level under any name. Each byte that
    // cannot be decoded shows as U+FFFD.
    EXPECT_EQ(c.problems, QStringList{QStringLiteral("Die Namen dieser Level-Dateien sind kein UTF-8; sie lassen sich "
                                                     "nicht öffnen und werden übergangen, bis sie umbenannt sind: "
                                                     "„b\uFFFDr.lei“, „m\uFFFDde.lei“.")});

    ASSERT_EQ(::mkdir((QFile::encodeName(dir.path()) + "/Samm\xf6lung").constData(), 0755), 0);
    QStringList problems;
    EXPECT_EQ(collections::readAll(dir.path(), &problems).size(), 1u);
    // One entry, for the folder: the bad file names inside `s` stay with that collection's own
    // problems.
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems.front().contains(QStringLiteral("„Samm\uFFFDlung“"))) << problems.front().toStdString();
}

} // namespace
