// The gamepads and the menu without a mouse: the pads are read, and what a
// pad's event does (padrouting) is done; the arrows move the menu's focus.
#include "Unit1.h"

#include "coverpage.h"
#include "gamepads.h"
#include "padrouting.h"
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

// Each new notice starts this span again, so the second of two quick notices still stays up for
// its full time.
constexpr int kPadNoticeMs = 2500;

} // namespace

// Needs m_stage, since the notice is its child and is placed in its coordinates. Polling starts at
// the interval for no pad; readPads() changes it once pads report themselves.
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
    m_padTimer->setInterval(padrouting::pollInterval(0));
    connect(m_padTimer, &QTimer::timeout, this, &TForm1::readPads);
    m_padTimer->start();
}

void TForm1::readPads()
{
    for (const toolkit::PadEvent &event : toolkit::gamepads().poll()) {
        // A disconnect that was never counted leaves the number at 0 rather than at -1.
        if (event.kind == toolkit::PadEvent::Kind::Connected)
            ++m_padsConnected;
        else if (event.kind == toolkit::PadEvent::Kind::Disconnected)
            m_padsConnected = std::max(0, m_padsConnected - 1);
        padEvent(event);
    }
    const int interval = padrouting::pollInterval(m_padsConnected);
    // Set only on a change: giving a running QTimer an interval starts its wait over, even when
    // the value is the same.
    if (m_padTimer->interval() != interval)
        m_padTimer->setInterval(interval);
}

int TForm1::padPollInterval() const
{
    return m_padTimer->interval();
}

int TForm1::playerOfPad(int pad) const
{
    return padrouting::playerOfPad(pad, m_settings.padOfPlayer);
}

// padrouting::route() decides from the event and the window's state; this method carries out the
// outcome. Notices and keys return early, so just the remaining outcomes restart the demo's wait.
void TForm1::padEvent(const toolkit::PadEvent &event)
{
    const bool pageShown = !helpPage->isHidden() || !highScorePage->isHidden();
    const bool playersSteer = !isDemoRunning() && !isReplaying();
    // The first flag holds only in a level with no dialog or page in front, the second only while
    // the tick runs. Both are false during a demo or a replay.
    const padrouting::Outcome outcome = padrouting::route(
        event, {inGame() && !QApplication::activeModalWidget() && !pageShown && playersSteer,
                m_flow.isTicking() && playersSteer, m_settings.padOfPlayer});
    using Kind = padrouting::Outcome::Kind;
    if (outcome.kind == Kind::PauseAndNotice)
        pauseIfRunning();
    if (outcome.kind == Kind::Notice || outcome.kind == Kind::PauseAndNotice) {
        showPadNotice(outcome.notice);
        return;
    }
    if (outcome.kind == Kind::Key) {
        pressKey(outcome.key);
        return;
    }
    restartDemoTimer();
    if (outcome.kind == Kind::TogglePause)
        togglePause();
    else if (outcome.kind == Kind::AskToAbort)
        Button9Click();
    else if (outcome.kind == Kind::Steer && !m_flow.isPaused())
        m_session.press(outcome.steer);
}

// Hands a pad's key to the widget that would have had it from a keyboard. In a dialog with the
// focus on a button, Qt::Key_Down reaches that button as Qt::Key_Tab.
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
    // Posted events wait for the event loop, which also deletes them; the press is posted first
    // and so arrives first.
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
    // Fitted before it is placed, as the centring needs the new width: 200 pixels on a stage 640
    // wide give x = 220.
    m_padNotice->adjustSize();
    m_padNotice->move((m_stage->width() - m_padNotice->width()) / 2, m_stage->height() - m_padNotice->height() - 8);
    m_padNotice->raise();
    m_padNotice->show();
    m_padNoticeTimer->start();
}
