// The 100 ms tick that drives a running level, and the players' keys.
#include "Unit1.h"

#include "Ereignis.h"
#include "Move.h"
#include "anim.h"
#include "dialogs.h"
#include "playsteering.h"
#include "runtape.h"

#include <QCoreApplication>
#include <QTimer>

void TForm1::Timer1Timer()
{
    if (!beforeTick())
        return;
    // Only player 1 can leave the field, through a gap in the outer wall.
    if (m_session.fieldLeft()) {
        Timer1->stop();
        EinzelLevel = true;
        QCoreApplication::processEvents();
        toolkit::dialogs().showMessage(this, QStringLiteral("Willkommen in Amerika, damit ist das Spiel zu ende."));
        tapeRunEnded(replay::Ending::LeftField);
        Ereignis1Alle_Punkte_gesammelt(nullptr);
    }

    m_session.moveOn();
}

void TForm1::FormKeyDown(int key)
{
    m_session.pressClassicKey(key);
}
