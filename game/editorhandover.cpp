/*
 * Stops the running timers, hides the windows, starts the program and undoes both in the callback,
 * provided this object still exists.
 */
#include "editorhandover.h"

#include "programstart.h"

#include <QTimer>

#include <utility>

void EditorHandOver::start(const QString &program, const QList<QTimer *> &timers, const std::function<void()> &hide,
                           std::function<void()> show)
{
    m_stopped.clear();
    for (QTimer *timer : timers) {
        if (timer->isActive()) {
            m_stopped << timer;
            timer->stop();
        }
    }
    hide();
    const QPointer<EditorHandOver> self(this);
    toolkit::programStart().start(program, {}, [self, show = std::move(show)](bool) {
        if (!self)
            return;
        show();
        // start() without an argument keeps each timer's interval, counted afresh; timers deleted
        // meanwhile are null and skipped.
        for (const QPointer<QTimer> &timer : std::exchange(self->m_stopped, {}))
            if (timer)
                timer->start();
    });
}
