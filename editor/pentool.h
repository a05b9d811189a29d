#pragma once

#include "tool.h"

// "Stift": the chosen tile or point goes into the cell under the pointer
// when the left button goes down and on every move while it is held.
class PenTool : public Tool
{
public:
    using Tool::Tool;

    void mousePressed(QPoint pixel, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) override;
    void mouseMoved(QPoint pixel, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) override;
};
