#include "imagelist.h"
#include "keptframe.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <array>
#include <random>

namespace {

using playfield::KeptFrame;
using playfield::SpritePlace;

// A sprite with a soft edge: opaque middle, half-transparent ring, clear corners.
QImage softSprite(QColor colour)
{
    QImage sprite(20, 20, QImage::Format_ARGB32);
    sprite.fill(Qt::transparent);
    QPainter painter(&sprite);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    colour.setAlpha(120);
    painter.setBrush(colour);
    painter.drawEllipse(1, 1, 18, 18);
    colour.setAlpha(255);
    painter.setBrush(colour);
    painter.drawEllipse(5, 5, 10, 10);
    return sprite;
}

class KeptFrameTest : public ::testing::Test
{
protected:
    KeptFrameTest()
    {
        sprites.setImages({softSprite(Qt::red), softSprite(Qt::blue), transparent()});
        background = QImage(kSize, QImage::Format_RGB32);
        QPainter painter(&background);
        painter.fillRect(background.rect(), QColor(30, 140, 60));
        painter.fillRect(QRect(0, 0, 100, 60), QColor(200, 200, 40));
    }

    static QImage transparent()
    {
        QImage image(20, 20, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        return image;
    }

    QRegion show()
    {
        return frame.show({background, &sprites, figures, points}, kSize);
    }

    static constexpr QSize kSize{200, 120};
    toolkit::ImageList sprites;
    QImage background;
    std::array<SpritePlace, 3> figures{};
    std::array<SpritePlace, 2> points{{{0, {20, 20}}, {0, {140, 80}}}};
    KeptFrame frame;
};

TEST_F(KeptFrameTest, BlendsLikeQPainter)
{
    figures = {{{0, {13, 7}}, {1, {25, 12}}, {1, {190, 110}}}}; // overlapping, and cut by the edge
    show();

    QImage expected(kSize, QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    painter.drawImage(0, 0, background);
    for (const SpritePlace &p : figures)
        sprites.draw(painter, p.at.x(), p.at.y(), p.index);
    for (const SpritePlace &p : points)
        sprites.draw(painter, p.at.x(), p.at.y(), p.index);
    painter.end();
    EXPECT_EQ(frame.image(), expected);
}

struct ChangeCase {
    const char *name;
    SpritePlace figureAfter;
    std::array<int, 2> pointIndexesAfter;
    QRegion changed;
};

void PrintTo(const ChangeCase &c, std::ostream *os)
{
    *os << c.name;
}

const ChangeCase kChangeCases[] = {
    {"Unchanged", {1, {40, 40}}, {0, 0}, QRegion()},
    {"MovedWithinAndIntoTheNextSquare", {1, {50, 40}}, {0, 0}, QRegion(40, 40, 40, 20)},
    {"MovedOffTheGrid", {1, {45, 55}}, {0, 0}, QRegion(40, 40, 40, 40)},
    {"HiddenLeavesItsSquare", {-1, {40, 40}}, {0, 0}, QRegion(40, 40, 20, 20)},
    {"TurnedToABlankImage", {2, {40, 40}}, {0, 0}, QRegion(40, 40, 20, 20)},
    {"PointCollected", {1, {40, 40}}, {0, 2}, QRegion(140, 80, 20, 20)},
    {"LeftTheFrame", {1, {-30, 40}}, {0, 0}, QRegion(40, 40, 20, 20)},
};

class FrameChange : public KeptFrameTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(FrameChange, OnlyTheSquaresThatChangedAreRecomposed)
{
    figures[0] = {1, {40, 40}};
    EXPECT_EQ(show(), QRegion(QRect(QPoint(), kSize))); // the first frame is all new
    figures[0] = GetParam().figureAfter;
    points[0].index = GetParam().pointIndexesAfter[0];
    points[1].index = GetParam().pointIndexesAfter[1];
    // The same pixels, however the region splits them into rectangles.
    EXPECT_EQ(show().xored(GetParam().changed), QRegion());
}

INSTANTIATE_TEST_SUITE_P(KeptFrame, FrameChange, ::testing::ValuesIn(kChangeCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(KeptFrameTest, ANewFoundationComposesTheWholeFrame)
{
    show();
    const QRegion whole(QRect(QPoint(), kSize));
    background = background.copy(); // a rebuilt maze picture
    EXPECT_EQ(show(), whole);
    sprites.add(softSprite(Qt::green));
    EXPECT_EQ(show(), whole);
    points[1].at = {160, 80}; // a new point table
    EXPECT_EQ(show(), whole);
    frame.forget();
    EXPECT_EQ(show(), whole);
    EXPECT_EQ(show(), QRegion());
}

// A view gliding over a level larger than the frame: the frame moved on is
// composed from the part now in view, yet on the level only the sprites
// that changed changed, and that is all the widget has to repaint.
TEST_F(KeptFrameTest, AFrameMovedOverTheSameLevelChangesWhereSpritesChanged)
{
    QImage level(400, 240, QImage::Format_RGB32);
    for (int y = 0; y < level.height(); ++y)
        for (int x = 0; x < level.width(); ++x)
            level.setPixel(x, y, qRgb(x % 256, y, (x / 20 + y / 20) % 2 * 200));
    figures = {{{0, {60, 50}}, {1, {100, 70}}, {-1, {}}}};
    auto showAt = [&](QPoint origin, bool sameLevel) {
        return frame.show({level.copy(QRect(origin, kSize)), &sprites, figures, points, sameLevel}, kSize, origin);
    };
    const QRegion whole(QRect(QPoint(), kSize));
    EXPECT_EQ(showAt({0, 0}, true), whole); // nothing to move on from
    EXPECT_EQ(showAt({40, 20}, true), QRegion());
    figures[1].at = {110, 70};
    // The squares of the figure before and after: (50, 50) and (60, 50) in the frame.
    EXPECT_EQ(showAt({50, 20}, true).xored(QRegion(40, 40, 40, 40)), QRegion());

    KeptFrame fresh;
    fresh.show({level.copy(QRect({50, 20}, kSize)), &sprites, figures, points}, kSize, {50, 20});
    EXPECT_EQ(frame.image(), fresh.image());

    EXPECT_EQ(showAt({60, 20}, false), whole); // another picture altogether
    sprites.add(softSprite(Qt::green));
    EXPECT_EQ(showAt({70, 20}, true), whole);
}

// Composed on demand from a background source, the frame equals a frame
// composed from nothing wherever it was asked for since it last moved on,
// however the sprites change and the frame moves over the level meanwhile.
TEST_F(KeptFrameTest, OnDemandTheAskedPartsAreTheFrameFromNothing)
{
    QImage level(400, 240, QImage::Format_RGB32);
    for (int y = 0; y < level.height(); ++y)
        for (int x = 0; x < level.width(); ++x)
            level.setPixel(x, y, qRgb(x % 256, y, (x / 20 + y / 20) % 2 * 200));
    const playfield::BackgroundSource source = [&](QImage &picture, const QRect &part, QPoint at) {
        QPainter painter(&picture);
        painter.fillRect(QRect(at, part.size()), Qt::white);
        painter.drawImage(at, level, part);
    };
    std::mt19937 random(1505);
    auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    std::array<SpritePlace, 6> moving{};
    std::array<SpritePlace, 12> pointPlaces{};
    for (size_t i = 0; i < pointPlaces.size(); ++i)
        pointPlaces[i] = {0, {pick(0, 380), pick(0, 220)}};
    QPoint origin;
    QRegion asked; // since the frame last moved on
    for (int tick = 0; tick < 200; ++tick) {
        for (int changes = pick(0, 4); changes > 0; --changes) {
            SpritePlace &figure = moving[size_t(pick(0, int(moving.size()) - 1))];
            figure = {pick(-1, 2), {pick(-10, 400), pick(-10, 240)}};
        }
        if (pick(0, 4) == 0)
            pointPlaces[size_t(pick(0, int(pointPlaces.size()) - 1))].index = pick(0, 2);
        if (pick(0, 3) == 0) {
            origin = {pick(0, 50) * 4, pick(0, 30) * 4};
            asked = QRegion();
        }
        frame.show({QImage(), &sprites, moving, pointPlaces, true, &source}, kSize, origin);
        const QRect part(pick(-10, 190), pick(-10, 110), pick(1, 80), pick(1, 60));
        frame.prepare(part);
        asked += part & QRect(QPoint(), kSize);

        KeptFrame fresh;
        fresh.show({level.copy(QRect(origin, kSize)), &sprites, moving, pointPlaces}, kSize, origin);
        for (const QRect &r : asked)
            ASSERT_EQ(frame.image().copy(r), fresh.image().copy(r)) << "tick " << tick;
    }
}

TEST_F(KeptFrameTest, AnEmptySizePaintsNothing)
{
    show();
    EXPECT_EQ(frame.show({background, &sprites, figures, points}, QSize(0, 120)), QRegion());
    EXPECT_TRUE(frame.image().isNull());
}

} // namespace
