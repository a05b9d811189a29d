#pragma once

#include "levelgeometry.h"
#include "lines.h"

#include <QString>

// What the editor knows about level files: the text of a new level, which
// files are the game's own, and how an own level's name is completed.
namespace levelfiles {

// The file dialogs' choices: own levels first, then every file.
QString filter();

// 26 lines of 35 cells: a border of wall "1" round an empty floor "0".
toolkit::Lines newLevel();

// True for the game's stock levels: the file's own name ends in ".lev"
// (from its last "." on, compared exactly).
bool isProtected(const QString &path);

// `path` with ".lei" appended when the file's own name holds no ".". Only the
// name counts, not the folders above it: "my.levels/maze" still becomes
// "my.levels/maze.lei", which the game's file dialog then offers.
QString withOwnExtension(const QString &path);

// The question before "Speichern unter...." replaces the file `path`.
QString replaceQuestion(const QString &path);

} // namespace levelfiles
