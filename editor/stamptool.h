#pragma once

#include "levelpart.h"
#include "tool.h"

// A part pasted or taken as the brush: it shows faintly under the pointer,
// its middle on the pointer's cell, and each press of the left button lays
// it there; held, it is laid again on every cell the pointer reaches. It
// stays the brush until another tool or tile is chosen or Escape drops it.
class StampTool : public Tool
{
public:
    using Tool::Tool;

    const LevelPart &part() const { return m_part; }
    bool hasPart() const { return !m_part.isEmpty(); }
    void setPart(const LevelPart &part);

    void mousePressed(QPoint pixel, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) override;
    void mouseMoved(QPoint pixel, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) override;
    bool keyPressed(int key) override;
    void cancel() override;

    // Where the part's top-left corner goes for the pointer on `cell`.
    QPoint originFor(QPoint cell) const;

private:
    void lay(QPoint cell);

    LevelPart m_part;
    std::optional<QPoint> m_pointer; // the cell under the pointer
    std::optional<QPoint> m_laidAt;  // the cell last laid on in this press
};
