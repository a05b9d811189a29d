/*
 * Reads the switches by position: the values after the test switch count only in their fixed
 * order.
 */
#include "gamecommandline.h"

#include "levelgeometry.h"

GameCommandLine GameCommandLine::parse(const QStringList &arguments)
{
    GameCommandLine line;
    line.hideEditorButtons = !arguments.isEmpty() && arguments.front() == QLatin1String("/ns");
    const qsizetype switchAt = arguments.indexOf(level::kTestSwitch);
    line.playTest = switchAt >= 0;
    if (line.playTest && switchAt + 1 < arguments.size())
        line.testLevel = arguments.at(switchAt + 1);
    // With the switch at index 0, the number is read at 2; "0" or "abc" leaves firstLevel empty.
    if (line.playTest && switchAt + 2 < arguments.size()) {
        bool number = false;
        const int level = arguments.at(switchAt + 2).toInt(&number);
        if (number && level >= 1)
            line.firstLevel = level;
    }
    return line;
}
