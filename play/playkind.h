#pragma once

#include "gamesettings.h"

#include <QString>

// The kinds of play a player chooses between in a few seconds: the classic
// game as it always was, "Modern" (turns kept for later, chasers that find
// their way, lives by the difficulty, normal to start with), or a choice of
// the single settings of one's own.
namespace playkind {

enum class Kind { Classic, Modern, Own };

// "Modern": kept turns, finding chasers, lives by the difficulty (3 at normal).
PlaySettings modern();
// Which kind the settings are. "Modern" stays Modern at any difficulty.
Kind kindOf(const PlaySettings &play);
// The kind's name: "Klassisch", "Modern", "Eigene".
QString name(Kind kind);
// A difficulty's name as the player reads it.
QString difficultyLabel(Difficulty difficulty);
// What the menu shows under the choice of players, in one line: the kind,
// and beyond the classic game its difficulty and lives.
QString menuLine(const PlaySettings &play);

} // namespace playkind
