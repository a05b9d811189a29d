/*
 * Keeps all five tools alive side by side, so changing the tool only selects another object and
 * each keeps its own state.
 */
#include "toolset.h"

#include <initializer_list>

ToolSet::ToolSet(ToolHost &host)
    : m_pen(host)
    , m_figure(host)
    , m_rectangle(host)
    , m_line(host)
    , m_fill(host)
{
}

Tool &ToolSet::current(DrawingTool drawing, bool figureChosen)
{
    if (figureChosen)
        return m_figure;
    switch (drawing) {
    // Pen leaves the switch for the common return at the end.
    case DrawingTool::Pen:
        break;
    case DrawingTool::Rectangle:
        return m_rectangle;
    case DrawingTool::Line:
        return m_line;
    case DrawingTool::Fill:
        return m_fill;
    }
    return m_pen;
}

void ToolSet::cancel()
{
    for (Tool *tool : std::initializer_list<Tool *>{&m_pen, &m_figure, &m_rectangle, &m_line, &m_fill})
        tool->cancel();
}
