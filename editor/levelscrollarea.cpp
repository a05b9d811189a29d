/*
 * Scrolls and zooms a level view. Wheel, single steps, reset and fitting all end in zoomTo and
 * differ only in the zoom and anchor they pass. zoomTo limits the zoom, resizes the view, and then
 * moves the bars so that the same level point lies under the anchor again.
 */
#include "levelscrollarea.h"

#include "levelview.h"
#include "levelzoom.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace {

// One notch of a common wheel.
constexpr int kNotch = 120;

} // namespace

LevelScrollArea::LevelScrollArea(LevelView *view, QWidget *parent)
    : QScrollArea(parent)
    , m_view(view)
{
    setFrameShape(QFrame::NoFrame);
    // The keys stay the window's: the tools answer them.
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWidget(view);
}

qreal LevelScrollArea::zoom() const
{
    return m_view->zoom();
}

void LevelScrollArea::zoomTo(qreal zoom, QPointF anchor)
{
    const qreal before = m_view->zoom();
    zoom = std::clamp(zoom, lowestZoom(), levelzoom::kMax);
    if (zoom == before)
        return;
    // The remembered point holds only while the anchor is the same and the bars stand where the
    // last zoom left them. Otherwise it is computed from the view's position: with the view at
    // -100, an anchor at 50 and zoom 2, it is (50 + 100) / 2 = 75.
    const bool again = m_lastAnchor && m_lastAnchor->at == anchor && m_lastAnchor->scroll == scroll();
    const QPointF levelPoint = again ? m_lastAnchor->levelPoint : (anchor - QPointF(m_view->pos())) / before;
    // The view's new size sets the bars' ranges at once.
    m_view->setZoom(zoom);
    const QPoint wanted = levelzoom::scrollFor(levelPoint, anchor, zoom);
    horizontalScrollBar()->setValue(wanted.x());
    verticalScrollBar()->setValue(wanted.y());
    // The bars are read back instead of storing `wanted`, since they limit values to their range
    // and the next comparison needs what they really hold.
    m_lastAnchor = Anchor{anchor, levelPoint, scroll()};
    emit zoomChanged(zoom);
}

QPoint LevelScrollArea::scroll() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void LevelScrollArea::zoomIn()
{
    zoomBySteps(1, viewportCentre());
}

void LevelScrollArea::zoomOut()
{
    zoomBySteps(-1, viewportCentre());
}

void LevelScrollArea::resetZoom()
{
    zoomTo(1, viewportCentre());
}

void LevelScrollArea::zoomBySteps(int steps, QPointF anchor)
{
    zoomTo(levelzoom::stepped(zoom(), steps, lowestZoom()), anchor);
}

qreal LevelScrollArea::fittingZoom() const
{
    // The room without scroll bars: the whole level needs none.
    return levelzoom::fitting(m_view->levelSize(), maximumViewportSize());
}

qreal LevelScrollArea::lowestZoom() const
{
    // Without the fitting zoom in the lower limit, zoomTo would stop a large level at kMin before
    // it fits.
    return std::min(levelzoom::kMin, fittingZoom());
}

void LevelScrollArea::zoomToFit()
{
    zoomTo(fittingZoom(), viewportCentre());
}

void LevelScrollArea::showOpened()
{
    zoomTo(std::max<qreal>(1, fittingZoom()), viewportCentre());
    // The zoom around the centre may have moved the bars, so they are reset after it.
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

QPointF LevelScrollArea::viewportCentre() const
{
    // Where the level is smaller than the room, the middle of what it shows.
    const QRect shown = viewport()->rect() & m_view->geometry();
    return QRectF(shown.isEmpty() ? viewport()->rect() : shown).center();
}

void LevelScrollArea::wheelEvent(QWheelEvent *event)
{
    const QPoint turn = event->angleDelta();
    if (event->modifiers() & Qt::ControlModifier) {
        // With a fine wheel sending 50 each time, the third event reaches 150: one step, and 30
        // stay for later. Division rounds towards zero, so turning back works alike.
        m_zoomTurn += turn.y() != 0 ? turn.y() : turn.x();
        const int steps = m_zoomTurn / kNotch;
        m_zoomTurn -= steps * kNotch;
        if (steps != 0)
            zoomBySteps(steps, event->position());
        event->accept();
        return;
    }
    // A turn that already has a sideways part goes on to QScrollArea unchanged.
    if ((event->modifiers() & Qt::ShiftModifier) && turn.x() == 0) {
        // Sideways, as the horizontal bar takes a plain turn.
        QWheelEvent sideways(event->position(), event->globalPosition(), event->pixelDelta().transposed(),
                             turn.transposed(), event->buttons(), event->modifiers() & ~Qt::ShiftModifier,
                             event->phase(), event->inverted(), event->source());
        // sendEvent delivers before it returns, so the event may live on the stack.
        QCoreApplication::sendEvent(horizontalScrollBar(), &sideways);
        event->accept();
        return;
    }
    QScrollArea::wheelEvent(event);
}
