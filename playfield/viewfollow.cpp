#include "viewfollow.h"

#include <algorithm>
#include <cstdlib>

namespace playfield {

namespace {

// A step of the view along one axis: at most kMaxStep, and a whole multiple
// of kStepGrid, rounded away from zero so the view keeps up.
int glide(int step)
{
    const int steps = (std::abs(step) + ViewFollow::kStepGrid - 1) / ViewFollow::kStepGrid;
    const int length = std::min(steps * ViewFollow::kStepGrid, ViewFollow::kMaxStep);
    return step < 0 ? -length : length;
}

// The origin along one axis that brings `target` into the middle third of
// `length` pixels, as near to `origin` as possible.
int wantedOrigin(int origin, int length, int target)
{
    const int third = length / 3;
    if (target < origin + third)
        return target - third;
    if (target > origin + length - third)
        return target - (length - third);
    return origin;
}

} // namespace

void ViewFollow::reset(QSize level, QSize place, QSize figure)
{
    m_level = level;
    m_figure = figure;
    m_follows = place.isValid() && !place.isEmpty()
             && (level.width() > place.width() || level.height() > place.height());
    m_view = m_follows ? level.boundedTo(place) : level;
    m_panes = {ViewPane{QRect(QPoint(0, 0), m_view), QPoint(0, 0)}};
    m_placeAtOnce = true;
}

void ViewFollow::follow(QPoint first, std::optional<QPoint> second)
{
    if (!m_follows)
        return;
    const QRect firstBox = box(first);
    if (second) {
        const QRect both = firstBox | box(*second);
        // Hysteresis: split beyond two thirds of the view, join within one half.
        if (!isSplit() && !fits(both, 2, 3))
            split();
        else if (isSplit() && fits(both, 1, 2))
            join();
    } else if (isSplit()) {
        join();
    }
    if (isSplit()) {
        m_panes[0].origin = moved(m_panes[0], firstBox.center());
        m_panes[1].origin = moved(m_panes[1], box(*second).center());
    } else {
        const QRect followed = second ? firstBox | box(*second) : firstBox;
        m_panes[0].origin = moved(m_panes[0], followed.center());
    }
    m_placeAtOnce = false;
}

bool ViewFollow::fits(const QRect &both, int numerator, int denominator) const
{
    // An axis the view shows whole never parts the mice.
    const bool wide = m_view.width() >= m_level.width() || both.width() * denominator <= m_view.width() * numerator;
    const bool tall = m_view.height() >= m_level.height()
                   || both.height() * denominator <= m_view.height() * numerator;
    return wide && tall;
}

void ViewFollow::split()
{
    // The halves lie side by side on a wide field, one over the other on a
    // tall one. Each starts on the part of the level it showed before, so
    // the picture does not jump.
    const QPoint origin = m_panes[0].origin;
    QRect firstScreen;
    QRect secondScreen;
    if (m_view.width() >= m_view.height()) {
        const int half = (m_view.width() - kDivider) / 2;
        firstScreen = QRect(0, 0, half, m_view.height());
        secondScreen = QRect(half + kDivider, 0, m_view.width() - half - kDivider, m_view.height());
    } else {
        const int half = (m_view.height() - kDivider) / 2;
        firstScreen = QRect(0, 0, m_view.width(), half);
        secondScreen = QRect(0, half + kDivider, m_view.width(), m_view.height() - half - kDivider);
    }
    m_panes = {ViewPane{firstScreen, origin}, ViewPane{secondScreen, origin + secondScreen.topLeft()}};
}

void ViewFollow::join()
{
    // The first half's part of the level stays where it was.
    m_panes = {ViewPane{QRect(QPoint(0, 0), m_view), m_panes[0].origin}};
}

QPoint ViewFollow::moved(const ViewPane &pane, QPoint target) const
{
    const QSize size = pane.screen.size();
    QPoint wanted(wantedOrigin(pane.origin.x(), size.width(), target.x()),
                  wantedOrigin(pane.origin.y(), size.height(), target.y()));
    if (m_placeAtOnce) {
        // A level starts with its mouse in the middle.
        wanted = target - QPoint(size.width() / 2, size.height() / 2);
    } else {
        const QPoint step = wanted - pane.origin;
        wanted = pane.origin + QPoint(glide(step.x()), glide(step.y()));
    }
    return QPoint(std::clamp(wanted.x(), 0, std::max(0, m_level.width() - size.width())),
                  std::clamp(wanted.y(), 0, std::max(0, m_level.height() - size.height())));
}

} // namespace playfield
