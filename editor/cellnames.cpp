#include "cellnames.h"

namespace cellnames {

namespace {

struct Name {
    char c;
    const char *text; // UTF-8
};

// The characters the editor's palettes write, and the two without a picture.
constexpr Name kNames[] = {
    {'0', "Boden"},
    {'1', "Wand"},
    {'2', "Wand hellblau"},
    {'3', "Wand hellblau, Ecke oben rechts"},
    {'4', "Wand hellblau, Ecke unten rechts"},
    {'5', "Wand hellblau, Ecke unten links"},
    {'6', "Wand hellblau, Ecke oben links"},
    {'7', "Weg"},
    {'8', "leer, ohne Bild"},
    {'9', "leer, ohne Bild"},
    {'_', "Käse"},
    {'S', "Maus schwarz"},
    {'T', "Maus grau"},
    {'U', "Katze U"},
    {'V', "Katze V"},
    {'W', "Hebel blau"},
    {'X', "Tür blau, zu"},
    {'Y', "Tür blau, offen"},
    {'Z', "Hebel gelb"},
    {'A', "Tür gelb, zu"},
    {'B', "Tür gelb, offen"},
    {'C', "Schlange"},
    {'D', "Geist"},
};

} // namespace

QString meaning(char c)
{
    for (const Name &name : kNames)
        if (name.c == c)
            return QString::fromUtf8(name.text);
    // The game draws every letter as floor; only the twelve above place a figure.
    if (c >= 'A' && c <= 'Z')
        return QStringLiteral("Buchstabe ohne Figur, wie Boden");
    if (c >= 'a' && c <= 'z')
        return QStringLiteral("Kleinbuchstabe, wie Boden");
    return QStringLiteral("gehört nicht zu einem Level");
}

QString shown(char c)
{
    if (uchar(c) < 0x20 || uchar(c) >= 0x7f)
        return QStringLiteral("Byte %1").arg(int(uchar(c)));
    return QStringLiteral("„%1“").arg(QLatin1Char(c));
}

QString tooltip(char c)
{
    return QStringLiteral("%1 (%2)").arg(meaning(c), QString(QLatin1Char(c)));
}

} // namespace cellnames
