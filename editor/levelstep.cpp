#include "levelstep.h"

namespace {
// Every stroke step answers this id; mergeWith tells strokes apart.
constexpr int kStrokeId = 1;
} // namespace

LevelStep::LevelStep(LevelState before, LevelState after, int stroke, Apply apply)
    : m_before(std::move(before))
    , m_after(std::move(after))
    , m_stroke(stroke)
    , m_apply(std::move(apply))
{
}

void LevelStep::undo()
{
    m_apply(m_before, changesFile());
}

void LevelStep::redo()
{
    if (!m_pushed) {
        m_pushed = true;
        return;
    }
    m_apply(m_after, changesFile());
}

int LevelStep::id() const
{
    return m_stroke > 0 ? kStrokeId : -1;
}

bool LevelStep::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const LevelStep *>(other);
    if (next->m_stroke != m_stroke)
        return false;
    m_after = next->m_after;
    // A stroke that put everything back as it was is no step at all.
    setObsolete(sameLevel(m_before, m_after));
    return true;
}

bool LevelStep::sameLevel(const LevelState &a, const LevelState &b)
{
    return a.text == b.text && a.file == b.file;
}
