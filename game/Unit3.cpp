#include "Unit3.h"

#include "gamepalette.h"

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
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, gamePalette().color(QPalette::Button));
    setPalette(palette);
    // Maximised; where no window manager maximises it, it is given the
    // screen's size at (0, 0) itself.
    setGeometry(screen()->geometry());
    move(0, 0);
    setWindowState(Qt::WindowMaximized);
}
