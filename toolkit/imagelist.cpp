/*
 * Stores images in one blending format and notes for each, when it is added, whether it has any
 * visible pixel. draw can then skip blank ones without looking at pixels again.
 */
#include "imagelist.h"

#include <QPainter>

namespace toolkit {

ImageList::ImageList(QObject *parent, int width, int height)
    : QObject(parent), m_width(width), m_height(height)
{
}

namespace {

// Reads pixels as 32-bit QRgb values, so the image must already be in such a format; add converts
// before calling it. An image without pixels counts as transparent.
bool fullyTransparent(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 0)
                return false;
    }
    return true;
}

} // namespace

void ImageList::setImages(const QList<QImage> &images)
{
    m_images.clear();
    m_blank.clear();
    // Counted here as well as in add, so that setting an empty list also changes the revision.
    ++m_revision;
    for (const QImage &image : images)
        add(image);
}

void ImageList::add(const QImage &image)
{
    // Premultiplied images are the fast path of QPainter's blending.
    m_images.append(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    // Appended together with the image, so both lists share the same indexes.
    m_blank.append(fullyTransparent(m_images.back()));
    ++m_revision;
}

QImage ImageList::image(int index) const
{
    return index >= 0 && index < count() ? m_images[index] : QImage();
}

bool ImageList::isBlank(int index) const
{
    return index < 0 || index >= count() || m_blank[index];
}

void ImageList::draw(QPainter &painter, int x, int y, int index) const
{
    // An empty image would only cost a blend that changes nothing.
    if (isBlank(index))
        return;
    painter.drawImage(x, y, m_images[index]);
}

} // namespace toolkit
