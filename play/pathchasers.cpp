/*
 * Steers a chaser one step along the shortest way over the level's cells. steer checks the record
 * and the model, lets checkLevel drop outdated searches, asks pathsTo for the search made from the
 * target's cell, and turns the next cell on the way into a direct step. Searches are shared by the
 * chasers steered through the same object, so two with the same target cell and door rule use one.
 */
#include "pathchasers.h"

#include "doorways.h"

#include <algorithm>
#include <cstdlib>

namespace {

int sign(qint64 v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

} // namespace

void PathChasers::checkLevel(const TMove &engine)
{
    const PlayModel *model = engine.model();
    const toolkit::Lines &lines = model->lines();
    const std::vector<paths::Cell> doors = doorways::closedDoorCells(*model);
    // Compares contents, so a door that opens or shuts empties the cache. pathsTo takes the
    // field's size from m_lines, so this check has to run before it.
    if (lines == m_lines && engine.Kollisionen() == m_table && doors == m_closedDoors)
        return;
    m_lines = lines;
    m_table = engine.Kollisionen();
    m_closedDoors = doors;
    m_cache.clear();
}

const paths::CellPaths &PathChasers::pathsTo(const TMove &engine, paths::Cell target, bool throughClosedDoors)
{
    for (const Search &s : m_cache)
        if (s.target == target && s.throughClosedDoors == throughClosedDoors)
            return s.paths;
    // One search per kind of chaser and player is all a tick needs.
    if (m_cache.size() >= 4)
        m_cache.erase(m_cache.begin());
    ++m_searchCount;
    m_cache.push_back({target, throughClosedDoors,
                       paths::CellPaths(m_lines.width(), m_lines.count(),
                                        doorways::passable(engine, throughClosedDoors), target)});
    // The reference points into m_cache and holds only until the next call of pathsTo or
    // checkLevel.
    return m_cache.back().paths;
}

void PathChasers::steer(TMoveFigur &record, qint32 x, qint32 y, bool throughClosedDoors)
{
    if (record.Intelligenz != 1 && record.Intelligenz != 2)
        return;
    const TMove &engine = record.engine();
    const PlayModel *model = engine.model();
    const TFigur *f = model ? model->figur(record.Nummer()) : nullptr;
    if (!f || !model->hasLevel() || model->cellSize() < 1) {
        record.xyintelmove(x, y);
        return;
    }
    checkLevel(engine);
    const qint32 cellSize = model->cellSize();
    const paths::Cell from = paths::cellAt(f->x(), f->y(), cellSize);
    const std::optional<paths::Cell> next =
        pathsTo(engine, paths::cellAt(x, y, cellSize), throughClosedDoors).towardsOrigin(from);
    if (!next) {
        record.xyintelmove(x, y);
        return;
    }
    const qint32 s = record.Geschwindigkeit;
    const int dx = next->column - from.column;
    const int dy = next->line - from.line;
    if (record.stepDirectly(dx * s, dy * s))
        return;
    // Walled although the next cell is open: the chaser is not lined up with
    // its cell across the way. It lines up first, never past the cell.
    const qint64 across = dx != 0 ? qint64(f->y()) - paths::pixelOf(from.line, cellSize)
                                   : qint64(f->x()) - paths::pixelOf(from.column, cellSize);
    // Off by 7 at speed 5, the chaser moves 5 back and then, if still walled, the last 2; the
    // minimum keeps it from overshooting and swinging to and fro.
    const qint32 by = qint32(-sign(across) * std::min<qint64>(s, std::abs(across)));
    if (dx != 0)
        record.stepDirectly(0, by);
    else
        record.stepDirectly(by, 0);
}
