#include "imagecontrol.h"

#include "sharpimage.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace toolkit {

namespace {

// Rows of a picture made sharp at once.
constexpr int kSharpBand = 64;

} // namespace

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

void ImageControl::paintEvent(QPaintEvent *event)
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
    if (!m_stretch) {
        // Made sharp as it is painted, a band at a time: no enlarged copy
        // of a large picture (the title) stays in memory beside it.
        for (const QRect &part : event->region())
            for (int y = part.top(); y <= part.bottom(); y += kSharpBand)
                drawSharp(painter, QPoint(part.left(), y), m_picture,
                          QRect(part.left(), y, part.width(), std::min(kSharpBand, part.bottom() + 1 - y)));
        return;
    }
    // Made sharp once for the factor and the size it is shown at.
    if (m_sharp.isNull() || m_sharp.devicePixelRatio() != factor || m_sharpFor != size()) {
        m_sharpFor = size();
        m_sharp = sharpScaled(m_picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation), factor);
    }
    painter.drawImage(0, 0, m_sharp);
}

} // namespace toolkit
