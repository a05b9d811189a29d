// The gamepads and the menu without a mouse: a pad steers its player's mouse
// as the keys do; elsewhere its buttons work as keys, and the arrows move the
// menu's focus.
#include "Unit1.h"

#include "coverpage.h"
#include "gamepads.h"
#include "menupage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>

namespace {

// How often the pads are read while one is connected: well within a tick, so
// a press is never late. Without one they are only looked at for a pad
// plugged in, so that a game played on the keyboard is not woken fifty
// times a second.
constexpr int kPadPollMs = 20;
constexpr int kPadLookoutMs = 500;
constexpr int kPadNoticeMs = 2500;

std::optional<KeyMap::Action> actionOf(toolkit::PadButton button)
{
    switch (button) {
    case toolkit::PadButton::Up: return KeyMap::Action::Up;
    case toolkit::PadButton::Down: return KeyMap::Action::Down;
    case toolkit::PadButton::Left: return KeyMap::Action::Left;
    case toolkit::PadButton::Right: return KeyMap::Action::Right;
    case toolkit::PadButton::South: return KeyMap::Action::Stop;
    default: return std::nullopt;
    }
}

// What a pad's button is outside a running level: the key it stands for.
int keyOf(toolkit::PadButton button)
{
    switch (button) {
    case toolkit::PadButton::Up: return Qt::Key_Up;
    case toolkit::PadButton::Down: return Qt::Key_Down;
    case toolkit::PadButton::Left: return Qt::Key_Left;
    case toolkit::PadButton::Right: return Qt::Key_Right;
    case toolkit::PadButton::South:
    case toolkit::PadButton::Start: return Qt::Key_Return;
    case toolkit::PadButton::East:
    case toolkit::PadButton::Back: return Qt::Key_Escape;
    }
    return 0;
}

} // namespace

void TForm1::createPads()
{
    m_padNotice = new QLabel(m_stage);
    m_padNotice->setObjectName(QStringLiteral("padNotice"));
    m_padNotice->setStyleSheet(QStringLiteral("#padNotice { background: rgb(255, 255, 210); color: black; "
                                              "border: 1px solid rgb(120, 120, 120); padding: 4px; }"));
    m_padNotice->hide();
    m_padNoticeTimer = new QTimer(this);
    m_padNoticeTimer->setSingleShot(true);
    m_padNoticeTimer->setInterval(kPadNoticeMs);
    connect(m_padNoticeTimer, &QTimer::timeout, m_padNotice, &QWidget::hide);
    m_padTimer = new QTimer(this);
    m_padTimer->setInterval(kPadLookoutMs);
    connect(m_padTimer, &QTimer::timeout, this, &TForm1::readPads);
    m_padTimer->start();
}

void TForm1::readPads()
{
    for (const toolkit::PadEvent &event : toolkit::gamepads().poll()) {
        if (event.kind == toolkit::PadEvent::Kind::Connected)
            ++m_padsConnected;
        else if (event.kind == toolkit::PadEvent::Kind::Disconnected)
            m_padsConnected = std::max(0, m_padsConnected - 1);
        padEvent(event);
    }
    const int interval = m_padsConnected > 0 ? kPadPollMs : kPadLookoutMs;
    if (m_padTimer->interval() != interval)
        m_padTimer->setInterval(interval);
}

int TForm1::padPollInterval() const
{
    return m_padTimer->interval();
}

int TForm1::playerOfPad(int pad) const
{
    for (int player : {1, 2})
        if (pad != 0 && m_settings.padOfPlayer[size_t(player - 1)] == pad)
            return player;
    return 0;
}

void TForm1::padEvent(const toolkit::PadEvent &event)
{
    switch (event.kind) {
    case toolkit::PadEvent::Kind::Connected:
        showPadNotice(tr("Gamepad %1 verbunden").arg(event.pad));
        return;
    case toolkit::PadEvent::Kind::Disconnected: {
        // A mouse whose pad went away would run on unsteered.
        const bool steered = playerOfPad(event.pad) != 0 && m_flow.isTicking() && !isReplaying() && !isDemoRunning();
        if (steered)
            pauseIfRunning();
        showPadNotice(steered ? tr("Gamepad %1 getrennt — Spiel pausiert").arg(event.pad)
                              : tr("Gamepad %1 getrennt").arg(event.pad));
        return;
    }
    case toolkit::PadEvent::Kind::Pressed:
        break;
    }
    // In a running level a pad is its player's, and Start and Back are the
    // pause and "Spiel abbrechen"; a question or page over the game, the
    // demo and a replay take its buttons as keys.
    const bool pageShown = !helpPage->isHidden() || !highScorePage->isHidden();
    if (inGame() && !QApplication::activeModalWidget() && !pageShown && !isDemoRunning() && !isReplaying()) {
        restartDemoTimer();
        if (event.button == toolkit::PadButton::Start) {
            togglePause();
            return;
        }
        if (event.button == toolkit::PadButton::Back) {
            Button9Click();
            return;
        }
        const int player = playerOfPad(event.pad);
        const std::optional<KeyMap::Action> action = actionOf(event.button);
        if (player != 0 && action && !m_flow.isPaused())
            m_session.press({player, *action});
        return;
    }
    pressKey(keyOf(event.button));
}

void TForm1::pressKey(int key)
{
    QWidget *target = QApplication::activeModalWidget();
    // In a dialog up and down walk its controls; left and right stay arrows
    // for a choice box.
    if (target && key == Qt::Key_Up)
        key = Qt::Key_Backtab;
    else if (target && key == Qt::Key_Down)
        key = Qt::Key_Tab;
    if (target && target->focusWidget())
        target = target->focusWidget();
    if (!target)
        target = QApplication::focusWidget() && QApplication::focusWidget()->window() == this
            ? QApplication::focusWidget()
            : this;
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
}

MenuFocus *TForm1::menuFocus() const
{
    return Panel1->focus();
}

bool TForm1::menuKey(int key)
{
    // On the title, Return or Space goes on to the menu, as a click on the picture.
    if (!Panel2->isHidden() && Panel1->isHidden()) {
        if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space)
            return false;
        Image6Click();
        return true;
    }
    return !Panel1->isHidden() && !inGame() && Panel1->takeKey(key);
}

void TForm1::showPadNotice(const QString &text)
{
    m_padNotice->setText(text);
    m_padNotice->adjustSize();
    m_padNotice->move((m_stage->width() - m_padNotice->width()) / 2, m_stage->height() - m_padNotice->height() - 8);
    m_padNotice->raise();
    m_padNotice->show();
    m_padNoticeTimer->start();
}
