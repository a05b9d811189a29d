#include "windowlook.h"

Qt::WindowFlags WindowLook::flags() const
{
    if (isFramed())
        return Qt::Window;
    // A window kept on top would come in front of the editor or be the
    // backdrop's; the one window needs no staying on top.
    return Qt::Window | (isClassicInOneWindow() ? Qt::FramelessWindowHint
                                                : Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
}
