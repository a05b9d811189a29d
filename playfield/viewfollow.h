#pragma once

#include "sharpimage.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

namespace playfield {

// One part of the shown field: where on the widget it lies and which level
// pixel its top-left corner shows.
struct ViewPane {
    QRect screen;
    QPoint origin;
    bool operator==(const ViewPane &) const = default;
};

// Where the field's view of a level lies, tick by tick. A level that fits
// the place is shown whole. A larger one is seen through a view of the place's
// size that keeps the followed mouse inside its middle third, moving by whole
// pixels, kStepGrid at a time and at most kMaxStep per tick, so the picture
// glides instead of jumping. Two mice share the view while both fit in it comfortably;
// farther apart the view splits into two halves with a divider between them,
// one per mouse (player 1 left or on top), and joins again once they come close.
class ViewFollow
{
public:
    static constexpr int kMaxStep = 20;
    // Steps come in multiples of this, so that at every quarter screen factor
    // the shown pixels move by whole device pixels.
    static constexpr int kStepGrid = toolkit::kSharpGrid;
    static_assert(kMaxStep % kStepGrid == 0);
    static constexpr int kDivider = 2;

    // A new level of `level` pixels in a place of `place` (an empty place:
    // no bound, the level is shown whole). `figure` is a mouse's box. The
    // next `follow` places the view at once.
    void reset(QSize level, QSize place, QSize figure);

    // The size the field takes on screen.
    QSize viewSize() const { return m_view; }
    // Whether the view moves at all: the level is larger than its place.
    bool follows() const { return m_follows; }
    bool isSplit() const { return m_panes.size() == 2; }
    const std::vector<ViewPane> &panes() const { return m_panes; }

    // One tick: the mice's top-left corners, the second only with two players.
    void follow(QPoint first, std::optional<QPoint> second);

private:
    QRect box(QPoint at) const { return QRect(at, m_figure); }
    bool fits(const QRect &both, int numerator, int denominator) const;
    void split();
    void join();
    QPoint moved(const ViewPane &pane, QPoint target) const;

    QSize m_level;
    QSize m_view;
    QSize m_figure;
    bool m_follows = false;
    bool m_placeAtOnce = true;
    std::vector<ViewPane> m_panes;
};

} // namespace playfield
