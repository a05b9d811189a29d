#pragma once

#include <QImage>

class QPainter;

namespace toolkit {

// Pixel art on screens of any factor. At a whole factor every picture pixel
// is a square of device pixels and Qt enlarges pictures pixel for pixel
// itself; at a fractional one (1.75) that would give rows and columns of
// uneven widths, and plain smoothing would blur the art. In a sharp picture
// each device pixel takes the colours of the picture pixels under it by the
// area each covers, as enlarging pixel for pixel to the next whole multiple
// and then smoothly reducing to the factor would: the edges stay crisp
// (one device pixel mixes two colours at most), the widths even.

// Factors come in quarter steps, so every kSharpGrid picture pixels meet
// whole device pixels.
constexpr int kSharpGrid = 4;

bool isWholeFactor(qreal factor);

// `image` as a sharp picture for `factor` device pixels per picture pixel,
// carrying `factor` as its device pixel ratio: it paints at the image's own
// logical size, one of its pixels on each device pixel.
QImage sharpScaled(const QImage &image, qreal factor);

// `part` widened to the kSharpGrid.
QRect sharpGridAround(const QRect &part);
// Where the pixels `part` of a picture lie in its sharp picture for `factor`.
QRect sharpDeviceRect(const QRect &part, qreal factor);
// Makes the pixels of `sharp`, the sharp picture of `image` at `sharp`'s
// device pixel ratio (a quarter step above one), that show `part` of
// `image` anew, exactly as sharpScaled would make them: `part`'s edges lie
// on the kSharpGrid or on the picture's edges. `sharp` is of a 32-bit format,
// opaque for an opaque image.
void sharpenPart(QImage &sharp, const QImage &image, const QRect &part);

// Paints the part `source` of `image` with its top-left corner at `target`,
// sharp at the painter's device pixel ratio. At a whole ratio this is a plain
// drawImage; otherwise a patch around `source`, aligned to kSharpGrid and with
// a margin for the smoothing, is made sharp and clipped to the part.
void drawSharp(QPainter &painter, QPoint target, const QImage &image, const QRect &source);

} // namespace toolkit
