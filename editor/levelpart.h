#pragma once

#include "lines.h"

#include <QByteArray>
#include <QPoint>
#include <QRegion>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

// A part of a level: a rectangle of cells taken from it, to be laid again
// elsewhere (copy, cut, paste, a moved selection, a stamp). A cell the part
// does not hold is a hole: laid, it leaves the level's cell as it is. As text
// (the clipboard's form) a part is one line per row in the level's own
// characters, a hole a space, so that it reads as a level in any text editor.
class LevelPart
{
public:
    static constexpr char kHole = ' ';

    LevelPart() = default;
    // Rows of equal length; a shorter row is filled up with holes.
    explicit LevelPart(std::vector<QByteArray> rows);

    // The cells of `level` in `cells` (columns and lines), within their
    // bounding rectangle; cells the level does not have are holes.
    static LevelPart fromLevel(const toolkit::Lines &level, const QRegion &cells);
    // Level text as a part, or nothing and a German reason in `error`: text
    // with a character no level holds, no cell at all, or beyond the size bound.
    static std::optional<LevelPart> fromText(const QString &text, QString *error);
    QString toText() const;

    bool isEmpty() const { return m_rows.empty(); }
    QSize size() const { return {width(), int(m_rows.size())}; }
    int width() const { return m_rows.empty() ? 0 : int(m_rows.front().size()); }
    int height() const { return int(m_rows.size()); }
    // The byte at (column, row) of the part; a hole or outside gives kHole.
    char at(QPoint cell) const;
    const std::vector<QByteArray> &rows() const { return m_rows; }
    // The cells that are no hole, relative to the part's top-left corner.
    QRegion region() const;

    // Left-right, top-bottom, a quarter turn clockwise or back.
    LevelPart flippedLeftRight() const;
    LevelPart flippedTopBottom() const;
    LevelPart turned(bool clockwise) const;

    bool operator==(const LevelPart &) const = default;

private:
    std::vector<QByteArray> m_rows;
};
