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
#include <QTableWidget>

namespace {

// Closed all round, with the point in reach of the start, so it can be played to its end. The
// collection check below relies on that for "gut.lei".
const QByteArray kLevel = "111111\r\n1S00_1\r\n111111\r\n";

class EditorCollection : public EditorWindow, protected TempFolder
{
protected:
    // A new collection "Reise" in the folder "reise", made through the menu.
    void makeCollection()
    {
        // The answers must be in place before the action is triggered, because the dialogs are
        // answered while it runs.
        dialogs.folderAnswers = {path("reise")};
        dialogs.textAnswers = {QStringLiteral("Reise"), QStringLiteral("Drei kleine Gänge")};
        w.newCollectionAction->trigger();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(w.openedCollection());
    }
    QStringList order() const { return w.openedCollection()->collection().levels; }
    // Reads the folder afresh, so comparing it with order() shows whether a change reached the
    // disk and not just the open collection. It dereferences the result and therefore needs a
    // folder that holds a collection.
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
    // A "No" lies ready in case opening the next level asks about unsaved changes.
    dialogs.yesNoCancelAnswers = {toolkit::Dialogs::Answer::No};
    w.openRecent(path("reise/zwei.lei"));
    w.collectionPanel->addButton()->click();
    EXPECT_EQ(order(), (QStringList{"level.lei", "zwei.lei"}));
    EXPECT_EQ(orderOnDisk(), order());
    EXPECT_EQ(w.collectionPanel->levelList()->count(), 2);
    EXPECT_TRUE(QFileInfo::exists(path("reise/level.lei")));

    // "zwei.lei" is still the level being edited, so this click would add it a second time. It
    // must be refused with a message and leave two entries.
    w.collectionPanel->addButton()->click();
    EXPECT_TRUE(dialogs.messages.last().contains(QStringLiteral("schon in der Sammlung")));
    EXPECT_EQ(order().size(), 2);
}

TEST_F(EditorCollection, LevelsAreMovedAndRemovedToTheBinNeverDeleted)
{
    makeCollection();
    for (const char *name : {"a.lei", "b.lei", "c.lei"}) {
        write(QStringLiteral("reise/") + name, kLevel);
        dialogs.yesNoCancelAnswers = {toolkit::Dialogs::Answer::No};
        w.openRecent(path(QStringLiteral("reise/") + name));
        w.collectionPanel->addButton()->click();
    }
    // Row 2 is "c.lei", the last one added. Moving it up swaps it with "b.lei", and the selection
    // has to follow it to row 1, since the remove button below acts on the chosen row.
    w.collectionPanel->levelList()->setCurrentRow(2);
    w.collectionPanel->upButton()->click();
    EXPECT_EQ(orderOnDisk(), (QStringList{"a.lei", "c.lei", "b.lei"}));
    EXPECT_EQ(w.collectionPanel->selectedLevel(), 1) << "the moved level stays chosen";

    // One answer for each of the two clicks on remove: the first is declined, the second accepted.
    dialogs.confirmAnswers = {false, true};
    w.collectionPanel->removeButton()->click();
    EXPECT_EQ(order().size(), 3) << "a no keeps it";
    w.collectionPanel->removeButton()->click();
    EXPECT_EQ(orderOnDisk(), (QStringList{"a.lei", "b.lei"}));
    EXPECT_FALSE(QFileInfo::exists(path("reise/c.lei")));
    EXPECT_EQ(read("reise/Papierkorb/c.lei"), kLevel);
}

TEST_F(EditorCollection, AnOrderThatCannotBeWrittenIsToldAndNothingChanges)
{
    write("fest/a.lei", kLevel);
    write("fest/b.lei", kLevel);
    // Where the index file belongs stands a folder: no one can write it.
    QDir(dir.path()).mkpath("fest/sammlung.ini");
    OpenCollection open(*collections::read(path("fest")));
    ASSERT_EQ(open.collection().levels, (QStringList{"a.lei", "b.lei"}));
    // The returned optional holds the error text, so a value means failure. Had the move been kept
    // in memory, the order would now read b, a and differ from the folder.
    const std::optional<QString> failed = open.move(0, 1);
    ASSERT_TRUE(failed);
    EXPECT_TRUE(failed->contains(QStringLiteral("sammlung.ini"))) << failed->toStdString();
    EXPECT_EQ(open.collection().levels, (QStringList{"a.lei", "b.lei"}));
    // Removing has to write the index too and fails the same way. The file must not have gone to
    // the bin by then, or the order would name a level that is no longer there.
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
    // A copy, so the missing "fehlt.lei" is added only here: checkCollection() gives three
    // verdicts, while the dialog opened from the window further down shows two rows.
    LevelCollection reise = w.openedCollection()->collection();
    reise.levels << QStringLiteral("fehlt.lei");
    const std::vector<LevelVerdict> verdicts = checkCollection(reise, 600);
    ASSERT_EQ(verdicts.size(), 3u);
    EXPECT_EQ(verdicts[0].checks, QStringLiteral("in Ordnung"));
    EXPECT_TRUE(verdicts[0].demo.contains(QStringLiteral("durchgespielt"))) << verdicts[0].demo.toStdString();
    EXPECT_NE(verdicts[1].checks, QStringLiteral("in Ordnung"));
    EXPECT_EQ(verdicts[1].demo, QStringLiteral("nicht spielbar"));
    EXPECT_TRUE(verdicts[2].checks.contains(QStringLiteral("fehlt.lei"))) << verdicts[2].checks.toStdString();

    // Stays at -1 if no dialog appears, which then fails the comparison with 2. The cast to a
    // reference throws if another kind of dialog comes up.
    int rows = -1;
    dialogs.onDialog = [&](QDialog &dialog) {
        rows = dynamic_cast<CollectionCheckDialog &>(dialog).table()->rowCount();
        return false;
    };
    w.checkCollectionAction->trigger();
    EXPECT_EQ(rows, 2);

    // Has to exist before the action is triggered, so that the start of the game is recorded with
    // its arguments.
    RecordingProgramStart programs;
    w.playTest->setGameFolder(QStringLiteral(ZOPPEL_OUTPUT_DIR));
    w.playCollectionAction->trigger();
    ASSERT_EQ(programs.started.size(), 1u);
    EXPECT_EQ(programs.started[0].arguments,
              (QStringList{QStringLiteral("/TestLevelLoadFunktionMitErweitertenFunktionen"), path("reise")}));
    EXPECT_NE(QFileInfo(programs.started[0].leftovers).absoluteFilePath(), QFileInfo(path("reise")).absoluteFilePath())
        << "the folder the game removes afterwards is never the collection";
    // No game runs here to remove its folder afterwards, so the test does it.
    QDir(programs.started[0].leftovers).removeRecursively();
}

} // namespace
