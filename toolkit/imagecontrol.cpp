#include "imagecontrol.h"

#include "sharpimage.h"

#include <QEvent>
#include <QPainter>

namespace toolkit {

ImageControl::ImageControl(QWidget *parent)
    : QWidget(parent)
{
}

void ImageControl::setPicture(const QImage &picture)
{
    m_picture = picture;
    m_sharp = QImage();
    update();
}

void ImageControl::setStretch(bool on)
{
    m_stretch = on;
    m_sharp = QImage();
    update();
}

bool ImageControl::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTipChange)
        setAccessibleName(toolTip());
    return QWidget::event(event);
}

void ImageControl::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    const qreal factor = devicePixelRatioF();
    if (isWholeFactor(factor)) {
        if (m_stretch)
            painter.drawImage(rect(), m_picture);
        else
            painter.drawImage(0, 0, m_picture);
        return;
    }
    // Made sharp once for the factor and the size it is shown at.
    if (m_sharp.isNull() || m_sharp.devicePixelRatio() != factor || (m_stretch && m_sharpFor != size())) {
        m_sharpFor = size();
        m_sharp = m_stretch ? sharpScaled(m_picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation),
                                          factor)
                            : sharpScaled(m_picture, factor);
    }
    painter.drawImage(0, 0, m_sharp);
}

} // namespace toolkit
