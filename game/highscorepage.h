#pragma once

#include "highscores.h"

#include <QString>

// The high-score table as the "Bestenliste" page shows it: one table per
// mode, with place, name, score, levels and date, or a note that no run has
// entered it yet.
QString highScoreHtml(const HighScores &scores);
