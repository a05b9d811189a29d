// The game's window: classic, normal or fullscreen, with the stage centred.

#include "Unit1.h"

#include "gamepalette.h"
#include "screenscale.h"
#include "windowlook.h"
#include "windowsystem.h"

#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cmath>

namespace {

QRect scaled(const QRect &place, qreal factor)
{
    return QRect((QPointF(place.topLeft()) * factor).toPoint(), (QSizeF(place.size()) * factor).toSize());
}

} // namespace

WindowLook TForm1::look() const
{
    return {isPlayTest(), m_settings.normalWindow, m_settings.fullScreen, toolkit::windowsCanBePlaced()};
}

void TForm1::applyWindowMode()
{
    const Qt::WindowFlags flags = look().flags();
    QPalette margin = palette();
    margin.setColor(QPalette::Window,
                    look().isClassicInOneWindow() ? gamePalette().color(QPalette::Button) : kDarkMargin);
    setPalette(margin);
    const bool shown = isVisible();
    // Where the window stands, to come back to from fullscreen: taken before
    // new flags hide it.
    if (shown && look().fillsScreen() && !isFullScreen() && !m_windowedGeometry.isValid())
        m_windowedGeometry = scaled(geometry(), devicePixelRatioF());
    // New flags hide the window; it is shown again below.
    if (windowFlags() != flags)
        setWindowFlags(flags);
    takeFittingFactor();
    if (shown)
        showWindow();
}

qreal TForm1::fittingFactor() const
{
    // A window not shown yet has no size of its own; the classic one keeps the
    // factor it started with.
    if (look().isClassic() || !isVisible())
        return m_startFactor;
    return toolkit::fittingScale(m_stage->size(), (QSizeF(size()) * devicePixelRatioF()).toSize());
}

void TForm1::takeFittingFactor()
{
    toolkit::rescaleProgram(this, fittingFactor());
    if (look().wantsBackdrop()) {
        setFixedSize(m_stage->size());
    } else {
        // As small as the stage at factor 1, whatever the factor now.
        const qreal factor = devicePixelRatioF();
        setMinimumSize(int(std::ceil(m_stage->width() / factor)), int(std::ceil(m_stage->height() / factor)));
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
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
        m_backdrop->setVisible(look().wantsBackdrop());
    if (look().fillsScreen()) {
        if (!m_windowedGeometry.isValid())
            m_windowedGeometry = scaled(isVisible() ? geometry() : centredPlace(m_stage->size()), devicePixelRatioF());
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
                setGeometry(look().isFramed() ? scaled(place, 1 / devicePixelRatioF())
                                              : centredPlace(m_stage->size()));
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
    // A window made larger or smaller scales its content, once the window
    // system has settled its size.
    if (!qFuzzyCompare(fittingFactor(), devicePixelRatioF()) && !std::exchange(m_refitPending, true))
        QTimer::singleShot(0, this, [this] {
            m_refitPending = false;
            takeFittingFactor();
        });
}
