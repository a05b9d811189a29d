#pragma once

#include <QPointer>
#include <QWidget>

class EditorAnim;

// The level as the editor shows it, enlarged or reduced by a zoom. At zoom 1
// the playfield itself stands in the view and takes the mouse; at any other
// the playfield hides and the view draws the visible part of it, sharp at the
// zoom and the screen's factor, and takes the mouse in its place.
class LevelView : public QWidget
{
    Q_OBJECT
public:
    // Takes `level` in as its child.
    explicit LevelView(EditorAnim *level, QWidget *parent = nullptr);

    qreal zoom() const { return m_zoom; }
    // The view takes the level's size times `zoom`.
    void setZoom(qreal zoom);

    // The level's size in its own pixels.
    QSize levelSize() const;
    // The level pixel under a position on the view.
    QPoint levelPixel(QPointF viewPosition) const;
    // Takes the level's size anew: a hidden playfield that changes its size
    // gets its resize event only when it shows again.
    void fitLevel();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<EditorAnim> m_level;
    qreal m_zoom = 1;
};
