#pragma once

#include "figurendat.h"

#include <QtGlobal>

#include <type_traits>

// What a figure's generic fields hold for its role, by name. TFigur keeps
// them as the engine and the sprites read them (the picture drawn is `bild`
// plus `animation`); the rules, the steering and the demo player reach them
// through these handles, so a door is open or closed, a lever has its last
// use and a mouse its facing. A handle on a const figure only reads.
namespace figurestate {

// A door (block): closed while it shows its closed picture, open one picture
// before it.
template <typename Figure>
class DoorOf
{
public:
    explicit DoorOf(Figure &figure) : m_figure(figure) {}
    bool isClosed() const { return m_figure.animation == kClosed; }
    void setClosed(bool closed)
        requires(!std::is_const_v<Figure>)
    {
        m_figure.animation = closed ? kClosed : kOpen;
    }
    void flip()
        requires(!std::is_const_v<Figure>)
    {
        setClosed(!isClosed());
    }

private:
    static constexpr qint32 kClosed = 0;
    static constexpr qint32 kOpen = -1;
    Figure &m_figure;
};
using Door = DoorOf<TFigur>;
using ConstDoor = DoorOf<const TFigur>;

// A lever (switch): the tick count, in milliseconds, of its last use.
template <typename Figure>
class LeverOf
{
public:
    explicit LeverOf(Figure &figure) : m_figure(figure) {}
    quint32 lastUse() const { return quint32(m_figure.temp2); }
    void setLastUse(quint32 now)
        requires(!std::is_const_v<Figure>)
    {
        m_figure.temp2 = qint32(now);
    }

private:
    Figure &m_figure;
};
using Lever = LeverOf<TFigur>;
using ConstLever = LeverOf<const TFigur>;

// A mouse: the side it faces, and its three walking pictures on that side.
enum class Facing { Left, Right };

template <typename Figure>
class MouseOf
{
public:
    explicit MouseOf(Figure &figure) : m_figure(figure) {}
    Facing facing() const { return m_figure.temp1 == kRight ? Facing::Right : Facing::Left; }
    void setFacing(Facing facing)
        requires(!std::is_const_v<Figure>)
    {
        m_figure.temp1 = facing == Facing::Right ? kRight : kLeft;
    }
    // The next of the three pictures, counted from the facing's first: a
    // turn shows at the frame after the current one has run out.
    void nextFrame()
        requires(!std::is_const_v<Figure>)
    {
        m_figure.animation = m_figure.animation - m_figure.temp1 + 1;
        if (m_figure.animation > 2)
            m_figure.animation = 0;
        m_figure.animation += m_figure.temp1;
    }

private:
    // The first picture of each side, after the figure's `bild`.
    static constexpr qint32 kLeft = 0;
    static constexpr qint32 kRight = 3;
    Figure &m_figure;
};
using Mouse = MouseOf<TFigur>;

// The ghost: three pictures in turn.
inline void nextGhostFrame(TFigur &ghost)
{
    ghost.animation += 1;
    if (ghost.animation > 2)
        ghost.animation = 0;
}

} // namespace figurestate
