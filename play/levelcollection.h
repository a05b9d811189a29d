#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// A set of levels played one after the other, as the five stock levels are:
// a folder of `.lei` files with a small text file `sammlung.ini` beside them
// (QSettings INI: `Name`, `Beschreibung`, `Reihenfolge` = the level files in
// order, `Spieler` = 1 or 2, and a group `[Titel]` with a level's file name as
// the key of its title). A folder of `.lei` files without that file is
// a collection in file-name order, named after the folder.
//
// A collection is its folder: a level is a file in it, and an entry that
// links to a file elsewhere, or names one that is not there, is passed over
// with a word in `problems`. Everything written or moved for it stays there.
struct LevelCollection {
    QString folder;      // absolute
    QString name;
    QString description;
    int players = 1;     // 1 or 2
    QStringList levels;  // file names in the folder, in order, each there
    // The titles the index gives its levels, by file name.
    QHash<QString, QString> titles;
    // What could not be taken from `sammlung.ini`, in German; empty when all could.
    QStringList problems;

    // The file of level `number`, counted from 1.
    QString levelPath(int number) const;
    // The title of level `number`: the index's, else its file name without
    // the extension; empty past the last level.
    QString levelTitle(int number) const;
};

namespace collections {

inline const QString kIndexFile = QStringLiteral("sammlung.ini");
inline const QString kLevelSuffix = QStringLiteral(".lei");

// The collection in `folder`; nothing, with a German reason in `error`, for a
// folder that cannot be read or holds neither `sammlung.ini` nor a level.
std::optional<LevelCollection> read(const QString &folder, QString *error = nullptr);
// The collections in the folders directly below `parent`, by name; folders
// that are none are passed over. Folders whose names are no UTF-8, which
// cannot be opened by name, are named in one German sentence in `problems`.
std::vector<LevelCollection> readAll(const QString &parent, QStringList *problems = nullptr);
// Writes `sammlung.ini` of the collection through the safe save; the German
// reason when it failed. An index that cannot be read cleanly is never
// written over: it is set aside as "sammlung.ini.beschaedigt" first, and
// `note` says so.
std::optional<QString> write(const LevelCollection &collection, QString *note = nullptr);

// Whether `path` is, or links to, a file inside the collection's `folder`
// (false for a link that leads out of it, also one that leads nowhere).
bool staysInside(const QString &folder, const QString &path);
// The first name `base` + `suffix`, or with "-2", "-3" … , that no entry of
// `dir` has: not a file, a folder, nor a link, even one that leads nowhere.
QString freeName(const QString &dir, const QString &base, const QString &suffix);
// A short name of the folder's place (its canonical path), the same for
// every way to it: what the game keeps for a collection is kept under it.
QString placeId(const QString &folder);
// The player's own collections: "Sammlungen" in the game's data folder, where
// the game lists them and the editor makes new ones.
QString playerFolder();

} // namespace collections
