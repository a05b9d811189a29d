// What the window shows and plays of the rules and of a level's end; the
// flow decides them.
#include "Unit1.h"

#include "dialogs.h"
#include "sound.h"

#include <QLabel>
#include <QTimer>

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
}

void TForm1::showScore(int player)
{
    QLabel *label = player == 1 ? Label2 : Label3;
    label->setText(QString::number(m_session.score(player)));
    label->adjustSize();
}

void TForm1::clearScores()
{
    m_session.clearScores();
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

void TForm1::sequenceFinished()
{
    // The editor's "Sammlung testen" is over.
    if (collection() && isPlayTest())
        emit quitRequested();
}
