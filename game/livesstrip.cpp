/*
 * Draws one scaled copy of the mouse per life, side by side from the left.
 */
#include "livesstrip.h"

#include "gamesettings.h"

#include <QPainter>

LivesStrip::LivesStrip(QWidget *stage, const QImage &mouse, int x, int y)
    : QWidget(stage)
    , m_mouse(mouse)
{
    // Sized once for `kMaxLives`; a smaller count leaves the right end empty, and the strip never
    // moves.
    setGeometry(x, y, kMaxLives * kPitch, kMouseSize);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void LivesStrip::setCount(int count)
{
    m_count = count;
    setVisible(count > 0);
    update();
}

void LivesStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < m_count; ++i)
        painter.drawImage(QRect(i * kPitch, 0, kMouseSize, kMouseSize), m_mouse);
}
