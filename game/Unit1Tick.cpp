// The 100 ms tick that drives a running level, and the players' keys.
#include "Unit1.h"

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

void TForm1::FormKeyDown(int key)
{
    m_session.pressClassicKey(key);
}
