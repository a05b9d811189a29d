#include "gameflow.h"

#include "Ereignis.h"
#include "Move.h"
#include "demoplayer.h"
#include "runtape.h"

GameFlow::GameFlow() = default;
GameFlow::~GameFlow() = default;

void GameFlow::attach(PlayModel &model, TMove &move, TEreignis &hub, FlowView &view)
{
    m_session.attach(model, move);
    m_move = &move;
    m_view = &view;
    hub.OnFigurenKollision = [this](TFigur *mover, TFigur *met) { m_view->callMade(m_session.meeting(mover, met)); };
    hub.OnPunkt_gesammelt = [this](TFigur *collector, qint32) { m_view->callMade(m_session.pointTaken(collector)); };
    // The level ends between two engine steps, never inside one: the step
    // stops where it is and goes on once the level's end is applied.
    hub.OnAlle_Punkte_gesammelt = [this](TMoveFigur *) {
        m_levelWon = true;
        m_move->holdStep();
    };
}

void GameFlow::setTape(replay::Tape *tape)
{
    m_tape = tape;
    m_session.setTape(tape);
}

void GameFlow::startDemo(qint64 tickLimit)
{
    m_demo = std::make_unique<demo::DemoPlayer>();
    m_demoTickLimit = tickLimit;
    m_demoTicks = 0;
}

void GameFlow::stopDemo()
{
    m_demo.reset();
}

GameFlow::Halt GameFlow::tick()
{
    if (m_tape && m_tape->atRecordedEnd())
        return Halt::ReplayAtEnd;
    if (m_demo) {
        if (m_demoTickLimit > 0 && ++m_demoTicks > m_demoTickLimit)
            return Halt::DemoOver;
        // The demo player presses between two ticks, as a person does: its
        // key is taped at the tick before the tape's clock moves on.
        m_session.takeDemoKey(*m_demo);
    }
    m_session.takeTapeKeys();
    // Only player 1 can leave the field. The rest of the tick still runs,
    // without an engine step: the level is over.
    const bool left = m_session.fieldLeft();
    if (left)
        m_view->fieldLeft();
    m_session.steerChasers();
    if (!left)
        m_session.stepEngine();
    // The figures the step had still to move make their move over the level
    // set up by then, as they did when the next level was set up inside the
    // step; so runs recorded then replay the same. A level taken by that
    // move ends here too.
    while (m_levelWon) {
        m_levelWon = false;
        m_view->levelWon();
        m_move->resumeHeldStep();
    }
    return Halt::None;
}
