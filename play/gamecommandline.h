#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the game's own command line asks for, read once as the window is made.
struct GameCommandLine {
    // "/ns" as the first argument: the editor's buttons are hidden.
    bool hideEditorButtons = false;
    // The test switch is there: the editor's "Level testen" started the game.
    bool playTest = false;
    // The level file the test switch names; nothing when the name is missing.
    std::optional<QString> testLevel;
    // A number from 1 after the test switch's folder: the level of its
    // collection to start at ("Sammlung testen" at the level selected).
    std::optional<int> firstLevel;

    static GameCommandLine parse(const QStringList &arguments);
};
