#pragma once

#include "drawingtool.h"
#include "lines.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>

// The texts of the editor's status bar, one per field, made from the level
// and the editor's state so that they are tested without a window.
namespace statustext {

// The cell under the pointer, counted from 1 as a designer counts: "Spalte 12,
// Zeile 1: „1“ Wand". `cell` counts from 0; nothing when the pointer is off
// the field gives an empty text.
QString cell(const toolkit::Lines &level, std::optional<QPoint> cell);

// The chosen tool and what it lays: "Rechteck: Wand (1)".
QString tool(DrawingTool tool, char writes);

// A part as the brush: "Einfügen: Teil 12 × 8 (X, Y kippen, Z dreht, Esc hört auf)".
QString brush(QSize size);

// "Käse: 84"; beyond what the game's point table holds, both figures:
// "Käse: 1200, davon zählen 1000".
QString points(int count);

// "geändert" while the level has unsaved changes, else empty.
QString modified(bool on);

} // namespace statustext
