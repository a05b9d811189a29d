#pragma once

#include "tool.h"

// "Füllen": a press of the left button alone fills the area of the
// character under it; moves paint nothing more.
class FillTool : public Tool
{
public:
    using Tool::Tool;

    void mousePressed(QPoint pixel, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) override;
};
