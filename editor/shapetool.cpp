/*
 * Turns mouse and key events into a ShapeDrag and shows its cells as a preview through the host. A
 * press on the field begins the drag, moves and Shift refresh the preview, and the release lays
 * the cells. Shift is read anew at each event, so frame and block can change during a drag.
 */
#include "shapetool.h"

namespace {
bool filled(Qt::KeyboardModifiers modifiers)
{
    return modifiers & Qt::ShiftModifier;
}
} // namespace

ShapeTool::ShapeTool(ToolHost &host, DrawingTool shape)
    : Tool(host)
    , m_shape(shape)
{
}

void ShapeTool::mousePressed(QPoint pixel, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    // With another button held the left one lays nothing.
    if (buttons != Qt::LeftButton || !onField(pixel))
        return;
    m_drag.begin(m_shape, fieldCellAt(pixel));
    host().showPreview(m_drag.cells(filled(modifiers)));
}

void ShapeTool::mouseMoved(QPoint pixel, Qt::MouseButtons, Qt::KeyboardModifiers modifiers)
{
    if (!m_drag.active())
        return;
    m_drag.moveTo(fieldCellAt(pixel));
    // Shown even when the cell is the same, since Shift may have changed.
    host().showPreview(m_drag.cells(filled(modifiers)));
}

void ShapeTool::mouseReleased(QPoint pixel, Qt::KeyboardModifiers modifiers)
{
    if (!m_drag.active())
        return;
    // Ends the drag first, so the preview can be cleared before the cells are laid.
    const std::vector<QPoint> cells = m_drag.finish(fieldCellAt(pixel), filled(modifiers));
    host().showPreview({});
    layCells(cells);
}

bool ShapeTool::keyPressed(int key)
{
    // Only Escape during a drag gives true; Shift refreshes the preview and still gives false.
    if (!m_drag.active())
        return false;
    if (key == Qt::Key_Escape) {
        cancel();
        return true;
    }
    // Shift turns the rectangle being dragged into a block at once.
    if (key == Qt::Key_Shift)
        host().showPreview(m_drag.cells(true));
    return false;
}

void ShapeTool::keyReleased(int key)
{
    if (key == Qt::Key_Shift && m_drag.active())
        host().showPreview(m_drag.cells(false));
}

void ShapeTool::cancel()
{
    m_drag.cancel();
    host().showPreview({});
}
