/*
 * Checks the game's and the editor's sprite lists, where an image is known only by its index. The
 * SpriteSet tests run once for each set and hold what both have in common, with SetUp loading the
 * list through the case's function pointer. The GameSprites tests load both lists and compare them
 * where they differ: the open blocks, the numbered cats and the ghost. Moving an image within a
 * list therefore means changing the indices here.
 */
#include "imagesets.h"
#include "pixels.h"

#include <gtest/gtest.h>

namespace {

// 132 is one of the levels fiveBitColour accepts: 132 >> 3 = 16, and (16 << 3) | (16 >> 2) = 128 +
// 4 = 132.
const QColor kGrey(132, 132, 132);
const QColor kBlue(0, 0, 255);
const QColor kYellow(255, 255, 0);
const QColor kMagenta(255, 0, 255);
const QColor kRed(255, 0, 0);

// Holds the loader rather than the images, so building the table loads nothing; size is the number
// of images the set must have.
struct SetCase {
    const char *name;
    QList<QImage> (*load)();
    int size;
};

const SetCase kSets[] = {
    {"Game", imagesets::gameSpriteSet, 24},
    {"Editor", imagesets::editorSpriteSet, 22},
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of SetCase. Without
// it a failure would print the struct's raw bytes.
void PrintTo(const SetCase &c, std::ostream *os)
{
    *os << c.name;
}

// The result becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
std::string setName(const ::testing::TestParamInfo<SetCase> &info)
{
    return info.param.name;
}

class SpriteSet : public ::testing::TestWithParam<SetCase> {
protected:
    void SetUp() override
    {
        sprites = GetParam().load();
        // A fatal failure in SetUp skips the test body, so the bodies can index up to the set's
        // size without checking it again.
        ASSERT_EQ(sprites.size(), GetParam().size);
    }
    QList<QImage> sprites;
};

TEST_P(SpriteSet, EveryImageIsACellWithAOneBitMask)
{
    for (int i = 0; i < sprites.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_FALSE(sprites[i].isNull());
        EXPECT_EQ(sprites[i].size(), QSize(20, 20));
        // With alpha only 0 or 255, as the next check demands, premultiplying leaves the drawn
        // pixels' colours unchanged.
        EXPECT_EQ(sprites[i].format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_TRUE(pixels::all(sprites[i], pixels::masked));
        EXPECT_TRUE(pixels::all(sprites[i], pixels::fiveBitColour));
    }
}

TEST_P(SpriteSet, RightFacingMiceMirrorTheLeftFacingOnes)
{
    // The editor's set ends the grey mouse at its second right-facing frame.
    const int lastGreyRight = GetParam().size == 24 ? 11 : 10;
    // Each right-facing frame lies three places after its left-facing twin: 3 mirrors 0, and 5
    // mirrors 2.
    for (int i = 3; i <= 5; ++i)
        EXPECT_EQ(sprites[i], sprites[i - 3].mirrored(true, false)) << i;
    // In the game's set 11 mirrors 8. The editor's 11 is a cat, so there the loop ends at 10.
    for (int i = 9; i <= lastGreyRight; ++i)
        EXPECT_EQ(sprites[i], sprites[i - 3].mirrored(true, false)) << i;
}

// The red eye sits in the head, so it tells which way a mouse faces.
TEST_P(SpriteSet, MiceLookTheWayTheyFace)
{
    // Stops at 10 because that is the last index holding a mouse in both sets.
    for (int i = 0; i <= 10; ++i) {
        SCOPED_TRACE(i);
        const bool facesLeft = i < 3 || (i >= 6 && i < 9);
        const QImage &mouse = sprites[i];
        const QImage leftHalf = mouse.copy(0, 0, 10, 20);
        const QImage rightHalf = mouse.copy(10, 0, 10, 20);
        // The two checks together want red in exactly one half. For i = 4, facesLeft is false, so
        // the left half must have none and the right half some.
        EXPECT_EQ(pixels::any(leftHalf, pixels::is(kRed)), facesLeft);
        EXPECT_EQ(pixels::any(rightHalf, pixels::is(kRed)), !facesLeft);
    }
}

TEST_P(SpriteSet, WalkingFramesDifferOnlyInTheLegs)
{
    // Only the left-facing frames are compared; the mirror test carries the result over to the
    // right-facing ones.
    for (int first : {0, 6}) {
        SCOPED_TRACE(first);
        const QImage &a = sprites[first];
        const QImage &b = sprites[first + 1];
        const QImage &c = sprites[first + 2];
        EXPECT_NE(a, b);
        EXPECT_NE(b, c);
        // Needed as well, since a differing from b and b from c would still let a equal c.
        EXPECT_NE(a, c);
        // Head, body and ears stay put: the frames agree above the paws.
        const QRect upper(0, 0, 20, 14);
        EXPECT_EQ(a.copy(upper), b.copy(upper));
        EXPECT_EQ(a.copy(upper), c.copy(upper));
    }
}

TEST_P(SpriteSet, BlackAndGreyMiceDiffer)
{
    EXPECT_TRUE(pixels::any(sprites[0], pixels::is(Qt::black)));
    EXPECT_FALSE(pixels::any(sprites[0], pixels::is(kGrey)));
    EXPECT_TRUE(pixels::any(sprites[6], pixels::is(kGrey)));
    EXPECT_FALSE(pixels::any(sprites[6], pixels::is(Qt::black)));
}

// Used for the closed blocks of both sets and for the editor's marked open ones.
struct BlockCase {
    int index;
    QColor inside;
};

TEST_P(SpriteSet, ClosedBlocksAreOpaqueSquaresInAGreyFrame)
{
    for (const BlockCase &block : {BlockCase{15, kBlue}, BlockCase{18, kYellow}}) {
        SCOPED_TRACE(block.index);
        const QImage &image = sprites[block.index];
        EXPECT_TRUE(pixels::all(image, pixels::opaque));
        // The copy covers pixels 1 to 18 each way, all but the one-pixel frame, which is sampled
        // at five points below.
        EXPECT_TRUE(pixels::all(image.copy(1, 1, 18, 18), pixels::is(block.inside)));
        for (QPoint p : {QPoint(0, 0), QPoint(19, 19), QPoint(0, 10), QPoint(10, 19), QPoint(19, 0)})
            EXPECT_EQ(image.pixelColor(p), kGrey);
    }
}

TEST_P(SpriteSet, FiguresHaveTransparentSurroundings)
{
    // Leaves out 14 and 17, which are invisible in the game but opaque in the editor, and the
    // closed blocks 15 and 18. Index 21 is the last one both sets have.
    for (int i : {0, 6, 11, 12, 13, 16, 19, 20, 21}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(pixels::transparent(sprites[i].pixelColor(0, 0)));
        EXPECT_TRUE(pixels::transparent(sprites[i].pixelColor(0, 19)));
        EXPECT_TRUE(pixels::any(sprites[i], pixels::opaque));
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, SpriteSet, ::testing::ValuesIn(kSets), setName);

class GameSprites : public ::testing::Test {
protected:
    QList<QImage> game = imagesets::gameSpriteSet();
    QList<QImage> editor = imagesets::editorSpriteSet();
};

// An open block and a collected point are drawn with these and must vanish.
TEST_F(GameSprites, OpenBlocksAndCollectedPointsAreInvisible)
{
    ASSERT_EQ(game.size(), 24);
    EXPECT_TRUE(pixels::all(game[14], pixels::transparent));
    EXPECT_TRUE(pixels::all(game[17], pixels::transparent));
}

TEST_F(GameSprites, GhostFramesSway)
{
    ASSERT_EQ(game.size(), 24);
    EXPECT_NE(game[21], game[22]);
    EXPECT_NE(game[22], game[23]);
    EXPECT_NE(game[21], game[23]);
}

TEST_F(GameSprites, EditorSharesEveryImageItDoesNotMark)
{
    ASSERT_EQ(game.size(), 24);
    ASSERT_EQ(editor.size(), 22);
    // Missing are 11, a mouse in the game but a cat in the editor, the numbered cat 12, and the
    // marked blocks 14 and 17.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 15, 16, 18, 19, 20})
        EXPECT_EQ(editor[i], game[i]) << i;
    // The editor has a single ghost image, the middle one of the game's three frames 21 to 23.
    EXPECT_EQ(editor[21], game[22]);
}

TEST_F(GameSprites, EditorMarksTheOpenBlocksWithAMagentaU)
{
    ASSERT_EQ(editor.size(), 22);
    const BlockCase blocks[] = {{14, kBlue}, {17, kYellow}};
    for (const BlockCase &block : blocks) {
        SCOPED_TRACE(block.index);
        const QImage &image = editor[block.index];
        EXPECT_TRUE(pixels::all(image, pixels::opaque));
        EXPECT_EQ(image.pixelColor(0, 0), kGrey);
        EXPECT_EQ(image.pixelColor(2, 2), block.inside);
        EXPECT_TRUE(pixels::any(image, pixels::is(kMagenta)));
        // Frame, inside and mark are the only colours allowed, so a blended edge would fail.
        EXPECT_TRUE(pixels::all(image, [&](QColor c) { return c == kGrey || c == block.inside || c == kMagenta; }));
    }
}

// The two cats differ only in the editor, by a blue "1" and a red "2" at the
// lower right.
TEST_F(GameSprites, EditorNumbersTheCats)
{
    ASSERT_EQ(editor.size(), 22);
    const QRect lowerRight(10, 10, 10, 10);
    const QImage one = editor[11].copy(lowerRight);
    const QImage two = editor[12].copy(lowerRight);
    EXPECT_TRUE(pixels::any(one, pixels::is(kBlue)));
    EXPECT_FALSE(pixels::any(one, pixels::is(kRed)));
    EXPECT_TRUE(pixels::any(two, pixels::is(kRed)));
    EXPECT_FALSE(pixels::any(two, pixels::is(kBlue)));
    // The game's cat is searched as a whole, not just at the lower right, so these colours can
    // only come from the editor's marks.
    EXPECT_FALSE(pixels::any(game[12], pixels::is(kBlue)));
    EXPECT_FALSE(pixels::any(game[12], pixels::is(kRed)));
    // Above the marks all three are the same cat.
    const QRect upper(0, 0, 20, 12);
    // These are rows 0 to 11. The lower right begins at row 10, so the marks have to lie in rows
    // 12 to 19.
    EXPECT_EQ(editor[11].copy(upper), game[12].copy(upper));
    EXPECT_EQ(editor[12].copy(upper), game[12].copy(upper));
}

} // namespace
