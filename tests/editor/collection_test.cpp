// The editor's "Sammlung": made, filled, ordered, checked and played.
#include "editorwindow.h"

#include "collectioncheck.h"
#include "collectionpanel.h"
#include "opencollection.h"
#include "playtest.h"
#include "recordingprogramstart.h"
#include "tempfolder.h"

#include <QAction>
#include <QDir>
#include <QListWidget>
#include <QLockFile>
#include <QTableWidget>

namespace {

// The tests also compare files with these bytes, so a level that was moved or left alone must keep
// even its CR LF line ends.
const QByteArray kLevel = "111111\r\n1S00_1\r\n111111\r\n";

class EditorCollection : public EditorWindow, protected TempFolder
{
protected:
    // A new collection "Reise" in the folder "reise", made through the menu.
    void makeCollection()
    {
        // The answers have to be laid out before the action is triggered, since the dialogs ask
        // for them while it runs: first the folder, then the two texts, the name before the other.
        dialogs.folderAnswers = {path("reise")};
        dialogs.textAnswers = {QStringLiteral("Reise"), QStringLiteral("Drei kleine Gänge")};
        w.newCollectionAction->trigger();
        ASSERT_TRUE(w.openedCollection());
    }
    // "a.lei", "b.lei" and "c.lei" written into its folder, each opened and added.
    void addThreeLevels()
    {
        for (const char *name : {"a.lei", "b.lei", "c.lei"}) {
            write(QStringLiteral("reise/") + name, kLevel);
            // Set anew in each round, for the question that may come before openRecent() replaces
            // the level being edited.
            dialogs.yesNoCancelAnswers = {toolkit::Dialogs::Answer::No};
            w.openRecent(path(QStringLiteral("reise/") + name));
            w.collectionPanel->addButton()->click();
        }
    }
    // What the window holds in memory, while orderOnDisk() reads the folder anew; a change counts
    // as written only when the second shows it too. Both need an existing collection, as neither
    // checks for one.
    QStringList order() const { return w.openedCollection()->collection().levels; }
    QStringList orderOnDisk() const { return collections::read(path("reise"))->levels; }
};

TEST_F(EditorCollection, ANewCollectionIsFilledWithTheLevelsBeingEdited)
{
    makeCollection();
    EXPECT_FALSE(w.collectionPanel->isHidden());
    EXPECT_TRUE(w.checkCollectionAction->isEnabled());
    EXPECT_EQ(collections::read(path("reise"))->name, QStringLiteral("Reise"));

    // A level without a file is written into the folder; one of the folder's
    // own files is added by its name.
    w.collectionPanel->addButton()->click();
    write("reise/zwei.lei", kLevel);
    dialogs.yesNoCancelAnswers = {toolkit::Dialogs::Answer::No};
    w.openRecent(path("reise/zwei.lei"));
    w.collectionPanel->addButton()->click();
    // The level without a file was given the name "level.lei"; each added level goes to the end of
    // the order.
    EXPECT_EQ(order(), (QStringList{"level.lei", "zwei.lei"}));
    EXPECT_EQ(orderOnDisk(), order());
    EXPECT_EQ(w.collectionPanel->levelList()->count(), 2);
    EXPECT_TRUE(QFileInfo::exists(path("reise/level.lei")));

    // "zwei.lei" is still the level being edited, so this click tries to add the same file twice.
    w.collectionPanel->addButton()->click();
    EXPECT_TRUE(dialogs.messages.last().contains(QStringLiteral("schon in der Sammlung")));
    EXPECT_EQ(order().size(), 2);
}

TEST_F(EditorCollection, LevelsAreMovedAndRemovedToTheBinNeverDeleted)
{
    makeCollection();
    addThreeLevels();
    // Rows count from 0: this is "c.lei", which one step up brings to row 1, between "a.lei" and
    // "b.lei".
    w.collectionPanel->levelList()->setCurrentRow(2);
    w.collectionPanel->upButton()->click();
    EXPECT_EQ(orderOnDisk(), (QStringList{"a.lei", "c.lei", "b.lei"}));
    EXPECT_EQ(w.collectionPanel->selectedLevel(), 1) << "the moved level stays chosen";

    // One answer for each of the two clicks below: the first is refused, the second goes through
    // and removes the chosen "c.lei".
    dialogs.confirmAnswers = {false, true};
    w.collectionPanel->removeButton()->click();
    EXPECT_EQ(order().size(), 3) << "a no keeps it";
    w.collectionPanel->removeButton()->click();
    EXPECT_EQ(orderOnDisk(), (QStringList{"a.lei", "b.lei"}));
    EXPECT_FALSE(QFileInfo::exists(path("reise/c.lei")));
    // All three levels have the same content, so it is the name in "Papierkorb" that tells which
    // one was moved there.
    EXPECT_EQ(read("reise/Papierkorb/c.lei"), kLevel);
}

// "Sammlung testen" starts the game at the level selected in the list.
TEST_F(EditorCollection, TestingTheCollectionStartsAtTheSelectedLevel)
{
    makeCollection();
    addThreeLevels();
    // Row 2 of the list becomes the "3" among the arguments, as the game is given the level's
    // number counted from 1.
    w.collectionPanel->levelList()->setCurrentRow(2);
    RecordingProgramStart programs;
    w.playTest->setGameFolder(QStringLiteral(ZOPPEL_OUTPUT_DIR));
    w.playCollectionAction->trigger();
    ASSERT_EQ(programs.started.size(), 1u);
    EXPECT_EQ(programs.started[0].arguments,
              (QStringList{QStringLiteral("/TestLevelLoadFunktionMitErweitertenFunktionen"), path("reise"),
                           QStringLiteral("3")}));
    // The game is meant to remove this folder when it ends; the test clears it away itself.
    QDir(programs.started[0].leftovers).removeRecursively();
}

TEST_F(EditorCollection, AnOrderThatCannotBeWrittenIsToldAndNothingChanges)
{
    write("fest/a.lei", kLevel);
    write("fest/b.lei", kLevel);
    // Where the index file belongs stands a folder: no one can write it.
    QDir(dir.path()).mkpath("fest/sammlung.ini");
    OpenCollection open(*collections::read(path("fest")));
    // There is no index file to read here, so the order comes from the level files in the folder.
    ASSERT_EQ(open.collection().levels, (QStringList{"a.lei", "b.lei"}));
    // The second argument is a distance, not a target: 1 moves the level one place down, -1 one
    // place up. The result is empty on success and otherwise holds the message for the user.
    const std::optional<QString> failed = open.move(0, 1);
    ASSERT_TRUE(failed);
    EXPECT_TRUE(failed->contains(QStringLiteral("sammlung.ini"))) << failed->toStdString();
    EXPECT_EQ(open.collection().levels, (QStringList{"a.lei", "b.lei"}));
    // A true value here means that the removal failed, since the result then holds a message.
    EXPECT_TRUE(open.remove(0));
    EXPECT_EQ(read("fest/a.lei"), kLevel) << "the file of a level still listed stays where it was";
}

TEST_F(EditorCollection, TheCheckListsEveryLevelAndTheTestPlaysTheFolder)
{
    write("reise/gut.lei", kLevel);
    write("reise/ohne.lei", "1111\r\n1001\r\n1111\r\n");
    write("reise/sammlung.ini", "Name=Reise\nReihenfolge=gut.lei, ohne.lei\n");
    dialogs.folderAnswers = {path("reise")};
    w.openCollectionAction->trigger();
    ASSERT_TRUE(w.openedCollection());
    LevelCollection reise = w.openedCollection()->collection();
    // The missing level is added to a copy only. checkCollection() therefore gives three verdicts,
    // in the order of the levels, while the dialog opened from the window further down has two
    // rows.
    reise.levels << QStringLiteral("fehlt.lei");
    const std::vector<LevelVerdict> verdicts = checkCollection(reise, 600);
    ASSERT_EQ(verdicts.size(), 3u);
    EXPECT_EQ(verdicts[0].checks, QStringLiteral("in Ordnung"));
    EXPECT_TRUE(verdicts[0].demo.contains(QStringLiteral("durchgespielt"))) << verdicts[0].demo.toStdString();
    EXPECT_NE(verdicts[1].checks, QStringLiteral("in Ordnung"));
    // "ohne.lei" has neither a start nor a cheese, so it gets this text in place of a result of
    // play.
    EXPECT_EQ(verdicts[1].demo, QStringLiteral("nicht spielbar"));
    EXPECT_TRUE(verdicts[2].checks.contains(QStringLiteral("fehlt.lei"))) << verdicts[2].checks.toStdString();

    // The value -1 remains if no dialog opens, which tells that case from a table without rows.
    // The cast to a reference throws if another kind of dialog comes up.
    int rows = -1;
    dialogs.onDialog = [&](QDialog &dialog) {
        rows = dynamic_cast<CollectionCheckDialog &>(dialog).table()->rowCount();
        return false;
    };
    w.checkCollectionAction->trigger();
    EXPECT_EQ(rows, 2);

    RecordingProgramStart programs;
    w.playTest->setGameFolder(QStringLiteral(ZOPPEL_OUTPUT_DIR));
    w.playCollectionAction->trigger();
    ASSERT_EQ(programs.started.size(), 1u);
    // No level is selected in this test, so the arguments end with the folder and no number
    // follows.
    EXPECT_EQ(programs.started[0].arguments,
              (QStringList{QStringLiteral("/TestLevelLoadFunktionMitErweitertenFunktionen"), path("reise")}));
    // Both paths are made absolute first, so that two spellings of one folder cannot pass as
    // different folders.
    EXPECT_NE(QFileInfo(programs.started[0].leftovers).absoluteFilePath(), QFileInfo(path("reise")).absoluteFilePath())
        << "the folder the game removes afterwards is never the collection";
    QDir(programs.started[0].leftovers).removeRecursively();
}

// Nothing done for a collection leaves its folder, whatever its entries link to.
TEST_F(EditorCollection, ABinThatIsALinkIsRefusedAndTheLevelStays)
{
    write("reise/a.lei", kLevel);
    write("reise/b.lei", kLevel);
    QDir(dir.path()).mkpath("anderswo");
    // QFile::link takes the target first and the name of the link second: "Papierkorb" leads to
    // the folder "anderswo", outside the collection.
    ASSERT_TRUE(QFile::link(path("anderswo"), path("reise/Papierkorb")));
    OpenCollection open(*collections::read(path("reise")));
    const std::optional<QString> refused = open.remove(0);
    ASSERT_TRUE(refused);
    EXPECT_EQ(*refused, QStringLiteral("„Papierkorb“ im Ordner der Sammlung ist kein Ordner, sondern ein Verweis "
                                       "oder eine Datei; „a.lei“ bleibt in der Sammlung, damit nichts ihren Ordner "
                                       "verlässt."));
    // A refusal must leave all three as they were: the level's file, the folder behind the link
    // and the order.
    EXPECT_EQ(read("reise/a.lei"), kLevel);
    EXPECT_EQ(QDir(path("anderswo")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    EXPECT_EQ(open.collection().levels, (QStringList{"a.lei", "b.lei"}));
}

TEST_F(EditorCollection, ANewLevelIsNeverWrittenThroughALinkThatLeadsOut)
{
    write("reise/sammlung.ini", "Name=Reise\nReihenfolge=\n");
    // The target does not exist, and QFileInfo::exists() follows links, so it would call
    // "level.lei" free; writing to that name would then create "draussen.lei" outside the folder.
    // The new level has to take the next name, "level-2.lei".
    ASSERT_TRUE(QFile::link(path("draussen.lei"), path("reise/level.lei")));
    OpenCollection open(*collections::read(path("reise")));
    EXPECT_EQ(open.addLevel(toolkit::Lines({"111", "1S1", "111"}), QString()), std::nullopt);
    EXPECT_FALSE(QFileInfo::exists(path("draussen.lei")));
    EXPECT_EQ(open.collection().levels, QStringList{"level-2.lei"});
    EXPECT_EQ(orderOnDisk(), QStringList{"level-2.lei"});

    // The level being edited is the folder's own link to a file elsewhere.
    write("geheim.lei", kLevel);
    // This link has an existing target. Its path lies in the collection's folder, but the file it
    // leads to does not, so the path alone cannot decide whether the level belongs there.
    ASSERT_TRUE(QFile::link(path("geheim.lei"), path("reise/geheim.lei")));
    const std::optional<QString> refused = open.addLevel(toolkit::Lines::fromFileBytes(kLevel), path("reise/geheim.lei"));
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->startsWith(QStringLiteral("„geheim.lei“ verweist auf eine Datei außerhalb"))) << refused->toStdString();
    EXPECT_EQ(orderOnDisk(), QStringList{"level-2.lei"});
}

// Two editors on one folder: each change reads the order anew, so neither
// writes the other's change away.
TEST_F(EditorCollection, TwoEditorsOnOneFolderKeepEachOthersChanges)
{
    for (const char *name : {"a.lei", "b.lei", "c.lei"})
        write(QStringLiteral("reise/") + name, kLevel);
    write("reise/sammlung.ini", "Name=Reise\nReihenfolge=a.lei, b.lei, c.lei\n");
    OpenCollection first(*collections::read(path("reise")));
    OpenCollection second(*collections::read(path("reise")));

    // The index now reads a, b, c, neu, while `second` still holds a, b, c.
    ASSERT_EQ(first.addLevel(toolkit::Lines::fromFileBytes(kLevel), path("neu.lei")), std::nullopt);
    // `second` moves its third level, c, one place up. Applied to the order read anew this gives
    // a, c, b, neu, so the level added by `first` is kept.
    ASSERT_EQ(second.move(2, -1), std::nullopt);
    EXPECT_EQ(orderOnDisk(), (QStringList{"a.lei", "c.lei", "b.lei", "neu.lei"}));
    EXPECT_EQ(second.collection().levels, orderOnDisk());

    // On disk the second place now belongs to c. The position is therefore turned into a name by
    // the caller's own order, and that name is what gets removed.
    ASSERT_EQ(first.remove(1), std::nullopt) << "the first still sees b.lei in second place and takes b.lei out";
    EXPECT_EQ(orderOnDisk(), (QStringList{"a.lei", "c.lei", "neu.lei"}));
    EXPECT_EQ(read("reise/Papierkorb/b.lei"), kLevel);
    // `second` still holds a, c, b, neu, so 2 means b, which `first` has just taken out. The
    // change is refused rather than applied to neu, now third on disk.
    const std::optional<QString> gone = second.remove(2);
    ASSERT_TRUE(gone);
    EXPECT_TRUE(gone->startsWith(QStringLiteral("„b.lei“ ist nicht mehr in der Sammlung"))) << gone->toStdString();
    EXPECT_EQ(second.collection().levels, orderOnDisk()) << "and it shows the order as it is now";
}

// The side list names each level by its file and, where the index gives it
// one, by the title the game shows.
TEST_F(EditorCollection, TheListShowsTheTitlesBesideTheFiles)
{
    for (const char *name : {"a.lei", "b.lei"})
        write(QStringLiteral("reise/") + name, kLevel);
    write("reise/sammlung.ini", "Name=Reise\nReihenfolge=a.lei, b.lei\n[Titel]\na.lei=Vor der Haustür\n");
    // This show() is the panel's own and takes a collection; the list is filled from it without
    // opening the collection in the window.
    w.collectionPanel->show(*collections::read(path("reise")));
    ASSERT_EQ(w.collectionPanel->levelList()->count(), 2);
    EXPECT_EQ(w.collectionPanel->levelList()->item(0)->text(), QStringLiteral("1. a – Vor der Haustür"));
    // The number counts from 1 and the ending ".lei" is left off; without a title the dash goes
    // too.
    EXPECT_EQ(w.collectionPanel->levelList()->item(1)->text(), QStringLiteral("2. b"));
}

// While another editor holds the index's lock, a change waits, then gives up
// and writes nothing.
TEST_F(EditorCollection, AChangeWhileAnotherHoldsTheLockWritesNothing)
{
    write("reise/a.lei", kLevel);
    write("reise/b.lei", kLevel);
    write("reise/sammlung.ini", "Reihenfolge=a.lei, b.lei\n");
    OpenCollection open(*collections::read(path("reise")));
    // The name has to match the lock file that OpenCollection uses, or the two would not meet. The
    // collection is read before the lock is taken, so only the change runs into it.
    QLockFile other(path("reise/sammlung.ini.lock"));
    ASSERT_TRUE(other.tryLock());
    const std::optional<QString> busy = open.move(0, 1);
    ASSERT_TRUE(busy);
    EXPECT_TRUE(busy->contains(QStringLiteral("von einem anderen Programm belegt"))) << busy->toStdString();
    // Comparing the bytes also shows an index that was written again with the same order but in
    // another form.
    EXPECT_EQ(read("reise/sammlung.ini"), QByteArray("Reihenfolge=a.lei, b.lei\n"));
}

} // namespace
