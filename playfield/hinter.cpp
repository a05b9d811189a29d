#include "hinter.h"

#include "Ereignis.h"
#include "levelbounds.h"
#include "levelgeometry.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

#include <optional>

namespace hinter {

qint32 TBuchstaben::tile(char letter) const
{
    return letter >= 'A' && letter <= 'Z' ? m_tiles[size_t(letter - 'A')] : 0;
}

void TBuchstaben::setTile(char letter, qint32 tile)
{
    if (letter >= 'A' && letter <= 'Z')
        m_tiles[size_t(letter - 'A')] = tile;
}

} // namespace hinter

namespace {

// One row of a cell of the game's size, in bytes of the picture.
constexpr size_t kUsualRowBytes = size_t(level::kCellSize) * sizeof(quint32);

// The tile of one cell, or nothing where the cell cannot be drawn: a missing
// cell or a byte outside the level alphabet.
std::optional<qint32> tileOf(std::optional<char> cell, const hinter::TBuchstaben &buchstaben)
{
    if (!cell)
        return std::nullopt;
    char c = *cell;
    if (c >= 'a' && c <= 'z')
        c = char(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z')
        return buchstaben.tile(c);
    if (c == level::kPoint)
        return 0;
    if (c >= '0' && c <= '9')
        return c - '0';
    return std::nullopt;
}

// A column's piece of a picture row, the same on every line of cells: where
// it lies in the picture and in its tile, in bytes from the row's start.
struct FlatPiece {
    int column;
    int left;
    int right;
    qsizetype into;
    qsizetype from;
};

// The pieces of the columns the level part `covered` meets, each at its
// place in the picture, `shiftX` pixels from its place in the level.
std::vector<FlatPiece> flatPieces(const QRect &covered, int size, int shiftX)
{
    std::vector<FlatPiece> pieces;
    for (int k = covered.left() / size; k <= covered.right() / size; ++k) {
        const int left = std::max(k * size, covered.left());
        const int right = std::min(k * size + size - 1, covered.right());
        pieces.push_back({k, left, right, qsizetype(left + shiftX) * qsizetype(sizeof(quint32)),
                          qsizetype(left - k * size) * qsizetype(sizeof(quint32))});
    }
    return pieces;
}

// The picture the pieces are copied into, and the length of a tile's row.
struct FlatRows {
    uchar *bits;
    qsizetype stride;
    qsizetype tileStride;
};

// Copies `count` pixel rows of one line of cells, from the tiles' row
// `firstInTile` on into the picture's rows from `firstRow` on, each piece
// from its tile (`from`, none: white). Row by row of pixels, left to right:
// the picture is written in order.
void copyFlatRows(const FlatRows &rows, const std::vector<FlatPiece> &pieces, const std::vector<const uchar *> &from,
                  int firstInTile, int firstRow, int count)
{
    for (int y = 0; y < count; ++y) {
        uchar *row = rows.bits + qsizetype(firstRow + y) * rows.stride;
        const qsizetype inTile = qsizetype(firstInTile + y) * rows.tileStride;
        for (size_t i = 0; i < pieces.size(); ++i) {
            const FlatPiece &piece = pieces[i];
            const size_t bytes = size_t(piece.right - piece.left + 1) * sizeof(quint32);
            if (!from[i])
                std::fill_n(reinterpret_cast<quint32 *>(row + piece.into), piece.right - piece.left + 1, 0xffffffffu);
            // A whole cell of the usual size is copied with a length known
            // here: a few moves instead of a call.
            else if (bytes == kUsualRowBytes)
                std::memcpy(row + piece.into, from[i] + inTile, kUsualRowBytes);
            else
                std::memcpy(row + piece.into, from[i] + inTile, bytes);
        }
    }
}

// A picture of the size asked for, white unless `white` is false (every
// pixel is drawn over then). The memory of `reused` is taken when it fits
// and nobody else holds it: a level drawn anew at the same size (the
// editor's refresh, undo and redo) then touches no fresh pages.
QImage blankPicture(int width, int height, QImage reused = QImage(), bool white = true)
{
    QImage picture = reused.size() == QSize(width, height) && reused.format() == QImage::Format_RGB32
                             && reused.isDetached()
                         ? std::move(reused)
                         : QImage(width, height, QImage::Format_RGB32);
    if (white)
        picture.fill(Qt::white);
    return picture;
}

} // namespace

Thinter::Thinter(QObject *parent)
    : QObject(parent)
{
}

void Thinter::setGrose(qint32 v)
{
    if (v > 0)
        m_cellSize = v;
}

void Thinter::ANzeigen()
{
    if (!ImageList || !anzeigeImage || !DatenMemo) {
        reportError(Ereigniskomponente, failure::kComponentNotFound, *this);
        return;
    }
    const toolkit::Lines &lines = DatenMemo->lines();

    // The old picture goes first; a failed build leaves a blank one of the new size.
    QImage old = anzeigeImage->picture();
    anzeigeImage->setPicture(QImage());
    // A level beyond the size bound is refused as a failed build, like the
    // animator refuses it, instead of taking gigabytes.
    const std::optional<QSize> size = toolkit::playfieldSize(lines.width(), lines.count(), m_cellSize);
    if (!size) {
        reportError(Ereigniskomponente, failure::kBackgroundBuild, *this);
        return;
    }
    // Flat tiles cover every cell of the picture whole: no white beneath needed.
    const bool flat = flatTile(0);
    QImage picture = blankPicture(size->width(), size->height(), std::move(old), !flat);
    const bool built = flat ? drawFlatCells(lines, picture.rect(), picture, QPoint(0, 0)) : drawMaze(lines, picture);
    if (!built)
        picture.fill(Qt::white);
    anzeigeImage->setPicture(picture);
    if (!built)
        reportError(Ereigniskomponente, failure::kBackgroundBuild, *this);
}

bool Thinter::drawMaze(const toolkit::Lines &lines, QImage &picture) const
{
    if (picture.isNull())
        return true; // a level of no columns or no lines: nothing to draw
    QPainter painter(&picture);
    const int columns = lines.width();
    // Line by line, so the cells side by side fill the picture's rows in order.
    for (int r = 0; r < lines.count(); ++r)
        for (int k = 0; k < columns; ++k)
            if (!drawCell(lines, r, k, painter, QPoint(0, 0)))
                return false;
    return true;
}

bool Thinter::drawCell(const toolkit::Lines &lines, int r, int k, QPainter &painter, QPoint origin) const
{
    const std::optional<qint32> tile = tileOf(lines.cell(r, k), buchstaben);
    if (!tile)
        return false;
    ImageList->draw(painter, k * m_cellSize - origin.x(), r * m_cellSize - origin.y(), *tile);
    return true;
}

void Thinter::lookUpFlatSources() const
{
    // New flat tiles forget the lookup.
    flatTile(0);
    if (m_flatSourcesFor == buchstaben)
        return;
    m_flatSources = {};
    for (int c = 0; c < 256; ++c) {
        const std::optional<qint32> tile = tileOf(char(c), buchstaben);
        if (!tile)
            continue;
        const QImage *flat = flatTile(*tile);
        m_flatSources[size_t(c)] = {flat->isNull() ? nullptr : flat->constBits(), true};
    }
    m_flatSourcesFor = buchstaben;
}

bool Thinter::drawFlatCells(const toolkit::Lines &lines, const QRect &part, QImage &picture, QPoint at) const
{
    const int size = m_cellSize;
    const QRect covered = part & QRect(0, 0, lines.width() * size, lines.count() * size);
    if (covered.isEmpty() || picture.isNull())
        return true;
    // Each byte's tile looked up once per tile set and letters: a view draws
    // small parts often.
    lookUpFlatSources();
    const QPoint shift = at - part.topLeft();
    const std::vector<FlatPiece> pieces = flatPieces(covered, size, shift.x());
    const FlatRows rows{picture.bits(), picture.bytesPerLine(), qsizetype(size) * qsizetype(sizeof(quint32))};
    std::vector<const uchar *> from(pieces.size());
    bool whole = true;
    for (int r = covered.top() / size; r <= covered.bottom() / size; ++r) {
        const QByteArray &line = lines.all()[size_t(r)];
        for (size_t i = 0; i < pieces.size(); ++i) {
            const FlatPiece &piece = pieces[i];
            const FlatSource source =
                piece.column < line.size() ? m_flatSources[quint8(line[piece.column])] : FlatSource();
            whole = whole && source.drawable;
            from[i] = source.bits ? source.bits + piece.from : nullptr;
        }
        const int top = std::max(r * size, covered.top());
        const int bottom = std::min(r * size + size - 1, covered.bottom());
        copyFlatRows(rows, pieces, from, top - r * size, top + shift.y(), bottom - top + 1);
    }
    return whole;
}

const QImage *Thinter::flatTile(qint32 index) const
{
    if (!ImageList || ImageList->width() != m_cellSize || ImageList->height() != m_cellSize)
        return nullptr;
    if (m_flatTilesOf != ImageList.data() || m_flatTilesRevision != ImageList->revision()) {
        m_flatTilesOf = ImageList.data();
        m_flatTilesRevision = ImageList->revision();
        m_flatTiles.clear();
        m_flatSourcesFor.reset();
        for (int i = 0; i < ImageList->count(); ++i) {
            QImage flat;
            if (!ImageList->isBlank(i)) {
                flat = QImage(m_cellSize, m_cellSize, QImage::Format_RGB32);
                flat.fill(Qt::white);
                QPainter painter(&flat);
                ImageList->draw(painter, 0, 0, i);
            }
            m_flatTiles.push_back(flat);
        }
    }
    // An index outside the set draws nothing, like a blank tile.
    static const QImage nothing;
    return index >= 0 && index < qint32(m_flatTiles.size()) ? &m_flatTiles[size_t(index)] : &nothing;
}

bool Thinter::checkMaze()
{
    if (!ImageList || !anzeigeImage || !DatenMemo) {
        reportError(Ereigniskomponente, failure::kComponentNotFound, *this);
        return false;
    }
    anzeigeImage->setPicture(QImage());
    const toolkit::Lines &lines = DatenMemo->lines();
    bool built = toolkit::playfieldSize(lines.width(), lines.count(), m_cellSize).has_value();
    // Line by line through the bytes: every cell of the first line's width
    // must be there and have a tile.
    std::array<bool, 256> drawable{};
    for (int c = 0; c < 256; ++c)
        drawable[size_t(c)] = tileOf(char(c), buchstaben).has_value();
    const int columns = lines.width();
    for (const QByteArray &line : lines.all()) {
        if (!built)
            break;
        built = line.size() >= columns
             && std::all_of(line.cbegin(), line.cbegin() + columns, [&](char c) { return drawable[quint8(c)]; });
    }
    if (!built)
        reportError(Ereigniskomponente, failure::kBackgroundBuild, *this);
    return built;
}

void Thinter::drawPart(const QRect &wanted, QImage &picture, QPoint wantedAt) const
{
    // Only what falls inside the picture.
    const QRect target = QRect(wantedAt, wanted.size()) & picture.rect();
    if (target.isEmpty())
        return;
    const QRect part(wanted.topLeft() + target.topLeft() - wantedAt, target.size());
    const QPoint at = target.topLeft();
    const toolkit::Lines *lines = DatenMemo ? &DatenMemo->lines() : nullptr;
    const bool drawable = ImageList && lines && m_cellSize > 0;
    const bool flat = drawable && flatTile(0);
    const QRect covered = lines ? QRect(0, 0, lines->width() * m_cellSize, lines->count() * m_cellSize) : QRect();
    // Flat tiles cover their cells whole; white is needed only beyond them.
    if (!flat || !covered.contains(part)) {
        const quint32 white = 0xffffffffu;
        for (int y = target.top(); y <= target.bottom(); ++y)
            std::fill_n(reinterpret_cast<quint32 *>(picture.scanLine(y)) + target.left(), target.width(), white);
    }
    if (flat) {
        drawFlatCells(*lines, part, picture, at);
        return;
    }
    if (!drawable)
        return;
    QPainter painter(&picture);
    painter.setClipRect(target);
    const QPoint origin = part.topLeft() - at;
    const int firstColumn = std::max(0, part.left() / m_cellSize);
    const int lastColumn = std::min(lines->width() - 1, part.right() / m_cellSize);
    const int firstLine = std::max(0, part.top() / m_cellSize);
    const int lastLine = std::min(lines->count() - 1, part.bottom() / m_cellSize);
    // Line by line, as the whole picture is drawn; a cell that cannot be drawn stays white.
    for (int r = firstLine; r <= lastLine; ++r)
        for (int k = firstColumn; k <= lastColumn; ++k)
            drawCell(*lines, r, k, painter, origin);
}

void Thinter::releasePicture()
{
    if (anzeigeImage)
        anzeigeImage->setPicture(QImage());
}
