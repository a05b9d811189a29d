#include "Unit3.h"

#include "gamepalette.h"
#include "windowsystem.h"

#include <QGuiApplication>
#include <QScreen>

TForm3::TForm3(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("Form3"));
    // Named after the game wherever a desktop lists its windows, and apart
    // from the game's own window.
    setWindowTitle(tr("%1 – Hintergrund").arg(QGuiApplication::applicationDisplayName()));
    setEnabled(false);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, gamePalette().color(QPalette::Button));
    setPalette(palette);
    // Maximised; where no window manager maximises it, it is given the
    // screen's size at (0, 0) itself.
    setGeometry(screen()->geometry());
    move(0, 0);
    setWindowState(Qt::WindowMaximized);
    // One colour over the whole screen: where the X server fills the window
    // with it, no picture of the screen's size is kept for it here.
    if (toolkit::fillByWindowSystem(*this, palette.color(QPalette::Window)))
        setUpdatesEnabled(false);
    else
        setAutoFillBackground(true);
}
