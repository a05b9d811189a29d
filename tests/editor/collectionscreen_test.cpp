// The editor with its collection panel open stays on the screen, and its
// folder dialogs start in the folder the game lists collections from. The
// offscreen screen is that of 1920 x 1080 at the editor's factor there (1.5).
#include "editorwindow.h"

#include "collectionpanel.h"
#include "levelcollection.h"
#include "tempfolder.h"

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QScreen>

namespace {

class CollectionOnScreen : public EditorWindow, protected TempFolder
{
};

TEST_F(CollectionOnScreen, TheWindowWithItsPanelFitsTheScreen)
{
    dialogs.folderAnswers = {path("reise")};
    dialogs.textAnswers = {QStringLiteral("Reise"), QStringLiteral("Drei kleine Gänge")};
    w.newCollectionAction->trigger();
    ASSERT_FALSE(w.collectionPanel->isHidden());
    const QRect available = w.screen()->availableGeometry();
    EXPECT_TRUE(available.contains(w.frameGeometry()))
        << w.frameGeometry().width() << "x" << w.frameGeometry().height() << " on " << available.width();
    // "Entfernen" and "Nach unten" whole on the screen.
    for (const QPushButton *button : {w.collectionPanel->removeButton(), w.collectionPanel->downButton()})
        EXPECT_TRUE(available.contains(QRect(button->mapToGlobal(QPoint()), button->size())))
            << qPrintable(button->text());
}

TEST_F(CollectionOnScreen, FolderDialogsStartWhereTheGameListsCollections)
{
    QDir(collections::playerFolder()).removeRecursively();
    w.openCollectionAction->trigger();
    EXPECT_TRUE(QFileInfo(collections::playerFolder()).isDir()) << "a dialog would start elsewhere";
    w.newCollectionAction->trigger();
    w.openCollectionAction->trigger();
    EXPECT_EQ(dialogs.folderStarts, QStringList(3, collections::playerFolder()));
    EXPECT_TRUE(QFileInfo(collections::playerFolder()).isDir());
}

} // namespace
