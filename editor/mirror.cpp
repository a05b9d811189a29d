/*
 * Works out where painted cells and whole parts land when they are mirrored in the level. Both
 * cells() and parts() return the originals first and append the images, leaving out an image that
 * would only repeat its original. Single cells are mirrored by position alone, while a part is
 * also flipped inside and loses its figures.
 */
#include "mirror.h"

#include "cast.h"

#include <algorithm>

namespace mirror {

bool leftRight(Mirror m)
{
    return m == Mirror::LeftRight || m == Mirror::Both;
}

bool topBottom(Mirror m)
{
    return m == Mirror::TopBottom || m == Mirror::Both;
}

namespace {

// The images of `cell` by each axis `m` uses: left-right, top-bottom, both.
std::vector<QPoint> images(QPoint cell, Mirror m, QSize level)
{
    // Columns count from 0, so in a level 10 wide column 3 goes to 10 - 1 - 3 = 6.
    const QPoint across(level.width() - 1 - cell.x(), cell.y());
    const QPoint down(cell.x(), level.height() - 1 - cell.y());
    const QPoint opposite(across.x(), down.y());
    switch (m) {
    case Mirror::Off: return {};
    case Mirror::LeftRight: return {across};
    case Mirror::TopBottom: return {down};
    case Mirror::Both: return {across, down, opposite};
    }
    return {};
}

LevelPart withoutFigures(LevelPart part)
{
    std::vector<QByteArray> rows = part.rows();
    for (QByteArray &row : rows)
        for (char &c : row)
            if (cast::byLetter(c))
                c = LevelPart::kHole;
    return LevelPart(std::move(rows));
}

} // namespace

std::vector<QPoint> cells(const std::vector<QPoint> &cells, Mirror m, QSize levelCells)
{
    std::vector<QPoint> all = cells;
    for (const QPoint cell : cells) {
        // Repeats are sought only among one cell and its own images: the centre cell of an odd
        // level comes once even with both axes. Images that meet another cell of the input are
        // still appended.
        std::vector<QPoint> added{cell};
        for (const QPoint image : images(cell, m, levelCells))
            if (std::find(added.begin(), added.end(), image) == added.end()) {
                added.push_back(image);
                all.push_back(image);
            }
    }
    return all;
}

std::vector<PartAt> parts(const PartAt &part, Mirror m, QSize levelCells)
{
    std::vector<PartAt> all{part};
    if (m == Mirror::Off || part.part.isEmpty())
        return all;
    const LevelPart plain = withoutFigures(part.part);
    const QPoint far = part.origin + QPoint(part.part.width() - 1, part.part.height() - 1);
    auto add = [&](const LevelPart &p, QPoint origin) {
        // An image is dropped only when place and content both match the original. A symmetric
        // part on the axis that holds a figure therefore still gets its image, since that has a
        // hole in the figure's place.
        if (origin != part.origin || !(p == part.part))
            all.push_back({origin, p});
    };
    // Each image's top-left corner is the image of the part's far corner on that axis.
    if (leftRight(m))
        add(plain.flippedLeftRight(), {levelCells.width() - 1 - far.x(), part.origin.y()});
    // For the columns above: a part 3 wide at column 2 in a level 10 wide has its far column at 4,
    // so its image starts at 10 - 1 - 4 = 5.
    if (topBottom(m))
        add(plain.flippedTopBottom(), {part.origin.x(), levelCells.height() - 1 - far.y()});
    if (m == Mirror::Both)
        add(plain.flippedLeftRight().flippedTopBottom(),
            {levelCells.width() - 1 - far.x(), levelCells.height() - 1 - far.y()});
    return all;
}

} // namespace mirror
