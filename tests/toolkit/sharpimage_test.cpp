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

// The device pixels are those of the picture enlarged pixel for pixel to the
// next whole multiple and then smoothly reduced, within the smoothing's own
// rounding, whatever the picture's format; a pixel taken from the wrong
// place would differ by a whole colour.
TEST_P(SharpScale, EqualsEnlargingAndThenReducing)
{
    const qreal factor = GetParam();
    QImage detail(QSize(23, 17), QImage::Format_ARGB32);
    quint32 seed = 12345;
    for (int y = 0; y < detail.height(); ++y) {
        for (int x = 0; x < detail.width(); ++x) {
            seed = seed * 1103515245 + 12345;
            detail.setPixel(x, y, qRgba(seed >> 24, seed >> 16 & 0xff, seed >> 8 & 0xff, x % 3 ? 255 : seed >> 4 & 0xff));
        }
    }
    for (const QImage &picture : {stripes({21, 13}), detail, detail.convertToFormat(QImage::Format_RGB32)}) {
        const int whole = int(std::ceil(factor));
        // Colours under a see-through pixel count by how much they show.
        const QImage reference =
            picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : picture.format())
                .scaled(picture.size() * whole, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                .scaled(QSize(std::lround(picture.width() * factor), std::lround(picture.height() * factor)),
                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage sharp = toolkit::sharpScaled(picture, factor).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        sharp.setDevicePixelRatio(1);
        EXPECT_LE(largestDifference(sharp, reference), 3) << "format " << picture.format() << " at " << factor;
    }
}

INSTANTIATE_TEST_SUITE_P(Factors, SharpScale, ::testing::Values(1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.75));

// A frame updated in parts looks as one painted whole: the patches overlap
// on the grid where the factor meets whole device pixels. Pictures of other
// formats are converted part by part, to the same effect.
TEST(DrawSharp, PartsPaintedOneByOneShowNoSeams)
{
    const qreal factor = 1.75;
    for (const QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_ARGB32}) {
        const QImage frame = stripes({80, 60}).convertToFormat(format);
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
        EXPECT_LE(largestDifference(parts, whole), 8) << "format " << format;
    }
}

// A sharp picture kept and made anew part by part, on the grid, is exactly
// the picture made sharp whole: at every quarter step, for parts at the
// picture's edges, of one square and of a row of them.
TEST_P(SharpScale, PartsMadeSharpAnewEqualTheWhole)
{
    const qreal factor = GetParam();
    if (toolkit::isWholeFactor(factor))
        return;
    const QImage frame = stripes({60, 40}).convertToFormat(QImage::Format_RGB32);
    const QImage whole = toolkit::sharpScaled(frame, factor);
    QImage kept(whole.size(), QImage::Format_RGB32);
    kept.setDevicePixelRatio(factor);
    kept.fill(Qt::magenta);
    for (const QRect &part : {QRect(0, 0, 20, 20), QRect(20, 0, 40, 20), QRect(0, 20, 60, 20)})
        toolkit::sharpenPart(kept, frame, part);
    EXPECT_EQ(largestDifference(kept, whole), 0) << factor;
    EXPECT_EQ(toolkit::sharpDeviceRect(QRect(20, 0, 40, 20), factor),
              QRect(QPoint(int(20 * factor), 0), QPoint(int(std::lround(60 * factor)) - 1, int(20 * factor) - 1)));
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
