#pragma once

#include <QtGlobal>

#include <functional>
#include <optional>

class TMoveFigur;

// A player's motion in pixels per engine step, as a key sets it.
struct Motion {
    qint32 x = 0;
    qint32 y = 0;
    bool operator==(const Motion &) const = default;
};

// Whether the player could make one step of the motion from where it stands.
using WayTest = std::function<bool(Motion)>;

// A turn pressed too early, kept until it can be taken. In the classic game a
// key sets the motion at once, and a turn pressed half a cell before a
// junction stops the mouse against the wall. With the buffer, a turn whose
// way is closed is kept while the mouse runs on, and is taken at the first
// place where that way is open.
class TurnBuffer
{
public:
    // A key asks for `motion`. Taken at once when its way is open, when it
    // stops the mouse, keeps its direction or turns it round; otherwise kept,
    // in place of any turn kept before, and the mouse runs on as it was.
    void press(TMoveFigur &record, Motion motion, const WayTest &open);
    // Before each engine step: the kept turn is taken once its way is open.
    void beforeStep(TMoveFigur &record, const WayTest &open);
    // A new level or a new game forgets the kept turn.
    void forget() { m_pending.reset(); }

    std::optional<Motion> pending() const { return m_pending; }

private:
    std::optional<Motion> m_pending;
};
