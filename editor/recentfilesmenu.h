#pragma once

#include "recentfiles.h"

#include <QMenu>

// "Zuletzt geöffnet": the recently opened level files, newest first, read
// from the state file each time the menu opens, so that it is never stale.
class RecentFilesMenu : public QMenu
{
    Q_OBJECT
public:
    explicit RecentFilesMenu(QWidget *parent);

    RecentFiles &files() { return m_files; }
    // Makes the entries anew from the list.
    void updateEntries();

signals:
    void fileChosen(const QString &path);

private:
    RecentFiles m_files;
};
