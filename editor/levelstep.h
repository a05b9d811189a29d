#pragma once

#include "lines.h"

#include <QString>
#include <QUndoCommand>

#include <array>
#include <functional>

// Where a figure stands in the level: the top-left corner of its cell.
struct TFigurplatz {
    int x = 0;
    int y = 0;
    bool gesetzt = false;
    bool operator==(const TFigurplatz &) const = default;
};

// Indexed by a figure tool's Tag, 1 … 13; 0 and 5 belong to no figure.
using Figurplaetze = std::array<TFigurplatz, 14>;

// What an undo step puts back: the level text byte for byte, the figures'
// places and the level's file.
struct LevelState {
    toolkit::Lines text;
    Figurplaetze places{};
    QString file;
};

// One step of the editor's history, kept as the whole state before and after
// it: a level is a few hundred bytes, so whole copies are cheap and cannot
// drift from the text the way replayed cell edits could.
class LevelStep : public QUndoCommand
{
public:
    // Puts a state back. `withFile` is true only for steps that changed the
    // file (a load, "Neu"): a save under another name is no step, and
    // undoing a paint made before it must not take the level back to the
    // old file.
    using Apply = std::function<void(const LevelState &state, bool withFile)>;

    // Made after the change is done, so the first redo, which pushing the
    // step calls, has nothing to do. Steps with the same `stroke` above 0
    // merge: one mouse stroke is undone as one.
    LevelStep(LevelState before, LevelState after, int stroke, Apply apply);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

    // True when `a` and `b` hold the same level in the same file; the
    // figures' places alone make no step.
    static bool sameLevel(const LevelState &a, const LevelState &b);

private:
    bool changesFile() const { return m_before.file != m_after.file; }

    LevelState m_before;
    LevelState m_after;
    int m_stroke;
    Apply m_apply;
    bool m_pushed = false;
};
