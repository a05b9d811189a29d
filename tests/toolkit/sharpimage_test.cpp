// Pixel art at fractional screen factors: crisp edges, even pixels, and no
// seams where a picture is painted in parts.
#include "imagedifference.h"
#include "sharpimage.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// A picture of single-pixel columns in two colours, and a diagonal of a third.
QImage stripes(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, x == y ? qRgb(0, 0, 255) : x % 2 ? qRgb(255, 0, 0) : qRgb(0, 255, 0));
    return image;
}


class SharpScale : public ::testing::TestWithParam<qreal>
{
};

// An edge between two colours stays an edge: at most one device pixel mixes
// them, where plain smoothing would blur it over several; and each side keeps
// its share of the width.
TEST_P(SharpScale, AnEdgeMixesAtMostOneDevicePixel)
{
    const qreal factor = GetParam();
    QImage source(QSize(16, 4), QImage::Format_ARGB32_Premultiplied);
    source.fill(qRgb(255, 0, 0));
    for (int y = 0; y < 4; ++y)
        for (int x = 7; x < 16; ++x)
            source.setPixel(x, y, qRgb(0, 255, 0));
    const QImage sharp = toolkit::sharpScaled(source, factor);
    ASSERT_EQ(sharp.size(), QSize(std::lround(16 * factor), std::lround(4 * factor)));
    EXPECT_EQ(sharp.devicePixelRatio(), factor);
    for (int y = 0; y < sharp.height(); ++y) {
        int red = 0;
        int green = 0;
        for (int x = 0; x < sharp.width(); ++x) {
            red += sharp.pixel(x, y) == qRgb(255, 0, 0);
            green += sharp.pixel(x, y) == qRgb(0, 255, 0);
        }
        EXPECT_GE(red + green, sharp.width() - 1) << "row " << y << " at " << factor;
        EXPECT_GE(red, int(7 * factor) - 1);
        EXPECT_GE(green, int(9 * factor) - 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Factors, SharpScale, ::testing::Values(1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.75));

// A frame updated in parts looks as one painted whole: the patches overlap
// on the grid where the factor meets whole device pixels.
TEST(DrawSharp, PartsPaintedOneByOneShowNoSeams)
{
    const qreal factor = 1.75;
    const QImage frame = stripes({80, 60});
    auto canvas = [&] {
        QImage image(QSize(140, 105), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(factor);
        image.fill(Qt::white);
        return image;
    };
    QImage whole = canvas();
    {
        QPainter painter(&whole);
        toolkit::drawSharp(painter, QPoint(0, 0), frame, frame.rect());
    }
    QImage parts = canvas();
    {
        QPainter painter(&parts);
        for (const QRect &part : {QRect(0, 0, 80, 20), QRect(0, 20, 37, 40), QRect(37, 20, 43, 40)})
            toolkit::drawSharp(painter, part.topLeft(), frame, part);
    }
    // Rounding in the smoothing may differ by a shade; a seam would differ by
    // a whole colour.
    EXPECT_LE(largestDifference(parts, whole), 8);
}

TEST(DrawSharp, AtAWholeFactorItIsAPlainCopy)
{
    const QImage frame = stripes({20, 20});
    QImage target(QSize(40, 40), QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(2);
    target.fill(Qt::white);
    {
        QPainter painter(&target);
        toolkit::drawSharp(painter, QPoint(0, 0), frame, QRect(5, 5, 10, 10));
    }
    EXPECT_EQ(target.pixel(0, 0), frame.pixel(5, 5));
    EXPECT_EQ(target.pixel(19, 19), frame.pixel(14, 14));
    EXPECT_EQ(target.pixel(20, 20), qRgb(255, 255, 255));
}

} // namespace
