#pragma once

#include <QScrollArea>

#include <optional>

class LevelView;

// The level's room in the window: it scrolls the level view with its bars
// and the wheel (with Shift sideways) and zooms it with Ctrl and the wheel,
// around the pointer.
class LevelScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit LevelScrollArea(LevelView *view, QWidget *parent = nullptr);

    LevelView *view() const { return m_view; }
    qreal zoom() const;
    // Zooms to `zoom` so that the level point shown at `anchor` (a position
    // on the viewport) stays there, as far as the bars reach.
    void zoomTo(qreal zoom, QPointF anchor);
    // One step of the zoom up or down, around the middle of what is seen.
    void zoomIn();
    void zoomOut();
    void resetZoom();
    // The largest step that shows the whole level in the room, and a zoom
    // to it ("Ganzer Level").
    qreal fittingZoom() const;
    void zoomToFit();
    // A level just opened: shown whole if it fits at 1 × or larger, else at 1 ×, from its top-left corner.
    void showOpened();
    // The smallest zoom: kMin, or less where that still leaves the level larger than the room.
    qreal lowestZoom() const;

signals:
    void zoomChanged(qreal zoom);

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    void zoomBySteps(int steps, QPointF anchor);
    QPointF viewportCentre() const;

    QPoint scroll() const;

    LevelView *m_view;
    // The level point the last zoom held at its anchor, and where that left
    // the bars: the next zoom at the same place starts from the exact point,
    // so that the bars' whole pixels do not add up over many notches.
    struct Anchor {
        QPointF at;
        QPointF levelPoint;
        QPoint scroll;
    };
    std::optional<Anchor> m_lastAnchor;
    // What is left of the wheel's turn below a whole notch, for fine wheels.
    int m_zoomTurn = 0;
};
