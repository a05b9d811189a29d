#include "windowsystem.h"

#include <QColor>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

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

bool fillByWindowSystem(QWidget &window, const QColor &colour)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return false;
    xcb_connection_t *connection = x11->connection();
    const auto id = xcb_window_t(window.winId());
    auto reply = [](auto *answer) { return std::unique_ptr<std::remove_pointer_t<decltype(answer)>, decltype(&std::free)>(answer, &std::free); };
    // The colour as a pixel of the window's own colour map, whatever its visual.
    const auto attributes =
        reply(xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr));
    if (!attributes)
        return false;
    const QColor rgb = colour.toRgb();
    const auto allocated = reply(xcb_alloc_color_reply(
        connection,
        xcb_alloc_color(connection, attributes->colormap, quint16(rgb.red() * 257), quint16(rgb.green() * 257),
                        quint16(rgb.blue() * 257)),
        nullptr));
    if (!allocated)
        return false;
    const quint32 pixel = allocated->pixel;
    xcb_change_window_attributes(connection, id, XCB_CW_BACK_PIXEL, &pixel);
    xcb_clear_area(connection, 0, id, 0, 0, 0, 0);
    xcb_flush(connection);
    return true;
}

} // namespace toolkit
