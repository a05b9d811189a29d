#pragma once

#include "levelcollection.h"
#include "lines.h"

#include <functional>
#include <optional>

// The collection open in the editor and the designer's changes to it: a
// level added, removed or moved. Each change reads the index anew right
// before it, under the index's lock (another editor may have changed it
// since), and writes it back through the safe save under the same lock, so
// no change writes over another. A change that cannot be written leaves the
// folder as it was, and its German reason is returned; so is a note on what
// else happened (a damaged index set aside). No file of a level is ever
// deleted: a removed one goes to the folder's "Papierkorb". Nothing is
// written or moved outside the collection's folder.
class OpenCollection
{
public:
    explicit OpenCollection(LevelCollection collection)
        : m_collection(std::move(collection))
    {
    }

    // A new collection in `folder` (made if it is not there) with its index
    // file; nothing, with the reason in `error`, when that cannot be written.
    // A note on a damaged index set aside goes to `error` as well.
    static std::optional<OpenCollection> create(const QString &folder, const QString &name,
                                                const QString &description, QString *error);

    // The collection as the last change (or the opening) found it.
    const LevelCollection &collection() const { return m_collection; }

    // Adds the level being edited at the end. A level whose file lies in the
    // collection's folder is added by that file; any other is written into
    // the folder as a new file named after `currentFile` (or "level").
    std::optional<QString> addLevel(const toolkit::Lines &text, const QString &currentFile);
    // Takes level `index` (from 0) out; its file goes to "Papierkorb".
    std::optional<QString> remove(int index);
    // Moves level `index` one place up (-1) or down (1).
    std::optional<QString> move(int index, int step);

    static inline const QString kBinFolder = QStringLiteral("Papierkorb");

private:
    // What a change does to the collection as it is on disk now: a German
    // refusal, or nothing; `undo` takes back what it did to files if the
    // index cannot be written.
    using Change = std::function<std::optional<QString>(LevelCollection &now, std::function<void()> &undo)>;
    std::optional<QString> change(const Change &apply);
    std::optional<QString> binFile(const LevelCollection &now, const QString &name, std::function<void()> &undo) const;

    LevelCollection m_collection;
};
