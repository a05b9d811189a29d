#pragma once

#include "levelpart.h"
#include "tool.h"

#include <QRegion>

#include <optional>

// "Auswahl": a rectangle of cells dragged with the left button becomes the
// selection; with Shift it is added, with Ctrl taken away. A drag that
// starts inside the selection (without either) moves its cells: they
// follow the pointer faintly and are laid where the button comes up, one
// step of the history, with floor left behind.
class SelectTool : public Tool
{
public:
    using Tool::Tool;

    void mousePressed(QPoint pixel, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) override;
    void mouseMoved(QPoint pixel, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) override;
    void mouseReleased(QPoint pixel, Qt::KeyboardModifiers modifiers) override;
    bool keyPressed(int key) override;
    bool isBusy() const override { return m_drag.has_value(); }
    void cancel() override;

private:
    enum class Kind { Replace, Add, Subtract, Move };
    struct Drag {
        Kind kind;
        QPoint from;
        QRegion before; // the selection when the drag began
        LevelPart part; // what a move carries
    };
    void follow(QPoint cell);

    std::optional<Drag> m_drag;
};
