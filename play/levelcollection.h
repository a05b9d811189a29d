#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// A set of levels played one after the other, as the five stock levels are:
// a folder of `.lei` files with a small text file `sammlung.ini` beside them
// (QSettings INI: `Name`, `Beschreibung`, `Reihenfolge` = the level files in
// order, `Spieler` = 1 or 2). A folder of `.lei` files without that file is
// a collection in file-name order, named after the folder.
struct LevelCollection {
    QString folder;      // absolute
    QString name;
    QString description;
    int players = 1;     // 1 or 2
    QStringList levels;  // file names in the folder, in order
    // What could not be taken from `sammlung.ini`, in German; empty when all could.
    QStringList problems;

    // The file of level `number`, counted from 1.
    QString levelPath(int number) const;
};

namespace collections {

inline const QString kIndexFile = QStringLiteral("sammlung.ini");
inline const QString kLevelSuffix = QStringLiteral(".lei");

// The collection in `folder`; nothing, with a German reason in `error`, for a
// folder that cannot be read or holds neither `sammlung.ini` nor a level.
std::optional<LevelCollection> read(const QString &folder, QString *error = nullptr);
// The collections in the folders directly below `parent`, by name; folders
// that are none are passed over.
std::vector<LevelCollection> readAll(const QString &parent);
// Writes `sammlung.ini` of the collection through the safe save; the German
// reason when it failed.
std::optional<QString> write(const LevelCollection &collection);

} // namespace collections
