#pragma once

#include "tool.h"

// "Pipette": a click makes the tile, the point or the figure of the cell
// the chosen one. Alt and a click do the same with any tool.
class PickTool : public Tool
{
public:
    using Tool::Tool;

    void mousePressed(QPoint pixel, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) override;
};
