/*
 * Holds a drag as its tool, its start cell and its latest cell; without a tool there is no drag,
 * and moves and queries then give nothing.
 */
#include "shapedrag.h"

#include "shapes.h"

bool ShapeDrag::isShape(DrawingTool tool)
{
    return tool == DrawingTool::Rectangle || tool == DrawingTool::Line;
}

void ShapeDrag::begin(DrawingTool tool, QPoint cell)
{
    // A tool that is not dragged still ends a drag that was running.
    m_tool.reset();
    if (!isShape(tool))
        return;
    m_tool = tool;
    m_from = m_to = cell;
}

bool ShapeDrag::moveTo(QPoint cell)
{
    if (!m_tool || cell == m_to)
        return false;
    m_to = cell;
    return true;
}

std::vector<QPoint> ShapeDrag::cells(bool filled) const
{
    if (!m_tool)
        return {};
    if (*m_tool == DrawingTool::Line)
        return shapes::line(m_from, m_to);
    return shapes::rectangle(m_from, m_to, filled);
}

std::vector<QPoint> ShapeDrag::finish(QPoint cell, bool filled)
{
    // The release cell counts even if no move reported it. The cells must be taken before the
    // reset, after which cells() is empty.
    moveTo(cell);
    std::vector<QPoint> laid = cells(filled);
    m_tool.reset();
    return laid;
}
