#pragma once

#include "levelcollection.h"
#include "lines.h"

#include <optional>

// The collection open in the editor and the designer's changes to it: a
// level added, removed or moved. Each change is written to the index file at
// once, through the safe save; a change that cannot be written is undone
// and its German reason returned. No file of a level is ever deleted: a
// removed one goes to the folder's "Papierkorb".
class OpenCollection
{
public:
    explicit OpenCollection(LevelCollection collection)
        : m_collection(std::move(collection))
    {
    }

    // A new collection in `folder` (made if it is not there) with its index
    // file; nothing, with the reason in `error`, when that cannot be written.
    static std::optional<OpenCollection> create(const QString &folder, const QString &name,
                                                const QString &description, QString *error);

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
    std::optional<QString> writeIndex(const LevelCollection &before);

    LevelCollection m_collection;
};
