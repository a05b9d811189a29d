#include "steeringkey.h"

#include <QChar>
#include <QKeyEvent>

namespace {

// Player 2's keys by their X11 key code (the Linux scan code + 8), the same
// on every layout of a PC keyboard.
struct PlacedKey {
    quint32 scanCode;
    int key;
};

constexpr PlacedKey kPlayerTwoKeys[] = {
    {24, Qt::Key_Q}, {25, Qt::Key_W}, {38, Qt::Key_A}, {39, Qt::Key_S}, {40, Qt::Key_D},
};

bool isNonLatinLetter(int key)
{
    // Qt gives a letter key the code of its upper-case letter; special keys
    // (arrows, Delete) lie far above the last character.
    if (key <= 0 || key > 0x10FFFF)
        return false;
    const char32_t c = char32_t(key);
    return QChar::isLetter(c) && QChar::script(c) != QChar::Script_Latin;
}

} // namespace

int steeringKey(const QKeyEvent &event)
{
    const int key = event.key();
    if (!isNonLatinLetter(key))
        return key;
    for (const PlacedKey &placed : kPlayerTwoKeys)
        if (placed.scanCode == event.nativeScanCode())
            return placed.key;
    return key;
}
