// The pause: a running level's tick stands still until "P" is pressed again.
#include "Unit1.h"

#include "pauseoverlay.h"

#include <QTimer>

void TForm1::togglePause()
{
    // While the abort question is up, its answer alone decides whether the
    // tick goes on.
    if (m_abortQuestionOpen)
        return;
    if (m_paused) {
        forgetPause();
        Timer1->start();
        return;
    }
    pauseIfRunning();
}

void TForm1::pauseIfRunning()
{
    // Only a running level pauses: on the menu, and while a message has
    // stopped the tick, there is nothing to hold.
    if (m_paused || m_abortQuestionOpen || !Timer1->isActive())
        return;
    Timer1->stop();
    m_paused = true;
    m_pauseOverlay->raise();
    m_pauseOverlay->show();
}

void TForm1::forgetPause()
{
    m_paused = false;
    m_pauseOverlay->hide();
}
