/*
 * Tells whether windows can be placed, by a test's override or else Qt's platform name, and sets a
 * window's background through xcb. The fill reads the window's attributes first, because their
 * colour map turns the colour into a pixel.
 */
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
    // An empty value lets the platform name decide again.
    pretended() = can;
}

namespace {

// An answer of the X server, freed as libxcb asks.
struct FreeAnswer {
    void operator()(void *answer) const { std::free(answer); }
};
template <typename T> using Answer = std::unique_ptr<T, FreeAnswer>;

} // namespace

bool fillByWindowSystem(QWidget &window, const QColor &colour)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return false;
    xcb_connection_t *connection = x11->connection();
    const auto id = xcb_window_t(window.winId());
    // The colour as a pixel of the window's own colour map, whatever its visual.
    const Answer<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr));
    if (!attributes)
        return false;
    const QColor rgb = colour.toRgb();
    // Times 257 stretches 8 bits over X's 16-bit range: 255 becomes 65535, 128 becomes 32896.
    const auto wanted = xcb_alloc_color(connection, attributes->colormap, quint16(rgb.red() * 257),
        quint16(rgb.green() * 257), quint16(rgb.blue() * 257));
    const Answer<xcb_alloc_color_reply_t> allocated(xcb_alloc_color_reply(connection, wanted, nullptr));
    if (!allocated)
        return false;
    const quint32 pixel = allocated->pixel;
    xcb_change_window_attributes(connection, id, XCB_CW_BACK_PIXEL, &pixel);
    // Changing the background pixel repaints nothing by itself. Clearing does, and a width and
    // height of 0 reach to the window's far edges.
    xcb_clear_area(connection, 0, id, 0, 0, 0, 0);
    xcb_flush(connection);
    return true;
}

} // namespace toolkit
