#pragma once

#include "keymap.h"

#include <QString>
#include <QStringList>

// "Steuerung und Regeln": the keys as they are set now and the rules of the
// game in a few sentences, shown by F1.
namespace help {

// The page's title.
QString title();

// The text below the title, as plain lines. `padsShown` lists, for each
// player, the connected pad that steers it ("Gamepad 1"), empty for none;
// the pads' buttons are named when one is connected. `withLives`: a run
// counts lives (any kind of play but the classic one may), which the rules
// then tell of.
QString text(const KeyMap &keys, const QStringList &padsShown = {}, bool withLives = false);

} // namespace help
