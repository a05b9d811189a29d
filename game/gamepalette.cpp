#include "gamepalette.h"

#include <QApplication>
#include <QStyle>

QPalette gamePalette()
{
    QPalette palette = QApplication::style()->standardPalette();
    // Every role set, so that none falls back on the desktop's palette
    // through the parent, nor follows it when it changes.
    palette.setResolveMask(~QPalette::ResolveMask(0));
    return palette;
}
