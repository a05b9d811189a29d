#include "windowsystem.h"

#include <QGuiApplication>

namespace toolkit {

namespace {

std::optional<bool> &pretended()
{
    static std::optional<bool> can;
    return can;
}

} // namespace

bool windowsCanBePlaced()
{
    if (pretended())
        return *pretended();
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void pretendWindowsCanBePlaced(std::optional<bool> can)
{
    pretended() = can;
}

} // namespace toolkit
