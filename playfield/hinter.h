#pragma once

#include "imagecontrol.h"
#include "imagelist.h"
#include "memo.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <optional>
#include <vector>

class TEreignis;

namespace hinter {

// The tile drawn under each start letter "A" … "Z"; all floor (0) at first.
class TBuchstaben
{
public:
    // `letter` is "A" … "Z"; any other byte reads 0 and writes nothing.
    qint32 tile(char letter) const;
    void setTile(char letter, qint32 tile);
    bool operator==(const TBuchstaben &) const = default;

private:
    std::array<qint32, 26> m_tiles{};
};

} // namespace hinter

// Builds the picture of the whole maze from the level text, one tile per
// cell, once per level; the animator copies it into every frame. It is also
// where the animator and the engine find the level text and the cell size.
class Thinter : public QObject
{
    Q_OBJECT
public:
    explicit Thinter(QObject *parent = nullptr);

    qint32 grose() const { return m_cellSize; }
    // Only sizes above 0 are taken.
    void setGrose(qint32 v);

    // Draws the maze into anzeigeImage. Failures are reported to the hub and
    // never leave the call.
    void ANzeigen();
    // For a level seen through a view: checks every cell as ANzeigen would,
    // reporting the same failure, but draws nothing and lets go of the whole
    // picture; the view then has its parts drawn by drawPart.
    bool checkMaze();
    // Draws the part `part` of the maze (level pixels) into `picture` with
    // its top-left corner at `at`; white where the level has no cell or a
    // cell has no tile. For a view that draws its parts as they come into view.
    void drawPart(const QRect &part, QImage &picture, QPoint at) const;
    // Lets go of the maze picture, as on the menu.
    void releasePicture();

    QPointer<toolkit::Memo> DatenMemo;
    QPointer<toolkit::ImageList> ImageList;
    QPointer<toolkit::ImageControl> anzeigeImage;
    QPointer<TEreignis> Ereigniskomponente;
    hinter::TBuchstaben buchstaben;

private:
    // Draws every cell's tile into `picture`; false at the first cell that
    // has no tile, with the cells before it drawn.
    bool drawMaze(const toolkit::Lines &lines, QImage &picture) const;
    // With flat tiles: draws the cells of the level part `part` into
    // `picture` at `at`, picture row by picture row. A cell without a tile
    // is left white and makes the result false.
    bool drawFlatCells(const toolkit::Lines &lines, const QRect &part, QImage &picture, QPoint at) const;
    // Makes the flat sources below those of the current tiles and letters.
    void lookUpFlatSources() const;
    // Draws the tile of the cell at line `r`, column `k` with `painter`,
    // whose picture shows the level from `origin` on; false for a cell
    // without a tile. For tiles that are not flat (see flatTile).
    bool drawCell(const toolkit::Lines &lines, int r, int k, QPainter &painter, QPoint origin) const;
    // The tile as the maze shows it, flattened on white, when tiles fill
    // their cells exactly: then a cell is copied row by row instead of blended.
    const QImage *flatTile(qint32 index) const;

    qint32 m_cellSize = 0;
    // Taken from the tile set of the given revision, as it is first needed.
    mutable std::vector<QImage> m_flatTiles;
    mutable const toolkit::ImageList *m_flatTilesOf = nullptr;
    mutable int m_flatTilesRevision = -1;
    // Each level byte's flat tile row source, for these letters' tiles and
    // the flat tiles above (forgotten when they are made anew).
    struct FlatSource {
        const uchar *bits = nullptr; // none: the cell is left white
        bool drawable = false;
    };
    mutable std::array<FlatSource, 256> m_flatSources{};
    mutable std::optional<hinter::TBuchstaben> m_flatSourcesFor;
};
