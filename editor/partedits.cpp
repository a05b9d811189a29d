/*
 * Carries out edits on the selection and lays parts into the level. Each edit gives the canvas the
 * cells to clear and the parts to lay in a single call, then passes the resulting change through
 * recorded(), which enters it in the document's history and returns it. Moving and turning also
 * set the selection to the cells the part now covers.
 */
#include "partedits.h"

#include "leveldocument.h"

#include <algorithm>

namespace partedits {

namespace {

CanvasChange recorded(LevelDocument &document, CanvasChange change)
{
    document.recordChange(change);
    return change;
}

QSize levelCells(const LevelDocument &document)
{
    return document.canvas().bounds().size();
}

// The cells that `part` at `origin` covers within the level.
QRegion covered(const LevelDocument &document, QPoint origin, const LevelPart &part)
{
    // Cells beyond the level's edge are cut off, so a part pushed halfway out leaves only its
    // inner half selected.
    return part.region().translated(origin) & document.canvas().bounds();
}

} // namespace

LevelPart turned(const LevelPart &part, Turn how)
{
    switch (how) {
    case Turn::LeftRight: return part.flippedLeftRight();
    case Turn::TopBottom: return part.flippedTopBottom();
    case Turn::Clockwise: return part.turned(true);
    case Turn::Anticlockwise: return part.turned(false);
    }
    return part;
}

LevelPart copy(const LevelDocument &document)
{
    return LevelPart::fromLevel(document.text(), document.selection());
}

CanvasChange erase(LevelDocument &document)
{
    return recorded(document, document.canvas().replaceCells(document.selection(), {}));
}

CanvasChange lay(LevelDocument &document, QPoint origin, const LevelPart &part, Mirror m)
{
    return recorded(document, document.canvas().replaceCells({}, mirror::parts({origin, part}, m, levelCells(document))));
}

CanvasChange move(LevelDocument &document, QPoint offset)
{
    // The selection and its content are read before the canvas changes; afterwards the old cells
    // may be cleared or covered by the moved part.
    const QRegion from = document.selection();
    const LevelPart part = copy(document);
    const QPoint origin = from.boundingRect().topLeft() + offset;
    // Clearing and laying go in one call, so old and new places may overlap and the history gets
    // one step.
    CanvasChange change = document.canvas().replaceCells(from, {{origin, part}});
    document.setSelection(covered(document, origin, part));
    return recorded(document, std::move(change));
}

CanvasChange turnSelection(LevelDocument &document, Turn how)
{
    const QRegion from = document.selection();
    const QRect box = from.boundingRect();
    const LevelPart part = turned(copy(document), how);
    // A turn keeps the middle of the rectangle where it was.
    QPoint origin = box.topLeft() + QPoint((box.width() - part.width()) / 2, (box.height() - part.height()) / 2);
    const QRect level = document.canvas().bounds();
    // std::clamp needs an upper bound not below the lower one; a part wider than the level would
    // give a negative bound, so it keeps its centred place.
    if (part.width() <= level.width())
        origin.rx() = std::clamp(origin.x(), 0, level.width() - part.width());
    if (part.height() <= level.height())
        origin.ry() = std::clamp(origin.y(), 0, level.height() - part.height());
    CanvasChange change = document.canvas().replaceCells(from, {{origin, part}});
    document.setSelection(covered(document, origin, part));
    return recorded(document, std::move(change));
}

} // namespace partedits
