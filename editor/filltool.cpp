/*
 * Floods outward from the pressed cell over the document's current text and lays the result.
 */
#include "filltool.h"

#include "leveldocument.h"
#include "shapes.h"

void FillTool::mousePressed(QPoint pixel, Qt::MouseButtons buttons, Qt::KeyboardModifiers)
{
    if (buttons != Qt::LeftButton || !onField(pixel))
        return;
    layCells(shapes::floodFill(host().document().text(), fieldCellAt(pixel)));
}
