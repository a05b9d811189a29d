// The play page: the tick and the players' keys go to the game flow; what
// the flow reports is shown and played here (the scores, sounds and
// messages, the pause, the menu, the tick's timer).
#include "Unit1.h"

#include "anim.h"
#include "dialogs.h"
#include "livesstrip.h"
#include "menupage.h"
#include "pauseoverlay.h"
#include "progresspanel.h"
#include "runprogress.h"
#include "sound.h"

#include <QLabel>
#include <QTimer>

void TForm1::Timer1Timer()
{
    m_flow.tick();
}

void TForm1::FormKeyDown(int key)
{
    m_session.pressClassicKey(key);
}

void TForm1::Ereignis1FigurenKollision(TFigur *SenderFigur, TFigur *KollmitFigur)
{
    showCall(m_session.meeting(SenderFigur, KollmitFigur));
}

void TForm1::Ereignis1Punkt_gesammelt(TFigur *Figur, qint32)
{
    showCall(m_session.pointTaken(Figur));
}

void TForm1::showCall(const GameSession::Call &call)
{
    if (!call.sound.isEmpty())
        toolkit::sound().play(call.sound, false);
    if (call.player != 0)
        showScore(call.player);
    showProgress();
}

void TForm1::showProgress()
{
    // The classic game's panel stays as it always was.
    const bool shown = !::isClassic(m_session.playSettings());
    progressPanel->setVisible(shown);
    if (shown)
        progressPanel->showProgress(runProgress(m_flow, anim1->model()));
    // A one-player game has no grey mouse's score to show.
    for (QWidget *grey : {static_cast<QWidget *>(Image3), static_cast<QWidget *>(Label3)})
        grey->setVisible(!shown || ZweiSpieler);
}

void TForm1::showScore(int player)
{
    QLabel *label = player == 1 ? Label2 : Label3;
    label->setText(QString::number(m_session.score(player)));
    label->adjustSize();
}

void TForm1::livesChanged()
{
    // The grey mouse's lives show only when it plays.
    for (int player : {1, 2})
        livesStrip(player)->setCount(player == 1 || ZweiSpieler ? m_flow.lives(player) : 0);
}

void TForm1::scoresCleared()
{
    Label2->setText(QStringLiteral("0"));
    Label3->setText(QStringLiteral("0"));
}

void TForm1::Ereignis1Alle_Punkte_gesammelt(TMoveFigur *)
{
    m_flow.endLevel();
}

void TForm1::showMessage(const QString &text)
{
    toolkit::dialogs().showMessage(this, text);
}

void TForm1::playSound(const QString &file, bool loop)
{
    toolkit::sound().play(file, loop);
}

void TForm1::setTicking(bool on)
{
    // The flow's clock is this timer.
    if (on)
        Timer1->start();
    else
        Timer1->stop();
}

bool TForm1::isTicking() const
{
    return Timer1->isActive();
}

void TForm1::showMenu()
{
    Panel1->show();
}

bool TForm1::confirm(const QString &question)
{
    return toolkit::dialogs().confirm(this, question);
}

void TForm1::togglePause()
{
    m_flow.togglePause();
}

void TForm1::pauseIfRunning()
{
    m_flow.pauseIfRunning();
}

void TForm1::showPause(bool shown)
{
    if (shown)
        m_pauseOverlay->raise();
    m_pauseOverlay->setVisible(shown);
}
