#pragma once

#include <QColor>
#include <QPalette>

// The colours of what the game draws as its own (the field, the scores and
// "Level:", the panel, the menu, the title, the help and high-score pages, the
// backdrop): the style's own light ones, whatever palette the desktop has, so
// the classic blue scores stay readable under a dark desktop. Dialogs and
// message boxes follow the desktop.
QPalette gamePalette();

// The margin around the stage in a window larger than it (fullscreen, or a
// normal window made larger).
inline const QColor kDarkMargin(24, 24, 28);
