/*
 * Paints the cell under the pointer on a press, and at a limited rate during a left drag.
 */
#include "figuretool.h"

#include "tickcount.h"

void FigureTool::mousePressed(QPoint pixel, Qt::MouseButtons, Qt::KeyboardModifiers)
{
    host().paintCell(pixel);
}

void FigureTool::mouseMoved(QPoint pixel, Qt::MouseButtons buttons, Qt::KeyboardModifiers)
{
    const quint32 now = toolkit::tickCount();
    // The unsigned difference stays right when the tick count wraps past zero.
    if (quint32(now - m_dragTime) > kDragHold) {
        if (buttons & Qt::LeftButton)
            host().paintCell(pixel);
        m_dragTime = now;
    }
}
