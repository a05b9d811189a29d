#pragma once

#include "drawingtool.h"
#include "figuretool.h"
#include "filltool.h"
#include "pentool.h"
#include "shapetool.h"

// The editor's tools, one of each, and which of them the left button uses:
// a chosen figure is always placed by the figure tool, a tile or the point
// is laid by the drawing tool of the menu "Werkzeug".
class ToolSet
{
public:
    explicit ToolSet(ToolHost &host);

    Tool &current(DrawingTool drawing, bool figureChosen);
    // Drops whatever a tool has under way.
    void cancel();

private:
    PenTool m_pen;
    FigureTool m_figure;
    RectangleTool m_rectangle;
    LineTool m_line;
    FillTool m_fill;
};
