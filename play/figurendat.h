#pragma once

#include <QtGlobal>

// One figure on the playfield: a player's mouse, a chaser, a lever or a door.
// `x` and `y` are written through their setters, which keep the value they
// replace in `xAlt` / `yAlt`: the game pushes a figure back from a closed door
// by writing those back. A new figure has every field 0 or false.
class TFigur
{
public:
    qint32 x() const { return m_x; }
    qint32 y() const { return m_y; }
    // Runs on every write, also when v equals x: afterwards xAlt holds the old x.
    void setX(qint32 v);
    void setY(qint32 v);
    qint32 xAlt() const { return m_xAlt; }
    qint32 yAlt() const { return m_yAlt; }

    // The frame's direct motion: moves the figure without touching xAlt/yAlt.
    void shiftDirectly(qint32 dx, qint32 dy);

    qint32 temp1 = 0; // free for the host: the game keeps a mouse's facing here
    qint32 temp2 = 0; // free for the host: the game keeps a lever's last use here
    qint32 bild = 0;
    qint32 animation = 0; // added to bild; may be negative
    bool anzeigen = false;
    bool FigurKollisionen = false;
    bool Punkteschnappen = false;
    qint32 xBewegung = 0; // direct motion per frame, added as each frame is made
    qint32 yBewegung = 0;
    qint32 xStart = 0; // the start cell, set by the engine's placement pass
    qint32 yStart = 0;

private:
    qint32 m_x = 0;
    qint32 m_y = 0;
    qint32 m_xAlt = 0;
    qint32 m_yAlt = 0;
};
