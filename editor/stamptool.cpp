/*
 * Lays the held part around the pointer's cell and keeps its faint picture there. `m_pointer` says
 * where the picture belongs, while `m_laidAt` ties the laying to a press: it is set when the part
 * is laid and keeps a held button from laying again until the cell changes.
 */
#include "stamptool.h"

#include "leveldocument.h"
#include "partedits.h"

void StampTool::setPart(const LevelPart &part)
{
    m_part = part;
    if (m_pointer && hasPart())
        host().showPart(originFor(*m_pointer), m_part);
    else
        host().showPart({}, {});
}

QPoint StampTool::originFor(QPoint cell) const
{
    // The halves round down: a part 4 wide and 3 high starts one column left of the pointer's cell
    // and one line above it.
    return cell - QPoint((m_part.width() - 1) / 2, (m_part.height() - 1) / 2);
}

void StampTool::mousePressed(QPoint pixel, Qt::MouseButtons buttons, Qt::KeyboardModifiers)
{
    // Reset before the checks, so that dragging on after a refused press, or after a second button
    // went down, lays nothing.
    m_laidAt.reset();
    if (buttons != Qt::LeftButton || !onField(pixel) || !hasPart())
        return;
    lay(fieldCellAt(pixel));
}

void StampTool::mouseMoved(QPoint pixel, Qt::MouseButtons buttons, Qt::KeyboardModifiers)
{
    if (!hasPart())
        return;
    const QPoint cell = fieldCellAt(pixel);
    if (m_pointer != cell) {
        m_pointer = cell;
        host().showPart(originFor(cell), m_part);
    }
    if ((buttons & Qt::LeftButton) && m_laidAt && *m_laidAt != cell)
        lay(cell);
}

void StampTool::lay(QPoint cell)
{
    m_laidAt = cell;
    host().showCells(partedits::lay(host().document(), originFor(cell), m_part, host().mirror()), '\0');
}

bool StampTool::keyPressed(int key)
{
    if (key != Qt::Key_Escape || !hasPart())
        return false;
    cancel();
    return true;
}

void StampTool::cancel()
{
    m_part = {};
    m_laidAt.reset();
    host().showPart({}, {});
}
