#pragma once

#include "shapedrag.h"
#include "tool.h"

// A shape dragged with the left button alone: from the cell of the press
// to the cell of the release, shown as a preview until then and laid as
// one change. Escape drops it; Shift fills a rectangle.
class ShapeTool : public Tool
{
public:
    ShapeTool(ToolHost &host, DrawingTool shape);

    void mousePressed(QPoint pixel, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) override;
    void mouseMoved(QPoint pixel, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) override;
    void mouseReleased(QPoint pixel, Qt::KeyboardModifiers modifiers) override;
    bool keyPressed(int key) override;
    void keyReleased(int key) override;
    bool isBusy() const override { return m_drag.active(); }
    void cancel() override;

private:
    DrawingTool m_shape;
    ShapeDrag m_drag;
};

// "Rechteck": a frame, or with Shift a block.
class RectangleTool : public ShapeTool
{
public:
    explicit RectangleTool(ToolHost &host)
        : ShapeTool(host, DrawingTool::Rectangle)
    {
    }
};

// "Linie": straight, snapped onto the nearest of eight directions.
class LineTool : public ShapeTool
{
public:
    explicit LineTool(ToolHost &host)
        : ShapeTool(host, DrawingTool::Line)
    {
    }
};
