#pragma once

#include <Qt>

// Which look the game's window takes, by the settings and what the window
// system can do: the classic borderless window on top of a backdrop over the
// whole screen, a normal framed one ("NormalesFenster", and always for a
// play-test, which lies beside the editor), either of them in fullscreen
// ("Vollbild"), or, where no window can be kept on top of another
// (Wayland), the classic look drawn inside the one window filling the
// screen, its stage on the backdrop's grey.
struct WindowLook {
    bool playTest = false;
    bool normalWindow = false;
    bool fullScreen = false;
    bool windowsCanBePlaced = true;

    bool isFramed() const { return playTest || normalWindow; }
    // Neither framed nor fullscreen by the settings.
    bool isClassic() const { return !isFramed() && !fullScreen; }
    // The classic borderless window stands on the backdrop; the others do not.
    bool wantsBackdrop() const { return isClassic() && windowsCanBePlaced; }
    bool isClassicInOneWindow() const { return isClassic() && !windowsCanBePlaced; }
    // Fullscreen by the settings, or as the classic look in one window.
    bool fillsScreen() const { return fullScreen || isClassicInOneWindow(); }
    Qt::WindowFlags flags() const;
};
