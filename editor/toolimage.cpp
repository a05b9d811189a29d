#include "toolimage.h"

#include <QMouseEvent>

void ToolImage::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    toolkit::ImageControl::mouseReleaseEvent(event);
}
