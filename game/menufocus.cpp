/*
 * Moves a ring round the menu's buttons and passes choices on as clicks. A choice made while the
 * button is disabled is kept in m_waiting until lit finds it enabled, and a later choice replaces
 * it. The controls are held as QPointers, so one deleted meanwhile reads as null and is passed
 * over.
 */
#include "menufocus.h"

#include <QAbstractButton>
#include <QFrame>

MenuFocus::MenuFocus(QWidget *panel)
    : QObject(panel)
    , m_ring(new QFrame(panel))
{
    m_ring->setObjectName(QStringLiteral("menuFocusRing"));
    m_ring->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_ring->setStyleSheet(QStringLiteral("#menuFocusRing { border: 2px solid rgb(255, 160, 0); border-radius: 4px; "
                                         "background: transparent; }"));
    m_ring->hide();
}

void MenuFocus::setControls(const QList<QAbstractButton *> &controls)
{
    m_controls.clear();
    for (QAbstractButton *control : controls)
        m_controls << control;
    m_current = -1;
}

QAbstractButton *MenuFocus::current() const
{
    return m_current >= 0 && m_current < m_controls.size() ? m_controls.at(m_current).data() : nullptr;
}

bool MenuFocus::ringShown() const
{
    return !m_ring->isHidden();
}

void MenuFocus::move(int step)
{
    const int count = int(m_controls.size());
    if (count == 0)
        return;
    // The first key shows where the focus is before it moves it.
    if (!ringShown())
        step = 0;
    const int direction = step < 0 ? -1 : 1;
    // The remainder of a negative number is negative or zero in C++, so count is added: with 4
    // controls, -1 becomes 3.
    auto wrap = [count](int i) { return (i % count + count) % count; };
    auto shown = [this](int i) { return m_controls.at(i) && !m_controls.at(i)->isHidden(); };
    int next = m_current < 0 ? 0 : m_current;
    if (step != 0)
        next = wrap(next + direction);
    // Takes at most count steps, so the loop ends even when every control is hidden; the check
    // after it then leaves the focus where it was.
    for (int tries = 0; tries < count && !shown(next); ++tries)
        next = wrap(next + direction);
    if (!shown(next))
        return;
    m_current = next;
    showRing();
}

void MenuFocus::activate()
{
    if (!ringShown()) {
        move(0);
        return;
    }
    choose(current());
}

void MenuFocus::choose(QAbstractButton *control)
{
    if (!control || control->isHidden())
        return;
    if (control->isEnabled()) {
        // Cleared before the click, so that whatever the click sets off finds no old choice
        // waiting.
        m_waiting = nullptr;
        control->click();
        return;
    }
    m_waiting = control;
}

void MenuFocus::lit()
{
    // A menu left meanwhile forgets what was chosen on it.
    if (const auto *panel = qobject_cast<QWidget *>(parent()); panel && panel->isHidden()) {
        m_waiting = nullptr;
        return;
    }
    if (m_waiting && m_waiting->isEnabled() && !m_waiting->isHidden()) {
        QAbstractButton *control = m_waiting;
        m_waiting = nullptr;
        control->click();
    }
}

void MenuFocus::reset()
{
    m_waiting = nullptr;
    m_ring->hide();
}

void MenuFocus::showRing()
{
    QAbstractButton *control = current();
    if (!control)
        return;
    // geometry() is in the coordinates of the control's parent, so the ring fits only controls
    // that are direct children of the panel.
    m_ring->setGeometry(control->geometry().adjusted(-3, -3, 3, 3));
    m_ring->raise();
    m_ring->show();
}
