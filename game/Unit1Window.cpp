// The game's window: classic, normal or fullscreen, with the stage centred.

#include "Unit1.h"

#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

bool TForm1::isFramed() const
{
    // A play-test lies beside the editor, which may come in front of it.
    return isPlayTest() || m_settings.normalWindow;
}

bool TForm1::wantsBackdrop() const
{
    return !isFramed() && !m_settings.fullScreen;
}

void TForm1::applyWindowMode()
{
    const Qt::WindowFlags flags = isFramed()
        ? Qt::WindowFlags(Qt::Window)
        : Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    const bool shown = isVisible();
    // New flags hide the window; it is shown again below.
    if (windowFlags() != flags)
        setWindowFlags(flags);
    if (wantsBackdrop()) {
        setFixedSize(m_stage->size());
    } else {
        setMinimumSize(m_stage->size());
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    if (shown)
        showWindow();
}

QRect TForm1::centredPlace(QSize size) const
{
    const QRect screenArea = screen()->geometry();
    return QRect(QPoint(), size).translated(screenArea.x() + screenArea.width() / 2 - size.width() / 2,
                                            screenArea.y() + screenArea.height() / 2 - size.height() / 2);
}

void TForm1::showWindow()
{
    if (m_backdrop)
        m_backdrop->setVisible(wantsBackdrop());
    if (m_settings.fullScreen) {
        if (!m_windowedGeometry.isValid())
            m_windowedGeometry = isVisible() ? geometry() : centredPlace(m_stage->size());
        showFullScreen();
        // Where no window manager makes it fill the screen, it does so itself;
        // past the widget, which would take that for leaving fullscreen.
        if (windowHandle())
            windowHandle()->setGeometry(screen()->geometry());
    } else {
        showNormal();
        // Back where it stood; the classic window centred. Once the window
        // system has taken the state: before, it keeps the fullscreen place.
        // (Without a window manager the widget does not even know it was
        // fullscreen, so the place kept says so.)
        if (m_windowedGeometry.isValid())
            QTimer::singleShot(0, this, [this, place = std::exchange(m_windowedGeometry, QRect())]() mutable {
                setGeometry(isFramed() ? place : centredPlace(m_stage->size()));
            });
    }
    // The backdrop was shown first; the game stays in front of it even where
    // no window manager keeps it on top.
    raise();
    activateWindow();
}

void TForm1::toggleFullScreen()
{
    const GameSettings before = m_settings;
    GameSettings after = m_settings;
    after.fullScreen = !after.fullScreen;
    applySettings(after);
    saveSettingsChange(before);
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    m_stage->move(std::max(0, (width() - m_stage->width()) / 2), std::max(0, (height() - m_stage->height()) / 2));
    QWidget::resizeEvent(event);
}
