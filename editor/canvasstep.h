#pragma once

#include "donestep.h"
#include "levelcanvas.h"

// One use of a tool in the editor's history: the cells it wrote, byte for
// byte before and after, and the figure places around it. Steps with the
// same `stroke` above 0 merge, so one mouse stroke is undone as one.
class CanvasStep : public DoneStep
{
public:
    CanvasStep(LevelCanvas &canvas, CanvasChange change, int stroke);

    void undo() override;
    void redoAgain() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

private:
    LevelCanvas &m_canvas;
    CanvasChange m_change;
    int m_stroke;
};
