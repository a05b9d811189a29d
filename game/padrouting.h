#pragma once

#include "keymap.h"

#include <QString>

#include <array>

namespace toolkit {
struct PadEvent;
}

// What a gamepad's event does in the game. A pad that comes or goes is
// named, and a mouse whose pad went away pauses its level; in a level the
// players steer, a pad steers the player it is set for, Start pauses and
// Back asks to abort; elsewhere its buttons are the keys they stand for.
namespace padrouting {

// How often the pads are read with `connected` pads, in milliseconds: well
// within a tick while one is connected, so a press is never late; without
// one only now and then, for a pad plugged in, so that a game played on the
// keyboard is not woken fifty times a second.
int pollInterval(int connected);

// The player `pad` steers (pads counted from 1), or 0.
int playerOfPad(int pad, const std::array<int, 2> &padOfPlayer);

struct Situation {
    // A level runs or stands paused, with no question, page, demo or replay over it.
    bool playersSteer = false;
    // A level runs, steered by the players.
    bool steeredLevelRuns = false;
    std::array<int, 2> padOfPlayer{};
};

struct Outcome {
    enum class Kind {
        Notice,         // a pad came or went
        PauseAndNotice, // the pad of a mouse in a running level went
        TogglePause,    // Start in a level
        AskToAbort,     // Back in a level
        Steer,          // a player's action
        Ignored,        // a press in a level that steers no one
        Key,            // outside a level: the key the button stands for
    };
    Kind kind = Kind::Notice;
    QString notice{};
    KeyMap::Binding steer{};
    int key = 0; // a Qt::Key
};
// What `event` does in `situation`.
Outcome route(const toolkit::PadEvent &event, const Situation &situation);

} // namespace padrouting
