/*
 * Rebuilds a submenu of recent files from the stored list whenever it is about to open, and
 * reports a chosen entry by its path.
 */
#include "recentfilesmenu.h"

RecentFilesMenu::RecentFilesMenu(QWidget *parent)
    : QMenu(tr("Zuletzt geöffnet"), parent)
{
    setObjectName(QStringLiteral("recentFiles"));
    connect(this, &QMenu::aboutToShow, this, &RecentFilesMenu::updateEntries);
    updateEntries();
}

void RecentFilesMenu::updateEntries()
{
    clear();
    const QStringList files = m_files.files();
    for (int i = 0; i < files.size(); ++i) {
        QAction *entry = addAction(RecentFiles::menuText(i, files[i]));
        entry->setToolTip(files[i]);
        // The path is captured by value because `files` is gone by the time the entry is clicked.
        connect(entry, &QAction::triggered, this, [this, path = files[i]] { emit fileChosen(path); });
    }
    if (files.isEmpty())
        addAction(tr("(keine)"))->setEnabled(false);
}
