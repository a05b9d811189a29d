#pragma once

#include <QAbstractButton>
#include <QList>
#include <QObject>
#include <QPointer>

class QFrame;
class QWidget;

// The menu's own focus, moved by the arrow keys and a pad's D-pad and shown
// as a ring round its control. It stays on a button also while the blinking
// has made it dark: a button chosen while dark (by a key, a pad or a click)
// waits for its next lit phase and then acts, instead of being lost.
class MenuFocus : public QObject
{
    Q_OBJECT
public:
    // The ring is drawn on `panel`, over the controls.
    explicit MenuFocus(QWidget *panel);

    // The controls in the order the arrows walk them; hidden ones are passed over.
    void setControls(const QList<QAbstractButton *> &controls);
    // The next (`step` 1) or previous (-1) shown control, round at the ends;
    // the first step only shows the ring on the first control.
    void move(int step);
    // Chooses the focused control.
    void activate();
    // Chooses `control`: it acts now when it is lit, else at its next lit phase.
    void choose(QAbstractButton *control);
    // The blinking lit a button: a waiting one acts now.
    void lit();
    // Forgets a waiting choice and hides the ring: the menu is left.
    void reset();

    QAbstractButton *current() const;
    QAbstractButton *waiting() const { return m_waiting; }
    bool ringShown() const;

private:
    void showRing();

    QList<QPointer<QAbstractButton>> m_controls;
    int m_current = -1;
    QPointer<QAbstractButton> m_waiting;
    QFrame *m_ring;
};
