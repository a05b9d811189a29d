// Where a dialog opens: over its window, inside the screen's free area.
#include "dialogfit.h"

#include <gtest/gtest.h>

namespace {

struct PlaceCase {
    const char *name;
    QSize frame;
    QRect owner;
    QRect expected;
};

// A screen of 1097 x 617 with a panel of 30 at the top: 1920 x 1080 at 1.75.
const QRect kAvailable(0, 30, 1097, 587);

const PlaceCase kPlaceCases[] = {
    {"CentredOverItsWindow", {400, 300}, {100, 100, 600, 400}, {200, 150, 400, 300}},
    {"TallerThanTheScreenIsCutToIt", {591, 700}, {150, 50, 797, 574}, {253, 30, 591, 587}},
    {"OverAWindowAtTheRightEdgeStaysInside", {400, 300}, {900, 400, 400, 300}, {697, 317, 400, 300}},
    {"OverAWindowAboveTheScreenComesDown", {400, 300}, {0, -500, 400, 300}, {0, 30, 400, 300}},
    {"WiderAndTallerThanTheScreenFillsIt", {2000, 2000}, {0, 0, 10, 10}, kAvailable},
};

class PlaceOver : public ::testing::TestWithParam<PlaceCase>
{
};

TEST_P(PlaceOver, LiesWhereItShould)
{
    const PlaceCase &c = GetParam();
    EXPECT_EQ(toolkit::placeOver(c.frame, c.owner, kAvailable), c.expected);
}

INSTANTIATE_TEST_SUITE_P(DialogFit, PlaceOver, ::testing::ValuesIn(kPlaceCases),
                         [](const ::testing::TestParamInfo<PlaceCase> &info) { return std::string(info.param.name); });

} // namespace
