#pragma once

#include "donestep.h"
#include "levelcanvas.h"
#include "lines.h"

#include <QString>

#include <functional>

// What a step of the whole level puts back: the level text byte for byte,
// the figures' places and the level's file.
struct LevelState {
    toolkit::Lines text;
    FigurePlaces places{};
    QString file;
};

// A step that replaces the whole level: a load, "Neu", an edit in the text
// view. It keeps the whole state before and after: such a step may change
// the number and length of the lines, which no list of cells can say.
class LevelStep : public DoneStep
{
public:
    // Puts a state back. `withFile` is true only for steps that changed the
    // file (a load, "Neu"): a save under another name is no step, and
    // undoing a paint made before it must not take the level back to the
    // old file.
    using Apply = std::function<void(const LevelState &state, bool withFile)>;

    LevelStep(LevelState before, LevelState after, Apply apply);

    void undo() override;
    void redoAgain() override;

    // True when `a` and `b` hold the same level in the same file; the
    // figures' places alone make no step.
    static bool sameLevel(const LevelState &a, const LevelState &b);

private:
    bool changesFile() const { return m_before.file != m_after.file; }

    LevelState m_before;
    LevelState m_after;
    Apply m_apply;
};
