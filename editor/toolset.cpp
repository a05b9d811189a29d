/*
 * Holds the tools on one shared host and picks the one in use by a fixed precedence: a held stamp
 * part, then selecting or picking, then a chosen figure, then the drawing tool.
 */
#include "toolset.h"

#include <initializer_list>

ToolSet::ToolSet(ToolHost &host)
    : m_pen(host)
    , m_figure(host)
    , m_rectangle(host)
    , m_line(host)
    , m_fill(host)
    , m_select(host)
    , m_pick(host)
    , m_stamp(host)
{
}

Tool &ToolSet::current(DrawingTool drawing, bool figureChosen)
{
    if (m_stamp.hasPart())
        return m_stamp;
    if (drawing == DrawingTool::Select)
        return m_select;
    if (drawing == DrawingTool::Pick)
        return m_pick;
    if (figureChosen)
        return m_figure;
    switch (drawing) {
    case DrawingTool::Pen:
        break;
    case DrawingTool::Rectangle:
        return m_rectangle;
    case DrawingTool::Line:
        return m_line;
    case DrawingTool::Fill:
        return m_fill;
    // Both were returned above, before the figure was considered.
    case DrawingTool::Select:
    case DrawingTool::Pick:
        break;
    }
    return m_pen;
}

void ToolSet::cancel()
{
    // Not just the current tool: a part left in the stamp would go on taking precedence in
    // `current`.
    for (Tool *tool : std::initializer_list<Tool *>{&m_pen, &m_figure, &m_rectangle, &m_line, &m_fill, &m_select, &m_pick, &m_stamp})
        tool->cancel();
}
