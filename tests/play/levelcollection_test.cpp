/*
 * Builds collections in a temporary folder and checks how they are read, listed and written back.
 * A test lays down level files and, where wanted, an index file, then calls collections::read,
 * readAll or write. Without an index the folder supplies name and order; with one, its entries
 * take their place, and a wrong entry is named in problems while the rest is kept.
 */
#include "levelcollection.h"

#include "tempfolder.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

class Collections : public ::testing::Test, protected TempFolder
{
protected:
    // A level file in folder `sub`.
    void level(const QString &sub, const QString &name)
    {
        // The folder has to exist before a file can be written into it; mkpath also succeeds when
        // it is already there.
        QDir(dir.path()).mkpath(sub);
        write(sub + QLatin1Char('/') + name, "111\r\n1S1\r\n111\r\n");
    }
    void index(const QString &sub, const QByteArray &text)
    {
        QDir(dir.path()).mkpath(sub);
        write(sub + QLatin1Char('/') + collections::kIndexFile, text);
    }
};

TEST_F(Collections, AFolderOfLevelsIsACollectionInFileNameOrder)
{
    // Written in reverse, so that the order found must come from sorting the names.
    level("Meine", "b.lei");
    level("Meine", "a.lei");
    write("Meine/notiz.txt", "keine Level");
    const std::optional<LevelCollection> c = collections::read(path("Meine"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->name, QStringLiteral("Meine"));
    EXPECT_EQ(c->levels, (QStringList{"a.lei", "b.lei"}));
    EXPECT_EQ(c->players, 1);
    // Levels count from one: 2 is the second file, and 3, past the end, gives an empty path.
    EXPECT_EQ(c->levelPath(2), QDir(path("Meine")).filePath("b.lei"));
    EXPECT_EQ(c->levelPath(3), QString());
    EXPECT_TRUE(c->problems.isEmpty());
}

TEST_F(Collections, TheIndexNamesDescribesAndOrdersThem)
{
    level("reise", "eins.lei");
    level("reise", "zwei.lei");
    // The comma in Beschreibung is part of the text, while those in Reihenfolge separate files and
    // the blanks after them are dropped.
    index("reise", "[General]\nName=Zoppels Reise\nBeschreibung=Durch den Garten, dann ins Haus\nSpieler=2\n"
                   "Reihenfolge=zwei.lei, eins.lei, fehlt.lei\n");
    const std::optional<LevelCollection> c = collections::read(path("reise"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->name, QStringLiteral("Zoppels Reise"));
    EXPECT_EQ(c->description, QStringLiteral("Durch den Garten, dann ins Haus")) << "a comma written by hand stays";
    EXPECT_EQ(c->players, 2);
    // A file named but missing stays in the order: the game names it when it comes.
    EXPECT_EQ(c->levels, (QStringList{"zwei.lei", "eins.lei", "fehlt.lei"}));
}

struct BadIndexCase {
    const char *name;
    QByteArray text;
    QStringList levels;
    int players;
    const char *problemMentions;
};

TEST_F(Collections, WhatTheIndexGetsWrongIsNamedAndTheRestStillCounts)
{
    // A path in place of a file name is dropped from the order, a player count that is no number
    // falls back to 1, and an index without Reihenfolge takes the files of the folder.
    const BadIndexCase cases[] = {
        {"Above", "Reihenfolge=../geheim.lei, a.lei\n", {"a.lei"}, 1, "kein Dateiname"},
        {"Elsewhere", "Reihenfolge=a.lei, /etc/passwd\n", {"a.lei"}, 1, "kein Dateiname"},
        {"Players", "Spieler=drei\n", {"a.lei"}, 1, "Spieler=drei"},
        {"Binary", QByteArray("Name=x\n\x01\x02\n", 10), {"a.lei"}, 1, "beschädigt"},
    };
    for (const BadIndexCase &c : cases) {
        // The cases share one temporary folder, so each gets a subfolder under its own name.
        const QString sub = QString::fromLatin1(c.name);
        level(sub, "a.lei");
        index(sub, c.text);
        const std::optional<LevelCollection> read = collections::read(path(sub));
        ASSERT_TRUE(read) << c.name;
        EXPECT_EQ(read->levels, c.levels) << c.name;
        EXPECT_EQ(read->players, c.players) << c.name;
        ASSERT_EQ(read->problems.size(), 1) << c.name;
        // The expected words contain an umlaut, so they are decoded as UTF-8.
        EXPECT_TRUE(read->problems.front().contains(QString::fromUtf8(c.problemMentions)))
            << read->problems.front().toStdString();
    }
}

TEST_F(Collections, AFolderWithoutLevelsOrIndexIsNone)
{
    QDir(dir.path()).mkpath("leer");
    QString error;
    EXPECT_FALSE(collections::read(path("leer"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("keine Levelsammlung"))) << error.toStdString();
    // A missing folder gives a different error from one that exists but holds no levels.
    EXPECT_FALSE(collections::read(path("gibtesnicht"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("kann nicht gelesen"))) << error.toStdString();
}

TEST_F(Collections, AllCollectionsOfAFolderByName)
{
    level("zweite", "a.lei");
    // The index name decides the order: as "Anfang" the folder "zweite" comes before "erste", and
    // the empty folder is left out.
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
    index("s", "; meine Sammlung\n[General]\nName=Alt\nAutor=Ich\n");
    LevelCollection c = *collections::read(path("s"));
    // An unquoted comma would make an INI reader see a list, so the name has to come back as one
    // text.
    c.name = QStringLiteral("Neu, mit Komma");
    c.description = QStringLiteral("Zwei Level");
    c.levels = {"b.lei", "a.lei"};
    ASSERT_EQ(collections::write(c), std::nullopt);
    const LevelCollection back = *collections::read(path("s"));
    EXPECT_EQ(back.name, c.name);
    EXPECT_EQ(back.description, c.description);
    EXPECT_EQ(back.levels, c.levels);
    // The index must be changed in place: writing it anew through QSettings would lose the comment
    // line.
    EXPECT_TRUE(read("s/sammlung.ini").contains("; meine Sammlung"));
    EXPECT_TRUE(read("s/sammlung.ini").contains("Autor=Ich"));
}

} // namespace
