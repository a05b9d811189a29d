// The 100 ms tick that drives a running level, and the players' keys.
#include "Unit1.h"

#include "Ereignis.h"
#include "Move.h"
#include "anim.h"
#include "dialogs.h"
#include "playsteering.h"
#include "runtape.h"

#include <QTimer>

void TForm1::Timer1Timer()
{
    switch (m_flow.tick()) {
    case GameFlow::Halt::ReplayAtEnd:
        endReplay();
        break;
    case GameFlow::Halt::DemoOver:
        stopDemo();
        break;
    case GameFlow::Halt::None:
        break;
    }
}

void TForm1::fieldLeft()
{
    m_flow.setTicking(false);
    EinzelLevel = true;
    toolkit::dialogs().showMessage(this, QStringLiteral("Willkommen in Amerika, damit ist das Spiel zu ende."));
    tapeRunEnded(replay::Ending::LeftField);
    Ereignis1Alle_Punkte_gesammelt(nullptr);
}

void TForm1::FormKeyDown(int key)
{
    m_session.pressClassicKey(key);
}
