#pragma once

#include "drawingtool.h"
#include "figuretool.h"
#include "filltool.h"
#include "pentool.h"
#include "picktool.h"
#include "selecttool.h"
#include "shapetool.h"
#include "stamptool.h"

// The editor's tools, one of each, and which of them the left button uses:
// a part taken as the brush is laid by the stamp; selecting and picking
// are what they are; else a chosen figure is always placed by the figure
// tool, a tile or the point is laid by the drawing tool of the menu "Werkzeug".
class ToolSet
{
public:
    explicit ToolSet(ToolHost &host);

    Tool &current(DrawingTool drawing, bool figureChosen);
    // Drops whatever a tool has under way, the stamp's part too.
    void cancel();
    StampTool &stamp() { return m_stamp; }

private:
    PenTool m_pen;
    FigureTool m_figure;
    RectangleTool m_rectangle;
    LineTool m_line;
    FillTool m_fill;
    SelectTool m_select;
    PickTool m_pick;
    StampTool m_stamp;
};
