/*
 * Changes the collection in memory first and then writes its index, keeping a copy from before so
 * that a failed write puts the old state back. Level files are written or moved before the index
 * is, so a failure there leaves the list as it was. An empty result means that nothing failed,
 * which includes calls that had nothing to do; otherwise it holds the message to show.
 */
#include "opencollection.h"

#include <QDir>
#include <QFileInfo>

namespace {

// `base` + ".lei", or with "-2", "-3" … when a file of that name is there.
QString freeName(const QDir &dir, const QString &base, const QString &suffix)
{
    // With "maze.lei" and "maze-2.lei" present this gives "maze-3.lei". The name is only looked
    // up, not reserved.
    QString name = base + suffix;
    for (int n = 2; QFileInfo::exists(dir.filePath(name)); ++n)
        name = QStringLiteral("%1-%2%3").arg(base).arg(n).arg(suffix);
    return name;
}

} // namespace

std::optional<OpenCollection> OpenCollection::create(const QString &folder, const QString &name,
                                                     const QString &description, QString *error)
{
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("Der Ordner „%1“ kann nicht angelegt werden.").arg(QDir::toNativeSeparators(folder));
        return std::nullopt;
    }
    LevelCollection collection;
    if (const std::optional<LevelCollection> there = collections::read(folder))
        collection = *there; // levels already in the folder belong to it
    // Absolute, so that later file paths and the folder comparison in addLevel do not depend on
    // the working directory.
    collection.folder = QDir(folder).absolutePath();
    collection.name = name;
    collection.description = description;
    if (const std::optional<QString> failed = collections::write(collection)) {
        if (error)
            *error = *failed;
        return std::nullopt;
    }
    return OpenCollection(collection);
}

std::optional<QString> OpenCollection::addLevel(const toolkit::Lines &text, const QString &currentFile)
{
    const LevelCollection before = m_collection;
    const QDir dir(m_collection.folder);
    const QFileInfo file(currentFile);
    QString name;
    // On this path `text` is not written: only the name enters the index, and the level counts as
    // its file stands on disk. The test for an empty name comes first because a new level has no
    // folder to compare.
    if (!currentFile.isEmpty() && file.absoluteDir() == dir) {
        name = file.fileName();
        if (m_collection.levels.contains(name))
            return QStringLiteral("„%1“ ist schon in der Sammlung.").arg(name);
    } else {
        const QString base = currentFile.isEmpty() ? QStringLiteral("level") : file.completeBaseName();
        // completeBaseName cuts only the last suffix, so "a.b.lei" keeps "a.b". freeName then
        // avoids replacing a file already in the folder.
        name = freeName(dir, base, collections::kLevelSuffix);
        QString error;
        if (!toolkit::writeLevelFile(dir.filePath(name), text, &error))
            return error;
    }
    m_collection.levels << name;
    return writeIndex(before);
}

std::optional<QString> OpenCollection::remove(int index)
{
    if (index < 0 || index >= m_collection.levels.size())
        return std::nullopt;
    const LevelCollection before = m_collection;
    const QDir dir(m_collection.folder);
    const QString name = m_collection.levels.at(index);
    QString binned;
    // A level whose file is gone already is merely taken off the list; `binned` stays empty and
    // there is nothing to bring back.
    if (QFileInfo::exists(dir.filePath(name))) {
        if (!dir.mkpath(kBinFolder))
            return QStringLiteral("Der Ordner „%1“ kann nicht angelegt werden.").arg(kBinFolder);
        const QDir bin(dir.filePath(kBinFolder));
        const QFileInfo info(name);
        // QFile::rename does not overwrite, so a second "maze.lei" needs a free name in the bin,
        // such as "maze-2.lei".
        const QString target = bin.filePath(freeName(bin, info.completeBaseName(), QLatin1Char('.') + info.suffix()));
        if (!QFile::rename(dir.filePath(name), target))
            return QStringLiteral("„%1“ kann nicht in den Papierkorb gelegt werden.").arg(name);
        binned = target;
    }
    m_collection.levels.removeAt(index);
    // On failure this has already restored the list, so only the file is left to put back.
    std::optional<QString> failed = writeIndex(before);
    // The level stays in the collection, so its file comes back.
    if (failed && !binned.isEmpty())
        QFile::rename(binned, dir.filePath(name));
    return failed;
}

std::optional<QString> OpenCollection::move(int index, int step)
{
    const int to = index + step;
    // Moving the first level up gives `to` = -1 and ends here without writing the index.
    if (index < 0 || index >= m_collection.levels.size() || to < 0 || to >= m_collection.levels.size())
        return std::nullopt;
    const LevelCollection before = m_collection;
    // An exchange of two places, which equals a move only for neighbours, that is for a step of -1
    // or 1.
    m_collection.levels.swapItemsAt(index, to);
    return writeIndex(before);
}

std::optional<QString> OpenCollection::writeIndex(const LevelCollection &before)
{
    if (std::optional<QString> failed = collections::write(m_collection)) {
        m_collection = before;
        return failed;
    }
    return std::nullopt;
}
