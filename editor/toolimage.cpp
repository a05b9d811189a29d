/*
 * Reports a left click only if the button is released inside the picture.
 */
#include "toolimage.h"

#include "pointer.h"

#include <QMouseEvent>

void ToolImage::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(toolkit::pixelUnder(*event)))
        emit clicked();
    toolkit::ImageControl::mouseReleaseEvent(event);
}
