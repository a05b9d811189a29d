#pragma once

#include "statefile.h"

#include <QString>

#include <optional>

struct LevelCollection;

// How far the player has come in each set of levels: the highest level of
// the set that a run has reached, so that the next run may start there. Kept
// in the game's state file, not in the settings, under "Erreicht": the stock
// levels for one player as "Erreicht/ein", for two as "Erreicht/lev", a
// collection by the place of its folder.
class ReachedLevels
{
public:
    explicit ReachedLevels(toolkit::StateFile state = toolkit::StateFile(toolkit::StateFile::standardPath(), {}));

    // The keys of the sets.
    static QString stockSet(bool twoPlayers);
    static QString collectionSet(const LevelCollection &collection);

    // The highest level reached in `set`, from 1 (also for a set never
    // played, and when the state file cannot be read) to `lastLevel`.
    int reached(const QString &set, int lastLevel) const;
    // Notes that a run has reached `level` of `set`; only a level higher than
    // the one kept is written. Nothing, or a German message about the file.
    std::optional<QString> reach(const QString &set, int level);

private:
    toolkit::StateFile m_state;
};
