#pragma once

#include "drawingtool.h"

#include <QPoint>

#include <optional>
#include <vector>

// A rectangle or line being dragged on the level: it starts at the cell
// where the button went down and follows the pointer's cell until the
// button comes up (the shape is laid) or Escape cancels it. Until then it
// changes nothing but the preview.
class ShapeDrag
{
public:
    // True for the tools that are dragged: rectangle and line.
    static bool isShape(DrawingTool tool);

    void begin(DrawingTool tool, QPoint cell);
    // The pointer is over `cell` now; false when that changes nothing.
    bool moveTo(QPoint cell);
    void cancel() { m_tool.reset(); }
    bool active() const { return m_tool.has_value(); }

    // The cells the shape covers now; a rectangle with `filled` is a block.
    // Empty while no shape is dragged.
    std::vector<QPoint> cells(bool filled) const;
    // Ends the drag at `cell` and gives the cells to lay.
    std::vector<QPoint> finish(QPoint cell, bool filled);

private:
    std::optional<DrawingTool> m_tool;
    QPoint m_from;
    QPoint m_to;
};
