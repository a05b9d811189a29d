#pragma once

#include "tool.h"

#include <QtGlobal>

// A figure chosen in the palette, whatever the drawing tool: a figure has
// one place, so it is placed as the pen places it. A click places it at
// once; dragged, it follows the pointer in steps, each resetting its
// previous cell, since placing it on every move would smear the text.
class FigureTool : public Tool
{
public:
    // A dragged figure is placed at most once in this many milliseconds.
    static constexpr quint32 kDragHold = 200;

    using Tool::Tool;

    void mousePressed(QPoint pixel, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) override;
    // Moves without a button matter too: they renew the hold.
    void mouseMoved(QPoint pixel, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) override;

private:
    quint32 m_dragTime = 0; // tick count of the last placement by dragging
};
