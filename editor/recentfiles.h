#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QSettings;

// The level files opened last, newest first, kept in the settings so that
// "Zuletzt geöffnet" offers them again after a restart. Every change is
// written at once: a crash loses nothing, and two editors open at the same
// time see each other's files on their next change.
class RecentFiles
{
public:
    static constexpr int kLimit = 8;

    // `settings` must outlive this list; its group "UKO" holds the files.
    explicit RecentFiles(QSettings &settings);

    // Newest first, at most kLimit, each file once; what damaged settings
    // hold beyond that is left out.
    QStringList files() const;
    // Puts `path` first, dropping an older entry of the same file and the
    // oldest one beyond the limit.
    void add(const QString &path);
    void remove(const QString &path);
    // A listed file that no longer exists is dropped from the list; the
    // German message that names it is returned. Nothing while it exists.
    std::optional<QString> dropIfVanished(const QString &path);

    // The menu entry for the file at `index` (from 0): "&1 maze.lei (/home/anna/level)".
    static QString menuText(int index, const QString &path);

private:
    void store(const QStringList &files);

    QSettings &m_settings;
};
