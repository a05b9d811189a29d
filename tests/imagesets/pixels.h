#pragma once

#include <QColor>
#include <QImage>

#include <functional>
#include <ostream>

// Pixel predicates for checking pictures by what they show.
namespace pixels {

inline bool all(const QImage &image, const std::function<bool(QColor)> &test)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!test(image.pixelColor(x, y)))
                return false;
    return true;
}

inline bool any(const QImage &image, const std::function<bool(QColor)> &test)
{
    return !all(image, [&](QColor c) { return !test(c); });
}

inline bool opaque(QColor c)
{
    return c.alpha() == 255;
}

inline bool transparent(QColor c)
{
    return c.alpha() == 0;
}

// A 1-bit mask: every pixel either fully drawn or not at all.
inline bool masked(QColor c)
{
    return c.alpha() == 0 || c.alpha() == 255;
}

inline std::function<bool(QColor)> is(QColor wanted)
{
    return [wanted](QColor c) { return c.alpha() == 255 && c.rgb() == wanted.rgb(); };
}

// The sets are stored with 5 bits per channel; an 8-bit value outside the
// expansion of those levels betrays a colour typed by mistake.
inline bool fiveBitLevel(int v)
{
    const int level = v >> 3;
    return v == ((level << 3) | (level >> 2));
}

inline bool fiveBitColour(QColor c)
{
    return c.alpha() == 0 || (fiveBitLevel(c.red()) && fiveBitLevel(c.green()) && fiveBitLevel(c.blue()));
}

} // namespace pixels

// Readable colours in failure messages.
inline void PrintTo(const QColor &c, std::ostream *os)
{
    *os << "rgba(" << c.red() << ", " << c.green() << ", " << c.blue() << ", " << c.alpha() << ")";
}
