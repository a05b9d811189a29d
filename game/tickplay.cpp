#include "tickplay.h"

#include "Move.h"
#include "anim.h"
#include "cast.h"

namespace tickplay {

namespace {

// A mouse's walking frame runs through three pictures on the side it faces.
void nextFrame(TFigur &f)
{
    f.animation = f.animation - f.temp1 + 1;
    if (f.animation > 2)
        f.animation = 0;
    f.animation += f.temp1;
}

struct Direction {
    int key;
    int player;
    qint32 x;
    qint32 y;
};

// The keys and the motion they give a player's record, in pixels per step.
constexpr Direction kKeys[] = {
    {Qt::Key_Delete, 1, 0, 0},  {Qt::Key_Left, 1, -10, 0}, {Qt::Key_Right, 1, 10, 0},
    {Qt::Key_Up, 1, 0, -10},    {Qt::Key_Down, 1, 0, 10},  {Qt::Key_Q, 2, 0, 0},
    {Qt::Key_A, 2, -10, 0},     {Qt::Key_D, 2, 10, 0},     {Qt::Key_W, 2, 0, -10},
    {Qt::Key_S, 2, 0, 10},
};

} // namespace

bool leftField(const Tanim &anim)
{
    const TFigur &player = *anim.figur(1);
    return player.x() < 0 || player.y() < 0 || player.x() > anim.width() || player.y() > anim.height();
}

void moveChasers(TMove &move, Tanim &anim, bool twoPlayers)
{
    TFigur *player1 = anim.figur(1);
    TFigur *player2 = anim.figur(2);
    nextFrame(*player1);
    nextFrame(*player2);

    if (twoPlayers) {
        for (int n : cast::kChasers) {
            TFigur *chaser = anim.figur(n);
            if (!chaser->anzeigen)
                continue;
            const TFigur *target = move.Naher(player1, player2, chaser);
            move.FigurMove(n)->xyintelmove(target->x(), target->y());
        }
    } else {
        // Each shown player is chased in turn: with both on the field every
        // chaser makes two steps in one tick.
        for (TFigur *target : {player1, player2}) {
            if (!target->anzeigen)
                continue;
            for (int n : cast::kChasers)
                if (anim.figur(n)->anzeigen)
                    move.FigurMove(n)->xyintelmove(target->x(), target->y());
        }
    }

    TFigur *ghost = anim.figur(cast::kGhost);
    if (ghost->anzeigen) {
        ghost->animation += 1;
        if (ghost->animation > 2)
            ghost->animation = 0;
    }
}

void keyDown(TMove &move, Tanim &anim, int key)
{
    for (int player : {1, 2}) {
        TFigur *f = anim.figur(player);
        if (!f->anzeigen)
            continue;
        TMoveFigur *record = move.FigurMove(player);
        for (const Direction &d : kKeys) {
            if (d.key == key && d.player == player) {
                record->xBewegung = d.x;
                record->yBewegung = d.y;
            }
        }
        // Up and down keep the side the mouse faced.
        if (record->xBewegung < 0)
            f->temp1 = 0;
        else if (record->xBewegung > 0)
            f->temp1 = 3;
    }
}

} // namespace tickplay
