// The editor with its collection panel open stays on the screen, and its
// folder dialogs start in the folder the game lists collections from. The
// offscreen screen is that of 1920 x 1080 at the editor's factor there (1.5),
// or one of 1024 x 768, too small for the panel's own width beside the level
// at factor 1.
#include "editorwindow.h"

#include "collectioncheck.h"
#include "collectionpanel.h"
#include "dialogfit.h"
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

// The editor's own dialogs, shown as the program shows them: inside the
// screen's free area and over the editor, the text view and a long check
// of a collection included.
TEST_F(CollectionOnScreen, TheEditorsDialogsOpenOverItAndOnTheScreen)
{
    toolkit::keepDialogsOnScreen(*qApp);
    w.move(w.screen()->availableGeometry().topLeft() + QPoint(300, 100));
    std::vector<LevelVerdict> verdicts(300, LevelVerdict{QStringLiteral("level.lei"), QStringLiteral("in Ordnung"),
                                                          QStringLiteral("durchgespielt")});
    CollectionCheckDialog check(QStringLiteral("Reise"), verdicts, &w);
    const QRect available = w.screen()->availableGeometry();
    for (QDialog *dialog : {static_cast<QDialog *>(&check), static_cast<QDialog *>(w.Form2)}) {
        dialog->show();
        EXPECT_TRUE(available.contains(dialog->frameGeometry())) << qPrintable(dialog->windowTitle());
        EXPECT_TRUE(w.frameGeometry().contains(dialog->frameGeometry().center())) << qPrintable(dialog->windowTitle());
        dialog->hide();
    }
}

} // namespace
