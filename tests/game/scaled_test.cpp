// The game at twice its size, as QT_SCALE_FACTOR=2 (set by CTest for this
// program) makes it: every picture is enlarged pixel for pixel, never smoothed.
#include "gametest.h"

#include "anim.h"
#include "imagesets.h"

#include <QPushButton>

namespace {

// `image` enlarged by `factor` pixel for pixel.
QImage doubled(const QImage &image, int factor)
{
    return image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

class ScaledGame : public GameTest
{
protected:
    void SetUp() override
    {
        form->show();
        ASSERT_EQ(form->devicePixelRatio(), 2) << "run with QT_SCALE_FACTOR=2";
    }
};

TEST_F(ScaledGame, TheWholeWindowIsTwiceItsSize)
{
    EXPECT_EQ(form->grab().size(), QSize(797, 574) * 2);
    // Every control keeps its place and size; only the screen pixels double.
    EXPECT_EQ(form->Button9->geometry(), QRect(704, 208, 89, 25));
}

TEST_F(ScaledGame, ThePlayfieldShowsItsFrameWithEveryPixelAsASquareOfFour)
{
    playFile(QStringLiteral("door.lei"));
    tick(3);
    const QImage shown = form->anim1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), form->anim1->size() * 2);
    EXPECT_EQ(shown, doubled(form->anim1->frame(), 2));
}

TEST_F(ScaledGame, TheSwapButtonsGlyphIsEnlargedPixelForPixel)
{
    for (const auto &[enabled, mode] : {std::pair(true, QIcon::Normal), std::pair(false, QIcon::Disabled)}) {
        const QImage glyph = imagesets::swapGlyph(enabled);
        const QImage shown = form->Panel1->BitBtn1->icon().pixmap(glyph.size(), 2.0, mode).toImage();
        EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), doubled(glyph, 2)) << enabled;
    }
}

// Fonts are hinted anew at each size: a caption that fits at scale 1 may not.
TEST_F(ScaledGame, EveryCaptionFitsItsControl)
{
    const QStringList found = menuCaptionsThatDoNotFit(*form);
    EXPECT_TRUE(found.isEmpty()) << found.join(QStringLiteral("; ")).toStdString();
}

} // namespace
