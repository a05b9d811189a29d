// The 100 ms tick that drives a running level, and the players' keys.
#include "Unit1.h"

#include "Ereignis.h"
#include "Move.h"
#include "anim.h"
#include "dialogs.h"
#include "runtape.h"
#include "tickplay.h"

#include <QCoreApplication>
#include <QTimer>

void TForm1::Timer1Timer()
{
    if (!beforeTick())
        return;
    // Only player 1 can leave the field, through a gap in the outer wall.
    if (tickplay::leftField(*anim1)) {
        Timer1->stop();
        EinzelLevel = true;
        QCoreApplication::processEvents();
        tapeRunEnded(replay::Ending::LeftField);
        toolkit::dialogs().showMessage(this, QStringLiteral("Willkommen in Amerika, damit ist das Spiel zu ende."));
        Ereignis1Alle_Punkte_gesammelt(nullptr);
    }

    tickplay::moveChasers(*Move1, *anim1, ZweiSpieler);

    if (anim1->start && Levelnummer <= 20)
        Move1->los();
}

void TForm1::FormKeyDown(int key)
{
    if (!anim1->start)
        return;
    if (m_tape)
        m_tape->keyReached(key);
    tickplay::keyDown(*Move1, *anim1, key);
}
