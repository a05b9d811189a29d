#pragma once

class TFigur;
class TMove;
class Tanim;

// What one tick and one key do to the figures of a running level, apart from
// any window: the game's window and the headless game both play through it.
namespace tickplay {

// Whether player 1 has left the field through a gap in the outer wall.
bool leftField(const Tanim &anim);
// The walking frames of the mice, each chaser's steering step towards its
// player (in two-player mode the nearer one; else every shown player in
// turn) and the ghost's frame.
void moveChasers(TMove &move, Tanim &anim, bool twoPlayers);
// A key for the players: each shown player whose key it is gets its motion,
// and every shown player faces the way it runs.
void keyDown(TMove &move, Tanim &anim, int key);

} // namespace tickplay
