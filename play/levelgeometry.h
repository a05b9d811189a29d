#pragma once

#include "lines.h"

#include <QString>

#include <algorithm>
#include <vector>

// What a level text means on the playfield: its characters, the size of a
// cell, the order in which cells are visited, and how far figures step.
namespace level {

// The characters of a level text besides the figures' start letters.
inline constexpr char kFloor = '0';
inline constexpr char kFirstWall = '1';
inline constexpr char kLastWall = '6';
inline constexpr char kPath = '7'; // walkable, drawn as a path
inline constexpr char kPoint = '_';
// The picture of the point tool in the editor's figure palette.
inline constexpr int kPointPaletteSprite = 13;

// Every cell is a square of this many pixels in both programs.
inline constexpr int kCellSize = 20;
// A player moves half a cell per tick.
inline constexpr int kPlayerStep = 10;
// Two figures meet when they come closer than kCellSize − kMeetingMargin on
// both axes; a point is taken on any overlap.
inline constexpr int kMeetingMargin = 10;
inline constexpr int kPointMargin = 0;

// The stock levels' extension: a file with it is never loaded as an own
// level nor written by the editor.
inline const QString kStockSuffix = QStringLiteral(".lev");
// Shown when a stock level of the game is to be opened or overwritten.
QString protectedMessage();
// The game's switch that plays the level file named by the next argument at once.
inline const QString kTestSwitch = QStringLiteral("/TestLevelLoadFunktionMitErweitertenFunktionen");

constexpr bool isWall(char c)
{
    return c >= kFirstWall && c <= kLastWall;
}

constexpr bool isFigureLetter(char c)
{
    return c >= 'A' && c <= 'Z';
}

// The bytes a level text may hold: digits, letters and the point.
constexpr bool inAlphabet(char c)
{
    return (c >= '0' && c <= '9') || isFigureLetter(c) || (c >= 'a' && c <= 'z') || c == kPoint;
}

// Whether the file's extension (from its last point on) is exactly ".lev".
bool isProtectedFile(const QString &path);

// A cell of the level text: column and line, counted from 0.
struct Cell {
    int column = 0;
    int line = 0;
    bool operator==(const Cell &) const = default;
};

// The top-left pixel of a cell.
constexpr int pixelOf(int cellIndex)
{
    return cellIndex * kCellSize;
}

// The cells whose byte satisfies `keep`, column by column and each column
// from the top: the order in which points are numbered and figures placed,
// so a letter found twice ends on its last cell in this order. Only columns
// within the first line's length count. Gathering line by line and ordering
// afterwards visits only the cells the text has, however the lengths differ.
template <typename Keep>
std::vector<Cell> cellsInScanOrder(const toolkit::Lines &lines, Keep keep)
{
    std::vector<Cell> found;
    const int columns = lines.width();
    for (int r = 0; r < lines.count(); ++r) {
        const QByteArray &text = lines.all()[size_t(r)];
        const int end = std::min<int>(columns, int(text.size()));
        for (int k = 0; k < end; ++k)
            if (keep(text[k]))
                found.push_back({k, r});
    }
    std::stable_sort(found.begin(), found.end(), [](Cell a, Cell b) { return a.column < b.column; });
    return found;
}

} // namespace level
