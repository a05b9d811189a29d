/*
 * Picks the cell under a press of the left button alone.
 */
#include "picktool.h"

void PickTool::mousePressed(QPoint pixel, Qt::MouseButtons buttons, Qt::KeyboardModifiers)
{
    if (buttons == Qt::LeftButton && onField(pixel))
        host().pick(fieldCellAt(pixel));
}
