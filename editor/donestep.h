#pragma once

#include <QUndoCommand>

// A step of the editor's history that is made after its change is done:
// pushing it calls redo, which must not do the change a second time.
class DoneStep : public QUndoCommand
{
public:
    void redo() final
    {
        if (m_pushed)
            redoAgain();
        m_pushed = true;
    }

protected:
    virtual void redoAgain() = 0;

private:
    bool m_pushed = false;
};
