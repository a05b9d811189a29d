/*
 * Undo and redo both hand a complete kept state to the callback, together with whether this step
 * changed the file.
 */
#include "levelstep.h"

LevelStep::LevelStep(LevelState before, LevelState after, Apply apply)
    : m_before(std::move(before))
    , m_after(std::move(after))
    , m_apply(std::move(apply))
{
}

void LevelStep::undo()
{
    m_apply(m_before, changesFile());
}

void LevelStep::redoAgain()
{
    m_apply(m_after, changesFile());
}

bool LevelStep::sameLevel(const LevelState &a, const LevelState &b)
{
    return a.text == b.text && a.file == b.file;
}
