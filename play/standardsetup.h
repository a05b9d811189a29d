#pragma once

class PlayModel;
class TMove;

// The figures, points and engine records as both programs set them up. The
// editor differs from the game in a few figures: the first cat shows its
// marked image, the ghost is shown, and no chaser steers or tests meetings.
enum class SetupFor { Game, Editor };

// Punktanimation 13 on "_" points and the twenty figures' pictures and flags.
void setUpModel(PlayModel &model, SetupFor program);
// The twenty figures as a new window has them, with their pictures and flags
// as in setUpModel, and the records standing still: a game that starts
// afresh takes nothing over from the last one. The start letters stay, as the
// game swaps the mice's.
void resetFigures(PlayModel &model, TMove &move, SetupFor program);
// Start letters, steering and speeds of the twenty records; digits 1 to 6 are walls.
void setUpEngine(TMove &move, SetupFor program);
