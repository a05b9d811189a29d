#include "sharpimage.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace toolkit {

namespace {

// Rounds towards minus infinity, also below zero, where plain integer division would round towards
// zero: 7 gives 4, -3 gives -4.
int alignDown(int value)
{
    return value >= 0 ? value / kSharpGrid * kSharpGrid : -((-value + kSharpGrid - 1) / kSharpGrid * kSharpGrid);
}

// Along one axis, where a device pixel of an enlargement by no less than one
// lies on the picture: on the pixel `from` with the share `weight` (of 256)
// and on the next one with the rest.
struct Tap {
    int from = 0;
    quint32 weight = 256;
};

std::vector<Tap> taps(int pictureLength, int deviceLength)
{
    // Device pixel d covers [d, d + 1) × pictureLength / deviceLength of
    // the picture, at most one pixel: in units of 1 / deviceLength, the
    // span from d × pictureLength, pictureLength long.
    std::vector<Tap> result(static_cast<size_t>(deviceLength));
    for (int d = 0; d < deviceLength; ++d) {
        const qint64 start = qint64(d) * pictureLength;
        const int from = int(start / deviceLength);
        const qint64 onFrom = std::min<qint64>(qint64(from + 1) * deviceLength - start, pictureLength);
        result[size_t(d)] = {from, from + 1 < pictureLength
                                       ? quint32((onFrom * 256 + pictureLength / 2) / pictureLength)
                                       : 256u};
    }
    return result;
}

// a × weight + b × (256 − weight), each of the four bytes on its own.
inline quint32 mix(quint32 a, quint32 b, quint32 weight)
{
    const quint32 rest = 256 - weight;
    const quint32 redBlue = (((a & 0x00ff00ff) * weight + (b & 0x00ff00ff) * rest + 0x00800080) >> 8) & 0x00ff00ff;
    const quint32 alphaGreen = ((((a >> 8) & 0x00ff00ff) * weight + ((b >> 8) & 0x00ff00ff) * rest + 0x00800080))
                             & 0xff00ff00;
    return redBlue | alphaGreen;
}

// Scales one picture row along x; most device pixels lie on one picture
// pixel alone and are copied.
void scaleRow(const quint32 *row, quint32 *out, const std::vector<Tap> &columns, int lastColumn)
{
    for (size_t x = 0; x < columns.size(); ++x) {
        const Tap column = columns[x];
        out[x] = column.weight == 256 ? row[column.from]
                                      : mix(row[column.from], row[std::min(column.from + 1, lastColumn)], column.weight);
    }
}

// The part `area` of `image` enlarged to `size` (no smaller than it along
// either axis) into `out` (rows `stride` bytes apart, of the image's format
// when that is opaque or premultiplied, else premultiplied), each device pixel
// the picture's colours under it, weighted by the area they cover: what
// enlarging pixel for pixel to a whole multiple and reducing that smoothly
// gives, in one step. An edge of the picture mixes at most one device pixel.
// Each picture row is scaled along x once, and device rows between two
// picture rows mix those.
void areaScaledInto(const QImage &image, const QRect &area, QSize size, uchar *out, qsizetype stride)
{
    // Opaque and premultiplied pixels mix as they are; any other format is
    // converted, only the part.
    const bool direct =
        image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32_Premultiplied;
    const QImage source = direct ? image : image.copy(area).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QPoint from = direct ? area.topLeft() : QPoint(0, 0);
    if (source.isNull())
        return;
    const std::vector<Tap> columns = taps(area.width(), size.width());
    const std::vector<Tap> rows = taps(area.height(), size.height());
    const int lastColumn = area.width() - 1;
    const int lastRow = area.height() - 1;
    const size_t width = size_t(size.width());
    // The last two picture rows scaled along x, and which rows they are.
    std::vector<quint32> scaled(2 * width);
    int scaledRow[2] = {-1, -1};
    auto scaledLine = [&](int row) -> const quint32 * {
        for (int slot : {0, 1})
            if (scaledRow[slot] == row)
                return scaled.data() + size_t(slot) * width;
        // Rows come in order: the older of the two makes room.
        const int slot = scaledRow[0] < scaledRow[1] ? 0 : 1;
        scaledRow[slot] = row;
        quint32 *line = scaled.data() + size_t(slot) * width;
        scaleRow(reinterpret_cast<const quint32 *>(source.constScanLine(from.y() + row)) + from.x(), line, columns,
                 lastColumn);
        return line;
    };
    for (int y = 0; y < size.height(); ++y) {
        const Tap row = rows[size_t(y)];
        auto *line = reinterpret_cast<quint32 *>(out + y * stride);
        const quint32 *upper = scaledLine(row.from);
        if (row.weight == 256) {
            std::copy(upper, upper + width, line);
            continue;
        }
        const quint32 *lower = scaledLine(std::min(row.from + 1, lastRow));
        for (size_t x = 0; x < width; ++x)
            line[x] = mix(upper[x], lower[x], row.weight);
    }
}

QImage areaScaled(const QImage &image, const QRect &area, QSize size)
{
    if (area.isEmpty())
        return {};
    const bool opaque = image.format() == QImage::Format_RGB32;
    QImage result(size, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (!result.isNull())
        areaScaledInto(image, area, size, result.bits(), result.bytesPerLine());
    return result;
}

// The part `area` of `image` as a sharp picture for a factor that is not whole.
QImage fractionalSharp(const QImage &image, const QRect &area, qreal factor)
{
    const QSize size(std::max(1, int(std::lround(area.width() * factor))),
                     std::max(1, int(std::lround(area.height() * factor))));
    // Enlarged, each device pixel comes straight from the picture's under
    // it; a reduction below one is plain smoothing.
    QImage sharp = factor > 1 ? areaScaled(image, area, size)
                              : image.copy(area).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    sharp.setDevicePixelRatio(factor);
    return sharp;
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
    if (isWholeFactor(factor)) {
        const int whole = int(std::lround(factor));
        QImage enlarged =
            whole > 1 ? image.scaled(image.size() * whole, Qt::IgnoreAspectRatio, Qt::FastTransformation) : image;
        enlarged.setDevicePixelRatio(factor);
        return enlarged;
    }
    return fractionalSharp(image, image.rect(), factor);
}

QRect sharpGridAround(const QRect &part)
{
    const QPoint topLeft(alignDown(part.left()), alignDown(part.top()));
    const QPoint end(alignDown(part.right() + kSharpGrid), alignDown(part.bottom() + kSharpGrid));
    return QRect(topLeft, end - QPoint(1, 1));
}

QRect sharpDeviceRect(const QRect &part, qreal factor)
{
    const QPoint topLeft(int(std::lround(part.left() * factor)), int(std::lround(part.top() * factor)));
    const QPoint end(int(std::lround((part.right() + 1) * factor)), int(std::lround((part.bottom() + 1) * factor)));
    return QRect(topLeft, end - QPoint(1, 1));
}

void sharpenPart(QImage &sharp, const QImage &image, const QRect &part)
{
    const QRect area = part & image.rect();
    const QRect device = sharpDeviceRect(area, sharp.devicePixelRatio()) & sharp.rect();
    if (area.isEmpty() || device.isEmpty() || sharp.depth() != 32)
        return;
    uchar *out = sharp.bits() + device.top() * sharp.bytesPerLine() + device.left() * qsizetype(sizeof(quint32));
    areaScaledInto(image, area, device.size(), out, sharp.bytesPerLine());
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
    // Enlarged, a patch on the grid is made exactly as in the whole picture.
    // A reduction's smoothing needs a margin around it to see the same
    // neighbours it would see in the whole picture, so that patches painted
    // side by side show no seams.
    const int margin = factor > 1 ? 0 : kSharpGrid;
    const QRect patch = sharpGridAround(part.adjusted(-margin, -margin, margin, margin)) & image.rect();
    painter.save();
    painter.setClipRect(part.translated(shift), Qt::IntersectClip);
    painter.drawImage(patch.topLeft() + shift, fractionalSharp(image, patch, factor));
    painter.restore();
}

} // namespace toolkit
