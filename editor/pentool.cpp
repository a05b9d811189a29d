/*
 * Passes the pixel of a press, and of each move with the left button held, to the host for
 * painting.
 */
#include "pentool.h"

void PenTool::mousePressed(QPoint pixel, Qt::MouseButtons, Qt::KeyboardModifiers)
{
    host().paintCell(pixel);
}

void PenTool::mouseMoved(QPoint pixel, Qt::MouseButtons buttons, Qt::KeyboardModifiers)
{
    if (buttons & Qt::LeftButton)
        host().paintCell(pixel);
}
