#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QTimer;

// The game hands the screen to the editor and takes it back. While the
// editor runs, those of the game's timers that ran stand still (the event
// loop is not blocked, so the game stays answerable) and its windows are
// away; once the editor has ended, or could not start, they come back and
// the same timers run again.
class EditorHandOver : public QObject
{
public:
    explicit EditorHandOver(QObject *parent) : QObject(parent) {}

    // Starts the editor `program`; `hide` puts the game's windows away and
    // `show` brings them back.
    void start(const QString &program, const QList<QTimer *> &timers, const std::function<void()> &hide,
               std::function<void()> show);

private:
    QList<QPointer<QTimer>> m_stopped;
};
