#pragma once

#include "levelgeometry.h"
#include "levelpart.h"
#include "lines.h"
#include "memo.h"

#include <QPoint>
#include <QPointer>
#include <QRegion>

#include <array>
#include <optional>
#include <vector>

// Where a figure stands in the level: the top-left pixel corner of its cell.
struct FigurePlace {
    int x = 0;
    int y = 0;
    bool gesetzt = false;
    bool operator==(const FigurePlace &) const = default;
};

// Indexed by a figure tool's slot, 1 … 13; 0 and 5 belong to no figure.
using FigurePlaces = std::array<FigurePlace, 14>;

// One cell written by a paint: its column (x) and line (y), and its byte
// before and after. A cell written with the byte it held is still listed,
// so that the screen shows the tool there.
struct CellEdit {
    QPoint cell;
    char before = 0;
    char after = 0;
    bool operator==(const CellEdit &) const = default;
};

// What one paint operation did: the cells in the order written (a cell may
// come twice) and the figure places around it.
struct CanvasChange {
    std::vector<CellEdit> cells;
    FigurePlaces placesBefore{};
    FigurePlaces placesAfter{};

    // True when some cell holds another byte than before; the places alone
    // make no change of the level.
    bool changesText() const;
    // Appends a change made after this one: one stroke, one change.
    void extend(const CanvasChange &later);
};

// A part to lay with its top-left corner on `origin` (column, line).
struct PartAt {
    QPoint origin;
    LevelPart part;
};

// The level being edited: the level text, held in the memo that every
// playfield component reads, and the place each figure was last put. Every
// paint goes through here and reports the cells it wrote; the window only
// draws them and records them in the history.
class LevelCanvas
{
public:
    static constexpr int kCellSize = level::kCellSize;
    static constexpr char kFloor = level::kFloor;

    LevelCanvas() = default;
    explicit LevelCanvas(toolkit::Memo *text) { setText(text); }
    void setText(toolkit::Memo *text);

    const toolkit::Lines &text() const;
    // True when the text has a byte at `cell`: the text view takes any text,
    // so a line may end early and nothing may be written past it.
    bool contains(QPoint cell) const;
    // The cell under a pixel of the level's picture (QPoint's division rounds).
    static QPoint cellAt(QPoint pixel) { return {pixel.x() / kCellSize, pixel.y() / kCellSize}; }

    const FigurePlaces &places() const { return m_places; }
    void setPlaces(const FigurePlaces &places) { m_places = places; }
    void setPlace(int slot, FigurePlace place);

    // Writes `tile` into each cell that exists; the figure places stay.
    CanvasChange paintTiles(const std::vector<QPoint> &cells, char tile);
    CanvasChange paintTile(QPoint cell, char tile) { return paintTiles({cell}, tile); }
    // Writes `letter` into `cell`. A figure (`slot` 1 … 13) stands at one place
    // only: its previous cell becomes floor, whatever it holds by now, and the
    // slot takes the new cell. The point (`slot` 0) has no place and no limit.
    // A cell that does not exist changes nothing at all.
    CanvasChange placeFigure(QPoint cell, int slot, char letter);
    // Turns the cells of `cleared` into floor, then lays `parts` in order:
    // their holes and their cells past the level's edge change nothing. A
    // figure's letter in a part moves the figure there, as placing it does
    // (the last one column by column, as the game places it); its previous
    // cell becomes floor unless a part covers it. A figure whose cell ends
    // up holding another byte loses its place: nothing marks it any more.
    CanvasChange replaceCells(const QRegion &cleared, const std::vector<PartAt> &parts);
    // The cells of the level: (0, 0) to the first line's width and the line count.
    QRect bounds() const { return {0, 0, text().width(), text().count()}; }

    // Puts the cells of `change` to their bytes after it, in order, or back to
    // those before it, in reverse order; the places follow.
    void redo(const CanvasChange &change);
    void undo(const CanvasChange &change);

private:
    static bool hasSlot(int slot) { return slot >= 1 && slot < int(FigurePlaces().size()); }
    void write(CanvasChange &change, QPoint cell, char byte);
    void setCell(QPoint cell, char byte);
    // Holds back the text's change signal until the cells of one change are
    // all written; nothing while the canvas has no text.
    std::optional<toolkit::Memo::Batch> batch();
    CanvasChange begin() const;

    QPointer<toolkit::Memo> m_text;
    FigurePlaces m_places{};
};
