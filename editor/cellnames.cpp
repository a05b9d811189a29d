/*
 * Turns a level byte into words for the designer. meaning() looks the byte up in a table and falls
 * back to its character range, shown() quotes the byte or gives its number, and tooltip() joins a
 * meaning with its character. Texts are translated at each call, so they follow the translators
 * installed at that moment.
 */
#include "cellnames.h"

#include <QCoreApplication>

namespace cellnames {

namespace {

struct Name {
    char c;
    const char *text; // UTF-8, translated where it is shown
};

// The characters the editor's palettes write, and the two without a picture.
constexpr Name kNames[] = {
    {'0', QT_TRANSLATE_NOOP("CellNames", "Boden")},
    {'1', QT_TRANSLATE_NOOP("CellNames", "Wand")},
    {'2', QT_TRANSLATE_NOOP("CellNames", "Wand hellblau")},
    {'3', QT_TRANSLATE_NOOP("CellNames", "Wand hellblau, Ecke oben rechts")},
    {'4', QT_TRANSLATE_NOOP("CellNames", "Wand hellblau, Ecke unten rechts")},
    {'5', QT_TRANSLATE_NOOP("CellNames", "Wand hellblau, Ecke unten links")},
    {'6', QT_TRANSLATE_NOOP("CellNames", "Wand hellblau, Ecke oben links")},
    {'7', QT_TRANSLATE_NOOP("CellNames", "Weg")},
    {'8', QT_TRANSLATE_NOOP("CellNames", "leer, ohne Bild")},
    {'9', QT_TRANSLATE_NOOP("CellNames", "leer, ohne Bild")},
    {'_', QT_TRANSLATE_NOOP("CellNames", "Käse")},
    {'S', QT_TRANSLATE_NOOP("CellNames", "Maus schwarz")},
    {'T', QT_TRANSLATE_NOOP("CellNames", "Maus grau")},
    {'U', QT_TRANSLATE_NOOP("CellNames", "Katze U")},
    {'V', QT_TRANSLATE_NOOP("CellNames", "Katze V")},
    {'W', QT_TRANSLATE_NOOP("CellNames", "Hebel blau")},
    {'X', QT_TRANSLATE_NOOP("CellNames", "Tür blau, zu")},
    {'Y', QT_TRANSLATE_NOOP("CellNames", "Tür blau, offen")},
    {'Z', QT_TRANSLATE_NOOP("CellNames", "Hebel gelb")},
    {'A', QT_TRANSLATE_NOOP("CellNames", "Tür gelb, zu")},
    {'B', QT_TRANSLATE_NOOP("CellNames", "Tür gelb, offen")},
    {'C', QT_TRANSLATE_NOOP("CellNames", "Schlange")},
    {'D', QT_TRANSLATE_NOOP("CellNames", "Geist")},
};

} // namespace

// The table goes first, so its letters never reach the general answers: 'S' gets its own name, 'E'
// the text for letters without a figure.
QString meaning(char c)
{
    for (const Name &name : kNames)
        if (name.c == c)
            return QCoreApplication::translate("CellNames", name.text);
    // The game draws every letter as floor; only the twelve above place a figure.
    if (c >= 'A' && c <= 'Z')
        return QCoreApplication::translate("CellNames", "Buchstabe ohne Figur, wie Boden");
    if (c >= 'a' && c <= 'z')
        return QCoreApplication::translate("CellNames", "Kleinbuchstabe, wie Boden");
    // Whatever is left ends here, for example '#', a space or a control byte.
    return QCoreApplication::translate("CellNames", "gehört nicht zu einem Level");
}

QString shown(char c)
{
    // The cast matters where char is signed: byte 0xE4 would be negative there, but is shown as
    // "Byte 228".
    if (uchar(c) < 0x20 || uchar(c) >= 0x7f)
        return QCoreApplication::translate("CellNames", "Byte %1").arg(int(uchar(c)));
    return QCoreApplication::translate("CellNames", "„%1“").arg(QLatin1Char(c));
}

QString tooltip(char c)
{
    // Both values go into one arg() call, so a percent sign in the first cannot be taken for a
    // placeholder.
    return QStringLiteral("%1 (%2)").arg(meaning(c), QString(QLatin1Char(c)));
}

} // namespace cellnames
