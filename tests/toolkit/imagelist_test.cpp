#include "imagelist.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

// A 20 x 20 image: opaque red with a transparent left half.
QImage halfTransparent()
{
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::red);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 10; ++x)
            image.setPixelColor(x, y, Qt::transparent);
    return image;
}

TEST(ImageList, DrawsOnlyOpaquePixelsAndNothingForMissingIndexes)
{
    toolkit::ImageList list;
    list.add(halfTransparent());
    QImage canvas(40, 20, QImage::Format_RGB32);
    canvas.fill(Qt::green);
    {
        QPainter painter(&canvas);
        list.draw(painter, 20, 0, 0);
        for (int index : {-1, 1, 99})
            list.draw(painter, 0, 0, index);
    }
    EXPECT_EQ(canvas.pixelColor(5, 5), QColor(Qt::green));   // missing indexes drew nothing
    EXPECT_EQ(canvas.pixelColor(25, 5), QColor(Qt::green));  // transparent half
    EXPECT_EQ(canvas.pixelColor(35, 5), QColor(Qt::red));     // opaque half
    EXPECT_TRUE(list.image(1).isNull());
}

} // namespace
