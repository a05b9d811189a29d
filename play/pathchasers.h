#pragma once

#include "Move.h"
#include "cellpaths.h"

#include <optional>
#include <vector>

class TMoveFigur;

// Chasers that find the shortest way round walls and closed doors to their
// player, instead of heading straight at it and waiting behind a wall. Each
// step is one steering step of the record's speed made by the engine; the way
// is searched over the cells from the player's cell and searched again only
// when the player changes cell, a door opens or shuts, or the level changes.
class PathChasers
{
public:
    // One step of `record`'s figure towards the point (x, y) on its engine's
    // level, with its blocking table and closed doors, as xyintelmove
    // makes one, but along the shortest way; `throughClosedDoors` for the ghost.
    // Where no way leads there, or the chaser already shares the target's
    // cell, it steers straight as xyintelmove does. A record that does not
    // steer (Intelligenz other than 1 and 2) stays.
    void steer(TMoveFigur &record, qint32 x, qint32 y, bool throughClosedDoors);

    // How many searches were made: a search is redone only when it must.
    int searches() const { return m_searchCount; }

private:
    struct Search {
        paths::Cell target;
        bool throughClosedDoors;
        paths::CellPaths paths;
    };

    const paths::CellPaths &pathsTo(const TMove &engine, paths::Cell target, bool throughClosedDoors);
    // Forgets every search when the level, its blocking table or its doors
    // are no longer those the searches were made on.
    void checkLevel(const TMove &engine);

    toolkit::Lines m_lines;
    TKollAb m_table;
    std::vector<paths::Cell> m_closedDoors;
    std::vector<Search> m_cache;
    int m_searchCount = 0;
};
