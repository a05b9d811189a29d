/*
 * Checks the single pictures imagesets hands out: player icons, swap glyph, enlarged palette tiles
 * and title. Each test fetches its pictures anew and shares no state with the others. Where a
 * picture must exist, the null check is an ASSERT and comes first, because pixels::all finds no
 * failing pixel in an empty image and would pass. Size, transparency and colours follow.
 */
#include "imagesets.h"
#include "pixels.h"

#include <gtest/gtest.h>

namespace {

// Equal channels count as grey, so black and white pass too. Alpha is not looked at, so callers
// test for transparency themselves.
bool greyish(QColor c)
{
    return c.red() == c.green() && c.green() == c.blue();
}

TEST(PlayerIcons, AreTheBlackAndTheGreyMouseOnNothing)
{
    const QImage black = imagesets::playerIcon(1);
    const QImage grey = imagesets::playerIcon(2);
    for (const QImage &icon : {black, grey}) {
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.size(), QSize(20, 20));
        EXPECT_TRUE(pixels::all(icon, pixels::masked));
        EXPECT_TRUE(pixels::transparent(icon.pixelColor(0, 0)));
        EXPECT_FALSE(pixels::any(icon, pixels::is(Qt::white)));
    }
    EXPECT_TRUE(pixels::any(black, pixels::is(Qt::black)));
    EXPECT_TRUE(pixels::any(grey, pixels::is(QColor(132, 132, 132))));
    // is() asks for alpha 255, so transparent surroundings cannot pass for black here, whatever
    // colour they carry.
    EXPECT_FALSE(pixels::any(grey, pixels::is(Qt::black)));
}

TEST(PlayerIcons, OnlyTwoPlayers)
{
    EXPECT_TRUE(imagesets::playerIcon(0).isNull());
    EXPECT_TRUE(imagesets::playerIcon(3).isNull());
}

TEST(SwapGlyph, GreenWhenEnabledGreyAndWhiteWhenDisabled)
{
    const QImage enabled = imagesets::swapGlyph(true);
    const QImage disabled = imagesets::swapGlyph(false);
    for (const QImage &glyph : {enabled, disabled}) {
        ASSERT_FALSE(glyph.isNull());
        EXPECT_EQ(glyph.size(), QSize(18, 18));
        EXPECT_TRUE(pixels::all(glyph, pixels::masked));
        EXPECT_TRUE(pixels::transparent(glyph.pixelColor(0, 0)));
        EXPECT_TRUE(pixels::transparent(glyph.pixelColor(17, 17)));
    }
    // Any shade of pure green will do, but green above 0 rules out black.
    EXPECT_TRUE(pixels::all(enabled, [](QColor c) {
        return pixels::transparent(c) || (c.green() > 0 && c.red() == 0 && c.blue() == 0);
    }));
    EXPECT_TRUE(pixels::all(disabled, [](QColor c) { return pixels::transparent(c) || greyish(c); }));
    EXPECT_TRUE(pixels::any(disabled, pixels::is(Qt::white)));
    EXPECT_TRUE(pixels::any(disabled, pixels::is(QColor(132, 132, 132))));
}

class TilePalette : public ::testing::TestWithParam<int> {};

// The editor shows these stretched back to 20 x 20, so every part of the tile
// must be there, in the tile's own colours.
TEST_P(TilePalette, IsTheTileEnlargedTo25)
{
    const int tile = GetParam();
    const QImage picture = imagesets::tilePalettePicture(tile);
    const QImage original = imagesets::tileSet().value(tile);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(25, 25));
    EXPECT_TRUE(pixels::all(picture, pixels::opaque));
    EXPECT_EQ(picture.pixelColor(0, 0), original.pixelColor(0, 0));
    EXPECT_EQ(picture.pixelColor(24, 0), original.pixelColor(19, 0));
    EXPECT_EQ(picture.pixelColor(0, 24), original.pixelColor(0, 19));
    EXPECT_EQ(picture.pixelColor(24, 24), original.pixelColor(19, 19));
    // Sampling at pixel centres gives (12 + 0.5) * 20 / 25 = 10; rounding 12 * 20 / 25 = 9.6 down
    // would give 9.
    EXPECT_EQ(picture.pixelColor(12, 12), original.pixelColor(10, 10));
    // Fast transformation picks pixels without blending them; a smooth one would mix neighbouring
    // colours and the images could not be equal.
    EXPECT_EQ(picture.scaled(20, 20, Qt::IgnoreAspectRatio, Qt::FastTransformation), original);
}

// Range leaves out its end, so this runs tiles 0 to 7; the next test takes -1 and 8, just outside.
INSTANTIATE_TEST_SUITE_P(Tiles, TilePalette, ::testing::Range(0, 8));

TEST(TilePalette, NoPictureBeyondTheTiles)
{
    EXPECT_TRUE(imagesets::tilePalettePicture(-1).isNull());
    EXPECT_TRUE(imagesets::tilePalettePicture(8).isNull());
}

TEST(TitlePicture, IsAnOpaque800By500PictureOnGreenGround)
{
    const QImage title = imagesets::titlePicture();
    ASSERT_FALSE(title.isNull());
    EXPECT_EQ(title.size(), QSize(800, 500));
    EXPECT_TRUE(pixels::all(title, pixels::opaque));
    const QColor corner = title.pixelColor(2, 2);
    EXPECT_GT(corner.green(), 200);
    EXPECT_LT(corner.red(), 60);
    EXPECT_TRUE(pixels::any(title, pixels::is(QColor(0, 222, 255))));
}

// The mice on the title are the game's: player 1's black one on the left,
// player 2's grey one on the right, in the colours of their sprites.
TEST(TitlePicture, ShowsTheGamesBlackAndGreyMice)
{
    const QImage title = imagesets::titlePicture();
    struct Spot {
        const char *what;
        QPoint at;
        QColor colour;
    } spots[] = {
        {"black fur", {60, 390}, QColor(0, 0, 0)},
        {"black belly", {107, 400}, QColor(0x42, 0x42, 0x42)},
        {"grey fur", {750, 390}, QColor(0x84, 0x84, 0x84)},
        {"grey belly", {703, 400}, QColor(0xC6, 0xC6, 0xC6)},
    };
    // EXPECT lets the loop go on, so one run names every spot that is off. The match is exact:
    // 0x84 is 132, the grey that playerIcon(2) must contain.
    for (const Spot &s : spots)
        EXPECT_EQ(title.pixelColor(s.at), s.colour) << s.what;
}

} // namespace
