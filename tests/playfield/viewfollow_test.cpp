#include "viewfollow.h"

#include <gtest/gtest.h>

namespace {

using playfield::ViewFollow;

constexpr QSize kPlace(700, 520);
constexpr QSize kMouse(20, 20);

QRect shown(const playfield::ViewPane &pane)
{
    return QRect(pane.origin, pane.screen.size());
}

// The middle third of what a pane shows, where its mouse's centre belongs.
QRect middleThird(const playfield::ViewPane &pane)
{
    const QSize size = pane.screen.size();
    const int w = size.width() / 3;
    const int h = size.height() / 3;
    return QRect(pane.origin + QPoint(w, h), pane.origin + QPoint(size.width() - w, size.height() - h));
}

QPoint centre(QPoint mouse)
{
    return QRect(mouse, kMouse).center();
}

struct Placement {
    const char *name;
    QSize level;
    QPoint mouse;
    QSize view;
    QPoint origin;
};

class PlacementTest : public ::testing::TestWithParam<Placement>
{
};

// At a level start the view is placed at once: whole, on the mouse, or
// against the level's edge.
TEST_P(PlacementTest, PlacesTheViewAtOnce)
{
    const Placement &c = GetParam();
    ViewFollow view;
    view.reset(c.level, kPlace, kMouse);
    view.follow(c.mouse, std::nullopt);
    EXPECT_EQ(view.viewSize(), c.view);
    ASSERT_EQ(view.panes().size(), 1u);
    EXPECT_EQ(view.panes()[0].screen, QRect(QPoint(0, 0), c.view));
    EXPECT_EQ(view.panes()[0].origin, c.origin);
    EXPECT_TRUE(shown(view.panes()[0]).contains(QRect(c.mouse, kMouse)));
}

INSTANTIATE_TEST_SUITE_P(
    Levels, PlacementTest,
    ::testing::Values(Placement{"StockSizeShownWhole", {700, 520}, {660, 480}, {700, 520}, {0, 0}},
                      Placement{"SmallShownWhole", {200, 100}, {180, 80}, {200, 100}, {0, 0}},
                      Placement{"TopLeftCorner", {2000, 2000}, {20, 20}, {700, 520}, {0, 0}},
                      Placement{"BottomRightCorner", {4000, 4000}, {3960, 3960}, {700, 520}, {3300, 3480}},
                      Placement{"Middle", {4000, 4000}, {1990, 1990}, {700, 520}, {1649, 1739}},
                      Placement{"WideButLow", {2000, 300}, {1500, 260}, {700, 300}, {1159, 0}},
                      Placement{"NarrowButTall", {400, 2000}, {380, 1000}, {400, 520}, {0, 749}}),
    [](const auto &info) { return std::string(info.param.name); });

// A mouse that runs faster than the view may move: the view glides after it
// by at most kMaxStep whole pixels per tick and catches it up once it stops.
TEST(ViewFollowTest, GlidesAfterAMouseAndCatchesUp)
{
    ViewFollow view;
    view.reset({4000, 4000}, kPlace, kMouse);
    QPoint mouse(100, 100);
    view.follow(mouse, std::nullopt);
    QPoint origin = view.panes()[0].origin;
    for (int tick = 0; tick < 300; ++tick) {
        if (tick < 120)
            mouse += QPoint(25, 30); // a jump a tick, faster than the view
        view.follow(mouse, std::nullopt);
        const QPoint now = view.panes()[0].origin;
        EXPECT_LE(std::abs(now.x() - origin.x()), ViewFollow::kMaxStep) << tick;
        EXPECT_LE(std::abs(now.y() - origin.y()), ViewFollow::kMaxStep) << tick;
        origin = now;
    }
    EXPECT_TRUE(middleThird(view.panes()[0]).contains(centre(mouse)));
}

// A mouse walking at its pace from one corner of the level to the other stays
// in the middle third of the view all the way, apart from the level's edges.
TEST(ViewFollowTest, KeepsAWalkingMouseInTheMiddleThird)
{
    ViewFollow view;
    view.reset({2000, 2000}, kPlace, kMouse);
    for (QPoint mouse(20, 20); mouse.x() < 1960; mouse += QPoint(10, 10)) {
        view.follow(mouse, std::nullopt);
        const playfield::ViewPane &pane = view.panes()[0];
        const bool atEdge = pane.origin.x() == 0 || pane.origin.y() == 0 || pane.origin.x() == 1300
                         || pane.origin.y() == 1480;
        if (!atEdge) {
            EXPECT_TRUE(middleThird(pane).contains(centre(mouse))) << mouse.x();
        }
        EXPECT_TRUE(shown(pane).contains(QRect(mouse, kMouse))) << mouse.x();
    }
}

// Two mice share the view while close; apart they get a half each, with a
// divider between, and the halves start on what the view showed there.
TEST(ViewFollowTest, SplitsForMiceFarApartAndJoinsWhenClose)
{
    ViewFollow view;
    view.reset({4000, 4000}, kPlace, kMouse);
    QPoint first(1000, 1000);
    QPoint second(1100, 1050);
    view.follow(first, second);
    ASSERT_FALSE(view.isSplit());
    EXPECT_TRUE(shown(view.panes()[0]).contains(QRect(first, kMouse) | QRect(second, kMouse)));

    const QPoint before = view.panes()[0].origin;
    second = QPoint(1600, 1050); // 620 px apart: more than two thirds of the view
    view.follow(first, second);
    ASSERT_TRUE(view.isSplit());
    const auto &panes = view.panes();
    EXPECT_EQ(panes[0].screen, QRect(0, 0, 349, 520));
    EXPECT_EQ(panes[1].screen, QRect(351, 0, 349, 520));
    EXPECT_LE((panes[0].origin - before).manhattanLength(), 2 * ViewFollow::kMaxStep);
    EXPECT_LE((panes[1].origin - (before + QPoint(351, 0))).manhattanLength(), 2 * ViewFollow::kMaxStep);

    // Far apart, each half follows its own mouse.
    second = QPoint(3500, 3500);
    for (int tick = 0; tick < 400; ++tick)
        view.follow(first, second);
    ASSERT_TRUE(view.isSplit());
    EXPECT_TRUE(middleThird(view.panes()[0]).contains(centre(first)));
    EXPECT_TRUE(middleThird(view.panes()[1]).contains(centre(second)));

    // Between one half and two thirds of the view apart the halves stay.
    second = first + QPoint(400, 0);
    for (int tick = 0; tick < 400; ++tick)
        view.follow(first, second);
    EXPECT_TRUE(view.isSplit());

    second = first + QPoint(200, 100);
    view.follow(first, second);
    ASSERT_FALSE(view.isSplit());
    EXPECT_EQ(view.panes()[0].screen, QRect(0, 0, 700, 520));
    for (int tick = 0; tick < 100; ++tick)
        view.follow(first, second);
    EXPECT_TRUE(shown(view.panes()[0]).contains(QRect(first, kMouse) | QRect(second, kMouse)));
}

// On a field taller than wide the halves lie one over the other; an axis the
// view shows whole never parts the mice; one player alone never splits.
TEST(ViewFollowTest, SplitsAlongTheLongerSideOnly)
{
    ViewFollow tall;
    tall.reset({400, 3000}, QSize(400, 600), kMouse);
    tall.follow({20, 100}, QPoint(20, 2800));
    ASSERT_TRUE(tall.isSplit());
    EXPECT_EQ(tall.panes()[0].screen, QRect(0, 0, 400, 299));
    EXPECT_EQ(tall.panes()[1].screen, QRect(0, 301, 400, 299));

    ViewFollow low;
    low.reset({3000, 400}, kPlace, kMouse);
    low.follow({100, 20}, QPoint(300, 360));
    EXPECT_FALSE(low.isSplit());

    ViewFollow alone;
    alone.reset({4000, 4000}, kPlace, kMouse);
    alone.follow({100, 100}, QPoint(3000, 3000));
    ASSERT_TRUE(alone.isSplit());
    alone.follow({100, 100}, std::nullopt);
    EXPECT_FALSE(alone.isSplit());
}

// Without a place, or in one that holds it, the level is shown whole and still.
TEST(ViewFollowTest, ALevelThatFitsNeverMoves)
{
    for (const QSize place : {QSize(), kPlace}) {
        ViewFollow view;
        view.reset({700, 520}, place, kMouse);
        view.follow({600, 400}, QPoint(20, 20));
        EXPECT_FALSE(view.follows());
        ASSERT_EQ(view.panes().size(), 1u);
        EXPECT_EQ(view.panes()[0], (playfield::ViewPane{QRect(0, 0, 700, 520), QPoint(0, 0)}));
    }
}

} // namespace
