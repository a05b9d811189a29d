/*
 * Creates a collection on disk and carries out the changes to its list of levels. Adding, removing
 * and moving each hand a small function to change(), which locks the index, reads it anew, lets
 * the function alter that fresh copy and writes it back. Files are touched inside that function,
 * before the index is written, and an undo it may leave behind is run if the write fails. The
 * member collection follows what was last read or written.
 */
#include "opencollection.h"

#include "filelock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

// The context of this file's texts in the translations.
struct OpenCollectionTexts {
    Q_DECLARE_TR_FUNCTIONS(OpenCollectionTexts)
};

QString indexPath(const QString &folder)
{
    return QDir(folder).filePath(collections::kIndexFile);
}

// Renames the entry itself, a link as a link, also one that leads nowhere.
bool renameEntry(const QString &from, const QString &to)
{
    // On POSIX systems a rename replaces an existing file at `to` without asking, so the caller
    // has to choose a free name first.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Another editor took the level out since this one read the collection.
QString notThereAnyMore(const QString &name)
{
    return OpenCollectionTexts::tr("„%1“ ist nicht mehr in der Sammlung; sie wurde inzwischen "
                                   "anderswo geändert.")
        .arg(name);
}

} // namespace

std::optional<OpenCollection> OpenCollection::create(const QString &folder, const QString &name,
                                                     const QString &description, QString *error)
{
    // Callers may pass no `error`; the reason is then dropped and only the empty result tells of
    // the failure.
    auto fail = [error](const QString &why) -> std::optional<OpenCollection> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    // The folder must be there before the lock is asked for, as the index path it is taken on lies
    // inside. mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        return fail(OpenCollectionTexts::tr("Der Ordner „%1“ kann nicht angelegt werden.").arg(QDir::toNativeSeparators(folder)));
    QString failure;
    const auto lock = toolkit::lockForUpdate(indexPath(folder), &failure);
    if (!lock)
        return fail(failure);
    LevelCollection collection;
    if (const std::optional<LevelCollection> there = collections::read(folder))
        collection = *there; // levels already in the folder belong to it
    collection.folder = QDir(folder).absolutePath();
    // Name and description replace those of an index found in the folder; only its levels and
    // whatever else was read carry over.
    collection.name = name;
    collection.description = description;
    QString note;
    if (const std::optional<QString> failed = collections::write(collection, &note))
        return fail(*failed);
    // A note also arrives through `error` although the collection was made, so success is told by
    // the returned value and not by an empty `error`.
    if (error && !note.isEmpty())
        *error = note;
    return OpenCollection(collection);
}

// The order matters: lock, read, apply, write. The lock object lives until the function returns,
// so it spans the reading as well as the writing. Whatever `apply` does to `now` counts only once
// the index is written.
std::optional<QString> OpenCollection::change(const Change &apply)
{
    QString failure;
    const auto lock = toolkit::lockForUpdate(indexPath(m_collection.folder), &failure);
    if (!lock)
        return failure;
    QString error;
    std::optional<LevelCollection> now = collections::read(m_collection.folder, &error);
    if (!now)
        return error;
    // Whatever becomes of the change, the collection shows what is on disk.
    m_collection = *now;
    std::function<void()> undo;
    // A refusal ends the change without running `undo`, so `apply` must refuse before it has moved
    // a level's file.
    if (std::optional<QString> refused = apply(*now, undo))
        return refused;
    QString note;
    if (std::optional<QString> failed = collections::write(*now, &note)) {
        if (undo)
            undo();
        return failed;
    }
    m_collection = std::move(*now);
    // The change is done at this point; a returned text can thus be a mere note and does not prove
    // that nothing happened.
    if (!note.isEmpty())
        return note;
    return std::nullopt;
}

std::optional<QString> OpenCollection::addLevel(const toolkit::Lines &text, const QString &currentFile)
{
    return change([&](LevelCollection &now, std::function<void()> &) -> std::optional<QString> {
        const QDir dir(now.folder);
        const QFileInfo file(currentFile);
        QString name;
        // A file directly in the collection's folder is listed under its own name and `text` is
        // not written; a file in a subfolder counts as lying elsewhere.
        if (!currentFile.isEmpty() && file.absoluteDir() == dir) {
            name = file.fileName();
            // exists() follows links and is false for one that leads nowhere; isSymLink() brings
            // such a link to the check too.
            if ((file.exists() || file.isSymLink()) && !collections::staysInside(now.folder, currentFile))
                return OpenCollectionTexts::tr("„%1“ verweist auf eine Datei außerhalb des Ordners der "
                                               "Sammlung und wird nicht aufgenommen.")
                    .arg(name);
            if (now.levels.contains(name))
                return OpenCollectionTexts::tr("„%1“ ist schon in der Sammlung.").arg(name);
        } else {
            // The complete base name drops only the last suffix: "a.b.lei" from another folder
            // asks for a free name built on "a.b".
            const QString base = currentFile.isEmpty() ? QStringLiteral("level") : file.completeBaseName();
            name = collections::freeName(now.folder, base, collections::kLevelSuffix);
            QString error;
            if (!toolkit::writeLevelFile(dir.filePath(name), text, &error))
                return error;
        }
        now.levels << name;
        return std::nullopt;
    });
}

// Moves the level's file into the bin folder and leaves in `undo` the way back. It runs before the
// index is written, so the entry and the file can be restored to match.
std::optional<QString> OpenCollection::binFile(const LevelCollection &now, const QString &name,
                                               std::function<void()> &undo) const
{
    const QDir dir(now.folder);
    const QString file = dir.filePath(name);
    // With neither a file nor a link there is nothing to move, and the entry can still be taken
    // out of the index.
    if (!QFileInfo::exists(file) && !QFileInfo(file).isSymLink())
        return std::nullopt;
    // A bin that is a link would carry the level out of the folder.
    const QFileInfo bin(dir.filePath(kBinFolder));
    if (bin.isSymLink() || (bin.exists() && !bin.isDir()))
        return OpenCollectionTexts::tr("„%1“ im Ordner der Sammlung ist kein Ordner, sondern ein Verweis oder "
                                       "eine Datei; „%2“ bleibt in der Sammlung, damit nichts ihren Ordner "
                                       "verlässt.")
            .arg(kBinFolder, name);
    if (!dir.mkpath(kBinFolder))
        return OpenCollectionTexts::tr("Der Ordner „%1“ kann nicht angelegt werden.").arg(kBinFolder);
    const QFileInfo info(name);
    // Base and suffix go in separately, "maze" and ".lei" for "maze.lei", so that a changed name
    // can keep its suffix.
    const QString target =
        QDir(bin.filePath()).filePath(collections::freeName(bin.filePath(), info.completeBaseName(), QLatin1Char('.') + info.suffix()));
    if (!renameEntry(file, target))
        return OpenCollectionTexts::tr("„%1“ kann nicht in den Papierkorb gelegt werden.").arg(name);
    // The level stays in the collection, so its file comes back.
    undo = [file, target] { renameEntry(target, file); };
    return std::nullopt;
}

std::optional<QString> OpenCollection::remove(int index)
{
    // An index out of range does nothing and returns the same as success.
    if (index < 0 || index >= m_collection.levels.size())
        return std::nullopt;
    // The name is taken from the list the designer saw, before change() replaces it. The position
    // is then looked up by name, because levels may have shifted on disk meanwhile.
    const QString name = m_collection.levels.at(index);
    return change([&](LevelCollection &now, std::function<void()> &undo) -> std::optional<QString> {
        const qsizetype at = now.levels.indexOf(name);
        if (at < 0)
            return notThereAnyMore(name);
        // The file goes first: if it cannot be moved, the entry stays and the level is still
        // listed.
        if (std::optional<QString> refused = binFile(now, name, undo))
            return refused;
        now.levels.removeAt(at);
        return std::nullopt;
    });
}

std::optional<QString> OpenCollection::move(int index, int step)
{
    if (index < 0 || index >= m_collection.levels.size())
        return std::nullopt;
    const QString name = m_collection.levels.at(index);
    return change([&](LevelCollection &now, std::function<void()> &) -> std::optional<QString> {
        const qsizetype at = now.levels.indexOf(name);
        if (at < 0)
            return notThereAnyMore(name);
        // The level swaps places with the one at `to`. The first level moved up finds no partner
        // at -1 and stays, though the index is still written.
        const qsizetype to = at + step;
        if (to >= 0 && to < now.levels.size())
            now.levels.swapItemsAt(at, to);
        return std::nullopt;
    });
}
