#pragma once

#include "statefile.h"

#include <QString>
#include <QStringList>

#include <optional>

// The level files opened last, newest first, kept in the programs' state
// file so that "Zuletzt geöffnet" offers them again after a restart. Every
// change is written at once, to the list as it is in the file then: a crash
// loses nothing, and two editors open at the same time keep each other's
// files.
class RecentFiles
{
public:
    static constexpr int kLimit = 8;

    // The group "UKO" of `state` holds the files.
    explicit RecentFiles(toolkit::StateFile state = toolkit::StateFile());

    // Newest first, at most kLimit, each file once; what damaged settings
    // hold beyond that is left out.
    QStringList files() const;
    // Puts `path` first, dropping an older entry of the same file and the
    // oldest one beyond the limit. Nothing, or a German message when the list
    // could not be written.
    std::optional<QString> add(const QString &path);
    std::optional<QString> remove(const QString &path);
    // A listed file that no longer exists is dropped from the list; the
    // German message that names it is returned (with why the list could not
    // be written, if so). Nothing while it exists.
    std::optional<QString> dropIfVanished(const QString &path);

    // The menu entry for the file at `index` (from 0): "&1 maze.lei (/home/anna/level)".
    static QString menuText(int index, const QString &path);

private:
    toolkit::StateFile m_state;
};
