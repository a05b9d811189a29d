// The pause: a running level's tick stands still until "P" is pressed again.
#include "Unit1.h"

#include "pauseoverlay.h"

void TForm1::togglePause()
{
    // While the abort question is up, its answer alone decides whether the
    // tick goes on.
    if (m_abortQuestionOpen)
        return;
    if (m_flow.isPaused()) {
        m_flow.resume();
        return;
    }
    pauseIfRunning();
}

void TForm1::pauseIfRunning()
{
    // Only a running level pauses: on the menu, and while a message has
    // stopped the tick, there is nothing to hold.
    if (!m_abortQuestionOpen)
        m_flow.pause();
}

void TForm1::forgetPause()
{
    m_flow.forgetPause();
}

void TForm1::showPause(bool shown)
{
    if (shown)
        m_pauseOverlay->raise();
    m_pauseOverlay->setVisible(shown);
}
