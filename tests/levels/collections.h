#pragma once

// The level collections shipped beside the stock levels: each is a folder
// under assets/collections with its levels and an order file, sammlung.ini,
// whose key Reihenfolge lists the level files in playing order.

#include <QDir>
#include <QSettings>
#include <QStringList>

#include <ostream>
#include <string>
#include <vector>

namespace collections {

struct Level {
    std::string collection; // the folder's name
    std::string file;
    bool twoPlayers = false;
};

inline void PrintTo(const Level &level, std::ostream *os)
{
    *os << level.collection << "/" << level.file;
}

inline QDir folderOf(const QString &collection)
{
    return QDir(QStringLiteral(COLLECTIONS_DIR "/") + collection);
}

// The collections' folder names, sorted.
inline QStringList names()
{
    return QDir(QStringLiteral(COLLECTIONS_DIR)).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// The level files in the order file's order, each name trimmed.
inline QStringList order(const QSettings &orderFile)
{
    QStringList files = orderFile.value(QStringLiteral("Reihenfolge")).toStringList();
    for (QString &file : files)
        file = file.trimmed();
    return files;
}

inline QSettings orderFileOf(const QString &collection)
{
    return QSettings(folderOf(collection).filePath(QStringLiteral("sammlung.ini")), QSettings::IniFormat);
}

// Every level of every collection, collection by collection in playing order.
inline std::vector<Level> allLevels()
{
    std::vector<Level> levels;
    for (const QString &collection : names()) {
        const QSettings orderFile = orderFileOf(collection);
        const bool twoPlayers = orderFile.value(QStringLiteral("Spieler")).toInt() == 2;
        for (const QString &file : order(orderFile))
            levels.push_back({collection.toStdString(), file.toStdString(), twoPlayers});
    }
    return levels;
}

// A test name: collection and level file without its extension.
inline std::string testName(const Level &level)
{
    return level.collection + "_" + level.file.substr(0, level.file.find('.'));
}

} // namespace collections
