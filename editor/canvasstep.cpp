#include "canvasstep.h"

namespace {
// Every stroke step answers this id; mergeWith tells strokes apart.
constexpr int kStrokeId = 1;
} // namespace

CanvasStep::CanvasStep(LevelCanvas &canvas, CanvasChange change, int stroke)
    : m_canvas(canvas)
    , m_change(std::move(change))
    , m_stroke(stroke)
{
}

void CanvasStep::undo()
{
    m_canvas.undo(m_change);
}

void CanvasStep::redoAgain()
{
    m_canvas.redo(m_change);
}

int CanvasStep::id() const
{
    return m_stroke > 0 ? kStrokeId : -1;
}

bool CanvasStep::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const CanvasStep *>(other);
    if (next->m_stroke != m_stroke)
        return false;
    m_change.extend(next->m_change);
    // A stroke that put everything back as it was is no step at all.
    setObsolete(!m_change.changesText());
    return true;
}
