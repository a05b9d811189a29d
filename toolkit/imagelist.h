#pragma once

#include <QImage>
#include <QList>
#include <QObject>

class QPainter;

namespace toolkit {

// An ordered set of equally sized images with transparency, drawn by index.
// Transparent pixels leave what lies below visible; an index that holds no
// image draws nothing.
class ImageList : public QObject
{
    Q_OBJECT
public:
    explicit ImageList(QObject *parent = nullptr, int width = 20, int height = 20);

    int width() const { return m_width; }
    int height() const { return m_height; }
    int count() const { return int(m_images.size()); }

    void setImages(const QList<QImage> &images);
    void add(const QImage &image);
    // The image at index, or a null image where there is none.
    QImage image(int index) const;
    // True where drawing the index shows nothing: no image, or a fully transparent one.
    bool isBlank(int index) const;
    // Counts every change of the images, so a picture composed from them knows when it is stale.
    int revision() const { return m_revision; }

    void draw(QPainter &painter, int x, int y, int index) const;

private:
    int m_width;
    int m_height;
    QList<QImage> m_images;
    QList<bool> m_blank;
    int m_revision = 0;
};

} // namespace toolkit
