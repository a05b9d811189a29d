/*
 * Paints parts of pictures at the painter's device pixel ratio. drawSharp cuts the request down to
 * the picture, then either leaves a whole ratio to drawImage or has sharpScaled enlarge and reduce
 * a grid-aligned patch, which it paints through a clip. Both ask isWholeFactor, so they agree on
 * which ratios need smoothing.
 */
#include "sharpimage.h"

#include <QPaintDevice>
#include <QPainter>

#include <cmath>

namespace toolkit {

namespace {

// Rounds towards minus infinity, also below zero, where plain integer division would round towards
// zero: 7 gives 4, -3 gives -4.
int alignDown(int value)
{
    return value >= 0 ? value / kSharpGrid * kSharpGrid : -((-value + kSharpGrid - 1) / kSharpGrid * kSharpGrid);
}

} // namespace

bool isWholeFactor(qreal factor)
{
    return std::abs(factor - std::round(factor)) < 1e-6 && factor >= 1;
}

QImage sharpScaled(const QImage &image, qreal factor)
{
    if (image.isNull() || factor <= 0)
        return image;
    // Without the 1e-6, rounding noise would push a whole factor one multiple too far: 2.0000001
    // gives 2, not 3; 1.75 gives 2.
    const int whole = std::max(1, int(std::ceil(factor - 1e-6)));
    QImage enlarged = whole > 1 ? image.scaled(image.size() * whole, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                : image;
    if (isWholeFactor(factor)) {
        enlarged.setDevicePixelRatio(factor);
        return enlarged;
    }
    const QSize size(std::max(1, int(std::lround(image.width() * factor))),
                     std::max(1, int(std::lround(image.height() * factor))));
    QImage sharp = enlarged.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    sharp.setDevicePixelRatio(factor);
    return sharp;
}

void drawSharp(QPainter &painter, QPoint target, const QImage &image, const QRect &source)
{
    const QRect part = source & image.rect();
    if (part.isEmpty())
        return;
    const QPoint shift = target - source.topLeft();
    const qreal factor = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    if (isWholeFactor(factor)) {
        painter.drawImage(part.topLeft() + shift, image, part);
        return;
    }
    // The margin lets the smoothing see the same neighbours it would see in
    // the whole picture, so patches painted side by side show no seams.
    const int left = alignDown(part.left() - kSharpGrid);
    const int top = alignDown(part.top() - kSharpGrid);
    // An exclusive end: with part.right() 11, 19 becomes 16 and the patch ends at column 15, four
    // pixels of margin.
    const int right = alignDown(part.right() + 2 * kSharpGrid);
    const int bottom = alignDown(part.bottom() + 2 * kSharpGrid);
    const QRect patch = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)) & image.rect();
    painter.save();
    painter.setClipRect(part.translated(shift), Qt::IntersectClip);
    painter.drawImage(patch.topLeft() + shift, sharpScaled(image.copy(patch), factor));
    painter.restore();
}

} // namespace toolkit
