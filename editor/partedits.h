#pragma once

#include "levelcanvas.h"
#include "levelpart.h"
#include "mirror.h"

#include <QPoint>

class LevelDocument;

// What the editor does with parts of a level: the selection copied, erased,
// moved, flipped and turned, and a part laid. Each change is recorded as one
// step of the document's history and handed back, for the window to show.
namespace partedits {

enum class Turn { LeftRight, TopBottom, Clockwise, Anticlockwise };

LevelPart turned(const LevelPart &part, Turn how);

// The selected cells as a part; empty without a selection.
LevelPart copy(const LevelDocument &document);
// The selected cells become floor.
CanvasChange erase(LevelDocument &document);
// Lays `part` with its top-left corner at `origin`, and its mirror images.
CanvasChange lay(LevelDocument &document, QPoint origin, const LevelPart &part, Mirror m = Mirror::Off);
// The selected cells move by `offset`, floor stays behind; the selection moves along.
CanvasChange move(LevelDocument &document, QPoint offset);
// The selected cells flipped or turned where they stand (a turn about the
// middle of their rectangle, moved into the level where it fits); the
// selection takes their new shape.
CanvasChange turnSelection(LevelDocument &document, Turn how);

} // namespace partedits
