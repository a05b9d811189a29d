#include "imagelist.h"

#include <QPainter>

namespace toolkit {

ImageList::ImageList(QObject *parent, int width, int height)
    : QObject(parent), m_width(width), m_height(height)
{
}

void ImageList::setImages(const QList<QImage> &images)
{
    m_images.clear();
    for (const QImage &image : images)
        add(image);
}

void ImageList::add(const QImage &image)
{
    // Premultiplied images are the fast path of QPainter's blending.
    m_images.append(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

QImage ImageList::image(int index) const
{
    return index >= 0 && index < count() ? m_images[index] : QImage();
}

void ImageList::draw(QPainter &painter, int x, int y, int index) const
{
    if (index < 0 || index >= count())
        return;
    painter.drawImage(x, y, m_images[index]);
}

} // namespace toolkit
