#pragma once

#include <QImage>
#include <QWidget>

// A mouse's lives in the game's panel, as a row of small mice: one picture
// for each life left. Hidden while a run counts no lives.
class LivesStrip : public QWidget
{
    Q_OBJECT
public:
    // Drawn from `mouse`, the player's picture, at `x`, `y` of the stage.
    LivesStrip(QWidget *stage, const QImage &mouse, int x, int y);

    // Shows `count` mice; none hides the strip.
    void setCount(int count);
    int count() const { return m_count; }

    // Width and height of one small mouse, and the room each takes.
    static constexpr int kMouseSize = 12;
    static constexpr int kPitch = 13;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_mouse;
    int m_count = 0;
};
