/*
 * Changes the level text byte by byte in the memo and reports what was written. A painting method
 * opens a batch, starts a CanvasChange from the current places, sends its cells through write()
 * and returns the change, which undo() and redo() can replay later. setCell() itself checks
 * nothing: write(), undo() and redo() first make sure that the cell exists.
 */
#include "levelcanvas.h"

#include "memo.h"

#include <map>

namespace {

// text() returns a reference, so the empty text must outlive the call.
const toolkit::Lines kNoText;

// Orders cells by line, then column, for a map of them.
struct CellOrder {
    bool operator()(QPoint a, QPoint b) const { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); }
};

} // namespace

bool CanvasChange::changesText() const
{
    // A cell written twice counts by its first byte before and its last after.
    std::map<QPoint, CellEdit, CellOrder> net;
    for (const CellEdit &edit : cells) {
        const auto [it, fresh] = net.try_emplace(edit.cell, edit);
        // The first "before" stays: '1' to '0' and then '0' to '1' nets to '1' on both sides,
        // which is no change.
        if (!fresh)
            it->second.after = edit.after;
    }
    for (const auto &[cell, edit] : net)
        if (edit.before != edit.after)
            return true;
    return false;
}

void CanvasChange::extend(const CanvasChange &later)
{
    cells.insert(cells.end(), later.cells.begin(), later.cells.end());
    placesAfter = later.placesAfter;
}

void LevelCanvas::setText(toolkit::Memo *text)
{
    m_text = text;
}

const toolkit::Lines &LevelCanvas::text() const
{
    return m_text ? m_text->lines() : kNoText;
}

bool LevelCanvas::contains(QPoint cell) const
{
    return text().cell(cell.y(), cell.x()).has_value();
}

void LevelCanvas::setPlace(int slot, FigurePlace place)
{
    if (hasSlot(slot))
        m_places[slot] = place;
}

CanvasChange LevelCanvas::begin() const
{
    // Both sides start with the same places, so a change that moves no figure restores them
    // unaltered.
    return {{}, m_places, m_places};
}

void LevelCanvas::setCell(QPoint cell, char byte)
{
    // The memo takes whole lines, so one byte means copying its line and setting it back.
    QByteArray line = text().at(cell.y());
    line[cell.x()] = byte;
    m_text->setLine(cell.y(), line);
}

void LevelCanvas::write(CanvasChange &change, QPoint cell, char byte)
{
    const std::optional<char> before = text().cell(cell.y(), cell.x());
    if (!before)
        return;
    change.cells.push_back({cell, *before, byte});
    setCell(cell, byte);
}

std::optional<toolkit::Memo::Batch> LevelCanvas::batch()
{
    if (!m_text)
        return std::nullopt;
    return std::optional<toolkit::Memo::Batch>(std::in_place, *m_text);
}

CanvasChange LevelCanvas::paintTiles(const std::vector<QPoint> &cells, char tile)
{
    const auto together = batch();
    CanvasChange change = begin();
    for (const QPoint cell : cells)
        write(change, cell, tile);
    return change;
}

CanvasChange LevelCanvas::placeFigure(QPoint cell, int slot, char letter)
{
    const auto together = batch();
    CanvasChange change = begin();
    if (!contains(cell))
        return change;
    if (hasSlot(slot)) {
        // The old cell is cleared before the letter is written: a figure placed again on its own
        // cell must end as its letter, not as floor.
        const FigurePlace previous = m_places[slot];
        if (previous.gesetzt)
            write(change, cellAt({previous.x, previous.y}), kFloor);
        // Places hold pixels, the cell times kCellSize, which cellAt() divides back without a
        // remainder.
        m_places[slot] = {cell.x() * kCellSize, cell.y() * kCellSize, true};
    }
    write(change, cell, letter);
    change.placesAfter = m_places;
    return change;
}

void LevelCanvas::redo(const CanvasChange &change)
{
    const auto together = batch();
    for (const CellEdit &edit : change.cells)
        if (contains(edit.cell))
            setCell(edit.cell, edit.after);
    m_places = change.placesAfter;
}

void LevelCanvas::undo(const CanvasChange &change)
{
    const auto together = batch();
    // A cell painted from '1' to '2' and then to '3' goes back to '2' and then '1'; in forward
    // order it would end at '2'.
    for (auto edit = change.cells.rbegin(); edit != change.cells.rend(); ++edit)
        if (contains(edit->cell))
            setCell(edit->cell, edit->before);
    m_places = change.placesBefore;
}
