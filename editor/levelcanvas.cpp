/*
 * Edits a level's text byte by byte and keeps the figures' places beside it, recording each edit
 * so that it can be undone and redone. An edit opens a batch on the memo, starts a CanvasChange
 * from the present places, and sends its bytes through write, which notes the old and the new one.
 * Edits that move figures then store the resulting places in the change. undo and redo play a
 * record back through setCell, so they add nothing to it.
 */
#include "levelcanvas.h"

#include "cast.h"
#include "memo.h"

#include <map>
#include <set>

namespace {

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
        // Only the first edit of a cell is inserted; later ones just replace its last byte. A cell
        // going from 'a' to 'b' and back to 'a' thus counts as unchanged.
        const auto [it, fresh] = net.try_emplace(edit.cell, edit);
        if (!fresh)
            it->second.after = edit.after;
    }
    for (const auto &[cell, edit] : net)
        if (edit.before != edit.after)
            return true;
    return false;
}

// Joins a later change to this one as a single step. placesBefore stays, since undoing the whole
// must lead back to before the first edit; `later` has to follow directly on this change.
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
    return {{}, m_places, m_places};
}

// The cell must exist and m_text must be set; callers check this first with contains or cell().
void LevelCanvas::setCell(QPoint cell, char byte)
{
    QByteArray line = text().at(cell.y());
    line[cell.x()] = byte;
    m_text->setLine(cell.y(), line);
}

void LevelCanvas::write(CanvasChange &change, QPoint cell, char byte)
{
    // Cells outside the text are skipped and not recorded, so shapes may reach over the level's
    // edge.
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
    // Built in place, so no Batch is copied or moved. Callers hold the result in a local until
    // they return, which keeps the batch open over all their writes.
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
        const FigurePlace previous = m_places[slot];
        // The old cell is cleared before the letter is written. The other way round, placing a
        // figure on its own cell again would leave floor there.
        if (previous.gesetzt)
            write(change, cellAt({previous.x, previous.y}), kFloor);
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
    // Backwards, because a cell may be written twice: after 'a' to 'b' and 'b' to 'c', undoing in
    // reverse ends at 'a', while going forwards would end at 'b'.
    for (auto edit = change.cells.rbegin(); edit != change.cells.rend(); ++edit)
        if (contains(edit->cell))
            setCell(edit->cell, edit->before);
    m_places = change.placesBefore;
}

// Clears a region and lays parts in one change, as when a part is moved. What the parts will cover
// is collected first, so that neither the clearing nor the removal of a figure's old letter
// touches those cells.
CanvasChange LevelCanvas::replaceCells(const QRegion &cleared, const std::vector<PartAt> &parts)
{
    const auto together = batch();
    CanvasChange change = begin();
    std::set<QPoint, CellOrder> laid;
    // Where each figure of the parts goes: column by column, the last wins.
    std::map<int, QPoint> moved;
    for (const PartAt &p : parts) {
        for (int column = 0; column < p.part.width(); ++column)
            for (int line = 0; line < p.part.height(); ++line) {
                const QPoint cell = p.origin + QPoint(column, line);
                const char c = p.part.at({column, line});
                // Holes and cells outside the level count as not laid: a cleared cell under a hole
                // still becomes floor.
                if (c == LevelPart::kHole || !contains(cell))
                    continue;
                laid.insert(cell);
                if (const cast::Figure *figure = cast::byLetter(c); figure && hasSlot(figure->paletteSlot))
                    moved[figure->paletteSlot] = cell;
            }
    }
    for (const QRect &r : cleared)
        for (int line = r.top(); line <= r.bottom(); ++line)
            for (int column = r.left(); column <= r.right(); ++column)
                if (!laid.count({column, line}))
                    write(change, {column, line}, kFloor);
    for (const auto &[slot, cell] : moved) {
        const FigurePlace previous = m_places[slot];
        const QPoint was = cellAt({previous.x, previous.y});
        // A figure has one place, so its letter at the former one goes, unless a part covers that
        // cell anyway.
        if (previous.gesetzt && !laid.count(was))
            write(change, was, kFloor);
    }
    for (const PartAt &p : parts)
        for (int line = 0; line < p.part.height(); ++line)
            for (int column = 0; column < p.part.width(); ++column) {
                const char c = p.part.at({column, line});
                if (c != LevelPart::kHole)
                    write(change, p.origin + QPoint(column, line), c);
            }
    for (const auto &[slot, cell] : moved)
        m_places[slot] = {cell.x() * kCellSize, cell.y() * kCellSize, true};
    // Runs after the writing, since it compares the final text: a figure whose cell was cleared or
    // laid over, and no longer holds its letter, is no longer placed. Cells this edit did not
    // touch are left out, whatever they hold.
    for (const cast::Figure &figure : cast::kFigures) {
        FigurePlace &place = m_places[figure.paletteSlot];
        const QPoint cell = cellAt({place.x, place.y});
        const bool written = laid.count(cell) || cleared.contains(cell);
        if (place.gesetzt && written && text().cell(cell.y(), cell.x()) != figure.letter)
            place.gesetzt = false;
    }
    change.placesAfter = m_places;
    return change;
}
