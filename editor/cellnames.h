#pragma once

#include <QString>

// What a level character means, in the words the editor shows the designer:
// in the status bar under the pointer and in the palette's tooltips.
namespace cellnames {

// "Wand", "Käse", "Katze U", ...; every byte gets an answer.
QString meaning(char c);

// The character as it is shown in a sentence: „1“, or "Byte 9" for a byte
// that does not print.
QString shown(char c);

// A palette entry's tooltip: its name and the character it writes, "Hebel blau (W)".
QString tooltip(char c);

} // namespace cellnames
